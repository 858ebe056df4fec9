// The snapshot helper on the headless GL context: the node's picture at the
// window size, RGB, full height under the host's squeeze, written whole or
// not at all, and every failure reported to the caller.
#include <gtest/gtest.h>

#include <memory>

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ToolkitFixtures.h"
#include "VYNSnapshot.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "stage_test/HeadlessScreen.h"

using toolkit_test::ToolkitScene;

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

bool hasTemporaryFile(const std::string& dir) {
    for (const std::string& name : filesIn(dir))
        if (name.find(".tmp") != std::string::npos) return true;
    return false;
}

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
        // A layer whose bottom half is green: 240 design points high.
        layer_ = stage::LayerColor::create(stage::Color4B(0, 200, 0, 255), 320, 240);
        t_.scene->addChild(layer_);
    }
    void TearDown() override { gl_.stop(); }

    std::string path(const std::string& name) const { return t_.harness.writableDir() + "/" + name; }

    ToolkitScene t_;
    stage::testing::HeadlessScreen gl_;
    stage::LayerColor* layer_ = nullptr;
};

}  // namespace

TEST_F(Snapshot, SavesTheNodeAtTheWindowSizeAsRgbAtFullHeightUnderASqueeze) {
    // The whole scene, as the dress-up room takes it.
    t_.scene->setScaleY(0.8f);
    ASSERT_TRUE(VYNSnapshot::save(t_.scene, "Image_Save.png"));
    EXPECT_FLOAT_EQ(t_.scene->getScaleY(), 0.8f) << "the squeeze is put back";

    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(path("Image_Save.png")));
    EXPECT_EQ(saved.width(), 320);
    EXPECT_EQ(saved.height(), 480);
    EXPECT_FALSE(saved.hasAlpha());
    // Top row first: the green half is the lower one, all 240 rows of it.
    EXPECT_EQ(saved.pixelAt(160, 479)[1], 200);
    EXPECT_EQ(saved.pixelAt(160, 241)[1], 200);
    EXPECT_EQ(saved.pixelAt(160, 238)[1], 0);
    EXPECT_FALSE(hasTemporaryFile(t_.harness.writableDir()));
}

TEST_F(Snapshot, AFailedSaveIsReportedAndLeavesNoPartFile) {
    struct Case {
        const char* why;
        std::string target;
        stage::Node* node;
    } cases[] = {
        {"no node", "Image_Save.png", nullptr},
        {"a folder that does not exist", path("missing/Image_Save.png"), layer_},
        {"the name is taken by a folder", "taken.png", layer_},
    };
    ASSERT_EQ(mkdir(path("taken.png").c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        stage::LogCapture log;
        EXPECT_FALSE(VYNSnapshot::save(c.node, c.target));
        EXPECT_TRUE(log.containsFragment("not saved") || log.containsFragment("could not be saved"));
        EXPECT_FALSE(hasTemporaryFile(t_.harness.writableDir()));
    }
    stage::Image none;
    EXPECT_FALSE(none.initWithFile(path("Image_Save.png")));
}

TEST_F(Snapshot, AFailedSaveKeepsTheEarlierPicture) {
    ASSERT_TRUE(VYNSnapshot::save(layer_, "Image_Save.png"));
    // The second save's target is a path through the picture as if it were
    // a folder: nothing can be written there, and the first picture stays.
    EXPECT_FALSE(VYNSnapshot::save(layer_, path("Image_Save.png/inner.png")));
    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(path("Image_Save.png")));
    EXPECT_EQ(saved.pixelAt(160, 479)[1], 200);
}

// A save finished on a worker answers on the engine's thread, never within
// the call and never twice: with the file complete under its name, or false
// when nothing could be written (the earlier picture kept). Called between
// frames, as here, the answer comes in the second frame; from a touch, in
// the frame after it.
TEST_F(Snapshot, ASaveOnAWorkerAnswersInTheNextFrameWithTheFileComplete) {
    const struct {
        const char* name;
        bool saved;
    } cases[] = {{"Image_Save.png", true}, {"Image_Save.png/inner.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answers = std::make_shared<std::vector<bool>>();
        VYNSnapshot::saveThen(layer_, path(c.name), [answers](bool saved) { answers->push_back(saved); });
        EXPECT_TRUE(answers->empty());
        t_.harness.stepFrames(2);
        EXPECT_EQ(*answers, std::vector<bool>{c.saved});
        t_.harness.stepFrames(2);
        EXPECT_EQ(answers->size(), 1u);
        stage::Image saved;
        ASSERT_TRUE(saved.initWithFile(path("Image_Save.png")));
        EXPECT_EQ(saved.pixelAt(160, 479)[1], 200);
        EXPECT_FALSE(hasTemporaryFile(t_.harness.writableDir()));
    }
}
