#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

/// Text as the content of an element: markup characters, carriage returns and control characters become references,
/// so that the value reads back as it was written.
QString escapeXmlText(QStringView text);
/// Text as an attribute value in double quotes: as for content, and tabs and line feeds too, which a reader would
/// otherwise turn into blanks.
QString escapeXmlAttribute(QStringView text);

/// Writes XML text element by element. Every value passed in is escaped; only `xml` takes markup as it stands.
///
///     XmlWriter().start(u"Field").attribute(u"Name", name).text(value).end().toString()
class XmlWriter
{
public:
    XmlWriter& start(QStringView name);
    /// Only directly after `start` or another attribute.
    XmlWriter& attribute(QStringView name, QStringView value);
    XmlWriter& text(QStringView text);
    /// Markup that is already well formed, such as another writer's output.
    XmlWriter& xml(QStringView markup);
    XmlWriter& end();

    /// `<name>text</name>`.
    XmlWriter& element(QStringView name, QStringView text);

    /// The text written so far, with every element still open closed.
    QString toString() const;

private:
    void closeStartTag();

    QString _xml;
    QStringList _open;
    bool _inStartTag = false;
};

} // namespace kelvane
