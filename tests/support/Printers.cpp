/*
 * Prints Qt's values in GoogleTest messages, by way of QDebug's text form.
 */
#include "support/Printers.h"

#include <QDateTime>
#include <QDebug>
#include <QVariant>

#include <ostream>

// Argument-dependent lookup finds these functions in the namespace of Qt's types.
QT_BEGIN_NAMESPACE

void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

void PrintTo(const QDateTime& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

void PrintTo(const QString& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

std::ostream& operator<<(std::ostream& out, const QString& value)
{
    // Without the quotes that QDebug puts round a string.
    return out << value.toStdString();
}

QT_END_NAMESPACE
