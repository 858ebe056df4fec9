/*
 * Assembles an upright bar from a multi-state timer that is given just one state.
 */
#include "VYNProgressBar.h"

#include <new>

#include "VYNLayout.h"
#include "VYNProgressTimerMulti.h"

VYNProgressTimerMulti* VYNProgressBar::addProgressBar(const std::string& picture, float low, float high,
                                                      float percentage, const stage::Point& position) {
    const float layoutScale = VYNLayout().scale();

    VYNProgressTimerMulti* bar = new (std::nothrow) VYNProgressTimerMulti();
    if (!bar) return nullptr;
    bar->initWithSprite(nullptr);
    bar->setPosition(position);
    // As the first state, this initialises the timer again with the picture, so the bar settings
    // follow it.
    bar->addState(low, high, picture, 255);
    bar->setType(stage::ProgressTimer::Type::Bar);
    bar->setBarChangeRate(stage::Point(1, 0));
    bar->setMidpoint(stage::Point(1, 1));
    bar->setRotation(90);
    bar->setPercentage(percentage);
    bar->setScale(layoutScale);
    // Not autoreleased: the reference from new passes to the caller.
    return bar;
}
