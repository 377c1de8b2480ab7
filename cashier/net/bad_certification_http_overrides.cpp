/*
 * Logs failed TLS checks of network access managers without changing their outcome. A process-wide
 * flag turns the logging on, and attach() then connects a manager's sslErrors signal to the log.
 */
#include "net/bad_certification_http_overrides.h"

#include "net/net_settings.h"
#include "pub/log/log_work.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

namespace {
bool g_installed = false;
}

void BadCertificationHttpOverrides::installFromSettings()
{
    if (!NetSettings::instance().readUseCertification())
        install();
}

void BadCertificationHttpOverrides::install() { g_installed = true; }

bool BadCertificationHttpOverrides::isInstalled() { return g_installed; }

void BadCertificationHttpOverrides::attach(QNetworkAccessManager *nam)
{
    // The flag is read only here, so a manager attached before install() stays unlogged.
    if (!g_installed || !nam)
        return;
    QObject::connect(nam, &QNetworkAccessManager::sslErrors, nam,
                     [](QNetworkReply *reply, const QList<QSslError> &errors) {
                         // The handler never calls ignoreSslErrors(), so Qt fails the connection
                         // whatever happens here.
                         const QUrl url = reply->url();
                         const QSslCertificate cert = errors.isEmpty() ? QSslCertificate() : errors.first().certificate();
                         // A URL without a port is logged with 443.
                         _verifyCertificate(cert, url.host(), url.port(443));
                     });
}

bool BadCertificationHttpOverrides::_verifyCertificate(const QSslCertificate &certificate, const QString &host, int port)
{
    _logCertificateWarning(host, port, certificate, QStringLiteral("不在允许列表中"));
    return false;
}

void BadCertificationHttpOverrides::_logCertificateWarning(const QString &host, int port, const QSslCertificate &,
                                                           const QString &reason)
{
    // A failing log write must not throw out of the signal handler into Qt's event loop.
    try {
        LogWork::writeLog(QStringLiteral("图片加载 - 证书验证失败，但不在允许列表中: ") + host + QLatin1Char(':')
                              + QString::number(port) + QStringLiteral(" (") + reason + QLatin1Char(')'),
                          LogErrorType::exceptionError);
    } catch (...) {
    }
}
