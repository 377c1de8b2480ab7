#include "test_certificates.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <cstdio>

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
bool makeNamed(const QString &dir)
{
    const QString config = dir + QStringLiteral("/named_openssl.cnf");
    const QByteArray configText = QByteArrayLiteral("[v3_srv]\n"
                                                    "basicConstraints = CA:FALSE\n"
                                                    "keyUsage = critical,digitalSignature,keyEncipherment\n"
                                                    "extendedKeyUsage = serverAuth\n"
                                                    "subjectAltName = DNS:")
                                  + TestCertificates::apiHostName().toUtf8() + QByteArrayLiteral("\n"
                                                                                                 "authorityKeyIdentifier = keyid\n");
    if (!writeFile(config, configText)) {
        g_lastError = QStringLiteral("cannot write %1").arg(config);
        return false;
    }
    return makeServer(dir, QStringLiteral("trusted_ca"), QStringLiteral("named_server"), config,
                      QStringLiteral("/CN=") + TestCertificates::apiHostName());
}

// Makes a CA and a server certificate signed by it under `prefix` in `dir`.
bool makeChain(const QString &dir, const QString &prefix, const QString &caName)
{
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
        return false;
    }
    const QString ca = prefix + QStringLiteral("_ca");
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!runOpenssl(dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                             + QStringList{QStringLiteral("-config"), config, QStringLiteral("-extensions"),
                                           QStringLiteral("v3_ca"), QStringLiteral("-days"), QStringLiteral("30"),
                                           QStringLiteral("-keyout"), ca + QStringLiteral(".key"),
                                           QStringLiteral("-out"), ca + QStringLiteral(".crt")}))
        return false;
    return makeServer(dir, ca, prefix + QStringLiteral("_server"), config);
}

// Reads the server `srv` (certificate and key) and the certificate of its CA `ca` from `dir`.
TestCertificates::Identity readIdentity(const QString &dir, const QString &ca, const QString &srv)
{
    TestCertificates::Identity identity;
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

// Where made certificates are kept for the later test processes of this build tree: each made set
// in a folder of its own, and the link "current" naming the one to use.
// A folder given by keepIn() replaces the build tree's.
QString g_keptRoot;
QString keptRoot()
{
    return g_keptRoot.isEmpty() ? QStringLiteral(QT_TESTCASE_BUILDDIR "/test_certificates") : g_keptRoot;
}

struct Made {
    // Making the certificates takes seven runs of the openssl tool, which every test process that
    // starts a TLS server (one per test case) would pay again. So a made set is kept in the build
    // tree and read by the later processes while each of its certificates stays valid for a few more
    // days. A reader follows the link once and reads every file from the folder it names, and a
    // set's folder never changes after it is linked: a set replaced while it is read cannot hand the
    // reader one set's authority with another set's server certificate. A process that finds no
    // usable set makes one in a new folder and points the link at it in one step, unless another
    // process linked a usable set meanwhile; either way it keeps the set it made.
    Made()
    {
        const QString root = keptRoot();
        const QString link = root + QStringLiteral("/current");
        const QString linked = QFileInfo(link).symLinkTarget();
        const bool linkedReads = !linked.isEmpty() && read(linked);
        if (linkedReads && validForAWhile())
            return;
        // A linked set that reads but is not valid for a while has run out.
        const bool linkedIsOutdated = linkedReads;
        trusted = untrusted = named = TestCertificates::Identity();
        if (!QDir().mkpath(root)) {
            g_lastError = QStringLiteral("cannot make %1").arg(root);
            return;
        }
        QTemporaryDir folder(root + QStringLiteral("/set-XXXXXX"));
        if (!folder.isValid()) {
            g_lastError = QStringLiteral("no temporary folder");
            return;
        }
        if (!makeChain(folder.path(), QStringLiteral("trusted"), QStringLiteral("Cashier Test CA"))
            || !makeChain(folder.path(), QStringLiteral("untrusted"), QStringLiteral("Cashier Untrusted CA"))
            || !makeNamed(folder.path()) || !read(folder.path()))
            return;
        g_lastError.clear();
        const QString nowLinked = QFileInfo(link).symLinkTarget();
        if (nowLinked != linked && !nowLinked.isEmpty() && isUsableSet(nowLinked))
            return;
        const QString fresh = folder.path() + QStringLiteral(".link");
        QFile::remove(fresh);
        // A link relative to its folder keeps working in a build tree that was moved or copied.
        if (QFile::link(QFileInfo(folder.path()).fileName(), fresh)
            && std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) == 0) {
            folder.setAutoRemove(false);
            // The set the link named before is only removed when it had run out: a folder that
            // could not be read may be one another process is still making.
            if (linkedIsOutdated)
                QDir(linked).removeRecursively();
        } else {
            QFile::remove(fresh);
        }
    }

    // Whether `dir` holds a set that reads and stays valid for a while, read into an object of its
    // own so that the set this process holds stays as it is.
    static bool isUsableSet(const QString &dir)
    {
        Made probe(OnlyReads{});
        return probe.read(dir) && probe.validForAWhile();
    }
    struct OnlyReads {};
    explicit Made(OnlyReads) {}

    bool read(const QString &dir)
    {
        trusted = readIdentity(dir, QStringLiteral("trusted_ca"), QStringLiteral("trusted_server"));
        untrusted = readIdentity(dir, QStringLiteral("untrusted_ca"), QStringLiteral("untrusted_server"));
        named = readIdentity(dir, QStringLiteral("trusted_ca"), QStringLiteral("named_server"));
        return !trusted.privateKey.isNull() && !untrusted.privateKey.isNull() && !named.privateKey.isNull();
    }

    bool validForAWhile() const
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const TestCertificates::Identity *id : {&trusted, &untrusted, &named})
            for (const QSslCertificate *c : {&id->caCertificate, &id->certificate})
                if (c->effectiveDate() > now || c->expiryDate() < now.addDays(3))
                    return false;
        return true;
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

void TestCertificates::keepIn(const QString &folder) { g_keptRoot = folder; }
