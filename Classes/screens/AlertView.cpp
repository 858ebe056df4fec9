/*
 * Builds a two-button message box and routes a press back to its creator. The title, message and
 * button menu are children of the body picture, so they share its coordinates and scale with it,
 * while the background is a separate child drawn beneath. init stores the target and methods, and
 * they are read again only when a button handler passes its method to closeWith. The target is
 * kept as a plain pointer here, so it must still be alive at that moment.
 */
#include "AlertView.h"

#include <new>

#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNCallFuncO.h"
#include "VYNFadeTo.h"
#include "VYNImage.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "stage/action/RemoveSelf.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"

namespace {

const char* kTag = "AlertView";
const char* kFont = "angrybirdsregular";

// A button's text, black, a little above the button's centre.
stage::Label* addButtonLabel(VYNButtonImage* button, const std::string& text) {
    // Placed in the button's own coordinates: on a 100 by 40 button the text goes to (50, 26).
    stage::Label* label = stage::Label::create(text, kFont, 20);
    label->setColor(stage::Color3B(0, 0, 0));
    label->setPosition(button->fetchWidth() * 0.5f, 6 + button->fetchHeight() * 0.5f);
    button->addObject(label);
    return label;
}

}  // namespace

AlertView* AlertView::create(const std::string& title, const std::string& message,
                             const std::string& firstButtonText, const std::string& secondButtonText,
                             stage::Ref* target, stage::CallFuncOSelector firstMethod,
                             stage::CallFuncOSelector secondMethod) {
    AlertView* alert = new (std::nothrow) AlertView();
    if (alert && alert->init(title, message, firstButtonText, secondButtonText, target, firstMethod, secondMethod)) {
        alert->autorelease();
        return alert;
    }
    // Reached with null after a failed allocation, where delete does nothing, or with an alert
    // whose init returned false.
    delete alert;
    return nullptr;
}

bool AlertView::init(const std::string& title, const std::string& message, const std::string& firstButtonText,
                     const std::string& secondButtonText, stage::Ref* target, stage::CallFuncOSelector firstMethod,
                     stage::CallFuncOSelector secondMethod) {
    if (!Layer::init()) return false;
    target_ = target;
    firstMethod_ = firstMethod;
    secondMethod_ = secondMethod;
    // A standard touch delegate that handles nothing: touches go on to
    // whatever lies behind the alert.
    setTouchEnabled(true);

    // The alert's origin is the window centre; its pictures are centred on it.
    stage::Size win = stage::Director::getInstance()->getWinSize();
    setPosition(win.width * 0.5f, win.height * 0.5f);

    background_ = VYNImage::imageAdd("alertbg.png");
    background_->applyColor(255, 0, 0);
    background_->applyAlpha(0);
    addChild(background_, 1000);

    body_ = VYNImage::imageAdd("alert_body.png");
    addChild(body_, 1001);
    const float bodyW = body_->fetchWidth(), bodyH = body_->fetchHeight();

    button1_ = VYNButtonImage::imageAdd("alert_button1.png", "alert_button1.png", this, &AlertView::Button1_Action);
    button2_ = VYNButtonImage::imageAdd("alert_button1.png", "alert_button1.png", this, &AlertView::Button2_Action);
    buttons_ = VYNButton::btnAdd(button1_, body_, nullptr);
    buttons_->addChild(button2_);
    // Both buttons must already be in the menu, because alignment spaces out the children it
    // finds.
    buttons_->alignItemsHorizontallyWithPadding(7);
    // Leaves 16 units below the buttons: with a height of 50 the centre is at 41.
    buttons_->applyPosition(bodyW * 0.5f, 16 + button1_->fetchHeight() * 0.5f);

    title_ = stage::Label::create(title, kFont, 25);
    title_->setPosition(bodyW * 0.5f, bodyH - 40);
    body_->addObject(title_);

    // The width leaves 10 units free on each side, and height 0 lets the wrapped text take as many
    // lines as it needs.
    message_ = stage::Label::create(message, kFont, 20, stage::Size(bodyW - 20, 0), stage::Label::HAlign::Center);
    message_->setPosition(bodyW * 0.5f, bodyH - 100);
    body_->addObject(message_);

    addButtonLabel(button1_, firstButtonText);
    addButtonLabel(button2_, secondButtonText);

    background_->applyAction(VYNFadeTo::applyFade(0.1f, 225));
    // The body is at full size beforehand, so this is a 0.3 s bounce around it rather than growth
    // from nothing.
    body_->applyAction(VYNSequence::applySequence(VYNScaleTo::applyScale(0.15f, 1.1f),
                                                  VYNScaleTo::applyScale(0.1f, 0.9f),
                                                  VYNScaleTo::applyScale(0.05f, 1.0f), nullptr));
    return true;
}

void AlertView::Button1_Action(stage::Ref*) { closeWith(firstMethod_); }

void AlertView::Button2_Action(stage::Ref*) { closeWith(secondMethod_); }

void AlertView::blank(stage::Ref*) {}

void AlertView::closeWith(stage::CallFuncOSelector method) {
    if (target_ && method) {
        // The call must come before the removal: removing the alert with cleanup stops its
        // actions, so in the opposite order the method would never run.
        runAction(VYNSequence::applyWithTwoActions(VYNCallFuncO::create(target_, method, target_),
                                                   stage::RemoveSelf::create(true)));
    } else {
        STAGE_LOGW(kTag, "a button without a target or method: the alert only closes");
        runAction(stage::RemoveSelf::create(true));
    }
}
