#include "core/range.h"

bool isBetween(double value, double lo, double hi) {
    // Every comparison with NaN is false, so NaN never passes.
    return value > lo && value < hi;
}
