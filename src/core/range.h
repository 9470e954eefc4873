#pragma once

// True when lo < value < hi, both bounds excluded; false for NaN.
bool isBetween(double value, double lo, double hi);
