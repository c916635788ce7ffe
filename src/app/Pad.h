// Hold counters of the 16 pad bits, merged with fixed keyboard keys and read through the key
// configuration (the pad bit each logical button reads), which lives in SavedData/Keyconfig.dat.
#pragma once
#include <string>

#include "app/PadButton.h"
#include "app/Singleton.h"

constexpr int PAD_BIT_COUNT = 16;

class Pad : public Singleton<Pad> {
  public:
    static const int DEFAULT_KEY_CONFIG[PAD_BUTTON_COUNT];

    // Once per frame, right after Keyboard::update: reads the first pad and counts.
    void update();
    // The counting step on given pad bits (bit 0 down, 1 left, 2 right, 3 up, 4.. the buttons).
    void update(int bits);
    int getPressingCount(int button) const;  // a PadButton; 0 for anything else
    int getBitCount(int bit) const;          // a pad bit's count; 0 outside 0..15
    const int* getCounts() const { return count; }
    void setCounts(const int* counts);  // all 16 (the replay player)

    const int* getKeyConfig() const { return keyConfig; }
    // Replaces all nine entries; a configuration with a bit outside 0..15 is refused (debug line).
    void setKeyConfig(const int* config);
    // Writes the key configuration file; a file that can't be written is a fatal error.
    void save() const;

    static std::string keyConfigPath();  // cp932
    // Tests only: counters to 0 and the key configuration read again, as at construction.
    void resetForTest();

  private:
    friend class Singleton<Pad>;
    Pad();
    void loadKeyConfig();
    int keyConfig[PAD_BUTTON_COUNT] = {};
    int count[PAD_BIT_COUNT] = {};
};

// The menus' cursor repeat: frames 1, 24, 27, 30, ... of a hold.
bool isPadRepeat(int button);
