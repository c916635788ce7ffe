/*
 * Moves an object's placement between memory and its XML element. Both load overloads end in
 * loadPlaced, and save writes the same names that loadPlaced reads, so a saved element can be
 * loaded again.
 */
#include "background/Object.h"

#include "background/StageFile.h"

tinyxml2::XMLElement* Object::save(const char* elementName, tinyxml2::XMLElement* parent,
                                   tinyxml2::XMLDocument* document) {
    tinyxml2::XMLElement* element = document->NewElement(elementName);
    tinyxml2::XMLElement* pos = document->NewElement("Pos");
    tinyxml2::XMLElement* ang = document->NewElement("Angle");
    tinyxml2::XMLElement* scl = document->NewElement("Scale");
    // Without a parent the element stays unlinked and the caller has to insert it; the document
    // owns its memory either way. A parent must belong to that same document.
    if (parent != nullptr) parent->InsertEndChild(element);
    StageFile::writeInt(element, "objectId", objectId);
    element->SetAttribute("name", name.c_str());
    element->InsertEndChild(pos);
    element->InsertEndChild(ang);
    element->InsertEndChild(scl);
    StageFile::writeVector(pos, position);
    StageFile::writeVector(ang, angle);
    StageFile::writeVector(scl, scale);
    return element;
}

void Object::load(const char* childName, const tinyxml2::XMLElement* parent) {
    const tinyxml2::XMLElement* element = parent != nullptr ? parent->FirstChildElement(childName) : nullptr;
    StageFile::require(element != nullptr, "element != NULL", "src/SpriteRenderer", __LINE__,
                       StageFile::pathOf(parent), childName);
    // This call is virtual, so a derived kind reads its extra children as well, such as the Size
    // of a sprite.
    load(element);
}

void Object::load(const tinyxml2::XMLElement* element) {
    StageFile::require(element != nullptr, "element != NULL", "src/SpriteRenderer", __LINE__, nullptr);
    loadPlaced(element);
}

void Object::loadPlaced(const tinyxml2::XMLElement* element) {
    const tinyxml2::XMLElement* pos = element->FirstChildElement("Pos");
    const tinyxml2::XMLElement* ang = element->FirstChildElement("Angle");
    const tinyxml2::XMLElement* scl = element->FirstChildElement("Scale");
    int id = StageFile::readInt(element, "objectId");
    const char* newName = element->Attribute("name");
    // An absent child keeps the current value, but an absent attribute inside a present child
    // reads 0: a Scale with only x = 2 gives (2, 0, 0), not (2, 1, 1). An absent objectId also
    // becomes 0.
    if (pos != nullptr) position = StageFile::readVector(pos);
    if (ang != nullptr) angle = StageFile::readVector(ang);
    if (scl != nullptr) scale = StageFile::readVector(scl);
    if (newName != nullptr) name = newName;
    objectId = id;
}
