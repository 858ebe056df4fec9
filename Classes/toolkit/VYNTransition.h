#pragma once
// The scene transitions VYNNavigation::presentView knows, by number. The
// numbers are fixed: screens pass them as plain ints.

enum VYNTransition {
    VYNTransitionCrossFade = 0,          // old and new scene cross-fade
    VYNTransitionFade = 1,               // fade through black
    VYNTransitionFadeBL = 2,             // tiles fade out from the bottom-left
    VYNTransitionFadeDown = 3,           // rows fade out downwards
    VYNTransitionFadeTR = 4,             // tiles fade out from the top-right
    VYNTransitionFadeUp = 5,             // rows fade out upwards
    VYNTransitionFlipAngular = 6,        // flip around a diagonal
    VYNTransitionFlipX = 7,              // flip around the horizontal axis
    VYNTransitionFlipY = 8,              // flip around the vertical axis
    VYNTransitionJumpZoom = 9,           // jump and zoom
    VYNTransitionMoveInB = 10,           // new scene moves in from the bottom
    VYNTransitionMoveInL = 11,           // ... from the left
    VYNTransitionMoveInR = 12,           // ... from the right
    VYNTransitionMoveInT = 13,           // ... from the top
    VYNTransitionPageTurn = 14,          // page turn, forwards
    VYNTransitionProgress = 15,          // plain radial progress
    VYNTransitionProgressHorizontal = 16,
    VYNTransitionProgressInOut = 17,
    VYNTransitionProgressOutIn = 18,
    VYNTransitionProgressRadialCCW = 19,
    VYNTransitionProgressRadialCW = 20,
    VYNTransitionProgressVertical = 21,
    VYNTransitionRotoZoom = 22,          // rotate and zoom
    VYNTransitionShrinkGrow = 23,        // shrink old, grow new
    VYNTransitionSlideInB = 24,          // slide in from the bottom
    VYNTransitionSlideInL = 25,          // ... from the left
    VYNTransitionSlideInR = 26,          // ... from the right
    VYNTransitionSlideInT = 27,          // ... from the top
    VYNTransitionSplitCols = 28,         // split into columns
    VYNTransitionSplitRows = 29,         // split into rows
    VYNTransitionTurnOffTiles = 30,      // turn off tiles
    VYNTransitionZoomFlipAngular = 31,   // zoom and flip angular
    VYNTransitionZoomFlipX = 32,         // zoom and flip X
    VYNTransitionZoomFlipY = 33,         // zoom and flip Y
};

// Kinds run from the first to the last value above; anything else is no kind.
const int VYNTransitionFirst = VYNTransitionCrossFade;
const int VYNTransitionLast = VYNTransitionZoomFlipY;
