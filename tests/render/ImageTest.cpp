// PNG decoding of every colour type to RGBA8, saving with and without alpha,
// premultiplication, and the texture cache's bookkeeping (no GL needed).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/testing/TextureCacheProbe.h"
#include "stage_test/MemoryLimit.h"
#include "stage_test/PeakMemory.h"
#include "support/RenderTestSupport.h"
#include <zlib.h>

using namespace stage;

namespace {

struct DecodeCase {
    const char* why;
    unsigned format;
    bool colormap;
    bool expectAlpha;
};

void put32be(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void appendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32be(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

std::vector<uint8_t> pngSignatureAndHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32be(ihdr, width);
    put32be(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    appendChunk(out, "IHDR", ihdr);
    return out;
}

// A PNG of only a header stating width × height (8-bit RGBA) and one tiny
// image-data chunk: a few dozen bytes that claim any size.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = pngSignatureAndHeader(width, height);
    appendChunk(out, "IDAT", {0x78, 0x9c, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    appendChunk(out, "IEND", {});
    return out;
}

// A 1 × 1 header, then a chunk of `type` whose length claims `claimed`
// bytes, of which `present` follow before the file ends.
std::vector<uint8_t> pngWithChunkClaiming(const char* type, uint32_t claimed, size_t present) {
    std::vector<uint8_t> out = pngSignatureAndHeader(1, 1);
    put32be(out, claimed);
    out.insert(out.end(), type, type + 4);
    out.resize(out.size() + present, 'a');
    return out;
}

// A little-endian TIFF of one uncompressed strip. `body` bytes of pixel data
// follow the directory (fewer than the header implies makes it truncated).
struct TiffHeader {
    uint32_t width = 4, height = 4;
    uint16_t samples = 4, bits = 8, photometric = 2, compression = 1;
    uint32_t stripBytes = 0;  // 0: what the size implies
};
std::vector<uint8_t> tiff(const TiffHeader& h, size_t body) {
    std::vector<uint8_t> out{'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put16 = [&out](uint32_t v) { out.insert(out.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
    auto put32 = [&](uint32_t v) { put16(v & 0xffff), put16(v >> 16); };
    const uint16_t tags = 9;
    const uint32_t dataOffset = 8 + 2 + tags * 12 + 4;
    const uint64_t stated = uint64_t(h.width) * h.height * h.samples * h.bits / 8;
    put16(tags);
    auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
        put16(tag), put16(type), put32(1), put32(type == 3 ? value & 0xffff : value);
    };
    entry(256, 4, h.width);
    entry(257, 4, h.height);
    entry(258, 3, h.bits);
    entry(259, 3, h.compression);
    entry(262, 3, h.photometric);
    entry(273, 4, dataOffset);
    entry(277, 3, h.samples);
    entry(278, 4, h.height);
    entry(279, 4, h.stripBytes ? h.stripBytes : static_cast<uint32_t>(std::min<uint64_t>(stated, 0xffffffffu)));
    put32(0);
    out.resize(out.size() + body, 0x80);
    return out;
}

}  // namespace

TEST(Image, DecodesEveryColourTypeToRGBA8) {
    std::string dir = rt::scratchDir("decode");
    // A 2 × 2 picture: red, green / blue, half-transparent white.
    const DecodeCase cases[] = {
        {"8-bit RGBA", PNG_FORMAT_RGBA, false, true},
        {"8-bit RGB", PNG_FORMAT_RGB, false, false},
        {"grey", PNG_FORMAT_GRAY, false, false},
        {"grey + alpha", PNG_FORMAT_GA, false, true},
        {"16-bit RGBA (linear)", PNG_FORMAT_LINEAR_RGB_ALPHA, false, true},
        {"palette RGBA", PNG_FORMAT_RGBA, true, true},
    };
    const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string path = dir + "p.png";
        std::vector<uint8_t> px;
        std::vector<uint16_t> px16;
        const void* data = nullptr;
        bool grey = c.format == PNG_FORMAT_GRAY || c.format == PNG_FORMAT_GA;
        if (c.format == PNG_FORMAT_LINEAR_RGB_ALPHA) {
            for (int i = 0; i < 16; ++i) px16.push_back(static_cast<uint16_t>(rgba[i] * 257));
            // Linear 16-bit data is stored premultiplied by the simplified API.
            px16[12] = px16[13] = px16[14] = static_cast<uint16_t>(65535 * 128 / 255);
            data = px16.data();
        } else if (grey) {
            for (int i = 0; i < 4; ++i) {
                px.push_back(static_cast<uint8_t>(i * 80));
                if (c.format == PNG_FORMAT_GA) px.push_back(i == 3 ? 128 : 255);
            }
            data = px.data();
        } else if (c.format == PNG_FORMAT_RGB) {
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k) px.push_back(rgba[i * 4 + k]);
            data = px.data();
        } else {
            data = rgba;
        }
        std::vector<uint8_t> indices = {0, 1, 2, 3};
        if (c.colormap) {
            ASSERT_TRUE(rt::writePng(path, 2, 2, c.format, indices.data(), true, rgba, 4));
        } else {
            ASSERT_TRUE(rt::writePng(path, 2, 2, c.format, data));
        }
        Image img;
        ASSERT_TRUE(img.initWithFile(path));
        EXPECT_EQ(img.width(), 2);
        EXPECT_EQ(img.height(), 2);
        EXPECT_EQ(img.hasAlpha(), c.expectAlpha);
        ASSERT_EQ(img.data().size(), 16u);
        if (grey) {
            EXPECT_EQ(img.pixelAt(1, 0)[0], img.pixelAt(1, 0)[1]);
            EXPECT_NEAR(img.pixelAt(1, 0)[0], 80, 1);
            EXPECT_EQ(img.pixelAt(1, 1)[3], c.format == PNG_FORMAT_GA ? 128 : 255);
        } else {
            // Top-left red, top-right green, bottom-left blue.
            const uint8_t* p = img.pixelAt(0, 0);
            EXPECT_EQ(p[0], 255); EXPECT_EQ(p[1], 0); EXPECT_EQ(p[3], 255);
            EXPECT_EQ(img.pixelAt(1, 0)[1], 255);
            EXPECT_EQ(img.pixelAt(0, 1)[2], 255);
            EXPECT_NEAR(img.pixelAt(1, 1)[3], c.expectAlpha ? 128 : 255, 1);
        }
    }
}

TEST(Image, SavesWithAndWithoutAlphaAndRoundTrips) {
    std::string dir = rt::scratchDir("save");
    const uint8_t px[8] = {10, 20, 30, 40, 200, 100, 50, 255};
    Image img;
    ASSERT_TRUE(img.initWithRawData(px, 2, 1));
    ASSERT_TRUE(img.saveToFile(dir + "a.png", true));
    ASSERT_TRUE(img.saveToFile(dir + "b.png", false));
    Image a, b;
    ASSERT_TRUE(a.initWithFile(dir + "a.png"));
    ASSERT_TRUE(b.initWithFile(dir + "b.png"));
    EXPECT_TRUE(a.hasAlpha());
    EXPECT_FALSE(b.hasAlpha());
    EXPECT_EQ(std::vector<uint8_t>(a.data().begin(), a.data().end()), std::vector<uint8_t>(px, px + 8));
    EXPECT_EQ(b.pixelAt(0, 0)[0], 10);
    EXPECT_EQ(b.pixelAt(0, 0)[3], 255);
    // No temporary file is left behind by the atomic write.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++files;
    EXPECT_EQ(files, 2);

    // A picture of many rows and varied pixels comes back exactly, with and
    // without alpha.
    const int w = 37, h = 23;
    std::vector<uint8_t> big(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    ASSERT_TRUE(img.initWithRawData(big.data(), w, h));
    ASSERT_TRUE(img.saveToFile(dir + "big.png", true));
    ASSERT_TRUE(img.saveToFile(dir + "big-rgb.png", false));
    ASSERT_TRUE(a.initWithFile(dir + "big.png"));
    ASSERT_TRUE(b.initWithFile(dir + "big-rgb.png"));
    EXPECT_EQ(a.data(), big);
    ASSERT_EQ(b.width(), w);
    ASSERT_EQ(b.height(), h);
    for (size_t i = 0; i < big.size(); ++i) ASSERT_EQ(b.data()[i], (i % 4 == 3) ? 255 : big[i]) << i;
}

TEST(Image, RefusesGarbageTruncationAndMissingFiles) {
    std::string dir = rt::scratchDir("garbage");
    const uint8_t px[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(rt::writePng(dir + "ok.png", 2, 2, PNG_FORMAT_RGBA, px));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::getInstance()->readFile(dir + "ok.png", bytes));
    LogCapture cap;
    Image img;
    for (size_t cut : {size_t(0), size_t(4), size_t(8), size_t(20), bytes.size() / 2, bytes.size() - 16}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(img.initWithData(bytes.data(), cut, "cut.png"));
        EXPECT_FALSE(img.isValid());
    }
    const char junk[] = "not a picture at all";
    EXPECT_FALSE(img.initWithData(reinterpret_cast<const uint8_t*>(junk), sizeof junk, "junk.png"));
    EXPECT_TRUE(cap.containsFragment("junk.png"));
    EXPECT_FALSE(img.initWithFile(dir + "nope.png"));
    EXPECT_TRUE(cap.containsFragment("nope.png"));
}

TEST(Image, ReadsAnUncompressedTiffAndRefusesATruncatedOne) {
    const std::vector<uint8_t> whole = tiff(TiffHeader{}, 4 * 4 * 4);
    Image img;
    ASSERT_TRUE(img.initWithData(whole.data(), whole.size(), "whole.tif"));
    EXPECT_EQ(img.width(), 4);
    EXPECT_EQ(img.pixelAt(3, 3)[0], 0x80);
    // Half the pixel data is missing: refused, yet the header's size is kept
    // for the stand-in.
    LogCapture cap;
    const std::vector<uint8_t> cut = tiff(TiffHeader{}, 4 * 4 * 2);
    EXPECT_FALSE(img.initWithData(cut.data(), cut.size(), "cut.tif"));
    EXPECT_FALSE(img.isValid());
    EXPECT_EQ(img.statedWidth(), 4);
    EXPECT_EQ(img.statedHeight(), 4);
    EXPECT_TRUE(cap.contains("TIFF cut.tif is damaged (its strips run past the end of the file)"));
}

// A few bytes claiming a huge picture are refused from the header, before any
// pixel memory is taken: in the plain build this runs with 128 MiB of room,
// far less than any of these claims would cost.
TEST(Image, HeadersClaimingWhatNoPictureOfTheGameCanBeAreRefusedBeforeAllocating) {
    TiffHeader manySamples;
    manySamples.samples = 65000;
    TiffHeader wide;
    wide.width = 100000;
    TiffHeader deep;
    deep.bits = 32;
    TiffHeader cmyk;
    cmyk.photometric = 5;
    TiffHeader oddCodec;
    oddCodec.compression = 34676;
    const struct {
        const char* why;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"PNG of 16384 x 16384", pngClaiming(16384, 16384), "has an unusable size 16384x16384"},
        {"PNG just over the cap", pngClaiming(Image::kMaxSide + 1, 1), "has an unusable size 4097x1"},
        {"TIFF of 65000 samples per pixel", tiff(manySamples, 64), "(samples per pixel)"},
        {"TIFF 100000 wide", tiff(wide, 64), "has an unusable size 100000x4"},
        {"TIFF of 32-bit samples", tiff(deep, 64), "(bits per sample)"},
        {"TIFF in CMYK", tiff(cmyk, 64), "(photometric interpretation)"},
        {"TIFF in an unknown codec", tiff(oddCodec, 64), "(compression)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(stage::testing::MemoryLimit::runWithin(128u << 20, [&c] {
            LogCapture cap;
            Image img;
            return !img.initWithData(c.bytes.data(), c.bytes.size(), "claim") && !img.isValid() &&
                   cap.containsFragment(c.reason);
        }));
    }
}

// Small hostile files: each is refused with one log line, and the process's
// resident peak rises by far less than the 64 MB any input under 1 KB may
// cost (a chunk whose length was allocated as claimed rises by gigabytes, a
// raster made as the header says by 64 MiB).
constexpr long long kSmallInputPeak = 32ll << 20;

void expectRefusedCheaply(const std::vector<uint8_t>& bytes, const char* reason) {
    LogCapture cap;
    bool refused = false;
    const long long growth = stage::testing::PeakMemory::growthDuring([&] {
        Image img;
        refused = !img.initWithData(bytes.data(), bytes.size(), "hostile") && !img.isValid();
    });
    EXPECT_TRUE(refused);
    int lines = 0;
    for (const auto& l : cap.lines()) lines += l.text.find("hostile") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(cap.containsFragment(reason)) << "no line with: " << reason;
    if (growth < 0) {
        std::printf("skipped: the peak memory check (/proc/self/clear_refs cannot be written)\n");
        return;
    }
    EXPECT_LT(growth, kSmallInputPeak) << "peak rose by " << (growth >> 10) << " KiB";
}

TEST(Image, AncillaryChunksClaimingHugeLengthsAreRefusedWithoutAllocatingThem) {
    const struct {
        const char* why;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"41 bytes: a text chunk claiming 1.8 GB", pngWithChunkClaiming("tEXt", 1800000000u, 0)},
        {"61 bytes: an international text chunk claiming 1.6 GB", pngWithChunkClaiming("iTXt", 1600000000u, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_LT(c.bytes.size(), 62u);
        expectRefusedCheaply(c.bytes, "cannot decode PNG hostile");
    }
    // Every ancillary chunk, known to libpng or not, claiming the largest
    // length a chunk may have.
    for (const char* type : {"bKGD", "cHRM", "eXIf", "gAMA", "hIST", "iCCP", "iTXt", "oFFs", "pCAL", "pHYs", "sBIT",
                             "sCAL", "sPLT", "sRGB", "tEXt", "tIME", "tRNS", "zTXt", "acTL", "fcTL", "prVt"}) {
        SCOPED_TRACE(type);
        expectRefusedCheaply(pngWithChunkClaiming(type, 0x7fffffffu, 16), "cannot decode PNG hostile");
    }
}

TEST(Image, APictureWithEveryKindOfAncillaryChunkDecodesToItsPixels) {
    // A 2 × 1 picture, opaque red and half-transparent blue, behind text,
    // time, sizes, a profile and a private chunk, which the decode skips.
    std::vector<uint8_t> png = pngSignatureAndHeader(2, 1);
    auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    appendChunk(png, "tEXt", text(std::string("Title\0a picture", 15)));
    appendChunk(png, "zTXt", text(std::string("Comment\0\0\x78\x9c\x03\x00\x00\x00\x00\x01", 17)));
    appendChunk(png, "iTXt", text(std::string("Author\0\0\0en\0\0someone", 20)));
    appendChunk(png, "tIME", {0x07, 0xeb, 1, 4, 11, 0, 0});
    appendChunk(png, "pHYs", {0, 0, 0x0b, 0x13, 0, 0, 0x0b, 0x13, 1});
    appendChunk(png, "bKGD", {0, 255, 0, 255, 0, 255});
    appendChunk(png, "sBIT", {8, 8, 8, 8});
    appendChunk(png, "prVt", text("private"));
    const uint8_t row[] = {0, 255, 0, 0, 255, 0, 0, 255, 128};
    std::vector<uint8_t> idat(compressBound(sizeof row));
    uLongf packed = idat.size();
    ASSERT_EQ(compress(idat.data(), &packed, row, sizeof row), Z_OK);
    idat.resize(packed);
    appendChunk(png, "IDAT", idat);
    appendChunk(png, "tEXt", text(std::string("After\0the pixels", 16)));
    appendChunk(png, "IEND", {});
    Image img;
    ASSERT_TRUE(img.initWithData(png.data(), png.size(), "ancillary.png"));
    ASSERT_EQ(img.data().size(), 8u);
    EXPECT_EQ(img.data(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_TRUE(img.hasAlpha());
}

TEST(Image, TiffStripsThatCannotHoldThePictureAreRefusedBeforeItsRaster) {
    TiffHeader lying;  // 182 bytes: a 4096 x 4096 claim whose strip runs off the file
    lying.width = lying.height = 4096;
    // The strip is all there, 60 bytes of a 64 MiB picture (libtiff may put
    // its own estimate in place of so short a count of stored data).
    TiffHeader honestButShort = lying;
    honestButShort.stripBytes = 60;
    TiffHeader deflated = honestButShort;  // no deflate stream grows 60 bytes to 64 MiB
    deflated.compression = 8;
    const struct {
        const char* why;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"strip past the end", tiff(lying, 60), "(its strips run past the end of the file)"},
        {"uncompressed, too short", tiff(honestButShort, 60), "TIFF hostile is damaged (its strips"},
        {"deflate, too short", tiff(deflated, 60), "(its strips are too short for the picture)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(c.bytes.size(), 182u);
        expectRefusedCheaply(c.bytes, c.reason);
    }
}

TEST(Image, AFileLargerThanAnyPictureIsRefusedBeforeItIsRead) {
    // A PNG signature and nothing but zeros, one byte over the largest
    // picture file the loader takes (sparse: it costs no disk).
    const std::string path = rt::scratchDir("oversized") + "Image_Save.png";
    {
        std::ofstream out(path, std::ios::binary);
        out << "\x89PNG\r\n\x1a\n";
    }
    std::filesystem::resize_file(path, Image::kMaxFileBytes + 1);
    LogCapture cap;
    bool refused = false;
    const long long growth = stage::testing::PeakMemory::growthDuring([&] {
        Image img;
        refused = !img.initWithFile(path);
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_TRUE(cap.containsFragment("more than any picture of at most 4096 on a side can take"));
    if (growth >= 0) {
        EXPECT_LT(growth, kSmallInputPeak) << "peak rose by " << (growth >> 10) << " KiB";
    }
    std::filesystem::remove(path);
}

TEST(Texture2D, PremultipliesOnLoadAndKeepsPixelsWithoutGL) {
    const uint8_t px[8] = {200, 100, 50, 128, 255, 255, 255, 0};
    Image img;
    ASSERT_TRUE(img.initWithRawData(px, 2, 1));
    Texture2D* t = new Texture2D();
    ASSERT_TRUE(t->initWithImage(img));
    EXPECT_EQ(t->pixelsWide(), 2);
    EXPECT_EQ(t->getContentSize(), Size(2, 1));
    EXPECT_FALSE(t->isUploaded());
    EXPECT_NEAR(t->pixels()[0], 100, 1);
    EXPECT_NEAR(t->pixels()[1], 50, 1);
    EXPECT_EQ(t->pixels()[3], 128);
    EXPECT_EQ(t->pixels()[4], 0);  // fully transparent goes to black
    t->release();
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = rt::scratchDir("cache");
        const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9};
        rt::writePng(dir_ + "a.png", 2, 2, PNG_FORMAT_RGBA, px);
        rt::writePng(dir_ + "b.png", 2, 2, PNG_FORMAT_RGBA, px);
        std::ofstream(dir_ + "broken.png") << "\x89PNG\r\n\x1a\n garbage";
        saved_ = FileUtils::getInstance()->searchPaths();
        FileUtils::getInstance()->setSearchPaths({dir_});
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(saved_);
    }
    std::string dir_;
    std::vector<std::string> saved_;
};

TEST_F(TextureCacheTest, AddsOncePerNameAndRemovesOnRequest) {
    auto* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage("a.png");
    EXPECT_EQ(cache->addImage("a.png"), a);
    Texture2D* b = cache->addImage("b.png");
    EXPECT_NE(a, b);
    EXPECT_EQ(cache->textureCount(), 2u);
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->textureForKey("a.png"), nullptr);
    cache->removeTexture(b);
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhereAlive) {
    auto* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage("a.png");
    cache->addImage("b.png");
    a->retain();  // as a sprite showing it would
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("a.png"), a);
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    cache->removeAllTextures();
    // Dropped by the cache, still alive for its holder.
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(a->pixelsWide(), 2);
    a->release();
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureGivesTheStandInAndOneLogLine) {
    auto* cache = TextureCache::getInstance();
    LogCapture cap;
    Texture2D* m = cache->addImage("no-such-picture.png");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isMissing());
    EXPECT_GT(m->pixelsWide(), 0);
    cache->addImage("no-such-picture.png");
    int lines = 0;
    for (const auto& l : cap.lines())
        if (l.text.find("no-such-picture.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    Texture2D* broken = cache->addImage("broken.png");
    EXPECT_TRUE(broken->isMissing());
    EXPECT_TRUE(cap.containsFragment("broken.png"));
    EXPECT_FALSE(cache->addImage("a.png")->isMissing());
}

TEST_F(TextureCacheTest, WarmedPicturesComeOutAsTheColdOnesAndPurgesDropThem) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    Texture2D* cold = cache->addImage("a.png");
    const std::vector<uint8_t> coldPixels = cold->pixels();
    cache->removeAllTextures();

    // Warmed then taken (the decode may still be under way): the same texture
    // a cold load gives, read from the same file.
    residency->warmImages({"a.png", "b.png", "no-such-picture.png", "a.png"});
    EXPECT_EQ(residency->warmCount(), 2u);
    Texture2D* warm = cache->addImage("a.png");
    EXPECT_EQ(residency->warmCount(), 1u);
    EXPECT_EQ(cache->addImage("a.png"), warm);
    EXPECT_EQ(warm->pixels(), coldPixels);
    EXPECT_FALSE(warm->isOpaque());
    EXPECT_EQ(warm->sourceFile(), dir_ + "a.png");

    // A new warm list lets go of what it no longer names. A purge of the
    // cache leaves the warmed pictures (the next screen's) for the build
    // that follows it.
    residency->warmImages({"broken.png"});
    EXPECT_EQ(residency->warmCount(), 1u);
    {
        LogCapture cap;
        Texture2D* broken = cache->addImage("broken.png");
        EXPECT_TRUE(broken->isMissing());
        EXPECT_TRUE(cap.containsFragment("broken.png"));
    }
    residency->warmImages({"b.png"});
    cache->removeAllTextures();
    EXPECT_EQ(residency->warmCount(), 1u);
    EXPECT_FALSE(cache->addImage("b.png")->isMissing());
    EXPECT_EQ(residency->warmCount(), 0u);

    // The game's saves are always read fresh: never warmed.
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    std::vector<std::string> paths = FileUtils::getInstance()->searchPaths();
    paths.insert(paths.begin(), writable);
    FileUtils::getInstance()->setSearchPaths(paths);
    const uint8_t px[4] = {1, 2, 3, 255};
    Image saved;
    ASSERT_TRUE(saved.initWithRawData(px, 1, 1));
    ASSERT_TRUE(saved.saveToFile(writable + "warm-save.png"));
    residency->warmImages({"warm-save.png"});
    EXPECT_EQ(residency->warmCount(), 0u);
    std::remove((writable + "warm-save.png").c_str());
}

TEST_F(TextureCacheTest, APictureStillDecodingHasItsHeadersSizeAndIsWaitedForWhenNeeded) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    const std::vector<uint8_t> coldPixels = cache->addImage("a.png")->pixels();
    cache->removeAllTextures();
    // A header that states 2 x 2, then a body cut short.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::getInstance()->readFile(dir_ + "a.png", bytes));
    bytes.resize(40);
    std::ofstream(dir_ + "cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);

    stage::testing::TextureCacheProbe::holdDecodes(true);
    residency->warmImages({"a.png", "cut.png"});
    Texture2D* late = cache->addImage("a.png");
    Texture2D* cut = cache->addImage("cut.png");
    // Sized from the header without waiting for any decode.
    EXPECT_TRUE(late->isLate());
    EXPECT_EQ(late->pixelsWide(), 2);
    EXPECT_EQ(late->pixelsHigh(), 2);
    EXPECT_TRUE(cut->isLate());
    EXPECT_EQ(cut->getContentSize().width, 2);
    stage::testing::TextureCacheProbe::holdDecodes(false);

    // The first use waits: the same pixels as a cold load, or the stand-in.
    EXPECT_EQ(late->pixels(), coldPixels);
    EXPECT_FALSE(late->isLate());
    EXPECT_FALSE(late->isOpaque());
    EXPECT_FALSE(late->isMissing());
    LogCapture cap;
    EXPECT_TRUE(cut->isMissing());
    EXPECT_EQ(cut->pixelsWide(), 2);
    EXPECT_EQ(cut->pixels().size(), 2u * 2 * 4);
    EXPECT_TRUE(cut->sourceFile().empty());
    EXPECT_FALSE(cut->antiAlias());
}

TEST_F(TextureCacheTest, APurgeWarmsAgainWhatTheLastListStillNames) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    residency->warmImages({"a.png", "b.png"});
    Texture2D* a = cache->addImage("a.png");
    a->retain();  // still shown, as by a sprite
    EXPECT_EQ(residency->warmCount(), 1u);
    // A room's purge drops "a.png" from the cache; the next frame warms it
    // again, so asking for it later decodes nothing on the main thread.
    cache->removeAllTextures();
    EXPECT_EQ(residency->warmCount(), 1u);
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 2u);
    Texture2D* again = cache->addImage("a.png");
    EXPECT_NE(again, a);
    EXPECT_EQ(again->pixels(), a->pixels());
    a->release();

    // A scene switch keeps what the warm list names (shown soon: dropping it
    // would only decode it again); a room's own purge drops it.
    cache->addImage("b.png");
    cache->removeTexturesOfReplacedScene();
    EXPECT_NE(cache->textureForKey("b.png"), nullptr);
    EXPECT_NE(cache->textureForKey("a.png"), nullptr);
    residency->warmImages({"a.png"});
    cache->removeTexturesOfReplacedScene();
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    EXPECT_NE(cache->textureForKey("a.png"), nullptr);
    residency->warmImages({"a.png", "b.png"});

    // A build that purges and then names a new list: only the new list is
    // warmed again.
    cache->removeUnusedTextures();
    residency->warmImages({"b.png"});
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 1u);
    residency->dropWarmImages();
    cache->removeAllTextures();
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 0u);
}

TEST_F(TextureCacheTest, WarmingKeepsToItsBudgetInTheListsOrderAndAPictureAskedForBeforeItBeganBeginsThen) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    // Three pictures of half the budget each.
    const int side = 1024;
    ASSERT_EQ(static_cast<size_t>(side) * side * 4, TextureResidency::kWarmBudgetBytes / 2);
    const std::vector<uint8_t> zeros(static_cast<size_t>(side) * side * 4, 0);
    for (const char* big : {"big0.png", "big1.png", "big2.png"})
        ASSERT_TRUE(rt::writePng(dir_ + big, side, side, PNG_FORMAT_RGBA, zeros.data()));

    stage::testing::TextureCacheProbe::holdDecodes(true);
    residency->warmImages({"big0.png", "big1.png", "big2.png", "a.png"});
    EXPECT_EQ(residency->warmCount(), 2u) << "the third would go over the budget, and the list keeps its order";
    // Asked for before it began: it begins now and is sized from its header,
    // so the build does not decode it.
    Texture2D* third = cache->addImage("big2.png");
    EXPECT_TRUE(third->isLate());
    EXPECT_EQ(third->pixelsWide(), side);
    // What the room takes makes room for the rest of the list.
    cache->addImage("big0.png");
    EXPECT_EQ(residency->warmCount(), 1u);
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 2u);
    stage::testing::TextureCacheProbe::holdDecodes(false);
    EXPECT_EQ(third->pixels(), zeros);
    residency->dropWarmImages();
}

TEST_F(TextureCacheTest, WhatAPurgeDropsFromTheListComesBackEvenWhenTheBudgetIsFull) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    // Two pictures of half the budget each fill it.
    const int side = 1024;
    const std::vector<uint8_t> zeros(static_cast<size_t>(side) * side * 4, 0);
    for (const char* big : {"big0.png", "big1.png"})
        ASSERT_TRUE(rt::writePng(dir_ + big, side, side, PNG_FORMAT_RGBA, zeros.data()));

    stage::testing::TextureCacheProbe::holdDecodes(true);
    residency->warmImages({"a.png", "big0.png", "big1.png", "b.png"});
    cache->addImage("a.png");  // shown, then let go of by the room's purge
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 2u) << "the two big ones fill the budget; b waits";
    for (bool all : {false, true}) {
        if (all) {
            cache->addImage("a.png");
            cache->removeAllTextures();
        } else {
            cache->removeUnusedTextures();
        }
        residency->advanceWarm(false);
        EXPECT_EQ(residency->warmCount(), 3u) << "a comes back first, over the budget";
        EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    }
    stage::testing::TextureCacheProbe::holdDecodes(false);
    residency->dropWarmImages();
}

TEST_F(TextureCacheTest, WhileWarmingIsHeldNothingBeginsAndWhatIsNotUploadedIsCalledOff) {
    auto* cache = TextureCache::getInstance();
    auto* residency = TextureResidency::getInstance();
    const std::vector<uint8_t> coldB = cache->addImage("b.png")->pixels();
    cache->removeAllTextures();
    stage::testing::TextureCacheProbe::holdDecodes(true);
    residency->warmImages({"a.png"});
    EXPECT_EQ(residency->warmCount(), 1u);
    residency->holdWarm(true);
    EXPECT_EQ(residency->warmCount(), 0u);
    residency->warmImages({"a.png", "b.png"});
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 0u);
    stage::testing::TextureCacheProbe::holdDecodes(false);
    // A picture a scene asks for while held is still there at once, the same.
    Texture2D* b = cache->addImage("b.png");
    EXPECT_EQ(b->pixels(), coldB);
    residency->holdWarm(false);
    residency->advanceWarm(false);
    EXPECT_EQ(residency->warmCount(), 1u);
    residency->dropWarmImages();
}

TEST_F(TextureCacheTest, DumpLogsEachTextureAndTheTotal) {
    auto* cache = TextureCache::getInstance();
    cache->addImage("a.png");
    LogCapture cap;
    cache->dumpCachedTextureInfo();
    EXPECT_TRUE(cap.containsFragment("\"a.png\""));
    EXPECT_TRUE(cap.containsFragment("1 textures"));
}

TEST_F(TextureCacheTest, StandInCoversThePlaceOfThePictureItReplaces) {
    // The header states 300 x 200, the body is cut off.
    std::vector<uint8_t> damaged = pngClaiming(300, 200);
    std::ofstream(dir_ + "damaged.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    std::ofstream(dir_ + "junk.png") << "no header at all";
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"damaged.png", 300, 200},
        {"junk.png", TextureCache::kStandInSide, TextureCache::kStandInSide},
        {"absent.png", TextureCache::kStandInSide, TextureCache::kStandInSide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D* t = TextureCache::getInstance()->addImage(c.name);
        EXPECT_TRUE(t->isMissing());
        EXPECT_EQ(t->pixelsWide(), c.width);
        EXPECT_EQ(t->pixelsHigh(), c.height);
    }
    EXPECT_GE(TextureCache::kStandInSide, 100);
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->textureCount(), 0u);
}
