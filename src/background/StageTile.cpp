/*
 * Turns the elements of a stage description into drawable objects and places them as one movable
 * group. The constructor walks the root's children once, creating, loading and texturing an object
 * for each tag it knows. Each update then recomputes every position from the stored file position,
 * the tile's origin and the current offset, so setOffset has to be called before update to take
 * effect in that frame.
 */
#include "background/StageTile.h"

#include <cstring>

#include "background/ModelRenderer.h"
#include "background/SpriteAnimation.h"
#include "background/SpriteRenderer.h"
#include "kit/system.h"

StageTile::StageTile(Kind kind, const std::vector<int>& textureList, const std::vector<int>& modelList,
                     const tinyxml2::XMLElement* root, Vec3f tileOrigin)
    : textures(textureList), models(modelList), origin(tileOrigin) {
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr;
         e = e->NextSiblingElement()) {
        const char* tag = e->Name();
        Object* object = nullptr;
        if (std::strcmp(tag, "SpriteRenderer") == 0) {
            const char* name = e->Attribute("name");
            // The attribute may be absent, so null is ruled out before strcmp.
            if (kind == Kind::Lights && name != nullptr && std::strcmp(name, "effect_light") == 0) {
                auto* light = new SpriteAnimation();
                light->load(e);
                // The frames come from fixed list places, not from the element's objectId. A
                // missing entry adds -1, so there are still four frames.
                for (int i = 6; i <= 9; i++) light->addFrame(pick(textures, i, "texture"));
                light->getMaterial().diffuse = MakeFloatColor(1.0f, 0.2f, 0.0f, 1.0f);
                light->getMaterial().emissive = MakeFloatColor(1.0f, 0.2f, 0.0f, 1.0f);
                object = light;
            } else {
                auto* sprite = new SpriteRenderer();
                sprite->load(e);
                // Must follow load, which reads the objectId used as the index.
                sprite->setTexture(pick(textures, sprite->getObjectId(), "texture"));
                if (kind == Kind::Lights) {
                    sprite->getMaterial().diffuse = MakeFloatColor(1.0f, 1.0f, 1.0f, 1.0f);
                    sprite->getMaterial().emissive = MakeFloatColor(1.0f, 1.0f, 1.0f, 1.0f);
                } else {
                    sprite->getMaterial().diffuse = MakeFloatColor(0.2f, 0.2f, 0.2f, 1.0f);
                }
                object = sprite;
            }
        } else if (kind == Kind::Models && std::strcmp(tag, "ModelRenderer") == 0) {
            auto* model = new ModelRenderer();
            model->load(e);
            // setModel duplicates the listed model, so each object can be placed on its own.
            model->setModel(pick(models, model->getObjectId(), "model"));
            object = model;
        }
        // Other tags, such as Texture and Camera, and models in a Lights stage leave this null and
        // are skipped.
        if (object != nullptr) {
            renderers.push_back(object);
            // Kept apart because update overwrites the object's own position; both lists share one
            // index.
            filePositions.push_back(object->getPosition());
        }
    }
}

StageTile::~StageTile() {
    // Deleting through Object reaches the derived destructor, which frees a model's private copy.
    for (Object* o : renderers) delete o;
}

int StageTile::pick(const std::vector<int>& list, int index, const char* what) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // With 5 entries, index 4 is the last valid one and 5 gives -1.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    PrintDebugText("stage tile: %s %d is not in the list (%d entries)", what, index,
                   static_cast<int>(list.size()));
    return -1;
}

bool StageTile::update() {
    for (size_t i = 0; i < renderers.size(); i++) {
        Vec3f p = filePositions[i];
        // Starting from the file position keeps offsets from adding up: file y 10, origin 100 and
        // offset -3 give 107 on every update with that offset.
        renderers[i]->setPosition(
            {p.x + origin.x + offset.x, p.y + origin.y + offset.y, p.z + origin.z + offset.z});
        // Comes after setPosition because this call passes the position on to the world matrix or
        // the model.
        renderers[i]->update();
    }
    return true;
}

void StageTile::draw() {
    for (Object* o : renderers) o->draw();
}
