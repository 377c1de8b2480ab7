#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>

class AppTimer;
class QSslSocket;
class QTcpSocket;

// One HTTP/1.1 exchange written by the program itself, for a request whose headers must go out
// exactly as the request holds them. Qt's HTTP layer adds an "Accept-Language" of the system's
// locale to every request that has none, and a request sent before login must carry no language
// at all; no attribute of Qt 6.4 leaves it out. This reply sends the request's own headers, "Host",
// "Content-Length" and "Connection: keep-alive", and nothing else: no compression is asked for.
//
// The connection is kept for the next request to the same host (BareConnectionPool) once a reply
// framed by its length or by chunks was read whole; a reply that ends with the connection, asks
// to close it, or leaves anything unexplained on it ends the connection. A request goes out once:
// it is sent again on a fresh connection only when a kept connection turned out closed before any
// byte of it reached the system, never once the server may have received it.
//
// Certificates are checked as Qt's layer checks them (the request's TLS configuration, the peer
// name of the request or else the URL's host); a failed check emits sslErrors (also on `nam`, for
// its certificate log) and ends the reply with SslHandshakeFailedError, and its connection is never
// kept. A kept connection is reused only for a request of the same TLS configuration and peer
// name: it was verified for those when it was opened. The reply signals as Qt's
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
    void _open();
    void _wire();
    void _sendRequest();
    bool _retryFresh();
    void _release();
    void _read();
    bool _parseHead();
    bool _parseBody();
    void _deliver(const QByteArray &bytes);
    void _closed();
    void _socketError();
    void _finish(NetworkError error = NoError, const QString &text = QString());

    QPointer<QNetworkAccessManager> _nam; // whose pool keeps the connection between requests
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
    bool _reused = false;    // the connection was kept from an earlier reply
    bool _reachedOs = false; // a byte of the request went out to the system
    bool _keep = true;       // the reply lets the connection be kept
    QString _poolKey;
    QList<QSslError> _sslErrors;
};

// The idle connections of one access manager's own HTTP/1.1 requests: at most one a host (scheme,
// host, port and the peer name certificates are checked against), each kept with the TLS
// configuration it was verified with. An idle connection is let go when the peer closes it or
// sends anything, after `idleMs` on the program's clock, and when the manager or the application
// ends.
class BareConnectionPool : public QObject {
    Q_OBJECT
public:
    static constexpr int idleMs = 15000;

    // The pool of `nam`, made on first use as its child.
    static BareConnectionPool *of(QNetworkAccessManager *nam);
    static QString keyOf(const QUrl &url, const QString &peerVerifyName);

    // The idle connection kept for `key` and `tls`, taken out of the pool, when it is still open
    // and has nothing waiting on it; nullptr otherwise (a connection found closed is let go).
    QTcpSocket *take(const QString &key, const QSslConfiguration &tls);
    // Keeps `socket`, the connection of a reply read whole, for the next request to `key`.
    void park(const QString &key, QTcpSocket *socket, const QSslConfiguration &tls);
    int idleCount() const { return int(_idle.size()); }
    // Lets every idle connection go.
    void closeAll();

private:
    explicit BareConnectionPool(QNetworkAccessManager *nam);
    struct Idle {
        QTcpSocket *socket = nullptr;
        QSslConfiguration tls;
        AppTimer *timer = nullptr;
    };
    void _drop(const QString &key, QTcpSocket *socket);
    static void _letGo(QTcpSocket *socket);
    QHash<QString, Idle> _idle;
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
