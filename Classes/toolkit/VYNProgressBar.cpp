#include "VYNProgressBar.h"

#include <new>

#include "VYNProgressTimerMulti.h"
#include "stage/core/Director.h"

VYNProgressTimerMulti* VYNProgressBar::addProgressBar(const std::string& picture, float low, float high,
                                                      float percentage, const stage::Point& position) {
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    const float layoutScale = (win.width / 768 + win.height / 1024) * 0.5f;

    VYNProgressTimerMulti* bar = new (std::nothrow) VYNProgressTimerMulti();
    if (!bar) return nullptr;
    bar->initWithSprite(nullptr);
    bar->setPosition(position);
    bar->addState(low, high, picture, 255);
    bar->setType(stage::ProgressTimer::Type::Bar);
    bar->setBarChangeRate(stage::Point(1, 0));
    bar->setMidpoint(stage::Point(1, 1));
    bar->setRotation(90);
    bar->setPercentage(percentage);
    bar->setScale(layoutScale);
    return bar;
}
