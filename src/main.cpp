// Program entry: the application object runs the game; a kit that cannot start is a failure.
// "--editor" starts the stage editor and "--model-test" the model test scene instead of the logo.
#include <cstdio>

#include "App.h"
#include "UpdateCheck.h"

int main(int argc, char** argv) {
    App::ToolScene tool = App::ToolScene::None;
    for (int i = 1; i < argc; i++) {
        if (!App::parseToolScene(argv[i], tool)) {
            std::fprintf(stderr, "usage: talvesk [--editor | --model-test]\n");
            return 2;
        }
    }
    // A newer version the user chose to download: end before the kit starts.
    if (!checkUpdate()) return 0;
    App app;
    if (app.isInitFailed()) return 1;
    app.run(tool);
    return 0;
}
