// On-screen debug text: lines kept as cp932 bytes for the renderer, which draws them over every
// frame. TALVESK_DEBUG_STDERR copies each line to standard error (in UTF-8) for the harness.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/shell.h"
#include "kit/system.h"

namespace {
// Oldest lines are dropped beyond this, so a message printed every frame cannot grow without end.
constexpr size_t kMaxLines = 1000;
std::vector<std::string> g_lines;

void addLine(std::string line) {
    if (std::getenv("TALVESK_DEBUG_STDERR") != nullptr) {
        std::fprintf(stderr, "debug: %s\n", kit::Cp932ToUtf8(line).c_str());
    }
    if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + (kMaxLines / 10));
    g_lines.push_back(std::move(line));
}
}  // namespace

// One call is one line; a line feed inside the text starts a further line.
int PrintDebugText(const char* format, ...) {
    if (format == nullptr) return -1;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return -1;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    // 0x0A is never part of a two-byte cp932 character, so splitting on it is safe.
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            if (start < text.size() || start == 0) addLine(text.substr(start));
            break;
        }
        addLine(text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

int ClearDebugText() {
    g_lines.clear();
    return 0;
}

namespace kit {
const std::vector<std::string>& DebugTextLines() { return g_lines; }
}  // namespace kit
