#pragma once
// The game's calls to the Java host (language, cross-promotion, share sheet,
// full-screen ad) and the view squeeze the host asks for. No call reads a
// result; a host that lacks a method just skips it.

class demoClass {
public:
    // Tells the host the display language, the code formatted with "%d".
    static void My_LanguageCodeIs(int code);
    // Cross-promotion: show / hide the "more games" button.
    static void VYNPromotion_ShowMoreButton();
    static void VYNPromotion_HideMoreButton();
    // true: the home-screen popup may show ("mainScreenTrue"); false: not.
    static void VYNPromotion_ShowHomeScreenPopup(bool onHomeScreen);
    // The host's own web view (the back key on the front screens).
    static void Open_Web_View();
    // Shares "Image_Save.png" from the writable directory.
    static void Open_Share_Sheet();
    static void ShowFullScreenAd();

    // Squeezes the running scene vertically to the fraction of the screen the
    // host leaves free (from `ScalePixels`), keeping its bottom edge (or, with
    // "Ad_Gravity_Bottom", its top edge) in place, and stores the ratio for
    // every later scene.
    static void ScaleMyView_Global();
};
