// The growth chart drawn with Qt Charts: the module vexa-growth-chart.so, loaded by
// the workbench when it first opens.
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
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
    QObject::connect(
        series, &QLineSeries::hovered, series, [series](const QPointF& point, bool state) {
            if (!state) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(),
                               QCoreApplication::translate("GrowthChart", "%1\n等级 %2: %3")
                                   .arg(series->name())
                                   .arg(qRound(point.x()))
                                   .arg(point.y(), 0, 'f', 2));
        });
}

// The title, the value axis and the marker of the current level of `picture`.
void setScale(QChart* chart, QValueAxis* yAxis, QLineSeries* marker, const ChartPicture& picture) {
    chart->setTitle(picture.title);
    yAxis->setRange(picture.low, picture.high);
    yAxis->setTickAnchor(picture.low);
    yAxis->setTickInterval(picture.step);
    yAxis->setLabelFormat(picture.step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    yAxis->setTitleText(picture.valueTitle);
    marker->setName(
        QCoreApplication::translate("GrowthChart", "当前等级 %1").arg(picture.currentLevel));
    marker->replace(
        {QPointF(picture.currentLevel, picture.low), QPointF(picture.currentLevel, picture.high)});
    marker->setVisible(picture.currentLevel != 0);
}

// The chart of `picture`, for a view to own: its lines first, then the marker of the
// current level.
QChart* makeChart(const ChartPicture& picture) {
    auto* chart = new QChart;
    auto* xAxis = new QValueAxis;
    xAxis->setRange(picture.firstLevel, picture.lastLevel);
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(5);
    xAxis->setTitleText(QCoreApplication::translate("GrowthChart", "等级"));
    auto* yAxis = new QValueAxis;
    yAxis->setTickType(QValueAxis::TicksDynamic);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (const ChartLine& line : picture.lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        series->append(line.points);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        explainPoints(series);
    }
    auto* marker = new QLineSeries;
    marker->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    chart->addSeries(marker);
    marker->attachAxis(xAxis);
    marker->attachAxis(yAxis);
    setScale(chart, yAxis, marker, picture);
    return chart;
}

// Shows `picture` in `chart` made by makeChart when it holds the same lines: their
// points change, nothing is made again. False when the lines differ.
bool updateChart(QChart* chart, const ChartPicture& picture) {
    const QList<QAbstractSeries*> series = chart->series();
    const QList<QAbstractAxis*> yAxes = chart->axes(Qt::Vertical);
    if (series.size() != picture.lines.size() + 1 || yAxes.size() != 1) {
        return false;
    }
    for (qsizetype i = 0; i < picture.lines.size(); ++i) {
        if (series[i]->name() != picture.lines[i].name) {
            return false;
        }
    }
    for (qsizetype i = 0; i < picture.lines.size(); ++i) {
        static_cast<QLineSeries*>(series[i])->replace(picture.lines[i].points);
    }
    setScale(chart, static_cast<QValueAxis*>(yAxes.front()),
             static_cast<QLineSeries*>(series.back()), picture);
    return true;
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
        if (updateChart(view_->chart(), picture)) {
            return;
        }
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
