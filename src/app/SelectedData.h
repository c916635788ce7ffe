// The difficulty last chosen, SavedData/level.dat (4 bytes).
#pragma once
#include <string>

namespace SelectedData {
int load();  // -1 when absent or out of range
void save(int level);
std::string filePath();  // cp932
}  // namespace SelectedData
