// A stage description document (XML) read whole from the data folder, with the reading and writing
// rules its elements share: numbers as "%f" / "%d" read them, texts as atoi reads them, floats written
// with eight significant digits. A broken file stops the program with a report naming it.
#pragma once
#include <tinyxml2.h>

#include <string>

#include "kit/draw3d.h"

class StageFile {
  public:
    // A missing or unreadable file gives an empty document (the root lookup then fails).
    explicit StageFile(const char* path);
    ~StageFile();
    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;

    const char* getPath() const { return path.c_str(); }
    // The first element of the document with this name, or null.
    tinyxml2::XMLElement* root(const char* name);
    // The root, or the fatal report: a file the reader refused is reported in the reader's words; a missing
    // or empty file names the missing root with the caller's condition.
    tinyxml2::XMLElement* requireRoot(const char* name, const char* condition, const char* source, int line);
    // The path of the stage file being read that holds this node; null for any other document (the editor's
    // map, a test's snippet).
    static const char* pathOf(const tinyxml2::XMLNode* node);

    // Stops the program when ok is false: the report names the condition, the file and what is missing.
    // source: the class that reads ("src/Background01"); line: the check's own line.
    static void require(bool ok, const char* condition, const char* source, int line, const char* file,
                        const char* missing = nullptr);

    // Attribute numbers: absent or not a number reads 0.
    static float readFloat(const tinyxml2::XMLElement* e, const char* name);
    static int readInt(const tinyxml2::XMLElement* e, const char* name);
    // Element text as atoi reads it (an optional sign and leading digits, anything else 0).
    static int readTextInt(const tinyxml2::XMLElement* e);
    // An int beyond the int range is a broken stage file (fatal report naming the file and the element); in
    // any other document it is held at the end of the range.
    // Writers: floats "%.8g", ints "%d".
    static void writeFloat(tinyxml2::XMLElement* e, const char* name, float value);
    static void writeInt(tinyxml2::XMLElement* e, const char* name, int value);
    static void writeTextInt(tinyxml2::XMLElement* e, int value);
    // A vector as the attributes x, y and z.
    static Vec3f readVector(const tinyxml2::XMLElement* e);
    static void writeVector(tinyxml2::XMLElement* e, Vec3f v);

    tinyxml2::XMLDocument document{true, tinyxml2::PRESERVE_WHITESPACE};

  private:
    std::string path;
};
