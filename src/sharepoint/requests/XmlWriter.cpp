/*
 * Builds XML as one growing string and keeps the names of the open elements in a stack beside it.
 * A start tag stays unfinished until content, a child or its end arrives, so attributes can still
 * be added to it. Text and attribute values pass through one shared escaping routine, while names
 * and ready markup are appended as given.
 */
#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {
namespace {

// For example, a<"b" becomes a&lt;"b" as text and a&lt;&quot;b&quot; as an attribute value; a
// carriage return becomes &#13; in both.
QString escape(QStringView text, bool inAttribute)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'<':
            escaped += u"&lt;";
            break;
        case u'>':
            escaped += u"&gt;";
            break;
        case u'&':
            escaped += u"&amp;";
            break;
        case u'"':
            escaped += inAttribute ? u"&quot;" : u"\"";
            break;
        case u'\n':
            escaped += inAttribute ? u"&#10;" : u"\n";
            break;
        case u'\t':
            escaped += inAttribute ? u"&#9;" : u"\t";
            break;
        default:
            // A carriage return would be read as a line feed; other control characters cannot stand as they are.
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("&#%1;").arg(c.unicode());
            else
                escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString escapeXmlText(QStringView text)
{
    return escape(text, false);
}

QString escapeXmlAttribute(QStringView text)
{
    return escape(text, true);
}

XmlWriter& XmlWriter::start(QStringView name)
{
    closeStartTag();
    _xml += u'<';
    _xml += name;
    _open.append(name.toString());
    _inStartTag = true;
    return *this;
}

XmlWriter& XmlWriter::attribute(QStringView name, QStringView value)
{
    // Once content has closed the start tag, an attribute would land in the element's text; the
    // assertion checks this in debug builds only.
    Q_ASSERT(_inStartTag);
    _xml += u' ';
    _xml += name;
    _xml += u"=\"";
    _xml += escapeXmlAttribute(value);
    _xml += u'"';
    return *this;
}

XmlWriter& XmlWriter::text(QStringView text)
{
    closeStartTag();
    _xml += escapeXmlText(text);
    return *this;
}

XmlWriter& XmlWriter::xml(QStringView markup)
{
    closeStartTag();
    _xml += markup;
    return *this;
}

// An element without content ends as <a/>. Even an empty text call closes the start tag first, so
// the same element then ends as <a></a>.
XmlWriter& XmlWriter::end()
{
    Q_ASSERT(!_open.isEmpty());
    if (_inStartTag) {
        _xml += u"/>";
        _inStartTag = false;
    } else {
        _xml += u"</";
        _xml += _open.last();
        _xml += u'>';
    }
    _open.removeLast();
    return *this;
}

XmlWriter& XmlWriter::element(QStringView name, QStringView text)
{
    return start(name).text(text).end();
}

QString XmlWriter::toString() const
{
    // The open elements are closed on a copy, so this writer can go on afterwards: <a><b reads as
    // <a><b/></a> here and stays open in the original.
    XmlWriter closed = *this;
    while (!closed._open.isEmpty())
        closed.end();
    return closed._xml;
}

void XmlWriter::closeStartTag()
{
    if (_inStartTag) {
        _xml += u'>';
        _inStartTag = false;
    }
}

} // namespace kelvane
