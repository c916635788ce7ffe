// File helpers the tests share: a whole file as bytes, the names in a folder, and a fresh folder.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace testfiles {

// The whole file as bytes; "" when it cannot be read.
inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of a folder's entries (not recursive); empty when it cannot be read.
inline std::set<std::string> entriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// A fresh folder `name`-XXXXXX inside the test process's own folder (tests/main.cpp makes that one under
// TMPDIR and removes it when the tests end); "" when it cannot be made. A death test's child shares its
// parent's folder, so what the child makes there and cannot remove, dying, goes with the parent's.
// The caller removes the folder when done.
inline std::string freshFolder(const std::string& name) {
    const char* own = std::getenv("TALVESK_TEST_SAVE_ROOT");
    std::error_code ec;
    std::filesystem::path root =
        own != nullptr ? std::filesystem::path(own) : std::filesystem::temp_directory_path(ec);
    std::string pattern = (root / (name + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

}  // namespace testfiles
