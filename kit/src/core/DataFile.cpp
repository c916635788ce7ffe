// Read-only data files by relative path from the data root. Packed archives are not read: the key
// is kept and loose files are opened. Handles are positive and never reused, so a stale handle
// finds nothing.
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/file.h"
#include "kit/shell.h"
#include "kit/system.h"

namespace {

class DataFile {
  public:
    explicit DataFile(FILE* f) : file_(f), buffer_(kBufferSize) {}
    ~DataFile() { std::fclose(file_); }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    int peek() {
        if (pos_ == len_ && !refill()) return -1;
        return buffer_[pos_];
    }
    int next() {
        int c = peek();
        if (c >= 0) pos_++;
        return c;
    }

  private:
    static constexpr size_t kBufferSize = 64 * 1024;
    bool refill() {
        pos_ = 0;
        len_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        return len_ > 0;
    }
    FILE* file_;
    std::vector<unsigned char> buffer_;
    size_t pos_ = 0;
    size_t len_ = 0;
};

std::map<int, std::unique_ptr<DataFile>> g_files;
int g_nextHandle = 1;
std::string g_dataRoot;
std::string g_archiveKey;

DataFile* find(int handle) {
    auto it = g_files.find(handle);
    return it == g_files.end() ? nullptr : it->second.get();
}

}  // namespace

int OpenDataFile(const char* path, int) {
    if (path == nullptr || path[0] == '\0') return 0;
    std::string full = kit::DataPath(path);
    FILE* f = std::fopen(full.c_str(), "rb");
    if (f == nullptr) return 0;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return 0;
    }
    int handle = g_nextHandle++;
    g_files[handle] = std::make_unique<DataFile>(f);
    return handle;
}

int ReadDataChar(int file) {
    DataFile* f = find(file);
    return f ? f->next() : -1;
}

// Reads up to the next line break (LF, CR LF or a lone CR), which is consumed and not stored.
// A line longer than the buffer is handed out in pieces of at most size - 1 bytes, never cutting
// a two-byte character in half; the rest comes with the next call. Returns the bytes stored.
int ReadDataLine(char* buffer, int size, int file) {
    DataFile* f = find(file);
    if (f == nullptr || buffer == nullptr || size < 2) return -1;
    if (f->peek() < 0) {
        buffer[0] = '\0';
        return -1;
    }
    int n = 0;
    bool trailExpected = false;
    while (true) {
        int c = f->peek();
        if (c < 0) break;
        if (c == '\n') {
            f->next();
            break;
        }
        if (c == '\r') {
            f->next();
            if (f->peek() == '\n') f->next();
            break;
        }
        if (n == size - 1) break;  // full: the rest stays for the next call
        bool lead = !trailExpected && kit::IsCp932LeadByte(static_cast<unsigned char>(c));
        if (lead && n == size - 2 && n > 0) break;  // its trail byte would not fit
        trailExpected = lead;
        buffer[n++] = static_cast<char>(f->next());
    }
    buffer[n] = '\0';
    return n;
}

int CloseDataFile(int file) { return g_files.erase(file) ? 0 : -1; }

int SetPackedArchiveKey(const char* key) {
    g_archiveKey = key ? key : "";
    return 0;
}

namespace kit {

void SetDataRoot(const std::string& folder) {
    g_dataRoot = folder;
    while (g_dataRoot.size() > 1 && g_dataRoot.back() == '/') g_dataRoot.pop_back();
}

const std::string& DataRoot() { return g_dataRoot; }

// Backslashes become slashes after the conversion, where 0x5C can only be a separator (in cp932
// it may be the second byte of a character).
std::string DataPath(const char* cp932Path) {
    std::string path = Cp932ToUtf8(cp932Path ? cp932Path : "");
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (g_dataRoot.empty() || (!path.empty() && path[0] == '/')) return path;
    if (g_dataRoot == "/") return "/" + path;
    return g_dataRoot + "/" + path;
}

const std::string& PackedArchiveKey() { return g_archiveKey; }

}  // namespace kit
