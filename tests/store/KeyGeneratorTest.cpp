/*
 * Checks how a password and a salt become an encryption key, that salts differ, and which
 * passwords count as strong. The derivation is compared with slowKey(), an independent
 * step-by-step calculation, so the tests hold no fixed keys. A password is first stretched or cut
 * to 32 UTF-16 units, then mixed with the salt and hashed, and part of the digest is the key.
 */
#include "store/key/EncryptionKeyGenerator.h"

#include <QCryptographicHash>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// The 32 bytes run from 3 to 220 in steps of 7, so none repeats and a salt byte used in the wrong
// place changes the mixed input.
QByteArray countingSalt()
{
    QByteArray salt;
    for (int i = 0; i < 32; ++i)
        salt.append(char(i * 7 + 3));
    return salt;
}

/// The derivation written out the long way: bytes of the mixed words, their digest, and digits 17 to 48.
QByteArray slowKey(const QString& stretched, const QByteArray& salt)
{
    // Needs at least 32 units and 32 salt bytes, as at() does not allow an index beyond the end.
    QByteArray mixed;
    for (int i = 0; i < 32; i += 4) {
        // Sixty-four bits leave room for units above 255. Adding rather than masking makes the
        // excess carry upwards: units 0x41 and 0x0416 give 0x4100 + 0x0416 = 0x4516.
        quint64 word = 0;
        for (int j = 0; j < 4; ++j)
            word = word * 256 + stretched.at(i + j).unicode();
        // Keeps the low 32 bits, so whatever the first unit of a word has above 255 is dropped.
        quint32 w = quint32(word);
        for (int j = 0; j < 4; ++j) {
            // Shifts of 24, 16, 8 and 0 take the highest byte first, which pairs it with the salt
            // byte of the same place.
            const int shift = 8 * (3 - j);
            mixed.append(char(((w >> shift) & 0xff) ^ quint8(salt.at(i + j))));
        }
    }
    const QByteArray hex = QCryptographicHash::hash(mixed, QCryptographicHash::Sha256).toHex();
    // Positions count from 0 and the start is odd, so the first key byte joins the second digit of
    // one digest byte with the first digit of the next. Thirty-two digits give 16 bytes.
    return QByteArray::fromHex(hex.mid(17, 32));
}

TEST(EncryptionKeyGenerator, StretchesThePasswordTo32Units)
{
    // Ten repeats of three units make 30, and two more units fill up to 32; with five units it is
    // six repeats and two.
    EXPECT_EQ(EncryptionKeyGenerator::concatenatePassword(u"abc"_s), u"abc"_s.repeated(10) + u"ab"_s);
    EXPECT_EQ(EncryptionKeyGenerator::concatenatePassword(u"abcde"_s), u"abcde"_s.repeated(6) + u"ab"_s);
    const QString exact = u"0123456789abcdef0123456789ABCDEF"_s;
    EXPECT_EQ(EncryptionKeyGenerator::concatenatePassword(exact), exact);
    EXPECT_EQ(EncryptionKeyGenerator::concatenatePassword(exact + u"tail"_s), exact);
}

TEST(EncryptionKeyGenerator, DerivesTheKeyFromDigits17To48OfTheDigest)
{
    const QByteArray salt = countingSalt();
    const QByteArray key = EncryptionKeyGenerator::getEncryptionKey(u"Secret-42"_s, salt);
    ASSERT_EQ(key.size(), 16);
    EXPECT_EQ(key, slowKey(EncryptionKeyGenerator::concatenatePassword(u"Secret-42"_s), salt));

    // A unit above 255 spills into the byte above it.
    const QString wide = u"Pässwörd\u0416"_s;
    // This password has 9 units, so its last one lands at places 8, 17 and 26. At 8 it opens a
    // word and loses its excess; at 17 the excess adds 4 to the byte above. Both paths are thus
    // covered.
    EXPECT_EQ(EncryptionKeyGenerator::getEncryptionKey(wide, salt),
              slowKey(EncryptionKeyGenerator::concatenatePassword(wide), salt));
}

TEST(EncryptionKeyGenerator, KeysDependOnTheFirst32UnitsAndTheSalt)
{
    const QByteArray salt = countingSalt();
    const QString first32 = u"x"_s.repeated(32);
    EXPECT_EQ(EncryptionKeyGenerator::getEncryptionKey(first32 + u"one"_s, salt),
              EncryptionKeyGenerator::getEncryptionKey(first32 + u"two"_s, salt));

    QByteArray other = salt;
    // Flips a single bit in the last salt byte, which shows that the salt counts to its very end.
    other[31] = char(other.at(31) ^ 1);
    EXPECT_NE(EncryptionKeyGenerator::getEncryptionKey(u"Secret-42"_s, salt),
              EncryptionKeyGenerator::getEncryptionKey(u"Secret-42"_s, other));
}

TEST(EncryptionKeyGenerator, SaltsAreFreshAnd32BytesLong)
{
    const QByteArray first = EncryptionKeyGenerator::makeSalt();
    EXPECT_EQ(first.size(), 32);
    EXPECT_NE(first, EncryptionKeyGenerator::makeSalt());
}

TEST(EncryptionKeyGenerator, StrongPasswordRule)
{
    struct Case
    {
        std::optional<QString> password;
        bool strong;
    };
    // Apart from the null and empty rows, each refused password breaks one rule and meets the
    // others, so a failure points to that rule. Length counts UTF-16 units: in the last row four
    // repeats of 8 units and one more make 33.
    const Case cases[] = {
        {std::nullopt, false},
        {u""_s, false},
        {u"Abcde1x"_s, false},                                 // 7 characters
        {u"Abcde1xy"_s, true},                                 // 8
        {u"Abcdefgh"_s + u"x"_s.repeated(23) + u"1"_s, true},  // 32
        {u"Abcdefgh"_s + u"x"_s.repeated(24) + u"1"_s, false}, // 33
        {u"AbcdefGhij"_s, false},                              // letters alone
        {u"AbcdefGhi-"_s, true},                               // a symbol
        {u"AbcdefGhi_"_s, false},                              // the underscore is no symbol
        {u"AbcdefGhé"_s, true},                                // a letter with a diacritic is
        {u".Abcdef12"_s, false},                               // a full stop first
        {u"Abc.defgh"_s, true},                                // elsewhere it is a symbol
        {u"ABCDEF12"_s, false},                                // no lower case
        {u"abcdef12"_s, false},                                // no upper case
        {u"Abcd\nef12"_s, false},                              // a line break
        {u"Abcdef12\r"_s, false},                              // a carriage return, last
        {u"Abcdef\U0001F600"_s, true},                         // 8 units, one symbol of two
        {u"Abcdef\U0001F600"_s.repeated(4) + u"x"_s, false},   // 33 units, 29 characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncryptionKeyGenerator::validateStrongPassword(c.password), c.strong)
            << c.password.value_or(u"(null)"_s).toStdString();
}

} // namespace
} // namespace kelvane
