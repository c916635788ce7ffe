#include "app/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "app/SaveFile.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "kit/system.h"

std::string fatalErrorFilePath() { return getSaveFolderPath() + "エラー内容.txt"; }

namespace {
std::string reportLine() {
    std::string home = TALVESK_HOME_URL;
    if (home.empty()) return "お手数ですが、公式ホームページから作者までご報告ください\n";
    return "お手数ですが、公式ホームページ(" + home + "/Talvesk/)から作者までご報告ください\n";
}

FatalStopHook g_fatalStopHook = nullptr;

bool hasDisplay() {
    return kit::IsKitStarted() && kit::CurrentBackend() != kit::BackendKind::Null && !IsHeadless();
}
}  // namespace

void setFatalStopHookForTest(FatalStopHook hook) { g_fatalStopHook = hook; }

void reportFatalError(const char* message, const char* operation, int line) {
    if (g_fatalStopHook != nullptr) g_fatalStopHook(message, operation, line);
    // From here on every way out ends with 99 and saves nothing: the display going away while the
    // report shows (or while it shuts the kit down) included.
    kit::SetDisplayLossSave(nullptr);
    kit::SetDisplayLossExitCode(99);
    if (message == nullptr) message = "";
    char where[1024];
    std::snprintf(where, sizeof where, "%s", operation != nullptr ? operation : "");

    // The screen text, shown over every frame of the wait below.
    std::string screen = std::string("異常が発生しました。\n\n") + message + "\n" + where + "(" +
                         std::to_string(line) + ") ver" + VERSION_TEXT + "\n\n" + reportLine() +
                         "\nエラー内容は「エラー内容.txt」に出力されています\n\nEscで終了します";
    PrintDebugText("%s", screen.c_str());
    std::fprintf(stderr, "%s\n", kit::Cp932ToUtf8(screen).c_str());

    // The error file: two lines, the second without a line end. No file when it can't be created (the
    // save folder is not made for it). Through the save writer, as two reports at once could meet there.
    std::string text =
        std::string(message) + "\n" + where + "(" + std::to_string(line) + ") ver" + VERSION_TEXT;
    SaveFile::writeFile(kit::Cp932ToUtf8(fatalErrorFilePath()), text.data(), text.size());

    // Wait for a fresh press of Esc (a held Esc must be released first) or the window closing.
    if (hasDisplay() && PumpWindowMessages() == 0) {
        Keyboard& keyboard = Keyboard::getInstance();
        do {
            ClearDrawTarget(nullptr);
            keyboard.update();
            if (keyboard.getPressingCount(KEY_ESCAPE) == 1) break;
            PresentFrame();
        } while (PumpWindowMessages() == 0);
    }
    if (kit::IsKitStarted()) ShutdownKit();
    std::fflush(nullptr);
    std::exit(99);
}
