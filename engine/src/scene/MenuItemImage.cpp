/*
 * Builds a menu item from up to three image files, one per visual state. The create overloads fill
 * in missing arguments with an empty file name or a null target and selector, then meet in the
 * five-argument one. initWithFiles turns the names into sprites and hands them to the base class,
 * which does the switching between them.
 */
#include "stage/scene/MenuItemImage.h"

#include "stage/scene/Sprite.h"

namespace stage {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                     MenuSelector selector) {
    return create(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, MenuSelector selector) {
    MenuItemImage* item = new MenuItemImage();
    item->initWithFiles(normalFile, selectedFile, disabledFile, target, selector);
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Ref* target, MenuSelector selector) {
    // An empty name means no image for that state and must not reach Sprite::create. With only the
    // normal and selected files given, disabled stays null and the base class falls back to the
    // normal image.
    Node* normal = normalFile.empty() ? nullptr : Sprite::create(normalFile);
    Node* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Node* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithNormalSprite(normal, selected, disabled, target, selector);
}

}  // namespace stage
