#pragma once

#include <memory>

class QGuiApplication;

namespace artwork {

// Painting text needs a QGuiApplication. Tools without a window create one on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise) for as long as this
// object lives; when one exists already, this does nothing.
class GuiSession {
  public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

  private:
    int argc_ = 1;
    char name_[16] = "vexa-artwork";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace artwork
