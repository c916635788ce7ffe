// One line of the replay list: what the header of one replay file says about its run.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/ReplayFile.h"
#include "app/Task.h"

class ReplayCell : public Task {
  public:
    ReplayCell(int x, int y, int number, int cellImage, int selectedImage, int font);

    bool update() override { return true; }
    void draw() override;

    // From the header bytes (ReplayHeader::SIZE of them): the eight mark columns (chapters 1 to 7 the
    // run covers, then the flag column), the version (at most its 10 bytes) and the comment (at most 65).
    static void marksOf(const uint8_t* header, bool marks[8]);
    static std::string versionOf(const uint8_t* header);
    static std::string commentOf(const uint8_t* header);
    // The play time as the list shows it: minutes and seconds.
    static std::string playTimeOf(const uint8_t* header);

    bool hasHeader() const { return header != nullptr; }
    const uint8_t* headerBytes() const { return header.get(); }
    // The header names a chapter and a level the game has.
    bool isPlayable() const;

    int x, y;
    int number;
    int font;
    int cellImage;
    int selectedImage;
    bool selected = false;
    std::unique_ptr<uint8_t[]>
        header;           // the first bytes of the file, zero-filled; none when it does not open
    char path[128] = {};  // relative to the saved-data folder (cp932)
};
