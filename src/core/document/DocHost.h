#pragma once
// What the document needs from the window it is shown in: the page
// indicator of the status bar, a repaint of the views and message boxes
// titled "Zilvan". The desktop program implements it; tests record the calls.

#include <string>

class CDocHost {
public:
    virtual ~CDocHost() = default;

    // Shows the text ("%d/%d") in the page pane of the status bar.
    virtual void ShowPageIndicator(const std::string& strText) = 0;

    // Ends any cell editing in progress (the typed value is stored into the
    // page) and repaints every view from the document.
    virtual void UpdateAllViews() = 0;

    // A message box with an OK button.
    virtual void ShowMessage(const std::string& strText) = 0;

    // A message box with OK and Cancel; true only for OK.
    virtual bool AskOkCancel(const std::string& strText) = 0;

    // A question with はい and いいえ; true only for はい.
    virtual bool AskYesNo(const std::string& strText) = 0;
};
