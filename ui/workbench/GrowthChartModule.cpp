// The growth chart drawn with Qt Charts: the module vexa-growth-chart.so, loaded by
// the workbench when it first opens.
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "ui/workbench/GrowthChart.h"

namespace ui {
namespace {

// Shows the value under the pointer while it rests on a line.
void explainPoints(QLineSeries* series) {
    // The series is also the context object, so the connection ends with it and the captured
    // pointer stays valid for each call.
    QObject::connect(series, &QLineSeries::hovered, series,
                     [series](const QPointF& point, bool state) {
                         if (!state) {
                             QToolTip::hideText();
                             return;
                         }
                         // The pointer can rest between two levels, so the level is rounded while
                         // the value is that of the point itself: x = 7.6 is shown as level 8.
                         QToolTip::showText(QCursor::pos(), QStringLiteral("%1\n等级 %2: %3")
                                                                .arg(series->name())
                                                                .arg(qRound(point.x()))
                                                                .arg(point.y(), 0, 'f', 2));
                     });
}

// The chart of `picture`, for a view to own.
QChart* makeChart(const ChartPicture& picture) {
    // The chart takes ownership of the axes and series added to it, so whoever receives the chart
    // has only that one object to delete.
    auto* chart = new QChart;
    chart->setTitle(picture.title);
    auto* xAxis = new QValueAxis;
    xAxis->setRange(picture.firstLevel, picture.lastLevel);
    xAxis->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks count from the anchor, not from the start of the range: levels 1 to 25 are
    // marked at 5, 10, 15, 20 and 25.
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(5);
    xAxis->setTitleText(QStringLiteral("等级"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(picture.low, picture.high);
    yAxis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at the lower bound puts a tick on the bottom edge: from 10 in steps of 5, the
    // ticks are 10, 15, 20.
    yAxis->setTickAnchor(picture.low);
    yAxis->setTickInterval(picture.step);
    // Steps below 1 need decimals, or neighbouring ticks such as 0.25 and 0.50 would lose their
    // difference.
    yAxis->setLabelFormat(picture.step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    yAxis->setTitleText(picture.valueTitle);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (const ChartLine& line : picture.lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        series->append(line.points);
        chart->addSeries(series);
        // A series can be attached to an axis only once both belong to the chart, so addAxis and
        // addSeries come first.
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        explainPoints(series);
    }
    if (picture.currentLevel != 0) {
        auto* marker = new QLineSeries;
        marker->setName(QStringLiteral("当前等级 %1").arg(picture.currentLevel));
        // Two points at the same level, one at each bound, make a vertical line of full height. It
        // gets no tooltip, as explainPoints is not called for it.
        marker->append(picture.currentLevel, picture.low);
        marker->append(picture.currentLevel, picture.high);
        marker->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        chart->addSeries(marker);
        marker->attachAxis(xAxis);
        marker->attachAxis(yAxis);
    }
    return chart;
}

class ChartsGrowthView final : public GrowthChartView {
  public:
    // The view starts with an empty chart, which the first showChart replaces and deletes.
    explicit ChartsGrowthView(QWidget* parent)
        : GrowthChartView(parent), view_(new QChartView(new QChart, this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        view_->setObjectName(QStringLiteral("WorkbenchChart"));
        view_->setRenderHint(QPainter::Antialiasing);
    }

    void showChart(const ChartPicture& picture) override {
        // setChart gives up ownership of the previous chart, so the old one is fetched first and
        // deleted after the swap to avoid a leak.
        QChart* old = view_->chart();
        view_->setChart(makeChart(picture));
        delete old;
    }

    QPixmap render(const ChartPicture& picture, QSize size) const override {
        // A temporary view owns this chart and destroys it on return, so the chart on screen is
        // not touched.
        QChartView apart(makeChart(picture));
        apart.setRenderHint(QPainter::Antialiasing);
        apart.resize(size);
        return apart.grab();
    }

  private:
    // Owned by this widget as its Qt parent, so it needs no delete.
    QChartView* view_;
};

}  // namespace
}  // namespace ui

// C linkage keeps the symbol name unmangled, so it must stay equal to kMakeGrowthChartView, by
// which the loader looks it up.
extern "C" Q_DECL_EXPORT ui::GrowthChartView* vexaMakeGrowthChartView(QWidget* parent) {
    return new ui::ChartsGrowthView(parent);
}
