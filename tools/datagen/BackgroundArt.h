// Pictures of the stage backgrounds: floors, standing sprites, lights, corridor walls, spell-card strips.
#pragma once
#include "Canvas.h"
#include "Manifest.h"

namespace datagen {

// Draws the entry's picture when its look is a background look; false otherwise.
bool drawBackgroundPicture(const Entry& e, Canvas& c);

}  // namespace datagen
