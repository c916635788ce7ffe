// The difficulty last chosen, SavedData/level.dat (4 bytes).
#pragma once

namespace SelectedData {
int load();  // -1 when absent or out of range
void save(int level);
}  // namespace SelectedData
