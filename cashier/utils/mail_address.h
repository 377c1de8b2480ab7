#pragma once

#include <QString>
#include <QStringList>

// The support mailboxes of the deployment (cashier.conf group [mail]; nothing is built in and
// nothing of it is logged):
//   smtp_host  the SMTP server, "host" or "host:port" (port 465 when none is given; TLS from the
//              first byte, certificates checked)
//   sender     the sender mailbox, also the SMTP user name
//   password   the sender mailbox's SMTP authorisation code
//   to         the main recipient
//   cc         the copy recipients, comma-separated
class MailAddress {
public:
    static MailAddress &instance();

    QString smtpHost() const;
    QString sender() const;
    QString password() const;
    QString recipient() const;
    // The copy recipients.
    QStringList mailAddress() const;

    // Every setting needed to send is present.
    bool isComplete() const;
    // "smtps://host:port".
    QString smtpUrl() const;

    static constexpr int defaultPort = 465;
};
