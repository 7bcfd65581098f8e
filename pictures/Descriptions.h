// The descriptions of the pictures, one for each key.
#pragma once

#include "pictures/Pictures.h"
#include "pictures/Raster.h"

namespace vorlund::pictures {

// Draws the picture of `key` over the whole canvas.
void Describe(Canvas& c, Key key);

}  // namespace vorlund::pictures
