#include "SceneCatalog.h"

#include "ChapterSelectScene.h"
#include "ConfigScene.h"
#include "ContinueScene.h"
#include "EdScene.h"
#include "EndrollScene.h"
#include "ExEdScene.h"
#include "ExOpScene.h"
#include "GameScene.h"
#include "LevelSelectScene.h"
#include "LevelSelectSceneEX.h"
#include "LogoScene.h"
#include "MenuScene.h"
#include "MusicRoomScene.h"
#include "OpScene.h"
#include "PhEdScene.h"
#include "PhOpScene.h"
#include "PracticeSelectScene.h"
#include "ReplayScene.h"
#include "ShoIntroScene.h"
#include "ShoSelectScene.h"
#include "SpellPracticeScene.h"
#include "StoreBuyScene.h"
#include "StoreScene.h"
#include "StoryPreGameScene.h"
#include "StoryScene.h"
#include "StorySelectScene.h"
#include "SceneId.h"

std::shared_ptr<Scene> SceneCatalog::build(int sceneId, ISceneChangedListener* listener,
                                           const ScenePrmBase* prm) {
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
        default:
            return nullptr;
    }
}
