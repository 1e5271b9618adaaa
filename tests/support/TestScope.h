#pragma once

#include "base/ApplicationScope.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <optional>

namespace kelvane {

/// A run of the program for one test: fresh folders, a manual clock and the text bundle.
class TestScope
{
public:
    TestScope();
    ~TestScope();

    ManualClock& clock() { return _clock; }
    /// A path inside the temporary folder that holds the storage and the documents.
    QString path(const QString& name) const { return _root.filePath(name); }

    /// Ends the run, with every singleton, and starts another on the same folders.
    void restart();

private:
    void end();

    QTemporaryDir _root;
    ManualClock _clock;
    std::optional<ApplicationScope> _scope;
};

} // namespace kelvane
