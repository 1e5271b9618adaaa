/*
 * Changes the store's password and restarts to see which password opens the data afterwards. The
 * change runs in four steps: write a pending key file, encrypt the database anew, write the key
 * file, finish. One suite stops after every count of steps from 0 to 4, and another test makes the
 * encryption fail. A site titled "Kept" serves as the proof that the data is readable, so it must
 * be inserted before expectOpensWith is called.
 */
#include "StoreFixture.h"
#include "store/StoreError.h"
#include "store/StoreFile.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

using Password = std::optional<QString>;

class PasswordChangeTest : public StoreTest
{
protected:
    bool hasPendingKeyFile() const { return QFile::exists(storageFile(u"key.data.pending"_s)); }

    // Restarts first, so that the answer comes from the files and not from a store that is already
    // open. Whether a password is needed, and whether this one fits, is asked before initialize. A
    // failed ASSERT leaves this helper but not the test that called it.
    void expectOpensWith(const Password& password)
    {
        scope.restart();
        EXPECT_EQ(store().storageRequiresPassword(), password.has_value());
        EXPECT_TRUE(store().storageTestPassword(password));
        store().initialize(password);
        const auto sites = store().getSiteCollection();
        ASSERT_TRUE(sites);
        EXPECT_EQ(sites->first()->title, u"Kept"_s);
    }
};

TEST_F(PasswordChangeTest, ProtectionGoesOnAndOffWithAFreshSaltEachTime)
{
    store().initialize();
    store().insertSite(*makeSite(u"Kept"_s, u"https://example.test"_s));
    const QByteArray first = fileBytes(u"key.data"_s);

    bool done = false;
    // The callback has run by the time the call returns, so the flag can be checked at once.
    store().storageChangePassword(u"Secret-42"_s, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(store().storageRequiresPassword());
    const QByteArray second = fileBytes(u"key.data"_s);
    // The first byte is 1 while a password is set. The comparisons leave it out with mid(1), so
    // that they show a change in the rest of the file and not merely in this byte.
    EXPECT_EQ(second.at(0), 1);
    EXPECT_NE(second.mid(1), first.mid(1));
    expectOpensWith(u"Secret-42"_s);
    EXPECT_FALSE(store().storageTestPassword(std::nullopt));

    // The same password again still draws a new salt, and so a new key.
    store().storageChangePassword(u"Secret-42"_s);
    EXPECT_NE(fileBytes(u"key.data"_s).mid(1), second.mid(1));

    // An empty text takes the protection off; the store then opens with no password at all.
    store().storageChangePassword(u""_s);
    EXPECT_FALSE(store().storageRequiresPassword());
    expectOpensWith(std::nullopt);
    EXPECT_FALSE(hasPendingKeyFile());
}

TEST_F(PasswordChangeTest, AFailedReencryptionLeavesTheOldKeyAndKeyFile)
{
    store().initialize(u"Secret-42"_s);
    store().insertSite(*makeSite(u"Kept"_s, u"https://example.test"_s));
    const QByteArray keyFile = fileBytes(u"key.data"_s);
    {
        // Another connection holds the file, so that it cannot be encrypted anew.
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(u"Secret-42"_s);
        auto other = SqlConnection::open(storageFile(u"Database30.sqlite3"_s), *key, SqlConnection::Mode::Existing);
        // The lock lasts until this connection closes at the end of the block, which must come
        // before the store is opened again below.
        other->execute(u"BEGIN EXCLUSIVE"_s);
        bool done = false;
        EXPECT_THROW(store().storageChangePassword(std::nullopt, [&] { done = true; }), StoreError);
        EXPECT_FALSE(done);
    }
    // Byte for byte the same, so no new salt was left in the key file by the failed attempt.
    EXPECT_EQ(fileBytes(u"key.data"_s), keyFile);
    EXPECT_FALSE(hasPendingKeyFile());
    EXPECT_TRUE(store().storageRequiresPassword());
    EXPECT_TRUE(store().getSiteCollection()) << "the open store stays usable";
    expectOpensWith(u"Secret-42"_s);
}

struct Interruption
{
    Password from;
    Password to;
    /// How many steps of the change ran before the program ended.
    int steps;
};

class InterruptedPasswordChange : public PasswordChangeTest, public testing::WithParamInterface<Interruption>
{
};

TEST_P(InterruptedPasswordChange, TheStoreOpensWithTheOldOrTheNewPassword)
{
    const auto [from, to, steps] = GetParam();
    store().initialize(from);
    store().insertSite(*makeSite(u"Kept"_s, u"https://example.test"_s));
    // The store that wrote the site is restarted before a StoreFile opens the same database.
    scope.restart();
    {
        // The steps of the change on a connection of its own, which ends with the program.
        StoreFile file;
        file.open(from);
        // Built on file and declared after it, so it is destroyed first when the block ends.
        StoreFile::PasswordChange change(file, to);
        const std::function<void()> run[] = {[&] { change.writePending(); }, [&] { change.reencrypt(); },
                                             [&] { change.writeKeyFile(); }, [&] { change.finish(); }};
        for (int i = 0; i < steps; ++i)
            run[i]();
    }
    // Encrypting anew is the turning point. After 1 step the pending file exists but the old
    // password still opens the store; after 2 the new one does, although the key file has not been
    // written yet.
    const Password expected = steps >= 2 ? to : from;
    // expectOpensWith compares has_value() with the need for a password, so an empty text has to
    // become nullopt here.
    expectOpensWith(expected && !expected->isEmpty() ? expected : std::nullopt);
    EXPECT_FALSE(hasPendingKeyFile()) << "opening settles the change";
    // What opened it is now the key file alone.
    expectOpensWith(expected && !expected->isEmpty() ? expected : std::nullopt);
}

std::vector<Interruption> interruptions()
{
    // Setting, removing and replacing a password, each with five step counts, make 15 cases.
    const std::pair<Password, Password> changes[] = {
        {std::nullopt, u"Secret-42"_s}, {u"Secret-42"_s, u""_s}, {u"Secret-42"_s, u"Other-Pass7"_s}};
    std::vector<Interruption> all;
    for (const auto& [from, to] : changes)
        for (int steps = 0; steps <= 4; ++steps)
            all.push_back({from, to, steps});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedPasswordChange, testing::ValuesIn(interruptions()),
                         [](const testing::TestParamInfo<Interruption>& info) {
                             // Test names may not contain a hyphen, and five characters end before
                             // the one in each password: "Secret-42" gives "Secre", so a full name
                             // reads "NoneToSecreAfter0".
                             const auto name = [](const Password& p) {
                                 return p && !p->isEmpty() ? p->left(5).toStdString() : std::string("None");
                             };
                             return name(info.param.from) + "To" + name(info.param.to) + "After"
                                 + std::to_string(info.param.steps);
                         });

} // namespace
} // namespace kelvane
