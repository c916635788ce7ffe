// The key hint under the comic pages and the pre-chapter pictures is written in half-width katakana.
// The draw records keep the text's bytes, so this test looks at the picture: the hint each scene draws,
// drawn on the GL backend, must show the glyphs of the hint's code points, painted here straight from
// the font file.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ISceneChangedListener.h"
#include "kit/GlFixture.h"
#include "menu/OpScene.h"
#include "menu/StoryPreGameScene.h"

namespace {

// The hint's characters, from the published cp932 table: ｼｮｯﾄｷｰ are U+FF7C U+FF6E U+FF6F U+FF84 U+FF77
// U+FF70, ﾎﾞﾑ U+FF8E U+FF9E U+FF91, ｽﾀ U+FF7D U+FF80, ﾌﾟ U+FF8C U+FF9F.
const char32_t HINT[] = U"ｼｮｯﾄｷｰ:進む　ﾎﾞﾑｷｰ:戻る　ｽﾀｰﾄｷｰ(Esc):ｽｷｯﾌﾟ";
constexpr int HINT_X = 5, HINT_Y = 942, HINT_SIZE = 15;

std::string fontFile() {
    const char* env = std::getenv("TALVESK_FONT");
    return env != nullptr && *env != '\0' ? env : "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
}

class NoListener : public ISceneChangedListener {
  public:
    void onSceneChanged(int, bool, const ScenePrmBase*, int) override {}
};

class HalfWidthHintPicture : public drawtest::GlScreenTest {
  protected:
    void SetUp() override {
        drawtest::GlScreenTest::SetUp();
        if (!Running()) return;
        kit::SetDataRoot(TALVESK_GAME_DIR);  // the scenes' pictures (the fixture puts its root back)
        ASSERT_TRUE(std::filesystem::exists(fontFile())) << "no font file " << fontFile();
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
        ASSERT_EQ(FT_New_Face(library_, fontFile().c_str(), 0, &face_), 0);
        FT_Set_Pixel_Sizes(face_, 0, HINT_SIZE);
    }
    void TearDown() override {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
        drawtest::GlScreenTest::TearDown();
    }

    // The screen's coverage of a white text of these code points with its top-left at (x, y), white on
    // black: the pen starts on the baseline at the face's ascender and moves by each glyph's advance.
    std::vector<int> paint(int x, int y, const std::u32string& text) const {
        std::vector<int> out(1280 * 960, 0);
        int pen = x;
        const int baseline = y + static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
        for (char32_t cp : text) {
            if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) != 0) continue;
            const int advance = static_cast<int>((face_->glyph->advance.x + 32) >> 6);
            FT_Glyph glyph = nullptr;
            if (FT_Get_Glyph(face_->glyph, &glyph) == 0 &&
                FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
                const FT_Bitmap& bm = bitmap->bitmap;
                for (int row = 0; row < static_cast<int>(bm.rows); row++) {
                    for (int col = 0; col < static_cast<int>(bm.width); col++) {
                        const int px = pen + bitmap->left + col, py = baseline - bitmap->top + row;
                        if (px < 0 || px >= 1280 || py < 0 || py >= 960) continue;
                        out[static_cast<size_t>(py) * 1280 + px] = bm.buffer[row * bm.pitch + col];
                    }
                }
            }
            if (glyph != nullptr) FT_Done_Glyph(glyph);
            pen += advance;
        }
        return out;
    }
    // Pixels of the hint's band whose red level differs from the painted coverage by more than 3.
    int mismatches(const std::vector<int>& expected) const {
        int n = 0;
        for (int y = HINT_Y - 10; y < 960; y++)
            for (int x = 0; x < 1280; x++)
                n += std::abs(Px(x, y).r - expected[static_cast<size_t>(y) * 1280 + x]) > 3;
        return n;
    }
    // The hint a scene draws, drawn again alone on a black screen with its own font and colour.
    void drawHintOf(Scene& scene) {
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
        scene.draw();
        kit::SetDrawRecording(false);
        const kit::DrawRecord* hint = nullptr;
        for (const kit::DrawRecord& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawTextWithFont" && r.x == HINT_X && r.y == HINT_Y) hint = &r;
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text, "ｼｮｯﾄｷｰ:進む　ﾎﾞﾑｷｰ:戻る　ｽﾀｰﾄｷｰ(Esc):ｽｷｯﾌﾟ");
        EXPECT_EQ(hint->color, PackColor(255, 255, 255));
        const std::string text = hint->text;
        const int font = hint->handle;
        kit::ClearDrawRecords();
        Reset();
        kit::RendererClear();
        DrawTextWithFont(HINT_X, HINT_Y, text.c_str(), PackColor(255, 255, 255), font);
        Snap();
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    NoListener listener_;
};

TEST_F(HalfWidthHintPicture, TheComicAndStoryPictureHintsShowTheirKatakanaGlyphs) {
    const std::vector<int> expected = paint(HINT_X, HINT_Y, HINT);
    int inked = 0;
    for (int v : expected) inked += v > 128;
    ASSERT_GT(inked, 200) << "the painted hint has ink";
    // The same hint with every half-width katakana one place on in the table: a different picture.
    std::u32string shifted(HINT);
    for (char32_t& c : shifted)
        if (c >= 0xFF61 && c <= 0xFF9F) c += 1;
    const std::vector<int> wrong = paint(HINT_X, HINT_Y, shifted);

    struct Shown {
        const char* scene;
        std::unique_ptr<Scene> make;
    } shown[] = {{"story pictures", std::make_unique<StoryPreGameScene>(&listener_, nullptr)},
                 {"opening comic", std::make_unique<OpScene>(&listener_, nullptr)}};
    for (Shown& s : shown) {
        SCOPED_TRACE(s.scene);
        s.make->initialize();
        drawHintOf(*s.make);
        if (HasFatalFailure()) return;
        EXPECT_EQ(mismatches(expected), 0);
        EXPECT_GT(mismatches(wrong), 100) << "the picture tells the glyphs apart";
        s.make->finalize();
    }
}

}  // namespace
