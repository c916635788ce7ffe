// Free helpers shared by every part of the game.
#pragma once
#include <string>

// The save folder (cp932, ending in a separator): documents folder, maker's folder, title folder.
std::string getSaveFolderPath();
bool isDirectory(const char* path);
