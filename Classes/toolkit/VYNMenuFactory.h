#pragma once
// The construction family the toolkit's menus share. A menu class M derives
// from VYNMenuFactory<M, Base> over its base menu class Base (an engine menu
// or one of the toolkit's) and gets factories that return M:
//
//   createWithArray(array)          the menu items in the array (other
//                                   objects are skipped)
//   createWithItems(first, args)    first and the following items up to the
//                                   first null; a null first gives an empty menu
//   create(first, ..., nullptr)     the same, variadic
//   create()                        an empty menu
//
// Each menu is built with M's initWithItems and released at the end of the
// frame unless a parent holds it. A variadic function cannot pass its
// arguments on, so a class's own variadic entry points (btnAdd) read their
// va_list and hand it to addWithItems.

#include <cstdarg>
#include <new>
#include <vector>

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/scene/MenuItem.h"
#include "stage/scene/Node.h"

template <typename M, typename Base>
class VYNMenuFactory : public Base {
public:
    static M* createWithArray(stage::Array* items) {
        std::vector<stage::MenuItem*> list;
        if (items) {
            for (stage::Ref* object : *items) {
                if (auto* item = dynamic_cast<stage::MenuItem*>(object)) list.push_back(item);
            }
        }
        return build(list);
    }

    static M* createWithItems(stage::MenuItem* first, va_list args) { return build(itemsFrom(first, args)); }

    static M* create(stage::MenuItem* first, ...) {
        va_list args;
        va_start(args, first);
        M* menu = createWithItems(first, args);
        va_end(args);
        return menu;
    }

    static M* create() { return build({}); }

protected:
    // The menu of `first` and the items after it in `args` (up to the first
    // null), at (x, y), added to the parent. A null parent reports the failed
    // check with `noParent` and leaves the menu unattached.
    static M* addWithItems(stage::Node* parent, float x, float y, stage::MenuItem* first, va_list args,
                           const char* noParent) {
        M* menu = build(itemsFrom(first, args));
        if (!menu) return nullptr;
        menu->setPosition(x, y);
        STAGE_CHECK(parent != nullptr, noParent);
        if (parent) parent->addChild(menu);
        return menu;
    }

private:
    static std::vector<stage::MenuItem*> itemsFrom(stage::MenuItem* first, va_list args) {
        std::vector<stage::MenuItem*> list;
        for (stage::MenuItem* item = first; item; item = va_arg(args, stage::MenuItem*)) list.push_back(item);
        return list;
    }

    static M* build(const std::vector<stage::MenuItem*>& items) {
        M* menu = new (std::nothrow) M();
        if (menu && menu->initWithItems(items)) {
            menu->autorelease();
            return menu;
        }
        delete menu;
        return nullptr;
    }
};
