/*
 * Carries out marked requests as HTTP/1.1 over a socket of its own, while callers see an ordinary
 * QNetworkReply. The reply takes a kept connection from the manager's pool or opens a fresh one,
 * writes head and body together, then passes what arrives through a head parser and a body parser
 * into _data, from which readData serves it. Each ending goes through _finish, which acts once; a
 * reply read to its framed end first tries to park its connection. Signal handlers may abort the
 * reply, which is why isFinished() is checked again after signals such as encrypted and
 * metaDataChanged.
 */
#include "net/bare_http_reply.h"

#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

// The request target: path and query as encoded in the URL.
QByteArray requestTarget(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

bool headerIs(const QByteArray &name, const char *wanted) { return name.compare(wanted, Qt::CaseInsensitive) == 0; }

} // namespace

BareHttpReply::BareHttpReply(QByteArray verb, const QNetworkRequest &request, QByteArray body,
                             QNetworkAccessManager *nam)
    : QNetworkReply(nam)
    , _nam(nam)
    , _verb(std::move(verb))
    , _body(std::move(body))
{
    setRequest(request);
    setUrl(request.url());
    // The operation is custom for every verb, even GET, so the verb must be read from the
    // attribute.
    setOperation(QNetworkAccessManager::CustomOperation);
    setAttribute(QNetworkRequest::CustomVerbAttribute, _verb);
    // Unbuffered, because _data already holds the received bytes and QIODevice would otherwise
    // keep a second buffer in front of it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Started from the event loop, so that the caller connects to the signals first.
    QTimer::singleShot(0, this, [this] { _start(); });
}

BareHttpReply::~BareHttpReply() = default;

QNetworkReply *BareHttpReply::createIfMarked(QNetworkAccessManager *nam, QNetworkAccessManager::Operation op,
                                             const QNetworkRequest &request, QIODevice *outgoingData)
{
    // Null tells createRequest to let Qt carry out the request itself.
    if (!isMarked(request))
        return nullptr;
    QByteArray verb;
    switch (op) {
    case QNetworkAccessManager::HeadOperation: verb = "HEAD"; break;
    case QNetworkAccessManager::GetOperation: verb = "GET"; break;
    case QNetworkAccessManager::PutOperation: verb = "PUT"; break;
    case QNetworkAccessManager::PostOperation: verb = "POST"; break;
    case QNetworkAccessManager::DeleteOperation: verb = "DELETE"; break;
    default: verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray(); break;
    }
    // The body is copied whole here, so the reply keeps no pointer to the device, and _sendRequest
    // can write the body again after _retryFresh.
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    return new BareHttpReply(verb, request, body, nam);
}

QNetworkReply *HttpAccessManager::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    if (QNetworkReply *bare = BareHttpReply::createIfMarked(this, op, request, outgoingData))
        return bare;
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

void BareHttpReply::_start()
{
    // The caller may have aborted between the constructor and this first turn of the event loop.
    if (isFinished())
        return;
    const QUrl target = url();
    const bool https = target.scheme() == QLatin1String("https");
    if (!https && target.scheme() != QLatin1String("http")) {
        _finish(ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(target.scheme()));
        return;
    }
    // The key is kept for _release, which parks the connection under the same key that the next
    // request to this host looks up.
    _poolKey = BareConnectionPool::keyOf(target, request().peerVerifyName());
    if (QNetworkAccessManager *nam = _nam.data()) {
        if (QTcpSocket *kept = BareConnectionPool::of(nam)->take(_poolKey, request().sslConfiguration())) {
            _reused = true;
            _socket = kept;
            _ssl = https ? qobject_cast<QSslSocket *>(kept) : nullptr;
            // take() gives the socket up while it is still a child of the pool; from here it
            // belongs to the reply and is deleted with it unless it is parked again.
            kept->setParent(this);
            _wire();
            if (_ssl) {
                // The handshake was done for an earlier reply, so the socket will not report it
                // again. The reply announces it itself, and a handler may abort at that point,
                // hence the check before sending.
                setSslConfiguration(_ssl->sslConfiguration());
                Q_EMIT encrypted();
                if (isFinished())
                    return;
            }
            _sendRequest();
            return;
        }
    }
    _open();
}

// A fresh connection to the URL's host; the request goes out once it is up (and verified).
void BareHttpReply::_open()
{
    const QUrl target = url();
    const bool https = target.scheme() == QLatin1String("https");
    const quint16 port = quint16(target.port(https ? 443 : 80));
    // Cleared so that a request that already moved to a fresh connection cannot be retried a
    // second time.
    _reused = false;
    if (https) {
        _ssl = new QSslSocket(this);
        _socket = _ssl;
        _ssl->setSslConfiguration(request().sslConfiguration());
        // The name the certificate must match may differ from the host connected to, for example
        // when the URL holds an IP address.
        const QString peerName = request().peerVerifyName();
        if (!peerName.isEmpty())
            _ssl->setPeerVerifyName(peerName);
        connect(_ssl, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
            // Never ignored: the handshake fails on them.
            _sslErrors += errors;
            // The manager passes it on as its own sslErrors, as it does finished.
            Q_EMIT sslErrors(errors);
        });
        connect(_ssl, &QSslSocket::encrypted, this, [this] {
            setSslConfiguration(_ssl->sslConfiguration());
            Q_EMIT encrypted();
            if (!isFinished())
                _sendRequest();
        });
    } else {
        _ssl = nullptr;
        _socket = new QTcpSocket(this);
        connect(_socket, &QTcpSocket::connected, this, [this] { _sendRequest(); });
    }
    _wire();
    if (https)
        _ssl->connectToHostEncrypted(target.host(), port);
    else
        _socket->connectToHost(target.host(), port);
}

// What every connection of this reply, fresh or kept, reports to it.
void BareHttpReply::_wire()
{
    connect(_socket, &QTcpSocket::readyRead, this, [this] { _read(); });
    connect(_socket, &QTcpSocket::disconnected, this, [this] { _closed(); });
    connect(_socket, &QTcpSocket::errorOccurred, this, [this] { _socketError(); });
    connect(_socket, &QTcpSocket::bytesWritten, this, [this] {
        // A TLS socket counts here the plain bytes it has encrypted; they reach the system later.
        if (!_ssl)
            _reachedOs = true;
        // Runs once per reply, when the socket's write buffer is empty. An empty body reports
        // progress 0 of 0.
        if (!_sent && _socket->bytesToWrite() == 0) {
            _sent = true;
            Q_EMIT uploadProgress(_body.size(), _body.size());
            Q_EMIT requestSent();
        }
    });
    if (_ssl)
        connect(_ssl, &QSslSocket::encryptedBytesWritten, this, [this] {
            // While connecting, the encrypted bytes are the handshake's. Counting them would make
            // _retryFresh believe that part of the request had left.
            if (_stage != Stage::connecting)
                _reachedOs = true;
        });
}

void BareHttpReply::_sendRequest()
{
    const QUrl target = url();
    const bool https = target.scheme() == QLatin1String("https");
    QByteArray head = _verb + ' ' + requestTarget(target) + " HTTP/1.1\r\n";
    const QNetworkRequest &r = request();
    if (!r.hasRawHeader("Host")) {
        // An IPv6 host such as ::1 needs its brackets back to stand apart from the port:
        // "[::1]:8443". A port that is the scheme's default is left out.
        QByteArray host = target.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        const int port = target.port();
        if (port > 0 && port != (https ? 443 : 80))
            host += ':' + QByteArray::number(port);
        head += "Host: " + host + "\r\n";
    }
    for (const QByteArray &name : r.rawHeaderList()) {
        // Both are written below from the real body size and the keep-alive rule; a copy from the
        // caller could contradict them and break the framing.
        if (headerIs(name, "Content-Length") || headerIs(name, "Connection"))
            continue;
        head += name + ": " + r.rawHeader(name) + "\r\n";
    }
    const QVariant type = r.header(QNetworkRequest::ContentTypeHeader);
    if (type.isValid() && !r.hasRawHeader("Content-Type"))
        head += "Content-Type: " + type.toByteArray() + "\r\n";
    // A GET without a body sends no length, while a POST with an empty body says "Content-Length:
    // 0", so the server does not wait for more.
    if (!_body.isEmpty() || _verb != "GET")
        head += "Content-Length: " + QByteArray::number(_body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    // The stage changes before the write, so that encrypted bytes reported from now on count as
    // the request's.
    _stage = Stage::head;
    _socket->write(head + _body);
}

void BareHttpReply::_read()
{
    _in += _socket->readAll();
    // One read may hold the head and the start of the body, so a parsed head falls through to the
    // body parser. An incomplete head stays in _in until more arrives.
    if (_stage == Stage::head && !_parseHead())
        return;
    if (_stage == Stage::body)
        _parseBody();
}

bool BareHttpReply::_parseHead()
{
    // Loops because interim 1xx answers can precede the real one in the same buffer. Each head is
    // removed from _in before it is judged, so what remains starts with the next head or the body.
    for (;;) {
        const qsizetype end = _in.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = _in.left(end).split('\n');
        _in.remove(0, end + 4);
        const QByteArray statusLine = lines.value(0).trimmed();
        const QList<QByteArray> parts = statusLine.split(' ');
        bool ok = false;
        const int status = parts.value(1).toInt(&ok);
        if (!statusLine.startsWith("HTTP/1.") || !ok) {
            _finish(ProtocolFailure, QStringLiteral("Invalid HTTP response"));
            return false;
        }
        if (status >= 100 && status < 200)
            continue; // an interim answer; the real one follows
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        // The reason follows the second space: in "HTTP/1.1 200 OK" that space is at index 12, so
        // the text from 13 on is "OK". Without a second space the reason is empty.
        const qsizetype reasonAt = statusLine.indexOf(' ', statusLine.indexOf(' ') + 1);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                     reasonAt < 0 ? QString() : QString::fromLatin1(statusLine.mid(reasonAt + 1)));
        // Without chunked coding or a length, the body runs until the peer closes the connection.
        _framing = Framing::close;
        // "close" wins when both options are present. With neither, an HTTP/1.1 connection is kept
        // and an HTTP/1.0 one is not.
        bool askedToClose = false;
        bool askedToKeep = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            // Repeated headers are joined into one value: "a" then "b" reads as "a, b". Two
            // Content-Length lines of 5 become "5, 5", which is no number and fails the reply
            // below.
            const QByteArray before = rawHeader(name);
            setRawHeader(name, before.isEmpty() ? value : before + ", " + value);
            if (headerIs(name, "Transfer-Encoding") && value.toLower().contains("chunked"))
                _framing = Framing::chunked;
            if (headerIs(name, "Connection")) {
                const QByteArray options = value.toLower();
                askedToClose = askedToClose || options.contains("close");
                askedToKeep = askedToKeep || options.contains("keep-alive");
            }
        }
        // HTTP/1.0 closes after each answer unless it says otherwise.
        _keep = !askedToClose && (askedToKeep || !statusLine.startsWith("HTTP/1.0"));
        // Chunked framing takes precedence, so a Content-Length sent beside it is not used.
        if (_framing != Framing::chunked && hasRawHeader("Content-Length")) {
            _remaining = rawHeader("Content-Length").toLongLong(&ok);
            if (!ok || _remaining < 0) {
                _finish(ProtocolFailure, QStringLiteral("Invalid Content-Length"));
                return false;
            }
            _framing = Framing::length;
            _total = _remaining;
        }
        // These answers carry no body whatever their headers say. A HEAD answer with
        // "Content-Length: 500" ends at once instead of waiting for 500 bytes.
        if (status == 204 || status == 304 || _verb == "HEAD") {
            _framing = Framing::length;
            _remaining = 0;
        }
        _stage = Stage::body;
        // Status and headers are complete before this signal. A handler may abort on them, and
        // false then keeps the caller from parsing a body.
        Q_EMIT metaDataChanged();
        if (isFinished())
            return false;
        return true;
    }
}

bool BareHttpReply::_parseBody()
{
    switch (_framing) {
    case Framing::close:
        _deliver(std::exchange(_in, QByteArray()));
        return false;
    case Framing::length: {
        // Takes no more than the announced length. Bytes beyond it stay in _in, and _release then
        // refuses to keep the connection.
        const qint64 take = qMin<qint64>(_remaining, _in.size());
        _remaining -= take;
        _deliver(_in.left(take));
        _in.remove(0, take);
        if (_remaining == 0 && !isFinished())
            _release();
        return true;
    }
    case Framing::chunked:
        // The state survives between reads. For "5", "hello", "0" and an empty line, each ended by
        // CRLF: the size line sets _remaining to 5, the data is delivered, its line end dropped,
        // size 0 switches to the trailer, and the empty line ends the body.
        while (!isFinished()) {
            if (_trailer) {
                const qsizetype end = _in.indexOf("\r\n");
                if (end < 0)
                    return false;
                // Trailer lines before the empty one are dropped, not added to the reply's
                // headers.
                const bool last = end == 0;
                _in.remove(0, end + 2);
                if (last) {
                    _release();
                    return true;
                }
                continue;
            }
            if (_inChunk) {
                const qint64 take = qMin<qint64>(_remaining, _in.size());
                _deliver(_in.left(take));
                _in.remove(0, take);
                _remaining -= take;
                if (_remaining > 0)
                    return false;
                // The data is already delivered and _remaining is 0, so the next read passes
                // through here again with nothing to deliver and only waits for the line end.
                if (_in.size() < 2)
                    return false;
                _in.remove(0, 2); // the chunk's line end
                _inChunk = false;
                continue;
            }
            const qsizetype end = _in.indexOf("\r\n");
            if (end < 0)
                return false;
            // The size is hexadecimal and may carry an extension: "1a;x=y" is cut to "1a", which
            // is 26 bytes.
            QByteArray sizeText = _in.left(end);
            const qsizetype semicolon = sizeText.indexOf(';');
            if (semicolon >= 0)
                sizeText.truncate(semicolon);
            bool ok = false;
            const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
            _in.remove(0, end + 2);
            if (!ok || size < 0) {
                _finish(ProtocolFailure, QStringLiteral("Invalid chunk size"));
                return false;
            }
            if (size == 0)
                _trailer = true;
            else {
                _remaining = size;
                _inChunk = true;
            }
        }
        return true;
    }
    return false;
}

void BareHttpReply::_deliver(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // The bytes are stored before readyRead, so a handler can read them at once.
    _data += bytes;
    _received += bytes.size();
    Q_EMIT readyRead();
    if (!isFinished())
        Q_EMIT downloadProgress(_received, _total);
}

// A kept connection that the peer had closed, or that failed, before any byte of the request
// reached the system: the server cannot have seen the request, so it goes out once on a fresh
// connection. True when it did.
bool BareHttpReply::_retryFresh()
{
    // Bytes in _in mean the server has begun to answer, so sending again could make it carry out
    // the request twice.
    if (!_reused || _reachedOs || _stage == Stage::body || !_in.isEmpty())
        return false;
    // Disconnected first, because abort() emits disconnected and would re-enter _closed. Deletion
    // is deferred, as this can run inside one of the socket's own signals.
    _socket->disconnect(this);
    _socket->abort();
    _socket->deleteLater();
    _socket = nullptr;
    _ssl = nullptr;
    _stage = Stage::connecting;
    _open();
    return true;
}

void BareHttpReply::_closed()
{
    if (isFinished())
        return;
    // The last bytes may still sit in the socket's buffer when it reports the close; they are
    // parsed first and may complete the reply.
    if (_socket->bytesAvailable() > 0)
        _read();
    if (isFinished())
        return;
    // With close framing the end of the connection is the regular end of the body. A body with a
    // length or chunks that gets here was cut short and ends as an error.
    if (_stage == Stage::body && _framing == Framing::close) {
        _finish();
        return;
    }
    if (_retryFresh())
        return;
    _finish(RemoteHostClosedError, QStringLiteral("Connection closed"));
}

void BareHttpReply::_socketError()
{
    if (isFinished())
        return;
    const QAbstractSocket::SocketError error = _socket->error();
    // The peer's close arrives as an error too, yet it may be the normal end of a body, so _closed
    // decides.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        _closed();
        return;
    }
    if (_retryFresh())
        return;
    const QString text = _socket->errorString();
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: _finish(ConnectionRefusedError, text); break;
    case QAbstractSocket::HostNotFoundError: _finish(HostNotFoundError, text); break;
    case QAbstractSocket::SocketTimeoutError: _finish(TimeoutError, text); break;
    case QAbstractSocket::SslHandshakeFailedError: _finish(SslHandshakeFailedError, text); break;
    case QAbstractSocket::NetworkError: _finish(UnknownNetworkError, text); break;
    case QAbstractSocket::ProxyConnectionRefusedError: _finish(ProxyConnectionRefusedError, text); break;
    case QAbstractSocket::ProxyNotFoundError: _finish(ProxyNotFoundError, text); break;
    default:
        // Errors not listed count as a failed handshake if certificate errors were recorded
        // before.
        _finish(_sslErrors.isEmpty() ? UnknownNetworkError : SslHandshakeFailedError, text);
        break;
    }
}

// The reply was read whole by its framing: its connection goes back to the manager's pool when
// nothing speaks against keeping it, and the reply finishes.
void BareHttpReply::_release()
{
    QNetworkAccessManager *nam = _nam.data();
    // Any unread or unsent byte would mix with the next exchange on this connection, so both
    // directions must be empty.
    const bool keep = _keep && nam && _socket && _in.isEmpty() && _sslErrors.isEmpty()
                      && _socket->state() == QAbstractSocket::ConnectedState && _socket->bytesAvailable() == 0
                      && _socket->bytesToWrite() == 0 && (!_ssl || _ssl->isEncrypted());
    if (keep) {
        // _socket is cleared so that _finish below does not abort the parked connection. Parking
        // comes before finished, so a request started from that signal's handler can already find
        // it.
        QTcpSocket *socket = std::exchange(_socket, nullptr);
        _ssl = nullptr;
        socket->disconnect(this);
        // The request's own TLS settings are stored, not those the socket reports after the
        // handshake, since take() compares them with the next request's.
        BareConnectionPool::of(nam)->park(_poolKey, socket, request().sslConfiguration());
    }
    _finish();
}

void BareHttpReply::abort()
{
    if (isFinished())
        return;
    _finish(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void BareHttpReply::_finish(NetworkError error, const QString &text)
{
    // The first outcome wins; a later abort or socket error changes nothing.
    if (isFinished())
        return;
    _stage = Stage::done;
    if (_socket) {
        // Detached before abort(), so that closing the socket is not reported back as a lost
        // connection.
        _socket->disconnect(this);
        _socket->abort();
    }
    if (error != NoError) {
        setError(error, text);
        Q_EMIT errorOccurred(error);
    }
    // Set before the signal, so that handlers of finished see isFinished() as true.
    setFinished(true);
    // The manager that made this reply listens to it and reports it finished itself, once.
    Q_EMIT finished();
}

qint64 BareHttpReply::readData(char *data, qint64 maxSize)
{
    // With nothing buffered this copies and returns 0, which means no data now rather than an
    // error.
    const qint64 n = qMin<qint64>(maxSize, _data.size());
    std::memcpy(data, _data.constData(), size_t(n));
    _data.remove(0, n);
    return n;
}

// ---- BareConnectionPool ----------------------------------------------------------------------

namespace {

// Whether the system holds anything for an idle connection: the peer's close (or reset), an alert,
// or bytes nobody asked for. Such a connection is not used again. Asked of the system itself, since
// the event loop may not have run since the peer closed it.
bool bareIdleConnectionSpoke(QTcpSocket *socket)
{
#ifdef Q_OS_UNIX
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0)
        return true;
    char byte = 0;
    // The peek leaves a waiting byte in place and does not block. Only "would block" means the
    // connection is open and quiet.
    const ssize_t got = ::recv(int(fd), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got >= 0)
        return true; // 0: the peer closed it; more: something came unasked
    return errno != EAGAIN && errno != EWOULDBLOCK;
#else
    Q_UNUSED(socket);
    return false;
#endif
}

} // namespace

BareConnectionPool::BareConnectionPool(QNetworkAccessManager *nam)
    : QObject(nam)
{
    // On shutdown the kept connections close with the application, not with the process.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &BareConnectionPool::closeAll);
}

BareConnectionPool *BareConnectionPool::of(QNetworkAccessManager *nam)
{
    // The pool is a direct child of its manager, so each manager has one, found again here and
    // deleted with the manager.
    if (auto *pool = nam->findChild<BareConnectionPool *>(QString(), Qt::FindDirectChildrenOnly))
        return pool;
    return new BareConnectionPool(nam);
}

QString BareConnectionPool::keyOf(const QUrl &url, const QString &peerVerifyName)
{
    const bool https = url.scheme() == QLatin1String("https");
    return url.scheme() + QLatin1String("://") + url.host(QUrl::FullyEncoded).toLower() + QLatin1Char(':')
           + QString::number(url.port(https ? 443 : 80)) + QLatin1Char(' ') + peerVerifyName;
}

QTcpSocket *BareConnectionPool::take(const QString &key, const QSslConfiguration &tls)
{
    const auto it = _idle.find(key);
    if (it == _idle.end())
        return nullptr;
    // The entry leaves the table before it is judged, so a connection is handed out at most once
    // and an unusable one is not found again.
    const Idle idle = *it;
    _idle.erase(it);
    idle.socket->disconnect(this);
    delete idle.timer;
    auto *ssl = qobject_cast<QSslSocket *>(idle.socket);
    // A connection made under other TLS settings was verified by other rules and is not reused.
    const bool usable = idle.tls == tls && idle.socket->state() == QAbstractSocket::ConnectedState
                        && idle.socket->bytesAvailable() == 0 && (!ssl || ssl->isEncrypted())
                        && !bareIdleConnectionSpoke(idle.socket);
    if (!usable) {
        _letGo(idle.socket);
        return nullptr;
    }
    return idle.socket;
}

void BareConnectionPool::park(const QString &key, QTcpSocket *socket, const QSslConfiguration &tls)
{
    // One a host: the connection just used replaces an older one.
    if (const auto it = _idle.find(key); it != _idle.end())
        _drop(key, it->socket);
    socket->setParent(this);
    Idle idle;
    idle.socket = socket;
    idle.tls = tls;
    // A child of the socket, so it cannot outlive the connection it watches.
    idle.timer = new AppTimer(socket);
    idle.timer->setSingleShot(true);
    connect(idle.timer, &AppTimer::timeout, this, [this, key, socket] { _drop(key, socket); });
    // An idle connection has no request waiting, so bytes arriving now belong to no reply and end
    // it, just as a close, an error or the timeout does.
    connect(socket, &QTcpSocket::readyRead, this, [this, key, socket] { _drop(key, socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, key, socket] { _drop(key, socket); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, key, socket] { _drop(key, socket); });
    idle.timer->start(idleMs);
    _idle.insert(key, idle);
}

void BareConnectionPool::closeAll()
{
    // The table is emptied first, so nothing done while closing can change the entries being
    // walked.
    const QHash<QString, Idle> idle = std::exchange(_idle, {});
    for (const Idle &entry : idle) {
        entry.socket->disconnect(this);
        delete entry.timer;
        _letGo(entry.socket);
    }
}

void BareConnectionPool::_drop(const QString &key, QTcpSocket *socket)
{
    const auto it = _idle.find(key);
    // The socket is compared as well as the key, because a newer connection may have taken the
    // entry; a late signal of the old one must not remove it.
    if (it == _idle.end() || it->socket != socket)
        return;
    AppTimer *timer = it->timer;
    _idle.erase(it);
    // Detached before _letGo aborts the socket, whose disconnected signal would otherwise call
    // back into _drop.
    socket->disconnect(this);
    // Stopped now and deleted with the socket: this may run inside the timer's own timeout.
    timer->stop();
    _letGo(socket);
}

void BareConnectionPool::_letGo(QTcpSocket *socket)
{
    // Deleted from the event loop: this may run inside one of the socket's own signals.
    socket->abort();
    socket->deleteLater();
}

#include "moc_bare_http_reply.cpp"
