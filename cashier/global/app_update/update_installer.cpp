/*
 * Checks an installer file against a detached CMS signature and runs it as a child process.
 * Callers reach the active installer through current(), which falls back to one that refuses every
 * file until setDefault has installed another. An empty string from verify means the file is
 * accepted, and any other text is the reason for refusal. run does not check the signature itself,
 * so verify has to accept the path first; launchFor then turns that path into a program and its
 * arguments for run.
 */
#include "global/app_update/update_installer.h"

#include "utils/deployment_config.h"
#include "pub/log/unset_seam_log.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QProcess>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <chrono>
#include <optional>

namespace {

// Null until setDefault is given an installer; current() and seamEntries() both go by this
// pointer.
std::shared_ptr<UpdateInstaller> installedInstaller;

const QString kInstallerToken = QStringLiteral("{installer}");

// Accepts no installer and starts nothing, so that an unwired program cannot run a download.
class UnsetUpdateInstaller final : public UpdateInstaller {
public:
    QString installerSuffix() const override { return QStringLiteral(".exe"); }
    QString verify(const QString &, const QByteArray &) const override
    {
        UnsetSeamLog::once(QStringLiteral("UpdateInstaller"));
        // The text must not be empty, since callers read an empty result as an accepted file.
        return QStringLiteral("no installer check is available");
    }
    Launch launchFor(const QString &path) const override { return {path, {}}; }
    QCoro::Task<std::expected<int, QString>> run(Launch) override
    {
        UnsetSeamLog::once(QStringLiteral("UpdateInstaller"));
        co_return std::unexpected(QStringLiteral("no installer launcher is available"));
    }
};

// The last OpenSSL error as text (the queue is emptied).
QString opensslError()
{
    const unsigned long code = ERR_get_error();
    // ERR_get_error takes just one entry off the queue; the rest are dropped here so that they
    // cannot turn up as the reason for a later failure.
    ERR_clear_error();
    if (code == 0)
        return QString();
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

struct BioFree {
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct CmsFree {
    void operator()(CMS_ContentInfo *cms) const { CMS_ContentInfo_free(cms); }
};
struct X509Free {
    void operator()(X509 *cert) const { X509_free(cert); }
};
struct StoreFree {
    void operator()(X509_STORE *store) const { X509_STORE_free(store); }
};
// Frees the stack alone, not the certificates in it: the publisher certificate pushed in
// verifyWith still belongs to its own unique_ptr, and sk_X509_pop_free would release it twice.
struct StackFree {
    void operator()(STACK_OF(X509) * stack) const { sk_X509_free(stack); }
};

// The BIO reads the caller's bytes in place without copying them, so the array must outlive it and
// stay unchanged.
std::unique_ptr<BIO, BioFree> memoryBio(const QByteArray &bytes)
{
    return std::unique_ptr<BIO, BioFree>(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
}

// The DER inside a PEM armour ("-----BEGIN CMS-----" ... "-----END CMS-----"), or none.
std::optional<QByteArray> pemBody(const QByteArray &text)
{
    const qsizetype begin = text.indexOf("-----BEGIN ");
    if (begin < 0)
        return std::nullopt;
    const qsizetype bodyStart = text.indexOf('\n', begin);
    const qsizetype end = text.indexOf("-----END ", bodyStart);
    if (bodyStart < 0 || end < 0)
        return std::nullopt;
    // The line breaks go first because strict decoding rejects them. For "-----BEGIN
    // CMS-----\nMIIB\nAAAA\n-----END CMS-----", bodyStart is 19 and end is 30, so 10 characters
    // are cut out, "MIIBAAAA" remains and 6 bytes result.
    const auto decoded = QByteArray::fromBase64Encoding(text.mid(bodyStart + 1, end - bodyStart - 1).simplified().replace(' ', ""),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

// A detached signature as the publisher's tool writes it: DER, or the same in PEM armour.
std::unique_ptr<CMS_ContentInfo, CmsFree> readSignature(const QByteArray &signature)
{
    // Without usable armour the bytes are tried as DER as they stand. The array is declared before
    // the BIO that reads it, so it is destroyed after it.
    const QByteArray der = pemBody(signature).value_or(signature);
    auto bio = memoryBio(der);
    return std::unique_ptr<CMS_ContentInfo, CmsFree>(bio ? d2i_CMS_bio(bio.get(), nullptr) : nullptr);
}

// Takes the launch by value so that the coroutine owns it across the wait. An error means the
// program did not start, crashed or overran the limit; a non-zero exit code is still returned as a
// value, for the caller to judge.
QCoro::Task<std::expected<int, QString>> runProcess(UpdateInstaller::Launch launch)
{
    using std::chrono::milliseconds;
    auto process = std::make_unique<QProcess>();
    process->setProgram(launch.program);
    process->setArguments(launch.arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start();
    // Starting is a fork and an exec: it is known at once whether the program runs.
    if (!process->waitForStarted(30000))
        co_return std::unexpected(process->errorString());
    // A short-lived program may already have ended while waitForStarted ran; its finished signal
    // would then be past, and waiting for it would last the whole limit.
    if (process->state() != QProcess::NotRunning) {
        // The end is reported by the event loop, so nothing is missed between the check and the wait.
        const milliseconds limit(SignedUpdateInstaller::runLimitMs);
        const auto finished = co_await qCoro(process.get(), &QProcess::finished, limit);
        if (!finished) {
            // The process is killed and given up to 5 seconds to end before its QProcess is
            // destroyed with this frame.
            process->kill();
            process->waitForFinished(5000);
            co_return std::unexpected(QStringLiteral("the installer did not end in time"));
        }
    }
    if (process->exitStatus() != QProcess::NormalExit)
        co_return std::unexpected(QStringLiteral("the installer crashed"));
    co_return process->exitCode();
}

} // namespace

// Passing null brings back the refusing fallback. References obtained earlier from current()
// dangle if this drops the last owner of the previous installer.
void UpdateInstaller::setDefault(std::shared_ptr<UpdateInstaller> installer)
{
    installedInstaller = std::move(installer);
}

UpdateInstaller &UpdateInstaller::current()
{
    static UnsetUpdateInstaller unset;
    return installedInstaller ? *installedInstaller : static_cast<UpdateInstaller &>(unset);
}

SeamEntries UpdateInstaller::seamEntries()
{
    return {{QStringLiteral("UpdateInstaller"), bool(installedInstaller)}};
}

// An empty runner selects runProcess, so _runner can always be called.
SignedUpdateInstaller::SignedUpdateInstaller(Runner runner)
    : _runner(runner ? std::move(runner) : Runner(&runProcess))
{
}

QString SignedUpdateInstaller::installerSuffix() const
{
    return DeploymentConfig::instance().value(QStringLiteral("update/installer_suffix"), QStringLiteral(".exe"));
}

QStringList SignedUpdateInstaller::defaultSwitches()
{
    return {QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
            QStringLiteral("/CLOSEAPPLICATIONS"), QStringLiteral("/FORCECLOSEAPPLICATIONS")};
}

QString SignedUpdateInstaller::verify(const QString &path, const QByteArray &signature) const
{
    const QString certificatePath = DeploymentConfig::instance().value(QStringLiteral("update/publisher_certificate"));
    if (certificatePath.isEmpty())
        return QStringLiteral("no update publisher certificate is configured");
    QFile file(certificatePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the update publisher certificate cannot be read");
    return verifyWith(path, signature, file.readAll());
}

// Each step that fails returns its own text, and the only way to the empty result is a CMS_verify
// result of exactly 1.
QString SignedUpdateInstaller::verifyWith(const QString &path, const QByteArray &signature,
                                          const QByteArray &certificatePem)
{
    // Errors left by earlier OpenSSL calls would otherwise be reported as the reason for this
    // check's failure.
    ERR_clear_error();
    auto certBio = memoryBio(certificatePem);
    std::unique_ptr<X509, X509Free> publisher(certBio ? PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr)
                                                      : nullptr);
    if (!publisher) {
        ERR_clear_error();
        return QStringLiteral("the update publisher certificate is not a PEM certificate");
    }
    if (signature.isEmpty())
        return QStringLiteral("the installer has no signature");
    auto cms = readSignature(signature);
    if (!cms) {
        ERR_clear_error();
        return QStringLiteral("the installer's signature cannot be read");
    }
    std::unique_ptr<BIO, BioFree> content(BIO_new_file(QFile::encodeName(path).constData(), "rb"));
    if (!content) {
        ERR_clear_error();
        return QStringLiteral("the installer cannot be read");
    }
    // The publisher certificate is the only trust anchor and the only certificate a signer may be:
    // certificates carried inside the signature are not looked at.
    std::unique_ptr<X509_STORE, StoreFree> store(X509_STORE_new());
    std::unique_ptr<STACK_OF(X509), StackFree> signers(sk_X509_new_null());
    if (!store || !signers || X509_STORE_add_cert(store.get(), publisher.get()) != 1
        || sk_X509_push(signers.get(), publisher.get()) <= 0) {
        const QString why = opensslError();
        return QStringLiteral("the signature check cannot start: ") + why;
    }
    // Lets the chain end at the publisher certificate even when it is not self-signed; otherwise
    // its issuer would have to be in the store too.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    // CMS_verify otherwise expects a certificate fit for signing mail, which would refuse one
    // issued only for code signing.
    X509_STORE_set_purpose(store.get(), X509_PURPOSE_ANY);
    // CMS_BINARY hashes the file byte for byte, without line-ending translation, and CMS_NOINTERN
    // limits the signer search to the stack passed in.
    const int verified = CMS_verify(cms.get(), signers.get(), store.get(), content.get(), nullptr,
                                    CMS_BINARY | CMS_NOINTERN | CMS_DETACHED);
    if (verified != 1) {
        const QString why = opensslError();
        return QStringLiteral("the installer is not signed by the update publisher (%1)").arg(why);
    }
    return QString();
}

UpdateInstaller::Launch SignedUpdateInstaller::launchFor(const QString &path) const
{
    const DeploymentConfig &config = DeploymentConfig::instance();
    QString program = config.value(QStringLiteral("update/install_program"), kInstallerToken);
    program.replace(kInstallerToken, path);
    // A configured list replaces the default switches altogether; the two are never merged.
    QStringList arguments = config.contains(QStringLiteral("update/install_arguments"))
                                ? config.list(QStringLiteral("update/install_arguments"))
                                : defaultSwitches();
    // With arguments "/i" and "{installer}" and the path "C:/a b/x.msi", the result is "/i" and
    // "C:/a b/x.msi": the path stays one argument despite its space.
    for (QString &argument : arguments)
        argument.replace(kInstallerToken, path);
    return {program, arguments};
}

// A runner that is a coroutine lambda with captures keeps them in _runner, so this object must
// live until the task ends.
QCoro::Task<std::expected<int, QString>> SignedUpdateInstaller::run(Launch launch)
{
    co_return co_await _runner(std::move(launch));
}
