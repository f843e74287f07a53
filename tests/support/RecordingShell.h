#pragma once

#include <string>
#include <vector>

#include "model/AppShell.h"

namespace test_support {

// Records what the model asks of the application, in order.
class RecordingShell : public model::AppShell {
  public:
    void hideMainWindow() override { events.push_back("hide"); }
    void showMessage(const std::string& text) override { events.push_back("message:" + text); }
    void requestEnd() override { events.push_back("end"); }
    void setMainCaption(const std::string& text) override { events.push_back("caption:" + text); }

    std::vector<std::string> events;
};

// The events of one failed read of the data store.
inline std::vector<std::string> dataStoreFailureEvents(int times = 1) {
    std::vector<std::string> events;
    for (int i = 0; i < times; ++i) {
        events.push_back("hide");
        events.push_back(
            "message:数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题");
        events.push_back("end");
    }
    return events;
}

}  // namespace test_support
