#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "ui/workbench/SavedBuilds.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

// The workbench tab "已存构建": the player's saved builds, after the last build of
// the previous run, with a name field and the buttons that save the current build
// under it, rename or delete the selected build, load it, and undo the last delete
// or overwrite. Each button tells what it asks; the window does it.
class SavedTab : public QWidget {
    Q_OBJECT

  public:
    explicit SavedTab(QWidget* parent = nullptr);

    // Lists `previousLast` as "上次的构建" (none when empty), then `builds`; the
    // selection stays on its row where there is one.
    void showBuilds(const std::string& previousLast, const std::vector<NamedBuild>& builds);
    // What the undo button brings back; none leaves it disabled.
    void showUndo(const std::optional<NamedBuild>& undo);

  Q_SIGNALS:
    void saveRequested(const std::string& name);
    void renameRequested(const std::string& from, const std::string& to);
    void deleteRequested(const std::string& name);
    // The selected build is to be loaded: `name` is empty for "上次的构建".
    void loadRequested(const std::string& name);
    void undoRequested();

  private:
    // The name of the named build selected in the list; empty for none or "上次的构建".
    std::string selectedName() const;
    void loadSelected();

    QListWidget* savedList_ = nullptr;
    QLineEdit* saveNameEdit_ = nullptr;
    QPushButton* undoButton_ = nullptr;
};

}  // namespace ui
