#pragma once

#include <QtGlobal>

#include <iosfwd>

// How GoogleTest shows Qt's values in a failure.

QT_BEGIN_NAMESPACE

class QByteArray;
class QDateTime;
class QString;
class QVariant;

void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

/// For the message of an assertion: EXPECT_TRUE(ok) << name;
std::ostream& operator<<(std::ostream& out, const QString& value);

QT_END_NAMESPACE
