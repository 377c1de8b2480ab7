#pragma once

#include "net/net_interceptor.h"

#include <QHash>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// An HTTP client over Qt Network: a base URL, an interceptor chain and the transfer itself with
// separate connect, send and receive time-outs on the program's clock. Statuses 200 to 299 are
// replies; any other status is a bad-status failure that keeps the reply's status line, headers and
// raw body. Certificates are always checked: a failed check is a bad-certificate failure. HTTP/2 is
// off (concurrent HTTP/2 requests can stall on Qt 6.4). Only GET transfers follow redirects (at
// most 5), and a redirect to another origin drops the login headers.
class HttpClient : public QObject {
    Q_OBJECT
public:
    // The client takes ownership of `nam` (made for this client; nullptr makes a plain one).
    HttpClient(QString name, QString baseUrl, QNetworkAccessManager *nam = nullptr, QObject *parent = nullptr);
    ~HttpClient() override;

    const QString &name() const { return _name; }
    const QString &baseUrl() const { return _baseUrl; }
    QNetworkAccessManager *networkAccessManager() const { return _nam; }

    void addInterceptor(std::unique_ptr<NetInterceptor> interceptor);

    // Runs the request through the chain and the transfer.
    QCoro::Task<NetOutcome> fetch(NetRequest request);

    // How a path becomes a URL: a path beginning with "http:" or "https:" is used as it is;
    // otherwise base URL and path are joined as text and, when the result holds ":/" exactly once,
    // every "//" after it becomes "/"; dot segments are normalised.
    static QUrl joinUrl(const QString &baseUrl, const QString &path);

    // The headers that belong to a login and never leave the merchant-API origin.
    static const QList<QByteArray> &loginHeaderNames();

private:
    // The URL of a path under the base URL, joined once per path.
    QUrl _urlOf(const QString &path);
    QCoro::Task<NetOutcome> _transfer(NetRequest request);
    QCoro::Task<NetOutcome> _transferOnce(NetRequest request);
    // The Qt request of a request, its URL aside.
    QNetworkRequest _networkRequestOf(const NetRequest &request);

    QString _name;
    QString _baseUrl;
    QNetworkAccessManager *_nam;
    std::vector<std::unique_ptr<NetInterceptor>> _interceptors;
    QHash<QString, QUrl> _joinedUrls;
    // The Qt request last made: its headers, whether it is sent once, and the request.
    struct Prototype {
        NetHeaders headers;
        bool sentOnce = false;
        QNetworkRequest request;
    };
    std::optional<Prototype> _prototype;
};
