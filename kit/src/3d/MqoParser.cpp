// The Metasequoia text format, line by line: a header, chunks "Name ... {" closed by "}", and "Eof".
// Counts must match their rows, indexes must name existing vertices and materials, and the file
// must end with "Eof", so a cut or damaged file is refused rather than half drawn.
#include "3d/MqoParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kit::d3 {
namespace {

// Reads a text model into an MqoModel in one forward pass and stops with a reason at the first
// thing that does not fit. ParseMqo checks the header and picks a reader by the first word of each
// line; chunks it has no use for go to SkipChunk. The readers share one Lines cursor, and on
// success each has consumed its chunk's closing brace. Material and face rows are split by Groups
// into keys with values, which Find looks up and the number parsers read. Materials must precede
// the objects that use them, as faces are checked against those read so far.
class Lines {
  public:
    explicit Lines(const std::string& text) : text_(text) {}
    // The next line without its break and surrounding blanks; false at the end of the text.
    bool next(std::string& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        // The last line may lack a break. pos_ then ends up one past the size, which the test at
        // the top accepts as the end.
        if (end == std::string::npos) end = text_.size();
        size_t a = pos_, b = end;
        while (a < b && IsBlank(text_[a])) a++;
        while (b > a && IsBlank(text_[b - 1])) b--;
        line.assign(text_, a, b - a);
        pos_ = end + 1;
        // Empty lines count too, so the number in an error message is the line's place in the
        // file, starting from 1.
        number_++;
        return true;
    }
    // The next line that is not empty.
    bool nextFilled(std::string& line) {
        while (next(line))
            if (!line.empty()) return true;
        return false;
    }
    int number() const { return number_; }

    // The carriage return counts as a blank, so files with CRLF line ends read the same.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

  private:
    const std::string& text_;
    size_t pos_ = 0;
    int number_ = 0;
};

bool StartsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// The first word of a line.
std::string Word(const std::string& line) {
    // Stopping at a brace or quote as well means that a missing blank does no harm: vertex{ still
    // gives vertex.
    size_t end = 0;
    while (end < line.size() && !Lines::IsBlank(line[end]) && line[end] != '{' && line[end] != '"') end++;
    return line.substr(0, end);
}

// Looking at the last character is enough because Lines has already cut trailing blanks.
bool EndsWithBrace(const std::string& line) { return !line.empty() && line.back() == '{'; }

// Moves p past the number only on success. Infinity and NaN are refused, including a number too
// large for a float such as 1e40.
bool ParseFloat(const char*& p, float& out) {
    while (*p == ' ' || *p == '\t') p++;
    char* end = nullptr;
    out = std::strtof(p, &end);
    if (end == p || !std::isfinite(out)) return false;
    p = end;
    return true;
}

// strtol stops at the largest or smallest long on overflow and still succeeds here, so callers
// must check the range of the result, as those below do.
bool ParseInt(const char*& p, long& out) {
    while (*p == ' ' || *p == '\t') p++;
    char* end = nullptr;
    out = std::strtol(p, &end, 10);
    if (end == p) return false;
    p = end;
    return true;
}

// The count after a chunk name: "vertex 8 {" gives 8.
bool ChunkCount(const std::string& line, const char* name, long limit, long& count) {
    // The caller has already matched name as the line's first word, so stepping over its length
    // stays within the line.
    const char* p = line.c_str() + std::strlen(name);
    if (!ParseInt(p, count)) return false;
    while (*p == ' ' || *p == '\t') p++;
    return *p == '{' && count >= 0 && count <= limit;
}

// Skips a chunk whose opening line was just read, nested chunks included.
bool SkipChunk(Lines& lines) {
    // Starts at 1 for the opening line the caller has read. A line ending in an opening brace goes
    // one deeper; only a brace alone on its line comes back up.
    int depth = 1;
    std::string line;
    while (lines.next(line)) {
        if (EndsWithBrace(line)) depth++;
        if (line == "}") depth--;
        if (depth == 0) return true;
    }
    return false;
}

// A quoted name at the start of `p`; advances past it.
bool QuotedName(const char*& p, std::string& out) {
    while (*p == ' ' || *p == '\t') p++;
    if (*p != '"') return false;
    // There are no escapes: the next quote ends the name.
    const char* end = std::strchr(p + 1, '"');
    if (end == nullptr) return false;
    out.assign(p + 1, end);
    p = end + 1;
    return true;
}

// The parenthesised groups of a row: key(values) ...; returns false on a group left open.
struct Group {
    std::string key;
    std::string values;
};
// For example, the row V(0 1 2) M(0) gives the keys V and M with the values "0 1 2" and "0".
bool Groups(const char* p, std::vector<Group>& groups) {
    groups.clear();
    while (*p != '\0') {
        while (*p == ' ' || *p == '\t') p++;
        if (*p == '\0') break;
        const char* keyStart = p;
        while (*p != '\0' && *p != '(' && *p != ' ' && *p != '\t') p++;
        // p now stands on a blank or at the end, and the top of the loop moves past either, so
        // this cannot repeat forever.
        if (*p != '(') {
            // A word without values: nothing we use.
            continue;
        }
        Group g;
        g.key.assign(keyStart, p);
        p++;
        const char* close = nullptr;
        // A quoted value may itself contain a closing parenthesis, as in tex("a(1).png"), so the
        // search for the end starts at the second quote.
        if (*p == '"') {
            const char* quote = std::strchr(p + 1, '"');
            if (quote == nullptr) return false;
            close = std::strchr(quote, ')');
        } else {
            close = std::strchr(p, ')');
        }
        if (close == nullptr) return false;
        g.values.assign(p, close);
        groups.push_back(std::move(g));
        p = close + 1;
    }
    return true;
}

// Keys must match exactly, so V does not find UV; of duplicates the first one counts.
const Group* Find(const std::vector<Group>& groups, const char* key) {
    for (const Group& g : groups)
        if (g.key == key) return &g;
    return nullptr;
}

// A missing group is a success that leaves out unchanged, which is how optional values keep their
// defaults. A group with fewer than n numbers fails; numbers beyond n are ignored.
bool Floats(const Group* g, float* out, int n) {
    if (g == nullptr) return true;
    const char* p = g->values.c_str();
    for (int i = 0; i < n; i++)
        if (!ParseFloat(p, out[i])) return false;
    return true;
}

bool ReadMaterials(Lines& lines, long count, MqoModel& model, std::string& error) {
    std::string line;
    std::vector<Group> groups;
    model.materials.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) {
        // A closing brace here means the chunk ended before its count was reached.
        if (!lines.nextFilled(line) || line == "}") {
            error = "fewer materials than counted";
            return false;
        }
        MqoMaterial m;
        const char* p = line.c_str();
        if (!QuotedName(p, m.name) || !Groups(p, groups)) {
            error = "a material row cannot be read";
            return false;
        }
        // White, fully opaque, unless the row has a col group.
        float col[4] = {1, 1, 1, 1};
        bool ok = Floats(Find(groups, "col"), col, 4) && Floats(Find(groups, "dif"), &m.diffuse, 1) &&
                  Floats(Find(groups, "amb"), &m.ambient, 1) && Floats(Find(groups, "emi"), &m.emissive, 1) &&
                  Floats(Find(groups, "spc"), &m.specular, 1) && Floats(Find(groups, "power"), &m.power, 1);
        if (!ok) {
            error = "a material value is not a number";
            return false;
        }
        m.color = {col[0], col[1], col[2], col[3]};
        if (const Group* tex = Find(groups, "tex")) {
            const std::string& v = tex->values;
            // The length test comes first because a lone quote would be both front and back, and
            // size - 2 would then wrap around.
            if (v.size() < 2 || v.front() != '"' || v.back() != '"') {
                error = "a texture name is not quoted";
                return false;
            }
            m.texture = v.substr(1, v.size() - 2);
        }
        model.materials.push_back(std::move(m));
    }
    // After the counted rows only the closing brace may follow, so a surplus row is caught here.
    if (!lines.nextFilled(line) || line != "}") {
        error = "more materials than counted";
        return false;
    }
    return true;
}

bool ReadVertices(Lines& lines, long count, MqoObject& object, std::string& error) {
    std::string line;
    // The count comes from the file. Reserving at most 65536 keeps a huge count with few rows from
    // taking memory up front; the vector still grows beyond that when the rows exist.
    object.vertices.reserve(static_cast<size_t>(std::min<long>(count, 65536)));
    for (long i = 0; i < count; i++) {
        if (!lines.nextFilled(line) || line == "}") {
            error = "fewer vertices than counted";
            return false;
        }
        const char* p = line.c_str();
        Vec3f v;
        if (!ParseFloat(p, v.x) || !ParseFloat(p, v.y) || !ParseFloat(p, v.z)) {
            error = "a vertex row cannot be read";
            return false;
        }
        object.vertices.push_back(v);
    }
    if (!lines.nextFilled(line) || line != "}") {
        error = "more vertices than counted";
        return false;
    }
    return true;
}

bool ReadFaces(Lines& lines, long count, MqoObject& object, int materialCount, std::string& error) {
    std::string line;
    std::vector<Group> groups;
    object.faces.reserve(static_cast<size_t>(std::min<long>(count, 65536)));
    // Fixed before the rows are read, so the vertex chunk must come before the faces: with no
    // vertices yet, any index is refused.
    const long vertexCount = static_cast<long>(object.vertices.size());
    for (long i = 0; i < count; i++) {
        if (!lines.nextFilled(line) || line == "}") {
            error = "fewer faces than counted";
            return false;
        }
        const char* p = line.c_str();
        long n = 0;
        if (!ParseInt(p, n) || !Groups(p, groups)) {
            error = "a face row cannot be read";
            return false;
        }
        // The upper bound also keeps k within the four corners that later code sets aside per
        // face.
        if (n < 2 || n > 4) {
            error = "a face of " + std::to_string(n) + " points";
            return false;
        }
        const Group* v = Find(groups, "V");
        if (v == nullptr) {
            error = "a face without its points";
            return false;
        }
        MqoFace face;
        face.count = static_cast<int>(n);
        const char* q = v->values.c_str();
        for (int k = 0; k < face.count; k++) {
            long index = 0;
            if (!ParseInt(q, index)) {
                error = "a face has fewer points than it counts";
                return false;
            }
            // Checked here because AddObject indexes its vectors with these values directly.
            if (index < 0 || index >= vertexCount) {
                error = "a face names vertex " + std::to_string(index) + " of " + std::to_string(vertexCount);
                return false;
            }
            face.v[k] = static_cast<int>(index);
        }
        if (const Group* m = Find(groups, "M")) {
            const char* r = m->values.c_str();
            long index = 0;
            // -1 is allowed and means no material. With two materials, -1, 0 and 1 pass and 2 is
            // refused.
            if (!ParseInt(r, index) || index < -1 || index >= materialCount) {
                error = "a face names material " + m->values + " of " + std::to_string(materialCount);
                return false;
            }
            face.material = static_cast<int>(index);
        }
        if (const Group* uv = Find(groups, "UV")) {
            // Fills the pairs in a row as u0 v0 u1 v1 and so on, 6 numbers for a triangle and 8
            // for a quad.
            if (!Floats(uv, &face.uv[0][0], 2 * face.count)) {
                error = "a face's texture coordinates cannot be read";
                return false;
            }
        }
        if (face.count >= 3) object.faces.push_back(face);  // two points make a line: not drawn
    }
    if (!lines.nextFilled(line) || line != "}") {
        error = "more faces than counted";
        return false;
    }
    return true;
}

bool ReadObject(Lines& lines, MqoObject& object, int materialCount, std::string& error) {
    std::string line;
    bool sawVertices = false;
    while (lines.nextFilled(line)) {
        if (line == "}") return true;
        std::string word = Word(line);
        long count = 0;
        if (word == "vertex") {
            // A second vertex chunk would append to the first, so it is refused; several face
            // chunks are accepted and add up.
            if (sawVertices || !ChunkCount(line, "vertex", kMqoMaxRows, count)) {
                error = "a vertex count that cannot be right";
                return false;
            }
            sawVertices = true;
            if (!ReadVertices(lines, count, object, error)) return false;
        } else if (word == "face") {
            if (!ChunkCount(line, "face", kMqoMaxRows, count)) {
                error = "a face count that cannot be right";
                return false;
            }
            if (!ReadFaces(lines, count, object, materialCount, error)) return false;
        } else if (word == "BVertex") {
            // Must be tested before the general brace case, which would skip the chunk and leave
            // the faces without points.
            error = "binary vertices are not read";
            return false;
        } else if (EndsWithBrace(line)) {
            if (!SkipChunk(lines)) break;
        } else if (word == "visible") {
            // 7 is the length of the word, here and for shading below. atoi gives 0 when no number
            // follows, so the object is then hidden.
            object.visible = std::atoi(line.c_str() + 7) != 0;
        } else if (word == "shading") {
            object.smooth = std::atoi(line.c_str() + 7) != 0;
        } else if (word == "facet") {
            float facet = static_cast<float>(std::atof(line.c_str() + 5));
            // An infinite or NaN angle would spoil the cosine test of the smoothing, so the value
            // set before is kept.
            if (std::isfinite(facet)) object.facet = facet;
        }
    }
    // Reached when the text runs out, either in this object or in a chunk being skipped within it.
    error = "the file ends inside an object";
    return false;
}

}  // namespace

// A failed parse may leave materials and finished objects in model, so callers should use it only
// after true.
bool ParseMqo(const std::string& text, MqoModel& model, std::string& error) {
    Lines lines(text);
    std::string line;
    auto fail = [&](const std::string& why) {
        // why may be a reference to error itself; the new string is complete before it is
        // assigned, so that works.
        error = why + " (line " + std::to_string(lines.number()) + ")";
        return false;
    };
    if (!lines.nextFilled(line) || line != "Metasequoia Document") return fail("not a Metasequoia document");
    // Only the major version is compared: 1.0 and 1.1 both pass.
    if (!lines.nextFilled(line) || !StartsWith(line, "Format Text Ver 1."))
        return fail("not a text model of version 1");
    bool sawMaterials = false;
    while (lines.nextFilled(line)) {
        // The only successful way out. Whatever follows the Eof line is not read.
        if (line == "Eof") return true;
        std::string word = Word(line);
        if (word == "Material") {
            long count = 0;
            if (sawMaterials || !ChunkCount(line, "Material", kMqoMaxMaterials, count))
                return fail("a material count that cannot be right");
            sawMaterials = true;
            if (!ReadMaterials(lines, count, model, error)) return fail(error);
        } else if (word == "Object") {
            if (model.objects.size() >= static_cast<size_t>(kMqoMaxObjects)) return fail("too many objects");
            MqoObject object;
            // Steps over the six letters of Object to the quoted name.
            const char* p = line.c_str() + 6;
            if (!QuotedName(p, object.name)) return fail("an object without a name");
            if (!ReadObject(lines, object, static_cast<int>(model.materials.size()), error))
                return fail(error);
            // Added only once its chunk has closed, so an object that failed halfway does not
            // enter the model.
            model.objects.push_back(std::move(object));
        } else if (EndsWithBrace(line)) {
            if (!SkipChunk(lines)) return fail("the file ends inside a chunk");
        }
        // Other single lines (IncludeXml and the like) carry nothing we draw.
    }
    return fail("the file ends without Eof");
}

}  // namespace kit::d3
