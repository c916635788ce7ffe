/*
 * Loads XML stage files and turns their attributes and texts into numbers, with one fatal report
 * for broken content. Each living StageFile is registered in a shared list, which lets the static
 * readers find the file name from a bare element. That lookup also decides how an out-of-range
 * integer is treated: fatal in a registered file, clamped in any other document. A failed load is
 * not reported by the constructor but shows up in requireRoot.
 */
#include "background/StageFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/FatalError.h"
#include "kit/file.h"

namespace {
// The stage files being read (main thread only), so that an element reader can name its file.
std::vector<const StageFile*>& openFiles() {
    // Created on first use, so it exists before the first StageFile registers, whatever the order
    // of static initialisation.
    static std::vector<const StageFile*> files;
    return files;
}

// Leading blanks, a sign and digits, as "%d" and atoi read them; no digits read 0. what: the attribute's
// name, or "text" for the element's text.
int toInt(const char* text, const tinyxml2::XMLElement* e, const char* what) {
    char* end = nullptr;
    // strtoll sets errno only on an error and does not clear it, so an old ERANGE would make a
    // good number look too large.
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (end == text) return 0;
    // The wider type lets 3000000000 parse and then fail the int comparison; ERANGE catches
    // numbers beyond even long long.
    if (errno != ERANGE && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    if (const char* file = StageFile::pathOf(e)) {
        std::string condition = std::string(what) + " in int range";
        std::string element = std::string(e->Name()) + ", line " + std::to_string(e->GetLineNum());
        StageFile::require(false, condition.c_str(), "src/StageFile", __LINE__, file, element.c_str());
    }
    // strtoll saturates with the sign kept, so the sign still picks the right end: -3000000000
    // gives INT_MIN.
    return value < 0 ? INT_MIN : INT_MAX;
}
}  // namespace

StageFile::StageFile(const char* filePath) : path(filePath != nullptr ? filePath : "") {
    // Straight from the file system under the data root: packed archives do not serve these files.
    document.LoadFile(kit::DataPath(path.c_str()).c_str());
    // Registered even when loading failed. The address stays valid because the class cannot be
    // copied, and the destructor takes it out again.
    openFiles().push_back(this);
}

StageFile::~StageFile() {
    auto& files = openFiles();
    // Removed by value rather than from the end, so files may close in any order.
    files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

tinyxml2::XMLElement* StageFile::root(const char* name) { return document.FirstChildElement(name); }

tinyxml2::XMLElement* StageFile::requireRoot(const char* name, const char* condition, const char* source,
                                             int line) {
    tinyxml2::XMLElement* element = root(name);
    if (element != nullptr) return element;
    // Success here means the XML parsed but has no root of that name; it is reported with the
    // caller's condition, like a file that could not be read.
    switch (document.ErrorID()) {
        case tinyxml2::XML_SUCCESS:
        case tinyxml2::XML_ERROR_FILE_NOT_FOUND:
        case tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED:
        case tinyxml2::XML_ERROR_FILE_READ_ERROR:
        case tinyxml2::XML_ERROR_EMPTY_DOCUMENT:
            require(false, condition, source, line, path.c_str(), name);
            break;
        default:
            // The reader refused the content (a nesting too deep, a broken tag): it says what and where.
            require(false, document.ErrorStr(), source, line, path.c_str());
    }
    return nullptr;
}

const char* StageFile::pathOf(const tinyxml2::XMLNode* node) {
    if (node == nullptr) return nullptr;
    for (const StageFile* file : openFiles()) {
        // Ownership is decided by document identity. The returned text belongs to the StageFile
        // and ends with it.
        if (node->GetDocument() == &file->document) return file->path.c_str();
    }
    return nullptr;
}

void StageFile::require(bool ok, const char* condition, const char* source, int line, const char* file,
                        const char* missing) {
    if (ok) return;
    // The Japanese text says that the stage file is broken; the file, the condition and, if given,
    // the missing name follow, the last two in brackets.
    std::string message = std::string("ステージファイルが壊れています: ") + (file != nullptr ? file : "") +
                          " (" + condition +
                          (missing != nullptr ? std::string(": ") + missing : std::string()) + ")";
    reportFatalError(message.c_str(), source, line);
}

float StageFile::readFloat(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    float value = 0.0f;
    // Only the leading number counts, so "1.5abc" reads 1.5. Empty text makes sscanf return EOF,
    // which also differs from 1.
    if (text == nullptr || std::sscanf(text, "%f", &value) != 1) return 0.0f;
    return value;
}

int StageFile::readInt(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text != nullptr ? toInt(text, e, name) : 0;
}

int StageFile::readTextInt(const tinyxml2::XMLElement* e) {
    const char* text = e->GetText();
    return text != nullptr ? toInt(text, e, "text") : 0;
}

void StageFile::writeFloat(tinyxml2::XMLElement* e, const char* name, float value) {
    char text[32];
    // Eight digits hide the float's rounding tail: 0.1f, held as about 0.10000000149, is written
    // as 0.1.
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
    e->SetAttribute(name, text);
}

void StageFile::writeInt(tinyxml2::XMLElement* e, const char* name, int value) {
    char text[16];
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    std::snprintf(text, sizeof text, "%d", value);
    e->SetAttribute(name, text);
}

void StageFile::writeTextInt(tinyxml2::XMLElement* e, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    e->SetText(text);
}

Vec3f StageFile::readVector(const tinyxml2::XMLElement* e) {
    return {readFloat(e, "x"), readFloat(e, "y"), readFloat(e, "z")};
}

void StageFile::writeVector(tinyxml2::XMLElement* e, Vec3f v) {
    writeFloat(e, "x", v.x);
    writeFloat(e, "y", v.y);
    writeFloat(e, "z", v.z);
}
