#pragma once
// The two last panes of the status bar: "CAP" while caps lock is on and
// "NUM" while num lock is on, followed on every key and activation.

#include <QObject>

class QLabel;
class QStatusBar;

class CLockKeyPanes : public QObject {
    Q_OBJECT
public:
    explicit CLockKeyPanes(QStatusBar* pBar);

    // Shows the state of the keyboard now.
    void Refresh();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLabel* m_pCaps;
    QLabel* m_pNum;
};
