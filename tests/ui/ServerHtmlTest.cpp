// A server's HTML in the long-text pop-over fetches nothing: no address, no local file, however it is written.

#include "UiFixture.h"
#include "support/FileWatch.h"
#include "support/LoopbackListener.h"
#include "ui/popovers/InertHtml.h"
#include "ui/windows/ClosedNetworkAccess.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace kelvane {
namespace {

/// A document that notes every resource that its HTML asks for, and loads none.
class RecordingDocument : public QTextDocument
{
public:
    QStringList asked;

    /// Reads the HTML and lays it out and paints it, as a rich text on the screen would.
    void show(const QString& html)
    {
        setHtml(html);
        setTextWidth(150);
        QImage canvas(150, int(documentLayout()->documentSize().height()) + 1, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        drawContents(&painter);
    }

protected:
    QVariant loadResource(int, const QUrl& name) override
    {
        asked.append(name.toString());
        return {};
    }
};

struct Attack
{
    const char* name;
    QString html;
    /// Whether Qt's reader, given the markup as it stands, asks for what it names.
    bool fetchesAsItStands;
};

class ServerHtml : public UiFixture
{
protected:
    ServerHtml()
    {
        QFile file(secret);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QImage(8, 8, QImage::Format_RGB32).save(&file, "PNG");
    }

    /// Every form that has made a rich text fetch, pointed at the listener and at the local file.
    std::vector<Attack> attacks() const
    {
        const QString web = listener.address(QString());
        const QString file = QUrl::fromLocalFile(secret).toString();
        return {
            {"picture", u"<p>a<img src=\"%1p.png\">b</p>"_qs.arg(web), true},
            {"local picture", u"<IMG SRC='%1'/>x"_qs.arg(file), true},
            {"tags nested to reassemble", u"<im<im<img>g>g s src=\"a\"rc=\"%1t.png\">"_qs.arg(web), false},
            {"nested and reassembled", u"<im<img src=\"%1n1.png\">g src=\"%1n2.png\">"_qs.arg(web), false},
            {"attribute without a blank", u"<img alt=\"a\"src=\"%1alt.png\">"_qs.arg(web), true},
            {"no-break space", u"<p\u00A0style=\"background-image:url(%1nbsp.png)\">x</p>"_qs.arg(web), true},
            {"no-break space before src", u"<img\u00A0src=\"%1\">"_qs.arg(file), true},
            {"url written with a reference", u"<div style=\"background-image:&#117;rl(%1ent.png)\">d</div>"_qs.arg(web),
             true},
            {"address written with references", u"<img src=\"&#104;&#x74;tp%1ref.png\">"_qs.arg(web.mid(4)), true},
            {"table background", u"<table background=\"%1\"><tr><td>c</td></tr></table>"_qs.arg(file), true},
            {"cell background", u"<table><tr><td background=\"%1td.png\">c</td></tr></table>"_qs.arg(web), true},
            {"body background", u"<body background=\"%1body.png\">e</body>"_qs.arg(web), true},
            {"linked style sheet", u"<link rel=\"stylesheet\" href=\"%1s.css\">f"_qs.arg(web), false},
            {"imported style sheet", u"<style>@import url(%1i.css);</style>g"_qs.arg(web), true},
            {"style element background", u"<style>p { background-image: url('%1') }</style><p>h</p>"_qs.arg(file),
             true},
            {"unclosed picture", u"i<img src=\"%1open.png\""_qs.arg(web), true},
        };
    }

    const QString secret = scope.path(u"secret.png"_qs);
    LoopbackListener listener;
};

TEST_F(ServerHtml, EachFormFetchesNothingOnceMadeInert)
{
    for (const Attack& attack : attacks()) {
        RecordingDocument raw;
        raw.show(attack.html);
        if (attack.fetchesAsItStands) {
            EXPECT_FALSE(raw.asked.isEmpty()) << attack.name << ": no attack as it stands";
        }

        const QString inert = InertHtml::fromServer(attack.html);
        RecordingDocument shown;
        shown.show(inert);
        EXPECT_EQ(shown.asked, QStringList()) << attack.name << ": " << inert.toStdString();
        // What the server wrote may show as text; the only markup is the pop-over's own.
        static const QRegularExpression tag(u"<[^>]*>"_qs);
        static const QRegularExpression allowed(
            uR"(^<(/?(b|i|u|s|span|a)|br|span style="color:#[0-9a-f]{6}"|a href="(https?|mailto):[^"<>\s]*")>$)"_qs);
        for (const auto& found : tag.globalMatch(inert))
            EXPECT_TRUE(allowed.match(found.captured()).hasMatch())
                << attack.name << ": " << found.captured().toStdString();
    }
}

TEST_F(ServerHtml, TextBoldColoursAndLinksStay)
{
    struct Case
    {
        QString html;
        QString inert;
    };
    const Case cases[] = {
        {u"Plain words"_qs, u"Plain words"_qs},
        {u"First<br>Second"_qs, u"First<br>Second"_qs},
        {u"<div><b>Bold</b> <i>and</i> <u>under</u> plain</div>"_qs, u"<b>Bold</b> <i>and</i> <u>under</u> plain"_qs},
        {u"<p>One</p><p>Two &amp; <strong>three</strong></p>"_qs, u"One<br>Two &amp; <b>three</b>"_qs},
        {u"<span style=\"color:red\">red</span> <font color=\"#00ff00\">green</font>"_qs,
         u"<span style=\"color:#ff0000\">red</span> <span style=\"color:#00ff00\">green</span>"_qs},
        {u"<a href=\"https://team.example/a?b=1&amp;c=2\">link</a>"_qs,
         u"<a href=\"https://team.example/a?b=1&amp;c=2\">link</a>"_qs},
        {u"<a href=\"mailto:anna@team.example\">mail</a>"_qs, u"<a href=\"mailto:anna@team.example\">mail</a>"_qs},
        // A link elsewhere than the web or mail keeps its words only.
        {u"<a href=\"file:///etc/passwd\">here</a> <a href=\"xyz://run\">there</a>"_qs, u"here there"_qs},
        {u"<ul><li>one</li><li>two</li></ul>"_qs, u"\u2022 one<br>\u2022 two"_qs},
        {u"a &lt;script&gt; \"quoted\""_qs, u"a &lt;script&gt; &quot;quoted&quot;"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InertHtml::fromServer(c.html), c.inert) << c.html.toStdString();
}

// The pop-over itself, in a window, shown every form: the listener hears only the one picture that the test itself
// asks for afterwards, and the local file is never opened.
TEST_F(ServerHtml, ThePopOverInAWindowReachesNoAddressAndNoFile)
{
    QQuickItem* root = load("Item {\n PopOverReadOnly { objectName: 'readOnly'; width: 150; height: 200 }\n"
                            " property string canary: ''\n"
                            " Image { objectName: 'canary'; source: parent.canary }\n}");
    ASSERT_TRUE(root);
    QQuickItem* popOver = find("readOnly");
    QQuickItem* text = find("popOverReadOnlyText");
    ASSERT_TRUE(popOver && text);
    const FileWatch watch(secret);
    for (const Attack& attack : attacks()) {
        QMetaObject::invokeMethod(popOver, "setText", Q_ARG(QVariant, attack.html), Q_ARG(QVariant, false));
        drainEvents();
        shoot(u"server-html"_qs);
        EXPECT_FALSE(watch.touched()) << attack.name;
        QTextDocument* document = text->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                EXPECT_FALSE(fragment.fragment().charFormat().isImageFormat()) << attack.name;
        }
    }

    // The engine's loads of pictures run in order on one thread: once the test's own has arrived, any that the
    // pop-over had started would have too.
    root->setProperty("canary", listener.address(u"canary.png"_qs));
    QQuickItem* canary = find("canary");
    ASSERT_TRUE(waitUntil([&] { return canary->property("status").toInt() == 3; })); // Image.Error, after the 404
    EXPECT_EQ(listener.connections(), 1);
    EXPECT_EQ(listener.received().count("GET "), 1) << listener.received().toStdString();
    EXPECT_TRUE(listener.received().startsWith("GET /canary.png")) << listener.received().toStdString();
    warnings.removeIf([](const QString& warning) { return warning.contains(u"canary.png"); });
}

// The engine's network access refuses every request: a picture that the markup names is never asked of its server.
TEST_F(ServerHtml, TheEnginesNetworkAccessRefusesEveryRequest)
{
    ClosedNetworkAccess closed;
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&closed);
    QQmlComponent component(&engine);
    component.setData(u"import QtQuick\nImage { source: '%1' }"_qs.arg(listener.address(u"picture.png"_qs)).toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    ASSERT_TRUE(waitUntil([&] { return image->property("status").toInt() == 3; })); // Image.Error
    drainEvents();
    EXPECT_EQ(listener.connections(), 0);
    EXPECT_TRUE(listener.received().isEmpty());
    warnings.removeIf([](const QString& warning) { return warning.contains(u"QML Image: Protocol \"\" is unknown"); });
}

} // namespace
} // namespace kelvane
