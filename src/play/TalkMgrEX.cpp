/*
 * Runs the talk with four opponents in place of one. It shares the base's script reading, typing
 * and counter handling, but keeps its own portraits and face lists, and speaker numbers 1 to 4
 * choose among them. Since the base's setSpeaker is not virtual, each method here that changes the
 * line or begins a block calls this class's version itself.
 */
#include "play/TalkMgrEX.h"

#include "app/GameCounter.h"
#include "app/MusicMgr.h"
#include "kit/image.h"

const int TalkMgrEX::specialFaces[EX_OPPONENTS] = {2, 10, 3, 13};

namespace {
// Added to TalkEnemy's resting place of (360, 150), these put the four at x = 210, 310, 410 and
// 510, y = 100.
const int kOffsets[EX_OPPONENTS][2] = {{-150, -50}, {-50, -50}, {50, -50}, {150, -50}};
}

TalkMgrEX::TalkMgrEX(GameEnding* ending, MusicMgr* music, Boss* boss) : TalkMgr(ending, music, boss) {
    for (int k = 0; k < EX_OPPONENTS; k++) {
        exOpponentFaces[k].reserve(FACE_COUNT);
        exOpponents[k].dx = kOffsets[k][0];
        exOpponents[k].dy = kOffsets[k][1];
    }
    // Only the faces the script uses: 0, 1 and each opponent's own.
    for (int i = 0; i < FACE_COUNT; i++) {
        for (int k = 0; k < EX_OPPONENTS; k++) {
            const bool used = i == 0 || i == 1 || i == specialFaces[k];
            // The -1 entries keep each list indexed by expression number, so a script line using
            // another face would get -1.
            exOpponentFaces[k].push_back(used ? loadFace(talkNames[8 + k], i) : -1);
        }
    }
    heroine.image = heroineFaces[2];
    for (int k = 0; k < EX_OPPONENTS; k++) exOpponents[k].image = exOpponentFaces[k][specialFaces[k]];
    // The base constructor ran its own setSpeaker, which knows only the single opponent, so the
    // first line is applied again here.
    setSpeaker();
}

TalkMgrEX::~TalkMgrEX() {
    for (auto& faces : exOpponentFaces) {
        for (int h : faces) FreeImageHandle(h);
    }
}

void TalkMgrEX::clearSpeaking() {
    heroine.speaking = false;
    for (TalkEnemy& e : exOpponents) e.speaking = false;
}

void TalkMgrEX::setSpeaker() {
    const DialogueLine* l = lineAt(line);
    if (l == nullptr || l->expression < 0 || l->expression >= FACE_COUNT) return;
    TalkBase* chosen = nullptr;
    if (l->speaker == 0) {
        heroine.image = heroineFaces[l->expression];
        chosen = &heroine;
    } else if (l->speaker >= 1 && l->speaker <= EX_OPPONENTS) {
        TalkEnemy& e = exOpponents[l->speaker - 1];
        e.image = exOpponentFaces[l->speaker - 1][l->expression];
        chosen = &e;
    }
    if (chosen == nullptr) return;
    // Cleared only once a speaker is found: a line with an unknown speaker or expression leaves
    // the previous one talking.
    clearSpeaking();
    chosen->speaking = chosen->hasSpoken = true;
}

bool TalkMgrEX::update() {
    bool startedThisFrame = false;
    if (!talking) {
        startedThisFrame = startsNow();
        if (startedThisFrame) setSpeaker();
        if (!talking) return false;
    }
    GameCounter::getInstance().holdThisFrame();
    if (advancePressed()) {
        const DialogueLine* next = lineAt(line + 1);
        // The ending depends on the next line's SPEAKER_END mark or the table's end, not on
        // afterBattle; a textless line with another speaker only closes the block.
        if (next == nullptr || next->speaker == SPEAKER_END) {
            startEnding();
        } else {
            line += 1;
            typedLength = 0;
            lineFrame = 0;
            if (!hasText(line)) {
                talking = false;
                // Music that is already playing is left to run on rather than started again.
                if (music != nullptr && !music->isPlaying()) music->play(true);
                releaseCounter(startedThisFrame);
                clearSpeaking();
                heroine.reset();
                for (TalkEnemy& e : exOpponents) e.reset();
                line += 1;
                afterBattle = true;
                return false;
            }
            setSpeaker();
        }
    }
    heroine.update();
    for (TalkEnemy& e : exOpponents) e.update();
    lineFrame += 1;
    typeNextCharacter();
    return false;
}

void TalkMgrEX::draw() {
    if (!talking) return;
    if (heroine.hasSpoken) heroine.draw();
    for (TalkEnemy& e : exOpponents) e.draw();
    for (TalkEnemy& e : exOpponents) {
        // Draws the speaker a second time, over neighbours that stand only 100 pixels apart.
        if (e.speaking) e.draw();
    }
    drawTextBox();
}

int TalkMgrEX::getCutInFace() {
    const int n = music != nullptr ? music->bossThemeCycle : 0;
    // Theme 3 shows exOpponentFaces[2][0]; a cycle of 0 or above 4, or no music manager, falls
    // back to the base's face.
    if (chapter == 5 && GameCounter::getInstance().get() >= 9200 && n >= 1 && n <= EX_OPPONENTS)
        return exOpponentFaces[n - 1][0];
    return TalkMgr::getCutInFace();
}

// Repeats the base's steps because the inherited method would call the base's setSpeaker and light
// the wrong portrait.
void TalkMgrEX::startTalk() {
    if (!hasText(line)) {
        startEnding();
        return;
    }
    talking = true;
    setSpeaker();
}

void TalkMgrEX::restartPreBattleTalk() {
    rewindScript();
    resetPortrait(opponent, opponentFaces.empty() ? -1 : opponentFaces[0]);
    // This also clears hasSpoken, so draw hides the heroine until a line of hers comes up.
    resetPortrait(heroine, heroineFaces.size() > 2 ? heroineFaces[2] : -1);
    for (int k = 0; k < EX_OPPONENTS; k++) {
        const std::vector<int>& faces = exOpponentFaces[k];
        resetPortrait(exOpponents[k], specialFaces[k] < int(faces.size()) ? faces[specialFaces[k]] : -1);
    }
    // No boss theme plays in this chapter before the first block ends: the turn of the boss themes (and
    // of the cut-in faces that follow it) starts again from the first chapter's.
    if (music != nullptr) music->bossThemeCycle = 0;
    setSpeaker();
}
