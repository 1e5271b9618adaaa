#pragma once

#include "support/TestScope.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kelvane {

/// A run of the program whose bridge commands the tests send and wait for.
class BridgeFixture : public testing::Test
{
protected:
    struct LoginOutcome
    {
        std::vector<QString> cookies;
        int cancels = 0;
    };

    /// Sends the command and waits until its connection has closed. The failure codes that reached the caller.
    std::vector<int> openFile(const QString& path);
    LoginOutcome login(const QString& url, const QString& cookie = QStringLiteral("FedAuth"));
    /// Runs Init and waits for the ping's answer.
    void initBridge();
    void waitForCommands();

    QString documents() const { return scope.path(QStringLiteral("documents")); }
    QString shared() const { return documents() + QStringLiteral("/Kelvane"); }

    TestScope scope;
};

} // namespace kelvane
