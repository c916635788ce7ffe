// Program entry: the application object runs the game; a kit that cannot start is a failure.
// "--editor" starts the stage editor and "--model-test" the model test scene instead of the logo;
// "--version" and "--help" print and end.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "App.h"
#include "Helpers.h"
#include "UpdateCheck.h"
#include "kit/file.h"

#ifndef TALVESK_INSTALLED_DATA
#define TALVESK_INSTALLED_DATA "../share/talvesk"
#endif

namespace {

const char USAGE[] =
    "usage: talvesk [--editor | --model-test | --version | --help]\n"
    "  (no option)    the game, from the logo\n"
    "  --editor       the stage editor\n"
    "  --model-test   the model test scene\n"
    "  --version      print the version and end\n"
    "  --help         print this help and end\n";

// The game reads its data from the working folder. Started from elsewhere, it reads the data folder the
// build puts beside the executable (game/), or the one an install puts beside its bin/ folder
// (share/talvesk/), found from the executable's own location.
void chooseDataFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("dat", ec)) return;
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr,
                     "talvesk: no data folder: ./dat does not exist and the program's own folder "
                     "is unknown\n");
        return;
    }
    std::string folder(self, static_cast<size_t>(length));
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    const std::string candidates[] = {folder + "game", folder + TALVESK_INSTALLED_DATA};
    for (const std::string& candidate : candidates) {
        if (std::filesystem::is_directory(candidate + "/dat", ec)) {
            kit::SetDataRoot(candidate);
            return;
        }
    }
    std::fprintf(stderr, "talvesk: no data folder: none of ./dat, %s/dat and %s/dat exists\n",
                 candidates[0].c_str(), candidates[1].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    App::ToolScene tool = App::ToolScene::None;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Talvesk %s\n", getVersionString().c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s", USAGE);
            return 0;
        }
        if (!App::parseToolScene(argv[i], tool)) {
            std::fprintf(stderr, "talvesk: unknown option %s\n%s", argv[i], USAGE);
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
