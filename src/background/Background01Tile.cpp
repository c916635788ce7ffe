/*
 * Reads one floor and forty woods from the description and places them at tile origin plus scroll
 * offset. update rebuilds each position from stored base values, so offsets of earlier frames
 * never add up. setOffset has to come before update for a new scroll position to show in that
 * frame.
 */
#include "background/Background01Tile.h"

#include <cstdio>

#include "background/StageFile.h"

// root is used unchecked, so the caller must have verified it; Background01 passes the result of
// requireRoot.
Background01Tile::Background01Tile(int floorImage, int woodImage, const tinyxml2::XMLElement* root,
                                   Vec3f tileOrigin, const char* path)
    : origin(tileOrigin) {
    const tinyxml2::XMLElement* mapRoot = root->FirstChildElement("MapRoot");
    StageFile::require(mapRoot != nullptr, "element != NULL", "src/SpriteRenderer", __LINE__, path,
                       "MapRoot");
    const tinyxml2::XMLElement* floorXml = mapRoot->FirstChildElement("floor");
    StageFile::require(floorXml != nullptr, "element != NULL", "src/SpriteRenderer", __LINE__, path, "floor");
    floor.load(floorXml);
    for (int i = 0; i < WOOD_COUNT; i++) {
        char name[24];
        // Names run from wood_0 to wood_39; the longest takes 8 of the 24 bytes.
        std::snprintf(name, sizeof name, "wood_%d", i);
        const tinyxml2::XMLElement* woodXml = mapRoot->FirstChildElement(name);
        StageFile::require(woodXml != nullptr, "element != NULL", "src/SpriteRenderer", __LINE__, path, name);
        woods[i].load(woodXml);
    }
    // The program fixes the sizes and the floor's opacity; the woods keep the file's TransFlag.
    floor.setTexture(floorImage);
    floor.setSize(1024.0f, 1024.0f);
    floor.setTransFlag(0);
    floor.getMaterial().diffuse = MakeFloatColor(0.25f, 0.25f, 0.25f, 1.0f);
    for (int i = 0; i < WOOD_COUNT; i++) {
        woods[i].setTexture(woodImage);
        woods[i].setSize(300.0f, 400.0f);
        woods[i].getMaterial().diffuse = MakeFloatColor(0.5f, 0.5f, 0.5f, 1.0f);
        // Taken while the sprite still holds the position from the file; update overwrites the
        // sprite's own copy.
        woodPositions[i] = woods[i].getPosition();
    }
}

bool Background01Tile::update() {
    // The floor's position from the file is not used: with origin y 1024 and offset y -3 it lies
    // at 1021.
    floor.setPosition({origin.x + offset.x, origin.y + offset.y, origin.z + offset.z});
    floor.update();
    for (int i = 0; i < WOOD_COUNT; i++) {
        Vec3f p = woodPositions[i];
        woods[i].setPosition(
            {p.x + origin.x + offset.x, p.y + origin.y + offset.y, p.z + origin.z + offset.z});
        woods[i].update();
    }
    return true;
}
