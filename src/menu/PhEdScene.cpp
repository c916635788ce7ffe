/*
 * Feeds comic book 5 to the shared comic scene: pages, then paths.
 */
#include "menu/PhEdScene.h"

void PhEdScene::buildPages() {
    addPages(comicBooks[5]);
    loadPagePaths(comicBooks[5].folder);
}
