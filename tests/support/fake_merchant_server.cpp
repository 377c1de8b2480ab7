#include "event_wait.h"
#include "fake_merchant_server.h"

#include "test_certificates.h"

#include "utils/app_clock.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// ---- FakeReply -------------------------------------------------------------------------------

FakeReply FakeReply::json(const nlohmann::ordered_json &value, int status)
{
    return json(QByteArray::fromStdString(value.dump()), status);
}

FakeReply FakeReply::json(const QByteArray &text, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    reply.body = text;
    return reply;
}

FakeReply FakeReply::envelope(const QString &code, const QString &message, const nlohmann::ordered_json &payload)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["retCode"] = code.toStdString();
    body["retMsg"] = message.toStdString();
    for (auto it = payload.begin(); it != payload.end(); ++it)
        body[it.key()] = it.value();
    return json(body);
}

FakeReply FakeReply::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray(contentType)));
    reply.body = body;
    return reply;
}

FakeReply FakeReply::withStatus(int status, const QByteArray &body)
{
    FakeReply reply;
    reply.status = status;
    reply.body = body;
    if (!body.isEmpty())
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
    return reply;
}

FakeReply FakeReply::redirect(const QString &location, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Location"), QByteArray(location.toUtf8())));
    return reply;
}

FakeReply FakeReply::drop()
{
    FakeReply reply;
    reply.action = Action::Drop;
    return reply;
}

FakeReply FakeReply::hang()
{
    FakeReply reply;
    reply.action = Action::Hang;
    return reply;
}

FakeReply FakeReply::trickle(const QByteArray &body, int everyMs)
{
    FakeReply reply = json(body);
    reply.action = Action::Trickle;
    reply.trickleEveryMs = everyMs;
    return reply;
}

FakeReply FakeReply::endless(const QByteArray &chunk)
{
    FakeReply reply = json(chunk);
    reply.action = Action::Endless;
    return reply;
}

FakeReply FakeReply::closeDelimited(const QByteArray &body, const QByteArray &contentType)
{
    FakeReply reply = text(body, contentType);
    reply.action = Action::CloseDelimited;
    return reply;
}

FakeReply FakeReply::held(FakeReply answer)
{
    answer.action = Action::Hold;
    return answer;
}

// ---- CapturedRequest -------------------------------------------------------------------------

bool CapturedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray CapturedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

QList<QByteArray> CapturedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &h : headers)
        names.append(h.first.toLower());
    return names;
}

// ---- Listener --------------------------------------------------------------------------------

class FakeMerchantServer::Listener : public QTcpServer {
public:
    explicit Listener(FakeMerchantServer *owner)
        : QTcpServer(owner)
        , _owner(owner)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (_owner->_scheme == Scheme::Http) {
            auto *socket = new QTcpSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            _owner->_accept(socket);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        const TestCertificates::Identity &id = identityOf(_owner->_trust);
        socket->setLocalCertificate(id.certificate);
        socket->setPrivateKey(id.privateKey);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        auto *owner = _owner;
        QObject::connect(socket, &QSslSocket::errorOccurred, socket, [owner, socket](QAbstractSocket::SocketError) {
            if (!socket->isEncrypted())
                ++owner->_handshakeFailures;
        });
        _owner->_accept(socket);
        if (!_owner->_stallHandshake)
            socket->startServerEncryption();
    }

private:
    FakeMerchantServer *_owner;
};

const TestCertificates::Identity &FakeMerchantServer::identityOf(Trust trust)
{
    switch (trust) {
    case Trust::Trusted: return TestCertificates::trusted();
    case Trust::TrustedApiName: return TestCertificates::trustedApiName();
    case Trust::Untrusted: break;
    }
    return TestCertificates::untrusted();
}

// ---- FakeMerchantServer ----------------------------------------------------------------------

FakeMerchantServer::FakeMerchantServer(QObject *parent)
    : QObject(parent)
{
    _defaultReply = FakeReply::withStatus(404, "no route");
}

FakeMerchantServer::~FakeMerchantServer() { close(); }

bool FakeMerchantServer::listen(Scheme scheme, Trust trust, const QHostAddress &address)
{
    close();
    _scheme = scheme;
    _trust = trust;
    if (scheme == Scheme::Https) {
        const auto &id = identityOf(trust);
        if (id.certificate.isNull() || id.privateKey.isNull()) {
            qWarning() << "fake merchant server: no certificate:" << TestCertificates::lastError();
            return false;
        }
    }
    _listener = new Listener(this);
    return _listener->listen(address, 0);
}

void FakeMerchantServer::close()
{
    const auto sockets = _connections.keys();
    _connections.clear();
    _held.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (_listener) {
        _listener->close();
        delete _listener;
        _listener = nullptr;
    }
}

void FakeMerchantServer::closeIdleConnections()
{
    QList<QTcpSocket *> idle;
    for (auto it = _connections.cbegin(); it != _connections.cend(); ++it) {
        const bool held = std::any_of(_held.cbegin(), _held.cend(), [&](const Held &h) { return h.socket == it.key(); });
        if (!it->busy && !held)
            idle.append(it.key());
    }
    for (QTcpSocket *socket : idle) {
        _connections.remove(socket);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

quint16 FakeMerchantServer::port() const { return _listener ? _listener->serverPort() : 0; }

QString FakeMerchantServer::host() const
{
    return _listener ? _listener->serverAddress().toString() : QString();
}

QString FakeMerchantServer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3/")
        .arg(_scheme == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http"), host())
        .arg(port());
}

QString FakeMerchantServer::url(const QString &path) const
{
    QString p = path;
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    return baseUrl() + p;
}

QString FakeMerchantServer::_key(const QString &path)
{
    QString p = path;
    const qsizetype q = p.indexOf(QLatin1Char('?'));
    if (q >= 0)
        p.truncate(q);
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

void FakeMerchantServer::setReply(const QString &path, const FakeReply &reply) { _replies[_key(path)] = reply; }

void FakeMerchantServer::enqueueReply(const QString &path, const FakeReply &reply)
{
    _queued[_key(path)].push_back(reply);
}

void FakeMerchantServer::setDefaultReply(const FakeReply &reply) { _defaultReply = reply; }

void FakeMerchantServer::setStallHandshake(bool stall) { _stallHandshake = stall; }

FakeReply FakeMerchantServer::_replyFor(const QString &path)
{
    const QString key = _key(path);
    auto queued = _queued.find(key);
    if (queued != _queued.end() && !queued->second.empty()) {
        FakeReply reply = queued->second.front();
        queued->second.pop_front();
        return reply;
    }
    auto it = _replies.find(key);
    return it != _replies.end() ? it->second : _defaultReply;
}

void FakeMerchantServer::releaseHeld(const QString &path)
{
    const QString key = path.isEmpty() ? QString() : _key(path);
    QList<Held> keep;
    QList<Held> release;
    for (const Held &held : std::as_const(_held))
        (key.isEmpty() || held.path == key ? release : keep).append(held);
    _held = keep;
    for (Held &held : release) {
        if (!_connections.contains(held.socket))
            continue;
        held.reply.action = FakeReply::Action::Answer;
        _answer(held.socket, held.reply);
    }
}

int FakeMerchantServer::heldCount() const { return int(_held.size()); }

QList<CapturedRequest> FakeMerchantServer::requestsTo(const QString &path) const
{
    const QString key = _key(path);
    QList<CapturedRequest> out;
    for (const auto &r : _requests)
        if (r.path == key)
            out.append(r);
    return out;
}

CapturedRequest FakeMerchantServer::lastRequest() const
{
    return _requests.isEmpty() ? CapturedRequest() : _requests.last();
}

bool FakeMerchantServer::waitForRequests(int count, int timeoutMs)
{
    return waitForEvents([&] { return requestCount() >= count; }, timeoutMs);
}

void FakeMerchantServer::_accept(QTcpSocket *socket)
{
    ++_connectionCount;
    _connections.insert(socket, Connection());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        _connections.remove(socket);
        _held.removeIf([socket](const Held &h) { return h.socket == socket; });
        socket->deleteLater();
    });
}

void FakeMerchantServer::_read(QTcpSocket *socket)
{
    auto it = _connections.find(socket);
    if (it == _connections.end())
        return;
    it->buffer.append(socket->readAll());
    // One request at a time per connection; the next is parsed once the answer went out.
    while (!it->busy) {
        const qsizetype end = it->buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = it->buffer.left(end);
        const QList<QByteArray> lines = head.split('\n');
        CapturedRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        qint64 length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append(qMakePair(name, value));
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        if (it->buffer.size() < end + 4 + length)
            return;
        request.body = it->buffer.mid(end + 4, length);
        it->buffer.remove(0, end + 4 + length);
        const qsizetype q = request.target.indexOf('?');
        request.path = QString::fromUtf8(q >= 0 ? request.target.left(q) : request.target);
        it->busy = true;
        _handle(socket, request);
        it = _connections.find(socket);
        if (it == _connections.end())
            return;
    }
}

void FakeMerchantServer::_handle(QTcpSocket *socket, CapturedRequest request)
{
    _requests.append(request);
    std::optional<FakeReply> modelled = _responder ? _responder(request) : std::nullopt;
    FakeReply reply = modelled ? std::move(*modelled) : _replyFor(request.path);
    Q_EMIT requestReceived(request);
    switch (reply.action) {
    case FakeReply::Action::Drop:
        _connections.remove(socket);
        socket->disconnect(this);
        socket->disconnectFromHost();
        socket->deleteLater();
        return;
    case FakeReply::Action::Hang:
        return;
    case FakeReply::Action::Hold:
        _held.append({socket, _key(request.path), reply});
        return;
    case FakeReply::Action::Trickle:
        _trickle(socket, reply);
        return;
    case FakeReply::Action::Endless:
        _stream(socket, reply);
        return;
    case FakeReply::Action::CloseDelimited:
        _answerAndClose(socket, reply);
        return;
    case FakeReply::Action::Answer:
        break;
    }
    if (reply.delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
            if (guard && _connections.contains(guard.data()))
                _answer(guard.data(), reply);
        });
        return;
    }
    _answer(socket, reply);
}

namespace {
QByteArray usualReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 418: return "I'm a teapot";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}
} // namespace

void FakeMerchantServer::_answer(QTcpSocket *socket, const FakeReply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status);
    const QByteArray reason = reply.reason.value_or(usualReason(reply.status));
    out += ' ' + reason + "\r\n";
    bool hasLength = false;
    for (const auto &h : reply.headers) {
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
            hasLength = true;
        out += h.first + ": " + h.second + "\r\n";
    }
    if (!hasLength)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += reply.body;
    socket->write(out);
    auto it = _connections.find(socket);
    if (it != _connections.end()) {
        it->busy = false;
        if (!it->buffer.isEmpty())
            QTimer::singleShot(0, this, [this, socket] {
                if (_connections.contains(socket))
                    _read(socket);
            });
    }
}

namespace {
QByteArray headBlock(const FakeReply &reply, const QByteArray &framing)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reply.reason.value_or(usualReason(reply.status)) + "\r\n";
    for (const auto &h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    return out + framing + "Connection: keep-alive\r\n\r\n";
}
} // namespace

void FakeMerchantServer::_trickle(QTcpSocket *socket, const FakeReply &reply)
{
    bool hasLength = false;
    for (const auto &h : reply.headers)
        hasLength = hasLength || h.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
    socket->write(headBlock(reply, hasLength ? QByteArray()
                                             : "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"));
    // The timer belongs to the socket, so it ends with the connection.
    auto *timer = new AppTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    const QByteArray body = reply.body;
    connect(timer, &AppTimer::timeout, socket, [socket, timer, sent, body] {
        if (*sent >= body.size()) {
            timer->stop();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(reply.trickleEveryMs);
}

void FakeMerchantServer::_stream(QTcpSocket *socket, const FakeReply &reply)
{
    socket->write(headBlock(reply, "Transfer-Encoding: chunked\r\n"));
    const QByteArray frame = QByteArray::number(reply.body.size(), 16) + "\r\n" + reply.body + "\r\n";
    // Keeps a few frames in flight and tops them up whenever the client has taken some. Over TLS,
    // bytesToWrite() counts only the plain bytes not yet encrypted: the encrypted ones waiting for
    // the client count too, or the backlog grows without bound and starves the client.
    auto *tls = qobject_cast<QSslSocket *>(socket);
    auto topUp = [socket, tls, frame] {
        const auto backlog = [&] { return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
        while (socket->state() == QAbstractSocket::ConnectedState && backlog() < 4 * frame.size())
            socket->write(frame);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    if (tls)
        connect(tls, &QSslSocket::encryptedBytesWritten, socket, topUp);
    topUp();
}

void FakeMerchantServer::_answerAndClose(QTcpSocket *socket, const FakeReply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reply.reason.value_or(usualReason(reply.status)) + "\r\n";
    for (const auto &h : reply.headers)
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) != 0
            && h.first.compare("Transfer-Encoding", Qt::CaseInsensitive) != 0)
            out += h.first + ": " + h.second + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    // The connection is done with: no further request is read from it. It closes once the bytes
    // are out (a TLS socket sends its close alert after them).
    _connections.remove(socket);
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(out);
    socket->disconnectFromHost();
}

#include "moc_fake_merchant_server.cpp"
