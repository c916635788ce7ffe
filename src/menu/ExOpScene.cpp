/*
 * Supplies the shared comic scene with comicBooks[2], points first, then picture paths.
 */
#include "menu/ExOpScene.h"

void ExOpScene::buildPages() {
    addPages(comicBooks[2]);
    loadPagePaths(comicBooks[2].folder);
}
