#pragma once
// The program's Japanese faces, which this platform does not have under their
// names, are drawn with the Japanese faces it does have; so is any face the
// machine does not have.

#include <QString>

// Registers the substitutes with the font system; once per program run,
// before any of these faces is used.
void RegisterFontSubstitutes();

// The face to draw face with: face itself when the machine has it, or the
// substitute registered for it; otherwise a Japanese face whose single-byte
// characters are half as wide as its double-byte ones, so that text on the
// fixed grid keeps its columns: IPAMincho for a serif (bSerif) description,
// IPAGothic for any other.
QString InstalledFace(const QString& face, bool bSerif);
