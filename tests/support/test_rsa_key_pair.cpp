#include "test_rsa_key_pair.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

// Making a 2048-bit pair takes 0.1-0.5 s of prime search, which every test process that logs in
// (one per test case) would pay again; the shared pair is kept in the build tree and read by the
// later processes. It is written whole under a temporary name and renamed, so a reader finds the
// old file, the new one or none, never a part.
QString keptRsaKeyPath() { return QStringLiteral(QT_TESTCASE_BUILDDIR "/test_rsa_key/shared_2048.pem"); }

EVP_PKEY *readKeptRsaKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray pem = file.readAll();
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (key && (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key) != 2048)) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return key;
}

void keepRsaKey(EVP_PKEY *key, const QString &path)
{
    BIO *bio = BIO_new(BIO_s_mem());
    if (PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char *data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(data, length) == length)
            file.commit();
    }
    BIO_free(bio);
}

EVP_PKEY *keptOrNewRsaKey()
{
    const QString path = keptRsaKeyPath();
    if (EVP_PKEY *key = readKeptRsaKey(path))
        return key;
    EVP_PKEY *key = EVP_RSA_gen(2048);
    if (key)
        keepRsaKey(key, path);
    return key;
}

} // namespace

TestRsaKeyPair::TestRsaKeyPair(unsigned bits) : _key(EVP_RSA_gen(bits)) {}

TestRsaKeyPair::TestRsaKeyPair(EVP_PKEY *key) : _key(key) {}

TestRsaKeyPair::~TestRsaKeyPair() { EVP_PKEY_free(_key); }

const TestRsaKeyPair &TestRsaKeyPair::shared()
{
    static TestRsaKeyPair pair(keptOrNewRsaKey());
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
