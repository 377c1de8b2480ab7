#pragma once

#include "net/cancel_token.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <expected>
#include <functional>
#include <optional>

using NetHeaders = QList<QPair<QByteArray, QByteArray>>;

// The request methods; the client sends the names in upper case.
enum class Method { GET, POST, DELETE, PUT };
QByteArray methodName(Method method);

// One request as it travels through a client's interceptors.
struct NetRequest {
    Method method = Method::POST;
    QString path;  // as the caller gave it
    QUrl url;      // the base URL joined with the path (set by the client)
    NetHeaders headers;
    std::optional<QByteArray> body;
    // Per-request extra values; downloads carry none at all.
    QVariantMap extra;
    // The retry switch and the attempts made so far.
    // GET transfers follow redirects unless this is off.
    bool followRedirects = true;
    bool retryEnabled = false;
    int retryAttempts = 0;
    CancelTokenPtr cancelToken;

    int connectTimeoutMs = 15000;
    int sendTimeoutMs = 10000;
    int receiveTimeoutMs = 10000;
    // The whole transfer, from the start to the last byte of the reply; a reply that trickles in
    // never lets the receive time-out run out, but this one ends it (a receive time-out). 0: none.
    int totalTimeoutMs = 60000;
    // When the call ends at the latest, its retries included (AppClock milliseconds since the
    // epoch): the first try sets it from totalTimeoutMs, so a server that trickles every try's
    // reply cannot stretch one call over several deadlines. 0: not set yet.
    qint64 callEndsAtMs = 0;
    // The largest reply body taken, in memory or into a download file; a longer one ends the
    // transfer as a bad response with replyTooLarge set. 0: no limit.
    static constexpr qint64 defaultMaxReplyBytes = qint64(32) * 1024 * 1024;
    qint64 maxReplyBytes = defaultMaxReplyBytes;

    // Downloads: the body is written to savePath; progress is (received, total or -1).
    QString savePath;
    std::function<void(qint64, qint64)> onProgress;

    // Sets a header over any header of the same name (compared without letter case).
    void setHeader(const QByteArray &name, const QByteArray &value);
    void removeHeader(const QByteArray &name);
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// A reply with a status of 200 to 299 (or, inside a failure, the reply of a bad status).
struct NetReply {
    int statusCode = 0;
    QString statusMessage;
    NetHeaders headers;
    QByteArray body;
    // The reply said its body is JSON; otherwise the body is text.
    bool isJson = false;
    NetRequest request;
};

// The kinds of transport failure.
enum class NetFailureKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancel,
    connectionError,
    unknown,
};
QString netFailureKindName(NetFailureKind kind);

struct NetFailure {
    NetFailureKind kind = NetFailureKind::unknown;
    QString message;  // what the client says about the failure
    QString error;    // the underlying error text
    bool formatError = false; // the underlying error is a parse error
    bool replyTooLarge = false; // the reply passed the request's maxReplyBytes
    // Why a download's file could not be written (a full disk is ResourceError); NoError else.
    QFileDevice::FileError fileError = QFileDevice::NoError;
    std::optional<NetReply> reply;
    NetRequest request;

    std::optional<int> statusCode() const
    {
        if (reply && reply->statusCode > 0)
            return reply->statusCode;
        return std::nullopt;
    }
    // The failure's own text for logs: kind, message and underlying error.
    QString describe() const;
};

using NetOutcome = std::expected<NetReply, NetFailure>;
