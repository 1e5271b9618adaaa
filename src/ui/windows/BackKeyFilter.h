#pragma once

#include <QObject>

namespace kelvane {

class BackButtonManager;

/// The stage's back key. The key going down is swallowed, so that it never leaves the program nor reaches a
/// control; the key coming up closes the newest open pop-up that closes on Escape, or else goes to the newest
/// handler of the manager. Escape is the back key on a desktop. Every other key passes untouched.
class BackKeyFilter : public QObject
{
    Q_OBJECT

public:
    /// Installs itself on the stage, of which it becomes a child.
    static BackKeyFilter* init(QObject& stage, BackButtonManager& backKeys);

    static bool isBackKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BackKeyFilter(QObject& stage, BackButtonManager& backKeys);

    BackButtonManager& _backKeys;
};

} // namespace kelvane
