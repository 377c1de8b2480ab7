#include "net/httpdns/http_dns_manager.h"

#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/bare_http_reply.h"
#include "net/real_ip_collector.h"
#include "net/httpdns/http_dns_log.h"
#include "net/httpdns/http_dns_service.h"
#include "net/send_once_body.h"
#include "utils/deployment_config.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>

QStringList HttpDnsSettings::bootstrapIps() { return DeploymentConfig::instance().list(QStringLiteral("httpdns/bootstrap_ips")); }

QStringList HttpDnsSettings::hosts()
{
    const QStringList listed = DeploymentConfig::instance().list(QStringLiteral("httpdns/hosts"));
    if (!listed.isEmpty())
        return listed;
    const QString host = QUrl(Apis::baseUrl()).host();
    return host.isEmpty() ? QStringList() : QStringList{host};
}

HttpDnsAccount HttpDnsSettings::account()
{
    return {DeploymentConfig::instance().value(QStringLiteral("httpdns/account_id")),
            DeploymentConfig::instance().value(QStringLiteral("httpdns/secret"))};
}

HttpDnsManager &HttpDnsManager::instance()
{
    static HttpDnsManager *manager = new HttpDnsManager(); // lives until exit
    return *manager;
}

HttpDnsManager::HttpDnsManager() = default;
HttpDnsManager::~HttpDnsManager() = default;

void HttpDnsManager::_resetForTests()
{
    _service.reset();
    _networkMonitor.reset();
    _isInitialized = false;
    _initializing = false;
}

QCoro::Task<> HttpDnsManager::initialize(QStringList bootstrapIps)
{
    if (_isInitialized || _initializing)
        co_return;
    _initializing = true;
    _networkMonitor = std::make_unique<NetworkMonitor>();
    _service = std::make_unique<HttpDnsService>(std::move(bootstrapIps), HttpDnsSettings::account());
    HttpDnsService *service = _service.get();
    _networkMonitor->start([service] { service->updateServiceIps(); });
    co_await service->initialize();
    if (_service.get() != service)
        co_return; // reset while starting
    _isInitialized = true;
    _initializing = false;
}

QCoro::Task<std::expected<QStringList, QString>> HttpDnsManager::resolve(QString host)
{
    if (!_isInitialized || !_service)
        co_return std::unexpected(notInitialized);
    co_return co_await _service->resolve(host);
}

namespace {

QString logPrefix() { return QStringLiteral("[HttpDnsClientAdapter] "); }

// The request URL with its host replaced by the address; scheme, port, path and query stay. An
// IPv6 address is written in brackets; an address that carries its own port ("a.b.c.d:port")
// replaces the port too.
QUrl directUrl(const QUrl &url, const QString &ip)
{
    QHostAddress address;
    QString authority;
    if (address.setAddress(ip) && address.protocol() == QAbstractSocket::IPv6Protocol)
        authority = QLatin1Char('[') + ip + QLatin1Char(']');
    else
        authority = ip;
    if (!ip.contains(QLatin1Char(':')) || address.protocol() == QAbstractSocket::IPv6Protocol)
        if (url.port() >= 0)
            authority += QLatin1Char(':') + QString::number(url.port());
    QUrl out = url;
    out.setAuthority(authority);
    return out;
}

// The reply the client sees for a request to a listed host: it tries the addresses one after
// another and then shows the reply of the attempt that got an answer (or of the final request to
// the host name) as its own.
class HttpDnsReply : public QNetworkReply {
public:
    HttpDnsReply(HttpDnsClientAdapter *adapter, QNetworkAccessManager::Operation op, const QNetworkRequest &request,
                 QByteArray body)
        : QNetworkReply(adapter)
        , _adapter(adapter)
        , _body(std::move(body))
    {
        setRequest(request);
        setOperation(op);
        setUrl(request.url());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] { run(QPointer<HttpDnsReply>(this)); });
    }

    void abort() override
    {
        if (isFinished())
            return;
        _aborted = true;
        if (_current)
            _current->abort();
        else
            finishWith(OperationCanceledError, QStringLiteral("Operation canceled"));
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _data.size() + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, _data.size());
        memcpy(out, _data.constData(), size_t(n));
        _data.remove(0, n);
        return n;
    }

private:
    const QString host() const { return request().url().host(); }

    static QCoro::Task<> run(QPointer<HttpDnsReply> self)
    {
        if (!self || self->_aborted)
            co_return;
        const QString host = self->host();
        const auto answer = co_await self->_adapter->resolver(host);
        if (!self || self->_aborted)
            co_return;
        if (!answer) {
            writeHttpDnsLog(logPrefix() + QStringLiteral("HTTPDNS解析失败: ") + host + QStringLiteral(", 错误: ")
                            + answer.error() + QStringLiteral("，降级使用原域名"));
        } else if (answer->isEmpty()) {
            writeHttpDnsLog(logPrefix() + QStringLiteral("解析返回空列表: ") + host + QStringLiteral("，降级使用原域名"));
        } else if (answer->size() == 1 && answer->first() == host) {
            writeHttpDnsLog(logPrefix() + QStringLiteral("降级策略返回原始host: ") + host + QStringLiteral("，使用原域名请求"));
        } else {
            int failed = 0;
            for (const QString &ip : *answer) {
                // Only an address literal may take the host name's place in the URL.
                if (!httpdns::isAddressLiteral(ip)) {
                    ++failed;
                    writeHttpDnsLog(logPrefix() + QStringLiteral("IP ") + ip + QStringLiteral(" 不是IP地址 (")
                                    + QString::number(failed) + QLatin1Char('/') + QString::number(answer->size())
                                    + QStringLiteral(")，尝试下一个IP"));
                    continue;
                }
                QNetworkReply *inner = self->_attempt(ip);
                co_await qCoro(inner, &QNetworkReply::finished);
                if (!self)
                    co_return;
                if (self->_committed || self->_aborted) {
                    self->_finishFrom(inner);
                    co_return;
                }
                // A request sent once goes to the next address only when it cannot have reached
                // this one: a lost reply is the caller's to follow up.
                if (SendOnceBody::isMarked(self->request()) && !SendOnceBody::neverLeft(inner->error())) {
                    writeHttpDnsLog(logPrefix() + QStringLiteral("IP ") + ip + QStringLiteral(" 直连请求失败: ")
                                    + inner->errorString() + QStringLiteral("，请求可能已送达，不再重发"));
                    self->_finishFrom(inner);
                    co_return;
                }
                ++failed;
                writeHttpDnsLog(logPrefix() + QStringLiteral("IP ") + ip + QStringLiteral(" 直连请求失败 (")
                                + QString::number(failed) + QLatin1Char('/') + QString::number(answer->size())
                                + QStringLiteral("): ") + inner->errorString() + QStringLiteral("，尝试下一个IP"));
                inner->deleteLater();
                self->_current = nullptr;
            }
            writeHttpDnsLog(logPrefix() + QStringLiteral("所有IP直连请求失败: ") + host + QStringLiteral("，共尝试 ")
                            + QString::number(failed) + QStringLiteral(" 次，降级使用原域名"));
        }
        QNetworkReply *inner = self->_send(self->request(), true);
        co_await qCoro(inner, &QNetworkReply::finished);
        if (self)
            self->_finishFrom(inner);
    }

    QNetworkReply *_attempt(const QString &ip)
    {
        QNetworkRequest direct = request();
        const QUrl original = direct.url();
        const QString name = original.host();
        direct.setUrl(directUrl(original, ip));
        const int port = request().url().port();
        direct.setRawHeader("Host", (port > 0 ? name + QLatin1Char(':') + QString::number(port) : name).toUtf8());
        direct.setPeerVerifyName(name);
        return _send(direct, false, ip);
    }

    QNetworkReply *_send(const QNetworkRequest &request, bool passThrough, const QString &ip = QString())
    {
        QNetworkRequest r = request;
        r.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                       HttpDnsClientAdapter::idleConnectionSeconds);
        QNetworkReply *inner = _adapter->_inner(operation(), r, _body);
        _current = inner;
        if (passThrough)
            _commit(inner);
        connect(inner, &QNetworkReply::metaDataChanged, this, [this, inner, ip, passThrough] {
            if (!_committed) {
                _commit(inner);
                if (!passThrough)
                    _adapter->_directIp(host(), ip);
            }
            _copyMetaData(inner);
            Q_EMIT metaDataChanged();
        });
        connect(inner, &QNetworkReply::readyRead, this, [this, inner] {
            if (!_committed)
                return;
            _data += inner->readAll();
            Q_EMIT readyRead();
        });
        connect(inner, &QNetworkReply::encrypted, this, [this] { Q_EMIT encrypted(); });
        connect(inner, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
        connect(inner, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            if (_committed)
                Q_EMIT downloadProgress(received, total);
        });
        connect(inner, &QNetworkReply::requestSent, this, [this] { Q_EMIT requestSent(); });
        connect(inner, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
            if (_committed)
                Q_EMIT sslErrors(errors);
        });
        return inner;
    }

    void _commit(QNetworkReply *inner)
    {
        _committed = true;
        _current = inner;
    }

    void _copyMetaData(QNetworkReply *inner)
    {
        for (const auto &pair : inner->rawHeaderPairs())
            setRawHeader(pair.first, pair.second);
        for (const auto attribute : {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
                                     QNetworkRequest::RedirectionTargetAttribute})
            setAttribute(attribute, inner->attribute(attribute));
        setSslConfiguration(inner->sslConfiguration());
    }

    void _finishFrom(QNetworkReply *inner)
    {
        if (inner->isOpen())
            _data += inner->readAll();
        _copyMetaData(inner);
        const NetworkError error = _aborted ? OperationCanceledError : inner->error();
        const QString text = _aborted ? QStringLiteral("Operation canceled") : inner->errorString();
        inner->disconnect(this);
        inner->deleteLater();
        _current = nullptr;
        finishWith(error, text);
    }

    void finishWith(NetworkError error, const QString &text)
    {
        if (isFinished())
            return;
        if (error != NoError) {
            setError(error, text);
            Q_EMIT errorOccurred(error);
        }
        setFinished(true);
        Q_EMIT finished();
    }

    HttpDnsClientAdapter *_adapter;
    QByteArray _body;
    QByteArray _data;
    QPointer<QNetworkReply> _current;
    bool _committed = false;
    bool _aborted = false;
};

} // namespace

HttpDnsClientAdapter::HttpDnsClientAdapter(QStringList hosts, DirectIpCallback onDirectIp, QObject *parent)
    : QNetworkAccessManager(parent)
    , resolver([](QString host) { return HttpDnsManager::instance().resolve(std::move(host)); })
    , _hosts(std::move(hosts))
    , _onDirectIp(std::move(onDirectIp))
{
}

QNetworkReply *HttpDnsClientAdapter::_inner(Operation op, const QNetworkRequest &request, const QByteArray &body)
{
    if (BareHttpReply::isMarked(request)) {
        QBuffer source;
        source.setData(body);
        source.open(QIODevice::ReadOnly);
        return BareHttpReply::createIfMarked(this, op, request, &source);
    }
    const bool bodyless = op == GetOperation || op == HeadOperation || op == DeleteOperation;
    if (bodyless && body.isEmpty() && !SendOnceBody::isMarked(request))
        return QNetworkAccessManager::createRequest(op, request, nullptr);
    QIODevice *device = nullptr;
    if (SendOnceBody::isMarked(request)) {
        device = new SendOnceBody(body);
    } else {
        auto *buffer = new QBuffer();
        buffer->setData(body);
        buffer->open(QIODevice::ReadOnly);
        device = buffer;
    }
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, device);
    device->setParent(reply);
    return reply;
}

QNetworkReply *HttpDnsClientAdapter::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    const QString host = request.url().host();
    if (!_hosts.contains(host)) {
        writeHttpDnsLog(QStringLiteral("[HttpDnsClientAdapter] 域名 ") + host + QStringLiteral(" 不在白名单中，直接透传"));
        if (QNetworkReply *bare = BareHttpReply::createIfMarked(this, op, request, outgoingData))
            return bare;
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    return new HttpDnsReply(this, op, request, body);
}

void installHttpDns()
{
    ApiClientManager::setNetworkAccessManagerFactory([](const QString &, bool useHttpDns) -> QNetworkAccessManager * {
        if (!useHttpDns)
            return nullptr;
        return new HttpDnsClientAdapter(HttpDnsSettings::hosts(), [](const QString &host, const QString &ip) {
            RealIpCollector::instance().recordHttpDirectIp(host, ip);
        });
    });
    RealIpCollector::instance()._httpDnsResolve = [](const QString &host) {
        return HttpDnsManager::instance().resolve(host);
    };
}

#include "moc_http_dns_manager.cpp"
