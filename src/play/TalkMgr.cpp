/*
 * Plays a chapter's script as blocks of lines parted by a line without text. update waits for the
 * boss's talk frame, then holds the game counter each frame, moves on when a line is confirmed,
 * and types the current line while the portraits animate. Closing the first block releases the
 * counter and leaves line on the next block, which begins when startTalk is called. Confirming the
 * last line after the battle starts the ending instead.
 */
#include "play/TalkMgr.h"

#include <cstdio>
#include <cstring>

#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/MusicMgr.h"
#include "app/Pad.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "play/Boss.h"
#include "play/GameEnding.h"
#include "play/TypedText.h"

TalkMgr::TalkMgr(GameEnding* ending, MusicMgr* music, Boss* boss) : ending(ending), music(music), boss(boss) {
    chapter = GameData::getInstance().stage;
    // Outside the table script stays null; lineAt then returns null for every index, so no block
    // ever starts by itself.
    script = chapter >= 0 && chapter < DIALOGUE_CHAPTERS ? dialogueScript[chapter] : nullptr;
    const char* opponentFolder =
        chapter >= 0 && chapter + 8 < TALK_NAME_COUNT ? talkNames[chapter + 8] : nullptr;
    heroineFaces.reserve(FACE_COUNT);
    opponentFaces.reserve(FACE_COUNT);
    for (int i = 0; i < FACE_COUNT; i++) {
        heroineFaces.push_back(loadFace(talkNames[7], i));
        // The -1 entries keep the list at FACE_COUNT, so setSpeaker can index it without a further
        // check.
        opponentFaces.push_back(opponentFolder != nullptr ? loadFace(opponentFolder, i) : -1);
    }
    heroine.image = heroineFaces[0];
    opponent.image = opponentFaces[0];
    textBackBlue = LoadImageToHandle("dat/image/talk/textBackBlue.png");
    textBackRed = LoadImageToHandle("dat/image/talk/textBackRed.png");
    font = MakeFontHandle("メイリオ", 20, 3, 19);
    typedLength = 0;
    lineFrame = 0;
    setSpeaker();
}

TalkMgr::~TalkMgr() {
    for (int h : heroineFaces) FreeImageHandle(h);
    for (int h : opponentFaces) FreeImageHandle(h);
    FreeImageHandle(textBackBlue);
    FreeImageHandle(textBackRed);
    FreeFontHandle(font);
}

int TalkMgr::loadFace(const char* folder, int expression) {
    char path[256];
    std::snprintf(path, sizeof path, "dat/image/talk/%s/%s.png", folder, faceFileNames[expression]);
    return LoadImageToHandle(path);
}

// The bounds check for all script reads: callers may pass line + 1 or a line past the end and get
// null.
const DialogueLine* TalkMgr::lineAt(int index) const {
    if (script == nullptr || index < 0 || index >= DIALOGUE_LINES) return nullptr;
    return &script[index];
}

bool TalkMgr::hasText(int index) const {
    const DialogueLine* l = lineAt(index);
    return l != nullptr && l->text != nullptr;
}

// Not virtual: the methods of this class always call this version. Speaker 0 is the heroine, any
// other value the opponent; a line with an expression out of range leaves both portraits as they
// were.
void TalkMgr::setSpeaker() {
    const DialogueLine* l = lineAt(line);
    if (l == nullptr || l->expression < 0 || l->expression >= FACE_COUNT) return;
    if (l->speaker == 0) {
        heroine.image = heroineFaces[l->expression];
        heroine.speaking = heroine.hasSpoken = true;
        opponent.speaking = false;
    } else {
        opponent.image = opponentFaces[l->expression];
        opponent.speaking = opponent.hasSpoken = true;
        heroine.speaking = false;
    }
}

bool TalkMgr::advancePressed() {
    Pad& pad = Pad::getInstance();
    return pad.getPressingCount(PadButton::Shot) == 1 || pad.getPressingCount(PadButton::Dress) > 0;
}

// When update calls this, talking and line stay as they are, so the last line remains on show and
// the counter stays held.
void TalkMgr::startEnding() {
    if (ending != nullptr) ending->started = true;
    if (music != nullptr) music->stop();
}

void TalkMgr::releaseCounter(bool startedThisFrame) {
    GameCounter& counter = GameCounter::getInstance();
    // Withdraws the hold that update asked for earlier in the same frame; a counter held at 500
    // then goes on to 501.
    counter.cancelHold();
    // A talk that ends on the frame it began (a one-line block confirmed at once) leaves the counter to
    // count on as usual: moving it on here would carry it past the frame at which the boss appears.
    if (!startedThisFrame) counter.set(counter.get() + 1);
}

bool TalkMgr::startsNow() {
    // Only the first block waits for the talk's frame; every later one begins at the boss's call.
    if (boss == nullptr || afterBattle || !hasText(line)) return false;
    // The match is exact: a counter that jumps over this frame does not start the block.
    if (GameCounter::getInstance().get() != boss->getTalkStartFrame()) return false;
    if (music != nullptr) music->stop();
    talking = true;
    return true;
}

void TalkMgr::typeNextCharacter() {
    const DialogueLine* l = lineAt(line);
    if (l == nullptr || l->text == nullptr) return;
    // typedLength is an offset in bytes, matching strlen here and the cut in drawTextBox.
    typedLength = typeOneCharacter(l->text, static_cast<int>(std::strlen(l->text)), typedLength);
}

bool TalkMgr::update() {
    bool startedThisFrame = false;
    if (!talking) {
        startedThisFrame = startsNow();
        if (startedThisFrame) setSpeaker();
        if (!talking) return false;
    }
    // Must come before the confirmation below, because closing a block cancels this hold.
    GameCounter::getInstance().holdThisFrame();
    if (advancePressed()) {
        if (afterBattle && !hasText(line + 1)) {
            startEnding();
        } else {
            line += 1;
            typedLength = 0;
            lineFrame = 0;
            if (!hasText(line)) {
                talking = false;
                if (music != nullptr) music->play(true);
                releaseCounter(startedThisFrame);
                // Clears the entry state so that the portraits fade in again when the next block
                // begins.
                heroine.reset();
                opponent.reset();
                line += 1;
                afterBattle = true;
                return false;
            }
            setSpeaker();
        }
    }
    heroine.update();
    opponent.update();
    lineFrame += 1;
    typeNextCharacter();
    return false;
}

void TalkMgr::startTalk() {
    // A block with no line (the further chapter has none after its first) ends the talk at once, as the
    // confirmation of a last line would.
    if (!hasText(line)) {
        startEnding();
        return;
    }
    talking = true;
    setSpeaker();
}

// Leaves the script where closing the first block would, but does not touch the music. It walks on
// from the current line, so it must be called while that is still in the first block; the loop
// ends at the table's end at the latest.
void TalkMgr::skipPreBattleTalk() {
    while (hasText(line)) line += 1;
    talking = false;
    releaseCounter(false);
    heroine.reset();
    opponent.reset();
    line += 1;
    afterBattle = true;
}

// TalkBase::reset leaves the slide, the speaking flags and the picture alone, so they are set
// here.
void TalkMgr::resetPortrait(TalkBase& portrait, int face) {
    portrait.reset();
    portrait.slide = 0.0f;
    portrait.speaking = false;
    portrait.hasSpoken = false;
    portrait.image = face;
}

void TalkMgr::rewindScript() {
    line = 0;
    typedLength = 0;
    lineFrame = 0;
    talking = false;
    afterBattle = false;
}

void TalkMgr::restartPreBattleTalk() {
    rewindScript();
    resetPortrait(heroine, heroineFaces.empty() ? -1 : heroineFaces[0]);
    resetPortrait(opponent, opponentFaces.empty() ? -1 : opponentFaces[0]);
    // Comes last: it reads the rewound line, and resetPortrait would clear the speaking flag it
    // sets.
    setSpeaker();
}

void TalkMgr::drawTextBox() {
    const DialogueLine* l = lineAt(line);
    if (l == nullptr || l->text == nullptr) return;
    DrawImageAt(62, 800, l->speaker == 0 ? textBackBlue : textBackRed, 1);
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", l->text);
    // Hides the part not typed yet; text beyond 255 bytes has already been cut by the copy.
    if (typedLength >= 0 && typedLength < static_cast<int>(sizeof buffer)) buffer[typedLength] = '\0';
    int offset = 0;
    const bool fading = lineFrame < 16;
    if (fading) {
        SetBlendRule(1, lineFrame * 16);
        // The words drop into place as they fade in: frame 1 draws 15 pixels high at strength 16,
        // frame 15 one pixel high at 240. The box is drawn before the blend is set and stays
        // solid.
        offset = lineFrame - 16;
    }
    const unsigned int white = PackColor(255, 255, 255);
    if (l->speaker >= 0 && l->speaker < TALK_SPEAKERS)
        DrawTextWithFont(90, 825 + offset, talkNames[l->speaker], white, font);
    DrawTextWithFont(75, 865 + offset, buffer, white, font);
    if (fading) SetBlendRule(0, 0);
}

void TalkMgr::draw() {
    if (!talking) return;
    heroine.draw();
    opponent.draw();
    drawTextBox();
}

int TalkMgr::getCutInFace() { return opponentFaces.empty() ? -1 : opponentFaces[0]; }
