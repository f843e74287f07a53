#include <QLibrary>

#include "platform/jet/ReaderPath.h"
#include "ui/workbench/GrowthChart.h"

namespace ui {

GrowthChartView* makeGrowthChartView(QWidget* parent, QString& why) {
    // Loaded once and kept until the program ends: its views may live as long.
    static QLibrary module(QString::fromStdString(jet::programFilePath(kGrowthChartModule)));
    if (!module.isLoaded() && !module.load()) {
        why = module.errorString();
        return nullptr;
    }
    const auto make = reinterpret_cast<MakeGrowthChartView>(module.resolve(kMakeGrowthChartView));
    if (make == nullptr) {
        why = module.errorString();
        return nullptr;
    }
    return make(parent);
}

}  // namespace ui
