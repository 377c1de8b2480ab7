#include "test_certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

QString g_lastError;

bool runOpenssl(const QString &dir, const QStringList &args)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(CASHIER_OPENSSL_BIN), args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        g_lastError = QStringLiteral("openssl %1 failed: %2")
                          .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text) == text.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Makes the server key and certificate `srv` signed by the CA `ca` (files in `dir`) with the
// extensions "v3_srv" of `config`.
bool makeServer(const QString &dir, const QString &ca, const QString &srv, const QString &config,
                const QString &subject = QStringLiteral("/CN=127.0.0.1"))
{
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!runOpenssl(dir, QStringList{QStringLiteral("req")} + ec
                             + QStringList{QStringLiteral("-config"), config, QStringLiteral("-subj"),
                                           subject, QStringLiteral("-keyout"),
                                           srv + QStringLiteral(".key"), QStringLiteral("-out"),
                                           srv + QStringLiteral(".csr")}))
        return false;
    return runOpenssl(dir, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                            srv + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
                            QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
                            QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-extfile"), config,
                            QStringLiteral("-extensions"), QStringLiteral("v3_srv"), QStringLiteral("-out"),
                            srv + QStringLiteral(".crt")});
}

// A server certificate for the made-up API host name only, signed by the trusted CA made before.
TestCertificates::Identity makeNamed(const QString &dir, const TestCertificates::Identity &trusted)
{
    TestCertificates::Identity identity;
    if (trusted.caCertificate.isNull())
        return identity;
    const QString config = dir + QStringLiteral("/named_openssl.cnf");
    const QByteArray configText = QByteArrayLiteral("[v3_srv]\n"
                                                    "basicConstraints = CA:FALSE\n"
                                                    "keyUsage = critical,digitalSignature,keyEncipherment\n"
                                                    "extendedKeyUsage = serverAuth\n"
                                                    "subjectAltName = DNS:")
                                  + TestCertificates::apiHostName().toUtf8() + QByteArrayLiteral("\n"
                                                                                                 "authorityKeyIdentifier = keyid\n");
    if (!writeFile(config, configText) || !makeServer(dir, QStringLiteral("trusted_ca"), QStringLiteral("named_server"), config,
                                                   QStringLiteral("/CN=") + TestCertificates::apiHostName()))
        return identity;
    const auto certs = QSslCertificate::fromData(readFile(dir + QStringLiteral("/named_server.crt")));
    if (certs.isEmpty())
        return identity;
    identity.caCertificate = trusted.caCertificate;
    identity.certificate = certs.first();
    identity.privateKey = QSslKey(readFile(dir + QStringLiteral("/named_server.key")), QSsl::Ec);
    return identity;
}

// Makes a CA and a server certificate signed by it under `prefix` in `dir`.
TestCertificates::Identity makeChain(const QString &dir, const QString &prefix, const QString &caName)
{
    TestCertificates::Identity identity;
    const QString config = dir + QLatin1Char('/') + prefix + QStringLiteral("_openssl.cnf");
    const QByteArray configText = QByteArrayLiteral(
        "[req]\n"
        "distinguished_name = dn\n"
        "prompt = no\n"
        "[dn]\n"
        "CN = ") + caName.toUtf8() + QByteArrayLiteral("\n"
        "[v3_ca]\n"
        "basicConstraints = critical,CA:TRUE\n"
        "keyUsage = critical,keyCertSign,cRLSign\n"
        "subjectKeyIdentifier = hash\n"
        "[v3_srv]\n"
        "basicConstraints = CA:FALSE\n"
        "keyUsage = critical,digitalSignature,keyEncipherment\n"
        "extendedKeyUsage = serverAuth\n"
        "subjectAltName = IP:127.0.0.1,DNS:localhost\n"
        "authorityKeyIdentifier = keyid\n");
    if (!writeFile(config, configText)) {
        g_lastError = QStringLiteral("cannot write %1").arg(config);
        return identity;
    }
    const QString ca = prefix + QStringLiteral("_ca");
    const QString srv = prefix + QStringLiteral("_server");
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!runOpenssl(dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                             + QStringList{QStringLiteral("-config"), config, QStringLiteral("-extensions"),
                                           QStringLiteral("v3_ca"), QStringLiteral("-days"), QStringLiteral("30"),
                                           QStringLiteral("-keyout"), ca + QStringLiteral(".key"),
                                           QStringLiteral("-out"), ca + QStringLiteral(".crt")}))
        return identity;
    if (!makeServer(dir, ca, srv, config))
        return identity;

    const auto caCerts = QSslCertificate::fromData(readFile(dir + QLatin1Char('/') + ca + QStringLiteral(".crt")));
    const auto srvCerts = QSslCertificate::fromData(readFile(dir + QLatin1Char('/') + srv + QStringLiteral(".crt")));
    if (caCerts.isEmpty() || srvCerts.isEmpty()) {
        g_lastError = QStringLiteral("cannot read the made certificates");
        return identity;
    }
    identity.caCertificate = caCerts.first();
    identity.certificate = srvCerts.first();
    identity.privateKey = QSslKey(readFile(dir + QLatin1Char('/') + srv + QStringLiteral(".key")), QSsl::Ec);
    if (identity.privateKey.isNull())
        g_lastError = QStringLiteral("cannot read the made server key");
    return identity;
}

struct Made {
    Made()
    {
        // The made files are read into memory at once, so the folder goes before any test can end
        // its process early and leave it behind.
        QTemporaryDir folder;
        if (!folder.isValid()) {
            g_lastError = QStringLiteral("no temporary folder");
            return;
        }
        trusted = makeChain(folder.path(), QStringLiteral("trusted"), QStringLiteral("Cashier Test CA"));
        untrusted = makeChain(folder.path(), QStringLiteral("untrusted"), QStringLiteral("Cashier Untrusted CA"));
        named = makeNamed(folder.path(), trusted);
    }
    TestCertificates::Identity named;
    TestCertificates::Identity trusted;
    TestCertificates::Identity untrusted;
};

Made &made()
{
    static Made instance;
    return instance;
}

} // namespace

const TestCertificates::Identity &TestCertificates::trusted() { return made().trusted; }

const TestCertificates::Identity &TestCertificates::untrusted() { return made().untrusted; }

const TestCertificates::Identity &TestCertificates::trustedApiName() { return made().named; }

QString TestCertificates::apiHostName() { return QStringLiteral("api.cashier.test"); }

void TestCertificates::trustTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    const QSslCertificate ca = trusted().caCertificate;
    if (ca.isNull() || config.caCertificates().contains(ca))
        return;
    config.addCaCertificate(ca);
    QSslConfiguration::setDefaultConfiguration(config);
}

QString TestCertificates::lastError() { return g_lastError; }
