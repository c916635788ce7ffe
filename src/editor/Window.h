// A tool window: frame, title bar, a close button "X" and a content area filled by subclasses. It is
// dragged by its title bar and is hidden until its owner shows it.
#pragma once
#include <string>

#include "app/Task.h"
#include "editor/Button.h"
#include "editor/MouseClickEvent.h"
#include "editor/MouseTracker.h"
#include "kit/draw3d.h"

namespace Gui {

class Window : public Task, public MouseClickEvent {
  public:
    static constexpr int CLOSE_BUTTON_ID = 1;

    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool update() override;  // false while hidden, otherwise whether the window is alive
    void draw() override;
    virtual void updateContent() {}
    virtual void drawContent() {}
    virtual void onClose() {}
    void onClick(Task* sender) override;

    void setup(Vec3f position, Vec3f size, const std::string& title);
    void setVisible(bool flag) { visible = flag; }
    bool isVisible() const { return visible; }
    Vec3f getContentOrigin() const { return {position.x + 5.0f, position.y + 30.0f, 0.0f}; }

    Vec3f position{0.0f, 0.0f, 0.0f};
    Vec3f size{0.0f, 0.0f, 0.0f};
    std::string title;  // cp932
    unsigned int bodyColour = 0;
    unsigned int titleBarColour = 0;
    unsigned int frameColour = 0;
    int dragState = 0;              // 0 idle, 1 grabbed, 2 dragging, 3 dropped
    Button* closeButton = nullptr;  // owned
    bool alive = false;
    bool visible = false;
    MouseTracker mouse;
};

}  // namespace Gui
