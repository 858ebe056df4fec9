/*
 * Shows one of up to three child nodes depending on whether the item is enabled and selected. The
 * images are ordinary children, and the three pointers only tell which one plays which role.
 * Changes of image or state end in updateImagesVisibility, which works out the visible child anew.
 */
#include "stage/scene/MenuItemSprite.h"

namespace stage {
namespace {
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       MenuSelector selector) {
    MenuItemSprite* item = new MenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, target, selector);
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          MenuSelector selector) {
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// slot refers to the member being replaced, so the assignment below updates the item itself.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        // Lines the image's lower-left corner up with the item's, so that the item's content size
        // covers it.
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
    }
    // The old image is still reachable only through slot, so it is removed before slot is
    // overwritten.
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kNormalTag);
    // The normal image sets the touch area for the other states too. A null image leaves the last
    // size in place.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabledImage_, image, kDisabledTag); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal image is the fallback: a disabled item without a disabled image shows it, even if
    // selected.
    Node* shown = normalImage_;
    if (!enabled_ && disabledImage_) {
        shown = disabledImage_;
    } else if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden images are included, so a later change of state does not bring back the old opacity.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setColor(color);
    }
}

}  // namespace stage
