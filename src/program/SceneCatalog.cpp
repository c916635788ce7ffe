/*
 * Turns a scene id into a newly made scene object. App::startLoop() hands build() to the Looper as
 * a plain function, so it keeps no state and can be called for the same id again and again. Each
 * scene's branch passes the listener and the parameters on unchanged to the constructor. The stage
 * editor and the model test have no branch, as App makes them itself and starts them as tool
 * scenes.
 */
#include "program/SceneCatalog.h"

#include "app/SceneId.h"
#include "menu/ChapterSelectScene.h"
#include "menu/ConfigScene.h"
#include "menu/EdScene.h"
#include "menu/EndrollScene.h"
#include "menu/ExEdScene.h"
#include "menu/ExOpScene.h"
#include "menu/LevelSelectScene.h"
#include "menu/LevelSelectSceneEX.h"
#include "menu/LogoScene.h"
#include "menu/MenuScene.h"
#include "menu/MusicRoomScene.h"
#include "menu/OpScene.h"
#include "menu/PhEdScene.h"
#include "menu/PhOpScene.h"
#include "menu/PracticeSelectScene.h"
#include "menu/ReplayScene.h"
#include "menu/ShoIntroScene.h"
#include "menu/ShoSelectScene.h"
#include "menu/SpellPracticeScene.h"
#include "menu/StoreBuyScene.h"
#include "menu/StoreScene.h"
#include "menu/StoryPreGameScene.h"
#include "menu/StoryScene.h"
#include "menu/StorySelectScene.h"
#include "play/ContinueScene.h"
#include "play/GameScene.h"

// Each call makes a new scene; none is cached here, so this function carries nothing over from an
// earlier visit. The result is held as a Scene, and the shared pointer still destroys it as the
// type it was made as. Neither raw pointer is freed here.
std::shared_ptr<Scene> SceneCatalog::build(int sceneId, ISceneChangedListener* listener,
                                           const ScenePrmBase* prm) {
    // The id is a plain int, so the compiler cannot warn of an id left without a case: a new scene
    // needs its include and its case here, or it ends in the default.
    switch (sceneId) {
        case SceneId::Logo:
            return std::make_shared<LogoScene>(listener, prm);
        case SceneId::Op:
            return std::make_shared<OpScene>(listener, prm);
        case SceneId::Ed:
            return std::make_shared<EdScene>(listener, prm);
        case SceneId::ExOp:
            return std::make_shared<ExOpScene>(listener, prm);
        case SceneId::ExEd:
            return std::make_shared<ExEdScene>(listener, prm);
        case SceneId::PhOp:
            return std::make_shared<PhOpScene>(listener, prm);
        case SceneId::PhEd:
            return std::make_shared<PhEdScene>(listener, prm);
        case SceneId::StoryPreGame:
            return std::make_shared<StoryPreGameScene>(listener, prm);
        case SceneId::Game:
            return std::make_shared<GameScene>(listener, prm);
        case SceneId::Menu:
            return std::make_shared<MenuScene>(listener, prm);
        case SceneId::StorySelect:
            return std::make_shared<StorySelectScene>(listener, prm);
        case SceneId::Story:
            return std::make_shared<StoryScene>(listener, prm);
        case SceneId::ShoSelect:
            return std::make_shared<ShoSelectScene>(listener, prm);
        case SceneId::LevelSelect:
            return std::make_shared<LevelSelectScene>(listener, prm);
        case SceneId::LevelSelectEX:
            return std::make_shared<LevelSelectSceneEX>(listener, prm);
        case SceneId::PracticeSelect:
            return std::make_shared<PracticeSelectScene>(listener, prm);
        case SceneId::SpellPractice:
            return std::make_shared<SpellPracticeScene>(listener, prm);
        case SceneId::MusicRoom:
            return std::make_shared<MusicRoomScene>(listener, prm);
        case SceneId::Config:
            return std::make_shared<ConfigScene>(listener, prm);
        case SceneId::Endroll:
            return std::make_shared<EndrollScene>(listener, prm);
        case SceneId::Continue:
            return std::make_shared<ContinueScene>(listener, prm);
        case SceneId::Store:
            return std::make_shared<StoreScene>(listener, prm);
        case SceneId::StoreBuy:
            return std::make_shared<StoreBuyScene>(listener, prm);
        case SceneId::Replay:
            return std::make_shared<ReplayScene>(listener, prm);
        case SceneId::ShoIntro:
            return std::make_shared<ShoIntroScene>(listener, prm);
        case SceneId::ChapterSelect:
            return std::make_shared<ChapterSelectScene>(listener, prm);
        // An unlisted id gives an empty pointer rather than an error, so the caller must test the
        // result before using it.
        default:
            return nullptr;
    }
}
