#include "MenuScene.h"

#include "GameScenePrm.h"
#include "MenuScenePrm.h"
#include "Pad.h"
#include "SceneId.h"
#include "TotalPlayTime.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {
const char* const ENTRIES[] = {"Game", "Practice", "Music room", "Config", "Store", "Exit"};
constexpr int ENTRY_COUNT = sizeof(ENTRIES) / sizeof(ENTRIES[0]);
}  // namespace

MenuScene::MenuScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {}

bool MenuScene::update() {
    Pad& pad = Pad::getInstance();
    if (pad.getPressingCount(PadButton::Down) == 1) cursor = (cursor + 1) % ENTRY_COUNT;
    if (pad.getPressingCount(PadButton::Up) == 1) cursor = (cursor + ENTRY_COUNT - 1) % ENTRY_COUNT;
    if (pad.getPressingCount(PadButton::Shot) != 1) return true;
    switch (cursor) {
        case 0: {
            GameScenePrm prm(0, 1);
            listener->onSceneChanged(SceneId::Game, true, &prm, 0);
            break;
        }
        case 1: {
            MenuScenePrm prm(-1);
            listener->onSceneChanged(SceneId::PracticeSelect, true, &prm, 0);
            break;
        }
        case 2: {
            MenuScenePrm prm(-1);
            listener->onSceneChanged(SceneId::MusicRoom, true, &prm, 0);
            break;
        }
        case 3:
            listener->onSceneChanged(SceneId::Config, true, nullptr, 0);
            break;
        case 4:
            listener->onSceneChanged(SceneId::Store, true, nullptr, 0);
            break;
        default:
            listener->onSceneChanged(SceneId::Exit, false, nullptr, 0);
            break;
    }
    return true;  // this scene may be gone now
}

void MenuScene::draw() {
    DrawFormattedTextDefault(40, 40, PackColor(255, 255, 255), "%s", "Talvesk");
    for (int i = 0; i < ENTRY_COUNT; i++) {
        unsigned int color = i == cursor ? PackColor(255, 255, 0) : PackColor(160, 160, 160);
        DrawFormattedTextDefault(80, 100 + 30 * i, color, "%s%s", i == cursor ? "> " : "  ", ENTRIES[i]);
    }
    TotalPlayTime::getInstance().draw(10, 910);
}
