// Whole-file reads and writes of the saved-data folder. A write goes to a temporary file of its own beside
// the target (a name no other writer holds) and then replaces the target by rename: an exit cut short
// leaves the old or the new file, and two programs saving the same file at once leave the whole file of
// the one that renamed last. The writer holds an exclusive lock (flock) on its temporary file from the
// moment the file bears its name until the rename, so a start of the game can tell the temporary files of
// writers that were killed (nobody holds their lock) from those being written now.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveFile {
  public:
    enum class WriteResult { Ok, OpenFailed, WriteFailed };

    // Paths are cp932 (as the game builds them); converted before any file-system call.
    // Missing folders on the way are made. durable: the data reaches the disk before the rename (files
    // written once, at exit). Writes made during play skip that wait; the rename still keeps the old or the
    // new file whole.
    static WriteResult write(const std::string& path, const void* data, size_t size, bool durable = true);
    // The writer itself, for a file-system path; makes no folder. The temporary file is the target's name,
    // a dot and six characters, and is removed on every failure. OpenFailed: no temporary file could be
    // made; WriteFailed: it could not be written, flushed or put in place (the target is unchanged).
    static WriteResult writeFile(const std::string& fileSystemPath, const void* data, size_t size,
                                 bool durable = true);
    // Removes the temporary files that writers of these files (cp932 paths) left behind when they were
    // killed: in each file's folder, the names made of the file's name, a dot and six letters or digits
    // whose lock no writer holds. A temporary file that a running writer (of any process) holds stays.
    // Returns how many were removed.
    static int removeStrayTemporaries(const std::vector<std::string>& paths);
    // Up to maxBytes of the file; false when it does not open.
    static bool read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = SIZE_MAX);
    static bool exists(const std::string& path);  // opens for reading
    static bool remove(const std::string& path);  // when it exists
    // Moves a damaged file out of the way, to the first free name of path + ".damaged", ".damaged2" ...
    // ".damaged99"; returns that name, or an empty text when it could not be moved.
    static std::string keepAside(const std::string& path);
    static std::string fileSystemPath(const std::string& path);

    // Test hook: called with the number of bytes written so far before each chunk of a write;
    // lets a test stop a write halfway (the target file must stay whole).
    static void (*beforeChunk)(size_t written, size_t total);
    // Test hook: called with the temporary file's name at two moments of a write. Created: between the
    // file's creation and its lock, the one moment a sweep may take it for a stray (the writer must then
    // notice and take another name). Renaming: written and closed, just before the rename.
    enum class Step { Created, Renaming };
    static void (*atStep)(Step step, const std::string& temporary);
};

// Little-endian field access for the fixed file layouts.
inline void putU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void putI32(uint8_t* p, int32_t v) {
    uint32_t u = uint32_t(v);
    p[0] = uint8_t(u);
    p[1] = uint8_t(u >> 8);
    p[2] = uint8_t(u >> 16);
    p[3] = uint8_t(u >> 24);
}
inline void putU32(uint8_t* p, uint32_t v) { putI32(p, int32_t(v)); }
inline uint16_t getU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t getI32(const uint8_t* p) { return int32_t(getU32(p)); }
