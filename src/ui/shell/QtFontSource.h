#pragma once
// The fonts the desktop program can make, for the document's print font.

#include "print/PrintFont.h"

class CQtFontSource : public CFontSource {
public:
    // A font is made when its face is installed or substituted by one that is.
    bool CanCreateFont(const CPrintFont& font) const override;
    // The application's font, 12 points high.
    CPrintFont SystemFont() const override;
};
