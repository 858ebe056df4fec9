/*
 * Names a menu item's pictures by file; the create overloads differ in whether they take a
 * disabled picture, a callback or both, and initWithFiles takes the full set.
 */
#pragma once
// A sprite menu item built from picture files.

#include <string>

#include "stage/scene/MenuItemSprite.h"

namespace stage {

class MenuItemImage : public MenuItemSprite {
public:
    // Autoreleased. An empty disabled name means no disabled image.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    // The item holds the target without retaining it, so the target must outlive the item or be
    // replaced through setTarget first.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Ref* target, MenuSelector selector);
    // The third argument is a string, so a literal null here would build a std::string from a null
    // pointer, which is undefined.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, MenuSelector selector);

    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, Ref* target, MenuSelector selector);
};

}  // namespace stage
