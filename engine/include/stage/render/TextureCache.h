#pragma once
// The shared texture cache, keyed by bare file name (resolved through the file
// utilities' search paths). addImage never returns null: a picture that cannot
// be found or decoded logs one line naming it and gives the shared
// "missing picture" stand-in, so the game goes on: at the picture's size when
// its header stated one, else kStandInSide on a side, so it is seen where the
// picture would have been. The cache holds one
// reference per texture; a texture still shown by a sprite stays alive when
// the cache drops it.
//
// Warming: warmImages starts decoding pictures on worker threads before
// anything asks for them (the screens that can come next); addImage then
// finds the pixels decoded, or waits for the decode still under way, and
// only makes the texture, which uploads on first draw. A picture still
// decoding gives a texture of the size its file's header states, whose
// pixels are waited for when first needed (drawing, or asking whether it is
// opaque or missing), so a scene can be built without waiting and looks the
// same from its first drawn frame. What addImage gives is the same either way.

#include <map>
#include <set>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace stage {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& fileName);
    // Starts decoding these pictures on worker threads, in the list's order
    // (what is needed soonest first), and lets go of the warmed pictures not
    // among them. The warmed pictures not asked for yet stay within
    // kWarmBudgetBytes, with at most kWarmDecodesAtOnce decodes under way; the
    // rest follow from advanceWarm as the room asks for what was warmed, and
    // a picture of the list asked for before it was begun begins then, so a
    // build never decodes it itself. Skipped: names already cached or being
    // decoded, names not found, pictures that are not PNG, and pictures in
    // the writable directory (the game's saves, always read fresh).
    void warmImages(const std::vector<std::string>& fileNames);
    static constexpr size_t kWarmBudgetBytes = 8u << 20;
    static constexpr int kWarmDecodesAtOnce = 4;
    // Pictures decoding or decoded and not asked for yet.
    size_t warmCount() const { return warm_.size(); }
    // Once a frame, after drawing (the director calls it). Warms on down the
    // list (also what a purge dropped and the list still names); with `upload` (a GL
    // context is current), makes textures of finished decodes and uploads
    // them until `budgetMs` is spent (one at least when it is above 0), so a
    // scene change neither decodes nor uploads them. Before those, it uploads
    // the cached pictures handed out while still decoding whose pixels are
    // there, so the scene that holds them does not upload them all in its
    // first drawn frame.
    void advanceWarm(bool upload, double budgetMs = kUploadBudgetMs);
    static constexpr double kUploadBudgetMs = 2.0;
    // Warmed pictures already uploaded and waiting to be asked for.
    size_t warmUploadedCount() const;
    // Once a frame, after drawing (the director calls it): pictures that
    // were drawn but not lately give up their GL copy, since their file gives
    // it back (it is read again when they are drawn again, with a log line):
    // while a scene change runs, those the frame did not draw (what the
    // scene going out hides, and all of it once it is no longer drawn);
    // otherwise those not drawn for kUndrawnFrames. What the warm list names
    // (what the room shows later, what comes next) keeps its GL copy.
    // Returns the bytes let go.
    size_t letGoOfUndrawn(bool sceneChanging);
    static constexpr unsigned long kUndrawnFrames = 300;
    // While a scene change runs (the director holds it), warming starts no
    // decode and the decodes not begun yet are called off: the new warm list
    // is decoded once the scene going out has let go of its pictures.
    void holdWarm(bool held);
    // Tests: while held, no background decode starts.
    static void holdDecodesForTesting(bool held);
    // Lets go of every warmed picture and of the warm list.
    void dropWarmImages() {
        warm_.clear();
        wanted_.clear();
        wantedPaths_.clear();
        wantedFiles_.clear();
        wantedBytes_.clear();
        droppedByPurge_.clear();
    }
    // The cached texture for a key, or null when it is not cached.
    Texture2D* textureForKey(const std::string& fileName) const;

    // Drops every texture; pictures warmed for the next screen stay warm,
    // and those of the last warm list that were dropped are warmed again
    // (from the next advanceWarm, so a build's new list counts), first and
    // whatever the budget.
    void removeAllTextures();
    // Drops textures that nothing but the cache holds, then warms again
    // those of the last warm list that were dropped.
    void removeUnusedTextures();
    // The same after a scene switch (the director calls it), but what the
    // last warm list names stays: the new scene shows it soon, and dropping
    // it would only decode it again.
    void removeTexturesOfReplacedScene();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& fileName);
    // Logs every cached texture with its size and memory, then the totals.
    void dumpCachedTextureInfo() const;

    size_t textureCount() const { return textures_.size(); }
    // Side of the stand-in for a picture whose size is unknown.
    static constexpr int kStandInSide = 128;
    // Bytes the cached textures cost (CPU copies plus GL copies), each texture once.
    size_t memoryBytes() const;
    // The magenta-and-black checkerboard shown for a missing picture.
    Texture2D* missingTexture();

private:
    struct Warm;
    Texture2D* takeWarm(const std::string& fileName);
    // The full path of a picture of the pack that can warm, else empty.
    std::string warmablePath(const std::string& name) const;
    static size_t pixelBytesOf(const std::string& path);
    // Begins the next decodes of the warm list, within the budget.
    void warmMore();
    void removeUnused(bool keepWanted);
    bool inWritableDirectory(const std::string& path) const;
    TextureCache() = default;
    // The checkerboard of that size, made once and kept.
    Texture2D* standIn(int width, int height);

    std::map<std::string, Texture2D*> textures_;
    std::map<std::string, std::shared_ptr<Warm>> warm_;
    std::vector<std::string> wanted_;  // the last warm list
    std::map<std::string, std::string> wantedPaths_;  // its full paths by name; empty: does not warm
    std::set<std::string> wantedFiles_;               // its full paths
    std::map<std::string, size_t> wantedBytes_;       // pixel bytes by name, from the headers read
    bool warmHeld_ = false;
    // Names of the warm list a purge took out of the cache: warmed again
    // first, outside the budget.
    std::set<std::string> droppedByPurge_;
    std::map<std::pair<int, int>, Texture2D*> standIns_;
};

}  // namespace stage
