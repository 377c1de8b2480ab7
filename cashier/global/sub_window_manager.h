#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QVariantMap>

// The main window's side of the customer screen: starts the customer-screen process (this
// program with "multi_window", a window id and a JSON text) and talks to it over a local socket,
// one JSON object per line: {"method": ..., "arguments": {...}}. Messages sent before the customer
// process has connected wait for it; nothing is sent while no window is open.
class SubWindowManager : public QObject {
    Q_OBJECT
public:
    // The environment variable that tells the customer process where the link listens.
    static constexpr auto linkEnvironment = "CASHIER_SUB_WINDOW_LINK";

    static SubWindowManager &instance();

    // Opens the customer-screen window with its arguments; false when it could not be started.
    // `program` defaults to this executable.
    bool createWindow(const QVariantMap &arguments, const QString &program = QString());
    bool isOpen() const { return _open; }
    int windowId() const { return _windowId; }
    QString linkName() const { return _server ? _server->serverName() : QString(); }

    // Sends one message to the customer screen; false while no window is open.
    bool send(const QString &method, const QVariantMap &arguments = {});
    // Asks the customer screen to close (without waiting) and forgets it.
    void close();

    // The argument list of a customer-screen process for a window id and its argument map.
    static QStringList processArguments(int windowId, const QVariantMap &arguments);
    static QByteArray encode(const QString &method, const QVariantMap &arguments);

Q_SIGNALS:
    void connected();
    void messageReceived(const QString &method, const QVariantMap &arguments);
    void closed();

private:
    void onNewConnection();
    void flush();
    QPointer<QLocalServer> _server;
    QPointer<QLocalSocket> _socket;
    QPointer<QProcess> _process;
    QList<QByteArray> _pending;
    bool _open = false;
    int _windowId = 0;
};
