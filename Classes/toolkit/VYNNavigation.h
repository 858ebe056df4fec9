#pragma once
// Scene changes for every screen. Each one ends in the director's replace or
// push, which also applies the stored vertical scale ("Scale_Ratio") to the
// scene it brings in: with a transition, to the transition's own scene.

namespace stage {
class Scene;
}

class VYNNavigation {
public:
    // Replaces the running scene with `scene` wrapped in the transition
    // `transition` (a VYNTransition value) lasting `duration` seconds. A
    // value outside the known kinds changes nothing: the running scene stays.
    static void presentView(stage::Scene* scene, int transition, float duration);
    // Replaces the running scene with `scene`, without a transition.
    static void presentView(stage::Scene* scene);
    // Pushes `scene`; the running scene is suspended below it.
    static void pushView(stage::Scene* scene);
    // Pops the running scene; with none left the director ends.
    static void popView();
    // Pops every scene but the bottom one.
    static void popToRootView();
    static void end();
    // Stops / restarts scheduled callbacks and actions.
    static void pause();
    static void resume();

    // The transition scene of that kind around `scene`, autoreleased; null
    // for a value outside the known kinds (or without a scene).
    static stage::Scene* transitionFor(stage::Scene* scene, int transition, float duration);
};
