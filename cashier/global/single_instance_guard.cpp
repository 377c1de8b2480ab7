#include "global/single_instance_guard.h"

#include "utils/bounded_lines.h"

#include "launch/launch_names.h"

#include <QCoro/QCoroLocalSocket>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr auto focusCommand = "focus\n";
constexpr int connectTimeoutMs = 1000;
constexpr int answerTimeoutMs = 3000;
// The command and its answer are a word each: a peer that sends more is not a start of this program.
constexpr qint64 maxCommandBytes = 4096;

// A local connect settles at once when nobody listens (no socket, or a refused one); only a busy
// listener leaves it pending, and then it is awaited.
QCoro::Task<bool> connectTo(QLocalSocket &socket, QString key)
{
    socket.connectToServer(key);
    if (socket.state() == QLocalSocket::ConnectingState)
        co_return co_await qCoro(socket).waitForConnected(connectTimeoutMs);
    co_return socket.state() == QLocalSocket::ConnectedState;
}
} // namespace

QString SingleInstanceGuard::defaultKey() { return LaunchNames::defaultInstanceKey(); }

SingleInstanceGuard::SingleInstanceGuard(QString key, QObject *parent)
    : QObject(parent)
    , _key(std::move(key))
    , _focusHandler([] { return QStringLiteral("focused"); })
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (_server)
        _server->close();
}

QCoro::Task<bool> SingleInstanceGuard::isFirstInstance()
{
    {
        QLocalSocket probe;
        if (co_await connectTo(probe, _key)) {
            probe.disconnectFromServer();
            co_return false;
        }
    }
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(_key)) {
        // Nobody answered, so the socket is a leftover of an instance that died.
        QLocalServer::removeServer(_key);
        if (!_server->listen(_key))
            throw std::runtime_error(_server->errorString().toStdString());
    }
    connect(_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    co_return true;
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // A later start sends one short command; anything longer is not one.
            readBoundedLines(*socket, maxCommandBytes, [this, socket](const QByteArray &line) {
                if (line + '\n' == focusCommand) {
                    Q_EMIT focusRequested();
                    socket->write(_focusHandler().toUtf8() + '\n');
                    socket->flush();
                }
            });
        });
    }
}

QCoro::Task<QString> SingleInstanceGuard::requestFocus()
{
    QLocalSocket socket;
    if (!co_await connectTo(socket, _key))
        co_return QString();
    socket.write(focusCommand);
    socket.flush();
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() <= maxCommandBytes) {
        if (!socket.bytesAvailable() && !co_await qCoro(socket).waitForReadyRead(answerTimeoutMs))
            break;
        answer += socket.read(maxCommandBytes + 1 - answer.size());
    }
    if (answer.size() > maxCommandBytes)
        co_return QString();
    co_return QString::fromUtf8(answer).trimmed();
}

#include "moc_single_instance_guard.cpp"
