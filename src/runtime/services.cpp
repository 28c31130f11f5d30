/*
 * Measures the time between two moments in hours, cut to whole minutes.
 */
#include "runtime/services.h"

#include <cmath>

namespace quibbins {

// 5430 seconds are 90 whole minutes, so 1.5 hours.
double hours_between(double earlier, double later) { return std::floor((later - earlier) / 60) / 60; }

}  // namespace quibbins
