#pragma once
// The print font command's dialog: Qt's font dialog over the faces of the
// screen, without the effects (underline, strike-out), started from the
// print font and giving back its face, size, weight and italic. Its sample
// shows Japanese and Latin text in the face chosen; a family picked keeps
// the weight and slant chosen (its regular style when it has no such one).

#include <QFont>

#include "core/print/PrintFont.h"

class QFontDialog;
class QWidget;

class CPrintFontDlg {
public:
    // Runs the dialog; on OK the choice goes into font and true is returned.
    static bool Ask(QWidget* pParent, CPrintFont& font);

    // The font the dialog starts from: the installed face the print font is
    // drawn with, its size in points, weight and italic.
    static QFont InitialFont(const CPrintFont& font);
    // The choice as a print font: the size rounded to a whole point before it
    // becomes a height; the face kept when the choice is the face the font
    // system showed for it (a face not installed stays the user's).
    static CPrintFont Chosen(const CPrintFont& font, const QFont& chosen);
};
