// Area-averaging reduction of a picture to a fractional size, in linear light: every source
// pixel gives exactly its share of light to the device pixels it overlaps, so rows and columns
// keep their widths on screen wherever they fall on the device grid.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace vorlund {

class AreaReduction {
 public:
  // From a source of sourceSize pixels to a target of targetSize pixels, both starting at the
  // same corner; one source pixel is `scale` target pixels wide and high (scale <= 1 for a
  // reduction, though larger works too). Target pixels past the source's far edge read the
  // edge pixels.
  AreaReduction() = default;
  AreaReduction(QSize sourceSize, QSize targetSize, double scale);

  QSize sourceSize() const { return source_; }
  QSize targetSize() const { return target_; }

  // Recomputes the target pixels in `area` (target coordinates) from the source. Both images
  // are Format_RGB32 of the sizes given at construction.
  void apply(const QImage& source, QImage& target, QRect area) const;

  // The target pixels that depend on the source pixels in `sourceArea`.
  QRect affected(const QRect& sourceArea) const;

 private:
  // The source pixels one target pixel reads along one axis: `count` pixels from `first`, their
  // weights (in 1/65536, summing to exactly 65536) at `weights[offset]` onward.
  struct Taps {
    int first = 0;
    int count = 0;
    size_t offset = 0;
  };
  struct Axis {
    std::vector<Taps> taps;
    std::vector<uint32_t> weights;
  };
  static Axis MakeAxis(int sourceLength, int targetLength, double scale);

  QSize source_, target_;
  double scale_ = 1;
  Axis columns_, rows_;
};

}  // namespace vorlund
