/*
 * Adds a discussion board and a blog to a web. In the board a thread is a folder and its replies
 * are items in that folder, tied together by a thread index that grows with each reply. The blog
 * consists of three lists joined by lookups: posts point to categories and comments to posts. A
 * list is therefore made and filled before the one that refers to it.
 */
#include "demo/DemoParts.h"

namespace kelvane::standin::demo {
namespace {

// The thread number fills the fourth byte, and 18 fixed bytes follow. An index with more replies
// begins with the whole index of the one before, so sorting as text puts a thread's start ahead of
// its replies. Two replies give 22 + 2 * 5 = 32 bytes. Threads above 255 would need a third digit
// and break the length.
QString threadIndex(int thread, int reply)
{
    // A thread has 22 bytes; each reply appends 5.
    QString index = QStringLiteral("0x01CFCA%1").arg(thread, 2, 16, QLatin1Char('0')).toUpper();
    index += QStringLiteral("D9E8F7A6B5C4D3E2F1A0B9C8D7E6F5A4B3C2");
    // Ten hex digits make the 5 bytes: 00, the step in two digits, then six fixed ones. The first
    // reply adds 0000A1B2C3, the second 0001A1B2C3 after it.
    for (int step = 0; step < reply; ++step)
        index += QStringLiteral("00%1A1B2C3").arg(step, 2, 16, QLatin1Char('0')).toUpper().left(10);
    return index;
}

// The subject is stored in the folder's Title, while the body and the content type tell a starting
// post from a reply.
void addDiscussions(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& board = factory.addList(web, QStringLiteral("Team Discussion"), 108);
    factory.addField(board, makeField(QStringLiteral("Body"), QStringLiteral("Body"), QStringLiteral("Note")));
    FieldDef thread =
        makeField(QStringLiteral("ThreadIndex"), QStringLiteral("Thread Index"), QStringLiteral("Computed"));
    thread.hidden = true;
    thread.readOnly = true;
    factory.addField(board, thread, false);
    // Both types must already belong to the new board: the pointers are dereferenced in the loops
    // without a check, and they must stay valid while items are added.
    const ContentTypeDef* discussion = board.contentTypeByName(QStringLiteral("Discussion"));
    const ContentTypeDef* message = board.contentTypeByName(QStringLiteral("Message"));

    const QList<std::pair<QString, QStringList>> threads = {
        {QStringLiteral("Where do we hold the launch party?"),
         {QStringLiteral("The rooftop, if the weather holds."), QStringLiteral("Or the café downstairs.")}},
        {QStringLiteral("Обед в пятницу"), {QStringLiteral("Согласен!")}},
    };
    int number = 0;
    for (const auto& [subject, replies] : threads) {
        ++number;
        // Folder names cannot hold a question mark; the title keeps it.
        const QString folderName = QString(subject).remove(u'?');
        ItemRecord& folder = writer.folder(board, folderName);
        folder.values[QStringLiteral("Title")] = subject;
        folder.contentTypeId = discussion->id;
        folder.threadIndex = threadIndex(number, 0);
        folder.values[QStringLiteral("Body")] = QStringLiteral("<div>") + subject + QStringLiteral("</div>");
        int depth = 0;
        for (const QString& text : replies) {
            // Raised before use, so replies count from 1 and 0 stays with the folder. Each reply
            // is indexed as an answer to the one before it, not directly to the first post.
            ++depth;
            ItemRecord& reply = writer.item(
                board, {{QStringLiteral("Title"), QStringLiteral("RE: ") + subject}, {QStringLiteral("Body"), text}},
                folderName);
            reply.contentTypeId = message->id;
            reply.threadIndex = threadIndex(number, depth);
        }
    }
}

// The items below refer to one another by number, so the order in which they are written matters.
void addBlog(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& categories = factory.addList(web, QStringLiteral("Categories"), 303);
    // The posts count on these getting the ids 1, 2 and 3 in this order.
    for (const QString& name : {QStringLiteral("Events"), QStringLiteral("Ideas"), QStringLiteral("Opinions")})
        writer.item(categories, {{QStringLiteral("Title"), name}});

    ListModel& posts = factory.addList(web, QStringLiteral("Posts"), 301);
    factory.addField(posts, makeField(QStringLiteral("Body"), QStringLiteral("Body"), QStringLiteral("Note")));
    FieldDef category =
        makeField(QStringLiteral("PostCategory"), QStringLiteral("Category"), QStringLiteral("LookupMulti"));
    // The lookup holds the id of the categories list, which is why that list is made first. Mult
    // lets a post have several categories.
    category.extra = {{QStringLiteral("List"), categories.id},
                      {QStringLiteral("ShowField"), QStringLiteral("Title")},
                      {QStringLiteral("Mult"), QStringLiteral("TRUE")}};
    factory.addField(posts, category);
    factory.addField(
        posts, makeField(QStringLiteral("PublishedDate"), QStringLiteral("Published"), QStringLiteral("DateTime")));
    // The category value chains id and text with ";#": 1 is Events and 2 is Ideas. Ids and names
    // must match the items written above.
    writer.item(posts,
                {{QStringLiteral("Title"), QStringLiteral("Welcome to our blog")},
                 {QStringLiteral("Body"), QStringLiteral("<div><p>We write here about our work.</p></div>")},
                 {QStringLiteral("PostCategory"), QStringLiteral("1;#Events;#2;#Ideas")},
                 {QStringLiteral("PublishedDate"), DemoWriter::day(2, 11)}});
    // Has no PostCategory, so readers also meet a post with an empty lookup.
    writer.item(
        posts,
        {{QStringLiteral("Title"), QStringLiteral("Zehn Tipps für bessere Meetings")},
         {QStringLiteral("Body"), QStringLiteral("<div><ol><li>Eine Agenda.</li><li>Ein Ende.</li></ol></div>")},
         {QStringLiteral("PublishedDate"), DemoWriter::day(9, 8)}});

    ListModel& comments = factory.addList(web, QStringLiteral("Comments"), 302);
    factory.addField(comments, makeField(QStringLiteral("Body"), QStringLiteral("Body"), QStringLiteral("Note")));
    FieldDef post = makeField(QStringLiteral("PostTitle"), QStringLiteral("Post"), QStringLiteral("Lookup"));
    post.extra = {{QStringLiteral("List"), posts.id}, {QStringLiteral("ShowField"), QStringLiteral("Title")}};
    factory.addField(comments, post);
    // A single lookup value, id and title of the post. It relies on the welcome post being the
    // first item of its list; putting another ahead of it would make the id wrong.
    writer.item(comments,
                {{QStringLiteral("Title"), QStringLiteral("Great start")},
                 {QStringLiteral("Body"), QStringLiteral("Looking forward to more.")},
                 {QStringLiteral("PostTitle"), QStringLiteral("1;#Welcome to our blog")}});
}

} // namespace

// Neither part uses lists of the other, so they can be swapped without breaking a lookup.
void addDiscussionsAndBlog(DemoWriter& writer, WebModel& web)
{
    addDiscussions(writer, web);
    addBlog(writer, web);
}

} // namespace kelvane::standin::demo
