/*
 * Fills a web with a document library, a picture library and a wiki. Each part has the writer's
 * factory make the list, adds its fields or views, and then writes folders and files through the
 * writer. Where a file needs more than its bytes, the record that the writer returns is completed
 * right after the call. The users must exist beforehand, because one document is checked out by a
 * user looked up by login.
 */
#include "demo/DemoFiles.h"
#include "demo/DemoParts.h"
#include "demo/DemoSite.h"

namespace kelvane::standin::demo {
namespace {

// Covers plain files, nested folders, a checked-out file and difficult names. The library
// reference from addList is passed to each writer call, so it must stay valid to the end.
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
    // A nested folder is named by its whole path inside the library, and its parent is added
    // first. The same path then prefixes the names of the files in it.
    writer.folder(library, QStringLiteral("Reports/2014"));
    // Gives Q1 to Q3, for example "Reports/2014/Q1 Summary.txt"; the number in the name and the
    // one in the text come from the same variable.
    for (int quarter = 1; quarter <= 3; ++quarter)
        writer.document(library, QStringLiteral("Reports/2014/Q%1 Summary.txt").arg(quarter),
                        DemoFiles::reportText(quarter));
    writer.folder(library, QStringLiteral("Project Plans"));
    ItemRecord& plan =
        writer.document(library, QStringLiteral("Project Plans/Launch Plan.html"), DemoFiles::agendaHtml());
    // The title differs from the file name on purpose of the data: "Launch plan" against "Launch
    // Plan.html".
    plan.values[QStringLiteral("Title")] = QStringLiteral("Launch plan");
    // Checked out by Bob: others see it locked.
    plan.checkedOutBy = writer.userId(QStringLiteral("bob"));
    writer.folder(library, QStringLiteral("Ångström Notes"));
    writer.document(library, QStringLiteral("Ångström Notes/Résumé des idées.txt"),
                    QStringLiteral("Idées pour l’an prochain : café, vélo, 日本語のメモ.\n").toUtf8());
    // Names as servers take them: characters that mean something in an address, and one of 128 Cyrillic letters,
    // 256 bytes, more than a file name on a disk can hold.
    writer.document(library, QStringLiteral("Notes #2.txt"),
                    QByteArrayLiteral("Second notes: the hash is part of the name.\n"));
    writer.document(library, QStringLiteral("100% R&D + Q&A; Anna's ~draft.txt"),
                    QByteArrayLiteral("Percent, ampersand, plus, semicolon, apostrophe and tilde.\n"));
    writer.document(library, longCyrillicName(), QStringLiteral("Отчёт о проделанной работе.\n").toUtf8());
}

// The pictures are drawn at run time from a small table of sizes and colours, so no image files
// have to be shipped.
void addPictures(DemoWriter& writer, WebModel& web)
{
    ListModel& pictures =
        writer.factory().addList(web, QStringLiteral("Team Pictures"), 109, QStringLiteral("Team Pictures"));
    for (const char16_t* name : {u"ImageWidth", u"ImageHeight"}) {
        // mid(5) cuts off "Image", so ImageWidth is displayed as "Width". A further name in this
        // loop needs the same five-letter prefix.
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
    // Two paths in the table lie in this folder, so it is added before the loop; its name must
    // match their prefix.
    writer.folder(pictures, QStringLiteral("Summer Party"));
    for (const Picture& image : images) {
        ItemRecord& item = writer.document(pictures, QString::fromUtf16(image.path),
                                           DemoFiles::png(image.width, image.height, image.from, image.to));
        // Width and height are stored as text, from the same row that sized the PNG, so the fields
        // agree with the file's own header.
        item.values[QStringLiteral("ImageWidth")] = QString::number(image.width);
        item.values[QStringLiteral("ImageHeight")] = QString::number(image.height);
    }
}

// A page's HTML is held twice, as the bytes of the file and as the value of WikiField. Both come
// from one string, and a change to one has to reach the other.
void addWiki(DemoWriter& writer, WebModel& web)
{
    ListModel& wiki = writer.factory().addList(web, QStringLiteral("Site Pages"), 119, QStringLiteral("SitePages"));
    FieldDef content = makeField(QStringLiteral("WikiField"), QStringLiteral("Wiki Content"), QStringLiteral("Note"));
    content.extra = {{QStringLiteral("RichText"), QStringLiteral("TRUE")},
                     {QStringLiteral("RichTextMode"), QStringLiteral("FullHtml")}};
    writer.factory().addField(wiki, content);
    // Home links to the second page by its percent-encoded name, so renaming "How To Share.aspx"
    // means changing that link too.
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

// The phrase has 53 letters, so three rounds reach 159 and the cut leaves 128. Each letter is one
// UTF-16 unit in QString and two bytes in UTF-8, which is why the cut never splits a character.
QString longCyrillicName()
{
    const QString words = QStringLiteral("ОтчётОРаботеКомандыЗаПервыйКварталСПланамиНаСледующий");
    QString name;
    while (name.size() < 128)
        name += words;
    return name.left(128);
}

void addLibraries(DemoWriter& writer, WebModel& web)
{
    addDocuments(writer, web);
    addPictures(writer, web);
    addWiki(writer, web);
}

} // namespace kelvane::standin::demo
