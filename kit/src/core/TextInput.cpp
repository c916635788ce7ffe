// Text entry handles. Each keeps one line of cp932 text and a caret; one handle at a time has the
// keyboard. Typed text arrives as UTF-8 (the platform's text events), is converted to cp932 and
// taken character by character as long as the handle's limits allow.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/Backend.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "kit/text.h"
#include "render/Renderer.h"

namespace {

// Limits the inputs alive at once, not the number ever created, since deleted slots are used
// again.
constexpr int kMaxInputs = 256;
constexpr int kStateEditing = 0, kStateFinished = 1, kStateCancelled = 2;

// One slot of g_inputs. Its handle is the slot index plus one, and a slot that is not alive is
// free for the next CreateTextInput.
struct TextInput {
    bool alive = false;
    // Counted in characters: a two-byte character uses up one, not two.
    int maxChars = 0;
    bool allowCancel = false;
    bool singleByteOnly = false, digitsOnly = false, doubleByteOnly = false;
    std::string text;  // cp932
    size_t caret = 0;  // byte offset, always at a character boundary
    int state = kStateEditing;
};

std::vector<TextInput> g_inputs;
int g_focus = -1;           // handle with the keyboard
// Kept apart from the handle's text, so it counts toward no limit and is lost when the focus is
// dropped.
std::string g_composition;  // cp932: the input method's unfinished text

// Handle 1 is g_inputs[0], so 0 and -1 find nothing and callers can pass g_focus unchecked. The
// pointer goes stale once g_inputs grows or is cleared, so it must not be kept between calls.
TextInput* findInput(int handle) {
    if (handle <= 0 || handle > static_cast<int>(g_inputs.size())) return nullptr;
    TextInput& input = g_inputs[static_cast<size_t>(handle - 1)];
    return input.alive ? &input : nullptr;
}

void textEvents(bool on) {
    if (kit::Backend* backend = kit::ActiveBackend()) backend->setTextEvents(on);
}

// Leaves the handle's text and state alone; callers that end an entry set its state themselves.
void dropFocus() {
    g_focus = -1;
    g_composition.clear();
    textEvents(false);
}

// A lead byte at the very end counts as one byte, so a walk over damaged text cannot step past the
// end.
size_t charLength(const std::string& s, size_t at) {
    if (at + 1 < s.size() && kit::IsCp932LeadByte(static_cast<unsigned char>(s[at]))) return 2;
    return 1;
}

int charCount(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += charLength(s, i)) n++;
    return n;
}

// Start of the character before the byte offset.
size_t previousChar(const std::string& s, size_t at) {
    // Walks from the front because a trail byte can look like a lead byte or plain ASCII, so
    // stepping backwards could split a character. For the bytes 82 A0 41, offset 3 gives 2 and
    // offset 2 gives 0.
    size_t start = 0;
    for (size_t i = 0; i < at; i += charLength(s, i)) start = i;
    return start;
}

bool accepts(const TextInput& input, const std::string& ch) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    // This also refuses line feeds and tabs, which keeps the text on one line.
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) return false;  // control characters
    if (input.singleByteOnly && ch.size() != 1) return false;
    if (input.doubleByteOnly && ch.size() != 2) return false;
    if (input.digitsOnly && !(ch.size() == 1 && c >= '0' && c <= '9')) return false;
    return true;
}

// Inserts characters at the caret while the limit allows (a cut at the limit drops the rest).
void insert(TextInput& input, const std::string& cp932) {
    int count = charCount(input.text);
    for (size_t i = 0; i < cp932.size();) {
        size_t len = charLength(cp932, i);
        std::string ch = cp932.substr(i, len);
        i += len;
        // Refused characters are skipped before the limit is tested, so they use up no room: with
        // digitsOnly and maxChars 3, "1a234" becomes "123".
        if (!accepts(input, ch)) continue;
        if (count >= input.maxChars) break;
        input.text.insert(input.caret, ch);
        input.caret += ch.size();
        count++;
    }
}

}  // namespace

int CreateTextInput(int maxChars, int allowCancel, int singleByteOnly, int digitsOnly, int doubleByteOnly,
                    int multiLine) {
    (void)multiLine;  // every entry is one line: Enter ends it
    if (maxChars <= 0) return -1;
    size_t slot = 0;
    while (slot < g_inputs.size() && g_inputs[slot].alive) slot++;
    if (slot == g_inputs.size()) {
        if (g_inputs.size() >= kMaxInputs) return -1;
        g_inputs.emplace_back();
    }
    // The reference is taken after emplace_back, which may move the elements.
    TextInput& input = g_inputs[slot];
    input = TextInput{};
    input.alive = true;
    input.maxChars = maxChars;
    input.allowCancel = allowCancel != 0;
    input.singleByteOnly = singleByteOnly != 0;
    input.digitsOnly = digitsOnly != 0;
    input.doubleByteOnly = doubleByteOnly != 0;
    return static_cast<int>(slot) + 1;
}

int DeleteTextInput(int handle) {
    TextInput* input = findInput(handle);
    if (input == nullptr) return -1;
    *input = TextInput{};
    // If the focus stayed, the next input created in this slot would get the same handle and
    // receive the keyboard unasked.
    if (g_focus == handle) dropFocus();
    return 0;
}

int ActivateTextInput(int handle) {
    if (handle == -1) {
        if (g_focus != -1) dropFocus();
        return 0;
    }
    TextInput* input = findInput(handle);
    if (input == nullptr) return -1;
    // A finished or cancelled input can be edited again: its text is kept and the caret goes to
    // the end. An input that loses the keyboard to this one keeps its state.
    input->state = kStateEditing;
    input->caret = input->text.size();
    g_focus = handle;
    g_composition.clear();
    textEvents(true);
    return 0;
}

int GetActiveTextInput() { return g_focus; }

int SetTextInputString(int handle, const char* text) {
    TextInput* input = findInput(handle);
    if (input == nullptr || text == nullptr) return -1;
    input->text.clear();
    input->caret = 0;
    // Goes through insert, so a text set by the game obeys the same filters and limit as typed
    // text, and the caret ends up behind it.
    insert(*input, text);
    return 0;
}

int GetTextInputState(int handle) {
    TextInput* input = findInput(handle);
    return input ? input->state : -1;
}

int GetTextInputString(int handle, char* buffer, int bufferSize) {
    TextInput* input = findInput(handle);
    if (input == nullptr || buffer == nullptr || bufferSize <= 0) return -1;
    const std::string& s = input->text;
    // One byte is reserved for the terminator, and the copy stops at a whole character. Two
    // double-byte characters with bufferSize 4 leave room for 3 bytes, so one character is copied
    // and 2 is returned.
    size_t room = static_cast<size_t>(bufferSize) - 1, used = 0;
    while (used < s.size()) {
        size_t len = charLength(s, used);
        if (used + len > room) break;
        used += len;
    }
    std::memcpy(buffer, s.data(), used);
    buffer[used] = '\0';
    return static_cast<int>(used);
}

int DrawTextInput(int x, int y, int handle) {
    TextInput* input = findInput(handle);
    if (input == nullptr) return -1;
    const unsigned int white = PackColor(255, 255, 255);
    DrawTextDefault(x, y, input->text.c_str(), white);
    if (g_focus == handle) {
        int font = kit::render::DefaultFontHandle();
        // The caret offset is also the byte length of the text to its left, so that part's width
        // gives the caret's place.
        int caretX = x + MeasureTextWidth(input->text.c_str(), static_cast<int>(input->caret), font);
        DrawRectShape(caretX, y, caretX + 2, y + 18, white, 1);
    }
    return 0;
}

int DrawImeComposition(int x, int y) {
    if (g_focus == -1 || g_composition.empty()) return 0;
    const unsigned int white = PackColor(255, 255, 255);
    int font = kit::render::DefaultFontHandle();
    int width = MeasureTextWidth(g_composition.c_str(), static_cast<int>(g_composition.size()), font);
    // The box goes first because the text and underline are drawn over it. With x 100 and width 40
    // it spans 100 to 144, which leaves 2 pixels on either side of the text.
    DrawRectShape(x, y, x + width + 4, y + 22, PackColor(0, 0, 0), 1);
    DrawTextDefault(x + 2, y + 2, g_composition.c_str(), white);
    DrawRectShape(x + 2, y + 19, x + 2 + width, y + 20, white, 1);  // the composition is underlined
    return 0;
}

namespace kit {

// Without a focused input the text is dropped. A character that cp932 lacks arrives as '?' and is
// then filtered like any other.
void TypeText(const char* utf8) {
    TextInput* input = findInput(g_focus);
    if (input == nullptr || utf8 == nullptr) return;
    insert(*input, Utf8ToCp932(utf8));
}

void PressTextKey(int code) {
    TextInput* input = findInput(g_focus);
    if (input == nullptr) return;
    std::string& s = input->text;
    switch (code) {
        case KEY_RETURN:
        case KEY_PAD_ENTER:
            input->state = kStateFinished;
            // The state is set for the game to poll with GetTextInputState; the text stays
            // readable until the handle is deleted or changed.
            dropFocus();
            break;
        case KEY_ESCAPE:
            // Without allowCancel, Escape does nothing and the input keeps the keyboard. A
            // cancelled input keeps its text too.
            if (input->allowCancel) {
                input->state = kStateCancelled;
                dropFocus();
            }
            break;
        case KEY_BACKSPACE:
            if (input->caret > 0) {
                size_t start = previousChar(s, input->caret);
                s.erase(start, input->caret - start);
                input->caret = start;
            }
            break;
        case KEY_DELETE:
            // The caret stays where it is, and the next character moves up to it.
            if (input->caret < s.size()) s.erase(input->caret, charLength(s, input->caret));
            break;
        case KEY_LEFT:
            if (input->caret > 0) input->caret = previousChar(s, input->caret);
            break;
        case KEY_RIGHT:
            if (input->caret < s.size()) input->caret += charLength(s, input->caret);
            break;
        case KEY_HOME:
            input->caret = 0;
            break;
        case KEY_END:
            input->caret = s.size();
            break;
        default:
            break;
    }
}

// Each call replaces the whole composition; null or an empty text removes it.
void SetImeComposition(const char* utf8) {
    if (g_focus == -1) return;
    g_composition = utf8 ? Utf8ToCp932(utf8) : std::string();
}

// Every handle given out before becomes invalid, and numbering starts again at 1.
void ResetTextInputs() {
    g_inputs.clear();
    dropFocus();
}

}  // namespace kit
