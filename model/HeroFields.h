#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "model/CommonHero.h"

namespace model {

// One field of the hero record: its name, the HeroData column it is read from
// (nullptr for a field the program computes or the user sets), and the member.
struct HeroField {
    using Member =
        std::variant<std::string CHero::*, std::int32_t CHero::*, double CHero::*, float CHero::*>;

    const char* name;
    const char* column;
    Member member;
};

// Every single-valued field of CHero, in the order CHero declares them. It is also
// the order in which HeroReadData reads the stored ones and the order of the state
// JSON. Titles and names cross over: the column HeroName holds the title,
// HeroTitleCN and HeroTitleEn the proper names.
std::span<const HeroField> heroFields();

}  // namespace model
