// The replay list: the first line of the list shows the header of replay 000 whatever the file holds
// (short, long or damaged); playable only when it names a chapter and a level the game has.
#include <cstring>

#include "FuzzSupport.h"
#include "menu/ReplayScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReplayScene* scene = [] {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        fuzz::require(InitializeKit() == 0, "the kit did not start");
        return new ReplayScene(nullptr, nullptr);
    }();
    fuzz::writeSaveFile("リプレイデータ/000.rpy", data, size);
    scene->buildPage();
    scene->draw();
    const ReplayCell& cell = *scene->cells[0];
    fuzz::require(cell.hasHeader(), "a replay file that opens shows no header");
    const uint8_t* h = cell.headerBytes();
    fuzz::require(
        std::memcmp(h, data, size < size_t(ReplayHeader::SIZE) ? size : size_t(ReplayHeader::SIZE)) == 0,
        "the header differs from the file's first bytes");
    fuzz::require(ReplayCell::versionOf(h).size() <= 10, "a version longer than its field");
    fuzz::require(ReplayCell::commentOf(h).size() <= 65, "a comment longer than its field");
    ReplayCell::playTimeOf(h);
    const ReplayHeader parsed = ReplayHeader::fromBytes(h);
    fuzz::require(cell.isPlayable() == (parsed.startChapter <= 6 && parsed.level <= 2), "playable disagrees");
    return 0;
}
