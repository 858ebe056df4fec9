// The alert's font in the browser build: stb_truetype opens the Debian font
// the page bundles and draws glyphs with coverage, and a file that is not a
// font is refused with one line.
#include <gtest/gtest.h>

#include <string>

#include "render/FontFace.h"
#include "stage/base/Log.h"

using namespace stage;

TEST(WebFont, TheBundledFontDrawsGlyphsAtTheAskedSize) {
    std::unique_ptr<FontFace> face = FontFace::open(CLINIC_WEB_FONT);
    ASSERT_NE(face, nullptr);
    for (unsigned px : {12u, 20u, 25u}) {
        face->setPixelSize(px);
        EXPECT_GE(face->lineHeight(), static_cast<int>(px)) << px;
        EXPECT_GT(face->ascender(), 0) << px;
        FontFace::Glyph g;
        ASSERT_TRUE(face->glyph('W', g)) << px;
        EXPECT_GT(g.advance, 0) << px;
        EXPECT_GT(g.top, 0) << px;
        int covered = 0;
        for (int i = 0; i < g.rows * g.pitch; ++i) covered += g.coverage[i] > 128;
        EXPECT_GT(covered, 0) << px;
        FontFace::Glyph space;
        ASSERT_TRUE(face->glyph(' ', space)) << px;
        EXPECT_GT(space.advance, 0) << px;
        EXPECT_LT(space.advance, g.advance) << px;
    }
}

TEST(WebFont, AFileThatIsNotAFontIsRefused) {
    LogCapture log;
    EXPECT_EQ(FontFace::open(std::string(CLINIC_RESOURCES_DIR) + "/Share.png"), nullptr);
    EXPECT_EQ(FontFace::open("/no/such/font.ttf"), nullptr);
    EXPECT_EQ(log.count("cannot open font file /no/such/font.ttf"), 1);
}
