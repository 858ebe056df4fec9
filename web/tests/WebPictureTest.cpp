// Pictures in the browser build: stb_image reads what the pack holds, the
// desktop's limits hold before any pixel memory is allocated, TIFF is
// refused with a clear line, and what stb_image_write saves reads back the
// same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"

using namespace stage;

namespace {

// Returns the bytes even when the read failed. EXPECT is used because gtest's ASSERT macros need a
// function returning void, so a missing file is reported here with its path and the caller goes on
// with whatever was read.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FileUtils::getInstance()->readFile(path, bytes)) << path;
    return bytes;
}

// A PNG signature and IHDR chunk stating width × height, with nothing after.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores its numbers with the highest byte first, so 64 goes out as 0, 0, 0, 64.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    // Eight bits a channel, colour type 6 (RGBA), then zeros for compression, filter and
    // interlace. The last four zeros fill the place of the checksum, which is not computed.
    out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return out;
}

}  // namespace

TEST(WebPicture, PackPicturesDecodeAtTheSizeTheirHeaderStates) {
    for (const char* name : {"main_bg.png", "hidden.png", "Share.png", "Thermometer_Move.png"}) {
        const std::string path = std::string(CLINIC_RESOURCES_DIR) + "/" + name;
        int w = 0, h = 0;
        ASSERT_TRUE(Image::readPngSize(path, w, h)) << name;
        Image img;
        ASSERT_TRUE(img.initWithFile(path)) << name;
        EXPECT_EQ(img.width(), w) << name;
        EXPECT_EQ(img.height(), h) << name;
        // Four bytes a pixel are expected whatever colour type the file has. The cast makes the
        // product a size_t, the type that size() returns.
        EXPECT_EQ(img.data().size(), static_cast<size_t>(w) * h * 4) << name;
    }
}

TEST(WebPicture, SavedPicturesReadBackTheSameWithAndWithoutAlpha) {
    const int w = 7, h = 5;
    std::vector<uint8_t> rgba(w * h * 4);
    // The bytes run 11, 48, 85, 122 and so on, wrapping at 256. As 37 is odd, none of the 140
    // values repeats, so a swapped channel or a shifted row shows up. The alpha varies too, so
    // colours changed by their alpha would not match.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + 11);
    Image img;
    ASSERT_TRUE(img.initWithRawData(rgba.data(), w, h));
    for (bool alpha : {true, false}) {
        std::vector<uint8_t> png;
        ASSERT_TRUE(img.encodePng(png, alpha));
        Image back;
        ASSERT_TRUE(back.initWithData(png.data(), png.size()));
        ASSERT_EQ(back.width(), w);
        ASSERT_EQ(back.height(), h);
        for (size_t i = 0; i < rgba.size(); ++i) {
            // Saved without alpha, a picture reads back opaque: byte 3 went in as 122 and must
            // return as 255, while the colour bytes stay as they were.
            const uint8_t want = (!alpha && i % 4 == 3) ? 255 : rgba[i];
            ASSERT_EQ(back.data()[i], want) << "byte " << i << (alpha ? " with alpha" : " without alpha");
        }
    }
}

struct Refused {
    const char* why;
    std::vector<uint8_t> bytes;
    const char* logged;
};

TEST(WebPicture, BadPicturesAreRefusedWithOneClearLine) {
    std::vector<uint8_t> truncated = fileBytes(std::string(CLINIC_RESOURCES_DIR) + "/Share.png");
    truncated.resize(truncated.size() / 2);
    // The first two cases both lack pixels and differ in the stated size. The different log lines
    // show that the size is judged before decoding is tried.
    const std::vector<Refused> cases = {
        {"wider than any picture of the game", pngHeader(Image::kMaxSide + 1, 16), "unusable size"},
        {"a header and no pixels", pngHeader(64, 64), "cannot decode PNG"},
        {"cut off halfway", truncated, "cannot decode PNG"},
        {"TIFF, which the browser build does not read", {'I', 'I', 42, 0, 8, 0, 0, 0}, "not read in the browser"},
        {"neither PNG nor TIFF", {'G', 'I', 'F', '8', '9', 'a'}, "is not a PNG or TIFF picture"},
    };
    for (const Refused& c : cases) {
        LogCapture log;
        Image img;
        EXPECT_FALSE(img.initWithData(c.bytes.data(), c.bytes.size(), "fixture")) << c.why;
        EXPECT_FALSE(img.isValid()) << c.why;
        EXPECT_TRUE(log.containsFragment(c.logged)) << c.why;
    }
}
