#pragma once

#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/records/KelvaneView.h"
#include "domain/settings/SyncListData.h"
#include "domain/storage/StoredValues.h"

#include <QCborArray>

namespace kelvane::stored {

// One writer and one reader a stored class. A writer takes the record itself; a reader takes a tagged object, makes
// the record without arguments, sets what was stored and throws when the object is of another class.

/// The properties of a tagged object of the class; throws for an object of any other.
QCborMap propertiesOf(const QCborValue& value, RecordKind expected);

QCborValue writeElement(const KelvaneElement& element);
KelvaneElementPtr readElement(const QCborValue& value);

QCborValue writeView(const KelvaneView& view);
KelvaneViewPtr readView(const QCborValue& value);

QCborValue writeAttachment(const KelvaneAttachment& attachment);
KelvaneAttachmentPtr readAttachment(const QCborValue& value);

QCborValue writeField(const KelvaneField& field);
KelvaneFieldPtr readField(const QCborValue& value);

/// Under the alias that the content type's class names.
QCborValue writeContentType(const KelvaneContentType& contentType);
KelvaneContentTypePtr readContentType(const QCborValue& value);

QCborValue writeSyncListData(const SyncListData& data);
SyncListDataPtr readSyncListData(const QCborValue& value);

/// Null for a null record.
template<typename Record, typename Writer>
QCborValue writeNullable(const std::shared_ptr<Record>& record, Writer write)
{
    return record ? write(*record) : QCborValue(nullptr);
}

template<typename Reader>
auto readNullable(const QCborValue& value, Reader read) -> decltype(read(value))
{
    return value.isNull() ? nullptr : read(value);
}

/// An array of records; a null record in it is written as null.
template<typename Record, typename Writer>
QCborValue writeList(const QList<std::shared_ptr<Record>>& records, Writer write)
{
    QCborArray array;
    for (const auto& record : records)
        array.append(writeNullable(record, write));
    return array;
}

template<typename Reader>
auto readList(const QCborValue& value, Reader read) -> QList<decltype(read(value))>
{
    if (!value.isArray())
        fail(QStringLiteral("a list was expected"));
    QList<decltype(read(value))> records;
    for (const QCborValue& element : value.toArray())
        records.append(readNullable(element, read));
    return records;
}

} // namespace kelvane::stored
