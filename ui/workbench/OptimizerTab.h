#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QWidget>

#include "model/Build.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "platform/jet/Table.h"
#include "ui/workbench/ActionResult.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ui {

class ItemPicker;

// The workbench tab "最优配装": the best builds for a goal and constraints on the
// current hero, level and extras, searched on other threads with progress and cancel.
// The results' changes are measured from the current build. A double click on a result
// (or the load button) offers that build to the main window.
class OptimizerTab : public QWidget {
    Q_OBJECT

  public:
    // The tab searches on copies of the tables, so that its threads never share them
    // with the windows.
    OptimizerTab(const jet::Table& heroes, const jet::Table& items,
                 std::function<builds::Build()> currentBuild, QWidget* parent = nullptr);
    ~OptimizerTab() override;

    static QString title() { return tr("最优配装"); }

    // The current build changed: the tab names the hero and level it will search, and
    // its item lists measure the items on that hero.
    void showContext();
    ItemPicker* itemPicker() const { return picker_; }
    const jet::Table& items() const { return items_; }

    // For the scripted mode: searches for `search` on the current build and waits
    // for the end, at most its time limit; the results show in the tab and in
    // lastReport(). A search the data refuses is refused with the message the tab shows.
    ActionResult runAndWait(const optimizer::text::SearchParts& search);
    const std::optional<optimizer::Report>& lastReport() const { return report_; }
    bool searching() const { return worker_.joinable(); }

    // Starts a search with the tab's settings; stops the one running.
    void startSearch();
    void cancelSearch();

  Q_SIGNALS:
    void buildChosen(const builds::Build& build);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Outcome {
        std::optional<optimizer::Report> report;
        std::string error;
    };

    void build();
    optimizer::text::SearchParts searchFromControls() const;
    void launch(const optimizer::Problem& problem, std::optional<double> timeLimit = {});
    void showCatalog();
    void showProgress(double fraction, unsigned long long considered);
    void finish();
    void showReport();
    void chooseRow(int row);

    jet::Table heroes_;
    jet::Table items_;
    std::function<builds::Build()> currentBuild_;

    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::mutex outcomeMutex_;
    std::optional<Outcome> outcome_;  // set by the worker, taken by finish()
    std::optional<optimizer::Report> report_;
    // The build the catalog of items was measured on, and the hero's name.
    std::optional<builds::Build> catalogBuild_;
    std::int32_t namedHero_ = 0;
    QString heroName_;

    QComboBox* goal_ = nullptr;
    QLineEdit* weights_ = nullptr;
    QDoubleSpinBox* targetArmour_ = nullptr;
    QCheckBox* budgetOn_ = nullptr;
    QSpinBox* budget_ = nullptr;
    QLabel* context_ = nullptr;
    ItemPicker* picker_ = nullptr;
    QCheckBox* unique_ = nullptr;
    QCheckBox* allItems_ = nullptr;
    QSpinBox* top_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* load_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* results_ = nullptr;
};

}  // namespace ui
