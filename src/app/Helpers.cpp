#include "Helpers.h"

#include "kit/shell.h"

// Placeholder until the free helpers land.
std::string getSaveFolderPath() { return GetDocumentsFolder() + "/Kestrune/Talvesk/"; }
bool isDirectory(const char* path) { return IsFolder(path); }
