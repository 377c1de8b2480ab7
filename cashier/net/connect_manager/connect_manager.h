#pragma once

#include "pub/log/log_config.h"

#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>
#include <functional>
#include <vector>

class AppTimer;

// A kind of network connection, as the operating system reports it.
enum class ConnectivityKind { bluetooth, wifi, ethernet, mobile, none, vpn, other };

// A failed connectivity query: a platform error, or the service missing altogether.
struct ConnectivityError {
    enum class Kind { platform, missingPlugin };
    Kind kind = Kind::platform;
    QString message;
};

using ConnectivityResult = std::expected<QList<ConnectivityKind>, ConnectivityError>;

// The operating system's connectivity state: the kinds of connection up now, the main one first.
class ConnectivitySource {
public:
    virtual ~ConnectivitySource() = default;
    virtual QCoro::Task<ConnectivityResult> checkConnectivity();
};

// The Linux layer: Qt's network information backend when it knows the reachability, otherwise the
// interfaces that are up and running with an IPv4 address (loopback left out).
class SystemConnectivitySource : public ConnectivitySource {
public:
    struct Interface {
        QString name;
        QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
        bool up = false;
        bool loopback = false;
        bool hasIpv4 = false;
    };

    QCoro::Task<ConnectivityResult> checkConnectivity() override;

    // The kinds of the usable interfaces, in order; [none] when there is none.
    static QList<ConnectivityKind> kindsOfInterfaces(const std::vector<Interface> &interfaces);
    static std::vector<Interface> systemInterfaces();
    // Maps Qt's network-information backends on a pooled thread, so that the first check (at the
    // start, on the main thread) only makes the backend and does not load its libraries.
    static void loadBackendsAhead();
};

// The program's view of the machine's network connection, polled every 30 s: changes are logged,
// a logged-in user sees a toast, the kitchen-display server of the main cashier is restarted on
// the new address, and a loss is published to the MQTT state. Polling is given up after three
// failed checks in a row, or at once when the service is missing; the last values then stay.
class ConnectManager : public QObject {
    Q_OBJECT
public:
    static constexpr int pollIntervalMs = 30'000;
    static constexpr int maxFailures = 3;

    // Created on first use; creating it starts the polling on the next turn of the event loop.
    static ConnectManager &instance();
    // The connectivity query (nullptr: the Linux layer). The caller keeps ownership.
    static void setConnectivitySource(ConnectivitySource *source);
    // The log header's network state, read from this manager (creating it on first read).
    static const LogNetworkStateProvider &logNetworkStateProvider();

    QString netType = QStringLiteral("none");
    bool isConnected = true;

    // Queries now and returns whether there is a usable connection; the kept value when polling
    // has stopped or the query fails.
    QCoro::Task<bool> isConnectedNet();

    bool pollingStopped() const { return _pollingStopped; }
    int failCount() const { return _failCount; }

    // The texts and connectedness of each kind.
    static QString netTypeOf(ConnectivityKind kind);
    static bool isUsable(ConnectivityKind kind);

private:
    ConnectManager();
    void subscriptConnectChanged();
    void _startWindowsPolling();
    QCoro::Task<> _checkConnectivityOnce();
    QCoro::Task<> _onTick();
    bool _getNetType(const QList<ConnectivityKind> &kinds);
    void _onConnectivityError(const ConnectivityError &error);
    void _logState();
    void _stopPolling();

    static ConnectManager *_ins;

    bool _pollingStopped = false;
    int _failCount = 0;
    AppTimer *_pollTimer = nullptr;
    bool _lastConnected = false;
};
