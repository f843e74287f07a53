#include "display/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace display {

AxisScale niceScale(double low, double high, int intervals) {
    if (!(high > low)) {
        high = low + 1.0;
    }
    // Zero is a tick of every scale, so a range on both sides of it takes two
    // intervals at least: asking for one would search for ever.
    intervals = std::max(intervals, low < 0.0 && high > 0.0 ? 2 : 1);
    const double raw = (high - low) / intervals;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    AxisScale scale;
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            scale.step = factor * magnitude;
            scale.low = std::floor(low / scale.step) * scale.step;
            scale.high = std::ceil(high / scale.step) * scale.step;
            if ((scale.high - scale.low) / scale.step <= intervals + 1e-9) {
                return scale;
            }
        }
        magnitude *= 10.0;
    }
}

}  // namespace display
