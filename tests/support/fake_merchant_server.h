#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <nlohmann/json.hpp>

#include "test_certificates.h"

#include <deque>
#include <functional>
#include <optional>
#include <map>
#include <optional>

class QTcpSocket;

// One scripted answer of the fake merchant server.
struct FakeReply {
    enum class Action {
        Answer, // send status, headers and body (after delayMs of real time when given)
        Drop,   // read the request, then close the connection without a reply
        Hang,   // read the request and never answer (the connection stays open)
        Hold,   // keep the request until releaseHeld(), then answer it
        Trickle, // send status and headers, then one byte of the body every trickleEveryMs
        Endless, // send status and a chunked body that never ends, as fast as the client reads
        CloseDelimited, // send status and headers without a length or chunking, the body, then close
    };

    int status = 200;
    // The reason phrase of the status line; none picks the usual one, an empty text sends none.
    std::optional<QByteArray> reason;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    Action action = Action::Answer;
    // Trickle: the pace, on the program's clock (AppTimer), so a fake clock drives it.
    int trickleEveryMs = 2000;

    // A JSON reply with status 200 (or the given one).
    static FakeReply json(const nlohmann::ordered_json &value, int status = 200);
    static FakeReply json(const QByteArray &text, int status = 200);
    // An envelope {"retCode": code, "retMsg": message} with extra payload keys merged in.
    static FakeReply envelope(const QString &code, const QString &message = QString(),
                              const nlohmann::ordered_json &payload = nlohmann::ordered_json::object());
    static FakeReply text(const QByteArray &body, const QByteArray &contentType = "text/html; charset=utf-8",
                          int status = 200);
    static FakeReply withStatus(int status, const QByteArray &body = QByteArray());
    static FakeReply redirect(const QString &location, int status = 302);
    static FakeReply drop();
    static FakeReply hang();
    static FakeReply held(FakeReply answer);
    // A JSON reply whose body comes one byte at a time (its Content-Length is the whole body,
    // unless the headers carry one of their own).
    static FakeReply trickle(const QByteArray &body, int everyMs = 2000);
    // A JSON reply with no length whose chunked body repeats `chunk` for ever.
    static FakeReply endless(const QByteArray &chunk);
    // A reply of HTTP/1.0's kind: status and headers with neither Content-Length nor chunking, the
    // body, then the connection closes; only the close tells where the body ends.
    static FakeReply closeDelimited(const QByteArray &body, const QByteArray &contentType = "application/octet-stream");
};

// One request as the server received it.
struct CapturedRequest {
    QByteArray method;
    QByteArray target;   // the request target as sent, with any query
    QString path;        // the target without its query
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;

    QString bodyText() const { return QString::fromUtf8(body); }
    bool hasHeader(const QByteArray &name) const;
    // The value of the first header of that name (compared without letter case); empty when absent.
    QByteArray header(const QByteArray &name) const;
    // Names of all headers, lower case, in order.
    QList<QByteArray> headerNames() const;
};

// A merchant server for tests on loopback: plain HTTP or HTTPS with a certificate of the test CA
// (or, for failure tests, of a CA nobody trusts). Each path answers scripted replies; every request
// is captured with method, path, headers and exact body.
class FakeMerchantServer : public QObject {
    Q_OBJECT
public:
    enum class Scheme { Http, Https };
    // TrustedApiName: a certificate of the trusted CA for TestCertificates::apiHostName() only.
    enum class Trust { Trusted, Untrusted, TrustedApiName };

    explicit FakeMerchantServer(QObject *parent = nullptr);
    ~FakeMerchantServer() override;

    // Listens on a free port of `address`. False when the port or the certificates are missing.
    bool listen(Scheme scheme = Scheme::Https, Trust trust = Trust::Trusted,
                const QHostAddress &address = QHostAddress::LocalHost);
    void close();

    quint16 port() const;
    QString host() const;
    // "https://127.0.0.1:<port>/" (or "http://..."), ending with "/".
    QString baseUrl() const;
    // The base URL followed by `path` (without a leading "/").
    QString url(const QString &path) const;

    // Every request to `path` (the target without query; a leading "/" is optional) gets `reply`.
    void setReply(const QString &path, const FakeReply &reply);
    // One-shot replies for `path`, used in order before the reply set by setReply.
    void enqueueReply(const QString &path, const FakeReply &reply);
    // The answer to paths without a reply of their own (404 by default).
    void setDefaultReply(const FakeReply &reply);
    // With HTTPS: accept TCP connections but never start the TLS handshake.
    void setStallHandshake(bool stall);

    // A stateful stand-in for the server: asked first for every request; its answer, when it
    // gives one, replaces the scripted replies of that path.
    using Responder = std::function<std::optional<FakeReply>(const CapturedRequest &)>;
    void setResponder(Responder responder) { _responder = std::move(responder); }

    // Answers every held request (or those of one path).
    void releaseHeld(const QString &path = QString());
    int heldCount() const;

    QList<CapturedRequest> requests() const { return _requests; }
    QList<CapturedRequest> requestsTo(const QString &path) const;
    int requestCount() const { return int(_requests.size()); }
    CapturedRequest lastRequest() const;
    void clearRequests() { _requests.clear(); }
    // Runs the event loop until `count` requests have arrived in all, or the time is up (real time:
    // this waits for sockets, not for a rule of the program).
    bool waitForRequests(int count, int timeoutMs = 5000);

    int connectionCount() const { return _connectionCount; }
    // Connections open now (accepted and not yet closed by either side).
    int openConnections() const { return int(_connections.size()); }
    // Closes every connection that waits for its next request, as a server's idle limit does: at
    // once, without a TLS close alert.
    void closeIdleConnections();
    int handshakeFailures() const { return _handshakeFailures; }

Q_SIGNALS:
    void requestReceived(const CapturedRequest &request);

private:
    static const TestCertificates::Identity &identityOf(Trust trust);
    Responder _responder;
    class Listener;
    struct Connection {
        QByteArray buffer;
        bool busy = false; // a request of this connection is waiting for its answer
    };
    struct Held {
        QTcpSocket *socket;
        QString path;
        FakeReply reply;
    };

    void _accept(QTcpSocket *socket);
    void _read(QTcpSocket *socket);
    void _handle(QTcpSocket *socket, CapturedRequest request);
    void _answer(QTcpSocket *socket, const FakeReply &reply);
    void _trickle(QTcpSocket *socket, const FakeReply &reply);
    void _stream(QTcpSocket *socket, const FakeReply &reply);
    void _answerAndClose(QTcpSocket *socket, const FakeReply &reply);
    FakeReply _replyFor(const QString &path);
    static QString _key(const QString &path);

    Listener *_listener = nullptr;
    Scheme _scheme = Scheme::Https;
    Trust _trust = Trust::Trusted;
    bool _stallHandshake = false;
    std::map<QString, FakeReply> _replies;
    std::map<QString, std::deque<FakeReply>> _queued;
    FakeReply _defaultReply;
    QHash<QTcpSocket *, Connection> _connections;
    QList<Held> _held;
    QList<CapturedRequest> _requests;
    int _connectionCount = 0;
    int _handshakeFailures = 0;
};
