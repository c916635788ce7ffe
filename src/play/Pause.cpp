/*
 * Runs the pause and after-death menus as a small state machine. openForm builds the entries and
 * notes the clock; update then takes input until an entry is decided or the menu is cancelled,
 * lets the animation play out, and either closes the menu or calls carryOut. On resuming or paying
 * out, the time spent in the menu is added to the checkpoint's pausedMs, so that it does not count
 * as play time.
 */
#include "play/Pause.h"

#include <cstdio>

#include "app/ChapterData.h"
#include "app/FatalError.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "app/Toast.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/timer.h"
#include "play/IResetChapterListener.h"
#include "play/LevelItem.h"

namespace {
// True only on the first frame of a press, so a held button acts once.
bool pressed(int button) { return Pad::getInstance().getPressingCount(button) == 1; }
}  // namespace

Pause::Pause(bool singleStage, bool spellPractice, ISceneChangedListener* listener,
             IResetChapterListener* resetListener)
    : singleStage(singleStage),
      spellPractice(spellPractice),
      listener(listener),
      resetListener(resetListener) {
    for (int i = 0; i < 5; i++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/image/board/pause_select%02d.png", i);
        images[i] = LoadImageToHandle(path, 0);
    }
}

Pause::~Pause() {
    deleteItems();
    for (int image : images) FreeImageHandle(image, 0);
}

// Nulls the slots, so it can run again and draw can skip them.
void Pause::deleteItems() {
    for (LevelItem*& item : items) {
        delete item;
        item = nullptr;
    }
}

int Pause::entryPicture(int entry) const {
    switch (entry) {
        case 0:
            return afterDeath ? images[0] : images[2];
        case 1: {
            int chapter = GameData::getInstance().stage;
            return chapter == 5 || chapter == 6 ? images[4] : images[1];
        }
        default:
            return images[3];
    }
}

void Pause::openForm(bool afterDeathForm) {
    open = true;
    afterDeath = afterDeathForm;
    decided = false;
    cancelled = false;
    openFrames = 0;
    decideFrames = 0;
    cancelFrames = 0;
    selected = 0;
    openClock = GetMillisecondClock();
    // The old entries must go first, as their slots are about to be overwritten; new ones start
    // their animations afresh.
    deleteItems();
    for (int i = 0; i < ENTRY_COUNT; i++) {
        items[i] = new LevelItem(ENTRY_X, ENTRY_Y[i], entryPicture(i), i == 0);
        items[i]->setPosition(ENTRY_X, ENTRY_Y[i]);
    }
}

void Pause::openAfterDeath() { openForm(true); }

bool Pause::update(ChapterData* checkpoint) {
    if (!open) {
        if (pressed(PadButton::Start)) openForm(false);
        return true;
    }
    // In practice no entry can be chosen: the update after the opening one leaves for the
    // selection.
    if (singleStage || spellPractice) {
        Replayer::getInstance().stopRecording();
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    SE& se = SE::getInstance();
    if (!decided && !cancelled) {
        // After a death the cursor is locked for the first 65 updates and the choice for the first
        // 41, so a shot button tapped at the moment of death picks nothing.
        if (!afterDeath || openFrames > 64) {
            int old = selected;
            if (pressed(PadButton::Down)) selected = (selected + 1) % ENTRY_COUNT;
            // Two steps down are one step up among three entries: from 0 to 2. The 2 must stay
            // ENTRY_COUNT - 1.
            if (pressed(PadButton::Up)) selected = (selected + 2) % ENTRY_COUNT;
            if (selected != old) {
                items[old]->deselect();
                items[selected]->select();
                se.request[SeId::UpDown] = true;
            }
        }
        if (!afterDeath && (pressed(PadButton::Bomb) || pressed(PadButton::Start))) {
            se.request[SeId::Cancel] = true;
            for (LevelItem* item : items) item->startCancelEffect();
            cancelled = true;
            if (checkpoint != nullptr) checkpoint->pausedMs += GetMillisecondClock() - openClock;
        } else if (pressed(PadButton::Shot) && (!afterDeath || openFrames > 40)) {
            // A cancel on the same frame stands: the first choice made wins.
            for (LevelItem* item : items) item->finalize();
            decided = true;
            se.request[SeId::SelectDetail] = true;
        }
    }
    if (decided) {
        // The entries get 64 frames to play their exit before the choice takes effect.
        decideFrames++;
        if (decideFrames == 64) return carryOut(checkpoint);
    }
    if (cancelled) {
        cancelFrames++;
        if (cancelFrames == 32) {
            // The entries stay allocated after closing; the next openForm or the destructor frees
            // them.
            open = false;
            return true;
        }
    }
    // Holds the entries still at first, so in the after-death form they slide in only after the
    // delay.
    if (!afterDeath || openFrames > 40) {
        for (LevelItem* item : items) item->update();
    }
    openFrames++;
    return true;
}

void Pause::payForPlayTime(ChapterData* checkpoint) {
    // Playing back a replay earns nothing.
    if (checkpoint == nullptr || Replayer::getInstance().state == ReplayState::Playing) return;
    int now = GetMillisecondClock();
    // Play time ends where the menu opened: with clock 1000, pausedMs 0, openClock 61000 and now
    // 62500, pausedMs becomes 1500 and seconds 60.
    checkpoint->pausedMs += now - openClock;
    int seconds = (now - checkpoint->clock - checkpoint->pausedMs) / 1000;
    GameData::getInstance().addMoney(seconds);
    if (seconds > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%d円拾いました", seconds);
        Toast::getInstance().add(text);
    }
}

bool Pause::carryOut(ChapterData* checkpoint) {
    // Only resuming from the pause form pays nothing. Payment comes first because the actions
    // below may reset or remove chapter data.
    if (afterDeath || selected != 0) payForPlayTime(checkpoint);
    if (afterDeath) {
        // Done ahead of the switch, so the bombs come back whichever entry was chosen.
        restoreStoreBombs();
        switch (selected) {
            case 0:
                resetListener->resetChapter();
                afterDeath = false;
                open = false;
                cancelled = false;
                return true;
            case 1:
                return leaveToMenu();
            case 2:
                return restartFromBeginning(false);
            default:
                reportFatalError("Pause::updateで不明な_selectID", "Pause::update", 200);
        }
    }
    switch (selected) {
        case 0:
            open = false;
            cancelled = false;
            if (checkpoint != nullptr) checkpoint->pausedMs += GetMillisecondClock() - openClock;
            return true;
        case 1:
            return leaveToMenu();
        case 2:
            return restartFromBeginning(true);
        default:
            reportFatalError("Pause::updateで不明な_selectID", "Pause::update", 252);
    }
}

bool Pause::leaveToMenu() {
    Replayer& replayer = Replayer::getInstance();
    replayer.stopRecording();
    replayer.stopReplay();
    if (singleStage || spellPractice) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
    } else {
        listener->onSceneChanged(SceneId::Menu, false, nullptr, 0);
    }
    return false;
}

bool Pause::restartFromBeginning(bool alwaysStopRecording) {
    const GameData& data = GameData::getInstance();
    // Chapters 0 to 4 restart as one run from 0; any other chapter restarts itself.
    int chapter = data.stage >= 0 && data.stage <= 4 ? 0 : data.stage;
    GameScenePrm prm(chapter, data.level);
    Replayer& replayer = Replayer::getInstance();
    if (alwaysStopRecording || replayer.state == ReplayState::Recording) replayer.stopRecording();
    ChapterData::remove(chapter, data.level);
    // prm lives on this stack frame, so the listener has to read it before returning.
    listener->onSceneChanged(SceneId::Game, false, &prm, 0);
    return false;
}

// The player spends the better emergency bomb first; storeBombItemsUsed remembers which ones went since
// the checkpoint, so a death gives back exactly those, and dying again gives nothing more.
void Pause::restoreStoreBombs() {
    GameData& data = GameData::getInstance();
    if (data.storeBombsUsed > 0) {
        SavedData& saved = SavedData::getInstance();
        for (int item : {StoreItem::Blessing, StoreItem::BlessingPlus}) {
            // Only marked items come back, so one that was not spent is left as it was.
            if (data.storeBombItemsUsed & GameData::storeBombBit(item)) {
                saved.itemOwned[item] = 1;
                saved.itemEquipped[item] = 1;
            }
        }
    }
    data.storeBombsUsed = 0;
    data.storeBombItemsUsed = 0;
}

void Pause::draw() {
    if (!open) return;
    // Darkens the whole screen by half before the entries go on top.
    SetBlendRule(1, 128);
    DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
    SetBlendRule(0, 0);
    for (LevelItem* item : items) {
        if (item != nullptr) item->draw();
    }
}
