// The spell-card practice: every boss attack, a page per chapter, with the captures and tries per
// difficulty; an attack met at least once on a difficulty can be practised alone on it.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/SelectScreen.h"
#include "play/BaseEffectItem.h"

class SpellPracticeCursol;

class SpellPracticeScene : public Scene {
  public:
    SpellPracticeScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~SpellPracticeScene() override;
    bool update() override;
    void draw() override;

    // Draws the texts of every cell anew from the spell-card statistics.
    void rewriteItemGraph();
    // Item index of the history cell under the cursor.
    int getCellIndex() const;
    void moveCursorItem();

    static constexpr int PAGE_COUNT = 7;
    static const int barrageNumPerStage[PAGE_COUNT];
    static constexpr int HISTORY_CELLS = 258;  // 3 per row of every page
    static constexpr int NAME_CELLS = 86;      // 1 per row
    static constexpr int DECIDE_WAIT = 64;
    static constexpr int CANCEL_WAIT = 32;
    static int columnsOf(int page) { return page >= 5 ? 2 : 3; }
    static int rowsBefore(int page);
    static unsigned int levelColor(int level);

    int getPage() const { return page; }
    int getCursor() const { return cursor; }
    const SelectScreen& getScreen() const { return screen; }
    const std::vector<std::unique_ptr<BaseEffectItem>>& getItems() const { return items; }
    const SpellPracticeCursol& getCursorFrame() const;
    int getCellFont() const { return cellFont; }

  private:
    void buildItems();
    void setCursor(int value);
    void turnPage(int step);
    void drawHistoryCell(int cell, const char* title, int level);
    void drawNameCell(int cell, const char* title);

    int background = -1;
    int page = 0;
    int cursor = 1;
    int musicStarted = 0;
    int icons[3] = {-1, -1, -1};
    int hintFont = -1, headingFont = -1, cellFont = -1;
    SelectScreen screen;
    std::vector<std::unique_ptr<BaseEffectItem>> items;  // history cells, name cells, the cursor frame
    std::vector<int> targets;                            // the cells' render targets
};
