// Placeholder definitions of the 3D drawing and model calls (null behaviour).
#include "kit/draw3d.h"

namespace {
std::vector<kit::Draw3DRecord> g_records;
}

int DrawIndexedTriangles3D(const LitVertex3D*, int, const std::uint16_t*, int, int, int) { return 0; }
int LoadModelToHandle(const char*) { return -1; }
int CopyModelHandle(int) { return -1; }
int FreeModelHandle(int) { return -1; }
int SetModelPosition(int, Vec3f) { return -1; }
int SetModelRotation(int, Vec3f) { return -1; }
int SetModelScale(int, Vec3f) { return -1; }
int DrawModelHandle(int) { return -1; }

namespace kit {
const std::vector<Draw3DRecord>& Draw3DRecords() { return g_records; }
void ClearDraw3DRecords() { g_records.clear(); }
bool ReadModelInfo(int, ModelInfo&) { return false; }
int LiveModelHandles() { return 0; }
int LiveModelDataBlocks() { return 0; }
}  // namespace kit
