// A one-line text field on the kit's text entry: a click starts the entry (the kit gets the keyboard
// on the next frame), Enter commits it and tells the handler. While editing, clicks are ignored.
#pragma once
#include <string>

#include "app/Task.h"
#include "editor/TextFieldEventHandler.h"
#include "kit/draw3d.h"

namespace Gui {

class TextField : public Task {
  public:
    static constexpr int MAX_CHARS = 30;
    static constexpr int BUFFER_SIZE = 32;  // the commit reads the entry into this many bytes

    TextField(Vec3f position, Vec3f size, const std::string& text, TextFieldEventHandler* handler);
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    bool update() override;
    void draw() override;
    void setPosition(float x, float y) { position = {x, y, 0.0f}; }
    void setText(const std::string& t) { text = t; }
    std::string getText() const { return text; }
    void setEventHandler(TextFieldEventHandler* h) { handler = h; }
    bool isEditing() const { return state == 1; }
    // Ends an entry without committing it (the field goes back to idle and gives the keyboard back).
    void cancelEditing();

    int shownState = 0;  // the state at the start of the latest update; draw shows it
    int state = 0;       // 0 idle, 1 editing
    Vec3f position;
    Vec3f size;        // the height is always 30
    std::string text;  // committed text, cp932
    int input;         // kit text entry; -1 when none could be made (the field then never edits)
    bool down = false, wasDown = false, pressEdge = false;
    TextFieldEventHandler* handler;  // not owned
};

}  // namespace Gui
