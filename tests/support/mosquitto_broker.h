#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

// A real Debian `mosquitto` broker for tests, listening on a free port of 127.0.0.1 with a
// generated configuration and password file (anonymous clients are refused). The port is chosen at
// the first start and kept, so a stopped broker restarts on the same address. Sessions are kept in
// memory only: a restart forgets every client's subscriptions, as a real broker restart may.
class MosquittoBroker {
public:
    MosquittoBroker();
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker &) = delete;
    MosquittoBroker &operator=(const MosquittoBroker &) = delete;

    // Adds an account of the password file. Takes effect at the next start.
    void addUser(const QString &userName, const QString &password);
    // Access rules in mosquitto's ACL file syntax ("user NAME", "topic read|write|readwrite T");
    // empty (the default) lets every authenticated user read and write every topic.
    void setAcl(const QString &aclText);

    // Starts the broker and waits until it accepts TCP connections. False (with the reason in
    // lastError()) when it cannot be started.
    bool start();
    // Stops the broker (SIGTERM, then SIGKILL) and waits until it has exited.
    void stop();
    bool restart();
    bool isRunning() const;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return _port; }
    QString lastError() const { return _lastError; }
    // What the broker has logged so far (every start appends).
    QString logText() const;

private:
    bool writeFiles();
    static quint16 pickFreePort();
    bool waitUntilListening(int timeoutMs, qint64 logOffset);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QProcess> _process;
    QVector<QPair<QString, QString>> _users;
    QString _acl;
    quint16 _port = 0;
    QString _lastError;
};
