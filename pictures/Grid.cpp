#include "pictures/Grid.h"

#include <algorithm>
#include <cmath>

namespace vorlund::pictures {

int DeviceEdge(double ratio, int logical) {
  return static_cast<int>(std::floor(ratio * logical + 0.5));
}

int LogicalPixelAt(double ratio, int device) {
  if (!(ratio > 0)) return device;
  // The estimate can be off by one where the product is a hair from a half; the edges decide.
  int x = static_cast<int>(std::floor((device + 0.5) / ratio));
  while (DeviceEdge(ratio, x) > device) --x;
  while (DeviceEdge(ratio, x + 1) <= device) ++x;
  return x;
}

// A half goes to the thinner line: where a 2-pixel stroke would be 2.5 device pixels, 2 keep the
// small digits' counters open.
int LineWidth(double ratio, double width) {
  return std::max(1, static_cast<int>(std::ceil(ratio * width - 0.5)));
}

}  // namespace vorlund::pictures
