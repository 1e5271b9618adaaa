/*
 * Converts whole records to the bytes kept in the store and back. Writing runs from an overload
 * through a codec to a CBOR value and then to bytes; reading goes through valueOf, which checks
 * the bytes, and then through the matching reader. Absence is stored as a CBOR null, so a missing
 * record or list still has bytes. Attribute maps take a shorter way out: their CBOR is assembled
 * by hand from heads and texts, and only values other than text pass through a CBOR value.
 */
#include "domain/storage/StoredRecords.h"

#include "domain/storage/RecordCodecs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelvane {

using namespace stored;

namespace {

QByteArray bytesOf(const QCborValue& value)
{
    return value.toCbor();
}

// Accepts exactly one complete CBOR item; the readers below all pass their bytes through here
// first.
QCborValue valueOf(const QByteArray& bytes)
{
    // Even a null record is written as one byte, f6, so an empty array cannot stand for an absent
    // record and is a failure.
    if (bytes.isEmpty())
        fail(u"no bytes"_s);
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError)
        fail(u"%1 at byte %2"_s.arg(error.errorString()).arg(error.offset));
    // The parser stops after the first item without an error. For the bytes f6 f6 it reads a null
    // and reports offset 1 against a size of 2, which is caught here.
    if (error.offset != bytes.size())
        fail(u"more bytes after the value"_s);
    return value;
}

// Keeps a missing list apart from an empty one: the first becomes null, byte f6, the second an
// empty array, byte 80. readOptionalList relies on that difference.
template<typename Record, typename Writer>
QByteArray writeOptionalList(const std::optional<QList<std::shared_ptr<Record>>>& records, Writer write)
{
    return bytesOf(records ? writeList(*records, write) : QCborValue(nullptr));
}

// The call inside decltype is not evaluated; it only yields the list type that belongs to the
// reader.
template<typename Reader>
auto readOptionalList(const QByteArray& bytes, Reader read) -> std::optional<decltype(readList(QCborValue(), read))>
{
    const QCborValue value = valueOf(bytes);
    if (value.isNull())
        return std::nullopt;
    return readList(value, read);
}

// The numbers are CBOR's major types, which fill the top three bits of an item's first byte: text
// starts at 0x60, arrays at 0x80 and maps at 0xa0.
enum class CborMajor : quint8 {
    Text = 3,
    Array = 4,
    Map = 5,
};

/// The head of a CBOR item in its shortest form, as Qt's own writer makes it.
void appendHead(QByteArray& bytes, CborMajor major, quint64 value)
{
    const auto type = char(quint8(major) << 5);
    int size = 0;
    // A value below 24 fits into the low five bits, so a map of 3 entries has the single head byte
    // a3.
    if (value < 24) {
        bytes.append(char(type | char(value)));
        return;
    }
    // From 24 on, the low bits hold 24 to 27 instead and say that 1, 2, 4 or 8 bytes of length
    // follow. The smallest width that fits is chosen: a text of 200 bytes gets 78 c8, a map of 500
    // entries b9 01 f4.
    if (value <= 0xff) {
        bytes.append(char(type | 24));
        size = 1;
    } else if (value <= 0xffff) {
        bytes.append(char(type | 25));
        size = 2;
    } else if (value <= 0xffffffffULL) {
        bytes.append(char(type | 26));
        size = 4;
    } else {
        bytes.append(char(type | 27));
        size = 8;
    }
    // Writes the highest byte first, as CBOR requires. For 500 in two bytes the shifts are 8 and
    // 0, giving 01 and then f4.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

void appendText(QByteArray& bytes, const QString& text)
{
    // Attribute names and most values are ASCII, whose UTF-8 bytes are their characters: those are written in place,
    // without a converted copy of each text.
    const QChar* characters = text.constData();
    // This counts UTF-16 units, while the head needs UTF-8 bytes. The two agree only for pure
    // ASCII, so the count is used only once the test below has passed. An empty text passes it too
    // and is its head alone, 60.
    const qsizetype size = text.size();
    if (std::all_of(characters, characters + size, [](QChar character) { return character.unicode() < 0x80; })) {
        appendHead(bytes, CborMajor::Text, quint64(size));
        const qsizetype start = bytes.size();
        // The array grows before data() is called, because growing may move the buffer; the
        // characters are then written over the new bytes.
        bytes.resize(start + size);
        std::transform(characters, characters + size, bytes.data() + start,
                       [](QChar character) { return char(character.unicode()); });
        return;
    }
    // The length has to come from the converted bytes: a single é is one character but two bytes,
    // so its head is 62, not 61.
    const QByteArray utf8 = text.toUtf8();
    appendHead(bytes, CborMajor::Text, quint64(utf8.size()));
    bytes.append(utf8);
}

} // namespace

QByteArray StoredRecords::write(const AttributesPtr& attributes)
{
    if (!attributes)
        return bytesOf(QCborValue(nullptr));
    // The bytes that fromMap's QCborMap would give, written straight into the array: a page of items writes thousands
    // of maps, and building each as a container first, or writing it through a stream's device, cost more than
    // storing it.
    QByteArray bytes;
    // A rough guess that saves most reallocations; the array still grows if the entries need more.
    bytes.reserve(attributes->size() * 48);
    // The head promises this many pairs, so the loop has to append exactly one key and one value
    // for each entry. A skipped entry would make a reader take whatever follows for the missing
    // pair, or run out of bytes.
    appendHead(bytes, CborMajor::Map, quint64(attributes->size()));
    for (auto entry = attributes->cbegin(); entry != attributes->cend(); ++entry) {
        appendText(bytes, entry.key());
        const QVariant& value = entry.value();
        // A variant can have the type QString and still hold no value, so the type alone is not
        // enough; such a variant goes through fromVariant like the other types. The type test is
        // also what makes the cast of constData valid, which reads the text without copying it.
        if (value.typeId() == QMetaType::QString && !value.isNull())
            appendText(bytes, *static_cast<const QString*>(value.constData()));
        else
            bytes.append(fromVariant(value).toCbor());
    }
    return bytes;
}

// This and the other overloads for a single record write a null pointer as a CBOR null, which the
// matching read turns back into a null pointer.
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

// The overloads for optional lists go through writeOptionalList, so no list and an empty list stay
// different in the store.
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

// A plain list cannot be absent, so no null is written for it as a whole; an empty one is the
// single byte 80, the same as writeList would lead to.
QByteArray StoredRecords::write(const KelvaneAttachments& attachments)
{
    // Most items have none: an empty array is its head alone.
    if (attachments.isEmpty()) {
        QByteArray bytes;
        appendHead(bytes, CborMajor::Array, 0);
        return bytes;
    }
    return bytesOf(writeList(attachments, writeAttachment));
}

QByteArray StoredRecords::write(const QVariant& value)
{
    return bytesOf(fromVariant(value));
}

// The readers differ only in what they return, which cannot select an overload, so the caller
// names the type as a template argument.
template<>
AttributesPtr StoredRecords::read<AttributesPtr>(const QByteArray& bytes)
{
    return toMap(valueOf(bytes));
}

// readNullable tests for null before the codec is called, since the codec itself expects a tagged
// object and would fail on a null.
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

// Gives no value for a stored null and a list for an array; bytes that are empty or damaged fail
// instead of counting as no list.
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

// Also accepts what the overload for optional attachments wrote: a stored null becomes an empty
// list here, so the difference between none and empty is lost.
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
