#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QVariantMap>

#include <QCoro/QCoroTask>

// The main window's side of the customer screen: starts the customer-screen process (this
// program with "multi_window", a window id and a JSON text) and talks to it over a local socket,
// one JSON object per line: {"method": ..., "arguments": {...}}. Messages sent before the customer
// process has connected wait for it; nothing is sent while no window is open.
class SubWindowManager : public QObject {
    Q_OBJECT
public:
    // The environment variable that tells the customer process where the link listens.
    static constexpr auto linkEnvironment = "CASHIER_SUB_WINDOW_LINK";
    // The customer window answers with short notices; a line past this ends the link.
    static constexpr qint64 maxLineBytes = 64 * 1024;

    static SubWindowManager &instance();

    // Opens the customer-screen window with its arguments; false when it could not be started.
    // `program` defaults to this executable.
    bool createWindow(const QVariantMap &arguments, const QString &program = QString());
    // The program started as the customer screen (this executable when empty).
    void setProgram(const QString &program) { _program = program; }
    bool isOpen() const { return _open; }
    int windowId() const { return _windowId; }
    QString linkName() const { return _server ? _server->serverName() : QString(); }

    // Sends one message to the customer screen; false while no window is open.
    bool send(const QString &method, const QVariantMap &arguments = {});
    // Sends one numbered message and waits until the customer screen answers "done" for it (it
    // has then handled the message to its end). False when no window is open or the window went
    // away before it answered.
    QCoro::Task<bool> call(QString method, QVariantMap arguments);
    // Asks the customer screen to close (without waiting) and forgets it.
    void close();
    // Asks the customer screen to close and waits until its process has ended (ending it when it
    // does not within `graceMs`). True when no customer process runs any more.
    QCoro::Task<bool> closeAndWait(int graceMs = 3000);
    // Whether the customer-screen process is still running.
    bool isProcessRunning() const;

    // The argument list of a customer-screen process for a window id and its argument map.
    static QStringList processArguments(int windowId, const QVariantMap &arguments);
    static QByteArray encode(const QString &method, const QVariantMap &arguments, int callId = 0);

Q_SIGNALS:
    void connected();
    void messageReceived(const QString &method, const QVariantMap &arguments);
    void closed();
    // A numbered call was answered or can no longer be (the window went away).
    void callSettled();

private:
    void onNewConnection();
    void flush();
    QPointer<QLocalServer> _server;
    QPointer<QLocalSocket> _socket;
    QPointer<QProcess> _process;
    QList<QByteArray> _pending;
    bool _open = false;
    int _windowId = 0;
    int _nextCallId = 0;
    QString _program;
    QSet<int> _answered;
};
