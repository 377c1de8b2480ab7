#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>

// The body of a request that the transport sends at most once.
//
// Qt's HTTP layer sends a request a second time on its own when the connection closes before any
// byte of the reply, on a fresh connection as on a kept-alive one: it rewinds the body and writes
// the whole request again, a few milliseconds later. A payment, a refund or an order placed that
// way reaches a server that does not merge repeats twice. This body is read once and refuses to be
// rewound, so the layer ends the request with a resend error instead, and the caller's own road for
// a lost reply (a status query by the request id) finds out what happened.
class SendOnceBody : public QIODevice {
public:
    explicit SendOnceBody(QByteArray data, QObject *parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return _data.size(); }
    bool reset() override { return false; }
    bool seek(qint64 pos) override;

    // The request attribute that marks a request as sent once, for the transports beneath the
    // client (the HTTP-DNS adapter makes its own bodies).
    static constexpr QNetworkRequest::Attribute attribute = QNetworkRequest::Attribute(QNetworkRequest::User + 71);
    static void mark(QNetworkRequest &request) { request.setAttribute(attribute, true); }
    static bool isMarked(const QNetworkRequest &request) { return request.attribute(attribute).toBool(); }

    // An error that leaves no doubt that the request never reached the server (the connection was
    // never made), so that another address may be tried with it.
    static bool neverLeft(QNetworkReply::NetworkError error);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray _data;
};
