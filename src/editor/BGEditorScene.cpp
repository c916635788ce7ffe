/*
 * Runs the background map editor: the scene owns the placed objects, the loaded images and models,
 * the camera and the windows, updates and draws them each frame, and carries out menu commands on
 * them in runCommand. Objects refer to images and models by index, so the order of those lists is
 * part of the map. addObject, removeObject and selectObject change the selection and tell the
 * inspector about it. loadMap appends what it reads to the lists, and saveMap writes them out
 * again together with the elements loadMap did not know, which wait in unread.
 */
#include "editor/BGEditorScene.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "app/Keyboard.h"
#include "app/SaveFile.h"
#include "background/Camera.h"
#include "background/ModelRenderer.h"
#include "background/SpriteRenderer.h"
#include "editor/CameraInspectorView.h"
#include "editor/EditorSpriteRenderer.h"
#include "editor/InspectorView.h"
#include "editor/MainMenuView.h"
#include "editor/MouseCursor.h"
#include "kit/image.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "kit/system.h"
#include "play/Board.h"

namespace {
// One comparison covers both ends: as unsigned, -1 becomes a huge number, which is not below the
// count.
bool validIndex(int index, size_t count) { return static_cast<unsigned int>(index) < count; }

// "SpriteRendrer (2), Fog": each name once, in the order of first appearance, with its count when more
// than one; at most ten names, then how many more.
std::string summarise(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, int>> counted;
    std::unordered_map<std::string, size_t> at;  // name -> its place in counted
    for (const std::string& name : names) {
        // counted.size() is the place the new name is about to take. For a name already known
        // try_emplace changes nothing and hands back the old place, so Fog, Light, Fog ends as
        // "Fog (2), Light".
        auto [it, added] = at.try_emplace(name, counted.size());
        if (added) {
            counted.push_back({name, 1});
        } else {
            counted[it->second].second++;
        }
    }
    constexpr size_t SHOWN = 10;
    std::string text;
    for (size_t i = 0; i < counted.size() && i < SHOWN; i++) {
        if (i > 0) text += ", ";
        text += counted[i].first;
        if (counted[i].second > 1) text += " (" + std::to_string(counted[i].second) + ")";
    }
    // Counts the names left out, not the elements: twelve different names show ten and then "2
    // more names".
    if (counted.size() > SHOWN) text += ", " + std::to_string(counted.size() - SHOWN) + " more names";
    return text;
}
}  // namespace

BGEditorScene::BGEditorScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : Scene(listener), unread(std::make_unique<tinyxml2::XMLDocument>()) {
    (void)prm;
    // Both inspectors sit at the same place, so only one is to be visible at a time;
    // showInspectors keeps to that when it switches.
    auto* inspector = new Editor::InspectorView({900.0f, 50.0f, 0.0f});
    auto* cameraInspector = new Editor::CameraInspectorView({900.0f, 50.0f, 0.0f});
    auto* menu = new MainMenuView({0.0f, 0.0f, 0.0f}, this);
    inspector->setVisible(true);
    menu->setVisible(true);
    cameraInspector->setVisible(false);
    // The scene owns the windows through this list, and getInspector and getCameraInspector find
    // their view by searching it. Its order is also the order of updating and drawing.
    windows = {inspector, cameraInspector, menu};
    tasks.push_back(new Gui::MouseCursor());
    extras.push_back(new Board());
    // Index 0 is allowed while the lists are still empty, because the getters check it and answer
    // null or -1.
    selectedObject = selectedImage = selectedModel = 0;
    camera = new Camera(1);
    cameraInspector->setCamera(camera);
    // With depth test and depth writing on, nearer surfaces hide farther ones whatever the order
    // of the objects list.
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
}

BGEditorScene::~BGEditorScene() {
    delete camera;  // puts the kit's camera and fog back as they were
    for (Gui::Window* w : windows) delete w;
    for (Task* t : tasks) delete t;
    for (Task* t : extras) delete t;
    for (Object* o : objects) delete o;
    // The handles go after the objects that draw with them.
    for (const ResourceEntry& e : images) FreeImageHandle(e.handle);
    for (const ResourceEntry& e : models) FreeModelHandle(e.handle);
}

bool BGEditorScene::isEditingText() const {
    Editor::InspectorView* inspector = getInspector();
    return (inspector != nullptr && inspector->isEditingName()) || Editor::textEntryHasKeyboard();
}

bool BGEditorScene::update() {
    // While a name or another text is being entered, Escape is left to that entry and does not
    // close the editor.
    if (Keyboard::getInstance().getPressingCount(KEY_ESCAPE) == 1 && !isEditingText()) {
        // The main loop ends as when the window is closed: saved data is written, the map is not.
        kit::RequestQuit();
        return false;
    }
    // runCommand can add or delete objects, so it must not be called from an object's own update
    // while this loop walks the list. The windows get their turn once the loop is over.
    for (Object* o : objects) o->update();
    for (Task* t : extras) t->update();
    for (Gui::Window* w : windows) w->update();
    for (Task* t : tasks) t->update();
    camera->update();
    return true;
}

void BGEditorScene::draw() {
    for (Object* o : objects) o->draw();
    for (Task* t : extras) t->draw();
    for (Gui::Window* w : windows) w->draw();
    // The mouse cursor is in tasks and is drawn after the windows, so that it lies over them.
    for (Task* t : tasks) t->draw();
    camera->draw();
}

Editor::InspectorView* BGEditorScene::getInspector() const {
    for (Gui::Window* w : windows)
        if (auto* inspector = dynamic_cast<Editor::InspectorView*>(w)) return inspector;
    return nullptr;
}

Editor::CameraInspectorView* BGEditorScene::getCameraInspector() const {
    for (Gui::Window* w : windows)
        if (auto* inspector = dynamic_cast<Editor::CameraInspectorView*>(w)) return inspector;
    return nullptr;
}

Object* BGEditorScene::getSelectedObject() const {
    // Null stands both for an empty scene and for an index out of range, so callers need only one
    // check.
    return validIndex(selectedObject, objects.size()) ? objects[static_cast<size_t>(selectedObject)]
                                                      : nullptr;
}

int BGEditorScene::getImageHandle(int index) const {
    // The same -1 a failed load leaves in an entry, so a missing image and an unloadable one look
    // alike to callers.
    return validIndex(index, images.size()) ? images[static_cast<size_t>(index)].handle : -1;
}

int BGEditorScene::getModelHandle(int index) const {
    return validIndex(index, models.size()) ? models[static_cast<size_t>(index)].handle : -1;
}

// Takes ownership of the object and selects it. loadMap adds through here too, so after a load the
// last object read is the selected one.
void BGEditorScene::addObject(Object* object) {
    objects.push_back(object);
    selectedObject = static_cast<int>(objects.size()) - 1;
    if (Editor::InspectorView* inspector = getInspector()) inspector->setTarget(objects.back());
}

void BGEditorScene::removeObject(Object* object) {
    if (object == nullptr) return;
    auto it = std::find(objects.begin(), objects.end(), object);
    // Only an object in the list is deleted; a pointer the scene does not hold is left alone.
    if (it == objects.end()) return;
    objects.erase(it);
    // The inspector lets go of the object (and ends a rename of it) before the object goes.
    if (Editor::InspectorView* inspector = getInspector()) inspector->setTarget(nullptr);
    delete object;
    // The last remaining object becomes the selected one, or -1 when none is left, which
    // getSelectedObject turns into null.
    selectedObject = static_cast<int>(objects.size()) - 1;
}

// With nothing selected object is null, both casts fail and nothing is added. The copy of a sprite
// is a plain SpriteRenderer, even if the source belongs to a derived class.
void BGEditorScene::copyObject(Object* object) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(object)) {
        addObject(new SpriteRenderer(*sprite));
    } else if (auto* model = dynamic_cast<ModelRenderer*>(object)) {
        addObject(new ModelRenderer(*model));
    }
}

void BGEditorScene::showInspectors(bool objectInspector) {
    Editor::InspectorView* inspector = getInspector();
    Editor::CameraInspectorView* cameraInspector = getCameraInspector();
    if (inspector != nullptr) {
        if (!objectInspector) inspector->endNameEditing();  // a hidden field cannot finish its entry
        inspector->setVisible(objectInspector);
    }
    if (cameraInspector != nullptr) cameraInspector->setVisible(!objectInspector);
}

void BGEditorScene::selectObject(int index) {
    selectedObject = index;
    // An index out of range is accepted: getSelectedObject then gives null, which clears the
    // inspector's target.
    if (Editor::InspectorView* inspector = getInspector()) inspector->setTarget(getSelectedObject());
}

void BGEditorScene::stepTexture(int step) {
    int count = static_cast<int>(images.size());
    // Wraps at both ends: with three images, a step on from 2 gives 0 and a step back from 0 gives
    // 2. Without images it ends at 0 or -1, and getImageHandle answers -1 for both. The index
    // moves even when no sprite is selected.
    selectedImage += step;
    if (step > 0 && !validIndex(selectedImage, images.size())) selectedImage = 0;
    if (step < 0 && selectedImage < 0) selectedImage = count - 1;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(getSelectedObject())) {
        sprite->setTexture(getImageHandle(selectedImage));
        // The object id is the image's index, from which loadMap finds the texture again, so it
        // has to change together with the texture.
        sprite->setObjectId(selectedImage);
    }
}

void BGEditorScene::runCommand(int id) {
    switch (id) {
        case ShowInspector:
            showInspectors(true);
            break;
        case ShowCameraInspector:
            showInspectors(false);
            break;
        case CreateSprite: {
            auto* sprite = new EditorSpriteRenderer(this);
            sprite->setTransFlag(0);
            sprite->setSize(256.0f, 256.0f);
            sprite->setTexture(getImageHandle(0));
            sprite->setObjectId(0);
            addObject(sprite);
            break;
        }
        case CreateModel: {
            int model = getModelHandle(selectedModel);
            // -1 means either that no model has this index or that its file failed to load; in
            // both cases there is nothing to place.
            if (model == -1) {
                ShowMessageBox("モデルが読み込まれていません。\n先にモデルを含むマップを読み込んでください。",
                               "[Object] Create Model", MESSAGE_OK);
                break;
            }
            addObject(new ModelRenderer(model));
            break;
        }
        case DeleteObject:
            removeObject(getSelectedObject());
            break;
        case CopyObject:
            copyObject(getSelectedObject());
            break;
        case CreatePlane: {
            auto* plane = new SpriteRenderer();
            plane->setSize(1028.0f, 1028.0f);
            // The plane takes the sixth image of the map; with fewer images loaded the handle is
            // -1.
            plane->setTexture(getImageHandle(5));
            plane->setObjectId(5);
            addObject(plane);
            break;
        }
        case NextObject: {
            int next = selectedObject + 1;
            selectObject(validIndex(next, objects.size()) ? next : 0);
            break;
        }
        case PreviousObject: {
            int previous = selectedObject - 1;
            // In an empty scene size - 1 is -1, so nothing is selected and the inspector is
            // cleared.
            selectObject(previous < 0 ? static_cast<int>(objects.size()) - 1 : previous);
            break;
        }
        case NextTexture:
            stepTexture(1);
            break;
        case PreviousTexture:
            stepTexture(-1);
            break;
        case SaveMap:
            if (saveMap()) {
                ShowMessageBox("保存しました！", "Save Map Data", MESSAGE_OK);
            } else {
                ShowMessageBox("保存できませんでした。", "Save Map Data", MESSAGE_OK);
            }
            break;
        case LoadMap:
            if (!loadMap()) {
                ShowMessageBox("マップを読み込めませんでした。", "Load Map Data", MESSAGE_OK);
            } else if (unreadCount > 0) {
                // Unknown elements do not make a load fail; the user is told how many there are,
                // which they are, and that saving writes them back.
                std::string text = "読み込めない要素が " + std::to_string(unreadCount) +
                                   " 個ありました: " + unreadSummary +
                                   "\nそのまま残し、保存すると元のまま書き戻します。";
                ShowMessageBox(text.c_str(), "Load Map Data", MESSAGE_OK);
            }
            break;
        default:
            break;
    }
}

bool BGEditorScene::saveMap() {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("ModelRoot");
    document.InsertEndChild(root);
    // Written in list order, since loadMap numbers images and models as it meets them and the
    // objects' ids count on those numbers. Entries whose file failed to load are written too,
    // which keeps the later numbers in place.
    for (const ResourceEntry& e : images) {
        tinyxml2::XMLElement* texture = document.NewElement("Texture");
        texture->SetText(e.path.c_str());
        root->InsertEndChild(texture);
    }
    for (const ResourceEntry& e : models) {
        tinyxml2::XMLElement* model = document.NewElement("Model");
        model->SetText(e.path.c_str());
        root->InsertEndChild(model);
    }
    camera->save("Camera", root, &document);
    for (Object* o : objects) {
        // The tags must be the ones loadMap compares with. An object of neither class is not
        // written.
        if (dynamic_cast<SpriteRenderer*>(o) != nullptr) {
            o->save("SpriteRenderer", root, &document);
        } else if (dynamic_cast<ModelRenderer*>(o) != nullptr) {
            o->save("ModelRenderer", root, &document);
        }
    }
    // A tinyxml2 node belongs to its document, so the kept elements are cloned into the new one.
    // unread stays whole for the next save.
    for (const tinyxml2::XMLNode* n = unread->FirstChild(); n != nullptr; n = n->NextSibling())
        root->InsertEndChild(n->DeepClone(&document));
    // Through the save writer: a failed write leaves the old map whole, and two editors saving at once
    // leave one whole map.
    tinyxml2::XMLPrinter text(nullptr, false);
    document.Print(&text);
    // CStrSize counts the closing null character, which does not belong in the file.
    return SaveFile::writeFile(mapPath, text.CStr(), size_t(text.CStrSize() - 1)) ==
           SaveFile::WriteResult::Ok;
}

bool BGEditorScene::loadMap() {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // Both early returns come before any list is touched, so a map that cannot be read leaves the
    // scene as it was.
    if (document.LoadFile(mapPath.c_str()) != tinyxml2::XML_SUCCESS) {
        std::fprintf(stderr, "talvesk: the map %s could not be read\n", mapPath.c_str());
        return false;
    }
    tinyxml2::XMLElement* root = document.FirstChildElement("ModelRoot");
    if (root == nullptr) {
        std::fprintf(stderr, "talvesk: the map %s has no ModelRoot\n", mapPath.c_str());
        return false;
    }
    std::vector<std::string> unreadNames;
    // A single pass in file order: a Texture or Model has to stand before the objects that use it,
    // because their handles are looked up at once.
    for (tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        std::string name = e->Name();
        const char* text = e->GetText();
        // GetText gives null for an element without text, and a string must not be built from
        // null.
        std::string path = text ? text : "";
        if (name == "SpriteRenderer") {
            auto* sprite = new SpriteRenderer();
            sprite->load(e);
            int id = sprite->getObjectId();
            if (!validIndex(id, images.size())) PrintDebugText("map: sprite texture %d is not loaded", id);
            // A sprite whose image is missing is still added, with handle -1, so it is not lost
            // from the map.
            sprite->setTexture(getImageHandle(id));
            addObject(sprite);
        } else if (name == "ModelRenderer") {
            auto* model = new ModelRenderer();
            model->load(e);
            int handle = getModelHandle(model->getObjectId());
            // Tests the handle rather than the index, so a model whose file failed to load is
            // reported here as well.
            if (handle == -1) PrintDebugText("map: model %d is not loaded", model->getObjectId());
            model->setModel(handle);
            addObject(model);
        } else if (name == "Camera") {
            camera->load(e);
        } else if (name == "Texture") {
            int handle = LoadImageToHandle(path.c_str(), 0);
            if (handle == -1) PrintDebugText("map: texture %s could not be loaded", path.c_str());
            // A failed load still takes its place: if the second of three textures is missing, the
            // third keeps index 2 and the sprites using it stay right.
            images.push_back({handle, path});
        } else if (name == "Model") {
            int handle = LoadModelToHandle(path.c_str());
            if (handle == -1) PrintDebugText("map: model %s could not be loaded", path.c_str());
            models.push_back({handle, path});
        } else {
            // Cloned into the scene's own document, because the local one frees its nodes when
            // this method returns.
            unread->InsertEndChild(e->DeepClone(unread.get()));
            unreadNames.push_back(name);
        }
    }
    noteUnread(unreadNames);
    return true;
}

void BGEditorScene::noteUnread(const std::vector<std::string>& names) {
    // Count and summary are replaced even when names is empty, so a load without unknown elements
    // also clears the earlier notice. The count is of elements: Fog, Fog and Light make 3, though
    // the summary lists two names.
    unreadCount = static_cast<int>(names.size());
    unreadSummary = summarise(names);
    if (names.empty()) return;
    // The names are converted from code page 932 to UTF-8 for this output only; unreadSummary
    // keeps the bytes it was given.
    std::fprintf(stderr,
                 "talvesk: the map %s has %d element%s the editor cannot read: %s; kept as %s and "
                 "written back by Save Map Data\n",
                 mapPath.c_str(), unreadCount, unreadCount == 1 ? "" : "s",
                 kit::Cp932ToUtf8(unreadSummary).c_str(), unreadCount == 1 ? "it stands" : "they stand");
}
