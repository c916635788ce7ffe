// The stand-in data set holds everything the backgrounds read: every stage file parses with its
// required elements, and every picture and model it names loads.
#include <gtest/gtest.h>

#include "BackgroundFixture.h"
#include "background/Background01.h"
#include "background/Background01spell.h"
#include "background/Background05.h"
#include "background/BackgroundPH.h"
#include "background/ModelTileBackground.h"
#include "kit/image.h"

namespace {
// Runs on the shared background fixture but with the kit reading from TALVESK_GAME_DIR, so the
// names in the stage files resolve against that directory.
class StageData : public BackgroundFixture {
  protected:
    void SetUp() override {
        BackgroundFixture::SetUp();
        // Set after the base SetUp, so that this root is the one in force when the test builds its
        // backgrounds.
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
};
}  // namespace

TEST_F(StageData, EveryStageFindsAllItsPicturesAndModels) {
    for (int stage = 0; stage < 7; stage++) {
        SCOPED_TRACE(stage);
        Background* bg = nullptr;
        Background* spell = nullptr;
        createBackground(stage, &bg, &spell);
        if (auto* tiles = dynamic_cast<ModelTileBackground*>(bg)) {
            // Stage 1 is the odd one out: it needs at least ten textures and no models at all,
            // while any other tile stage needs at least one of each.
            EXPECT_GE(tiles->textures.size(), stage == 1 ? 10u : 1u);
            for (int t : tiles->textures) EXPECT_GT(t, 0);
            for (int m : tiles->models) EXPECT_GT(m, 0);
            EXPECT_EQ(tiles->models.empty(), stage == 1);
        } else if (auto* forest = dynamic_cast<Background01*>(bg)) {
            EXPECT_GT(forest->floorImage, 0);
            EXPECT_GT(forest->woodImage, 0);
        } else if (auto* corridor5 = dynamic_cast<Background05*>(bg)) {
            EXPECT_GT(corridor5->corridor->images[0], 0);
            EXPECT_GT(corridor5->corridor->images[1], 0);
        } else if (auto* corridorPH = dynamic_cast<BackgroundPH*>(bg)) {
            EXPECT_GT(corridorPH->corridor->images[0], 0);
        } else {
            ADD_FAILURE() << "unexpected background";
        }
        // The spell-card strips: 879 rows high and at least the play field wide.
        auto* strips = dynamic_cast<Background01spell*>(spell);
        // Ends the test at once if the cast failed, because the loop below dereferences strips.
        ASSERT_NE(strips, nullptr);
        for (int image : strips->images) {
            int w = 0, h = 0;
            ASSERT_EQ(QueryImageSize(image, &w, &h), 0);
            EXPECT_EQ(h, 879);
            EXPECT_GE(w, 896);
        }
        // The test owns both objects that createBackground hands back and frees them before the
        // next stage is built.
        delete bg;
        delete spell;
    }
}
