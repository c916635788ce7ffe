/*
 * Feeds comic book 4 to the shared comic scene: pages, then paths.
 */
#include "menu/PhOpScene.h"

void PhOpScene::buildPages() {
    addPages(comicBooks[4]);
    loadPagePaths(comicBooks[4].folder);
}
