#include "app/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "kit/shell.h"

void (*SaveFile::beforeChunk)(size_t, size_t) = nullptr;
void (*SaveFile::atStep)(Step, const std::string&) = nullptr;

std::string SaveFile::fileSystemPath(const std::string& path) { return kit::Cp932ToUtf8(path); }

namespace {
const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t SUFFIX = 6;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writer's lock on a temporary file it has just made. Between the file's creation and this
// lock a sweep can take it for a stray and remove it; the sweep removes only while it holds the lock and
// only the file the name still stands for, so the writer owns the file when it gets the lock and the name
// still leads to that same file. False when it does not: the writer then takes another name. A file
// system without flock has no locks for the sweep either (it removes nothing there): the write goes on.
bool lockTemporary(int fd, const std::string& temp) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat held = {}, named = {};
    return ::fstat(fd, &held) == 0 && ::lstat(temp.c_str(), &named) == 0 && sameFile(held, named);
}

// Opens a new temporary file beside `target`: its name, a dot and six random characters, locked for this
// writer. O_EXCL never takes over a file that exists, so each writer has a file of its own; the mode is
// the one a plain create gives (0644 less the umask), as the target had before.
int openTemporary(const std::string& target, std::string& temp) {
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
        for (size_t i = 0; i < SUFFIX; i++) {
            temp += LETTERS[bits % 62];
            bits /= 62;
        }
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (SaveFile::atStep) SaveFile::atStep(SaveFile::Step::Created, temp);
        if (lockTemporary(fd, temp)) return fd;
        ::close(fd);  // a sweep has it and removes it
    }
    return -1;
}

// A name a writer of `base` gives its temporary file: base, a dot and six of the writer's characters.
bool isTemporaryOf(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 1 + SUFFIX || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.')
        return false;
    for (size_t i = base.size() + 1; i < name.size(); i++) {
        char ch = name[i];
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
    }
    return true;
}

// Removes the folder's file `name` when no writer holds its lock. The lock is held across the removal,
// and the name must still stand for the locked file: a writer that made the file but has not locked it
// yet finds it gone after its lock (see lockTemporary) and writes under another name.
bool removeWhenUnlocked(int folder, const std::string& name) {
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat held = {}, named = {};
    bool removed = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                   ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                   sameFile(held, named) && ::unlinkat(folder, name.c_str(), 0) == 0;
    ::close(fd);
    return removed;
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
    // A second descriptor of the same open file keeps the lock after `fd` is closed (and its error
    // checked), until the temporary name is gone: renamed over the target or removed.
    int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lockFd < 0) {
        ::unlink(temp.c_str());
        ::close(fd);
        return WriteResult::OpenFailed;
    }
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
    if (ok && atStep) atStep(Step::Renaming, temp);
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    ::close(lockFd);
    return ok ? WriteResult::Ok : WriteResult::WriteFailed;
}

int SaveFile::removeStrayTemporaries(const std::vector<std::string>& paths) {
    std::map<std::string, std::set<std::string>> namesByFolder;
    for (const std::string& path : paths) {
        std::string file = fileSystemPath(path);
        size_t slash = file.rfind('/');
        std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
        std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
        if (!name.empty()) namesByFolder[folder].insert(name);
    }
    int removed = 0;
    for (const auto& [folder, bases] : namesByFolder) {
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) continue;
        // Listed first, removed after: the listing never meets its own removals.
        std::vector<std::string> found;
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            for (const std::string& base : bases)
                if (isTemporaryOf(name, base)) found.push_back(name);
        }
        for (const std::string& name : found)
            if (removeWhenUnlocked(::dirfd(dir), name)) removed++;
        ::closedir(dir);
    }
    return removed;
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
