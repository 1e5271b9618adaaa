#include "sharepoint/answers/AnswerXml.h"

#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {

QList<XmlElement> descendants(const XmlElement& root, std::string_view uri, std::string_view name)
{
    return root.descendants(uri, name);
}

XmlElement firstDescendant(const XmlElement& root, std::string_view uri, std::string_view name)
{
    const QList<XmlElement> found = root.descendants(uri, name, 1);
    return found.isEmpty() ? XmlElement() : found.first();
}

XmlElement findElement(const XmlElement& root, std::string_view uri, std::string_view name)
{
    return root.is(uri, name) ? root : firstDescendant(root, uri, name);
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
