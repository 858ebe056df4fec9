#pragma once
// A software GL driver builds the machine code of a draw the first time it
// meets that draw's combination of state (program, blending, colour mask,
// the sampled texture's shape, the target's pixel format), which can take
// milliseconds in the middle of a frame (tens with the driver's shader cache
// empty): the first fade, the first blended sprite. The warm-up draws each
// combination the game uses once, through the renderer, into a few pixels of
// the screen and of a small off-screen target, so that this happens ahead
// of the frames that need it.
//
// run() draws them all at once. A first start does not wait for them: the
// first frame compiles what it draws itself, and defer() leaves the rest to
// runSome(), which the director calls at the start of each frame's drawing
// from the second frame on, a few at a time, and for all that is left in
// the frame that sets up a transition, so that no fade meets one cold. The
// fades' own combinations come first.
//
// What a warm-up draws on the screen is overwritten by the frame drawn next
// (it clears, or its first draw covers every pixel): runSome() must come
// before that frame's Renderer::beginFrame().

namespace stage {

class Renderer;

class GLStateWarmup {
public:
    // Needs a current GL context. Draws every combination now (and drops
    // what defer() left). Returns the number of draws made (0 when there was
    // nothing to draw with).
    static int run(Renderer& renderer);

    // Leaves every combination to runSome().
    static void defer();
    // True while some are left.
    static bool pending();
    // Draws what is left, in order: at least one, and more while less than
    // `budgetMs` has been spent; everything when `all`. Returns the draws made.
    static int runSome(Renderer& renderer, double budgetMs, bool all);
    // The GL context was lost: what was made in it is forgotten, not
    // deleted, and nothing is left pending (run() follows).
    static void forgetContext();
};

}  // namespace stage
