/*
 * Supplies the shared comic scene with comicBooks[1], its focus points and then its picture paths.
 */
#include "menu/EdScene.h"

void EdScene::buildPages() {
    addPages(comicBooks[1]);
    loadPagePaths(comicBooks[1].folder);
}
