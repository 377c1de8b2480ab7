/*
 * Runs the openssl command-line tool to act as a publisher. Constructing an UpdatePublisher
 * creates a key and certificate in its temporary folder, and sign() then uses both to produce a
 * detached signature, so ok() has to be true before a signature can be expected. A failed run
 * leaves the tool's output in error(). The two free functions write and read whole files, for
 * preparing the bytes to be signed or altering them afterwards.
 */
#pragma once

// An update publisher for the tests: a key and its self-signed certificate made with the openssl
// tool in a folder of its own, and detached CMS signatures of files made with them, as the
// publisher's release tooling writes them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class UpdatePublisher {
public:
    explicit UpdatePublisher(const QString &commonName)
    {
        // With -nodes the key is stored without a passphrase, so neither this run nor a later
        // sign() stops to prompt for one.
        _ok = openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=") + commonName, QStringLiteral("-keyout"), keyPath(),
                       QStringLiteral("-out"), certificatePath()});
    }
    bool ok() const { return _ok; }
    QString error() const { return _error; }
    QString certificatePath() const { return _dir.filePath(QStringLiteral("publisher.pem")); }
    QString keyPath() const { return _dir.filePath(QStringLiteral("publisher.key")); }
    QByteArray certificatePem() const
    {
        QFile file(certificatePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The detached signature of the file at `path`, DER or PEM.
    QByteArray sign(const QString &path, bool pem = false)
    {
        const QString out = _dir.filePath(QStringLiteral("signature"));
        // Signatures share one file name, so the previous one is removed before the next is
        // written.
        QFile::remove(out);
        // With -binary the file's bytes are signed as they are; otherwise openssl would convert
        // line endings and the signature would not cover the real content.
        if (!openssl({QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-binary"), QStringLiteral("-in"), path,
                      QStringLiteral("-signer"), certificatePath(), QStringLiteral("-inkey"), keyPath(),
                      QStringLiteral("-outform"), pem ? QStringLiteral("PEM") : QStringLiteral("DER"),
                      QStringLiteral("-out"), out}))
            return {};
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    bool openssl(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(CASHIER_OPENSSL_BIN), arguments);
        // A tool that cannot start, runs past 30 seconds, crashes or exits non-zero counts as
        // failed.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            _error = QString::fromLocal8Bit(process.readAll());
            return false;
        }
        return true;
    }

    QTemporaryDir _dir;
    bool _ok = false;
    QString _error;
};

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, because the written count must equal the size.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
