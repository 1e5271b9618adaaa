#pragma once

#include "domain/records/KelvaneElement.h"
#include "domain/storage/RecordAliases.h"

#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kelvane::stored {

// The CBOR form of the values inside stored records. A record is the tag 27 (an object with its type name) around
// an array of its alias and a map of its properties by name; a list of texts is the same tag around the alias of
// the text type and an array of texts. Dates are UTC texts under the tag 0. Every reading function throws an
// ErrorBase when the value is not of the kind that it reads.

/// The tag of a value that names its class.
inline constexpr QCborTag objectTag{27};

/// Throws the error of a record that cannot be read.
[[noreturn]] void fail(const QString& reason);
/// Throws the error of a record that cannot be written.
[[noreturn]] void refuse(const QString& reason);

/// The alias of the class; throws while it is not registered.
QString registeredAlias(RecordKind kind);
/// The class of a registered alias; throws for any other name, or for every name before the aliases are registered.
RecordKind kindOf(const QString& alias);

/// Null, booleans, numbers, texts, bytes, dates, lists of texts, lists and maps with text keys; anything else throws.
QCborValue fromVariant(const QVariant& value);
/// The kind that `fromVariant` wrote: an integer that fits in 32 bits comes back as an int.
QVariant toVariant(const QCborValue& value);

QCborValue fromMap(const AttributesPtr& map);
AttributesPtr toMap(const QCborValue& value);

QCborValue fromTexts(const QStringList& texts);
QStringList toTexts(const QCborValue& value);

/// An invalid date is kept as an empty date text.
QCborValue fromDate(const QDateTime& date);
/// In local time.
QDateTime toDate(const QCborValue& value);

/// A record as the tag, its alias and its properties.
QCborValue objectOf(const QString& alias, const QCborMap& properties);

/// The alias and the properties of a tagged object; throws for any other value.
struct TaggedObject
{
    QString alias;
    QCborMap properties;
};
TaggedObject taggedObject(const QCborValue& value);

/// Writes the properties of one record under their names.
class PropertyWriter
{
public:
    void put(const QString& name, const std::optional<QString>& value);
    void put(const QString& name, const QString& value) { _map.insert(name, value); }
    void put(const QString& name, bool value) { _map.insert(name, value); }
    void put(const QString& name, int value) { _map.insert(name, value); }
    void put(const QString& name, const std::optional<QStringList>& value);
    void put(const QString& name, const std::optional<QDateTime>& value);
    void put(const QString& name, const AttributesPtr& value) { _map.insert(name, fromMap(value)); }
    void put(const QString& name, const QCborValue& value) { _map.insert(name, value); }

    const QCborMap& properties() const { return _map; }

private:
    QCborMap _map;
};

/// Reads the properties of one record by name. A property that is absent leaves the target as it is; one of
/// another kind throws.
class PropertyReader
{
public:
    explicit PropertyReader(QCborMap properties)
        : _map(properties)
    {}

    void get(const QString& name, std::optional<QString>& target) const;
    void get(const QString& name, QString& target) const;
    void get(const QString& name, bool& target) const;
    void get(const QString& name, int& target) const;
    void get(const QString& name, std::optional<QStringList>& target) const;
    void get(const QString& name, std::optional<QDateTime>& target) const;
    void get(const QString& name, AttributesPtr& target) const;

    bool has(const QString& name) const { return _map.contains(name); }
    QCborValue value(const QString& name) const { return _map.value(name); }

private:
    QCborMap _map;
};

} // namespace kelvane::stored
