#include "sharepoint/answers/AnswerXml.h"

#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {
namespace {

// Returns true once `limit` elements are found, so that a search for the first one stops there.
bool collect(const XmlElement& parent, std::string_view uri, std::string_view name, QList<XmlElement>& found,
             qsizetype limit)
{
    for (const XmlElement& child : parent.children()) {
        if (child.is(uri, name)) {
            found.append(child);
            if (found.size() == limit)
                return true;
        }
        if (collect(child, uri, name, found, limit))
            return true;
    }
    return false;
}

} // namespace

QList<XmlElement> descendants(const XmlElement& root, std::string_view uri, std::string_view name)
{
    QList<XmlElement> found;
    collect(root, uri, name, found, -1);
    return found;
}

XmlElement firstDescendant(const XmlElement& root, std::string_view uri, std::string_view name)
{
    QList<XmlElement> found;
    collect(root, uri, name, found, 1);
    return found.isEmpty() ? XmlElement() : found.first();
}

QString outerXml(const XmlElement& element)
{
    const QString name = QString::fromUtf8(element.localName().data(), qsizetype(element.localName().size()));
    XmlWriter writer;
    writer.start(name);
    const QVariantMap attributes = element.attributes();
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        writer.attribute(attribute.key(), attribute.value().toString());
    const QString content = element.innerXml();
    if (!content.isEmpty())
        writer.xml(content);
    return writer.end().toString();
}

} // namespace kelvane
