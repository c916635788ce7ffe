/*
 * Supplies the shared comic scene with comicBooks[3], points first, then picture paths.
 */
#include "menu/ExEdScene.h"

void ExEdScene::buildPages() {
    addPages(comicBooks[3]);
    loadPagePaths(comicBooks[3].folder);
}
