#pragma once

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>

// Turns secrets into the forms the merchant server and the broker accept. Holds no key of its
// own: every key comes from the caller. Passwords and one-time codes leave the device only as one
// RSA block (PKCS #1 v1.5) under the server's one-time public key, together with its random text.
class CryptUtils {
public:
    static CryptUtils &instance();

    // Base64 of the RSA encryption of upper-case hex SHA-256(password) + randomText.
    QCoro::Task<std::expected<QString, QString>> getEncryptPsw2(QString publicKeyBase64, QString password,
                                                                QString randomText) const;
    // Base64 of the RSA encryption of code + randomText. Note the argument order.
    QCoro::Task<std::expected<QString, QString>> getEncryptCode2(QString code, QString publicKeyBase64,
                                                                 QString randomText) const;

    // Base64 of HMAC-SHA1(key, message), both taken as UTF-8.
    static QString macSignature(const QString &key, const QString &message);

    // The text a password becomes before encryption: 64 upper-case hex digits of its SHA-256,
    // followed by the random text.
    static QString preparePassword(const QString &password, const QString &randomText);

    // Encrypts `plain` as one RSAES-PKCS1-v1_5 block under the Base64 DER SubjectPublicKeyInfo key
    // and gives the Base64 of the block. Fails on a bad key or a text too long for the key.
    static std::expected<QString, QString> rsaEncryptBase64(const QString &publicKeyBase64, const QByteArray &plain);

    // Digests and encodings shared by the program.
    static QString md5Hex(const QByteArray &data);       // 32 lower-case hex digits
    static QString sha1Hex(const QByteArray &data);      // 40 lower-case hex digits
    static QString sha256Hex(const QByteArray &data);    // 64 lower-case hex digits
    static QByteArray hmacSha1(const QByteArray &key, const QByteArray &message); // 20 bytes
    static QString base64Encode(const QByteArray &data);
    // Strict standard Base64 (padding optional); none for text that is not Base64.
    static std::optional<QByteArray> base64Decode(const QString &text);

private:
    CryptUtils() = default;
};
