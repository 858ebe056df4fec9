/*
 * Collects the running screen's class name, the shared game variables and three stored settings
 * into one JSON text, which write() puts in a file. It keeps no copy of its own: each call reads
 * the values as they stand, so the moment of the call decides what is reported. The screen's name
 * comes from the live scene tree, by finding the layer and then asking C++ for its type.
 */
#include "StateWriter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "GameState.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"

namespace {

const char* kTag = "clinic";

std::string classNameOf(const stage::Node& node) {
    // Applied to a reference to a polymorphic class, typeid gives the object's real type, not
    // Node.
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is released with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    // A class Phase1 has the mangled name "6Phase1" and comes back as "Phase1". If demangling
    // fails, the mangled form is returned.
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The screen's layer: the first layer child of the scene. During a
// transition it is the incoming scene's.
const stage::Layer* screenLayerOf(const stage::Scene* scene) {
    if (!scene) return nullptr;
    // Tested before the children are searched, because a transition is itself a scene. The
    // recursion also follows an incoming scene that is another transition, and the comparison with
    // `scene` keeps one that names itself from recursing forever.
    if (const auto* transition = dynamic_cast<const stage::TransitionScene*>(scene))
        return transition->getInScene() && transition->getInScene() != scene
                   ? screenLayerOf(transition->getInScene())
                   : nullptr;
    // Only direct children are looked at, in list order; a layer nested deeper is not found.
    for (const stage::Node* child : scene->getChildren()) {
        if (const auto* layer = dynamic_cast<const stage::Layer*>(child)) return layer;
    }
    return nullptr;
}

}  // namespace

std::string StateWriter::runningScreenName() {
    const stage::Layer* layer = screenLayerOf(stage::Director::getInstance()->getRunningScene());
    return layer ? classNameOf(*layer) : std::string();
}

std::string StateWriter::toJsonText() {
    using nlohmann::json;
    // This json type keeps its keys sorted, so the order of the assignments below does not affect
    // the output.
    json j;
    j["screen"] = runningScreenName();
    j["sound_flag"] = sound_flag;
    j["Character_Selected"] = Character_Selected;
    // Made an array up front, so that it would be written as [] and not null if it had no
    // elements.
    j["Injury_Complete"] = json::array();
    for (bool done : Injury_Complete) j["Injury_Complete"].push_back(done);
    j["Injection_Done"] = Injection_Done;
    j["Dust_Removed"] = Dust_Removed;
    j["Xray_Completed"] = Xray_Completed;
    j["Plucker_Tool_Completed"] = Plucker_Tool_Completed;
    j["Pakkad_Tool_Completed"] = Pakkad_Tool_Completed;
    j["Steel_Tool_Completed"] = Steel_Tool_Completed;
    j["Bandage_injury_done"] = Bandage_injury_done;
    j["bandaidSelectionCheck"] = bandaidSelectionCheck;
    j["Bandaid_Color_Tag"] = Bandaid_Color_Tag;
    j["Xray_Vocal"] = Xray_Vocal;
    j["ScalePixels"] = ScalePixels;
    j["getposX"] = getposX;
    j["getposY"] = getposY;
    const std::pair<const char*, VYNScroll*> panels[] = {
        {"Brush_Button_Panel_Menu", Brush_Button_Panel_Menu},
        {"Paint1_Button_Panel_Menu", Paint1_Button_Panel_Menu},
        {"Paint2_Button_Panel_Menu", Paint2_Button_Panel_Menu},
        {"Buttons_Button_Panel_Menu", Buttons_Button_Panel_Menu},
        {"Stickers_Button_Panel_Menu", Stickers_Button_Panel_Menu},
    };
    // The pointers are only tested, never followed. Their addresses could differ between runs and
    // would make equal states compare as different.
    for (const auto& p : panels) j[p.first] = p.second ? json(true) : json(nullptr);

    stage::UserDefault* store = stage::UserDefault::getInstance();
    // A list made up of pairs that start with a string becomes a JSON object. The second argument
    // of each getter is the fallback, such as 1.0 for Scale_Ratio.
    j["userDefaults"] = {
        {"Scale_Ratio", store->getFloatForKey("Scale_Ratio", 1.0f)},
        {"Ad_Gravity_Bottom", store->getBoolForKey("Ad_Gravity_Bottom", false)},
        {"isAdColonyAdAvailable", store->getBoolForKey("isAdColonyAdAvailable", false)},
    };
    return j.dump(2) + "\n";
}

bool StateWriter::write(const std::string& path) {
    // The whole text is built before the file is touched, so the write gets complete JSON in a
    // single call.
    const std::string text = toJsonText();
    if (!stage::FileUtils::getInstance()->writeFileAtomically(path, text.data(), text.size())) {
        STAGE_LOGE(kTag, "cannot write the state to %s", path.c_str());
        return false;
    }
    return true;
}
