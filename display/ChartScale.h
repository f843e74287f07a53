#pragma once

// The value axis of a chart at round numbers.
namespace display {

struct AxisScale {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;  // 1, 2 or 5 times a power of ten
};

// Bounds that hold `low` to `high`, both multiples of a step of 1, 2 or 5 times a power
// of ten chosen for at most `intervals` intervals (at least one, two where the range
// holds zero inside). An empty or reversed range is widened to one step around `low`.
AxisScale niceScale(double low, double high, int intervals = 6);

}  // namespace display
