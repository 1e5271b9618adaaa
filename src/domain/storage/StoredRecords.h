#pragma once

#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/records/KelvaneView.h"
#include "domain/settings/SyncListData.h"

#include <QByteArray>
#include <QVariant>

#include <type_traits>

namespace kelvane {

/// The byte form of the values that the store keeps in its byte columns: attribute maps, field, view, content-type
/// and attachment lists, and list settings.
///
/// Each value is one CBOR item. Null, booleans, numbers, texts, dates, lists and maps keep their kind; a record is
/// tagged with the alias of its class (RecordAliases) and carries every read-write property under its name. A record
/// read back is made without constructor arguments and receives what was stored: nothing is derived again.
///
/// A null pointer or an absent list is written as null and reads back as null. Writing a value that has no stored
/// form, or a record before `Backend::init` registered the aliases, throws an ErrorBase. Reading throws an ErrorBase
/// (UnknownProblem) for bytes that are empty, damaged, truncated, followed by more bytes, of another shape than
/// asked for or tagged with an alias that is not registered.
class StoredRecords
{
public:
    /// A map of attribute names to values.
    static QByteArray write(const AttributesPtr& attributes);
    static QByteArray write(const SyncListDataPtr& data);
    static QByteArray write(const KelvaneElementPtr& element);
    static QByteArray write(const KelvaneFieldPtr& field);
    static QByteArray write(const KelvaneViewPtr& view);
    static QByteArray write(const KelvaneContentTypePtr& contentType);
    static QByteArray write(const KelvaneAttachmentPtr& attachment);
    static QByteArray write(const std::optional<KelvaneFields>& fields);
    static QByteArray write(const std::optional<KelvaneViews>& views);
    static QByteArray write(const std::optional<KelvaneContentTypes>& contentTypes);
    static QByteArray write(const std::optional<KelvaneAttachments>& attachments);
    static QByteArray write(const KelvaneAttachments& attachments);
    /// Any value of a kind that maps hold.
    static QByteArray write(const QVariant& value);

    /// One of the types that `write` takes; `KelvaneAttachments` reads a stored null as an empty list.
    template<typename T>
    static T read(const QByteArray& bytes)
    {
        static_assert(!std::is_same_v<T, T>, "no stored form of this type");
    }
};

template<>
AttributesPtr StoredRecords::read<AttributesPtr>(const QByteArray& bytes);
template<>
SyncListDataPtr StoredRecords::read<SyncListDataPtr>(const QByteArray& bytes);
template<>
KelvaneElementPtr StoredRecords::read<KelvaneElementPtr>(const QByteArray& bytes);
template<>
KelvaneFieldPtr StoredRecords::read<KelvaneFieldPtr>(const QByteArray& bytes);
template<>
KelvaneViewPtr StoredRecords::read<KelvaneViewPtr>(const QByteArray& bytes);
template<>
KelvaneContentTypePtr StoredRecords::read<KelvaneContentTypePtr>(const QByteArray& bytes);
template<>
KelvaneAttachmentPtr StoredRecords::read<KelvaneAttachmentPtr>(const QByteArray& bytes);
template<>
std::optional<KelvaneFields> StoredRecords::read<std::optional<KelvaneFields>>(const QByteArray& bytes);
template<>
std::optional<KelvaneViews> StoredRecords::read<std::optional<KelvaneViews>>(const QByteArray& bytes);
template<>
std::optional<KelvaneContentTypes> StoredRecords::read<std::optional<KelvaneContentTypes>>(const QByteArray& bytes);
template<>
std::optional<KelvaneAttachments> StoredRecords::read<std::optional<KelvaneAttachments>>(const QByteArray& bytes);
template<>
KelvaneAttachments StoredRecords::read<KelvaneAttachments>(const QByteArray& bytes);
template<>
QVariant StoredRecords::read<QVariant>(const QByteArray& bytes);

} // namespace kelvane
