/*
 * Checks how the global settings are loaded from an XML file, repaired with defaults and saved
 * again. The tests write the file by hand or let the GlobalSettingsManager singleton write it,
 * then compare the settings in memory and the bytes on disk. A change to the file reaches memory
 * only after openSettings or a restart, so the order of writing, reloading and reading matters
 * throughout. One test lowers the process's file size limit to make a save fail halfway.
 */
#include "base/xml/XmlDocument.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"
#include "support/TestScope.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace kelvane {

// Stands outside the unnamed namespace, beside the settings type, so that argument-dependent
// lookup finds it. The order matches the braced values in the expectations.
void PrintTo(const KelvaneGlobalSettings& s, std::ostream* out)
{
    *out << "{" << s.maxTimeOut << ", " << s.removeLocalFilesAfterUpload << ", " << s.syncIdleTime << ", "
         << s.showOpenInOptions << "}";
}

namespace {

class GlobalSettings : public testing::Test
{
protected:
    QString file() const { return scope.path("storage/globalsettings.xml"); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. That ends only
    // this helper, not the calling test. The file is closed, and so flushed, when the local QFile
    // is destroyed.
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(scope.path("storage"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QByteArray readFile() const
    {
        QFile in(file());
        // A missing file reads as empty, so a comparison with expected content fails instead of
        // crashing.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    /// The settings of a file whose settings elements are these.
    KelvaneGlobalSettings settingsOf(const QByteArray& settings)
    {
        writeFile("<GlobalSettings>" + settings + "</GlobalSettings>");
        // The singleton may already hold the values of an earlier case, so the new file has to be
        // read explicitly.
        GlobalSettingsManager::getInstance().openSettings();
        return GlobalSettingsManager::getInstance().getGlobalSettings();
    }

    TestScope scope;
};

TEST_F(GlobalSettings, WritesTheDefaultsOnTheFirstStart)
{
    // Fetching the instance has to come before reading the file, because the manager writes the
    // defaults when it finds none.
    const KelvaneGlobalSettings settings = GlobalSettingsManager::getInstance().getGlobalSettings();
    EXPECT_EQ(settings, (KelvaneGlobalSettings{60, false, 30, true}));
    EXPECT_EQ(GlobalSettingsManager::getInstance().filePath(), file());
    // Compares exact bytes, which fixes the order of elements and attributes too. The element
    // fileOptionsAfterOpenIn holds the member showOpenInOptions.
    EXPECT_EQ(readFile(),
              "<GlobalSettings>\n"
              "  <setting name=\"connectionTimeOut\" type=\"int\" defaultValue=\"60\" value=\"60\"/>\n"
              "  <setting name=\"removeLocalFilesAfterUpload\" type=\"Boolean\" defaultValue=\"false\" "
              "value=\"false\"/>\n"
              "  <setting name=\"syncIdleTime\" type=\"int\" defaultValue=\"30\" value=\"30\"/>\n"
              "  <setting name=\"fileOptionsAfterOpenIn\" type=\"Boolean\" defaultValue=\"true\" "
              "value=\"true\"/>\n"
              "</GlobalSettings>\n");
}

TEST_F(GlobalSettings, ReadsEachValueOrItsDefault)
{
    // A decimal comma in the device's locale changes nothing about the file's numbers.
    const ScopedLocale german("de_DE");
    struct Case
    {
        const char* name;
        QByteArray settings;
        KelvaneGlobalSettings expected;
    };
    // Numbers lose their fraction first and are then checked: 45.9 gives 45, while 0.9 becomes 0
    // and -7.5 is negative, so both fall back to 30 or 60. For fileOptionsAfterOpenIn, a missing
    // element means true, but an element without a usable value means false. Only the exact word
    // "true" counts as true.
    const Case cases[] = {
        {"values",
         R"(<setting name="connectionTimeOut" value="45.9"/><setting name="removeLocalFilesAfterUpload" value="true"/>
            <setting name="syncIdleTime" value="-7.5"/><setting name="fileOptionsAfterOpenIn" value="false"/>)",
         {45, true, 30, false}},
        {"empty value takes the default value",
         R"(<setting name="connectionTimeOut" defaultValue="20" value=""/>
            <setting name="fileOptionsAfterOpenIn" defaultValue="true" value=""/>)",
         {20, false, 30, true}},
        {"neither value nor default",
         R"(<setting name="connectionTimeOut" value=""/><setting name="fileOptionsAfterOpenIn"/>)",
         {60, false, 30, false}},
        {"exact words and numbers only",
         R"(<setting name="connectionTimeOut" value="ten"/><setting name="removeLocalFilesAfterUpload" value="True"/>
            <setting name="syncIdleTime" value="45,9"/><setting name="fileOptionsAfterOpenIn" value="TRUE"/>)",
         {60, false, 30, false}},
        {"no time at all counts as the default",
         R"(<setting name="connectionTimeOut" value="0"/><setting name="syncIdleTime" value="0.9"/>)",
         {60, false, 30, true}},
        {"the first of two counts",
         R"(<setting name="syncIdleTime" value="5"/><setting name="syncIdleTime" value="6"/>)",
         {60, false, 5, true}},
        {"huge numbers are clamped",
         R"(<setting name="connectionTimeOut" value="1e300"/><setting name="syncIdleTime" value="-99999999999"/>)",
         {2147483647, false, 30, true}},
        {"other elements and unknown names are skipped",
         R"(<other name="syncIdleTime" value="5"/><setting name="SyncIdleTime" value="6"/><setting value="7"/>)",
         {60, false, 30, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsOf(c.settings), c.expected) << c.name;
}

TEST_F(GlobalSettings, UsesTheDefaultsForAFileThatIsNoXmlAndLeavesItAlone)
{
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    // Saves values that all differ from the defaults, so the later check proves that openSettings
    // replaced them rather than left them in place.
    manager.saveGlobalSettings({15, true, 90, false});
    writeFile("not <xml");

    manager.openSettings();

    EXPECT_EQ(manager.getGlobalSettings(), (KelvaneGlobalSettings{60, false, 30, true}));
    EXPECT_EQ(readFile(), "not <xml");
}

TEST_F(GlobalSettings, SavesAllFourAndReadsThemAfterARestart)
{
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    KelvaneGlobalSettings settings = manager.getGlobalSettings();
    settings.showOpenInOptions = false;
    settings.maxTimeOut = 120;
    EXPECT_EQ(manager.getGlobalSettings().showOpenInOptions, true) << "a copy is handed out";

    manager.saveGlobalSettings(settings);
    EXPECT_EQ(manager.getGlobalSettings(), settings);
    // Only the value attribute changes on saving; defaultValue keeps the built-in default.
    EXPECT_TRUE(
        readFile().contains(R"(name="fileOptionsAfterOpenIn" type="Boolean" defaultValue="true" value="false")"));

    // After the restart the instance is fetched anew instead of through the earlier reference.
    scope.restart();
    EXPECT_EQ(GlobalSettingsManager::getInstance().getGlobalSettings(), (KelvaneGlobalSettings{120, false, 30, false}));
}

TEST_F(GlobalSettings, SavingNoTimeAtAllSavesTheDefault)
{
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    // Both 0 and -1 are replaced by the defaults 60 and 30, in memory at once as well as in the
    // file.
    manager.saveGlobalSettings({0, true, -1, false});
    EXPECT_EQ(manager.getGlobalSettings(), (KelvaneGlobalSettings{60, true, 30, false}));
    scope.restart();
    EXPECT_EQ(GlobalSettingsManager::getInstance().getGlobalSettings(), (KelvaneGlobalSettings{60, true, 30, false}));
}

/// Makes every write past a few bytes fail, as a full disk would, while it lives.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that the code under test can handle.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        // Lowers only the soft limit. The hard limit stays, so the destructor may raise the soft
        // one again without privileges.
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back before the signal handler; in the other order an oversized write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    // A copy would restore the limit and the handler a second time.
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

TEST_F(GlobalSettings, KeepsThePreviousFileWhenASaveFails)
{
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    manager.saveGlobalSettings({100, true, 10, true});
    const QByteArray before = readFile();

    {
        // The inner block ends the limit before the checks below run.
        const FullDisk full;
        manager.saveGlobalSettings({16, false, 20, false});
    }

    // A failed save still changes the settings in memory; only the file keeps the old values,
    // which return with the next openSettings.
    EXPECT_EQ(manager.getGlobalSettings(), (KelvaneGlobalSettings{16, false, 20, false}));
    EXPECT_EQ(readFile(), before);
    // No partly written temporary file may stay behind next to the settings.
    EXPECT_EQ(QDir(scope.path("storage")).entryList(QDir::Files), QStringList{"globalsettings.xml"});
    manager.openSettings();
    EXPECT_EQ(manager.getGlobalSettings(), (KelvaneGlobalSettings{100, true, 10, true}));
}

} // namespace
} // namespace kelvane
