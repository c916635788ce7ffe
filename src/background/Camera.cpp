/*
 * Holds two sets of kit settings: the one found when the camera is made and the one its user
 * wants. Loading copies the kit's state into both, then overwrites what the description gives. The
 * setters change only the stored current set, so nothing shows until the next update sends it to
 * the kit. As each camera puts back what it found, cameras with overlapping lives must be deleted
 * in reverse order of their making, or an older state returns.
 */
#include "background/Camera.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "background/StageFile.h"
#include "kit/system.h"

namespace {
bool finite(Vec3f v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Why settings of this type show nothing (a value in use that is not finite, or a near plane not before
// the far one); empty when they can show something.
std::string whyBlind(const CameraSettings& s, int type) {
    // The checks follow what apply uses: the centre for every type, the target for type 0 only,
    // the angles for type 1 only. A bad value in a field that is not in use is not reported.
    if (!std::isfinite(s.viewCenter.x) || !std::isfinite(s.viewCenter.y)) return "Center is not finite";
    if ((type == 0 || type == 1) && !finite(s.position)) return "Pos is not finite";
    if (type == 0 && !finite(s.target)) return "Target is not finite";
    if (type == 1 && !finite({s.angleV, s.angleH, s.angleT})) return "Angle is not finite";
    if (s.fogEnable != 0 && (!std::isfinite(s.fogStart) || !std::isfinite(s.fogEnd)))
        return "Fog is not finite";
    // Tested before the comparison so that the message names the real cause: with a NaN, near <
    // far is false and would be reported as wrong order.
    if (!std::isfinite(s.nearZ) || !std::isfinite(s.farZ)) return "NearFar is not finite";
    // Equal planes count as well: near 100 and far 100 are reported.
    if (!(s.nearZ < s.farZ)) {
        char text[96];
        std::snprintf(text, sizeof text, "near %g is not before far %g", static_cast<double>(s.nearZ),
                      static_cast<double>(s.farZ));
        return text;
    }
    return std::string();
}
}  // namespace

Camera::Camera(int cameraType) { init(cameraType); }

Camera::Camera(const tinyxml2::XMLElement* element) { load(element); }

Camera::~Camera() { apply(initial); }

// A second call, also through load, replaces the initial settings too, so the state found by the
// first call can no longer be put back.
void Camera::init(int cameraType) {
    type = cameraType;
    CameraSettings s;
    s.nearZ = ReadCameraNear();
    s.farZ = ReadCameraFar();
    s.viewCenter = ReadCameraViewCenter();
    s.position = ReadCameraPosition();
    s.target = ReadCameraTarget();
    s.fogEnable = ReadFogEnabled();
    ReadFogRgb(&s.fogR, &s.fogG, &s.fogB);
    ReadFogRange(&s.fogStart, &s.fogEnd);
    s.angleV = ReadCameraAngleV();
    s.angleH = ReadCameraAngleH();
    s.angleT = ReadCameraAngleT();
    initial = s;
    current = s;
    // Only x and y of the centre are sent to the kit; z is held at 0 here as in setViewCenter.
    current.viewCenter.z = 0.0f;
}

void Camera::load(const tinyxml2::XMLElement* element) {
    StageFile::require(element != nullptr, "root != NULL", "src/Camera", __LINE__, nullptr, "Camera");
    const tinyxml2::XMLElement* typeElement = element->FirstChildElement("Type");
    // Has to come before the children are read, because init overwrites the whole current set.
    // Without a Type element the camera is type 0, which looks at a target.
    init(typeElement != nullptr ? StageFile::readTextInt(typeElement) : 0);
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("Pos"))
        current.position = StageFile::readVector(e);
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("Target"))
        current.target = StageFile::readVector(e);
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("Center")) {
        current.viewCenter = {StageFile::readFloat(e, "x"), StageFile::readFloat(e, "y"), 0.0f};
    }
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("Angle")) {
        current.angleV = StageFile::readFloat(e, "V");
        current.angleH = StageFile::readFloat(e, "H");
        current.angleT = StageFile::readFloat(e, "T");
    }
    // A child that is present replaces all its values: a Fog element with only enable set to 1
    // gives colour and range 0, not those the kit had.
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("Fog")) {
        current.fogEnable = StageFile::readInt(e, "enable");
        current.fogR = StageFile::readInt(e, "r");
        current.fogG = StageFile::readInt(e, "g");
        current.fogB = StageFile::readInt(e, "b");
        current.fogStart = StageFile::readFloat(e, "start");
        current.fogEnd = StageFile::readFloat(e, "end");
    }
    if (const tinyxml2::XMLElement* e = element->FirstChildElement("NearFar")) {
        current.nearZ = StageFile::readFloat(e, "near");
        current.farZ = StageFile::readFloat(e, "far");
    }
    // A stage camera that shows nothing leaves the field black: say so, naming the file and the element.
    if (const char* file = StageFile::pathOf(element)) {
        // A report only: loading goes on with the same settings, and an element without a known
        // path is not checked.
        std::string why = whyBlind(current, type);
        if (!why.empty())
            PrintDebugText("%s, line %d: Camera cannot show anything: %s", file, element->GetLineNum(),
                           why.c_str());
    }
}

// The new element belongs to the document, so the caller must not delete it. parent must be part
// of that same document.
tinyxml2::XMLElement* Camera::save(const char* elementName, tinyxml2::XMLElement* parent,
                                   tinyxml2::XMLDocument* document) const {
    tinyxml2::XMLElement* element = document->NewElement(elementName);
    parent->InsertEndChild(element);
    tinyxml2::XMLElement* typeElement = element->InsertNewChildElement("Type");
    // Every child is written whatever the type, from the current set, so a later load finds them
    // all and takes none of these settings from the kit.
    StageFile::writeTextInt(typeElement, type);
    StageFile::writeVector(element->InsertNewChildElement("Pos"), current.position);
    StageFile::writeVector(element->InsertNewChildElement("Target"), current.target);
    tinyxml2::XMLElement* center = element->InsertNewChildElement("Center");
    StageFile::writeFloat(center, "x", current.viewCenter.x);
    StageFile::writeFloat(center, "y", current.viewCenter.y);
    tinyxml2::XMLElement* angles = element->InsertNewChildElement("Angle");
    StageFile::writeFloat(angles, "V", current.angleV);
    StageFile::writeFloat(angles, "H", current.angleH);
    StageFile::writeFloat(angles, "T", current.angleT);
    tinyxml2::XMLElement* fog = element->InsertNewChildElement("Fog");
    StageFile::writeInt(fog, "enable", current.fogEnable);
    StageFile::writeInt(fog, "r", current.fogR);
    StageFile::writeInt(fog, "g", current.fogG);
    StageFile::writeInt(fog, "b", current.fogB);
    StageFile::writeFloat(fog, "start", current.fogStart);
    StageFile::writeFloat(fog, "end", current.fogEnd);
    tinyxml2::XMLElement* nearFar = element->InsertNewChildElement("NearFar");
    StageFile::writeFloat(nearFar, "near", current.nearZ);
    StageFile::writeFloat(nearFar, "far", current.farZ);
    return element;
}

void Camera::apply(const CameraSettings& s) const {
    SetCameraClipRange(s.nearZ, s.farZ);
    SetCameraViewCenter(s.viewCenter.x, s.viewCenter.y);
    EnableFog(s.fogEnable);
    SetFogRgb(s.fogR, s.fogG, s.fogB);
    SetFogRange(s.fogStart, s.fogEnd);
    // Any other type leaves the kit's camera placement as it stands, also when the initial
    // settings are put back; clip range, centre and fog are set for every type.
    if (type == 0) {
        PlaceCameraLookAt(s.position, s.target);
    } else if (type == 1) {
        PlaceCameraByAngles(s.position, s.angleV, s.angleH, s.angleT);
    }
}

bool Camera::update() {
    // Sent even when nothing changed, so settings made by other code since the last update are
    // overwritten.
    apply(current);
    return true;
}

// Lasts only until the next update, which sends the current settings again.
void Camera::reset() const { apply(initial); }
