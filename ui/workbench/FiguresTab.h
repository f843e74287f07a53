#pragma once

#include <string>

#include <QWidget>

#include "display/BuildSheet.h"

class QDoubleSpinBox;
class QLineEdit;
class QTableView;

namespace ui {

struct SheetFormat;
class CompareModel;

// The workbench tab "当前构建": the build code field with its buttons (copy, paste,
// the build in words, pin), the target armour the figures are measured against, and
// the figures of the current build, one row a figure, of the row the window holds.
class FiguresTab : public QWidget {
    Q_OBJECT

  public:
    explicit FiguresTab(const display::SheetRow& current, QWidget* parent = nullptr);

    // The row changed: the table reads it again. fitColumns() fits the table to it.
    void reset(const SheetFormat& format);
    void fitColumns();
    void showCode(const QString& code);
    // Shows `armour` in its box; returns whether that changed the box, which then
    // tells targetArmourChosen.
    bool showTargetArmour(double armour);

  Q_SIGNALS:
    void copyRequested();
    void pasteRequested();
    // A code typed or pasted into the build code field, confirmed with Enter.
    void codeEntered(const std::string& code);
    void summaryRequested();
    void pinRequested();
    void targetArmourChosen(double armour);

  private:
    QLineEdit* codeEdit_ = nullptr;
    QDoubleSpinBox* targetArmourEdit_ = nullptr;
    CompareModel* figuresModel_ = nullptr;
    QTableView* figuresTable_ = nullptr;
};

}  // namespace ui
