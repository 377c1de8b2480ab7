/*
 * Builds the encrypted and signed texts sent with logins and requests, on top of OpenSSL for RSA
 * and HMAC and Qt for digests and Base64. The two coroutines only assemble the plain text;
 * rsaEncryptBase64() then decodes the key, unwraps its DER shell, checks the length and encrypts
 * one block. Failures come back as std::unexpected text instead of exceptions, with the OpenSSL
 * reason added where a library call failed. No call leaves state behind in the object, so calls
 * need no order.
 */
#include "utils/crypt_utils.h"

#include <QCryptographicHash>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// Ties the OpenSSL key to a unique_ptr, so that each early return in rsaEncryptBase64() releases
// it.
struct PkeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// Joins `what` with the oldest queued OpenSSL error, which is usually the root cause. Without a
// queued error the text is `what` alone.
QString opensslError(const QString &what)
{
    const unsigned long code = ERR_get_error();
    // The queue belongs to the thread and outlives the call; leftovers would be reported as the
    // reason of a later, unrelated failure.
    ERR_clear_error();
    if (code == 0)
        return what;
    char buf[256] = {};
    ERR_error_string_n(code, buf, sizeof buf);
    return what + QStringLiteral(": ") + QString::fromLatin1(buf);
}

// One DER element: tag, content range. Definite lengths only (DER).
struct DerElement {
    unsigned char tag = 0;
    qsizetype contentStart = 0;
    qsizetype contentLength = 0;
    qsizetype end() const { return contentStart + contentLength; }
};

// Reads the element header at `pos` and gives none unless header and content both end by `limit`.
// Passing the parent's end() as `limit` keeps a child inside its parent.
std::optional<DerElement> readDer(const QByteArray &der, qsizetype pos, qsizetype limit)
{
    if (pos + 2 > limit)
        return std::nullopt;
    DerElement e;
    e.tag = static_cast<unsigned char>(der[pos]);
    qsizetype p = pos + 1;
    const auto first = static_cast<unsigned char>(der[p++]);
    qsizetype length = 0;
    if (first < 0x80) {
        length = first;
    } else {
        // Long form: the low seven bits count the length bytes that follow. For 30 82 01 22 the
        // count is 2, the length 0x0122 = 290, and the content starts at pos + 4.
        const int count = first & 0x7f;
        // A count of 0 is the indefinite form, which DER forbids. At most four length bytes are
        // taken, and they must lie before `limit` before the loop reads them.
        if (count == 0 || count > 4 || p + count > limit)
            return std::nullopt;
        for (int i = 0; i < count; ++i)
            length = (length << 8) | static_cast<unsigned char>(der[p++]);
    }
    // Where qsizetype has 32 bits, four length bytes can reach the sign bit, hence the test for a
    // negative length.
    if (length < 0 || p + length > limit)
        return std::nullopt;
    e.contentStart = p;
    e.contentLength = length;
    return e;
}

// The RSAPublicKey bytes inside a SubjectPublicKeyInfo: the content of the outer sequence's
// second element, without its first (unused bits) byte.
std::expected<QByteArray, QString> rsaPublicKeyBytes(const QByteArray &der)
{
    const auto outer = readDer(der, 0, der.size());
    if (!outer || outer->tag != 0x30)
        return std::unexpected(QStringLiteral("公钥不是DER序列"));
    // The algorithm element is read for its end, which is where the bit string with the key
    // begins.
    const auto algorithm = readDer(der, outer->contentStart, outer->end());
    if (!algorithm)
        return std::unexpected(QStringLiteral("公钥DER结构错误"));
    const auto bits = readDer(der, algorithm->end(), outer->end());
    // Two bytes at least: the unused-bits byte dropped below and one byte of key.
    if (!bits || bits->contentLength < 2)
        return std::unexpected(QStringLiteral("公钥DER结构错误"));
    return der.mid(bits->contentStart + 1, bits->contentLength - 1);
}

} // namespace

CryptUtils &CryptUtils::instance()
{
    static CryptUtils utils;
    return utils;
}

// Upper-casing covers the digest alone; the random text is appended afterwards and keeps its case.
QString CryptUtils::preparePassword(const QString &password, const QString &randomText)
{
    return sha256Hex(password.toUtf8()).toUpper() + randomText;
}

// The parameters are taken by value so that the coroutine frame owns them; references could dangle
// if the task ran after the caller's temporaries were gone.
QCoro::Task<std::expected<QString, QString>> CryptUtils::getEncryptPsw2(QString publicKeyBase64, QString password,
                                                                        QString randomText) const
{
    co_return rsaEncryptBase64(publicKeyBase64, preparePassword(password, randomText).toUtf8());
}

QCoro::Task<std::expected<QString, QString>> CryptUtils::getEncryptCode2(QString code, QString publicKeyBase64,
                                                                         QString randomText) const
{
    // Unlike a password, the code is not hashed: its own characters go into the block.
    co_return rsaEncryptBase64(publicKeyBase64, (code + randomText).toUtf8());
}

std::expected<QString, QString> CryptUtils::rsaEncryptBase64(const QString &publicKeyBase64, const QByteArray &plain)
{
    // The strict decoder rejects white space, so a line break around the key text has to go first.
    // Empty text decodes to an empty array without an error, which is why emptiness is tested
    // separately.
    const auto der = base64Decode(publicKeyBase64.trimmed());
    if (!der || der->isEmpty())
        return std::unexpected(QStringLiteral("公钥不是有效的Base64"));
    const auto inner = rsaPublicKeyBytes(*der);
    if (!inner)
        return std::unexpected(inner.error());

    // d2i_PublicKey() moves the pointer it is given past the bytes it read, so it gets a variable
    // of its own. It expects the bare RSAPublicKey, hence the unwrapping above.
    const auto *p = reinterpret_cast<const unsigned char *>(inner->constData());
    PkeyPtr key(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(inner->size())));
    if (!key)
        return std::unexpected(opensslError(QStringLiteral("公钥解析失败")));

    // PKCS #1 v1.5 padding takes at least 11 bytes of the block. A 2048-bit key has 256 bytes and
    // so leaves 245 for the text; with a 64-digit password hash, 181 remain for the random text.
    const int keyBytes = EVP_PKEY_get_size(key.get());
    if (plain.size() > keyBytes - 11)
        return std::unexpected(QStringLiteral("待加密内容过长(%1字节, 上限%2字节)").arg(plain.size()).arg(keyBytes - 11));

    // The padding can be set only after the context has been initialised for encryption.
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return std::unexpected(opensslError(QStringLiteral("RSA加密初始化失败")));

    size_t outLength = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(plain.constData());
    // With a null output the call only reports the buffer size needed; the second call encrypts
    // and sets outLength to the bytes really written.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLength, in, static_cast<size_t>(plain.size())) <= 0)
        return std::unexpected(opensslError(QStringLiteral("RSA加密失败")));
    QByteArray out(static_cast<qsizetype>(outLength), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLength, in,
                         static_cast<size_t>(plain.size())) <= 0)
        return std::unexpected(opensslError(QStringLiteral("RSA加密失败")));
    out.truncate(static_cast<qsizetype>(outLength));
    return base64Encode(out);
}

QString CryptUtils::macSignature(const QString &key, const QString &message)
{
    return base64Encode(hmacSha1(key.toUtf8(), message.toUtf8()));
}

QString CryptUtils::md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString CryptUtils::sha1Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

QString CryptUtils::sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray CryptUtils::hmacSha1(const QByteArray &key, const QByteArray &message)
{
    // EVP_MAX_MD_SIZE has room for the largest digest OpenSSL offers; SHA-1 fills 20 bytes of it.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outLength = 0;
    // An empty key still needs a valid pointer.
    static const unsigned char emptyKey = 0;
    const void *keyData = key.isEmpty() ? static_cast<const void *>(&emptyKey) : key.constData();
    // A failure gives an empty array, which macSignature() turns into empty text.
    if (!HMAC(EVP_sha1(), keyData, static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char *>(message.constData()), static_cast<size_t>(message.size()), out,
              &outLength))
        return {};
    return QByteArray(reinterpret_cast<const char *>(out), static_cast<qsizetype>(outLength));
}

QString CryptUtils::base64Encode(const QByteArray &data) { return QString::fromLatin1(data.toBase64()); }

std::optional<QByteArray> CryptUtils::base64Decode(const QString &text)
{
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}
