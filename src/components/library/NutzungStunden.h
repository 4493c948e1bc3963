#pragma once
// Annual day and night hours of a usage profile's daily use time, from the sunrise and sunset of
// a representative day per month at the profile's latitude.

#include <optional>
#include <utility>

// `breite` latitude in degrees; `beginn`, `ende` daily use in hours (an end of 0 counts as 24);
// `tage` annual use days. The sums before rounding; none when the sun calculation fails.
std::optional<std::pair<double, double>> NutzungTagNachtStunden(double breite, double beginn, double ende, double tage);
