// Hold counters of the pad bits, merged with fixed keys and read through the key configuration.
#pragma once
#include "PadButton.h"
#include "Singleton.h"

class Pad : public Singleton<Pad> {
public:
    void update();
    int getPressingCount(int button) const;  // a PadButton
    const int* getKeyConfig() const { return keyConfig; }
    void setKeyConfig(const int* config);
    const int* getCounts() const { return count; }  // the 16 pad-bit counts
    void setCounts(const int* counts);              // replaces all 16 (replay playback)
    void save() const;

private:
    friend class Singleton<Pad>;
    Pad() = default;
    int keyConfig[PAD_BUTTON_COUNT] = {1, 3, 2, 0, 5, 4, 11, 12, 8};
    int count[16] = {};
};
