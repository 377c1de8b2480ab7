#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

class QSslSocket;
class QTcpSocket;

// One HTTP/1.1 exchange written by the program itself, for a request whose headers must go out
// exactly as the request holds them. Qt's HTTP layer adds an "Accept-Language" of the system's
// locale to every request that has none, and a request sent before login must carry no language
// at all; no attribute of Qt 6.4 leaves it out. This reply sends the request's own headers, "Host",
// "Content-Length" and "Connection: close", and nothing else: no compression is asked for, the
// connection is not kept and never reused, and the request is written once, never again.
//
// Certificates are checked as Qt's layer checks them (the request's TLS configuration, the peer
// name of the request or else the URL's host); a failed check emits sslErrors (also on `nam`, for
// its certificate log) and ends the reply with SslHandshakeFailedError. The reply signals as Qt's
// replies do: encrypted, uploadProgress and requestSent, metaDataChanged with the status and
// headers, readyRead and downloadProgress, finished.
class BareHttpReply : public QNetworkReply {
    Q_OBJECT
public:
    // The request attribute that asks for this transport.
    static constexpr QNetworkRequest::Attribute attribute = QNetworkRequest::Attribute(QNetworkRequest::User + 72);
    static void mark(QNetworkRequest &request) { request.setAttribute(attribute, true); }
    static bool isMarked(const QNetworkRequest &request) { return request.attribute(attribute).toBool(); }

    BareHttpReply(QByteArray verb, const QNetworkRequest &request, QByteArray body, QNetworkAccessManager *nam);
    // The reply of a marked request, made for `nam` with the body read from `outgoingData`;
    // nullptr for a request that is not marked.
    static QNetworkReply *createIfMarked(QNetworkAccessManager *nam, QNetworkAccessManager::Operation op,
                                         const QNetworkRequest &request, QIODevice *outgoingData);
    ~BareHttpReply() override;

    void abort() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _data.size() + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void _start();
    void _sendRequest();
    void _read();
    bool _parseHead();
    bool _parseBody();
    void _deliver(const QByteArray &bytes);
    void _closed();
    void _socketError();
    void _finish(NetworkError error = NoError, const QString &text = QString());

    QByteArray _verb;
    QByteArray _body;
    QTcpSocket *_socket = nullptr;
    QSslSocket *_ssl = nullptr;
    QByteArray _in;   // bytes read and not yet parsed
    QByteArray _data; // body bytes not yet read by the caller
    enum class Stage { connecting, head, body, done } _stage = Stage::connecting;
    enum class Framing { length, chunked, close } _framing = Framing::close;
    qint64 _remaining = 0;   // of the body (length) or of the current chunk (chunked)
    bool _inChunk = false;   // chunked: inside a chunk's data
    bool _trailer = false;   // chunked: after the last chunk
    qint64 _received = 0;
    qint64 _total = -1;
    bool _sent = false;
    QList<QSslError> _sslErrors;
};

// The access manager of the program's HTTP clients: marked requests go through BareHttpReply,
// every other one through Qt's HTTP layer.
class HttpAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;
};
