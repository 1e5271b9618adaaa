/*
 * Writes and reads elements, views and attachments as tagged objects. The three share one set of
 * base properties, which putElement and getElement handle, and each writer and reader adds what
 * its own class has. A reader first has propertiesOf check the class, then makes an empty record
 * and fills it. Parents are followed only for plain elements, by recursion.
 */
#include "domain/storage/RecordCodecs.h"

using namespace Qt::StringLiterals;

namespace kelvane::stored {

// Checks the class before a property is looked at. Since the three classes share their base
// properties, a view read as an attachment would otherwise fill in a plausible but wrong record;
// here it fails, with both aliases in the message.
QCborMap propertiesOf(const QCborValue& value, RecordKind expected)
{
    const TaggedObject object = taggedObject(value);
    if (kindOf(object.alias) != expected)
        fail(u"a %1 where a %2 belongs"_s.arg(object.alias, RecordAliases::aliasOf(expected)));
    return object.properties;
}

namespace {

// Views and attachments keep no parent: they are stored inside the record that owns them.
void putElement(PropertyWriter& out, const KelvaneElement& element, bool withParent)
{
    out.put(u"title"_s, element.title);
    out.put(u"description"_s, element.description);
    out.put(u"url"_s, element.url());
    out.put(u"attributes"_s, element.attributes);
    // The property is present in either case, with null for views and attachments. A parent is
    // written by writeElement, so it is stored as a plain element whatever class the object has.
    out.put(u"parent"_s, withParent ? writeNullable(element.parent, writeElement) : QCborValue(nullptr));
    out.put(u"rowId"_s, element.rowId);
    out.put(u"key1"_s, element.key1);
    out.put(u"key2"_s, element.key2);
    out.put(u"key3"_s, element.key3);
    out.put(u"key4"_s, element.key4);
    out.put(u"key5"_s, element.key5);
}

// Leaves out the parent, which readElement sets itself.
void getElement(const PropertyReader& in, KelvaneElement& element)
{
    in.get(u"title"_s, element.title);
    in.get(u"description"_s, element.description);
    // The address is reached only through a getter and a setter, so it is read into a local, which
    // starts without a value, and then handed over.
    std::optional<QString> url;
    in.get(u"url"_s, url);
    element.setUrl(url);
    in.get(u"attributes"_s, element.attributes);
    in.get(u"rowId"_s, element.rowId);
    in.get(u"key1"_s, element.key1);
    in.get(u"key2"_s, element.key2);
    in.get(u"key3"_s, element.key3);
    in.get(u"key4"_s, element.key4);
    in.get(u"key5"_s, element.key5);
}

} // namespace

QCborValue writeElement(const KelvaneElement& element)
{
    PropertyWriter out;
    // Each parent is written with its own parent inside it: an element with a parent and a
    // grandparent becomes three nested objects. The chain therefore has to end in a null parent,
    // or the recursion would not end.
    putElement(out, element, true);
    return objectOf(registeredAlias(RecordKind::Element), out.properties());
}

KelvaneElementPtr readElement(const QCborValue& value)
{
    const PropertyReader in(propertiesOf(value, RecordKind::Element));
    auto element = std::make_shared<KelvaneElement>();
    getElement(in, *element);
    // Rebuilds the chain from the inside out; a null property ends it with a null parent.
    if (in.has(u"parent"_s))
        element->parent = readNullable(in.value(u"parent"_s), readElement);
    return element;
}

QCborValue writeView(const KelvaneView& view)
{
    PropertyWriter out;
    putElement(out, view, false);
    out.put(u"name"_s, view.name);
    out.put(u"fieldNames"_s, view.fieldNames);
    out.put(u"groupCollapse"_s, view.groupCollapse);
    out.put(u"groupBy"_s, view.groupBy);
    out.put(u"orderBy"_s, view.orderBy);
    out.put(u"where"_s, view.where);
    out.put(u"isDefaultView"_s, view.isDefaultView);
    return objectOf(registeredAlias(RecordKind::View), out.properties());
}

KelvaneViewPtr readView(const QCborValue& value)
{
    const PropertyReader in(propertiesOf(value, RecordKind::View));
    auto view = std::make_shared<KelvaneView>();
    getElement(in, *view);
    in.get(u"name"_s, view->name);
    in.get(u"fieldNames"_s, view->fieldNames);
    in.get(u"groupCollapse"_s, view->groupCollapse);
    in.get(u"groupBy"_s, view->groupBy);
    in.get(u"orderBy"_s, view->orderBy);
    in.get(u"where"_s, view->where);
    in.get(u"isDefaultView"_s, view->isDefaultView);
    return view;
}

QCborValue writeAttachment(const KelvaneAttachment& attachment)
{
    PropertyWriter out;
    putElement(out, attachment, false);
    // The change is stored as its number, so the numbers of the enumeration are part of the stored
    // format.
    out.put(u"updateFlag"_s, static_cast<int>(attachment.updateFlag));
    return objectOf(registeredAlias(RecordKind::Attachment), out.properties());
}

KelvaneAttachmentPtr readAttachment(const QCborValue& value)
{
    const PropertyReader in(propertiesOf(value, RecordKind::Attachment));
    auto attachment = std::make_shared<KelvaneAttachment>();
    getElement(in, *attachment);
    // Starts from the flag of a new attachment, so the number passed to the switch is defined even
    // before anything is read.
    int flag = static_cast<int>(attachment->updateFlag);
    in.get(u"updateFlag"_s, flag);
    // Only the three known changes are accepted. The switch has no default, so any other number
    // drops out of it and reaches the failure below.
    switch (static_cast<KelvaneAttachmentUpdateEnum>(flag)) {
    case KelvaneAttachmentUpdateEnum::NoChanges:
    case KelvaneAttachmentUpdateEnum::Add:
    case KelvaneAttachmentUpdateEnum::Delete:
        attachment->updateFlag = static_cast<KelvaneAttachmentUpdateEnum>(flag);
        return attachment;
    }
    fail(u"an attachment change %1 that does not exist"_s.arg(flag));
}

} // namespace kelvane::stored
