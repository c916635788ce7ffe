/*
 * Feeds comic book 0 to the shared comic scene: pages first, then their paths.
 */
#include "menu/OpScene.h"

void OpScene::buildPages() {
    addPages(comicBooks[0]);
    loadPagePaths(comicBooks[0].folder);
}
