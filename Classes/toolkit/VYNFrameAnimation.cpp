/*
 * Turns a list of picture names into a one-pass animate action: each name adds a frame to a fresh
 * animation, which is then timed and wrapped.
 */
#include "VYNFrameAnimation.h"

#include "stage/action/Animate.h"
#include "stage/action/Animation.h"
#include "stage/base/Array.h"
#include "stage/base/Log.h"
#include "stage/base/String.h"

namespace {
const char* const kTag = "VYNFrameAnimation";
}  // namespace

stage::Animate* VYNFrameAnimation::applyFrame(float delay, stage::Array* list) {
    stage::Animation* animation = stage::Animation::create();
    if (list) {
        for (stage::Ref* object : *list) {
            // A null entry also fails this cast and is skipped with the same log line.
            if (auto* name = dynamic_cast<stage::String*>(object)) {
                animation->addSpriteFrameWithFileName(name->getString());
            } else {
                STAGE_LOGW(kTag, "frame list entry is not a picture name; skipped");
            }
        }
    } else {
        STAGE_LOGW(kTag, "no frame list");
    }
    animation->setDelayPerUnit(delay);
    // Keeps the last picture on the node instead of putting back the one shown before.
    animation->setRestoreOriginalFrame(false);
    return stage::Animate::create(animation);
}
