#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

// The growth chart of the workbench: what it shows, and the view that draws it. The
// view is drawn with Qt Charts in a module of its own (vexa-growth-chart.so) that
// the workbench loads when it first opens, so that the program's start-up does not
// load Qt Charts and the OpenGL libraries it brings.
namespace ui {

// One figure over the levels.
struct ChartLine {
    QString name;
    QList<QPointF> points;  // (level, value)
};

struct ChartPicture {
    QString title;
    QList<ChartLine> lines;
    int firstLevel = 1;
    int lastLevel = 25;
    // The value axis: its round bounds and the step of its ticks, and its caption.
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    QString valueTitle;
    int currentLevel = 0;  // marked by a vertical line; 0 for none
};

// The view of the chart, a widget placed in the growth tab.
class GrowthChartView : public QWidget {
  public:
    using QWidget::QWidget;
    ~GrowthChartView() override = default;

    // Shows `picture` in place of what the view showed.
    virtual void showChart(const ChartPicture& picture) = 0;
    // `picture` drawn apart at `size`, whatever the view's own size.
    virtual QPixmap render(const ChartPicture& picture, QSize size) const = 0;
};

// The module's one entry: a new view with `parent`.
using MakeGrowthChartView = GrowthChartView* (*)(QWidget* parent);
inline constexpr const char* kGrowthChartModule = "vexa-growth-chart.so";
inline constexpr const char* kMakeGrowthChartView = "vexaMakeGrowthChartView";

// Loads the module on first use and makes a view; null, with the reason in `why`,
// when the module cannot be loaded.
GrowthChartView* makeGrowthChartView(QWidget* parent, QString& why);

}  // namespace ui
