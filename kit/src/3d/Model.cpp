// Models: loaded once from .mqo files into triangle lists grouped by material, shared by every copy
// of the handle; each handle has its own position, rotation and scale.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "3d/MqoParser.h"
#include "3d/Renderer3D.h"
#include "kit/kit.h"

namespace kit::d3 {
namespace {

// Turns a model file into indexed triangles and draws them once per handle. Loading reads the file
// whole, has ParseMqo check it, loads the textures, and lets AddObject append the visible objects
// to one ModelData. Handles index a static list of instances; a copy shares the ModelData through
// a shared_ptr and keeps only its own placement. Drawing builds a world and a normal matrix from
// that placement and submits one batch of triangles per material group. Calls that take a handle
// look it up with Find first and fail on a dead one.
constexpr long kMaxModelFileBytes = 64L * 1024 * 1024;

struct MaterialGroup {
    int material = -1;                   // index into the materials, -1 for faces without one
    std::vector<LitVertex3D> vertices;   // model space; corners alike are shared
    std::vector<std::uint32_t> indices;  // three per triangle
};

// A face corner as drawn: corners with the same point, normal and uv share one vertex, so each is
// lit once per draw.
struct CornerKey {
    // The vertex index counts within one object, so keys of two objects may collide; AddObject
    // therefore starts a fresh map for each object.
    int group, vertex;
    float nx, ny, nz, u, v;
    bool operator==(const CornerKey& o) const {
        return group == o.group && vertex == o.vertex && nx == o.nx && ny == o.ny && nz == o.nz && u == o.u &&
               v == o.v;
    }
};
// Keys that compare equal must hash alike. That holds for 0.0 and -0.0 too, which operator==
// treats as equal and std::hash maps to one value.
struct CornerHash {
    size_t operator()(const CornerKey& k) const {
        size_t h = std::hash<int>()(k.vertex) * 31u + std::hash<int>()(k.group);
        for (float f : {k.nx, k.ny, k.nz, k.u, k.v}) h = h * 1000003u ^ std::hash<float>()(f);
        return h;
    }
};

// Not copyable, because the destructor frees the images: a second copy would free the same handles
// again.
struct ModelData {
    std::vector<ModelMaterialInfo> materials;
    std::vector<MaterialGroup> groups;
    std::vector<int> images;  // loaded for the materials, freed with the data
    // Totals over the visible objects. vertices counts the file's points, not the larger or
    // smaller number of corners in the groups; a quad adds two to triangles.
    int objects = 0, vertices = 0, triangles = 0;
    ModelData() = default;
    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;
    ~ModelData() {
        for (int image : images) FreeImageHandle(image);
    }
};

// One handle's state. While alive is true data is set; freeing clears both, and the slot stays in
// the list.
struct Instance {
    bool alive = false;
    std::shared_ptr<ModelData> data;
    Vec3f position{0, 0, 0}, rotation{0, 0, 0}, scale{1, 1, 1};
};

// Handles are index + 1 and never reused, so a freed handle stays dead.
std::vector<Instance>& Instances() {
    static std::vector<Instance> instances;
    return instances;
}

// The pointer leads into the vector, so it holds only until the next AddInstance, whose push_back
// may move the elements.
Instance* Find(int handle) {
    std::vector<Instance>& all = Instances();
    if (handle <= 0 || handle > static_cast<int>(all.size())) return nullptr;
    Instance& i = all[static_cast<size_t>(handle - 1)];
    return i.alive ? &i : nullptr;
}

// Returns -1 so that a loader can report and leave in one statement.
int Fail(const char* path, const std::string& why) {
    PrintDebugText("model %s: %s", path ? path : "(none)", why.c_str());
    return -1;
}

bool ReadFile(const char* path, std::string& text, std::string& error) {
    std::string full = DataPath(path);
    FILE* f = std::fopen(full.c_str(), "rb");
    if (f == nullptr) {
        error = "cannot be opened";
        return false;
    }
    // The check is made on the opened file, not on the path. fopen can succeed on a folder on
    // Linux, so only regular files pass.
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        error = "is not a file";
        return false;
    }
    if (st.st_size > kMaxModelFileBytes) {
        std::fclose(f);
        error = "is too large";
        return false;
    }
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), f);
    std::fclose(f);
    // After a short read the text shrinks to what arrived; the parser then refuses it if its Eof
    // line was cut off.
    text.resize(got);
    return true;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Splits a cp932 path at its separators ('/' or '\'), stepping over the trail bytes of double-byte
// characters, which may be 0x5C.
std::vector<std::string> PathParts(const std::string& path) {
    // Starting with one empty part keeps back() valid. A leading or doubled separator leaves an
    // empty part behind, which TexturePath takes as a sign of an absolute or odd name.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < path.size(); i++) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        // A lead byte that ends the string has no trail byte to take along and is kept as a plain
        // character.
        if (IsLeadByte(c) && i + 1 < path.size()) {
            parts.back() += path.substr(i, 2);
            i++;
        } else if (c == '/' || c == '\\') {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(c);
        }
    }
    return parts;
}

// A texture named by a model is read from the model's folder. A name that climbs out of it or is
// absolute keeps only its file name.
std::string TexturePath(const char* modelPath, const std::string& name) {
    std::vector<std::string> model = PathParts(modelPath);
    std::vector<std::string> tex = PathParts(name);
    // An empty first part means a leading separator, a colon in it a drive letter.
    bool contained = !tex.front().empty() && tex.front().find(':') == std::string::npos;
    for (const std::string& part : tex)
        if (part == ".." || part.empty()) contained = false;
    std::string path;
    // Everything but the model's own file name. For data/ship/a.mqo, tex/hull.png becomes
    // data/ship/tex/hull.png, while ../hull.png becomes data/ship/hull.png.
    for (size_t i = 0; i + 1 < model.size(); i++) path += model[i] + "/";
    if (contained) {
        for (size_t i = 0; i < tex.size(); i++) path += (i ? "/" : "") + tex[i];
    } else {
        path += tex.back();
    }
    return path;
}

Vec3f Sub(Vec3f a, Vec3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3f Cross(Vec3f a, Vec3f b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vec3f a, Vec3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3f Normalized(Vec3f a) {
    float len = std::sqrt(Dot(a, a));
    // A zero vector stays zero instead of turning into NaN; AddObject tests for that result.
    return len > 0.0f ? Vec3f{a.x / len, a.y / len, a.z / len} : Vec3f{0, 0, 0};
}

// Faces are clockwise seen from their front, so (b - a) x (c - a) points out of the front.
Vec3f FaceNormal(const std::vector<Vec3f>& p, const MqoFace& f) {
    // The cross product of a quad's diagonals points the same way as the triangle formula and
    // takes in all four corners, so a bent quad gets a normal between those of its halves.
    if (f.count == 4) return Normalized(Cross(Sub(p[f.v[2]], p[f.v[0]]), Sub(p[f.v[3]], p[f.v[1]])));
    return Normalized(Cross(Sub(p[f.v[1]], p[f.v[0]]), Sub(p[f.v[2]], p[f.v[0]])));
}

// Appends one object's faces to the material groups. groupOf is shared by the objects of a model,
// so faces with the same material end up in one group whichever object they come from.
void AddObject(const MqoObject& object, ModelData& data, std::vector<int>& groupOf) {
    // The file's z axis points out of the screen; ours points into it.
    std::vector<Vec3f> p(object.vertices.size());
    for (size_t i = 0; i < p.size(); i++)
        p[i] = {object.vertices[i].x, object.vertices[i].y, -object.vertices[i].z};
    std::vector<Vec3f> faceNormals(object.faces.size());
    for (size_t i = 0; i < faceNormals.size(); i++) faceNormals[i] = FaceNormal(p, object.faces[i]);

    // Faces around each vertex, for smooth shading.
    std::vector<int> start(p.size() + 1, 0), around;
    if (object.smooth) {
        // Counting into slot v + 1 lets the running sum turn counts into offsets: counts 2, 0, 3
        // become start = 0, 2, 2, 5, and the faces of vertex v lie in around from start[v] up to
        // start[v + 1].
        for (const MqoFace& f : object.faces)
            for (int k = 0; k < f.count; k++) start[static_cast<size_t>(f.v[k]) + 1]++;
        for (size_t i = 1; i < start.size(); i++) start[i] += start[i - 1];
        around.resize(static_cast<size_t>(start.back()));
        // A moving write position per vertex; start itself must stay unchanged for the lookups
        // below.
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (size_t fi = 0; fi < object.faces.size(); fi++) {
            const MqoFace& f = object.faces[fi];
            for (int k = 0; k < f.count; k++)
                around[static_cast<size_t>(fill[f.v[k]]++)] = static_cast<int>(fi);
        }
    }
    // The facet angle is in degrees. At 60 the cosine is 0.5, so faces whose normals are up to 60
    // degrees apart are smoothed together and sharper edges stay hard.
    const float cosFacet = std::cos(object.facet * 3.14159265f / 180.0f);
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> shared;

    for (size_t fi = 0; fi < object.faces.size(); fi++) {
        const MqoFace& f = object.faces[fi];
        Vec3f corner[4];
        for (int k = 0; k < f.count; k++) {
            corner[k] = faceNormals[fi];
            if (!object.smooth) continue;
            Vec3f sum{0, 0, 0};
            int v = f.v[k];
            for (int j = start[v]; j < start[v + 1]; j++) {
                Vec3f n = faceNormals[static_cast<size_t>(around[static_cast<size_t>(j)])];
                // Face normals have unit length, so a large face weighs no more than a small one.
                // The comparison is with this face, not with the running sum, so the order of the
                // faces does not decide which ones count.
                if (Dot(n, faceNormals[fi]) >= cosFacet) sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
            }
            Vec3f n = Normalized(sum);
            // Normals that cancel out, or a face without area, leave no direction; the corner then
            // keeps the face normal.
            if (Dot(n, n) > 0.0f) corner[k] = n;
        }
        // Slot 0 stands for material -1, slot 1 for material 0 and so on. The reference lets a new
        // group's index be written back for later faces.
        int& group = groupOf[static_cast<size_t>(f.material + 1)];
        if (group < 0) {
            group = static_cast<int>(data.groups.size());
            data.groups.emplace_back();
            data.groups.back().material = f.material;
        }
        // Taken only after a possible emplace_back, which may move the groups and would leave an
        // earlier reference dangling.
        MaterialGroup& out = data.groups[static_cast<size_t>(group)];
        std::uint32_t index[4];
        for (int k = 0; k < f.count; k++) {
            CornerKey key{group, f.v[k], corner[k].x, corner[k].y, corner[k].z, f.uv[k][0], f.uv[k][1]};
            auto found = shared.find(key);
            if (found != shared.end()) {
                index[k] = found->second;
                continue;
            }
            LitVertex3D v{};
            v.pos = p[static_cast<size_t>(f.v[k])];
            v.norm = corner[k];
            v.dif = MakeByteColor(255, 255, 255, 255);
            v.spc = MakeByteColor(0, 0, 0, 0);
            v.u = f.uv[k][0];
            v.v = f.uv[k][1];
            index[k] = static_cast<std::uint32_t>(out.vertices.size());
            out.vertices.push_back(v);
            shared.emplace(key, index[k]);
        }
        // A quad 0 1 2 3 is split along its 0-2 diagonal into 0 1 2 and 0 2 3, which keeps the
        // winding; a triangle uses the first row only.
        static const int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int t = 0; t < f.count - 2; t++) {
            for (int k : kTriangles[t]) out.indices.push_back(index[k]);
            data.triangles++;
        }
    }
    data.objects++;
    data.vertices += static_cast<int>(p.size());
}

// Multiplies from the last step back to the first. With row vectors the result scales, then turns
// about z, y and x, then moves. DrawModelHandle repeats this rotation order for the normals, so
// change both together.
Mat4f WorldMatrix(const Instance& i) {
    Mat4f m = MakeTranslationMatrix(i.position);
    m = MultiplyMatrices(MakeRotationMatrixX(i.rotation.x), m);
    m = MultiplyMatrices(MakeRotationMatrixY(i.rotation.y), m);
    m = MultiplyMatrices(MakeRotationMatrixZ(i.rotation.z), m);
    return MultiplyMatrices(MakeScaleMatrix(i.scale), m);
}

int AddInstance(std::shared_ptr<ModelData> data) {
    Instance i;
    i.alive = true;
    i.data = std::move(data);
    Instances().push_back(std::move(i));
    // The size after the push is the new index + 1, which is the handle.
    return static_cast<int>(Instances().size());
}

}  // namespace
}  // namespace kit::d3

using namespace kit::d3;
using kit::ModelMaterialInfo;

// No handle is added until the file has been read and parsed, so a failure up to there leaves
// nothing to free. A texture that cannot be loaded does not fail the model: its faces are drawn
// untextured.
int LoadModelToHandle(const char* path) {
    if (path == nullptr || *path == '\0') return Fail(path, "no file named");
    std::string text, error;
    if (!ReadFile(path, text, error)) return Fail(path, error);
    MqoModel mqo;
    if (!ParseMqo(text, mqo, error)) return Fail(path, error);
    // The parsed model holds its own strings and numbers, so the file's text can go before the
    // vertex lists are built.
    text.clear();
    text.shrink_to_fit();

    auto data = std::make_shared<ModelData>();
    for (const MqoMaterial& m : mqo.materials) {
        ModelMaterialInfo info{m.name,     m.color, m.diffuse, m.ambient, m.emissive,
                               m.specular, m.power, m.texture, -1};
        if (!m.texture.empty()) {
            // One image per file name, shared by the materials that name it.
            for (const ModelMaterialInfo& earlier : data->materials)
                if (earlier.texture == m.texture) info.image = earlier.image;
            bool named = false;
            for (const ModelMaterialInfo& earlier : data->materials)
                named = named || earlier.texture == m.texture;
            // Whether the name was met before is tracked apart from info.image, because an earlier
            // load may have failed and left -1; such a file is not tried again.
            if (!named) {
                info.image = LoadImageToHandle(TexturePath(path, m.texture).c_str(), 0);
                if (info.image > 0)
                    data->images.push_back(info.image);
                else
                    info.image = -1;
            }
        }
        data->materials.push_back(std::move(info));
    }
    // One slot more than there are materials, for faces without one; -1 marks a group not made
    // yet.
    std::vector<int> groupOf(mqo.materials.size() + 1, -1);
    for (const MqoObject& object : mqo.objects)
        if (object.visible) AddObject(object, *data, groupOf);
    return AddInstance(std::move(data));
}

// The copy starts at the origin, unrotated and at scale 1; it does not take over the placement of
// the handle it was made from.
int CopyModelHandle(int model) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    std::shared_ptr<ModelData> data = i->data;
    return AddInstance(std::move(data));
}

int FreeModelHandle(int model) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    i->alive = false;
    i->data.reset();  // the data goes with its last handle
    return 0;
}

int SetModelPosition(int model, Vec3f position) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    i->position = position;
    return 0;
}

// Radians about x, y and z. The angles replace the earlier ones and do not add to them.
int SetModelRotation(int model, Vec3f angles) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    i->rotation = angles;
    return 0;
}

int SetModelScale(int model, Vec3f scale) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    i->scale = scale;
    return 0;
}

int DrawModelHandle(int model) {
    Instance* i = Find(model);
    if (i == nullptr) return -1;
    const ModelData& data = *i->data;
    Record3D("DrawModelHandle", model, data.vertices, data.triangles, 1, i->position.x, i->position.y);
    Mat4f world = WorldMatrix(*i);
    // Normals take the inverse scale, so they stay square to surfaces stretched unevenly.
    auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    // No translation, since a normal is a direction. At scale (2, 1, 1) the normal (0.8, 0.6, 0)
    // becomes (0.4, 0.6, 0) before the rotation, so the result need not have unit length.
    Mat4f normals = MultiplyMatrices(
        MakeScaleMatrix({inverse(i->scale.x), inverse(i->scale.y), inverse(i->scale.z)}),
        MultiplyMatrices(
            MakeRotationMatrixZ(i->rotation.z),
            MultiplyMatrices(MakeRotationMatrixY(i->rotation.y), MakeRotationMatrixX(i->rotation.x))));
    for (const MaterialGroup& g : data.groups) {
        // Faces without a material get the modeller's default one.
        static const ModelMaterialInfo kDefault{"", {1, 1, 1, 1}, 0.8f, 0.6f, 0.0f, 0.0f, 5.0f, "", -1};
        const ModelMaterialInfo& m =
            g.material >= 0 ? data.materials[static_cast<size_t>(g.material)] : kDefault;
        // The file gives one factor per kind of light, which scales the material's colour;
        // specular alone is not multiplied by it and stays grey. The material's alpha goes into
        // diffuse.
        Lighting lighting;
        lighting.material.diffuse = {m.color.r * m.diffuse, m.color.g * m.diffuse, m.color.b * m.diffuse,
                                     m.color.a};
        lighting.material.ambient = {m.color.r * m.ambient, m.color.g * m.ambient, m.color.b * m.ambient,
                                     1.0f};
        lighting.material.emissive = {m.color.r * m.emissive, m.color.g * m.emissive, m.color.b * m.emissive,
                                      0.0f};
        lighting.material.specular = {m.specular, m.specular, m.specular, 1.0f};
        lighting.material.power = m.power;
        lighting.vertexDiffuse = lighting.vertexSpecular = false;
        // Borrows the group's arrays and the two matrices on this stack frame; nothing is copied
        // here.
        TriangleSource src;
        src.vertices = g.vertices.data();
        src.vertexCount = static_cast<int>(g.vertices.size());
        src.indices32 = g.indices.data();
        src.triangleCount = static_cast<int>(g.indices.size() / 3);
        src.world = &world;
        src.normals = &normals;
        SubmitTriangles(src, lighting, m.image > 0 ? m.image : IMAGE_UNTEXTURED, 1);
    }
    return 0;
}

namespace kit {

// On a dead handle info is left untouched.
bool ReadModelInfo(int model, ModelInfo& info) {
    Instance* i = Find(model);
    if (i == nullptr) return false;
    info.objects = i->data->objects;
    info.vertices = i->data->vertices;
    info.triangles = i->data->triangles;
    info.materials = i->data->materials;
    info.position = i->position;
    info.rotation = i->rotation;
    info.scale = i->scale;
    return true;
}

int LiveModelHandles() {
    int n = 0;
    for (const Instance& i : Instances()) n += i.alive ? 1 : 0;
    return n;
}

// Counts shared data once: a loaded model with two copies gives three live handles but one block.
// The block disappears from the count when the last of the three is freed.
int LiveModelDataBlocks() {
    std::vector<const ModelData*> seen;
    for (const Instance& i : Instances()) {
        if (!i.alive) continue;
        bool known = false;
        for (const ModelData* d : seen) known = known || d == i.data.get();
        if (!known) seen.push_back(i.data.get());
    }
    return static_cast<int>(seen.size());
}

}  // namespace kit
