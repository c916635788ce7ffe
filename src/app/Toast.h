// Short on-screen messages shown one after another at the bottom of the screen, over every scene.
#pragma once
#include <deque>
#include <string>

#include "app/Singleton.h"

class Toast : public Singleton<Toast> {
  public:
    void add(const char* text);
    void add(const std::string& text) { add(text.c_str()); }
    void update();
    void draw();

    // Box and text strength of the front message after n frames on screen.
    static int boxStrength(int n) { return n <= 180 ? 169 : (244 - n) * 169 / 64; }
    static int textStrength(int n) { return n <= 180 ? 255 : (244 - n) * 255 / 64; }

    const std::deque<std::string>& getMessages() const { return messages; }
    int getCounter() const { return counter; }
    void resetForTest() {
        messages.clear();
        counter = 0;
    }

  private:
    friend class Singleton<Toast>;
    Toast();
    ~Toast();
    std::deque<std::string> messages;
    int counter = 0;
    int font = -1;
};
