// Story and cut scenes driven frame by frame on the null kit with a scripted pad, a recording scene
// listener, and the singletons they touch put back between tests.
#pragma once
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../play/GameSceneFixture.h"
#include "../play/NullKitFixture.h"
#include "app/DebugMode.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/Scene.h"

class MenuSceneFixture : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        resetMenuWorld();
    }
    void TearDown() override {
        scene.reset();
        resetMenuWorld();
        NullKitSuite::TearDown();
    }
    static void resetMenuWorld() {
        Pad::getInstance().resetForTest();
        DebugMode& debug = DebugMode::getInstance();
        debug.enabled = debug.allowed = debug.invincible = false;
        clearSounds();
    }
    static void clearSounds() {
        for (bool& r : SE::getInstance().request) r = false;
    }
    template <class T>
    T* make(const ScenePrmBase* prm = nullptr) {
        scene = std::make_unique<T>(&listener, prm);
        scene->initialize();
        return static_cast<T*>(scene.get());
    }
    // One frame with exactly these logical buttons held; the sound requests are those of this frame.
    void step(std::initializer_list<int> held = {}) {
        const int* config = Pad::getInstance().getKeyConfig();
        int bits = 0;
        for (int b : held) bits |= 1 << config[b];
        clearSounds();
        Pad::getInstance().update(bits);
        scene->update();
        if (listener.requests.empty()) scene->draw();
    }
    void steps(int n, std::initializer_list<int> held = {}) {
        for (int i = 0; i < n; i++) step(held);
    }
    // A press: down for one frame, then up for one frame.
    void press(int button) {
        step({button});
        if (listener.requests.empty()) step();
    }
    static bool sound(int id) { return SE::getInstance().request[id]; }
    // The lines of a text of the built data set, read here byte for byte (without line breaks).
    static std::vector<std::string> dataLines(const std::string& path) {
        std::ifstream in(std::string(TALVESK_GAME_DIR) + "/" + path, std::ios::binary);
        std::vector<std::string> out;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    RecordingSceneListener listener;
    std::unique_ptr<Scene> scene;
};
