#pragma once

#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;

// An RSA key pair made for a test program: the public half as the merchant server sends it (the
// Base64 text of a DER SubjectPublicKeyInfo), the private half to read back what the client
// encrypted with PKCS #1 v1.5 padding.
class TestRsaKeyPair {
public:
    explicit TestRsaKeyPair(unsigned bits = 2048);
    ~TestRsaKeyPair();
    TestRsaKeyPair(const TestRsaKeyPair &) = delete;
    TestRsaKeyPair &operator=(const TestRsaKeyPair &) = delete;

    // One 2048-bit pair for every test process of the build tree: made by the first process that
    // needs it, kept in the build tree and read by the others.
    static const TestRsaKeyPair &shared();

    QString publicKeyBase64() const;
    // The plain text of a Base64 cipher text; "<not decryptable>" when it is none of this key's.
    QString decrypt(const QString &base64) const;
    // The plain bytes; "<decrypt failed>" when it is none of this key's.
    QByteArray decryptBytes(const QString &base64) const;
    // The size of one cipher text.
    int cipherBytes() const;

private:
    explicit TestRsaKeyPair(EVP_PKEY *key);
    EVP_PKEY *_key;
};
