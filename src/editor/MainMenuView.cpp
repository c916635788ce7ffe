/*
 * Builds a column of buttons from a table that pairs command ids with captions, and forwards
 * clicks to the scene as those ids. The base window reaches updateContent and drawContent only
 * while it is visible, so a hidden menu runs none of its buttons. Since onClick replaces the base
 * handler, a click on "X" goes to the scene too and leaves alive set.
 */
#include "editor/MainMenuView.h"

#include "editor/BGEditorScene.h"
#include "kit/draw.h"

namespace {
struct Entry {
    int id;
    const char* caption;
};
// The order here is the order on screen. A new command needs a row here and handling in the
// scene's runCommand.
const Entry ENTRIES[] = {
    {BGEditorScene::ShowInspector, "Show Inspector"},
    {BGEditorScene::ShowCameraInspector, "Show Camera Inspector"},
    {BGEditorScene::CreateSprite, "[Object] Create Sprite"},
    {BGEditorScene::CreateModel, "[Object] Create Model"},
    {BGEditorScene::DeleteObject, "[Object] Delete"},
    {BGEditorScene::CopyObject, "[Object] Copy"},
    {BGEditorScene::CreatePlane, "[Object] Create Plane"},
    {BGEditorScene::NextObject, "[Object] >>"},
    {BGEditorScene::PreviousObject, "[Object] <<"},
    {BGEditorScene::NextTexture, "[Texture] >>"},
    {BGEditorScene::PreviousTexture, "[Texture] <<"},
    {BGEditorScene::SaveMap, "Save Map Data"},
    {BGEditorScene::LoadMap, "Load Map Data"},
};
}  // namespace

MainMenuView::MainMenuView(Vec3f position, BGEditorScene* scene) : scene(scene) {
    setup(position, {330.0f, 550.0f, 0.0f}, "MainMenu");
    for (const Entry& e : ENTRIES) {
        buttons.push_back(new Gui::Button(e.caption, {0.0f, 0.0f, 0.0f}, {280.0f, 35.0f, 0.0f},
                                          PackColor(64, 64, 64), PackColor(128, 0, 128), this, e.id));
    }
}

MainMenuView::~MainMenuView() {
    for (Gui::Button* b : buttons) delete b;
}

void MainMenuView::updateContent() {
    Vec3f o = getContentOrigin();
    for (size_t i = 0; i < buttons.size(); i++) {
        // Placed anew before each update so that the buttons follow a dragged window. The 13 rows
        // end at 12 * 40 + 35 = 515 below the content origin, 545 below the window's top, so the
        // height of 550 has no room for a fourteenth.
        buttons[i]->setPosition(o.x + 15.0f, o.y + 40.0f * static_cast<float>(i));
        buttons[i]->update();
    }
}

void MainMenuView::drawContent() {
    for (Gui::Button* b : buttons) b->draw();
}

// Every click is a command, the close button's too (its id is that of "Show Inspector").
void MainMenuView::onClick(Task* sender) {
    Gui::Button* button = dynamic_cast<Gui::Button*>(sender);
    if (button != nullptr && scene != nullptr) scene->runCommand(button->getId());
}
