// Program entry: the application object runs the game; a kit that cannot start is a failure.
#include "App.h"
#include "UpdateCheck.h"

int main() {
    // A newer version the user chose to download: end before the kit starts.
    if (!checkUpdate()) return 0;
    App app;
    if (app.isInitFailed()) return 1;
    app.run();
    return 0;
}
