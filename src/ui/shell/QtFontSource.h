#pragma once
// The fonts the desktop program can make, for the document's print font.

#include "core/print/PrintFont.h"

class CQtFontSource : public CFontSource {
public:
    // A font is made whenever the system has fonts at all: the user's face
    // stays, and the font system puts an installed one in its place.
    bool CanCreateFont(const CPrintFont& font) const override;
    // The application's font, 12 points high.
    CPrintFont SystemFont() const override;
};
