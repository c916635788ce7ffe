// Read-only data files by relative path from the data root.
#pragma once
#include <string>

int OpenDataFile(const char* path, int notUsed = 0);  // 0 on failure
int ReadDataChar(int file);                           // next byte, -1 at the end
int ReadDataLine(char* buffer, int size, int file);   // one line without its break; -1 at the end
int CloseDataFile(int file);

namespace kit {
void SetDataRoot(const std::string& folder);  // default: the working folder
const std::string& DataRoot();
// The full file-system path (UTF-8) of a cp932 data path.
std::string DataPath(const char* cp932Path);
// The key given to SetPackedArchiveKey (packed archives are not read; loose files are).
const std::string& PackedArchiveKey();
}  // namespace kit
