/*
 * Turns HTML into a small set of tags by parsing it into a text document and writing new markup
 * from the blocks and fragments found there. No tag or attribute is copied over: `fromServer`
 * walks the blocks, `markup` wraps each fragment by its format, and `text` escapes the characters.
 */
#include "ui/popovers/InertHtml.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace kelvane {
namespace {

/// Reads HTML and loads nothing: style sheets, pictures and backgrounds are asked of the document while it reads.
class ReadingDocument : public QTextDocument
{
protected:
    // An empty variant means that there is no such resource, and reading goes on without it.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A relative address has no scheme and fails here, as does "http:" without a host.
bool isLink(const QString& href)
{
    const QUrl url(href, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (((scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) || scheme == u"mailto");
}

QString text(const QTextFragment& fragment)
{
    QString shown = fragment.text();
    // A picture, or any other object, stands in the text as this one character.
    shown.remove(QChar::ObjectReplacementCharacter);
    // Escaping comes first, or the inserted line breaks would be escaped as well.
    return shown.toHtmlEscaped().replace(QChar::LineSeparator, u"<br>"_qs);
}

// Wraps from the inside out, so bold italic "a&b" becomes "<b><i>a&amp;b</i></b>". Underline and
// colour are left out for anchors, even when the address is refused and only the text remains.
QString markup(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    QString shown = text(fragment);
    if (shown.isEmpty())
        return shown;
    if (format.fontStrikeOut())
        shown = u"<s>"_qs + shown + u"</s>"_qs;
    if (format.fontUnderline() && !format.isAnchor())
        shown = u"<u>"_qs + shown + u"</u>"_qs;
    if (format.fontItalic())
        shown = u"<i>"_qs + shown + u"</i>"_qs;
    if (format.fontWeight() >= QFont::DemiBold)
        shown = u"<b>"_qs + shown + u"</b>"_qs;
    const QBrush foreground = format.foreground();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() == Qt::SolidPattern
        && !format.isAnchor())
        shown = u"<span style=\"color:%1\">"_qs.arg(foreground.color().name()) + shown + u"</span>"_qs;
    const QString href = format.anchorHref();
    // Encoding and then escaping keeps a quote in the address from ending the attribute.
    if (format.isAnchor() && isLink(href))
        shown =
            u"<a href=\""_qs + QUrl(href).toString(QUrl::FullyEncoded).toHtmlEscaped() + u"\">"_qs + shown + u"</a>"_qs;
    return shown;
}

} // namespace

InertHtml::InertHtml(QObject* parent)
    : QObject(parent)
{}

QString InertHtml::fromServer(const QString& html)
{
    ReadingDocument read;
    read.setHtml(html);
    QStringList lines;
    for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
        // Items of numbered lists get the bullet too, so "<p>a</p><ol><li>b</li></ol>" gives "a",
        // a line break and "• b".
        QString line = block.textList() ? u"\u2022 "_qs : QString();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            line += markup(fragment.fragment());
        lines.append(line);
    }
    return lines.join(u"<br>"_qs);
}

} // namespace kelvane
