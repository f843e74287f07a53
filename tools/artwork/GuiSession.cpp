/*
 * Sets the platform variable before creating the application, because Qt reads it during
 * construction.
 */
#include "tools/artwork/GuiSession.h"

#include <QGuiApplication>

namespace artwork {

GuiSession::GuiSession() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

// Defined here, where QGuiApplication is a complete type that unique_ptr can delete.
GuiSession::~GuiSession() = default;

}  // namespace artwork
