/*
 * Runs a mosquitto process out of a private temporary folder. Accounts and access rules are just
 * stored when given; a start writes them out with the configuration, launches the broker, then
 * waits until its log and a TCP connection both show it is up. The port, the accounts and the
 * folder outlive the process, so a stopped broker can come back with the same setup. The log in
 * that folder doubles as the signal the start waits for.
 */
#include "mosquitto_broker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

// getpwuid() returns storage that a later call may overwrite, so the name is copied out at once. A
// user id without an account entry gives "root".
QString currentUserName()
{
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("root");
}

bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(content) == content.size();
    file.close();
    return ok && file.setPermissions(permissions);
}

} // namespace

MosquittoBroker::MosquittoBroker()
    : _dir(std::make_unique<QTemporaryDir>())
{
}

// The process is ended before the members are destroyed, so the folder is not removed under a
// running broker.
MosquittoBroker::~MosquittoBroker() { stop(); }

// The pair becomes one "name:password" line, so the name must hold no ':' and neither part a line
// break.
void MosquittoBroker::addUser(const QString &userName, const QString &password)
{
    _users.append({userName, password});
}

void MosquittoBroker::setAcl(const QString &aclText) { _acl = aclText; }

// Port 0 lets the system choose. The probe gives the port up before the broker binds it, so the
// result is a likely free port, not a reserved one; 0 means that none was found.
quint16 MosquittoBroker::pickFreePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Writes everything anew for each launch, and needs `_port` set. The password file has to start
// from plain text again: `mosquitto_passwd -U` on a file it has already converted would hash the
// hashes, and no password would match.
bool MosquittoBroker::writeFiles()
{
    if (!_dir->isValid()) {
        _lastError = QStringLiteral("no temporary folder");
        return false;
    }
    const QString passwdPath = _dir->filePath(QStringLiteral("passwd"));
    const QString aclPath = _dir->filePath(QStringLiteral("acl"));
    const QString confPath = _dir->filePath(QStringLiteral("mosquitto.conf"));

    // Plain "name:password" lines, then hashed in place by mosquitto_passwd -U.
    QByteArray plain;
    for (const auto &[name, password] : _users)
        plain += name.toUtf8() + ':' + password.toUtf8() + '\n';
    if (!writeFile(passwdPath, plain, QFile::ReadOwner | QFile::WriteOwner)) {
        _lastError = QStringLiteral("cannot write the password file");
        return false;
    }
    // Without accounts the file stays empty and there is nothing to hash; as anonymous clients are
    // refused too, nobody can log in.
    if (!_users.isEmpty()) {
        QProcess hash;
        hash.start(QStringLiteral(CASHIER_MOSQUITTO_PASSWD_BIN), {QStringLiteral("-U"), passwdPath});
        if (!hash.waitForFinished(20000) || hash.exitStatus() != QProcess::NormalExit || hash.exitCode() != 0) {
            _lastError = QStringLiteral("mosquitto_passwd -U failed: ") + QString::fromLocal8Bit(hash.readAllStandardError());
            return false;
        }
    }

    QByteArray conf;
    conf += "listener " + QByteArray::number(_port) + " 127.0.0.1\n";
    conf += "allow_anonymous false\n";
    conf += "password_file " + passwdPath.toUtf8() + "\n";
    // Leaving the line out is what turns access rules off; an `acl` file from an earlier start may
    // still lie in the folder, unread.
    if (!_acl.isEmpty()) {
        if (!writeFile(aclPath, _acl.toUtf8() + '\n', QFile::ReadOwner | QFile::WriteOwner)) {
            _lastError = QStringLiteral("cannot write the ACL file");
            return false;
        }
        conf += "acl_file " + aclPath.toUtf8() + "\n";
    }
    conf += "persistence false\n";
    // When run as root the broker would switch to the "mosquitto" account, which cannot read the
    // files of this folder; naming the current account keeps it as it is.
    conf += "user " + currentUserName().toUtf8() + "\n";
    conf += "log_dest file " + _dir->filePath(QStringLiteral("mosquitto.log")).toUtf8() + "\n";
    conf += "log_type all\n";
    conf += "connection_messages true\n";
    if (!writeFile(confPath, conf, QFile::ReadOwner | QFile::WriteOwner)) {
        _lastError = QStringLiteral("cannot write the configuration");
        return false;
    }
    return true;
}

bool MosquittoBroker::waitUntilListening(int timeoutMs, qint64 logOffset)
{
    // The broker writes "running" once its listener is bound; a TCP check alone could reach
    // another process's broker on the same port.
    QDeadlineTimer deadline(timeoutMs);
    // The deadline is looked at between rounds, so a slow connection attempt can stretch the wait
    // by about a second.
    while (!deadline.hasExpired()) {
        if (!_process || _process->state() == QProcess::NotRunning)
            return false;
        if (logText().mid(logOffset).contains(QStringLiteral(" running"))) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, _port);
            if (socket.waitForConnected(1000)) {
                socket.disconnectFromHost();
                return _process->state() == QProcess::Running;
            }
        }
        QThread::msleep(10);
    }
    return false;
}

bool MosquittoBroker::start()
{
    if (isRunning())
        return true;
    _lastError.clear();
    // A freshly chosen port can be taken by another test process between the choice and the
    // broker's bind: then another port is chosen. A restart keeps its port.
    const bool fresh = _port == 0;
    for (int round = 0; round < (fresh ? 8 : 1); ++round) {
        if (fresh)
            _port = pickFreePort();
        if (_port == 0) {
            _lastError = QStringLiteral("no free loopback port");
            return false;
        }
        if (!writeFiles())
            return false;
        // Counted in characters of the decoded text, the unit mid() uses. If earlier starts left
        // 900 characters, the search for " running" begins at 900 and cannot match their lines.
        const qint64 logOffset = logText().size();
        _process = std::make_unique<QProcess>();
        _process->setProcessChannelMode(QProcess::MergedChannels);
        _process->start(QStringLiteral(CASHIER_MOSQUITTO_BIN),
                        {QStringLiteral("-c"), _dir->filePath(QStringLiteral("mosquitto.conf"))});
        if (!_process->waitForStarted(10000)) {
            _lastError = QStringLiteral("mosquitto did not start: ") + _process->errorString();
            _process.reset();
            return false;
        }
        if (waitUntilListening(15000, logOffset))
            return true;
        // Gives QProcess up to 100 ms to collect the output and a possible exit, since no event
        // loop runs here to do it; the message below reads that output.
        _process->waitForFinished(100);
        _lastError = QStringLiteral("mosquitto is not listening on port %1: %2")
                         .arg(_port)
                         .arg(QString::fromLocal8Bit(_process->readAll()) + logText().mid(logOffset));
        stop();
    }
    // Back to 0, so that the next start counts as fresh and gets its eight rounds again.
    if (fresh)
        _port = 0;
    return false;
}

void MosquittoBroker::stop()
{
    if (!_process)
        return;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (!_process->waitForFinished(5000)) {
            _process->kill();
            _process->waitForFinished(5000);
        }
    }
    _process.reset();
}

bool MosquittoBroker::restart()
{
    stop();
    return start();
}

bool MosquittoBroker::isRunning() const { return _process && _process->state() == QProcess::Running; }

QString MosquittoBroker::logText() const
{
    QFile file(_dir->filePath(QStringLiteral("mosquitto.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
