// The music room: the game's tracks, each listed by title once heard in play, played in a loop when
// chosen, with a comment text about it.
#pragma once
#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"

class MusicRoomScene : public Scene {
  public:
    MusicRoomScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~MusicRoomScene() override;
    MusicRoomScene(const MusicRoomScene&) = delete;
    MusicRoomScene& operator=(const MusicRoomScene&) = delete;

    bool update() override;
    void draw() override;

    // The comment of `selected` + 1 when unlocked, else the locked tracks' comment (99).
    void loadComment(bool unlocked);
    void clearComment();
    void playTrack(int track);
    // The comment file's number for a choice: 0 before any, track + 1 when unlocked, else 99.
    static int commentNumber(int selected, bool unlocked);

    int titleImage = -1;
    int background = -1;
    int cursor = 0;
    int selected = -1;
    int sound = -1;
    int frame = 0;
    int listFont = -1;
    int commentFont = -1;
    unsigned int selectedColour = 0;
    unsigned int normalColour = 0;
    std::vector<std::string> comment;
};
