#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <expected>

// One mail: plain UTF-8 text with one file attached.
struct MailMessage {
    QString from;
    QString to;
    QStringList cc;
    QString subject;
    QString text;
    QString attachmentPath;
};

// Sends mail over SMTP with TLS from the first byte (libcurl): the server certificate must chain to
// a root of the process's default TLS configuration and match the host; there is no plain-text
// fallback. Runs off the UI thread; the limit covers the whole exchange.
class SmtpMailer {
public:
    struct Account {
        QString url; // "smtps://host:port"
        QString user;
        QString password;
    };

    static inline const QString timeoutText = QStringLiteral("邮件发送超时");

    static QCoro::Task<std::expected<void, QString>> send(Account account, MailMessage message, int limitMs);
    // RFC 2047 form of a header text that is not plain ASCII.
    static QByteArray encodeHeader(const QString &text);
};
