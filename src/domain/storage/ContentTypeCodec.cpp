/*
 * Turns a content type into a tagged object and back while keeping its concrete class. The writer
 * takes the alias from the object's own class name, and the reader picks the class to construct
 * from that alias, so both need the aliases registered first. The same six properties serve every
 * content type class, and the fields among them are nested objects made by the field codec.
 */
#include "domain/storage/RecordCodecs.h"

using namespace Qt::StringLiterals;

namespace kelvane::stored {
namespace {

// Gives null for a kind that is not a content type, which readContentType turns into a failure. A
// kind added to the content type range needs a case here too, or its records could be written but
// not read back.
KelvaneContentTypePtr makeContentType(RecordKind kind)
{
    switch (kind) {
    case RecordKind::ContentType:
        return std::make_shared<KelvaneContentType>();
    case RecordKind::ContentTypeContact:
        return std::make_shared<KelvaneContentTypeContact>();
    case RecordKind::ContentTypePicture:
        return std::make_shared<KelvaneContentTypePicture>();
    case RecordKind::ContentTypeTask:
        return std::make_shared<KelvaneContentTypeTask>();
    case RecordKind::ContentTypeIssue:
        return std::make_shared<KelvaneContentTypeIssue>();
    case RecordKind::ContentTypeEvent:
        return std::make_shared<KelvaneContentTypeEvent>();
    case RecordKind::ContentTypePost:
        return std::make_shared<KelvaneContentTypePost>();
    case RecordKind::ContentTypeMessage:
        return std::make_shared<KelvaneContentTypeMessage>();
    default:
        return nullptr;
    }
}

} // namespace

QCborValue writeContentType(const KelvaneContentType& contentType)
{
    const QString alias = contentType.className();
    const auto kind = RecordAliases::kindOf(alias);
    // A registered alias may still belong to another class, such as a view, so both tests are
    // needed; the first also guards the dereference in the second.
    if (!kind || !RecordAliases::isContentType(*kind))
        refuse(u"the content type class %1 has no registered alias"_s.arg(alias));

    PropertyWriter out;
    out.put(u"ID"_s, contentType.ID);
    out.put(u"name"_s, contentType.name);
    out.put(u"group"_s, contentType.group);
    out.put(u"description"_s, contentType.description);
    out.put(u"version"_s, contentType.version);
    out.put(u"fields"_s, contentType.fields ? writeList(*contentType.fields, writeField) : QCborValue(nullptr));
    return objectOf(alias, out.properties());
}

KelvaneContentTypePtr readContentType(const QCborValue& value)
{
    const TaggedObject object = taggedObject(value);
    const KelvaneContentTypePtr contentType = makeContentType(kindOf(object.alias));
    if (!contentType)
        fail(u"a %1 where a content type belongs"_s.arg(object.alias));

    const PropertyReader in(object.properties);
    in.get(u"ID"_s, contentType->ID);
    in.get(u"name"_s, contentType->name);
    in.get(u"group"_s, contentType->group);
    in.get(u"description"_s, contentType->description);
    in.get(u"version"_s, contentType->version);
    // There are three cases: a missing property leaves the fields as the constructor made them,
    // null clears them, and an array, even an empty one, replaces them.
    if (in.has(u"fields"_s)) {
        const QCborValue fields = in.value(u"fields"_s);
        if (fields.isNull())
            contentType->fields.reset();
        else
            contentType->fields = readList(fields, readField);
    }
    return contentType;
}

} // namespace kelvane::stored
