#include "window/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlund {

namespace {

// Light is added up linearly; the pictures' values are sRGB-encoded.
double ToLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double ToEncoded(double v) {
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// 16 bits of linear light keep every one of the 256 encoded levels apart, so a flat colour
// comes back exactly as it went in.
const std::array<uint16_t, 256>& LinearOf() {
  static const std::array<uint16_t, 256> table = [] {
    std::array<uint16_t, 256> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = static_cast<uint16_t>(std::lround(ToLinear(double(i) / 255) * 65535));
    return t;
  }();
  return table;
}

const std::array<uint8_t, 65536>& EncodedOf() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = static_cast<uint8_t>(std::lround(ToEncoded(double(i) / 65535) * 255));
    return t;
  }();
  return table;
}

}  // namespace

AreaReduction::Axis AreaReduction::MakeAxis(int sourceLength, int targetLength, double scale) {
  Axis axis;
  axis.taps.resize(static_cast<size_t>(std::max(0, targetLength)));
  if (sourceLength <= 0) return axis;
  for (int t = 0; t < targetLength; ++t) {
    // Target pixel t covers the source stretch [a, b); beyond the source's end it reads the
    // last pixel.
    const double a = t / scale, b = (t + 1) / scale;
    const int first = std::min(static_cast<int>(std::floor(a)), sourceLength - 1);
    const int last = std::min(static_cast<int>(std::ceil(b)) - 1, sourceLength - 1);
    Taps& taps = axis.taps[static_cast<size_t>(t)];
    taps.first = first;
    taps.offset = axis.weights.size();
    // Weights from the rounded running total, so they sum to exactly 65536.
    uint32_t before = 0;
    for (int s = first; s <= last; ++s) {
      const double covered = s == last ? b - a : std::min(b, double(s + 1)) - a;
      const auto total = static_cast<uint32_t>(std::lround(covered * scale * 65536));
      const uint32_t upTo = s == last ? 65536u : std::min(total, 65536u);
      axis.weights.push_back(upTo - before);
      before = upTo;
    }
    taps.count = last - first + 1;
  }
  return axis;
}

AreaReduction::AreaReduction(QSize sourceSize, QSize targetSize, double scale)
    : source_(sourceSize),
      target_(targetSize),
      scale_(scale),
      columns_(MakeAxis(sourceSize.width(), targetSize.width(), scale)),
      rows_(MakeAxis(sourceSize.height(), targetSize.height(), scale)) {}

QRect AreaReduction::affected(const QRect& sourceArea) const {
  const QRect area = sourceArea & QRect(QPoint(), source_);
  if (area.isEmpty()) return {};
  // One pixel of margin on each side covers the rounding; recomputing a pixel that did not
  // change gives it its old value.
  const int left = static_cast<int>(std::floor(area.left() * scale_)) - 1;
  const int top = static_cast<int>(std::floor(area.top() * scale_)) - 1;
  int right = static_cast<int>(std::ceil((area.right() + 1) * scale_)) + 1;
  int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * scale_)) + 1;
  // Pixels past the source's far edge read its last row or column.
  if (area.right() == source_.width() - 1) right = target_.width() - 1;
  if (area.bottom() == source_.height() - 1) bottom = target_.height() - 1;
  return QRect(QPoint(left, top), QPoint(right, bottom)) & QRect(QPoint(), target_);
}

void AreaReduction::apply(const QImage& source, QImage& target, QRect area) const {
  area &= QRect(QPoint(), target_);
  if (area.isEmpty() || source.size() != source_ || target.size() != target_) return;
  const auto& linear = LinearOf();
  const auto& encoded = EncodedOf();
  const Taps& leftTaps = columns_.taps[static_cast<size_t>(area.left())];
  const Taps& rightTaps = columns_.taps[static_cast<size_t>(area.right())];
  const int from = leftTaps.first, to = rightTaps.first + rightTaps.count - 1;
  const size_t span = static_cast<size_t>(to - from + 1);
  // One row of the source columns needed, already reduced vertically: r, g, b.
  std::vector<uint32_t> row(3 * span);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Taps& vt = rows_.taps[static_cast<size_t>(y)];
    const uint32_t* vw = rows_.weights.data() + vt.offset;
    std::fill(row.begin(), row.end(), 0u);
    for (int j = 0; j < vt.count; ++j) {
      const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(vt.first + j)) + from;
      const uint32_t w = vw[j];
      for (size_t s = 0; s < span; ++s) {
        const QRgb p = line[s];
        row[3 * s] += w * linear[qRed(p)];
        row[3 * s + 1] += w * linear[qGreen(p)];
        row[3 * s + 2] += w * linear[qBlue(p)];
      }
    }
    for (uint32_t& v : row) v = (v + 32768) >> 16;
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const Taps& ht = columns_.taps[static_cast<size_t>(x)];
      const uint32_t* hw = columns_.weights.data() + ht.offset;
      const uint32_t* in = row.data() + 3 * static_cast<size_t>(ht.first - from);
      uint32_t r = 0, g = 0, b = 0;
      for (int j = 0; j < ht.count; ++j) {
        r += hw[j] * in[3 * j];
        g += hw[j] * in[3 * j + 1];
        b += hw[j] * in[3 * j + 2];
      }
      out[x] =
          qRgb(encoded[(r + 32768) >> 16], encoded[(g + 32768) >> 16], encoded[(b + 32768) >> 16]);
    }
  }
}

}  // namespace vorlund
