#pragma once
// A menu item drawn with one of three images: normal, selected (while a
// finger tracks it) and disabled (optional; the normal image is shown when a
// disabled item has none). The images are children of the item; the item's
// content size is the normal image's. Opacity and colour pass to all three.

#include "stage/scene/MenuItem.h"

namespace stage {

class MenuItemSprite : public MenuItem {
public:
    // Autoreleased.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Ref* target = nullptr, MenuSelector selector = nullptr);

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, MenuSelector selector);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    // Each replaces the old image (removed from the item).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace stage
