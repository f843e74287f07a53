// The hero field table: each name, column and member appears once.
#include "model/HeroFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(HeroFields, NamesColumnsAndMembersAreEachListedOnce) {
    std::set<std::string> names;
    std::set<std::string> columns;
    std::vector<model::HeroField::Member> members;
    for (const model::HeroField& field : model::heroFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        if (field.column != nullptr) {
            EXPECT_TRUE(columns.insert(field.column).second) << field.column;
        }
        EXPECT_EQ(std::count(members.begin(), members.end(), field.member), 0) << field.name;
        members.push_back(field.member);
    }
    // 54 of the 84 fields are stored in HeroData.
    EXPECT_EQ(names.size(), 84u);
    EXPECT_EQ(columns.size(), 54u);
}

}  // namespace
