#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// One mail as the sink received it.
struct ReceivedMail {
    QString authUser;
    QString authPassword;
    QString mailFrom;
    QStringList recipients;
    QByteArray data; // the DATA section, dot-unstuffed, without the final "."

    // The decoded value of a top-level header (RFC 2047 "=?UTF-8?B?...?=" words decoded).
    QString header(const QByteArray &name) const;
    // The decoded bodies of the MIME parts, in order, with their Content-Type and file name.
    struct Part {
        QByteArray contentType;
        QString fileName;
        QByteArray body;
    };
    QList<Part> parts() const;
};

// An SMTP server over TLS from the first byte (as on port 465) on loopback, with a certificate of
// the trusted test CA. It accepts AUTH PLAIN and AUTH LOGIN with any credentials and records every
// mail. In silent mode it completes the TLS handshake and then never says a word.
class SmtpSink : public QTcpServer {
    Q_OBJECT
public:
    explicit SmtpSink(QObject *parent = nullptr);
    bool start();
    quint16 serverPort() const { return QTcpServer::serverPort(); }
    // "127.0.0.1:<port>".
    QString hostAndPort() const;

    void setSilent(bool silent) { _silent = silent; }
    // Answers the end of DATA with this reply (default "250 OK").
    void setDataReply(const QByteArray &reply) { _dataReply = reply; }

    QList<ReceivedMail> mails() const { return _mails; }
    int connections() const { return _connections; }
    // Runs the event loop until `count` mails arrived (real time: waits for sockets).
    bool waitForMails(int count, int timeoutMs = 10000);

Q_SIGNALS:
    void mailReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Session;
    void _onLine(QSslSocket *socket, Session &session, const QByteArray &line);

    bool _silent = false;
    QByteArray _dataReply = "250 OK";
    QList<ReceivedMail> _mails;
    int _connections = 0;
};
