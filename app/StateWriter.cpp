/*
 * Gathers the running layer's class name, the game's shared variables and three stored settings
 * into one JSON text, and can write it to a file. The name comes from walking the live scene; the
 * variables come from GameEntry, each with a kind that picks its JSON form. The text is built anew
 * on each call, so it shows the game as it is then.
 */
#include "StateWriter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "GameEntry.h"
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
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with std::free, not
    // delete; if demangling fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The screen's layer: the first layer child of the scene. During a
// transition it is the incoming scene's.
const stage::Layer* screenLayerOf(const stage::Scene* scene) {
    if (!scene) return nullptr;
    // Tested before the children, so that the incoming scene is searched instead of the
    // transition's own; the comparison with `scene` stops endless recursion.
    if (const auto* transition = dynamic_cast<const stage::TransitionScene*>(scene))
        return transition->getInScene() && transition->getInScene() != scene
                   ? screenLayerOf(transition->getInScene())
                   : nullptr;
    for (const stage::Node* child : scene->getChildren()) {
        if (const auto* layer = dynamic_cast<const stage::Layer*>(child)) return layer;
    }
    return nullptr;
}

// A shared variable's value as the state file shows it: a flag as true or
// false, a panel as true when set or null.
nlohmann::json jsonOf(GameEntry::StateVariable::Kind kind, double value) {
    using Kind = GameEntry::StateVariable::Kind;
    switch (kind) {
        // As an int, 3.0 is written as 3; left a double it would come out as 3.0.
        case Kind::Whole: return static_cast<int>(value);
        case Kind::Real: return value;
        case Kind::Flag: return value != 0;
        case Kind::Panel: return value != 0 ? nlohmann::json(true) : nlohmann::json(nullptr);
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
    json j;
    j["screen"] = runningScreenName();
    for (const GameEntry::StateVariable& variable : GameEntry::sharedState()) {
        json values = json::array();
        for (double value : variable.values) values.push_back(jsonOf(variable.kind, value));
        // at(0) throws on an empty list, so a variable not marked as an array must bring at least
        // one value.
        j[variable.name] = variable.isArray ? values : values.at(0);
    }

    stage::UserDefault* store = stage::UserDefault::getInstance();
    // Pairs that each start with a string make nlohmann build an object here, not an array of
    // arrays.
    j["userDefaults"] = {
        {"Scale_Ratio", store->getFloatForKey("Scale_Ratio", 1.0f)},
        {"Ad_Gravity_Bottom", store->getBoolForKey("Ad_Gravity_Bottom", false)},
        {"isAdColonyAdAvailable", store->getBoolForKey("isAdColonyAdAvailable", false)},
    };
    return j.dump(2) + "\n";
}

bool StateWriter::write(const std::string& path) {
    const std::string text = toJsonText();
    if (!stage::FileUtils::getInstance()->writeFileAtomically(path, text.data(), text.size())) {
        STAGE_LOGE(kTag, "cannot write the state to %s", path.c_str());
        return false;
    }
    return true;
}
