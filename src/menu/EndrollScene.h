// The staff roll: the credits rise up the left of the screen while fourteen pictures follow one another at
// the right; after the last picture, or on Start, the title menu comes back.
#pragma once
#include <list>
#include <memory>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/EndrollImage.h"
#include "play/NameBullet.h"

constexpr int CREDIT_ROWS = 21;
constexpr int CREDIT_COLUMNS = 10;
// Row: a role title, then its names up to a null; a row whose title is null ends the table.
extern const char* const creditTable[CREDIT_ROWS][CREDIT_COLUMNS];

class EndrollScene : public Scene {
  public:
    EndrollScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~EndrollScene() override;
    EndrollScene(const EndrollScene&) = delete;
    EndrollScene& operator=(const EndrollScene&) = delete;

    bool update() override;
    void draw() override;

    static constexpr int CREDITS_START = 180;  // the credits' wait counts from the frame after this one
    static constexpr int PICTURES_START = 240;

    int frame = 0;
    int creditWait = 0;
    int font = -1;
    int pictureIndex = 0;
    bool showingName = false;
    int row = 0;
    int col = 0;
    int music = -1;
    bool creditsRunning = true;
    std::unique_ptr<EndrollImage> picture;
    std::list<std::shared_ptr<NameBullet>> credits;

  private:
    void runCredits();
    // False once the roll is over and the title menu was asked for.
    bool runPictures();
    void leave();
};
