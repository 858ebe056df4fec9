#include "VYNSnapshot.h"

#include "VYNLayout.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"

namespace {
const char* kTag = "VYNSnapshot";
}

bool VYNSnapshot::save(stage::Node* node, const std::string& fileName) {
    if (!node) {
        STAGE_LOGE(kTag, "no node to draw; %s not saved", fileName.c_str());
        return false;
    }
    const VYNLayout layout;
    const stage::Size& win = layout.window();
    stage::RenderTexture* texture = stage::RenderTexture::create(win.width, win.height);
    if (!texture) {
        STAGE_LOGE(kTag, "no render texture of %.0f x %.0f; %s not saved", win.width, win.height, fileName.c_str());
        return false;
    }
    texture->setPosition(layout.point(VYNLayout::kWidth * 0.5f, VYNLayout::kHeight * 0.5f));

    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    const float runningScaleY = running ? running->getScaleY() : 1.0f;
    if (running) running->setScaleY(1.0f);
    if (stage::Renderer::current()) {
        texture->begin();
        texture->visitNode(node);
        texture->end();
    }
    if (running) running->setScaleY(runningScaleY);

    if (!texture->saveToFile(fileName, false)) {
        STAGE_LOGE(kTag, "%s could not be saved", fileName.c_str());
        return false;
    }
    return true;
}
