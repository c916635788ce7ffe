#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Replayer.h"
#include "app/SceneId.h"
#include "kit/file.h"
#include "program/SceneCatalog.h"

TEST(SceneCatalog, EveryIdBuildsItsSceneExceptBackReservedAndExit) {
    // The game scene's backgrounds read their stage files.
    std::string oldRoot = kit::DataRoot();
    kit::SetDataRoot(TALVESK_FIXTURES "/background");
    for (int id = 0; id < SceneId::Count; id++) {
        std::shared_ptr<Scene> scene = SceneCatalog::build(id, nullptr, nullptr);
        bool noScene = id == SceneId::Back || id == SceneId::Reserved || id == SceneId::Exit;
        EXPECT_EQ(scene == nullptr, noScene) << "id " << id;
    }
    // A game scene starts recording a replay when it is built and the run's end stops it; here no run ends.
    Replayer::getInstance().stopRecording();
    kit::SetDataRoot(oldRoot);
}
