#include "demo/DemoFiles.h"
#include "demo/DemoParts.h"

namespace kelvane::standin::demo {
namespace {

void addDocuments(DemoWriter& writer, WebModel& web)
{
    ListModel& library = writer.factory().addList(web, QStringLiteral("Shared Documents"), 101);
    library.description = QStringLiteral("Documents of the team.");
    library.enableVersioning = true;
    writer.factory().addView(library, QStringLiteral("Recently Changed"),
                             {QStringLiteral("DocIcon"), QStringLiteral("LinkFilename"), QStringLiteral("Modified")});
    writer.document(library, QStringLiteral("Welcome.txt"), DemoFiles::welcomeText());
    writer.document(library, QStringLiteral("Budget 2014.csv"), DemoFiles::budgetCsv());
    writer.document(library, QStringLiteral("Weekly Agenda.html"), DemoFiles::agendaHtml());
    writer.folder(library, QStringLiteral("Reports"));
    writer.folder(library, QStringLiteral("Reports/2014"));
    for (int quarter = 1; quarter <= 3; ++quarter)
        writer.document(library, QStringLiteral("Reports/2014/Q%1 Summary.txt").arg(quarter),
                        DemoFiles::reportText(quarter));
    writer.folder(library, QStringLiteral("Project Plans"));
    ItemRecord& plan =
        writer.document(library, QStringLiteral("Project Plans/Launch Plan.html"), DemoFiles::agendaHtml());
    plan.values[QStringLiteral("Title")] = QStringLiteral("Launch plan");
    // Checked out by Bob: others see it locked.
    plan.checkedOutBy = writer.userId(QStringLiteral("bob"));
    writer.folder(library, QStringLiteral("Ångström Notes"));
    writer.document(library, QStringLiteral("Ångström Notes/Résumé des idées.txt"),
                    QStringLiteral("Idées pour l’an prochain : café, vélo, 日本語のメモ.\n").toUtf8());
}

void addPictures(DemoWriter& writer, WebModel& web)
{
    ListModel& pictures =
        writer.factory().addList(web, QStringLiteral("Team Pictures"), 109, QStringLiteral("Team Pictures"));
    for (const char16_t* name : {u"ImageWidth", u"ImageHeight"}) {
        FieldDef size = makeField(QString::fromUtf16(name), QString::fromUtf16(name).mid(5), QStringLiteral("Integer"));
        size.readOnly = true;
        writer.factory().addField(pictures, size);
    }
    struct Picture
    {
        const char16_t* path;
        int width;
        int height;
        quint32 from;
        quint32 to;
    };
    static constexpr Picture images[] = {
        {u"Sunrise.png", 64, 40, 0xff7a00, 0x3050ff},
        {u"Logo.png", 32, 32, 0x10a050, 0xffffff},
        {u"Summer Party/Lake.png", 48, 32, 0x2080ff, 0x00c0a0},
        {u"Summer Party/Barbecue Évening.png", 40, 40, 0xc02020, 0xffd000},
    };
    writer.folder(pictures, QStringLiteral("Summer Party"));
    for (const Picture& image : images) {
        ItemRecord& item = writer.document(pictures, QString::fromUtf16(image.path),
                                           DemoFiles::png(image.width, image.height, image.from, image.to));
        item.values[QStringLiteral("ImageWidth")] = QString::number(image.width);
        item.values[QStringLiteral("ImageHeight")] = QString::number(image.height);
    }
}

void addWiki(DemoWriter& writer, WebModel& web)
{
    ListModel& wiki = writer.factory().addList(web, QStringLiteral("Site Pages"), 119, QStringLiteral("SitePages"));
    FieldDef content = makeField(QStringLiteral("WikiField"), QStringLiteral("Wiki Content"), QStringLiteral("Note"));
    content.extra = {{QStringLiteral("RichText"), QStringLiteral("TRUE")},
                     {QStringLiteral("RichTextMode"), QStringLiteral("FullHtml")}};
    writer.factory().addField(wiki, content);
    const QList<std::pair<QString, QString>> pages = {
        {QStringLiteral("Home.aspx"),
         QStringLiteral(
             "<div class=\"ExternalClass\"><h1>Team wiki</h1><p>Start with <a href=\"How%20To%20Share.aspx\">"
             "How To Share</a>.</p></div>")},
        {QStringLiteral("How To Share.aspx"),
         QStringLiteral(
             "<div class=\"ExternalClass\"><p>Put documents into <b>Shared Documents</b>; keep one version "
             "a file.</p><ul><li>Check out before you edit.</li><li>Check in with a comment.</li></ul></div>")},
        {QStringLiteral("Glossar – Begriffe.aspx"),
         QStringLiteral("<div class=\"ExternalClass\"><p><b>Überweisung</b>: a transfer. <b>Смета</b>: an estimate.</p>"
                        "</div>")},
    };
    for (const auto& [name, html] : pages) {
        ItemRecord& page = writer.document(wiki, name, html.toUtf8());
        page.values[QStringLiteral("WikiField")] = html;
    }
}

} // namespace

void addLibraries(DemoWriter& writer, WebModel& web)
{
    addDocuments(writer, web);
    addPictures(writer, web);
    addWiki(writer, web);
}

} // namespace kelvane::standin::demo
