// The tool-window widgets with a scripted mouse: buttons, the text field, window drag and close.
#include <string>

#include "EditorFixture.h"
#include "editor/Button.h"
#include "editor/MouseCursor.h"
#include "editor/TextField.h"
#include "editor/Window.h"
#include "kit/text.h"

namespace {

struct ClickLog : Gui::MouseClickEvent {
    std::vector<std::string> events;  // "click 7", "release 7"
    void onClick(Task* sender) override { add("click", sender); }
    void onRelease(Task* sender) override { add("release", sender); }
    void add(const char* what, Task* sender) {
        auto* b = dynamic_cast<Gui::Button*>(sender);
        events.push_back(std::string(what) + " " + std::to_string(b ? b->getId() : -1));
    }
};

struct EnteredLog : Gui::TextFieldEventHandler {
    std::vector<std::string> texts;
    void onTextEntered(Task* sender) override {
        texts.push_back(dynamic_cast<Gui::TextField*>(sender)->getText());
    }
};

// A window that counts its content calls and its close.
struct ProbeWindow : Gui::Window {
    int contentUpdates = 0, contentDraws = 0, closes = 0;
    void updateContent() override { contentUpdates++; }
    void drawContent() override { contentDraws++; }
    void onClose() override { closes++; }
};

const unsigned int kIdle = 0xFF404040u, kPressed = 0xFF800080u;

}  // namespace

using WidgetTest = EditorFixture;

// The button's box is half-open: its left and top edges click, its right and bottom edges do not.
TEST_F(WidgetTest, ButtonClicksOnlyOnAPressThatStartsInsideIt) {
    struct Case {
        int x, y;
        bool clicks;
    } cases[] = {
        {100, 50, true},  {179, 79, true}, {140, 65, true},  {180, 50, false},
        {100, 80, false}, {99, 60, false}, {140, 49, false},
    };
    for (const Case& c : cases) {
        ClickLog log;
        Gui::Button button("B", {100.0f, 50.0f, 0.0f}, {80.0f, 30.0f, 0.0f}, PackColor(64, 64, 64),
                           PackColor(128, 0, 128), &log, 7);
        mouse(c.x, c.y, false);
        frame({&button});
        mouse(c.x, c.y, true);
        frame({&button});
        EXPECT_EQ(log.events.size(), c.clicks ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(button.state, c.clicks ? 1 : 0) << c.x << "," << c.y;
    }
}

// Held down: one click, the release on the next frame although the mouse is still down, the pressed
// colour exactly on the frame after the click.
TEST_F(WidgetTest, ButtonHeldAcrossFramesClicksOnceAndShowsThePressedColourForOneFrame) {
    ClickLog log;
    Gui::Button button("OK", {100.0f, 50.0f, 0.0f}, {80.0f, 30.0f, 0.0f}, PackColor(64, 64, 64),
                       PackColor(128, 0, 128), &log, 3);
    std::vector<unsigned int> shown;
    std::vector<size_t> events;
    for (int f = 1; f <= 5; f++) {
        mouse(120, 60, f >= 2);  // down from frame 2 on, never let go
        frame({&button}, true);
        shown.push_back(rectColours().at(0));
        events.push_back(log.events.size());
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"click 3", "release 3"}));
    EXPECT_EQ(events, (std::vector<size_t>{0, 1, 2, 2, 2}));  // click in frame 2, release in frame 3
    EXPECT_EQ(shown, (std::vector<unsigned int>{kIdle, kIdle, kPressed, kIdle, kIdle}));

    // A press that starts outside and slides on clicks nothing; a new press then clicks again.
    mouse(0, 0, false);
    frame({&button});
    mouse(10, 10, true);
    frame({&button});
    mouse(120, 60, true);
    frame({&button});
    EXPECT_EQ(log.events.size(), 2u);
    mouse(120, 60, false);
    frame({&button});
    mouse(120, 60, true);
    frame({&button});
    EXPECT_EQ(log.events.back(), "click 3");
}

// Labels are centred on 10 pixels per byte and 20 pixels of height, truncated toward zero.
TEST_F(WidgetTest, ButtonLabelIsPlacedByItsByteLength) {
    struct Case {
        const char* label;
        float left, width;
        int x;
    } cases[] = {{"X", 900.0f, 20.0f, 905},
                 {"Show Camera Inspector", 20.0f, 280.0f, 55},
                 {"Show Camera Inspector", 20.5f, 100.0f, -34},
                 {"Trans", 15.0f, 60.0f, 20}};
    for (const Case& c : cases) {
        Gui::Button button(c.label, {c.left, 40.0f, 0.0f}, {c.width, 35.0f, 0.0f}, 0, 0, nullptr, 1);
        kit::ClearDrawRecords();
        button.draw();
        ASSERT_EQ(kit::DrawRecords().size(), 2u);
        EXPECT_EQ(kit::DrawRecords()[1].x, static_cast<float>(c.x)) << c.label;
        EXPECT_EQ(kit::DrawRecords()[1].y, 47.0f);  // 40 + (35 - 20) / 2
        EXPECT_EQ(kit::DrawRecords()[1].color, 0xFFFFFFFFu);
    }
}

// The entry starts the frame after the click, ignores clicks while it runs, commits once on Enter.
TEST_F(WidgetTest, TextFieldLife) {
    EnteredLog log;
    Gui::TextField field({10.0f, 20.0f, 0.0f}, {120.0f, 99.0f, 0.0f}, "GameObject", &log);
    EXPECT_EQ(field.size.y, 30.0f);
    frame({&field});
    mouse(129, 49, true);  // bottom-right pixel of the 120 x 30 box
    frame({&field});
    EXPECT_EQ(field.state, 1);
    EXPECT_EQ(GetActiveTextInput(), -1);  // the kit gets the keyboard only on the next frame
    mouse(129, 49, false);
    frame({&field}, true);
    EXPECT_EQ(GetActiveTextInput(), field.input);
    bool live = false;
    for (const kit::DrawRecord& r : kit::DrawRecords())
        live |= r.text == "GameObject" && r.color == 0xFFFFFFFFu;
    EXPECT_TRUE(live);  // the live entry, preloaded with the committed text
    kit::PressTextKey(KEY_BACKSPACE);
    kit::TypeText("s!");
    mouse(500, 500, true);  // a click elsewhere does not end the entry
    frame({&field});
    mouse(500, 500, false);
    frame({&field});
    EXPECT_EQ(field.state, 1);
    EXPECT_TRUE(log.texts.empty());
    kit::PressTextKey(KEY_RETURN);
    frame({&field});
    frame({&field});
    EXPECT_EQ(field.state, 0);
    EXPECT_EQ(log.texts, (std::vector<std::string>{"GameObjecs!"}));
    EXPECT_EQ(field.getText(), "GameObjecs!");

    // A 30-character two-byte entry is cut at a whole character to fit the 32-byte commit.
    mouse(20, 30, true);
    frame({&field});
    mouse(20, 30, false);
    frame({&field});
    kit::PressTextKey(KEY_HOME);
    std::string kana;
    for (int i = 0; i < 30; i++) kana += reinterpret_cast<const char*>(u8"名");
    kit::TypeText(kana.c_str());
    kit::PressTextKey(KEY_RETURN);
    frame({&field});
    std::string fifteen;
    for (int i = 0; i < 15; i++) fifteen += "名";
    EXPECT_EQ(field.getText(), fifteen);  // 19 fitted before the old text, the commit keeps 30 bytes
    EXPECT_EQ(log.texts.size(), 2u);
}

// A press on the title bar grabs the window; it follows the mouse from the third frame of the grab
// up to the frame that sees the release.
TEST_F(WidgetTest, WindowDragFrames) {
    ProbeWindow w;
    w.setup({100.0f, 100.0f, 0.0f}, {300.0f, 200.0f, 0.0f}, "Probe");
    w.setVisible(true);
    struct Step {
        int x, y;
        bool down;
        int dragState;
        float left, top;
    } steps[] = {
        {150, 110, false, 0, 100, 100},  // hovering the title bar
        {150, 110, true, 1, 100, 100},   // grabbed
        {160, 120, true, 2, 100, 100},   // this movement is not applied
        {170, 130, true, 2, 110, 110},  {171, 140, true, 2, 111, 120},
        {175, 140, false, 3, 115, 120},  // the release frame still moves
        {200, 200, false, 0, 115, 120}, {200, 200, false, 0, 115, 120},
    };
    for (const Step& s : steps) {
        mouse(s.x, s.y, s.down);
        frame({&w});
        EXPECT_EQ(w.dragState, s.dragState) << s.x << "," << s.y;
        EXPECT_EQ(w.position.x, s.left);
        EXPECT_EQ(w.position.y, s.top);
    }
    EXPECT_EQ(w.getContentOrigin().x, 120.0f);
    EXPECT_EQ(w.getContentOrigin().y, 150.0f);

    // A button held down elsewhere and moved onto the title bar grabs it too; the body does not.
    mouse(200, 200, true);
    frame({&w});
    EXPECT_EQ(w.dragState, 0);
    mouse(200, 144, true);  // title bar: top + 25 is 145, exclusive
    frame({&w});
    EXPECT_EQ(w.dragState, 1);
}

// Hidden: the window's tracker keeps up, nothing else runs, nothing is drawn.
TEST_F(WidgetTest, HiddenWindowKeepsItsTrackerAndDoesNothingElse) {
    ProbeWindow w;
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.title, "Empty Window");
    EXPECT_EQ(w.size.x, 640.0f);
    mouse(10, 10, true);  // on the hidden title bar
    EXPECT_FALSE(w.update());
    mouse(300, 200, false);
    EXPECT_FALSE(w.update());
    EXPECT_EQ(w.dragState, 0);
    EXPECT_EQ(w.mouse.getDeltaX(), 290);
    EXPECT_EQ(w.contentUpdates, 0);
    kit::ClearDrawRecords();
    w.draw();
    EXPECT_TRUE(kit::DrawRecords().empty());
    EXPECT_EQ(w.contentDraws, 0);
    w.setVisible(true);
    EXPECT_TRUE(w.update());
    EXPECT_EQ(w.mouse.getDeltaX(), 0);  // no stale jump after showing it again
    EXPECT_EQ(w.contentUpdates, 1);
    w.draw();
    EXPECT_EQ(w.contentDraws, 1);
    // Frame, body, title bar, title, the close button (body and "X"), in that order.
    std::vector<unsigned int> colours = rectColours();
    EXPECT_EQ(colours, (std::vector<unsigned int>{0xFF202020u, 0xFF808080u, 0xFFB4B4B4u, 0xFF282828u}));
}

// The close button sits at the top right; a click ends the window for good.
TEST_F(WidgetTest, CloseButtonEndsTheWindow) {
    ProbeWindow w;
    w.setup({0.0f, 0.0f, 0.0f}, {330.0f, 550.0f, 0.0f}, "MainMenu");
    w.setVisible(true);
    frame({&w});
    EXPECT_EQ(w.closeButton->position.x, 306.0f);
    EXPECT_EQ(w.closeButton->position.y, 4.0f);
    mouse(310, 10, true);
    frame({&w});
    EXPECT_EQ(w.closes, 1);
    EXPECT_FALSE(w.alive);
    mouse(310, 10, false);
    EXPECT_FALSE(w.update());
    w.setVisible(false);
    w.setVisible(true);
    EXPECT_FALSE(w.update());  // showing it again does not bring it back
}

TEST_F(WidgetTest, CursorIsACyanDiscAtTheMouse) {
    Gui::MouseCursor cursor;
    mouse(321, 123, false);
    EXPECT_TRUE(cursor.update());
    kit::ClearDrawRecords();
    cursor.draw();
    ASSERT_EQ(kit::DrawRecords().size(), 1u);
    EXPECT_STREQ(kit::DrawRecords()[0].op, "DrawDisc");
    EXPECT_EQ(kit::DrawRecords()[0].x, 321.0f);
    EXPECT_EQ(kit::DrawRecords()[0].y, 123.0f);
    EXPECT_EQ(kit::DrawRecords()[0].color, 0xFF00FFFFu);
}

// With every text entry of the kit taken, a field cannot edit: a click leaves it idle with its text.
TEST_F(WidgetTest, TextFieldWithoutATextEntryStaysIdle) {
    while (CreateTextInput(1, 0, 0, 0, 0, 0) != -1) {
    }
    EnteredLog log;
    Gui::TextField field({0.0f, 0.0f, 0.0f}, {100.0f, 30.0f, 0.0f}, "fixed", &log);
    EXPECT_EQ(field.input, -1);
    mouse(10, 10, true);
    frame({&field});
    mouse(10, 10, false);
    frame({&field}, true);
    EXPECT_EQ(field.state, 0);
    EXPECT_EQ(field.getText(), "fixed");
    EXPECT_TRUE(log.texts.empty());
}
