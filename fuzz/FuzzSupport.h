// What every fuzz target shares: a private save folder and data root for the process, the fatal-error
// report turned into an exception (a damaged file may stop the game on purpose; the fuzzer goes on),
// and the bytes of one input written where the reader looks for them.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/SaveFile.h"
#include "kit/file.h"
#include "kit/system.h"

namespace fuzz {

// Thrown in place of ending the program.
struct FatalStop {
    const char* operation;
    int line;
};

[[noreturn]] inline void throwFatal(const char*, const char* operation, int line) {
    throw FatalStop{operation, line};
}

// The process's own folder: the save root and, under data/, the data root. Removed at exit.
inline const std::string& folder() {
    // Kept for the whole process (never destroyed: the exit handler below still needs it).
    static const std::string& root = *new std::string([] {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "talvesk-fuzz-XXXXXX").string();
        const char* made = ec ? nullptr : mkdtemp(pattern.data());
        if (made == nullptr) {
            std::perror("fuzz: no temporary folder");
            std::abort();
        }
        std::string path = made;
        setenv("TALVESK_SAVE_ROOT", path.c_str(), 1);
        std::filesystem::create_directories(path + "/data");
        kit::SetDataRoot(path + "/data");
        setFatalStopHookForTest(throwFatal);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        return path;
    }());
    return root;
}

// Targets whose inputs name pictures and models of the data set (stage files, the editor's map) see the
// built data set's dat/ folder under their data root when TALVESK_FUZZ_GAME names it (scripts/fuzz.sh
// does); nothing is ever written there.
inline void linkGameData() {
    const char* game = std::getenv("TALVESK_FUZZ_GAME");
    if (game == nullptr || *game == '\0') return;
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::path(game) / "dat",
                                              std::filesystem::path(folder()) / "data" / "dat", ec);
}

// Writes the input as a file relative to the save folder.
inline void writeSaveFile(const char* relative, const uint8_t* data, size_t size) {
    folder();
    SaveFile::write(getSaveFolderPath() + relative, data, size, false);
}

// Writes the input as a file relative to the data root.
inline std::string writeDataFile(const char* relative, const uint8_t* data, size_t size) {
    std::filesystem::path path = std::filesystem::path(folder()) / "data" / relative;
    std::filesystem::create_directories(path.parent_path());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return relative;
}

// A broken promise of the reader: stops the fuzzer with the input that shows it.
inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
