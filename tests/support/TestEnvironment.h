#pragma once

#include <QByteArray>
#include <QLocale>

namespace kelvane {

/// Makes every machine look alike to the tests: UTC, or the zone that KELVANE_TEST_ZONE names, American English, no
/// proxy.
void prepareTestEnvironment();

/// Moves the process to a time zone, such as "America/Los_Angeles", while it lives.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray& zone);
    ~ScopedTimeZone();
    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    QByteArray _previous;
};

/// Sets the default locale, such as "de_DE", while it lives.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QString& name);
    ~ScopedLocale();
    Q_DISABLE_COPY_MOVE(ScopedLocale)

private:
    QLocale _previous;
};

} // namespace kelvane
