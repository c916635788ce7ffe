// Program entry: the application object runs the game; a kit that cannot start is a failure.
#include "App.h"

int main() {
    App app;
    if (app.isInitFailed()) return 1;
    app.run();
    return 0;
}
