/*
 * Keeps two process-wide factors, both 1.0 at the start, and multiplies a delay by one of them.
 */
#include "core/timing.h"

#include <cmath>

namespace {
double g_scale = 1.0;
double g_timeoutScale = 1.0;
} // namespace

namespace Timing {
int scaled(int ms) {
    if (ms <= 0)
        return 0;
    // With a factor of 0.001, 100 ms rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(ms * g_scale)));
}
void setScale(double factor) {
    g_scale = factor;
}
int scaledTimeout(int ms) {
    return std::max(1, static_cast<int>(std::lround(ms * g_timeoutScale)));
}
void setTimeoutScale(double factor) {
    g_timeoutScale = factor;
}
} // namespace Timing
