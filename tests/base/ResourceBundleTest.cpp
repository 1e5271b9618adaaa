#include "base/texts/ResourceBundle.h"

#include "base/ApplicationScope.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

TEST(ResourceBundle, FillsPlaceholdersOnceAndKnowsWhatItLacks)
{
    const ResourceBundle bundle(u"# comment = no\nrange = {0} to {1}\\n= {0}\n");

    EXPECT_EQ(bundle.getResource("range", {"3", "7"}), "3 to 7\n= 3");
    EXPECT_EQ(bundle.getResource("range", {"{1}", "7"}), "{1} to 7\n= {1}");
    EXPECT_EQ(bundle.getResource("range", {"3"}), "3 to {1}\n= 3");
    EXPECT_EQ(bundle.getResource("Range", {"3"}), std::nullopt);
    EXPECT_EQ(bundle.getResource("Range"), std::nullopt);
    EXPECT_EQ(bundle.getResource("# comment"), std::nullopt);
}

TEST(ResourceBundle, ReadsPlaceholdersOfAnyLengthInAsciiDigitsOnly)
{
    const ResourceBundle bundle(u"many = {10}-{0}\nother = {\u0661}{ 0}{}\n");
    const QStringList eleven{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};

    EXPECT_EQ(bundle.getResource("many", eleven), "k-a");
    EXPECT_EQ(bundle.getResource("other", eleven), u"{\u0661}{ 0}{}"_s);
}

TEST(ResourceBundle, ReadsTheLinesOfAPropertiesFile)
{
    const ResourceBundle bundle(u"  # indented = comment\r\n= no key\r\nkey = first\r\n"
                                u"key=second = with equals\r\nempty =\r\nbreak = \\nstarts here\r\nno equals sign\r\n");

    EXPECT_EQ(bundle.getResource("# indented"), std::nullopt);
    EXPECT_EQ(bundle.getResource(""), std::nullopt);
    EXPECT_EQ(bundle.getResource("key"), "second = with equals");
    EXPECT_EQ(bundle.getResource("empty"), "");
    EXPECT_EQ(bundle.getResource("break"), "\nstarts here");
    EXPECT_EQ(bundle.getResource("no equals sign"), std::nullopt);
}

TEST(LocaleResourceBundleLocator, HoldsNothingBeforeInitAndTheBundleAfterIt)
{
    QTemporaryDir root;
    ManualClock clock;
    ApplicationScope scope(AppFolders{.storage = root.filePath("storage"), .documents = root.filePath("documents")},
                           clock);

    EXPECT_EQ(LocaleResourceBundleLocator::instance(), nullptr);
    EXPECT_EQ(localized("warning"), "warning");

    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>(u"warning = Careful"));

    ASSERT_NE(LocaleResourceBundleLocator::instance(), nullptr);
    EXPECT_EQ(LocaleResourceBundleLocator::instance()->getResource("warning"), "Careful");
    EXPECT_EQ(localized("warning"), "Careful");
    EXPECT_EQ(localized("missing"), "missing");
}

} // namespace
} // namespace kelvane
