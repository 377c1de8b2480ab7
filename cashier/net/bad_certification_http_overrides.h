#pragma once

#include <QSslCertificate>
#include <QString>

class QNetworkAccessManager;

// The process-wide certificate override, installed at start when the device's certificate switch
// ("sp_bad_certification") is off. It never accepts a certificate: every connection still checks
// certificates normally; the override only logs each certificate that failed its check, with host
// and port. Every network access manager made while it is installed is attached to it.
class BadCertificationHttpOverrides {
public:
    // Installs the override when the switch is off (call once, after the settings store opened and
    // the base URL was settled).
    static void installFromSettings();
    static void install();
    static bool isInstalled();

    // Logs the certificate failures of `nam`'s replies when the override is installed.
    static void attach(QNetworkAccessManager *nam);

    // Logs the failed certificate and answers false: the certificate is rejected.
    static bool _verifyCertificate(const QSslCertificate &certificate, const QString &host, int port);
    static void _logCertificateWarning(const QString &host, int port, const QSslCertificate &certificate,
                                       const QString &reason);
};
