#include "net/http_client.h"

#include "net/bare_http_reply.h"
#include "net/send_once_body.h"
#include "utils/app_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslError>

#include <coroutine>
#include <deque>

namespace {

constexpr int kMaxRedirects = 5;

enum class Stage { connect, send, receive };

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

NetFailureKind kindOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    // A request sent once whose connection closed before the reply.
    case QNetworkReply::ContentReSendError:
        return NetFailureKind::connectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return NetFailureKind::receiveTimeout;
    case QNetworkReply::OperationCanceledError:
        return NetFailureKind::cancel;
    case QNetworkReply::SslHandshakeFailedError:
        return NetFailureKind::badCertificate;
    default:
        return NetFailureKind::unknown;
    }
}

// What the reply holds now. Read by its size first: a reply's received data sits in chunks, and a
// read of exactly the first chunk's size takes that chunk without a copy, where readAll() makes a
// buffer of at least 16 KiB for any reply. A reply that tells only that it has more (a decompressing
// one says "at least one byte") gives the rest through readAll().
QByteArray httpClientTakeAvailable(QNetworkReply *reply)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return {};
    QByteArray bytes = reply->read(available);
    if (reply->bytesAvailable() > 0)
        bytes += reply->readAll();
    return bytes;
}

// The reply's own list, shared rather than copied pair by pair.
NetHeaders headersOf(const QNetworkReply *reply) { return reply->rawHeaderPairs(); }

// Resumes transfers at the end of the event loop's pass that delivered their replies' ends: after
// the reply's finished signal has returned, before the loop waits for its next event. A transfer
// resumed by an event of its own instead posts one more event and takes one more pass of the loop
// for every request. Only the glib event loop, the program's own, says when a pass that may wait
// is over: "aboutToBlock" opens such a pass and "awake" closes it, where a pass that may not wait
// (processEvents() turned by hand) has only "awake" at its start and nothing at its end. A reply
// that ends anywhere else than inside a pass that may wait, with no other pass opened within it
// since, resumes its transfer by an event of its own, as it always did.
class PassEndResumer : public QObject {
public:
    // False when the end of the current pass cannot be told: the caller resumes the transfer
    // otherwise.
    // A transfer whose `guard` is gone by the end of the pass is not resumed, as an event of its
    // own to that object would be dropped with it.
    static bool schedule(std::coroutine_handle<> transfer, QObject *guard)
    {
        PassEndResumer *resumer = ofThisThread();
        if (!resumer || !resumer->_inPassThatMayWait)
            return false;
        resumer->_waiting.push_back({transfer, guard});
        return true;
    }

    // The thread's resumer, made before the first transfer waits so that it knows the pass its
    // reply ends in; none under an event loop other than glib's.
    static PassEndResumer *ofThisThread()
    {
        thread_local QPointer<PassEndResumer> resumer;
        if (!resumer) {
            QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
            if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
                return nullptr;
            // Goes with the event loop it listens to.
            resumer = new PassEndResumer(dispatcher);
        }
        return resumer;
    }

private:
    explicit PassEndResumer(QAbstractEventDispatcher *dispatcher)
        : QObject(dispatcher)
    {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { _inPassThatMayWait = true; });
        // The end of a pass that may wait, or the start of one that may not (a pass opened within
        // another): either way transfers scheduled before go now, as their own events would.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            _inPassThatMayWait = false;
            _resumeWaiting();
        });
    }

    // One at a time, in the order their replies ended: a transfer's caller may turn the event loop
    // itself, whose passes then resume the rest. Each is resumed through an event sent to this
    // object, so that its caller runs as inside the delivery of an event, as a transfer resumed by
    // an event of its own did: an object its caller leaves to deleteLater() goes when the event
    // loop turns next, also in a loop turned by hand (outside an event, it would wait for the next
    // QEventLoop).
    void _resumeWaiting()
    {
        if (_waiting.empty())
            return;
        // Events posted before the end of the pass go first, as they went before a transfer's own
        // event: what the caller does next may rely on them having been delivered.
        QCoreApplication::sendPostedEvents();
        while (!_waiting.empty()) {
            _next = std::move(_waiting.front());
            _waiting.pop_front();
            QEvent resume(resumeEventType());
            QCoreApplication::sendEvent(this, &resume);
            // An event filter that kept the event from this object does not keep the transfer.
            _resumeNext();
        }
    }

    bool event(QEvent *event) override
    {
        if (event->type() != resumeEventType())
            return QObject::event(event);
        _resumeNext();
        return true;
    }

    void _resumeNext()
    {
        if (!_next)
            return;
        const Waiting next = std::move(*_next);
        _next.reset();
        if (next.guard)
            next.transfer.resume();
    }

    static QEvent::Type resumeEventType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    struct Waiting {
        std::coroutine_handle<> transfer;
        QPointer<QObject> guard;
    };
    std::deque<Waiting> _waiting;
    std::optional<Waiting> _next;
    bool _inPassThatMayWait = false;
};

// The end of a reply, awaited. The transfer resumes at the end of the event loop's pass that
// delivered the reply's finished signal, never inside that signal: what the caller does next may
// end the client, and with it the manager and the reply, which must not go inside their own signal.
// A reply deleted before its end (its manager deleted) resumes nothing.
struct ReplyEnd {
    QNetworkReply *reply;

    bool await_ready() const { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> transfer) const
    {
        PassEndResumer::ofThisThread();
        // Left connected: the reply goes right after the transfer resumes, and with it the
        // connection, where a disconnect here would take the connection lists' lock once more.
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [transfer, reply = reply, ended = false]() mutable {
                             if (ended)
                                 return;
                             ended = true;
                             if (!PassEndResumer::schedule(transfer, reply))
                                 QMetaObject::invokeMethod(reply, [transfer] { transfer.resume(); },
                                                           Qt::QueuedConnection);
                         });
    }
    void await_resume() const {}
};

// Dot segments of a path removed as URL resolution does ("a/./b/../c" is "a/c").
QString removeDotSegments(const QString &path)
{
    if (!path.contains(QLatin1Char('.')))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool last = i == parts.size() - 1;
        if (part == QLatin1String(".")) {
            if (last)
                out << QString();
        } else if (part == QLatin1String("..")) {
            if (out.size() > 1 || (out.size() == 1 && !out.first().isEmpty()))
                out.removeLast();
            if (last)
                out << QString();
        } else {
            out << part;
        }
    }
    return out.join(QLatin1Char('/'));
}

} // namespace

HttpClient::HttpClient(QString name, QString baseUrl, QNetworkAccessManager *nam, QObject *parent)
    : QObject(parent)
    , _name(std::move(name))
    , _baseUrl(std::move(baseUrl))
    , _nam(nam ? nam : new HttpAccessManager())
{
    _nam->setParent(this);
    _nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::unique_ptr<NetInterceptor> interceptor)
{
    _interceptors.push_back(std::move(interceptor));
}

const QList<QByteArray> &HttpClient::loginHeaderNames()
{
    static const QList<QByteArray> names = {"accessToken", "Accept-Timezone", "Accept-Language"};
    return names;
}

QUrl HttpClient::joinUrl(const QString &baseUrl, const QString &path)
{
    if (path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:")))
        return QUrl(path);
    QString text = baseUrl + path;
    if (text.count(QLatin1String(":/")) == 1) {
        const qsizetype at = text.indexOf(QLatin1String(":/")) + 2;
        text = text.left(at) + text.mid(at).replace(QLatin1String("//"), QLatin1String("/"));
    }
    QUrl url(text);
    url.setPath(removeDotSegments(url.path()));
    return url;
}

QUrl HttpClient::_urlOf(const QString &path)
{
    if (path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:")))
        return joinUrl(_baseUrl, path);
    // The program calls a few hundred paths under one base URL: each is joined once. A client that
    // is handed ever new paths keeps no more than a bounded number of them.
    constexpr qsizetype kMaxJoinedPaths = 1024;
    const auto found = _joinedUrls.constFind(path);
    if (found != _joinedUrls.constEnd())
        return found.value();
    if (_joinedUrls.size() >= kMaxJoinedPaths)
        _joinedUrls.clear();
    QUrl url = joinUrl(_baseUrl, path);
    _joinedUrls.insert(path, url);
    return url;
}

QCoro::Task<NetOutcome> HttpClient::fetch(NetRequest request)
{
    if (request.url.isEmpty())
        request.url = _urlOf(request.path);
    if (!request.hasHeader(QByteArrayLiteral("Content-Type")))
        request.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    for (auto &interceptor : _interceptors)
        interceptor->onRequest(request);
    if (request.callEndsAtMs == 0 && request.totalTimeoutMs > 0)
        request.callEndsAtMs = AppClock::currentMSecsSinceEpoch() + request.totalTimeoutMs;

    // Only a GET that follows redirects needs the request after its transfer.
    const bool mayRedirect = request.method == Method::GET && request.followRedirects;
    NetOutcome outcome;
    if (mayRedirect)
        outcome = co_await _transfer(std::move(request));
    else
        outcome = co_await _transferOnce(std::move(request));
    if (outcome) {
        for (auto &interceptor : _interceptors)
            interceptor->onResponse(*outcome);
        co_return outcome;
    }
    NetFailure failure = std::move(outcome.error());
    for (auto &interceptor : _interceptors) {
        if (!interceptor->handlesErrors())
            continue;
        NetOutcome handled = co_await interceptor->onError(std::move(failure));
        if (handled)
            co_return handled;
        failure = std::move(handled.error());
    }
    co_return std::unexpected(std::move(failure));
}

QCoro::Task<NetOutcome> HttpClient::_transfer(NetRequest request)
{
    for (int hop = 0;; ++hop) {
        NetOutcome outcome = co_await _transferOnce(request);
        if (outcome || request.method != Method::GET || !request.followRedirects || hop >= kMaxRedirects)
            co_return outcome;
        const NetFailure &failure = outcome.error();
        const int status = failure.reply ? failure.reply->statusCode : 0;
        if (failure.kind != NetFailureKind::badResponse
            || !(status == 301 || status == 302 || status == 303 || status == 307 || status == 308))
            co_return outcome;
        QByteArray location;
        for (const auto &h : failure.reply->headers)
            if (h.first.compare("Location", Qt::CaseInsensitive) == 0)
                location = h.second;
        if (location.isEmpty())
            co_return outcome;
        const QUrl next = request.url.resolved(QUrl::fromEncoded(location));
        if (!next.isValid() || (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http")))
            co_return outcome;
        // Login headers stay with the origin they were set for.
        if (!sameOrigin(next, request.url))
            for (const QByteArray &name : loginHeaderNames())
                request.removeHeader(name);
        request.url = next;
    }
}

QNetworkRequest HttpClient::_networkRequestOf(const NetRequest &request)
{
    // Every method but GET is sent once: the merchant API pays, refunds, places, finishes and
    // cancels orders by POST, and only the caller may ask a second time.
    const bool sentOnce = request.method != Method::GET;
    // The headers of one session are the same from request to request: the request with them is
    // made once and copied, where setting a dozen headers costs microseconds per request.
    if (!_prototype || _prototype->sentOnce != sentOnce || _prototype->headers != request.headers) {
        QNetworkRequest qr;
        qr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        qr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto &h : request.headers)
            qr.setRawHeader(h.first, h.second);
        // Qt's HTTP layer fills in a language of its own when the header is missing: a request
        // without one (before login, or to another host) is written by the program itself.
        if (!request.hasHeader(QByteArrayLiteral("Accept-Language")))
            BareHttpReply::mark(qr);
        if (sentOnce)
            SendOnceBody::mark(qr);
        _prototype = Prototype{request.headers, sentOnce, qr};
    }
    QNetworkRequest qr = _prototype->request;
    qr.setUrl(request.url);
    return qr;
}

QCoro::Task<NetOutcome> HttpClient::_transferOnce(NetRequest request)
{
    auto fail = [&request](NetFailureKind kind, QString message, QString error = QString(),
                           std::optional<NetReply> reply = std::nullopt) {
        NetFailure failure;
        failure.kind = kind;
        failure.message = std::move(message);
        failure.error = std::move(error);
        failure.reply = std::move(reply);
        failure.request = request;
        return NetOutcome(std::unexpected(std::move(failure)));
    };

    if (request.cancelToken && request.cancelToken->isCancelled())
        co_return fail(NetFailureKind::cancel, QStringLiteral("The request was cancelled."));

    QNetworkRequest qr = _networkRequestOf(request);

    const QByteArray body = request.body.value_or(QByteArray());
    QNetworkReply *reply = nullptr;
    if (request.method == Method::GET) {
        reply = request.body ? _nam->sendCustomRequest(qr, "GET", body) : _nam->get(qr);
    } else {
        auto *once = new SendOnceBody(body);
        reply = request.method == Method::POST ? _nam->post(qr, once)
                : request.method == Method::PUT ? _nam->put(qr, once)
                                                : _nam->sendCustomRequest(qr, "DELETE", once);
        once->setParent(reply);
    }

    struct State {
        Stage stage = Stage::connect;
        bool timedOut = false;
        bool cancelled = false;
        NetFailureKind timeoutKind = NetFailureKind::connectionTimeout;
        QStringList sslErrors;
        QByteArray buffer;
        bool writeFailed = false;
        bool pastDeadline = false;
        bool tooLarge = false;
        qint64 received = 0;
    } state;

    std::unique_ptr<QSaveFile> file;
    if (!request.savePath.isEmpty()) {
        file = std::make_unique<QSaveFile>(request.savePath);
        if (!file->open(QIODevice::WriteOnly)) {
            reply->abort();
            reply->deleteLater();
            NetOutcome failed = fail(NetFailureKind::unknown, QStringLiteral("Cannot write the download file."),
                                     file->errorString());
            failed.error().fileError = file->error() == QFileDevice::NoError ? QFileDevice::OpenError : file->error();
            co_return failed;
        }
    }

    // One timer runs out at whichever comes first: the stage's time-out, started again at each
    // sign of progress, or the whole transfer's deadline (on the monotonic clock; none at -1). It is
    // also the receiver of every handler of the reply's signals below: they reach into this
    // transfer, and go with it when it ends, while the reply itself is deleted later.
    AppTimer timer;
    timer.setSingleShot(true);
    qint64 deadlineAtMs = -1;
    if (request.totalTimeoutMs > 0) {
        // A retry has what is left of the call's time.
        qint64 ms = request.totalTimeoutMs;
        if (request.callEndsAtMs > 0)
            ms = std::clamp<qint64>(request.callEndsAtMs - AppClock::currentMSecsSinceEpoch(), 1, ms);
        deadlineAtMs = AppClock::monotonicMs() + ms;
    }
    bool armedForDeadline = false;
    // The signals of one exchange mostly come within the same millisecond: a timer started again
    // in it would run out when it runs out already, and is left running.
    qint64 stageStartedAtMs = -1;
    auto enter = [&](Stage stage) {
        const int ms = stage == Stage::connect ? request.connectTimeoutMs
                       : stage == Stage::send  ? request.sendTimeoutMs
                                               : request.receiveTimeoutMs;
        const qint64 now = AppClock::monotonicMs();
        if (ms > 0 && stage == state.stage && now == stageStartedAtMs && timer.isActive())
            return;
        state.stage = stage;
        stageStartedAtMs = now;
        if (deadlineAtMs >= 0 && (ms <= 0 || deadlineAtMs <= now + ms)) {
            armedForDeadline = true;
            timer.start(int(std::max<qint64>(deadlineAtMs - now, 0)));
        } else if (ms > 0) {
            armedForDeadline = false;
            timer.start(ms);
        } else {
            timer.stop();
        }
    };
    // The reply may be gone before the transfer (its manager deleted with the reply unfinished):
    // the timer and the cancel token, which outlive it, then abort nothing.
    const QPointer<QNetworkReply> replyAlive(reply);
    const auto abortReply = [replyAlive] {
        if (replyAlive)
            replyAlive->abort();
    };
    QObject::connect(&timer, &AppTimer::timeout, &timer, [&] {
        state.timedOut = true;
        if (armedForDeadline) {
            state.pastDeadline = true;
            state.timeoutKind = NetFailureKind::receiveTimeout;
        } else {
            state.timeoutKind = state.stage == Stage::connect ? NetFailureKind::connectionTimeout
                                : state.stage == Stage::send  ? NetFailureKind::sendTimeout
                                                              : NetFailureKind::receiveTimeout;
        }
        abortReply();
    });
    // Qt reports no "connected" for plain HTTP and no "sent" for a request without body: the
    // handshake ends the connect stage, the last body byte the send stage.
    QObject::connect(reply, &QNetworkReply::encrypted, &timer, [&] {
        if (state.stage == Stage::connect)
            enter(body.isEmpty() ? Stage::receive : Stage::send);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, [&](qint64 sent, qint64 total) {
        if (total > 0 && sent >= total)
            enter(Stage::receive);
        else if (state.stage == Stage::connect && sent > 0)
            enter(Stage::send);
    });
    const auto refuseTooLarge = [&state, &abortReply] {
        state.tooLarge = true;
        abortReply();
    };
    // A body's last byte ends the send stage (the upload progress above, which every transport
    // reports up to the whole size); only a request without one needs the request's own "sent".
    // Every connection made here costs the call a lock of the reply's and the timer's
    // connection lists twice, which the transport's thread takes too.
    if (body.isEmpty())
        QObject::connect(reply, &QNetworkReply::requestSent, &timer, [&] { enter(Stage::receive); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, [&, reply] {
        enter(Stage::receive);
        // A reply that announces more than the limit is refused before its body is read.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (request.maxReplyBytes > 0 && length.isValid() && length.toLongLong() > request.maxReplyBytes)
            refuseTooLarge();
    });
    // Progress is watched for a caller that asks for it; every chunk of the body also comes with
    // readyRead, which moves the receive stage on.
    if (request.onProgress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &timer, [&, reply](qint64 received, qint64 total) {
            enter(Stage::receive);
            // Qt's layer reports a reply without a length, at its end, as if the length had been
            // known all along; the total stays unknown (-1) unless the reply announced one.
            const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
            if (received > 0)
                request.onProgress(received, announced ? total : -1);
        });
    QObject::connect(reply, &QNetworkReply::readyRead, &timer, [&, reply] {
        if (state.tooLarge)
            return;
        enter(Stage::receive);
        const QByteArray chunk = httpClientTakeAvailable(reply);
        state.received += chunk.size();
        if (request.maxReplyBytes > 0 && state.received > request.maxReplyBytes) {
            refuseTooLarge();
            return;
        }
        const auto isSuccess = [reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            return status >= 200 && status <= 299;
        };
        if (file && isSuccess()) {
            if (file->write(chunk) != chunk.size())
                state.writeFailed = true;
        } else {
            state.buffer += chunk;
        }
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, &timer, [&](const QList<QSslError> &errors) {
        // Never ignored: the handshake fails and the request ends as a bad-certificate failure.
        for (const QSslError &e : errors)
            state.sslErrors << e.errorString();
    });
    std::optional<CancelToken::Watch> cancelWatch;
    if (request.cancelToken)
        cancelWatch.emplace(*request.cancelToken, [&] {
            state.cancelled = true;
            abortReply();
        });

    enter(Stage::connect);
    co_await ReplyEnd{reply};
    timer.stop();
    cancelWatch.reset();

    if (reply->isOpen() && !state.tooLarge) {
        const QByteArray rest = httpClientTakeAvailable(reply);
        state.received += rest.size();
        if (request.maxReplyBytes > 0 && state.received > request.maxReplyBytes)
            state.tooLarge = true;
        else
            state.buffer += rest;
    }
    const QNetworkReply::NetworkError error = reply->error();
    NetReply answer;
    answer.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The error text of a failure; a reply that succeeded needs none.
    const bool succeeded = error == QNetworkReply::NoError && state.sslErrors.isEmpty()
                           && (answer.statusCode == 0 || (answer.statusCode >= 200 && answer.statusCode <= 299));
    const QString errorText = succeeded ? QString() : reply->errorString();
    answer.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    answer.headers = headersOf(reply);
    answer.isJson = reply->header(QNetworkRequest::ContentTypeHeader).toString().contains(QLatin1String("json"),
                                                                                        Qt::CaseInsensitive);
    answer.body = std::move(state.buffer);
    // The transfer resumes after the reply's own signals, never inside them, so the reply goes now,
    // with the handlers connected to it: a deferred delete would post one more event and wake the
    // event loop once more for every request.
    delete reply;

    const auto cancelWrite = [&file] {
        if (file)
            file->cancelWriting();
    };

    if (state.tooLarge) {
        cancelWrite();
        NetFailure failure;
        failure.kind = NetFailureKind::badResponse;
        failure.message = QStringLiteral("The reply is larger than %1 bytes.").arg(request.maxReplyBytes);
        failure.replyTooLarge = true;
        answer.body.clear(); // what arrived is not kept
        answer.request = request;
        failure.reply = std::move(answer);
        failure.request = request;
        co_return NetOutcome(std::unexpected(std::move(failure)));
    }
    if (state.pastDeadline) {
        cancelWrite();
        co_return fail(NetFailureKind::receiveTimeout,
                       QStringLiteral("The request took longer than %1 ms in all.").arg(request.totalTimeoutMs));
    }
    if (state.timedOut) {
        cancelWrite();
        const int ms = state.timeoutKind == NetFailureKind::connectionTimeout ? request.connectTimeoutMs
                       : state.timeoutKind == NetFailureKind::sendTimeout     ? request.sendTimeoutMs
                                                                              : request.receiveTimeoutMs;
        const QString what = state.timeoutKind == NetFailureKind::connectionTimeout ? QStringLiteral("connect")
                             : state.timeoutKind == NetFailureKind::sendTimeout     ? QStringLiteral("send")
                                                                                    : QStringLiteral("receive");
        co_return fail(state.timeoutKind,
                       QStringLiteral("The request took longer than %1 ms to %2.").arg(ms).arg(what));
    }
    if (state.cancelled) {
        cancelWrite();
        co_return fail(NetFailureKind::cancel, QStringLiteral("The request was cancelled."));
    }
    if (!state.sslErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
        cancelWrite();
        co_return fail(NetFailureKind::badCertificate,
                       QStringLiteral("The certificate of the server failed its check."),
                       state.sslErrors.isEmpty() ? errorText : state.sslErrors.join(QStringLiteral("; ")));
    }
    if (answer.statusCode != 0 && (answer.statusCode < 200 || answer.statusCode > 299)) {
        cancelWrite();
        const int status = answer.statusCode;
        answer.request = request;
        co_return fail(NetFailureKind::badResponse,
                       QStringLiteral("The request returned an invalid status code of %1.").arg(status), errorText,
                       std::move(answer));
    }
    if (error != QNetworkReply::NoError) {
        cancelWrite();
        const NetFailureKind kind = kindOfNetworkError(error);
        co_return fail(kind,
                       kind == NetFailureKind::connectionError ? QStringLiteral("The connection errored.")
                                                               : QStringLiteral("The request failed."),
                       errorText);
    }
    if (file) {
        if (state.writeFailed || !file->commit()) {
            NetOutcome failed = fail(NetFailureKind::unknown, QStringLiteral("Cannot write the download file."),
                                     file->errorString());
            failed.error().fileError = file->error() == QFileDevice::NoError ? QFileDevice::WriteError : file->error();
            co_return failed;
        }
    }
    answer.request = std::move(request);
    co_return NetOutcome(std::move(answer));
}

#include "moc_http_client.cpp"
