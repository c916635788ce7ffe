// The story list: the world and character texts, the picture story before the game and the six comics,
// each opening once its chapter has been reached or cleared; the selected entry's condition is typed below.
#pragma once
#include <memory>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/Explanations.h"

constexpr int STORY_ENTRIES = 19;

// What an entry needs and what it opens.
struct StoryEntry {
    bool cleared;    // the chapter must be cleared (else only reached)
    int chapter;     // chapter index 0..6
    int sceneId;     // the scene it opens
    int storyIndex;  // story page for SceneId::Story, else -1
};

extern const char* const storySelectTitles[STORY_ENTRIES];
extern const StoryEntry storyEntries[STORY_ENTRIES];

// The entry's condition holds (the debug mode opens every entry).
bool isStoryEntryUnlocked(int entry);

class StorySelectScene : public Scene {
  public:
    StorySelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StorySelectScene() override;
    StorySelectScene(const StorySelectScene&) = delete;
    StorySelectScene& operator=(const StorySelectScene&) = delete;

    bool update() override;
    void draw() override;

    int font = -1;
    int background = -1;
    unsigned int selectedColour = 0;
    unsigned int normalColour = 0;
    int cursor = 0;
    int frame = 0;
    std::unique_ptr<Explanations> explanations;

  private:
    void moveCursor(int to);
};
