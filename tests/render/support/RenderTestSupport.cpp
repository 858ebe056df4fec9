/*
 * Runs the stage renderer without a window for tests, prepares files and folders for them, and
 * judges drawn pictures against stored PNGs. Starting a fixture creates the context, puts a
 * renderer on it and sizes the shared view; a director test then hands that renderer to the
 * director. Drawing a frame runs the main loop once and reads the screen back as an image, ready
 * for the reference comparison. The director, view and texture cache are shared singletons, so
 * what one test leaves in them reaches the next unless teardown clears it.
 */
#include "support/RenderTestSupport.h"

#include <png.h>

#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/render/TextureCache.h"
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace rt {

std::string scratchDir(const std::string& name) {
    namespace fs = std::filesystem;
    // The process id keeps parallel test processes apart. Within one process, a second call with
    // the same name wipes what the first call's user wrote.
    fs::path p = fs::temp_directory_path() / ("stage_render_" + name + "_" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    return p.string() + "/";
}

bool writePng(const std::string& path, int width, int height, unsigned format, const void* pixels, bool colormap,
              const void* colormapEntries, int colormapCount) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = width;
    img.height = height;
    img.format = format;
    if (colormap) {
        img.format |= PNG_FORMAT_FLAG_COLORMAP;
        img.colormap_entries = colormapCount;
    }
    // The zero stride lets libpng assume tightly packed rows, and the zero after the path keeps
    // 16-bit formats from being reduced to 8 bits.
    return png_image_write_to_file(&img, path.c_str(), 0, pixels, 0, colormap ? colormapEntries : nullptr) != 0;
}

std::vector<std::string> ownParticleFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const char* dir : {CLINIC_RESOURCES_DIR, RENDER_TEST_DATA_DIR}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.path().extension() == ".plist") out.push_back(e.path().string());
    }
    // Directory iteration has no defined order, so sorting keeps the sequence the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string sharedParticleDir() {
    std::string dir = std::string(CLINIC_SHARED_DIR) + "/fixtures/particles/";
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) ? dir : std::string();
}

std::string sharedParticleSkipLine() {
    return "optional folder " + std::string(CLINIC_SHARED_DIR) + "/fixtures/particles is absent: its files were not tried";
}

int maxChannelDifference(const stage::Image& a, const stage::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int worst = 0;
    const auto& da = a.data();
    const auto& db = b.data();
    for (size_t i = 0; i < da.size(); ++i) worst = std::max(worst, std::abs(int(da[i]) - int(db[i])));
    return worst;
}

std::string compareWithReference(const stage::Image& actual, const std::string& name, int tolerance) {
    std::string ref = std::string(RENDER_REFERENCE_DIR) + "/" + name + ".png";
    const char* update = std::getenv("RENDER_UPDATE_REFERENCES");
    // Only the exact value 1 switches to writing; the call then returns "" without comparing.
    if (update && std::strcmp(update, "1") == 0) {
        actual.saveToFile(ref, true);
        return "";
    }
    stage::Image expected;
    if (!expected.initWithFile(ref)) return "reference picture missing: " + ref;
    int diff = maxChannelDifference(actual, expected);
    // Unequal sizes give -1, which an upper limit alone would accept, so the lower bound turns
    // them into a mismatch.
    if (diff >= 0 && diff <= tolerance) return "";
    std::string out = std::filesystem::temp_directory_path().string() + "/actual_" + name + ".png";
    actual.saveToFile(out, true);
    return "picture " + name + " differs from its reference by " + std::to_string(diff) + " (tolerance " +
           std::to_string(tolerance) + "); drawn picture written to " + out;
}

bool GLFixture::start(int width, int height) {
    context = stage::GLContext::createHeadless(width, height);
    if (!context) return false;
    renderer = std::make_unique<stage::Renderer>();
    renderer->setFrameSize(context->width(), context->height());
    // The scene graph sees the same 320 × 480 window as the renderer.
    stage::GLView* view = stage::GLView::getInstance();
    view->setFrameSize(static_cast<float>(context->width()), static_cast<float>(context->height()));
    view->setDesignResolutionSize(320, 480, stage::ResolutionPolicy::NoBorder);
    stage::Director::getInstance()->setOpenGLView(view);
    renderer->setScreenFramebuffer(context->screenFramebuffer());
    return true;
}

void GLFixture::stop() {
    // The director was given a bare pointer, so it is cleared before the renderer dies; the
    // renderer in turn goes while its context still exists.
    stage::Director::getInstance()->setRenderer(nullptr);
    renderer.reset();
    context.reset();
}

stage::Image GLFixture::screen() {
    stage::Image img;
    renderer->readScreen(img);
    return img;
}

void DirectorFrameTest::SetUp() {
    ASSERT_TRUE(gl_.start(320, 480));
    stage::Director::getInstance()->setRenderer(gl_.renderer.get());
}

void DirectorFrameTest::TearDown() {
    // Scene objects and cached textures are released here while the context is alive, since GL
    // objects can only be deleted through it.
    stage::Director::getInstance()->reset();
    stage::AutoreleasePool::current()->drain();
    stage::TextureCache::getInstance()->removeAllTextures();
    gl_.stop();
}

stage::Image DirectorFrameTest::frame() {
    stage::Director::getInstance()->mainLoop();
    return gl_.screen();
}

}  // namespace rt
