// The scene ids handed to ISceneChangedListener::onSceneChanged.
#pragma once

namespace SceneId {
enum Id : int {
    Logo = 0,
    Op = 1,
    Ed = 2,
    ExOp = 3,
    ExEd = 4,
    PhOp = 5,
    PhEd = 6,
    StoryPreGame = 7,
    Game = 8,
    Menu = 9,
    StorySelect = 10,
    Story = 11,
    ShoSelect = 12,
    LevelSelect = 13,
    LevelSelectEX = 14,
    PracticeSelect = 15,
    SpellPractice = 16,
    Back = 17,  // no new scene: pops one more and re-initialises the scene below
    MusicRoom = 18,
    Config = 19,
    Reserved = 20,  // names no scene
    Endroll = 21,
    Continue = 22,
    Exit = 23,  // no new scene; with keepStack false the stack empties and the program ends
    Store = 24,
    StoreBuy = 25,
    Replay = 26,
    ShoIntro = 27,
    ChapterSelect = 28,
};
constexpr int Count = 29;
}  // namespace SceneId
