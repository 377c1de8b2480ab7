/*
 * Carries messages between the customer window and the main window over a local socket. Incoming
 * bytes go through readBoundedLines() to handleLine(), which ends at "close" and otherwise hands
 * the message on as messageReceived(). Outgoing messages, among them "ready" on connecting and
 * "done" after a numbered call, leave through send(). closeRequested() comes both from a "close"
 * message and from the socket disconnecting, so a listener may get it twice.
 */
#include "sub_screen/sub_window_channel.h"

#include "pub/log/log_work.h"
#include "utils/bounded_lines.h"

#include <QJsonDocument>
#include <QJsonObject>

SubWindowChannel::SubWindowChannel(int windowId, QVariantMap arguments, QObject *parent)
    : QObject(parent)
    , _windowId(windowId)
    , _arguments(std::move(arguments))
{
}

void SubWindowChannel::connectToMain(const QString &linkName)
{
    if (linkName.isEmpty())
        return;
    _socket = new QLocalSocket(this);
    connect(_socket, &QLocalSocket::readyRead, this, [this] {
        // One readyRead may bring several lines or part of one; an unfinished line stays in the
        // socket until its end arrives.
        if (_socket && !readBoundedLines(*_socket, maxLineBytes, [this](const QByteArray &line) { handleLine(line); }))
            LogWork::writeLog(QStringLiteral("副屏通道消息超过%1字节，已断开").arg(maxLineBytes), LogErrorType::subScreen);
    });
    connect(_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError) {
        LogWork::writeLog(QStringLiteral("副屏通道错误: ") + _socket->errorString(), LogErrorType::subScreen);
    });
    connect(_socket, &QLocalSocket::disconnected, this, &SubWindowChannel::closeRequested);
    // Tells the main window that this window is up.
    connect(_socket, &QLocalSocket::connected, this,
            [this] { send(QStringLiteral("ready"), {{QStringLiteral("windowId"), _windowId}}); });
    // Connecting comes after the handlers are attached, because a local connection may succeed or
    // fail within this very call.
    _socket->connectToServer(linkName);
}

void SubWindowChannel::handleLine(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // Valid JSON that is not an object, such as [1], is dropped here too.
    if (!doc.isObject()) {
        LogWork::writeLog(QStringLiteral("副屏消息无法解析: ") + error.errorString(), LogErrorType::subScreen);
        return;
    }
    const QJsonObject o = doc.object();
    const QString method = o.value(QStringLiteral("method")).toString();
    const QVariantMap arguments = o.value(QStringLiteral("arguments")).toObject().toVariantMap();
    if (method == QStringLiteral("close")) {
        Q_EMIT closeRequested();
        return;
    }
    if (method == QStringLiteral("subSymbol")) {
        const QString symbol = arguments.value(QStringLiteral("currencySymbol")).toString();
        const QString next = symbol.isEmpty() ? QStringLiteral("￥") : symbol;
        // The symbol is stored before messageReceived() goes out, so its handlers already read the
        // new one.
        if (next != _currencySymbol) {
            _currencySymbol = next;
            Q_EMIT currencySymbolChanged();
        }
    }
    Q_EMIT messageReceived(method, arguments);
    // A numbered call is answered once its handler has run to its end: the main window waits
    // for it before it sends what depends on it.
    const int callId = o.value(QStringLiteral("callId")).toInt();
    // A missing callId reads as 0 and gets no answer.
    if (callId > 0)
        send(QStringLiteral("done"), {{QStringLiteral("callId"), callId}});
}

bool SubWindowChannel::send(const QString &method, const QVariantMap &arguments)
{
    // Nothing is queued: false means the message was dropped.
    if (!_socket || _socket->state() != QLocalSocket::ConnectedState)
        return false;
    QJsonObject message;
    message.insert(QStringLiteral("method"), method);
    message.insert(QStringLiteral("arguments"), QJsonObject::fromVariantMap(arguments));
    _socket->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    _socket->flush();
    return true;
}

#include "moc_sub_window_channel.cpp"
