/*
 * Encrypts with the public key of a shared RSA test pair and decrypts with the same pair to see
 * what went into the block, since random padding rules out comparing cipher texts. Digests, HMACs
 * and Base64 have fixed results and are compared with known values. The encrypting calls return
 * either a value or an error text, so the tests check has_value before they read one.
 */
#include "qt_gtest_printers.h"
#include "test_rsa_key_pair.h"
#include "utils/crypt_utils.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <gtest/gtest.h>


namespace {

const TestRsaKeyPair &keyPair() { return TestRsaKeyPair::shared(); }

} // namespace

TEST(CryptUtils, PasswordDecryptsToUpperHexDigestFollowedByRandom)
{
    const auto &pair = keyPair();
    const QString random = QStringLiteral("8f3a21");
    // SHA-256("123456") is well known.
    const QString expected =
        QStringLiteral("8D969EEF6ECAD3C29A3A629280E686CF0C3F5D5A86AFF3CA12020C923ADC6C92") + random;

    const auto first = QCoro::waitFor(CryptUtils::instance().getEncryptPsw2(pair.publicKeyBase64(), "123456", random));
    const auto second = QCoro::waitFor(CryptUtils::instance().getEncryptPsw2(pair.publicKeyBase64(), "123456", random));
    ASSERT_TRUE(first.has_value()) << first.error().toStdString();
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second) << "random padding makes every block different";
    // An RSA block is as long as the key's modulus, however short the text inside it is.
    EXPECT_EQ(QByteArray::fromBase64(first->toLatin1()).size(), pair.cipherBytes());
    EXPECT_EQ(pair.decryptBytes(*first), expected.toUtf8());
    EXPECT_EQ(pair.decryptBytes(*second), expected.toUtf8());
}

TEST(CryptUtils, PasswordPartIsAlways64UpperHexDigits)
{
    const QRegularExpression hex64(QStringLiteral("^[0-9A-F]{64}$"));
    // Nothing separates the digest from the random text, so a reader can split them only at
    // position 64. The digest must therefore keep that length for empty, non-ASCII and long
    // passwords alike.
    for (const QString &password : {QString(), QStringLiteral("a"), QStringLiteral("密码🙂"), QString(500, 'x')}) {
        const QString prepared = CryptUtils::preparePassword(password, QStringLiteral("R"));
        EXPECT_TRUE(hex64.match(prepared.left(64)).hasMatch()) << prepared.toStdString();
        EXPECT_EQ(prepared.mid(64), QStringLiteral("R"));
    }
    // The empty password still gives the digest of the empty text.
    EXPECT_EQ(CryptUtils::preparePassword(QString(), QString()),
              QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
}

TEST(CryptUtils, CodeFormTakesTheKeySecondAndEncryptsCodePlusRandom)
{
    const auto &pair = keyPair();
    // The key comes second here, but first in getEncryptPsw2. The code goes in as it is, not as a
    // digest, with the random text appended in UTF-8.
    const auto result = QCoro::waitFor(CryptUtils::instance().getEncryptCode2("6021", pair.publicKeyBase64(), "随机9"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(pair.decryptBytes(*result), QStringLiteral("6021随机9").toUtf8());
}

TEST(CryptUtils, BadKeysAndOverlongTextsFailWithAnError)
{
    const auto &pair = keyPair();
    struct Case {
        const char *name;
        QString key;
        QByteArray plain;
    };
    const QByteArray der = QByteArray::fromBase64(pair.publicKeyBase64().toLatin1());
    // The rows fail at different stages: decoding the Base64, reading the key, and fitting the
    // text into the block. The truncated key is valid Base64 and starts like a real key, but ends
    // halfway.
    const std::vector<Case> cases = {
        {"not base64", QStringLiteral("@@not-base64@@"), "x"},
        {"empty key", QString(), "x"},
        {"not DER", QString::fromLatin1(QByteArray("hello world").toBase64()), "x"},
        {"truncated DER", QString::fromLatin1(der.left(der.size() / 2).toBase64()), "x"},
        {"too long for the key", pair.publicKeyBase64(), QByteArray(pair.cipherBytes() - 10, 'a')},
    };
    for (const auto &c : cases) {
        const auto result = CryptUtils::rsaEncryptBase64(c.key, c.plain);
        EXPECT_FALSE(result.has_value()) << c.name;
        // An error text exists only when there is no value, so it is read only in that case.
        if (!result) {
            EXPECT_FALSE(result.error().isEmpty()) << c.name;
        }
    }
    // The longest text the key takes still works.
    const QByteArray longest(pair.cipherBytes() - 11, 'b');
    // PKCS#1 v1.5 padding takes at least 11 bytes of the block. With a 256-byte block, 245 bytes
    // still fit, and the 246 of the last row above are one too many.
    const auto ok = CryptUtils::rsaEncryptBase64(pair.publicKeyBase64(), longest);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(pair.decryptBytes(*ok), longest);
}

TEST(CryptUtils, DigestsAndHmacMatchKnownVectors)
{
    // These helpers write lower-case hex, while preparePassword writes its digest in upper case,
    // so one text cannot stand in for the other.
    EXPECT_EQ(CryptUtils::md5Hex(""), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(CryptUtils::sha1Hex("abc"), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(CryptUtils::sha256Hex("abc"),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // RFC 2202 test case 2.
    EXPECT_EQ(CryptUtils::hmacSha1("Jefe", "what do ya want for nothing?").toHex(),
              QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"));
    // Keys longer than the 64-byte block are hashed first (RFC 2202 test case 6).
    EXPECT_EQ(CryptUtils::hmacSha1(QByteArray(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First").toHex(),
              QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112"));
    // Empty key and message: the 28-character Base64 of HMAC-SHA1("", "").
    const QString empty = CryptUtils::macSignature(QString(), QString());
    EXPECT_EQ(empty, QStringLiteral("+9sdGxiqbAgyS31ktx+3Y3BpDh0="));
    // HMAC-SHA1 gives 20 bytes: six groups of three and a last group of two, so 7 * 4 = 28
    // characters with one padding sign.
    EXPECT_EQ(empty.size(), 28);
    EXPECT_EQ(CryptUtils::base64Decode(QStringLiteral("aGk=")), std::optional<QByteArray>("hi"));
    // The decoder refuses a character outside the Base64 alphabet, where QByteArray::fromBase64 by
    // default skips it.
    EXPECT_FALSE(CryptUtils::base64Decode(QStringLiteral("a*k=")).has_value());
}
