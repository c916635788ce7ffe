// Placeholder definitions of the 3D drawing and model calls (null behaviour).
#include "kit/draw3d.h"

int LoadModelToHandle(const char*) { return -1; }
int CopyModelHandle(int) { return -1; }
int FreeModelHandle(int) { return -1; }
int SetModelPosition(int, Vec3f) { return -1; }
int SetModelRotation(int, Vec3f) { return -1; }
int SetModelScale(int, Vec3f) { return -1; }
int DrawModelHandle(int) { return -1; }

namespace kit {
bool ReadModelInfo(int, ModelInfo&) { return false; }
int LiveModelHandles() { return 0; }
int LiveModelDataBlocks() { return 0; }
}  // namespace kit
