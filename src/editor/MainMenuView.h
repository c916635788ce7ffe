// The editor's command menu: one button per command; its own "X" works as "Show Inspector".
#pragma once
#include <vector>

#include "editor/Button.h"
#include "editor/Window.h"

class BGEditorScene;

class MainMenuView : public Gui::Window {
  public:
    MainMenuView(Vec3f position, BGEditorScene* scene);
    ~MainMenuView() override;

    void updateContent() override;
    void drawContent() override;
    void onClick(Task* sender) override;

    std::vector<Gui::Button*> buttons;  // owned, in the menu's order
    BGEditorScene* scene;
};
