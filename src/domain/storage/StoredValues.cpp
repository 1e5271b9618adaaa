/*
 * Converts values to CBOR and back, in pairs of a writing and a reading function. Control
 * recurses: fromVariant hands maps to fromMap, which calls fromVariant for the entries, and
 * toVariant and toMap mirror this. Text lists and records share one tag around a two-part array,
 * and the second part, an array or a map, tells them apart. PropertyWriter gathers the properties
 * that objectOf wraps; taggedObject yields the alias and the map that a PropertyReader takes. The
 * aliases must be registered before a text list is written or read.
 */
#include "domain/storage/StoredValues.h"

#include "base/errors/ErrorBase.h"
#include "domain/storage/RecordAliases.h"

#include <QCborArray>

#include <limits>

using namespace Qt::StringLiterals;

namespace kelvane::stored {

void fail(const QString& reason)
{
    throw ErrorBase(ErrorCodeEnum::UnknownProblem, u"Damaged stored record: "_s + reason);
}

void refuse(const QString& reason)
{
    // The error code is the same as in fail, so a caller can tell the two apart by the text alone.
    throw ErrorBase(ErrorCodeEnum::UnknownProblem, u"Cannot store the record: "_s + reason);
}

QCborValue fromVariant(const QVariant& value)
{
    // In Qt 6 a variant that holds a null QString is not null itself: it goes on to the text case
    // and is stored as a text.
    if (value.isNull())
        return QCborValue(nullptr);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // A CBOR integer is held here as a qint64. 9223372036854775807 still fits; one more leaves
        // the switch and is refused instead of turning negative.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            break;
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QDateTime:
        return fromDate(value.toDateTime());
    // Kept apart from QVariantList, whose plain array would come back as a QVariantList. The tag
    // lets toVariant return a QStringList, also for an empty list.
    case QMetaType::QStringList:
        return fromTexts(value.toStringList());
    case QMetaType::QVariantList: {
        QCborArray array;
        for (const QVariant& element : value.toList())
            array.append(fromVariant(element));
        return array;
    }
    case QMetaType::QVariantMap:
        return fromMap(std::make_shared<Attributes>(value.toMap()));
    default:
        break;
    }
    refuse(u"a value of the kind %1"_s.arg(QString::fromLatin1(value.metaType().name())));
}

QVariant toVariant(const QCborValue& value)
{
    switch (value.type()) {
    case QCborValue::Null:
        return {};
    case QCborValue::False:
    case QCborValue::True:
        return value.toBool();
    case QCborValue::Integer: {
        const qint64 number = value.toInteger();
        // The width is chosen by the number, not by the type that was written: a qint64 of 5 comes
        // back as an int, while 2147483648 stays a qint64.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return number;
    }
    case QCborValue::Double:
        return value.toDouble();
    case QCborValue::String:
        return value.toString();
    case QCborValue::ByteArray:
        return value.toByteArray();
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue& element : value.toArray())
            list.append(toVariant(element));
        return list;
    }
    case QCborValue::Map:
        // The dereference holds because toMap returns a null pointer for a CBOR null alone, and
        // this value is a map.
        return *toMap(value);
    case QCborValue::DateTime:
        return toDate(value);
    case QCborValue::Tag:
        // Qt turns a tagged date text that it can parse into the DateTime type, handled above. The
        // empty text of an invalid date cannot be parsed, stays a plain tag and arrives here.
        if (value.tag() == QCborKnownTags::DateTimeString)
            return toDate(value);
        if (value.tag() == objectTag)
            return toTexts(value);
        break;
    default:
        break;
    }
    fail(u"a value of an unknown kind"_s);
}

QCborValue fromMap(const AttributesPtr& map)
{
    // A null pointer and an empty map stay distinct: the first becomes null, the second a map
    // without entries.
    if (!map)
        return QCborValue(nullptr);
    QCborMap result;
    for (auto entry = map->cbegin(); entry != map->cend(); ++entry)
        result.insert(entry.key(), fromVariant(entry.value()));
    return result;
}

AttributesPtr toMap(const QCborValue& value)
{
    if (value.isNull())
        return nullptr;
    if (!value.isMap())
        fail(u"a map was expected"_s);
    auto map = std::make_shared<Attributes>();
    // The copy is named because toMap returns a temporary: begin and end must come from one map
    // that outlives the loop.
    const QCborMap entries = value.toMap();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (!entry.key().isString())
            fail(u"a key of a map is not a text"_s);
        map->insert(entry.key().toString(), toVariant(entry.value()));
    }
    return map;
}

QString registeredAlias(RecordKind kind)
{
    if (!RecordAliases::isRegistered(kind))
        refuse(u"the alias %1 is not registered, Backend::init has not run"_s.arg(RecordAliases::aliasOf(kind)));
    return RecordAliases::aliasOf(kind);
}

RecordKind kindOf(const QString& alias)
{
    const auto kind = RecordAliases::kindOf(alias);
    // The alias of String serves as the probe for whether registration has run, so that an early
    // call is reported as such and not as damaged bytes.
    if (!kind && !RecordAliases::isRegistered(RecordKind::String))
        refuse(u"no alias is registered, Backend::init has not run"_s);
    if (!kind)
        fail(u"the alias %1 is not registered"_s.arg(alias));
    return *kind;
}

QCborValue fromTexts(const QStringList& texts)
{
    return QCborValue(objectTag, QCborArray{registeredAlias(RecordKind::String), QCborArray::fromStringList(texts)});
}

QStringList toTexts(const QCborValue& value)
{
    // A value without the tag, or with something other than an array under it, becomes an empty
    // array and fails the size check below.
    const QCborArray parts = value.isTag() && value.tag() == objectTag ? value.taggedValue().toArray() : QCborArray();
    if (parts.size() != 2 || !parts.at(0).isString() || !parts.at(1).isArray())
        fail(u"a list of texts was expected"_s);
    // An alias that is not registered already throws inside kindOf; this catches a registered
    // alias of another class.
    if (kindOf(parts.at(0).toString()) != RecordKind::String)
        fail(u"a list of texts was expected"_s);
    QStringList texts;
    for (const QCborValue& text : parts.at(1).toArray()) {
        if (!text.isString())
            fail(u"a list of texts holds something else"_s);
        texts.append(text.toString());
    }
    return texts;
}

QCborValue fromDate(const QDateTime& date)
{
    // The zone is dropped and the moment kept to the millisecond: 23:20:25.123 at two hours ahead
    // of UTC is stored as 21:20:25.123 with a "Z".
    const QString text = date.isValid() ? date.toUTC().toString(Qt::ISODateWithMs) : QString();
    return QCborValue(QCborKnownTags::DateTimeString, text);
}

QDateTime toDate(const QCborValue& value)
{
    if (value.isDateTime())
        return value.toDateTime().toLocalTime();
    // Just the empty text means an invalid date. Any other text still under the tag is one that Qt
    // could not parse, and it fails.
    if (value.isTag() && value.tag() == QCborKnownTags::DateTimeString && value.taggedValue().isString()
        && value.taggedValue().toString().isEmpty())
        return {};
    fail(u"a date was expected"_s);
}

QCborValue objectOf(const QString& alias, const QCborMap& properties)
{
    return QCborValue(objectTag, QCborArray{alias, properties});
}

// Checks the shape alone: the alias is returned as found, without asking whether it is registered
// or which class it names. A list of texts has the same tag but an array as its second part, so it
// fails here.
TaggedObject taggedObject(const QCborValue& value)
{
    if (!value.isTag() || value.tag() != objectTag)
        fail(u"a record was expected"_s);
    const QCborArray parts = value.taggedValue().toArray();
    if (value.taggedValue().isArray() && parts.size() == 2 && parts.at(0).isString() && parts.at(1).isMap())
        return {parts.at(0).toString(), parts.at(1).toMap()};
    fail(u"a record without an alias or properties"_s);
}

void PropertyWriter::put(const QString& name, const std::optional<QString>& value)
{
    // An absent text becomes null and an empty one an empty text, so the reader can tell them
    // apart.
    _map.insert(name, value ? QCborValue(*value) : QCborValue(nullptr));
}

void PropertyWriter::put(const QString& name, const std::optional<QStringList>& value)
{
    _map.insert(name, value ? fromTexts(*value) : QCborValue(nullptr));
}

void PropertyWriter::put(const QString& name, const std::optional<QDateTime>& value)
{
    _map.insert(name, value ? fromDate(*value) : QCborValue(nullptr));
}

namespace {

[[noreturn]] void wrongKind(const QString& name)
{
    fail(u"the property %1 is of the wrong kind"_s.arg(name));
}

} // namespace

void PropertyReader::get(const QString& name, std::optional<QString>& target) const
{
    // Leaving early keeps the default that the target already holds, so a record stored without
    // this property stays readable. A stored null differs: it clears the target.
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    if (stored.isNull())
        target.reset();
    else if (stored.isString())
        target = stored.toString();
    else
        wrongKind(name);
}

void PropertyReader::get(const QString& name, QString& target) const
{
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    // Unlike the optional overload, this one has no way to hold a null, so a stored null throws as
    // well.
    if (!stored.isString())
        wrongKind(name);
    target = stored.toString();
}

void PropertyReader::get(const QString& name, bool& target) const
{
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    if (!stored.isBool())
        wrongKind(name);
    target = stored.toBool();
}

void PropertyReader::get(const QString& name, int& target) const
{
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    // The range is checked before the cast, which would otherwise cut a larger number to 32 bits
    // without notice.
    if (!stored.isInteger() || stored.toInteger() < std::numeric_limits<int>::min()
        || stored.toInteger() > std::numeric_limits<int>::max())
        wrongKind(name);
    target = int(stored.toInteger());
}

void PropertyReader::get(const QString& name, std::optional<QStringList>& target) const
{
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    if (stored.isNull())
        target.reset();
    else
        target = toTexts(stored);
}

void PropertyReader::get(const QString& name, std::optional<QDateTime>& target) const
{
    if (!has(name))
        return;
    const QCborValue stored = value(name);
    if (stored.isNull())
        target.reset();
    else
        target = toDate(stored);
}

void PropertyReader::get(const QString& name, AttributesPtr& target) const
{
    // A stored null replaces the target with a null pointer. For another kind toMap throws, and
    // its message does not name the property.
    if (has(name))
        target = toMap(value(name));
}

} // namespace kelvane::stored
