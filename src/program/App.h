// The application: starts the kit, loads what lives for the whole run, drives the frame loop.
#pragma once
#include <memory>

#include "app/Looper.h"
#include "kit/system.h"

class App {
  public:
    App();  // the game: the GL backend
    explicit App(kit::BackendKind backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Scenes no scene id leads to, reached from the command line.
    enum class ToolScene { None, Editor, ModelTest };
    // "--editor" and "--model-test"; false for anything else.
    static bool parseToolScene(const char* option, ToolScene& out);

    void run(ToolScene tool = ToolScene::None);  // the whole frame loop and the steps after it

    // The frame loop in pieces, for the headless harness; run() is exactly these.
    void startLoop(ToolScene tool = ToolScene::None);  // builds the Looper (the logo scene, or the tool)
    bool runPass();                                    // one pass of the loop; false once the loop has ended
    void finishLoop();  // saves (the game only), home-page offer, the Looper destroyed

    bool isInitFailed() const { return initFailed; }
    const Looper* getLooper() const { return looper.get(); }
    Looper* getLooper() { return looper.get(); }  // the harness starts scenes through it

  private:
    // The settings the start-up and the exit read.
    struct Settings {
        int windowMode = 0;  // 0 ask, 1 full screen, 2 window, 3 half-size window
        bool moveHp = true;  // offer the home page at exit
        int bgmVolume = 100;
        int seVolume = 100;
    };
    static Settings readSettings();
    static void chooseWindowMode(int windowMode);
    // The progress and the statistics: written after the game's loop, or at once when the display goes
    // away; never by the editor or the model test.
    static void saveProgress();

    bool initFailed = false;
    bool writesProgress = false;  // the game's loop runs (not a tool scene)
    std::unique_ptr<Looper> looper;
};
