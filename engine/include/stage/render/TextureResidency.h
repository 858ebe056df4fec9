#pragma once
// What decides when a picture is decoded and how long it keeps its GL copy,
// beside the texture cache, which only holds textures by name.
//
// Warming: the game hands warmImages the pictures that can come next, in
// the order they are needed. They decode on worker threads, the front of the
// list first, within kWarmBudgetBytes of pictures not asked for yet and at
// most kWarmDecodesAtOnce at a time. When a build asks the cache for one, the
// cache takes it from here: uploaded already, decoded, or still decoding
// (then the texture has the size its file's header states and its pixels
// are waited for when first needed, so a scene is built without waiting and
// looks the same from its first drawn frame). A listed picture asked for
// before it was begun begins then, so a build never decodes it itself.
//
// Once a frame, after drawing, the director calls frameDrawn, which applies
// the frame rules in this order:
//   1. hold: while a scene change runs, warming starts no decode and the
//      decodes not uploaded yet are let go; the new list decodes once the
//      scene going out has let go of its pictures. kSettleFrames into the
//      change, the pictures the scene coming in holds whose decode still
//      runs leave the idle class (a worker at the game's own priority takes
//      them), so they are there before the fade shows that scene; a frame
//      that waits for a decode hurries it the same way;
//   2. warm on down the list (first what a purge dropped and the list still
//      names, whatever the budget), and, in a calm frame, upload finished
//      decodes within kUploadBudgetMs: calm is a frame that drew, switched
//      no scene in the last kSettleFrames frames, has no scene waiting to
//      come in, and has cost less than kCalmFrameMs so far;
//   3. let go: pictures drawn but not lately give up their GL copy (their
//      file gives it back, read again with a log line when they are drawn
//      again): while a scene change runs, those the frame did not draw;
//      otherwise those not drawn for kUndrawnFrames. What the warm list
//      names keeps its GL copy;
//   4. in a frame that switched scenes (after the frame's objects are let
//      go), the cache drops the textures nothing holds any more but for
//      those the warm list names: the new scene shows them soon.
//
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class TextureResidency {
public:
    static TextureResidency* getInstance();

    // Starts decoding these pictures in the list's order and lets go of the
    // warmed pictures not among them. Skipped: names already cached or being
    // decoded, names not found, pictures that are not PNG, and pictures in
    // the writable directory (the game's saves, always read fresh).
    void warmImages(const std::vector<std::string>& fileNames);
    static constexpr size_t kWarmBudgetBytes = 8u << 20;
    static constexpr int kWarmDecodesAtOnce = 4;
    // Pictures decoding or decoded and not asked for yet.
    size_t warmCount() const;
    // Lets go of every warmed picture and of the warm list.
    void dropWarmImages();

    // What the director knows of the frame it has just drawn.
    struct Frame {
        bool switched = false;     // it switched scenes at its start
        bool changing = false;     // a transition runs, or one comes in next frame
        bool nextPending = false;  // a scene comes in at the next frame
        bool drawn = false;        // a renderer drew it (a GL context is current)
        double spentMs = 0.0;      // what the frame has cost so far
    };
    // The hook: the frame rules above, once a frame after drawing.
    void frameDrawn(const Frame& frame);
    static constexpr double kCalmFrameMs = 8.0;
    static constexpr int kSettleFrames = 4;
    static constexpr double kUploadBudgetMs = 2.0;
    static constexpr unsigned long kUndrawnFrames = 300;

    // The steps of frameDrawn, for callers that drive the frame themselves.
    // Rule 1: while held, no decode starts and the decodes not uploaded yet
    // are let go (they start again after the hold).
    void holdWarm(bool held);
    // Rule 2: warms on down the list; with `upload` (a GL context is
    // current), first uploads the cached pictures handed out while still
    // decoding whose pixels are there (so the scene that holds them does not
    // upload them all in its first drawn frame), then makes textures of
    // finished decodes and uploads them, until `budgetMs` is spent (one at
    // least when it is above 0).
    void advanceWarm(bool upload, double budgetMs = kUploadBudgetMs);
    // Rule 3; returns the bytes let go.
    size_t letGoOfUndrawn(bool sceneChanging);
    // Warmed pictures already uploaded and waiting to be asked for.
    size_t warmUploadedCount() const;

    TextureResidency(const TextureResidency&) = delete;
    TextureResidency& operator=(const TextureResidency&) = delete;

private:
    TextureResidency();
    ~TextureResidency();
    // The warm list, the decodes under way and what a purge dropped.
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace stage
