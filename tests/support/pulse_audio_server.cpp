/*
 * Runs a private pulseaudio process whose socket, log and settings stay in one temporary folder.
 * start() clears the old socket, launches the server with its modules on the command line and
 * polls until a client can connect; when that fails it keeps the reason and cleans up through
 * stop(). The folder lives as long as the object, so the address stays the same across restarts.
 */
#include "pulse_audio_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

namespace {
// Debian's pulseaudio package.
constexpr auto pulseAudioProgram = "/usr/bin/pulseaudio";
} // namespace

PulseAudioServer::PulseAudioServer()
    : _dir(std::make_unique<QTemporaryDir>())
{
}

// Stopping here gives the server a chance to end on SIGTERM; a QProcess destroyed while running
// kills its child.
PulseAudioServer::~PulseAudioServer() { stop(); }

QString PulseAudioServer::socketPath() const { return _dir->filePath(QStringLiteral("native")); }

QString PulseAudioServer::serverAddress() const { return QStringLiteral("unix:") + socketPath(); }

QString PulseAudioServer::logText() const
{
    QFile file(_dir->filePath(QStringLiteral("pulseaudio.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

bool PulseAudioServer::start()
{
    // A second call while the server runs keeps that process and its clients.
    if (isRunning())
        return true;
    _lastError.clear();
    if (!_dir->isValid()) {
        _lastError = QStringLiteral("no temporary folder");
        return false;
    }
    // A socket file left by an earlier run would make the existence check below pass before the
    // new server has made its own.
    QFile::remove(socketPath());
    // Its own home, configuration and runtime folder: nothing of the machine's sound set-up is read
    // or changed, and a server of another test never shares a file with this one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        env.insert(QString::fromLatin1(name), _dir->path());
    // The child would otherwise inherit the address of another sound server or of the session bus
    // from the test's environment.
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    _process = std::make_unique<QProcess>();
    _process->setProcessEnvironment(env);
    _process->setWorkingDirectory(_dir->path());
    _process->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier runs of this object, so logText() covers restarts too.
    _process->setStandardOutputFile(_dir->filePath(QStringLiteral("pulseaudio.log")), QIODevice::Append);
    // The socket's module comes last, so that its socket means every device is there.
    const QString sink = QString::fromLatin1(sinkName());
    // Staying in the foreground keeps the server as the direct child that stop() signals, and the
    // idle time of -1 keeps it from exiting while no client is connected.
    _process->start(QString::fromLatin1(pulseAudioProgram),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"), QStringLiteral("--realtime=no"),
                     QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1 rate=48000 channels=2").arg(sink),
                     QStringLiteral("-L"),
                     QStringLiteral("module-remap-source master=%1.monitor source_name=%2")
                         .arg(sink, QString::fromLatin1(monitorSourceName())),
                     QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socketPath())});
    // Success means only that the program was launched; whether it accepts clients is found out by
    // the polling below.
    if (!_process->waitForStarted(10000)) {
        _lastError = QStringLiteral("pulseaudio did not start: ") + _process->errorString();
        _process.reset();
        return false;
    }
    // Polls for the socket the server makes when it is ready; a connection proves it listens.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (_process->state() == QProcess::NotRunning)
            break;
        if (QFile::exists(socketPath())) {
            QLocalSocket probe;
            probe.connectToServer(socketPath());
            // The file alone is not enough: a probe that cannot connect leads to another round
            // after 10 ms, until the 20 seconds are used up.
            if (probe.waitForConnected(1000)) {
                probe.disconnectFromServer();
                return true;
            }
        }
        QThread::msleep(10);
    }
    // Takes in the server's own log, as a module that failed to load is explained only there.
    _lastError = QStringLiteral("pulseaudio is not listening on %1: %2").arg(socketPath(), logText());
    stop();
    return false;
}

void PulseAudioServer::stop()
{
    if (!_process)
        return;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        // Up to 5 seconds for a clean exit, then SIGKILL and up to 5 more to collect the process.
        if (!_process->waitForFinished(5000)) {
            _process->kill();
            _process->waitForFinished(5000);
        }
    }
    // With no process held, isRunning() is false, a repeated stop() returns early and start() can
    // launch anew.
    _process.reset();
}

bool PulseAudioServer::isRunning() const { return _process && _process->state() == QProcess::Running; }
