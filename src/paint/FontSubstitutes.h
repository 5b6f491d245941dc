#pragma once
// The program's Japanese faces, which this platform does not have under their
// names, are drawn with the Japanese faces it does have.

// Registers the substitutes with the font system; once per program run,
// before any of these faces is used.
void RegisterFontSubstitutes();
