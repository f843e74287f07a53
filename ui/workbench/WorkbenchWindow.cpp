#include "ui/workbench/WorkbenchWindow.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/TargetArmour.h"
#include "platform/AtomicFile.h"
#include "platform/jet/Value.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/WorkbenchPosition.h"

namespace ui {

namespace {

QString u8(const std::string& text) {
    return QString::fromStdString(text);
}

QString u8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString directionText(builds::Better better) {
    switch (better) {
        case builds::Better::Higher:
            return QStringLiteral("越大越好");
        case builds::Better::Lower:
            return QStringLiteral("越小越好");
        case builds::Better::Neither:
            break;
    }
    return QStringLiteral("—");
}

// A cell that sorts by its number rather than by its text; cells without a number
// sort below all others.
class NumberCell : public QTableWidgetItem {
  public:
    NumberCell(const QString& text, std::optional<extended::Real> value)
        : QTableWidgetItem(text), value_(value) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* number = dynamic_cast<const NumberCell*>(&other);
        if (number == nullptr) {
            return QTableWidgetItem::operator<(other);
        }
        if (!value_ || !number->value_) {
            return !value_ && number->value_;
        }
        return *value_ < *number->value_;
    }

  private:
    std::optional<extended::Real> value_;
};

QTableWidget* makeTable(QWidget* parent, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    return table;
}

void setCell(QTableWidget* table, int row, int column, QTableWidgetItem* cell) {
    table->setItem(row, column, cell);
}

// Writes an export whole or not at all: nothing when it is written, otherwise why not.
std::optional<std::string> writeExport(const QString& path, std::string_view bytes) {
    const platform::WriteResult written = platform::writeFileAtomically(path.toStdString(), bytes);
    if (written) {
        return std::nullopt;
    }
    return "无法写入 " + path.toStdString() + ": " + written.reason();
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(const jet::Table& heroes, const jet::Table& items,
                                 WorkbenchLinks links, SavedBuilds& saved, std::string previousLast,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      heroes_(heroes),
      items_(items),
      links_(std::move(links)),
      saved_(saved),
      previousLast_(std::move(previousLast)) {
    setObjectName(QStringLiteral("Workbench"));
    setWindowTitle(QStringLiteral("构建工作台"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("WorkbenchTabs"));
    tabs_->addTab(makeFiguresTab(), QStringLiteral("当前构建"));
    tabs_->addTab(makeGrowthTab(), QStringLiteral("成长"));
    tabs_->addTab(makeCompareTab(), QStringLiteral("对比"));
    tabs_->addTab(makeRankingTab(), QStringLiteral("物品排行"));
    tabs_->addTab(makeSavedTab(), QStringLiteral("已存构建"));
    optimizerTab_ = new OptimizerTab(heroes_, items_, links_.currentBuild);
    optimizerTab_->setObjectName(QStringLiteral("WorkbenchOptimizer"));
    connect(optimizerTab_, &OptimizerTab::buildChosen, this,
            [this](const builds::Build& build) { loadChecked(build); });
    tabs_->addTab(optimizerTab_, OptimizerTab::title());
    layout->addWidget(tabs_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("WorkbenchStatus"));
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);
    resize(1000, 760);
    restorePosition();
}

WorkbenchWindow::~WorkbenchWindow() {
    if (isVisible()) {
        savePosition();
    }
}

QWidget* WorkbenchWindow::makeFiguresTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("构建代码:")));
    codeEdit_ = new QLineEdit;
    codeEdit_->setObjectName(QStringLiteral("WorkbenchCode"));
    codeEdit_->setReadOnly(true);
    codeRow->addWidget(codeEdit_, 1);
    auto* copy = new QPushButton(QStringLiteral("复制(Ctrl+C)"));
    auto* paste = new QPushButton(QStringLiteral("粘贴(Ctrl+V)"));
    auto* pinButton = new QPushButton(QStringLiteral("固定当前构建"));
    connect(copy, &QPushButton::clicked, this, [this] { Q_EMIT copyRequested(); });
    connect(paste, &QPushButton::clicked, this, [this] { Q_EMIT pasteRequested(); });
    connect(pinButton, &QPushButton::clicked, this, [this] { pin(); });
    codeRow->addWidget(copy);
    codeRow->addWidget(paste);
    codeRow->addWidget(pinButton);
    layout->addLayout(codeRow);

    auto* armourRow = new QHBoxLayout;
    armourRow->addWidget(new QLabel(QStringLiteral("目标护甲:")));
    targetArmourEdit_ = new QDoubleSpinBox;
    targetArmourEdit_->setObjectName(QStringLiteral("WorkbenchTargetArmour"));
    targetArmourEdit_->setRange(builds::kLowestTargetArmour, builds::kHighestTargetArmour);
    targetArmourEdit_->setDecimals(builds::kTargetArmourDecimals);
    connect(targetArmourEdit_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { setTargetArmour(value); });
    armourRow->addWidget(targetArmourEdit_);
    armourRow->addStretch(1);
    layout->addLayout(armourRow);

    figuresTable_ =
        makeTable(page, {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("方向")});
    figuresTable_->setObjectName(QStringLiteral("WorkbenchFigures"));
    figuresTable_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(figuresTable_, 1);
    return page;
}

QWidget* WorkbenchWindow::makeGrowthTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QStringList headings;
    for (const builds::FigureInfo& info : builds::allFigures()) {
        headings << u8(info.caption);
    }
    growthTable_ = makeTable(page, headings);
    growthTable_->setObjectName(QStringLiteral("WorkbenchGrowth"));
    layout->addWidget(growthTable_, 1);

    auto* chartRow = new QHBoxLayout;
    chartChoice_ = new QListWidget;
    chartChoice_->setObjectName(QStringLiteral("WorkbenchChartChoice"));
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (info.figure == builds::Figure::Level) {
            continue;
        }
        auto* entry = new QListWidgetItem(u8(info.caption), chartChoice_);
        entry->setData(Qt::UserRole, static_cast<int>(info.figure));
        const bool ticked =
            info.figure == builds::Figure::EffectiveHp || info.figure == builds::Figure::Dps;
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    connect(chartChoice_, &QListWidget::itemChanged, this, [this] { showChart(); });
    chartChoice_->setMaximumWidth(180);
    chartRow->addWidget(chartChoice_);
    chartView_ = new QChartView(new QChart);
    chartView_->setObjectName(QStringLiteral("WorkbenchChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(320);
    chartRow->addWidget(chartView_, 1);
    layout->addLayout(chartRow, 2);

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton(QStringLiteral("导出CSV..."));
    auto* png = new QPushButton(QStringLiteral("导出图表PNG..."));
    connect(csv, &QPushButton::clicked, this, [this] { exportCsvAsked(); });
    connect(png, &QPushButton::clicked, this, [this] { exportChartAsked(); });
    buttons->addWidget(csv);
    buttons->addWidget(png);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* WorkbenchWindow::makeCompareTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    compareTable_ = makeTable(page, {});
    compareTable_->setObjectName(QStringLiteral("WorkbenchCompare"));
    layout->addWidget(compareTable_, 1);

    auto* row = new QHBoxLayout;
    auto* choice = new QComboBox;
    for (std::size_t n = 1; n <= kMaxPins; ++n) {
        choice->addItem(QStringLiteral("固定%1").arg(n));
    }
    const auto chosen = [choice] { return static_cast<std::size_t>(choice->currentIndex()); };
    auto* pinButton = new QPushButton(QStringLiteral("固定当前构建"));
    auto* load = new QPushButton(QStringLiteral("载入"));
    auto* copy = new QPushButton(QStringLiteral("复制代码"));
    auto* save = new QPushButton(QStringLiteral("保存"));
    auto* remove = new QPushButton(QStringLiteral("取消固定"));
    choice->setObjectName(QStringLiteral("WorkbenchPinChoice"));
    pinButton->setObjectName(QStringLiteral("WorkbenchPin"));
    load->setObjectName(QStringLiteral("WorkbenchLoadPin"));
    copy->setObjectName(QStringLiteral("WorkbenchCopyPin"));
    save->setObjectName(QStringLiteral("WorkbenchSavePin"));
    remove->setObjectName(QStringLiteral("WorkbenchUnpin"));
    connect(pinButton, &QPushButton::clicked, this, [this] { pin(); });
    connect(load, &QPushButton::clicked, this, [this, chosen] { loadPin(chosen() + 1); });
    connect(copy, &QPushButton::clicked, this, [this, chosen] { copyPin(chosen() + 1); });
    connect(save, &QPushButton::clicked, this, [this, chosen] { savePin(chosen() + 1, {}); });
    connect(remove, &QPushButton::clicked, this, [this, chosen] { unpin(chosen() + 1); });
    row->addWidget(pinButton);
    row->addWidget(choice);
    for (QPushButton* button : {load, copy, save, remove}) {
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addLayout(row);
    return page;
}

QWidget* WorkbenchWindow::makeRankingTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("项目:")));
    rankFigureBox_ = new QComboBox;
    rankFigureBox_->setObjectName(QStringLiteral("WorkbenchRankFigure"));
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        rankFigureBox_->addItem(u8(info.caption), static_cast<int>(info.figure));
    }
    connect(rankFigureBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        setRankFigure(static_cast<builds::Figure>(rankFigureBox_->itemData(index).toInt()));
    });
    row->addWidget(rankFigureBox_);
    row->addWidget(new QLabel(QStringLiteral("物品栏满时替换:")));
    replaceSlotBox_ = new QComboBox;
    for (int slot = 1; slot <= 6; ++slot) {
        replaceSlotBox_->addItem(QStringLiteral("第%1格").arg(slot));
    }
    replaceSlotBox_->setCurrentIndex(static_cast<int>(replaceSlot_));
    connect(replaceSlotBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        replaceSlot_ = static_cast<std::size_t>(index);
        refresh();
    });
    row->addWidget(replaceSlotBox_);
    row->addStretch(1);
    layout->addLayout(row);

    rankingTable_ = makeTable(
        page, {QStringLiteral("物品"), QStringLiteral("编号"), QStringLiteral("价格"),
               QStringLiteral("数值"), QStringLiteral("增益"), QStringLiteral("每1000金增益")});
    rankingTable_->setObjectName(QStringLiteral("WorkbenchRanking"));
    rankingTable_->setIconSize(QSize(24, 24));
    // Best gain first until the player sorts by another column.
    rankingTable_->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
    rankingTable_->setToolTip(QStringLiteral("双击: 在主窗口买下该物品"));
    connect(rankingTable_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QTableWidgetItem* serial = rankingTable_->item(row, 1);
        if (serial != nullptr) {
            links_.buyItem(serial->text().toInt(), replaceSlot_);
        }
    });
    layout->addWidget(rankingTable_, 1);
    return page;
}

void WorkbenchWindow::refresh() {
    build_ = links_.currentBuild();
    try {
        if (!base_ || base_->intHeroSN != build_.heroSN) {
            base_ = builds::readHero(heroes_, build_.heroSN);
        }
        const display::SheetOptions options{targetArmour_, display::userDecimalSeparator()};
        currentRow_ = display::sheetRow(*base_, build_, items_, options);
        growthRows_ = display::growthTable(*base_, build_, items_, options);
        pinRows_.clear();
        for (const builds::Build& pinned : pins_) {
            pinRows_.push_back(display::sheetRow(builds::readHero(heroes_, pinned.heroSN), pinned,
                                                 items_, options));
        }
        ranking_ = builds::rankItems(*base_, build_, items_, rankFigure_,
                                     builds::FigureContext{targetArmour_}, replaceSlot_);
    } catch (const builds::EvaluationError& error) {
        base_.reset();
        report(u8(std::string(error.what())));
        return;
    }
    codeEdit_->setText(u8(builds::encodeBuildCode(build_)));
    showFigures();
    showGrowth();
    showComparison();
    showRanking();
    showSaved();
}

QTableWidgetItem* WorkbenchWindow::figureCell(const display::SheetRow& row,
                                              const builds::FigureInfo& info,
                                              const std::string& separator) const {
    auto* cell = new NumberCell(u8(display::cellText(row, info.figure, separator)),
                                display::cellValue(row, info.figure));
    if (info.derived()) {
        cell->setToolTip(u8(display::formulaText(row, info.figure, separator)));
    }
    return cell;
}

void WorkbenchWindow::showFigures() {
    const auto figures = builds::allFigures();
    figuresTable_->setRowCount(static_cast<int>(figures.size()));
    const std::string separator = display::userDecimalSeparator();
    for (int r = 0; r < static_cast<int>(figures.size()); ++r) {
        const builds::FigureInfo& info = figures[r];
        setCell(figuresTable_, r, 0, new QTableWidgetItem(u8(info.caption)));
        setCell(figuresTable_, r, 1, figureCell(currentRow_, info, separator));
        setCell(figuresTable_, r, 2, new QTableWidgetItem(directionText(info.better)));
    }
}

void WorkbenchWindow::showGrowth() {
    const auto figures = builds::allFigures();
    growthTable_->setRowCount(static_cast<int>(growthRows_.size()));
    const std::string separator = display::userDecimalSeparator();
    for (int r = 0; r < static_cast<int>(growthRows_.size()); ++r) {
        for (int c = 0; c < static_cast<int>(figures.size()); ++c) {
            setCell(growthTable_, r, c, figureCell(growthRows_[r], figures[c], separator));
        }
    }
    showChart();
}

void WorkbenchWindow::showChart() {
    QChart* old = chartView_->chart();
    chartView_->setChart(makeChart());
    delete old;
}

QChart* WorkbenchWindow::makeChart() const {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("成长(等级 1-25)"));
    auto* xAxis = new QValueAxis;
    xAxis->setRange(builds::kMinLevel, builds::kMaxLevel);
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setTickCount(7);
    xAxis->setTitleText(QStringLiteral("等级"));
    auto* yAxis = new QValueAxis;
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    double low = 0.0;
    double high = 1.0;
    bool first = true;
    for (int i = 0; i < chartChoice_->count(); ++i) {
        const QListWidgetItem* entry = chartChoice_->item(i);
        if (entry->checkState() != Qt::Checked) {
            continue;
        }
        const auto figure = static_cast<builds::Figure>(entry->data(Qt::UserRole).toInt());
        auto* series = new QLineSeries;
        series->setName(entry->text());
        for (const display::SheetRow& row : growthRows_) {
            if (const std::optional<extended::Real> value = display::cellValue(row, figure)) {
                const double y = static_cast<double>(*value);
                series->append(row.level, y);
                low = first ? y : std::min(low, y);
                high = first ? y : std::max(high, y);
                first = false;
            }
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    yAxis->setRange(std::min(low, 0.0), high > low ? high * 1.05 : low + 1.0);
    return chart;
}

void WorkbenchWindow::showComparison() {
    const auto figures = builds::allFigures();
    QStringList headings{QStringLiteral("项目"), QStringLiteral("方向"), QStringLiteral("当前")};
    for (std::size_t n = 1; n <= pins_.size(); ++n) {
        headings << QStringLiteral("固定%1").arg(n) << QStringLiteral("差值%1(固定-当前)").arg(n);
    }
    compareTable_->clear();
    compareTable_->setColumnCount(static_cast<int>(headings.size()));
    compareTable_->setHorizontalHeaderLabels(headings);
    compareTable_->setRowCount(static_cast<int>(figures.size()));
    const std::string separator = display::userDecimalSeparator();
    for (int r = 0; r < static_cast<int>(figures.size()); ++r) {
        const builds::FigureInfo& info = figures[r];
        setCell(compareTable_, r, 0, new QTableWidgetItem(u8(info.caption)));
        setCell(compareTable_, r, 1, new QTableWidgetItem(directionText(info.better)));
        setCell(compareTable_, r, 2, figureCell(currentRow_, info, separator));
        const std::optional<extended::Real> now = display::cellValue(currentRow_, info.figure);
        for (std::size_t p = 0; p < pinRows_.size(); ++p) {
            const int column = 3 + 2 * static_cast<int>(p);
            setCell(compareTable_, r, column, figureCell(pinRows_[p], info, separator));
            const std::optional<extended::Real> then = display::cellValue(pinRows_[p], info.figure);
            auto* difference = new QTableWidgetItem(QStringLiteral("—"));
            difference->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (now && then) {
                const extended::Real delta = *then - *now;
                difference->setText(u8(builds::figureChangeText(info.figure, delta, separator)));
                const bool better = info.better == builds::Better::Higher ? delta > 0 : delta < 0;
                const bool worse = info.better == builds::Better::Higher ? delta < 0 : delta > 0;
                if (info.better != builds::Better::Neither && (better || worse)) {
                    difference->setForeground(better ? QColor(0, 128, 0) : QColor(192, 0, 0));
                }
            }
            setCell(compareTable_, r, column + 1, difference);
        }
    }
}

void WorkbenchWindow::showRanking() {
    rankingTable_->setSortingEnabled(false);
    rankingTable_->setRowCount(static_cast<int>(ranking_.size()));
    const std::string separator = display::userDecimalSeparator();
    const auto number = [&](std::optional<extended::Real> value, bool perGold = false) {
        if (!value) {
            return new NumberCell(QStringLiteral("—"), value);
        }
        return new NumberCell(u8(perGold ? display::fixedText(*value, 0, 2, separator)
                                         : builds::figureText(rankFigure_, *value, separator)),
                              value);
    };
    for (int r = 0; r < static_cast<int>(ranking_.size()); ++r) {
        const builds::ItemGain& gain = ranking_[r];
        auto* name = new QTableWidgetItem(itemIcon(gain.serial), u8(itemName(gain.serial)));
        setCell(rankingTable_, r, 0, name);
        setCell(rankingTable_, r, 1, new NumberCell(QString::number(gain.serial), gain.serial));
        setCell(rankingTable_, r, 2, new NumberCell(QString::number(gain.price), gain.price));
        setCell(rankingTable_, r, 3, number(gain.value));
        setCell(rankingTable_, r, 4, number(gain.gain));
        setCell(rankingTable_, r, 5, number(gain.gainPer1000, true));
    }
    rankingTable_->setSortingEnabled(true);
}

const QIcon& WorkbenchWindow::itemIcon(std::int32_t serial) {
    const auto found = itemIcons_.constFind(serial);
    if (found != itemIcons_.constEnd()) {
        return *found;
    }
    const QPixmap picture(
        links_.dataPath("\\Data\\Image\\Item\\" + std::to_string(serial) + ".jpg"));
    return *itemIcons_.insert(serial, picture.isNull() ? QIcon() : QIcon(picture));
}

std::optional<std::string> WorkbenchWindow::pin() {
    if (pins_.size() >= kMaxPins) {
        return refuse("最多只能固定 " + std::to_string(kMaxPins) + " 个构建");
    }
    pins_.push_back(links_.currentBuild());
    refresh();
    return std::nullopt;
}

std::optional<std::string> WorkbenchWindow::unpin(std::size_t number) {
    if (std::optional<std::string> error = checkPin(number)) {
        return error;
    }
    pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(number - 1));
    refresh();
    return std::nullopt;
}

void WorkbenchWindow::setRankFigure(builds::Figure figure) {
    rankFigure_ = figure;
    const int index = rankFigureBox_->findData(static_cast<int>(figure));
    if (rankFigureBox_->currentIndex() != index) {
        rankFigureBox_->setCurrentIndex(index);  // comes back here through the signal
        return;
    }
    refresh();
}

void WorkbenchWindow::setReplaceSlot(std::size_t slot) {
    replaceSlot_ = slot;
    if (replaceSlotBox_->currentIndex() != static_cast<int>(slot)) {
        replaceSlotBox_->setCurrentIndex(static_cast<int>(slot));  // refreshes through the signal
        return;
    }
    refresh();
}

void WorkbenchWindow::setTargetArmour(double armour) {
    targetArmour_ = armour;
    if (targetArmourEdit_->value() != armour) {
        targetArmourEdit_->setValue(armour);
        return;
    }
    refresh();
}

void WorkbenchWindow::showTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

void WorkbenchWindow::report(const QString& text) {
    status_->setText(text);
}

QString WorkbenchWindow::statusText() const {
    return status_->text();
}

std::string WorkbenchWindow::itemName(std::int32_t serial) const {
    const auto key = items_.columnIndex("ItemSN");
    const auto name = items_.columnIndex("ItenNameCN");
    if (!key || !name) {
        return {};
    }
    const std::optional<std::size_t> row = items_.findRow(*key, serial);
    return row ? jet::toText(items_.rows()[*row][*name]) : std::string();
}

std::optional<std::string> WorkbenchWindow::exportCsv(const QString& path) {
    if (!base_) {
        return "无法写入 " + path.toStdString();
    }
    return writeExport(path, display::growthCsv(*base_, build_, items_, targetArmour_));
}

std::optional<std::string> WorkbenchWindow::exportChart(const QString& path) {
    QPixmap picture;
    if (chartView_->isVisible() && !chartView_->size().isEmpty()) {
        picture = chartView_->grab();
    } else {
        // Off its tab the chart's size is whatever the hidden page gives it: the export
        // draws the same chart apart, at 800 x 400.
        QChartView apart(makeChart());
        apart.setRenderHint(QPainter::Antialiasing);
        apart.resize(800, 400);
        picture = apart.grab();
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return "无法生成图表 " + path.toStdString();
    }
    return writeExport(path,
                       std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void WorkbenchWindow::exportCsvAsked() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("导出CSV"), QStringLiteral("growth.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) {
        const std::optional<std::string> refusal = exportCsv(path);
        report(refusal ? u8(*refusal) : QStringLiteral("已导出 ") + path);
    }
}

void WorkbenchWindow::exportChartAsked() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("导出图表"), QStringLiteral("growth.png"),
                                     QStringLiteral("PNG (*.png)"));
    if (!path.isEmpty()) {
        const std::optional<std::string> refusal = exportChart(path);
        report(refusal ? u8(*refusal) : QStringLiteral("已导出 ") + path);
    }
}

void WorkbenchWindow::restorePosition() {
    const QByteArray geometry = readWorkbenchGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    }
}

void WorkbenchWindow::savePosition() {
    // The position is a convenience: a folder that cannot take it costs nothing else.
    if (remembersPosition_) {
        writeWorkbenchGeometry(saveGeometry());
    }
}

void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    savePosition();
    event->accept();
}

}  // namespace ui
