// Which addresses leave the program, and where to.

#include "shell/files/SystemLinks.h"

#include "presenters/files/SharedFiles.h"
#include "support/FileBytes.h"
#include "support/TestScope.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Checks two rules against one table. In its rows, what counts as a web address may also open
// externally, while mail and files in the shared folder open externally without being web
// addresses.
TEST(SystemLinks, TheViewerGetsTheWebAndTheSystemAlsoMailAndTheSharedFolder)
{
    TestScope scope;
    writeBytes(SharedFiles::folder() + u"/report.docx"_qs, "report");
    // The store exists, so its refusal below cannot come from a missing file.
    writeBytes(scope.path(u"storage/Database30.sqlite3"_qs), "store");
    // The link's own path lies in the shared folder but its target does not. Comparing paths as
    // text would let it through, so the target has to be resolved.
    QFile::link(scope.path(u"storage/Database30.sqlite3"_qs), SharedFiles::folder() + u"/link.docx"_qs);

    struct Case
    {
        QString address;
        bool web;
        bool external;
    };
    // The scheme's case does not matter, but the scheme alone is not enough: http without a host
    // and mailto without a recipient are refused by both rules.
    const std::vector<Case> cases{
        {u"https://intranet.example/sites/team"_qs, true, true},
        {u"HTTP://intranet.example/a"_qs, true, true},
        {u"mailto:support@example.org?subject=Hi"_qs, false, true},
        {QUrl::fromLocalFile(SharedFiles::folder() + u"/report.docx"_qs).toString(), false, true},
        {QUrl::fromLocalFile(scope.path(u"storage/Database30.sqlite3"_qs)).toString(), false, false},
        {QUrl::fromLocalFile(SharedFiles::folder() + u"/../storage/Database30.sqlite3"_qs).toString(), false, false},
        {QUrl::fromLocalFile(SharedFiles::folder() + u"/link.docx"_qs).toString(), false, false},
        {u"javascript:alert(1)"_qs, false, false},
        {u"data:text/html,<p>x</p>"_qs, false, false},
        {u"intent://scan/#Intent;scheme=zxing;end"_qs, false, false},
        {u"http:///no-host"_qs, false, false},
        {u"mailto:"_qs, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(SystemLinks::isWebAddress(QUrl(c.address)), c.web);
        EXPECT_EQ(SystemLinks::mayOpenExternally(QUrl(c.address)), c.external);
    }
}

} // namespace
} // namespace kelvane
