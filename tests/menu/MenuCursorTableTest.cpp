// The cursor keys of every menu screen, as one table: each row opens a fresh screen, presses its keys one
// by one and names where the cursor stands after each press, both ways and over both ends of every list.
// After each press the screen must also show that entry as the chosen one (its picture selected, its line
// drawn white, its cell framed) and play the move sound exactly when the cursor moved.
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "menu/ChapterSelectScene.h"
#include "menu/ConfigScene.h"
#include "menu/LevelSelectScene.h"
#include "menu/LevelSelectSceneEX.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"
#include "menu/MusicRoomScene.h"
#include "menu/PracticeSelectScene.h"
#include "menu/ReplayScene.h"
#include "menu/ShoSelectScene.h"
#include "menu/SpellPracticeCursol.h"
#include "menu/SpellPracticeIcon.h"
#include "menu/SpellPracticeScene.h"
#include "menu/StoreBuyKeyScene.h"
#include "menu/StoreBuyScene.h"
#include "menu/StoreScene.h"
#include "menu/StorySelectScene.h"
#include "play/IResetChapterListener.h"
#include "play/ItemFont.h"
#include "play/LevelItem.h"
#include "play/Pause.h"

namespace menu_cursor_table {

namespace {

// The pad for one frame: exactly these logical buttons down.
void setPad(const std::vector<int>& down) {
    const int* config = Pad::getInstance().getKeyConfig();
    int bits = 0;
    for (int b : down) bits |= 1 << config[b];
    Pad::getInstance().update(bits);
}

// The one entry of a list that is selected; -1 when none or several are.
template <class List>
int selectedIndex(const List& items, size_t from = 0, size_t count = 0) {
    if (count == 0) count = std::size(items) - from;
    int found = -1;
    for (size_t i = from; i < from + count; i++) {
        if (!items[i]->selected) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i - from);
    }
    return found;
}

// What one draw of the scene hands to the kit.
template <class S>
std::vector<kit::DrawRecord> drawnBy(S& scene) {
    kit::ClearDrawRecords();
    kit::SetDrawRecording(true);
    scene.draw();
    kit::SetDrawRecording(false);
    std::vector<kit::DrawRecord> records = kit::DrawRecords();
    kit::ClearDrawRecords();
    return records;
}

// The line drawn white among texts drawn at x, y0 + dy * i; -1 when none or several are.
int whiteLine(Scene& scene, float x, float y0, float dy, int lines) {
    int found = -1;
    for (const kit::DrawRecord& r : drawnBy(scene)) {
        if (std::string(r.op).find("Text") == std::string::npos || r.x != x) continue;
        if (r.color != PackColor(255, 255, 255)) continue;
        float i = (r.y - y0) / dy;
        if (i < 0 || i >= lines || i != static_cast<int>(i)) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

// One screen under test. Two-axis screens read as (major × 100 + minor): chapter and level, page and cell,
// page and row.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual void update() = 0;             // one frame with the pad as set
    virtual int cursor() = 0;              // where the cursor stands
    virtual int shown() = 0;               // the entry the screen shows as chosen
    virtual bool ready() { return true; }  // keys are read (a fade-in or a wait is over)
};

template <class S>
class SceneScreen : public Screen {
  public:
    using Read = int (*)(S&);
    SceneScreen(std::unique_ptr<S> s, Read cursorOf, Read shownOf)
        : scene(std::move(s)), cursorOf(cursorOf), shownOf(shownOf) {
        scene->initialize();
    }
    void update() override { scene->update(); }
    int cursor() override { return cursorOf(*scene); }
    int shown() override { return shownOf(*scene); }
    bool ready() override {
        if constexpr (std::is_base_of_v<FadableScene, S>) return scene->isNotFading();
        return true;
    }

  private:
    std::unique_ptr<S> scene;
    Read cursorOf, shownOf;
};

template <class S>
std::unique_ptr<Screen> sceneScreen(std::unique_ptr<S> s, int (*cursorOf)(S&), int (*shownOf)(S&)) {
    return std::make_unique<SceneScreen<S>>(std::move(s), cursorOf, shownOf);
}

// The pause menu of the game scene, in its pause form (opened by Start) or its after-death form (whose
// cursor waits 65 frames).
class PauseScreen : public Screen, IResetChapterListener {
  public:
    PauseScreen(ISceneChangedListener& listener, bool afterDeath) : pause(false, false, &listener, this) {
        if (afterDeath) {
            pause.openAfterDeath();
        } else {
            setPad({PadButton::Start});
            pause.update(nullptr);
            setPad({});
        }
    }
    void update() override { pause.update(nullptr); }
    int cursor() override { return pause.selected; }
    int shown() override { return selectedIndex(pause.items); }
    bool ready() override { return pause.open && (!pause.afterDeath || pause.openFrames > 64); }
    void resetChapter() override {}
    void saveCheckpoint() override {}

  private:
    Pause pause;
};

using Open = std::unique_ptr<Screen> (*)(ISceneChangedListener&);

struct ScreenKind {
    const char* name;
    Open open;
    bool moveSound;  // every cursor move requests the move sound (the music room plays none)
};

template <class S>
std::unique_ptr<S> made(ISceneChangedListener& l, const ScenePrmBase* prm = nullptr) {
    return std::make_unique<S>(&l, prm);
}

// A screen whose cursor is getCursor() and whose chosen entry is the one selected item of its list.
template <class S, auto List>
std::unique_ptr<Screen> listScreen(ISceneChangedListener& l) {
    return sceneScreen<S>(
        made<S>(l), [](S& s) { return s.getCursor(); }, [](S& s) { return selectedIndex((s.*List)()); });
}

std::unique_ptr<Screen> levelSelect(ISceneChangedListener& l, int stage) {
    GameScenePrm prm;
    prm.stage = stage;
    auto read = [](LevelSelectScene& s) { return s.getCursor(); };
    auto show = [](LevelSelectScene& s) { return selectedIndex(s.getItems()); };
    if (stage == 0) return sceneScreen<LevelSelectScene>(made<LevelSelectScene>(l, &prm), read, show);
    std::unique_ptr<LevelSelectScene> ex = made<LevelSelectSceneEX>(l, &prm);
    return sceneScreen<LevelSelectScene>(std::move(ex), read, show);
}

const ScreenKind TITLE{"title menu", listScreen<MenuScene, &MenuScene::getItems>, true};
const ScreenKind PARTS{"story-part select", listScreen<ShoSelectScene, &ShoSelectScene::getItems>, true};
const ScreenKind STORY_LEVEL{"difficulty select, story",
                             [](ISceneChangedListener& l) { return levelSelect(l, 0); }, true};
const ScreenKind EXTRA_LEVEL{"difficulty select, extra chapter",
                             [](ISceneChangedListener& l) { return levelSelect(l, 5); }, true};
const ScreenKind FURTHER_LEVEL{"difficulty select, further chapter",
                               [](ISceneChangedListener& l) { return levelSelect(l, 6); }, true};
const ScreenKind CONTINUE{"continue choice",
                          [](ISceneChangedListener& l) {
                              GameScenePrm prm(0, 1);
                              return sceneScreen<ChapterSelectScene>(
                                  made<ChapterSelectScene>(l, &prm),
                                  [](ChapterSelectScene& s) { return s.isContinueChosen() ? 0 : 1; },
                                  [](ChapterSelectScene& s) {
                                      // The chosen picture is drawn untinted: continue at y 430, start over
                                      // at 490.
                                      int found = -1;
                                      for (const kit::DrawRecord& r : drawnBy(s)) {
                                          if (std::string(r.op) != "DrawImageAt" || r.tintR != 255) continue;
                                          if (r.y == 430) found = found < 0 ? 0 : -2;
                                          if (r.y == 490) found = found < 0 ? 1 : -2;
                                      }
                                      return found;
                                  });
                          },
                          true};
const ScreenKind PRACTICE{"chapter practice",
                          [](ISceneChangedListener& l) {
                              return sceneScreen<PracticeSelectScene>(
                                  made<PracticeSelectScene>(l),
                                  [](PracticeSelectScene& s) { return s.getChapter() * 100 + s.getLevel(); },
                                  [](PracticeSelectScene& s) {
                                      int chapter = selectedIndex(s.getItems(), 0, 5);
                                      int level = selectedIndex(s.getItems(), 5, 3);
                                      return chapter < 0 || level < 0 ? -1 : chapter * 100 + level;
                                  });
                          },
                          true};
const ScreenKind SPELLS{"spell-card practice",
                        [](ISceneChangedListener& l) {
                            return sceneScreen<SpellPracticeScene>(
                                made<SpellPracticeScene>(l),
                                [](SpellPracticeScene& s) { return s.getPage() * 100 + s.getCursor(); },
                                [](SpellPracticeScene& s) {
                                    // The page from where the first cell of page 0 glides to, the cell from
                                    // the frame's target.
                                    const auto& first =
                                        static_cast<const SpellPracticeIcon&>(*s.getItems()[0]);
                                    int page = ((500 - static_cast<int>(first.targetX)) / 1280 % 7 + 7) % 7;
                                    const SpellPracticeCursol& frame = s.getCursorFrame();
                                    int column = (static_cast<int>(frame.targetX) - 500) / 202;
                                    int row = (static_cast<int>(frame.targetY) - 188) / 27;
                                    return page * 100 + row * 3 + column;
                                });
                        },
                        true};
const ScreenKind CONFIG{"key configuration",
                        [](ISceneChangedListener& l) {
                            return sceneScreen<ConfigScene>(
                                made<ConfigScene>(l), [](ConfigScene& s) { return s.getRow(); },
                                [](ConfigScene& s) {
                                    int button = whiteLine(s, 160, 263, 70, 5);
                                    int exit = whiteLine(s, 165, 610, 1, 1);
                                    return button >= 0 && exit >= 0 ? -1 : exit == 0 ? 5 : button;
                                });
                        },
                        true};
const ScreenKind SHOP{"shop top", listScreen<StoreScene, &StoreScene::getEntries>, true};
const ScreenKind EQUIPMENT{"shop equipment list", listScreen<StoreBuyScene, &StoreBuyScene::getEntries>,
                           true};
const ScreenKind OLDER_LIST{"older shop list",
                            [](ISceneChangedListener& l) {
                                return sceneScreen<StoreBuyKeyScene>(
                                    made<StoreBuyKeyScene>(l),
                                    [](StoreBuyKeyScene& s) { return s.getCursor(); },
                                    [](StoreBuyKeyScene& s) {
                                        // The chosen name is drawn 5 pixels left of the others, untinted.
                                        int found = -1;
                                        for (const kit::DrawRecord& r : drawnBy(s)) {
                                            if (std::string(r.op) != "DrawTextWithFont" || r.x != 195)
                                                continue;
                                            found = found < 0 ? static_cast<int>(r.y - 150) / 50 : -2;
                                        }
                                        return found;
                                    });
                            },
                            true};
const ScreenKind MUSIC{"music room",
                       [](ISceneChangedListener& l) {
                           return sceneScreen<MusicRoomScene>(
                               made<MusicRoomScene>(l), [](MusicRoomScene& s) { return s.cursor; },
                               [](MusicRoomScene& s) { return whiteLine(s, 50, 200, 40, 17); });
                       },
                       false};
const ScreenKind REPLAYS{"replay list",
                         [](ISceneChangedListener& l) {
                             return sceneScreen<ReplayScene>(
                                 made<ReplayScene>(l), [](ReplayScene& s) { return s.page * 100 + s.row; },
                                 [](ReplayScene& s) {
                                     int row = selectedIndex(s.cells);
                                     return row < 0 ? -1 : s.cells[0]->number / 20 * 100 + row;
                                 });
                         },
                         true};
const ScreenKind STORIES{
    "story list",
    [](ISceneChangedListener& l) {
        return sceneScreen<StorySelectScene>(
            made<StorySelectScene>(l), [](StorySelectScene& s) { return s.cursor; },
            [](StorySelectScene& s) { return whiteLine(s, 150, 60, 44, STORY_ENTRIES); });
    },
    true};
const ScreenKind PAUSE{"pause menu",
                       [](ISceneChangedListener& l) -> std::unique_ptr<Screen> {
                           return std::make_unique<PauseScreen>(l, false);
                       },
                       true};
const ScreenKind AFTER_DEATH{"after-death menu",
                             [](ISceneChangedListener& l) -> std::unique_ptr<Screen> {
                                 return std::make_unique<PauseScreen>(l, true);
                             },
                             true};

// Keys: U D L R the arrows, < and > Slow held with Left or Right (the spell-card pages).
std::vector<int> buttonsOf(char key) {
    switch (key) {
        case 'U':
            return {PadButton::Up};
        case 'D':
            return {PadButton::Down};
        case 'L':
            return {PadButton::Left};
        case 'R':
            return {PadButton::Right};
        case '<':
            return {PadButton::Slow, PadButton::Left};
        case '>':
            return {PadButton::Slow, PadButton::Right};
    }
    ADD_FAILURE() << "no key " << key;
    return {};
}

struct Row {
    const ScreenKind* screen;
    int entries;  // positions on the axis the keys move: pressing one key that often comes back
    std::string keys;
    std::vector<int> after;  // the cursor after each press
};

// clang-format off
const Row ROWS[] = {
    // The title menu wraps over its ten entries both ways.
    {&TITLE, 10, "DDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    {&TITLE, 10, "UUUUUUUUUU", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {&TITLE, 10, "DUUD", {1, 0, 9, 0}},
    {&PARTS, 4, "DDDD", {1, 2, 3, 0}},
    {&PARTS, 4, "UUUU", {3, 2, 1, 0}},
    // The story's difficulty select starts on Normal (no level file) and wraps over three entries.
    {&STORY_LEVEL, 3, "DDD", {2, 0, 1}},
    {&STORY_LEVEL, 3, "UUU", {0, 2, 1}},
    {&STORY_LEVEL, 3, "DDUUUD", {2, 0, 2, 1, 0, 1}},
    // The later parts' selects have two entries: Up and Down both go to the other one.
    {&EXTRA_LEVEL, 2, "DD", {0, 1}},
    {&EXTRA_LEVEL, 2, "UU", {0, 1}},
    {&EXTRA_LEVEL, 2, "DUDU", {0, 1, 0, 1}},
    {&FURTHER_LEVEL, 2, "UDUD", {0, 1, 0, 1}},
    {&CONTINUE, 2, "DD", {1, 0}},
    {&CONTINUE, 2, "UU", {1, 0}},
    {&CONTINUE, 2, "DU", {1, 0}},
    // Chapter practice: chapters on Up and Down (five), levels on Left and Right (three); starts on
    // chapter 0, Normal.
    {&PRACTICE, 5, "DDDDD", {101, 201, 301, 401, 1}},
    {&PRACTICE, 5, "UUUUU", {401, 301, 201, 101, 1}},
    {&PRACTICE, 3, "RRR", {2, 0, 1}},
    {&PRACTICE, 3, "LLL", {0, 2, 1}},
    {&PRACTICE, 3, "ULDR", {401, 400, 0, 1}},
    // Spell-card practice, page 0 (six rows), cell = row × 3 + column, starting on row 0, Normal. Rows wrap
    // over the page; columns wrap within the row (Easy to Hard, never below 0); Slow with an arrow turns
    // the page over the ring of seven.
    {&SPELLS, 6, "DDDDDD", {4, 7, 10, 13, 16, 1}},
    {&SPELLS, 6, "UUUUUU", {16, 13, 10, 7, 4, 1}},
    {&SPELLS, 3, "RRR", {2, 0, 1}},
    {&SPELLS, 3, "LLL", {0, 2, 1}},
    {&SPELLS, 3, "DLLLRRR", {4, 3, 5, 4, 5, 3, 4}},
    {&SPELLS, 7, ">>>>>>>", {101, 201, 301, 401, 501, 601, 1}},
    {&SPELLS, 7, "<<<<<<<", {601, 501, 401, 301, 201, 101, 1}},
    // Pages 5 and 6 have no Hard: two columns wrap, and Hard becomes Normal on the way there.
    {&SPELLS, 2, ">>>>>RRLL", {101, 201, 301, 401, 501, 500, 501, 500, 501}},
    {&SPELLS, 2, "R>>>>>L", {2, 102, 202, 302, 402, 501, 500}},
    // From row 24 of page 5 the five rows of page 6 keep the column on their last row.
    {&SPELLS, 5, "<<U>DU", {601, 501, 573, 613, 601, 613}},
    {&CONFIG, 6, "DDDDDD", {1, 2, 3, 4, 5, 0}},
    {&CONFIG, 6, "UUUUUU", {5, 4, 3, 2, 1, 0}},
    {&SHOP, 3, "DDD", {1, 2, 0}},
    {&SHOP, 3, "UUU", {2, 1, 0}},
    {&EQUIPMENT, 14, "DDDDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}},
    {&EQUIPMENT, 14, "UUUUUUUUUUUUUU", {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {&OLDER_LIST, 12, "DDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
    {&OLDER_LIST, 12, "UUUUUUUUUUUU", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {&MUSIC, 17, "DDDDDDDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
    {&MUSIC, 17, "UUUUUUUUUUUUUUUUU", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {&STORIES, 19, "DDDDDDDDDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0}},
    {&STORIES, 19, "UUUUUUUUUUUUUUUUUUU", {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // The replay list, page × 100 + row: the rows run on into the next page and back into the one
    // before, over the fifty pages both ways; Left and Right turn the page and go to row 0.
    {&REPLAYS, 1000, "DDDDDDDDDDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}},
    {&REPLAYS, 1000, "UUUUUUUUUUUUUUUUUUUUU",
     {4919, 4918, 4917, 4916, 4915, 4914, 4913, 4912, 4911, 4910, 4909, 4908, 4907, 4906, 4905, 4904, 4903,
      4902, 4901, 4900, 4819}},
    {&REPLAYS, 1000, "UD", {4919, 0}},
    {&REPLAYS, 50, "RRL", {100, 200, 100}},
    {&REPLAYS, 50, "LRL", {4900, 0, 4900}},
    {&REPLAYS, 1000, "DDRDDL", {1, 2, 100, 101, 102, 0}},
    {&PAUSE, 3, "DDD", {1, 2, 0}},
    {&PAUSE, 3, "UUU", {2, 1, 0}},
    {&AFTER_DEATH, 3, "DDD", {1, 2, 0}},
    {&AFTER_DEATH, 3, "UUU", {2, 1, 0}},
};
// clang-format on

class MenuCursorTable : public MenuTest {
  protected:
    void TearDown() override {
        kit::ClearDrawRecords();
        MenuTest::TearDown();
    }
    // A press: one frame down, one frame up.
    static void pressKey(Screen& screen, char key) {
        setPad(buttonsOf(key));
        screen.update();
        setPad({});
        screen.update();
    }
};

TEST_F(MenuCursorTable, EveryScreensCursorKeysBothWaysOverBothEnds) {
    for (const Row& row : ROWS) {
        SCOPED_TRACE(std::string(row.screen->name) + " " + row.keys);
        ASSERT_EQ(row.keys.size(), row.after.size());
        resetState();
        listener.requests.clear();
        std::unique_ptr<Screen> screen = row.screen->open(listener);
        for (int f = 0; f < 200 && !screen->ready(); f++) {
            setPad({});
            screen->update();
        }
        ASSERT_TRUE(screen->ready());
        const int start = screen->cursor();
        EXPECT_EQ(screen->shown(), start);
        std::vector<int> seen;
        for (size_t i = 0; i < row.keys.size(); i++) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            const int before = screen->cursor();
            sounds();
            pressKey(*screen, row.keys[i]);
            const int now = screen->cursor();
            seen.push_back(now);
            EXPECT_GE(now, 0);
            EXPECT_EQ(screen->shown(), now);
            EXPECT_EQ(sounds().count(SeId::UpDown), row.screen->moveSound && now != before ? 1u : 0u);
        }
        EXPECT_EQ(seen, row.after);
        // One key pressed as often as the axis has positions comes back to where it began.
        if (row.keys.find_first_not_of(row.keys[0]) == std::string::npos &&
            static_cast<int>(row.keys.size()) == row.entries) {
            EXPECT_EQ(screen->cursor(), start);
        }
        EXPECT_TRUE(listener.requests.empty());
        screen.reset();
    }
}

}  // namespace

}  // namespace menu_cursor_table
