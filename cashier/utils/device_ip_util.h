#pragma once

#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Where a real IP resolution was made for: the merchant-API host or the MQTT broker host.
enum class IpSource { http, mqtt };

namespace IpSourceValue {
inline QString name(IpSource source) { return source == IpSource::http ? QStringLiteral("http") : QStringLiteral("mqtt"); }
} // namespace IpSourceValue

// Lists this machine's IPv4 addresses with the one most likely to be the shop LAN address first.
class DeviceIpUtil {
public:
    enum class _InterfaceKind { ethernet, wifi, other };

    // One network interface as the listing sees it.
    struct InterfaceInfo {
        QString name;            // "enp3s0", "wlan0", "以太网 2"
        QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
        bool connected = false;  // up and running
        QStringList addresses;   // every address text, IPv4 and IPv6, in the system's order
    };

    struct _InterfaceCandidate {
        QString address;
        _InterfaceKind kind = _InterfaceKind::other;
        bool isPrivateLan = false;
        bool isActive = false;
        int score() const;
    };

    // The ordered candidate addresses; never fails.
    static QStringList getAllConnectedIps();
    // The first candidate, or none (logged).
    static std::optional<QString> getConnectedIp();

    // The ranking itself, over a given list of interfaces.
    static std::vector<_InterfaceCandidate> rankInterfaces(const std::vector<InterfaceInfo> &interfaces);
    // The kind reported by the system first; the interface name only when the system says nothing.
    static _InterfaceKind _classifyInterface(const InterfaceInfo &interface);
    static bool _isPrivateLan(const QString &address);

    // Replaces the system's interface list (tests); an empty function restores it.
    static void setInterfaceSource(std::function<std::vector<InterfaceInfo>()> source);
};

// The chosen address as observable state for the screens; none at creation.
class IpNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
public:
    explicit IpNotifier(QObject *parent = nullptr) : QObject(parent) {}
    std::optional<QString> state() const { return _state; }
    QString ip() const { return _state.value_or(QString()); }
    // Sets the state to DeviceIpUtil::getConnectedIp's answer.
    Q_INVOKABLE void getIp();

Q_SIGNALS:
    void ipChanged();

private:
    std::optional<QString> _state;
};
