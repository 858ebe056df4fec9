#pragma once
// Text as engine string objects, so names can sit in a VYNArray (frame
// lists for VYNFrameAnimation) and travel as objects.

#include <string>

// Included whole so that results go straight into a VYNArray (as Ref*).
#include "stage/base/String.h"

class VYNString {
public:
    // printf-style; released at the end of the frame unless retained.
    static stage::String* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A copy of the text, owned by the caller (release it when done).
    static stage::String* string(const char* text);
    // The characters ("" for a null object).
    static const char* fetchstring(const stage::String* object);
    // Replaces the text (nothing for a null object).
    static void applystring(stage::String* object, const char* text);
};
