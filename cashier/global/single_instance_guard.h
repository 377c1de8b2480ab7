#pragma once

#include <QCoro/QCoroTask>
#include <QLocalServer>
#include <QObject>
#include <QPointer>

#include <functional>

// Keeps one main window per user and key: the first instance listens on a local socket; a later
// one finds it there and asks it to bring its window to the front.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // The default key is per user.
    static QString defaultKey();

    explicit SingleInstanceGuard(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when no other instance answers on the key; this process then listens on it (a stale
    // socket left by a crashed instance is taken over).
    QCoro::Task<bool> isFirstInstance();
    // Asks the running instance to bring its window to the front; its answer, empty when none came.
    QCoro::Task<QString> requestFocus();

    // In the first instance: brings the window to the front and returns the answer text for the
    // asking process. The default answers "focused".
    void setFocusHandler(std::function<QString()> handler) { _focusHandler = std::move(handler); }
    bool isListening() const { return _server && _server->isListening(); }

Q_SIGNALS:
    void focusRequested();

private:
    void onNewConnection();
    QString _key;
    QPointer<QLocalServer> _server;
    std::function<QString()> _focusHandler;
};
