#pragma once
// An image menu item with the toolkit's operations: a normal, a selected and
// an optional disabled picture, and a callback on a target. Every factory
// returns a real VYNButtonImage, released at the end of the frame unless a
// menu or another parent holds it. The callback target is not retained.

#include <string>

#include "VYNNodeOperations.h"
#include "stage/base/Callbacks.h"
#include "stage/scene/MenuItemImage.h"

class VYNButtonImage : public VYNNodeOperations<stage::MenuItemImage> {
public:
    // Calls `selector` on `target` with the item when the item is activated.
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile, stage::Ref* target,
                                    stage::MenuSelector selector);
    // Without a callback.
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile);
    // With a disabled picture, without a callback.
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile);
    // With a disabled picture and a callback.
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile, stage::Ref* target, stage::MenuSelector selector);

    // The same taking a method of the target's own class, e.g.
    // imageAdd("a.png", "b.png", this, &Phase1::Menu_Touch).
    template <typename C>
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile, stage::Ref* target,
                                    void (C::*method)(stage::Ref*)) {
        return imageAdd(normalFile, selectedFile, target, static_cast<stage::MenuSelector>(method));
    }
    template <typename C>
    static VYNButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile, stage::Ref* target,
                                    void (C::*method)(stage::Ref*)) {
        return imageAdd(normalFile, selectedFile, disabledFile, target, static_cast<stage::MenuSelector>(method));
    }

    // Replace the normal / selected picture with a new sprite of the file.
    void changeNormalImage(const std::string& fileName);
    void changeSelectedImage(const std::string& fileName);

    // Tint; each value's whole part truncated to 8 bits.
    void applyColor(float r, float g, float b);
    // Opacity 0..255; the whole part's low 8 bits are used (300 gives 44).
    void applyAlpha(float opacity) { setOpacity(lowByte(opacity)); }
    float fetchAlpha() const { return static_cast<float>(getOpacity()); }
    void applyEnabled(bool enabled) { setEnabled(enabled); }
    bool fetchEnable() const { return isEnabled(); }
    // true hides the item.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    // The visibility itself: true when the item is visible (the opposite of
    // VYNImage::fetchHidden).
    bool fetchHidden() const { return isVisible(); }
};
