#include "StageFile.h"

#include <cstdio>
#include <cstdlib>

#include "FatalError.h"
#include "kit/file.h"

StageFile::StageFile(const char* filePath) : path(filePath != nullptr ? filePath : "") {
    // Straight from the file system under the data root: packed archives do not serve these files.
    document.LoadFile(kit::DataPath(path.c_str()).c_str());
}

tinyxml2::XMLElement* StageFile::root(const char* name) { return document.FirstChildElement(name); }

void StageFile::require(bool ok, const char* condition, const char* source, int line, const char* file,
                        const char* missing) {
    if (ok) return;
    std::string message = std::string("ステージファイルが壊れています: ") + (file != nullptr ? file : "") +
                          " (" + condition +
                          (missing != nullptr ? std::string(": ") + missing : std::string()) + ")";
    reportFatalError(message.c_str(), source, line);
}

float StageFile::readFloat(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    float value = 0.0f;
    if (text == nullptr || std::sscanf(text, "%f", &value) != 1) return 0.0f;
    return value;
}

int StageFile::readInt(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    int value = 0;
    if (text == nullptr || std::sscanf(text, "%d", &value) != 1) return 0;
    return value;
}

int StageFile::readTextInt(const tinyxml2::XMLElement* e) {
    const char* text = e->GetText();
    return text != nullptr ? std::atoi(text) : 0;
}

void StageFile::writeFloat(tinyxml2::XMLElement* e, const char* name, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
    e->SetAttribute(name, text);
}

void StageFile::writeInt(tinyxml2::XMLElement* e, const char* name, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    e->SetAttribute(name, text);
}

void StageFile::writeTextInt(tinyxml2::XMLElement* e, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    e->SetText(text);
}
