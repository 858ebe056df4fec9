#pragma once
// A software GL driver builds the machine code of a draw the first time it
// meets that draw's combination of state (program, blending, colour mask,
// the sampled texture's shape, the target's pixel format), which can take
// milliseconds in the middle of a frame: the first fade, the first blended
// sprite. run() draws each combination the game uses once, through the
// renderer, into a few pixels of the screen and of a small off-screen target,
// so that this happens before the first frame instead. What it draws on the
// screen is overwritten by the first frame (it clears, or its first draw
// covers every pixel).

namespace stage {

class Renderer;

class GLStateWarmup {
public:
    // Needs a current GL context. Returns the number of draws made (0 when
    // there was nothing to draw with).
    static int run(Renderer& renderer);
};

}  // namespace stage
