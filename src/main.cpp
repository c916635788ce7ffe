// Program entry: the application object runs the game; a kit that cannot start is a failure.
// "--editor" starts the stage editor and "--model-test" the model test scene instead of the logo.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "App.h"
#include "UpdateCheck.h"
#include "kit/file.h"

namespace {

// The game reads its data from the working folder. Started from elsewhere (the build's own folder, a
// source tree), it reads the data folder the build puts beside the executable instead.
void chooseDataFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("dat", ec)) return;
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return;
    std::string folder(self, static_cast<size_t>(length));
    folder = folder.substr(0, folder.find_last_of('/') + 1) + "game";
    if (std::filesystem::is_directory(folder + "/dat", ec)) {
        kit::SetDataRoot(folder);
    } else {
        std::fprintf(stderr, "talvesk: no data folder: neither ./dat nor %s/dat exists\n", folder.c_str());
    }
}

}  // namespace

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
    chooseDataFolder();
    App app;
    if (app.isInitFailed()) return 1;
    app.run(tool);
    return 0;
}
