// Drawing of every picture of the data set, by look.
#pragma once
#include "Canvas.h"
#include "Manifest.h"

namespace datagen {

// Draws the entry's picture; false for an unknown look.
bool drawPicture(const Entry& e, Canvas& c);

}  // namespace datagen
