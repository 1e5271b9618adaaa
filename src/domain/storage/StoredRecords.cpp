#include "domain/storage/StoredRecords.h"

#include "domain/storage/RecordCodecs.h"

#include <QCborStreamWriter>

using namespace Qt::StringLiterals;

namespace kelvane {

using namespace stored;

namespace {

QByteArray bytesOf(const QCborValue& value)
{
    return value.toCbor();
}

QCborValue valueOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        fail(u"no bytes"_s);
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError)
        fail(u"%1 at byte %2"_s.arg(error.errorString()).arg(error.offset));
    if (error.offset != bytes.size())
        fail(u"more bytes after the value"_s);
    return value;
}

template<typename Record, typename Writer>
QByteArray writeOptionalList(const std::optional<QList<std::shared_ptr<Record>>>& records, Writer write)
{
    return bytesOf(records ? writeList(*records, write) : QCborValue(nullptr));
}

template<typename Reader>
auto readOptionalList(const QByteArray& bytes, Reader read) -> std::optional<decltype(readList(QCborValue(), read))>
{
    const QCborValue value = valueOf(bytes);
    if (value.isNull())
        return std::nullopt;
    return readList(value, read);
}

} // namespace

QByteArray StoredRecords::write(const AttributesPtr& attributes)
{
    if (!attributes)
        return bytesOf(QCborValue(nullptr));
    // The bytes that fromMap's QCborMap would give, written as they go: a page of items writes thousands of maps, and
    // building each as a container first cost more than storing it.
    QByteArray bytes;
    QCborStreamWriter writer(&bytes);
    writer.startMap(quint64(attributes->size()));
    for (auto entry = attributes->cbegin(); entry != attributes->cend(); ++entry) {
        writer.append(entry.key());
        const QVariant& value = entry.value();
        if (value.typeId() == QMetaType::QString && !value.isNull())
            writer.append(*static_cast<const QString*>(value.constData()));
        else
            fromVariant(value).toCbor(writer);
    }
    writer.endMap();
    return bytes;
}

QByteArray StoredRecords::write(const SyncListDataPtr& data)
{
    return bytesOf(writeNullable(data, writeSyncListData));
}

QByteArray StoredRecords::write(const KelvaneElementPtr& element)
{
    return bytesOf(writeNullable(element, writeElement));
}

QByteArray StoredRecords::write(const KelvaneFieldPtr& field)
{
    return bytesOf(writeNullable(field, writeField));
}

QByteArray StoredRecords::write(const KelvaneViewPtr& view)
{
    return bytesOf(writeNullable(view, writeView));
}

QByteArray StoredRecords::write(const KelvaneContentTypePtr& contentType)
{
    return bytesOf(writeNullable(contentType, writeContentType));
}

QByteArray StoredRecords::write(const KelvaneAttachmentPtr& attachment)
{
    return bytesOf(writeNullable(attachment, writeAttachment));
}

QByteArray StoredRecords::write(const std::optional<KelvaneFields>& fields)
{
    return writeOptionalList(fields, writeField);
}

QByteArray StoredRecords::write(const std::optional<KelvaneViews>& views)
{
    return writeOptionalList(views, writeView);
}

QByteArray StoredRecords::write(const std::optional<KelvaneContentTypes>& contentTypes)
{
    return writeOptionalList(contentTypes, writeContentType);
}

QByteArray StoredRecords::write(const std::optional<KelvaneAttachments>& attachments)
{
    return writeOptionalList(attachments, writeAttachment);
}

QByteArray StoredRecords::write(const KelvaneAttachments& attachments)
{
    return bytesOf(writeList(attachments, writeAttachment));
}

QByteArray StoredRecords::write(const QVariant& value)
{
    return bytesOf(fromVariant(value));
}

template<>
AttributesPtr StoredRecords::read<AttributesPtr>(const QByteArray& bytes)
{
    return toMap(valueOf(bytes));
}

template<>
SyncListDataPtr StoredRecords::read<SyncListDataPtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readSyncListData);
}

template<>
KelvaneElementPtr StoredRecords::read<KelvaneElementPtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readElement);
}

template<>
KelvaneFieldPtr StoredRecords::read<KelvaneFieldPtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readField);
}

template<>
KelvaneViewPtr StoredRecords::read<KelvaneViewPtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readView);
}

template<>
KelvaneContentTypePtr StoredRecords::read<KelvaneContentTypePtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readContentType);
}

template<>
KelvaneAttachmentPtr StoredRecords::read<KelvaneAttachmentPtr>(const QByteArray& bytes)
{
    return readNullable(valueOf(bytes), readAttachment);
}

template<>
std::optional<KelvaneFields> StoredRecords::read<std::optional<KelvaneFields>>(const QByteArray& bytes)
{
    return readOptionalList(bytes, readField);
}

template<>
std::optional<KelvaneViews> StoredRecords::read<std::optional<KelvaneViews>>(const QByteArray& bytes)
{
    return readOptionalList(bytes, readView);
}

template<>
std::optional<KelvaneContentTypes> StoredRecords::read<std::optional<KelvaneContentTypes>>(const QByteArray& bytes)
{
    return readOptionalList(bytes, readContentType);
}

template<>
std::optional<KelvaneAttachments> StoredRecords::read<std::optional<KelvaneAttachments>>(const QByteArray& bytes)
{
    return readOptionalList(bytes, readAttachment);
}

template<>
KelvaneAttachments StoredRecords::read<KelvaneAttachments>(const QByteArray& bytes)
{
    return readOptionalList(bytes, readAttachment).value_or(KelvaneAttachments());
}

template<>
QVariant StoredRecords::read<QVariant>(const QByteArray& bytes)
{
    return toVariant(valueOf(bytes));
}

} // namespace kelvane
