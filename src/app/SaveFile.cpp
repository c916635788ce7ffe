#include "app/SaveFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "kit/shell.h"

void (*SaveFile::beforeChunk)(size_t, size_t) = nullptr;

std::string SaveFile::fileSystemPath(const std::string& path) { return kit::Cp932ToUtf8(path); }

namespace {
// Opens a new temporary file beside `target`: its name, a dot and six random characters. O_EXCL never
// takes over a file that exists, so each writer has a file of its own; the mode is the one a plain
// create gives (0644 less the umask), as the target had before.
int openTemporary(const std::string& target, std::string& temp) {
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<uint64_t> sequence{0};
    for (int attempt = 0; attempt < 100; attempt++) {
        uint64_t bits = 0;
        if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != ssize_t(sizeof bits)) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            bits = (uint64_t(getpid()) << 40) ^ (uint64_t(now.tv_sec) << 30) ^ uint64_t(now.tv_nsec) ^
                   (sequence.fetch_add(1) * 0x9E3779B97F4A7C15ull);
        }
        temp = target + ".";
        for (int i = 0; i < 6; i++) {
            temp += LETTERS[bits % 62];
            bits /= 62;
        }
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}
}  // namespace

SaveFile::WriteResult SaveFile::write(const std::string& path, const void* data, size_t size, bool durable) {
    std::string target = fileSystemPath(path);
    // A folder removed while the game ran is made again rather than losing what is being saved.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    return writeFile(target, data, size, durable);
}

SaveFile::WriteResult SaveFile::writeFile(const std::string& target, const void* data, size_t size,
                                          bool durable) {
    std::string temp;
    int fd = openTemporary(target, temp);
    if (fd < 0) return WriteResult::OpenFailed;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    size_t written = 0;
    bool ok = true;
    constexpr size_t CHUNK = 1024;
    while (written < size) {
        if (beforeChunk) beforeChunk(written, size);
        size_t n = size - written < CHUNK ? size - written : CHUNK;
        ssize_t r = ::write(fd, bytes + written, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            ok = false;
            break;
        }
        written += size_t(r);
    }
    if (ok && durable && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}

bool SaveFile::read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    FILE* f = std::fopen(fileSystemPath(path).c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[4096];
    while (out.size() < maxBytes) {
        size_t want = maxBytes - out.size() < sizeof buffer ? maxBytes - out.size() : sizeof buffer;
        size_t n = std::fread(buffer, 1, want, f);
        out.insert(out.end(), buffer, buffer + n);
        if (n < want) break;
    }
    std::fclose(f);
    return true;
}

bool SaveFile::exists(const std::string& path) {
    FILE* f = std::fopen(fileSystemPath(path).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::string SaveFile::keepAside(const std::string& path) {
    for (int n = 1; n <= 99; n++) {
        std::string aside = path + ".damaged" + (n > 1 ? std::to_string(n) : std::string());
        if (exists(aside)) continue;
        if (std::rename(fileSystemPath(path).c_str(), fileSystemPath(aside).c_str()) == 0) return aside;
        return std::string();
    }
    return std::string();
}

bool SaveFile::remove(const std::string& path) {
    if (!exists(path)) return false;
    return std::remove(fileSystemPath(path).c_str()) == 0;
}
