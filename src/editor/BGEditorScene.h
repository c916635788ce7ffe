// The stage editor: places sprites and models under a freely steered camera, with a command menu, an
// object inspector and a camera inspector, and saves and loads them as a map file in the stage
// description vocabulary. Esc ends the program (without saving the map).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "kit/draw3d.h"

namespace tinyxml2 {
class XMLDocument;
}
class Camera;
class Object;
class ScenePrmBase;
namespace Gui {
class Window;
}
namespace Editor {
class InspectorView;
class CameraInspectorView;
}  // namespace Editor

class BGEditorScene : public Scene {
  public:
    // A loaded texture or model and the path it came from. A file that failed to load keeps its slot
    // with handle -1, so the objectIds of the entries after it still name the right entry.
    struct ResourceEntry {
        int handle;
        std::string path;  // cp932
    };

    // The menu's commands by button id.
    enum Command {
        ShowInspector = 1,
        CreateSprite = 2,
        CreateModel = 3,
        DeleteObject = 4,
        CopyObject = 5,
        CreatePlane = 6,
        NextObject = 7,
        PreviousObject = 8,
        ShowCameraInspector = 9,
        NextTexture = 10,
        PreviousTexture = 11,
        SaveMap = 12,
        LoadMap = 13,
    };

    static constexpr const char* MAP_FILE = "edit_stage_model.txt";

    BGEditorScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~BGEditorScene() override;
    BGEditorScene(const BGEditorScene&) = delete;
    BGEditorScene& operator=(const BGEditorScene&) = delete;

    bool update() override;  // false in the frame that ends the program
    void draw() override;

    void addObject(Object* object);
    void removeObject(Object* object);
    void copyObject(Object* object);
    bool saveMap();  // true when the file was written
    // False when the file could not be read or has no ModelRoot (nothing changes). Elements of a kind the
    // editor cannot read are named on standard error and kept as they stand; saveMap writes them back
    // (after the objects), so a misspelt element of a hand-edited map is not lost.
    bool loadMap();
    // The elements of the last loadMap that the editor could not read, by name with their count
    // ("SpriteRendrer (2), Fog"); empty when there were none.
    const std::string& getUnreadSummary() const { return unreadSummary; }
    int getUnreadCount() const { return unreadCount; }
    void runCommand(int id);

    Object* getSelectedObject() const;  // null when the index is out of range
    int getSelectedImageIndex() const { return selectedImage; }
    int getSelectedImageHandle() const { return getImageHandle(selectedImage); }
    int getSelectedModelHandle() const { return getModelHandle(selectedModel); }
    int getImageHandle(int index) const;  // -1 out of range
    int getModelHandle(int index) const;  // -1 out of range
    Editor::InspectorView* getInspector() const;
    Editor::CameraInspectorView* getCameraInspector() const;
    // Whether an entry of a text field runs (the editor's keys then belong to it).
    bool isEditingText() const;

    std::vector<Gui::Window*> windows;  // object inspector, camera inspector, command menu; owned
    std::vector<Task*> tasks;           // the mouse cursor; owned
    std::vector<Object*> objects;       // owned, in the order of creation or loading
    std::vector<ResourceEntry> images;
    std::vector<ResourceEntry> models;
    std::vector<Task*> extras;  // the status board; owned
    int selectedObject = 0;
    int selectedImage = 0;
    int selectedModel = 0;
    Camera* camera = nullptr;        // owned
    std::string mapPath = MAP_FILE;  // the working folder's map file (tests point it elsewhere)

  private:
    // The map elements the editor could not read, as they stood, in the order they were loaded.
    std::unique_ptr<tinyxml2::XMLDocument> unread;
    std::string unreadSummary;
    int unreadCount = 0;

    void showInspectors(bool objectInspector);
    void noteUnread(const std::vector<std::string>& names);
    void selectObject(int index);
    void stepTexture(int step);
};
