// The pictures and music of the story and cut scenes: talk portraits and boxes, comic pages, story
// pictures, the slide show before the game, the staff roll, the music room and the replay list.
#pragma once
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

namespace datagen {

// Every file of this part of the data set (built once, kept for the program's life).
const std::vector<Entry>& storyEntries();
// Draws a picture of storyEntries(); false for a look it does not know.
bool drawStoryPicture(const Entry& e, Canvas& c);

}  // namespace datagen
