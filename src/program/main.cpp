// Program entry: the application object runs the game; a kit that cannot start is a failure.
// "--editor" starts the stage editor and "--model-test" the model test scene instead of the logo;
// "--version" and "--help" print and end.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/Helpers.h"
#include "app/UpdateCheck.h"
#include "kit/file.h"
#include "program/App.h"
#include "program/DataFolder.h"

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
    // The data set: the working folder's, else the build's beside the program, else the installed one.
    std::string dataFolder, problem;
    if (!DataFolder::chooseForThisProgram(TALVESK_INSTALLED_DATA, dataFolder, problem)) {
        std::fprintf(stderr, "talvesk: %s\n", problem.c_str());
        return 1;
    }
    if (!dataFolder.empty()) kit::SetDataRoot(dataFolder);
    App app;
    if (app.isInitFailed()) return 1;
    app.run(tool);
    return 0;
}
