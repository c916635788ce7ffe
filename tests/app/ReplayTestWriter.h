// Test-only replay writer: the game never writes replay files, tests make them from the same layout.
#pragma once
#include "SaveFolderFixture.h"
#include "app/ReplayFile.h"

inline void writeReplayForTest(const std::string& relative, const ReplayFile& file) {
    std::vector<uint8_t> bytes = file.encode();
    std::filesystem::create_directories(SaveFolderTest::pathOf(relative).parent_path());
    std::ofstream out(SaveFolderTest::pathOf(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
