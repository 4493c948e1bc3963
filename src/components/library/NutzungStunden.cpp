#include "components/library/NutzungStunden.h"

#include <algorithm>
#include <cmath>

std::optional<std::pair<double, double>> NutzungTagNachtStunden(double breite, double s, double e, double tage) {
  static const int J[12] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
  static const int N[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const double rad = M_PI / 180.0;
  if (e == 0) e = 24;
  const double f = tage / 365.0;
  double tag = 0, nacht = 0;
  if (s == e) return std::make_pair(0.0, 0.0);
  for (int m = 0; m < 12; ++m) {
    const double x = J[m] * 360.0 / 365.0;
    const double delta = 0.3948 - 23.2559 * std::cos((x + 9.1) * rad) - 0.3915 * std::cos((2 * x + 5.4) * rad) -
                         0.1764 * std::cos((3 * x + 26.0) * rad);
    const double z = 0.0066 + 7.3525 * std::cos((x + 85.9) * rad) + 9.9359 * std::cos((2 * x + 108.9) * rad) +
                     0.3387 * std::cos((3 * x + 105.2) * rad);
    const double omega = std::acos(-std::sin(breite * rad) * std::sin(delta * rad) / (std::cos(breite * rad) * std::cos(delta * rad))) / rad;
    if (!std::isfinite(omega)) return std::nullopt;
    const double sr = 12 - omega / 15 - z / 60, ss = 12 + omega / 15 - z / 60;
    const double n = N[m] * f;
    if (e > s) {
      double h = std::max(0.0, sr - s) + std::max(0.0, e - ss);
      if (s > ss) h -= s - ss;
      tag += (e - s - h) * n;
      nacht += h * n;
    } else {
      const double h = std::max(0.0, e - sr) + std::max(0.0, ss - s);
      nacht += (e + 24 - s - h) * n;
      tag += h * n;
    }
  }
  return std::make_pair(tag, nacht);
}
