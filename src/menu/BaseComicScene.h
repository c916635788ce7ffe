// A comic: the camera glides over the current page from panel to panel; Shot steps on, Bomb steps back,
// Start leaves. Where it leads at its end depends on how it was entered.
#pragma once
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/ComicFocus.h"
#include "menu/ComicPages.h"

class BaseComicScene : public Scene {
  public:
    BaseComicScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~BaseComicScene() override;
    BaseComicScene(const BaseComicScene&) = delete;
    BaseComicScene& operator=(const BaseComicScene&) = delete;

    bool initialize() override;
    void finalize() override;
    bool update() override;
    void draw() override;

    // Where the page picture's centre is drawn and at which scale this frame.
    void view(float& cx, float& cy, float& scale) const;

    // Where a page starts its glide from: far to the upper right, at half size.
    static constexpr ComicFocus PAGE_START{1.0f, -1.4996768f, 0.5f};
    static constexpr int GLIDE_FRAMES = 40;

    int stage = 0;
    int level = 0;
    std::vector<ComicFocus> focusList;
    std::vector<std::vector<ComicFocus>> pages;
    std::vector<char*> pagePaths;
    ComicFocus target;
    ComicFocus from;
    int focusIndex = 0;
    int pageIndex = 0;
    int pageImage = -1;
    int background = -1;
    unsigned int textColour = 0;
    int moveFrame = 0;
    bool fromStorySelect = false;
    bool afterGame = false;
    int font = -1;

  protected:
    virtual void buildPages() = 0;
    // Appends every page of the book, its focus points turned into page units.
    void addPages(const ComicBook& book);
    void loadPagePaths(const char* folder);
    // Frees the pictures, then asks for the scene after the comic.
    void finish();

  private:
    void showPage(int index);
};
