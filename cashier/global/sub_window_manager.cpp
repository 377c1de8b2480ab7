/*
 * Runs the customer screen as a child process and exchanges JSON lines with it over a local
 * socket. createWindow listens first and then starts the process with the socket's name in its
 * environment; onNewConnection takes the first connection and sends what has queued up. Outgoing
 * messages pass through _pending, which keeps their order before and after the link exists. call()
 * sleeps on callSettled until its number is in _answered or its window is gone, so code that ends
 * a window must emit that signal after changing the state.
 */
#include "global/sub_window_manager.h"
#include "utils/next_signal.h"

#include "pub/log/log_work.h"
#include "utils/bounded_lines.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <QCoro/QCoroSignal>

#include <csignal>
#include <unistd.h>

SubWindowManager &SubWindowManager::instance()
{
    // Never deleted, so its destructor does not run during static teardown, when the application
    // object may already be gone.
    static SubWindowManager *manager = new SubWindowManager();
    return *manager;
}

QStringList SubWindowManager::processArguments(int windowId, const QVariantMap &arguments)
{
    // Window 1 with {"args2": 100} gives the three arguments multi_window, 1 and {"args2":100}.
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(arguments)).toJson(QJsonDocument::Compact);
    return {QStringLiteral("multi_window"), QString::number(windowId), QString::fromUtf8(json)};
}

QByteArray SubWindowManager::encode(const QString &method, const QVariantMap &arguments, int callId)
{
    QJsonObject message;
    message.insert(QStringLiteral("method"), method);
    message.insert(QStringLiteral("arguments"), QJsonObject::fromVariantMap(arguments));
    // Numbers start at 1, so 0 marks a message that expects no answer, and its line has no callId.
    if (callId > 0)
        message.insert(QStringLiteral("callId"), callId);
    // Compact JSON escapes line breaks inside texts, so the added one is the only one and marks
    // the end of the message.
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

bool SubWindowManager::createWindow(const QVariantMap &arguments, const QString &program)
{
    if (_open)
        close();
    // A customer process that went away must not end the cashier: writing to its closed link
    // would otherwise raise SIGPIPE, whose default action ends the process.
    static const bool pipeIgnored = [] { return ::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    Q_UNUSED(pipeIgnored);
    static int nextWindowId = 0;
    // The counter outlives each window and numbers are not reused, which lets call() notice that
    // its window was replaced: a call begun on window 1 stops waiting once window 2 is there.
    _windowId = ++nextWindowId;
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // A name nobody can guess: another local program cannot listen in its place or send the
    // customer screen messages of its own.
    const QString name = QStringLiteral("cashier-sub-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!_server->listen(name)) {
        LogWork::writeLog(QStringLiteral("副屏通道创建失败: ") + _server->errorString(), LogErrorType::subScreen);
        // The QPointer turns null with this, and _open is still false, so the manager is left
        // without a window.
        delete _server;
        return false;
    }
    connect(_server, &QLocalServer::newConnection, this, &SubWindowManager::onNewConnection);

    _process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(linkEnvironment), name);
    _process->setProcessEnvironment(env);
    _process->setProcessChannelMode(QProcess::ForwardedChannels);
    QProcess *process = _process;
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus) {
        LogWork::writeLog(QStringLiteral("副屏进程结束: ") + QString::number(code), LogErrorType::subScreen);
        process->deleteLater();
        // An earlier process may end after a new one was started; its end must not mark the new
        // window as closed.
        if (_process == process) {
            _open = false;
            _answered.clear();
            Q_EMIT callSettled();
            Q_EMIT closed();
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, which does the cleaning up. A
        // process that failed to start never emits finished, so that is done here.
        if (error != QProcess::FailedToStart)
            return;
        LogWork::writeLog(QStringLiteral("副屏启动失败: ") + process->errorString(), LogErrorType::subScreen);
        process->deleteLater();
        if (_process == process) {
            _open = false;
            if (_server)
                _server->close();
            _answered.clear();
            Q_EMIT callSettled();
            Q_EMIT closed();
        }
    });
    // The caller's program comes first, then the one from setProgram, then this executable.
    const QString file = !program.isEmpty() ? program : !_program.isEmpty() ? _program : QCoreApplication::applicationFilePath();
    _process->start(file,
                    processArguments(_windowId, arguments));
    _open = true;
    return true;
}

void SubWindowManager::onNewConnection()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        // One link per window: while it lives, further connections are dropped.
        if (_socket) {
            socket->deleteLater();
            continue;
        }
        _socket = socket;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const bool whole = readBoundedLines(*socket, maxLineBytes, [this](const QByteArray &line) {
                QJsonParseError error;
                const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
                if (!doc.isObject()) {
                    LogWork::writeLog(QStringLiteral("副屏消息无法解析: ") + error.errorString(), LogErrorType::subScreen);
                    return;
                }
                const QJsonObject o = doc.object();
                if (o.value(QStringLiteral("method")).toString() == QStringLiteral("done")) {
                    // Here the number sits inside the arguments, unlike in outgoing messages. A
                    // missing or non-numeric one reads as 0 and is ignored.
                    const int id = o.value(QStringLiteral("arguments")).toObject().value(QStringLiteral("callId")).toInt();
                    if (id > 0) {
                        // Stored before the signal, because the woken call looks for its number in
                        // this set.
                        _answered.insert(id);
                        Q_EMIT callSettled();
                    }
                    return;
                }
                Q_EMIT messageReceived(o.value(QStringLiteral("method")).toString(),
                                       o.value(QStringLiteral("arguments")).toObject().toVariantMap());
            });
            if (!whole)
                LogWork::writeLog(QStringLiteral("副屏消息超过%1字节，已断开").arg(maxLineBytes), LogErrorType::subScreen);
        });
        // Before connected(), so that the queued messages go out ahead of those a listener sends
        // in answer to it.
        flush();
        Q_EMIT connected();
    }
}

void SubWindowManager::flush()
{
    // Without a link the lines stay queued until onNewConnection calls this again.
    if (!_socket)
        return;
    for (const QByteArray &line : std::as_const(_pending))
        _socket->write(line);
    _pending.clear();
    _socket->flush();
}

bool SubWindowManager::send(const QString &method, const QVariantMap &arguments)
{
    if (!_open)
        return false;
    _pending << encode(method, arguments);
    flush();
    return true;
}

QCoro::Task<bool> SubWindowManager::call(QString method, QVariantMap arguments)
{
    if (!_open)
        co_return false;
    const int id = ++_nextCallId;
    const int windowId = _windowId;
    _pending << encode(method, arguments, id);
    flush();
    // The signal is shared by the waiting calls, so each checks for itself: the answer to 5 also
    // wakes call 6, which does not find its number and waits on.
    while (_open && _windowId == windowId && !_answered.contains(id)) {
        co_await NextSignal(this, &SubWindowManager::callSettled);
    }
    // Takes the number out of the set and tells whether it was there; a window that closed has
    // emptied the set, which gives false.
    co_return _answered.remove(id);
}

bool SubWindowManager::isProcessRunning() const { return _process && _process->state() != QProcess::NotRunning; }

QCoro::Task<bool> SubWindowManager::closeAndWait(int graceMs)
{
    QPointer<QProcess> process = _process;
    close();
    if (!process || process->state() == QProcess::NotRunning)
        co_return true;
    // The main window is closing: a short blocking wait is what lets the customer process end
    // before it does.
    if (!process->waitForFinished(graceMs) && process && process->state() != QProcess::NotRunning) {
        LogWork::writeLog(QStringLiteral("副屏进程未按时结束,强制结束"), LogErrorType::subScreen);
        process->kill();
        // The grace time can be spent twice: with the default 3000 ms this blocks for up to about
        // 6 seconds.
        process->waitForFinished(graceMs);
    }
    co_return !process || process->state() == QProcess::NotRunning;
}

void SubWindowManager::close()
{
    if (!_open)
        return;
    // A customer process that has not connected yet would never hear the message: once the link
    // is closed it would stay on screen with nobody to end it, so it is ended here.
    const bool linked = _socket && _socket->state() == QLocalSocket::ConnectedState;
    // Must come before _open is cleared, as send() refuses afterwards. The disconnect below still
    // lets written data go out first.
    send(QStringLiteral("close"));
    _open = false;
    if (_socket)
        _socket->disconnectFromServer();
    if (_server)
        _server->close();
    // Without a link the close message is still queued here, and would otherwise be the first
    // thing the next window receives.
    _pending.clear();
    _answered.clear();
    // Wakes the waiting calls, which find the window closed and return false. closed() follows
    // only when the process has ended.
    Q_EMIT callSettled();
    if (!linked && _process && _process->state() != QProcess::NotRunning) {
        LogWork::writeLog(QStringLiteral("副屏未连接,结束副屏进程"), LogErrorType::subScreen);
        _process->terminate();
    }
}

#include "moc_sub_window_manager.cpp"
