/*
 * Holds a quad in local space, turns its placement into a world matrix in update and draws
 * transformed copies of the corners. The size lives both in a field and in the corner positions,
 * which setSize keeps in step. Loading restores placement, size and transparency flag; the picture
 * and material have to be set separately.
 */
#include "background/SpriteRenderer.h"

#include "background/StageFile.h"

SpriteRenderer::SpriteRenderer() {
    // Same corner order as setSize: top left, top right, bottom right, bottom left. v grows
    // downwards while y grows upwards.
    static const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; i++) {
        LitVertex3D& c = corners[i];
        c.pos = {0.0f, 0.0f, 0.0f};
        c.norm = {0.0f, 0.0f, -1.0f};
        c.dif = MakeByteColor(255, 255, 255, 255);
        c.spc = MakeByteColor(0, 0, 0, 0);
        c.u = uv[i][0];
        c.v = uv[i][1];
        c.su = c.sv = 0.0f;
    }
    setSize(1.0f, 1.0f);
}

// The world matrix is not copied, so a copy stands at the identity until its first update.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other) : Object() {
    image = other.image;
    transFlag = other.transFlag;
    for (int i = 0; i < 4; i++) corners[i] = other.corners[i];
    for (int i = 0; i < 6; i++) indices[i] = other.indices[i];
    material = other.material;
    objectId = other.objectId;
    position = other.position;
    angle = other.angle;
    scale = other.scale;
    // Sets the size field and rebuilds the corner positions from it.
    setSize(other.size.x, other.size.y);
}

tinyxml2::XMLElement* SpriteRenderer::save(const char* elementName, tinyxml2::XMLElement* parent,
                                           tinyxml2::XMLDocument* document) {
    // The base call creates and links the element; the sprite's own children are then added to
    // that same element.
    tinyxml2::XMLElement* element = Object::save(elementName, parent, document);
    tinyxml2::XMLElement* sizeElement = document->NewElement("Size");
    tinyxml2::XMLElement* flagElement = document->NewElement("TransFlag");
    element->InsertEndChild(sizeElement);
    element->InsertEndChild(flagElement);
    StageFile::writeFloat(sizeElement, "x", size.x);
    StageFile::writeFloat(sizeElement, "y", size.y);
    StageFile::writeTextInt(flagElement, transFlag);
    return element;
}

void SpriteRenderer::load(const tinyxml2::XMLElement* element) {
    // Has to come first: it stops the program on a null element, which the lines below
    // dereference.
    Object::load(element);
    if (const tinyxml2::XMLElement* s = element->FirstChildElement("Size")) {
        setSize(StageFile::readFloat(s, "x"), StageFile::readFloat(s, "y"));
    }
    // Without this child the current flag stays, as the size does without Size.
    if (const tinyxml2::XMLElement* f = element->FirstChildElement("TransFlag")) {
        transFlag = StageFile::readTextInt(f);
    }
}

void SpriteRenderer::setSize(float width, float height) {
    size = {width, height, 0.0f};
    // Centred on the local origin, so rotation and scale act about the middle: a 4 by 2 quad runs
    // from (-2, 1) to (2, -1).
    corners[0].pos = {-width / 2, height / 2, 0.0f};
    corners[1].pos = {width / 2, height / 2, 0.0f};
    corners[2].pos = {width / 2, -height / 2, 0.0f};
    corners[3].pos = {-width / 2, -height / 2, 0.0f};
}

// World = Scale x RotZ x RotY x RotX x Translate (row vectors: scaled first, moved last).
bool SpriteRenderer::update() {
    // Built from the last step backwards: each product puts the next matrix on the left, where it
    // acts on the row vector earlier. Starting with the translation keeps the position from being
    // rotated or scaled.
    Mat4f m = MakeTranslationMatrix(position);
    m = MultiplyMatrices(MakeRotationMatrixX(angle.x), m);
    m = MultiplyMatrices(MakeRotationMatrixY(angle.y), m);
    m = MultiplyMatrices(MakeRotationMatrixZ(angle.z), m);
    m = MultiplyMatrices(MakeScaleMatrix(scale), m);
    world = m;
    return true;
}

void SpriteRenderer::draw() {
    // Working copies, so the corners stay local and the transform does not pile up from frame to
    // frame.
    LitVertex3D moved[4];
    for (int i = 0; i < 4; i++) {
        moved[i] = corners[i];
        moved[i].pos = TransformPoint(corners[i].pos, world);
    }
    SetSurfaceMaterial(material);
    // Vertex colours are switched off so that the colours set in the material decide the look.
    UseVertexDiffuse(0);
    UseVertexSpecular(0);
    DrawIndexedTriangles3D(moved, 4, indices, 2, image, transFlag);
}
