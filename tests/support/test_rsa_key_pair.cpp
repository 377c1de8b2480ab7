#include "test_rsa_key_pair.h"

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

TestRsaKeyPair::TestRsaKeyPair(unsigned bits) : _key(EVP_RSA_gen(bits)) {}

TestRsaKeyPair::~TestRsaKeyPair() { EVP_PKEY_free(_key); }

const TestRsaKeyPair &TestRsaKeyPair::shared()
{
    static TestRsaKeyPair pair;
    return pair;
}

QString TestRsaKeyPair::publicKeyBase64() const
{
    unsigned char *der = nullptr;
    const int length = i2d_PUBKEY(_key, &der);
    QByteArray bytes(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return QString::fromLatin1(bytes.toBase64());
}

QString TestRsaKeyPair::decrypt(const QString &base64) const
{
    const QByteArray plain = decryptBytes(base64);
    return plain == "<decrypt failed>" ? QStringLiteral("<not decryptable>") : QString::fromUtf8(plain);
}

int TestRsaKeyPair::cipherBytes() const { return EVP_PKEY_get_size(_key); }

QByteArray TestRsaKeyPair::decryptBytes(const QString &base64) const
{
    const QByteArray cipher = QByteArray::fromBase64(base64.toLatin1());
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(_key, nullptr);
    EVP_PKEY_decrypt_init(ctx);
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    size_t length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(cipher.constData());
    EVP_PKEY_decrypt(ctx, nullptr, &length, in, cipher.size());
    QByteArray out(static_cast<qsizetype>(length), '\0');
    const int ok = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char *>(out.data()), &length, in, cipher.size());
    EVP_PKEY_CTX_free(ctx);
    if (ok <= 0)
        return QByteArray("<decrypt failed>");
    out.truncate(static_cast<qsizetype>(length));
    return out;
}
