/*
 * Looks up, by a screen's class name, the sound files to decode ahead of their first play. One
 * table holds what a screen starts with, the other what it plays later; each is built on the first
 * call that needs it and then kept. ScreenRoutes::warmWhile joins the current screen's first
 * sounds, the next screen's first sounds and the current screen's later ones, so the order inside
 * an entry is also the order of warming.
 */
#include "ScreenSounds.h"

#include <map>

namespace {

using Lists = std::map<std::string, std::vector<std::string>>;

const std::vector<std::string>& find(const Lists& lists, const std::string& className) {
    // Static because callers receive a reference: a local vector would be gone by the time they
    // read it. A screen with no next one makes warmWhile ask for an empty name, which ends up here
    // and adds nothing.
    static const std::vector<std::string> kNone;
    auto it = lists.find(className);
    return it == lists.end() ? kNone : it->second;
}

}  // namespace

const std::vector<std::string>& ScreenSounds::atStart(const std::string& className) {
    // LevelScreen has no entry here, so while it runs the warmed list is Phase1's three names
    // followed by its own two from later(), five in all.
    static const Lists kSounds = {
        {"HelloWorld", {"kestol doctor.mp3"}},
        // The opening sequence: the room's greeting, the blanket, the lamp.
        {"Phase1", {"check whats wrong with the patient.mp3", "blanket.mp3", "switch on.mp3"}},
        {"Phase2", {"need an x ray.mp3"}},
        {"DressupView", {"dress up.mp3"}},
    };
    return find(kSounds, className);
}

// A file is repeated under each screen that plays it, since warmWhile asks for the later sounds of
// the current screen alone.
const std::vector<std::string>& ScreenSounds::later(const std::string& className) {
    // In the rooms the buttons click, a tool picked up plays the pick-up cue
    // and the patient's sad line, and a step done the completion cue; the
    // patient's idle faces have their lines too, one every few seconds.
    static const Lists kSounds = {
        {"HelloWorld", {"play button.mp3", "touch-sound.m4a", "shop & more.mp3"}},
        {"LevelScreen", {"shop & more.mp3", "setting button.mp3"}},
        {"Phase1",
         {
            "shop & more.mp3", "setting button.mp3", "Partical (1).mp3", "SAD.m4a", "Sad (1).mp3", "Sad (2).mp3",
            "Sad (3).mp3", "Sad (4).mp3", "thermometer.mp3", "ahh temperature.mp3", "cyrup.mp3",
            "lets check the heart beat.mp3", "heart beat.mp3", "blood pressure.mp3", "its bit higher.mp3",
            "injection.mp3", "i hope it helps me.mp3", "Looking Left & Right (2).m4a", "tired.m4a",
            "Confuse (1).m4a", "weird.m4a", "sneeze.mp3", "Coughing (1).m4a",
         }},
        {"Phase2",
         {
            "shop & more.mp3", "setting button.mp3", "SAD.m4a", "Sad (1).mp3", "Sad (2).mp3", "Sad (3).mp3",
            "Sad (4).mp3", "x ray machine.mp3", "oh the patient has a frecture.mp3", "pluck.mp3", "ahh.mp3",
            "bone piece.mp3", "feeling good.mp3", "plier.mp3", "good job.mp3", "steel clip.mp3", "good work.mp3",
            "bandage pop up.mp3", "bandage.mp3", "choose your bandage plz.mp3", "Partical (1).mp3",
            "Looking Left & Right (2).m4a", "tired.m4a", "Confuse (1).m4a", "weird.m4a", "sneeze.mp3",
            "Coughing (1).m4a",
         }},
        {"DressupView",
         {"setting button.mp3", "Partical (1).mp3", "Looking Left & Right (2).m4a", "tired.m4a", "Confuse (1).m4a",
          "weird.m4a"}},
        {"Design", {"setting button.mp3", "colour dish.mp3", "brush.mp3", "star.mp3", "tatoo.mp3"}},
    };
    return find(kSounds, className);
}
