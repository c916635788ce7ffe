// A placed thing of a stage description: name, resource index, position, rotation and scale, read from
// and written to one element of the description format. Owners delete every kind through Object*.
#pragma once
#include <tinyxml2.h>

#include <string>

#include "kit/draw3d.h"

class Object {
  public:
    Object() = default;
    virtual ~Object() = default;

    // Writes the element (attributes objectId, name; children Pos, Angle, Scale) and appends it to
    // the parent when one is given; returns it.
    virtual tinyxml2::XMLElement* save(const char* elementName, tinyxml2::XMLElement* parent,
                                       tinyxml2::XMLDocument* document);
    // Reads the first child of the parent with that name; a missing child stops the program.
    virtual void load(const char* childName, const tinyxml2::XMLElement* parent);
    // Reads the element; a missing element stops the program.
    virtual void load(const tinyxml2::XMLElement* element);
    virtual bool update() { return true; }
    virtual void draw() {}

    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }
    int getObjectId() const { return objectId; }
    void setObjectId(int id) { objectId = id; }
    Vec3f getPosition() const { return position; }
    void setPosition(Vec3f p) { position = p; }
    Vec3f getAngle() const { return angle; }
    void setAngle(Vec3f a) { angle = a; }
    Vec3f getScale() const { return scale; }
    void setScale(Vec3f s) { scale = s; }

    std::string name = "noname";
    int objectId = 0;
    Vec3f position{0.0f, 0.0f, 0.0f};
    Vec3f angle{0.0f, 0.0f, 0.0f};
    Vec3f scale{1.0f, 1.0f, 1.0f};

  protected:
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    // The reading of Pos/Angle/Scale/objectId/name shared by every kind.
    void loadPlaced(const tinyxml2::XMLElement* element);
};
