/*
 * Finds this machine's IPv4 addresses and orders them by how likely each is to be the shop's LAN
 * address. Interfaces come from the system or from a replacement source, are classified by kind,
 * filtered and scored in rankInterfaces, and leave as a list of address texts. getConnectedIp
 * takes the first of that list, and IpNotifier keeps it as state and signals when it changes.
 */
#include "utils/device_ip_util.h"

#include "pub/log/log_work.h"

#include <QHostAddress>

#include <algorithm>
#include <exception>
#include <set>

namespace {

// Empty by default, which makes getAllConnectedIps use systemInterfaces.
std::function<std::vector<DeviceIpUtil::InterfaceInfo>()> &interfaceSource()
{
    static std::function<std::vector<DeviceIpUtil::InterfaceInfo>()> source;
    return source;
}

std::vector<DeviceIpUtil::InterfaceInfo> systemInterfaces()
{
    std::vector<DeviceIpUtil::InterfaceInfo> out;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        DeviceIpUtil::InterfaceInfo info;
        info.name = iface.humanReadableName().isEmpty() ? iface.name() : iface.humanReadableName();
        info.type = iface.type();
        const auto flags = iface.flags();
        // Both flags are needed: an interface can be enabled without being operational.
        info.connected = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            info.addresses << entry.ip().toString();
        out.push_back(std::move(info));
    }
    return out;
}

// Expects a name already in lower case; only the words are lowered here.
bool containsAny(const QString &name, std::initializer_list<const char16_t *> words)
{
    for (const auto *w : words)
        if (name.contains(QString::fromUtf16(w).toLower()))
            return true;
    return false;
}

} // namespace

// The weights rank private range first, then kind, then activity. A private address scores at
// least 1000 while any other reaches at most 110, so active private Wi-Fi (1060) beats active
// public Ethernet (110). Within one range, idle Ethernet (100) still beats active Wi-Fi (60).
int DeviceIpUtil::_InterfaceCandidate::score() const
{
    int s = isPrivateLan ? 1000 : 0;
    if (kind == _InterfaceKind::ethernet)
        s += 100;
    else if (kind == _InterfaceKind::wifi)
        s += 50;
    if (isActive)
        s += 10;
    return s;
}

DeviceIpUtil::_InterfaceKind DeviceIpUtil::_classifyInterface(const InterfaceInfo &interface)
{
    // Linux names such as enp3s0 or wlp2s0 match none of the words, so the system's own type
    // comes first.
    switch (interface.type) {
    case QNetworkInterface::Ethernet: return _InterfaceKind::ethernet;
    case QNetworkInterface::Wifi: return _InterfaceKind::wifi; // also Ieee80211
    default: break;
    }
    const QString name = interface.name.toLower();
    // Ethernet words are tested first, so a name holding words of both kinds, such as "vEthernet
    // (WLAN)", counts as Ethernet.
    if (containsAny(name, {u"eth", u"以太网", u"本地连接"}))
        return _InterfaceKind::ethernet;
    if (containsAny(name, {u"wifi", u"wi-fi", u"wlan", u"wireless", u"无线"}))
        return _InterfaceKind::wifi;
    return _InterfaceKind::other;
}

bool DeviceIpUtil::_isPrivateLan(const QString &address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    int first = parts[0].toInt(&ok);
    if (!ok)
        first = -1;
    int second = parts[1].toInt(&ok);
    if (!ok)
        second = -1;
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}

std::vector<DeviceIpUtil::_InterfaceCandidate> DeviceIpUtil::rankInterfaces(const std::vector<InterfaceInfo> &interfaces)
{
    // The system reports a connection of a kind when an interface of that kind is up.
    bool ethernetConnected = false;
    bool wifiConnected = false;
    // This pass must finish before any candidate is built, because activity is decided per kind
    // and not per interface: one connected Ethernet interface marks the addresses of all Ethernet
    // interfaces active. Kind "other" is never active.
    for (const auto &iface : interfaces) {
        if (!iface.connected)
            continue;
        const auto kind = _classifyInterface(iface);
        ethernetConnected |= kind == _InterfaceKind::ethernet;
        wifiConnected |= kind == _InterfaceKind::wifi;
    }

    std::vector<_InterfaceCandidate> candidates;
    std::set<QString> taken;
    for (const auto &iface : interfaces) {
        const auto kind = _classifyInterface(iface);
        for (const QString &text : iface.addresses) {
            const QHostAddress address(text);
            // Text that does not parse as an address has no IPv4 protocol either, so it is dropped
            // here along with IPv6.
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback())
                continue;
            const QString ip = address.toString();
            // 169.254 addresses are link-local, typically self-assigned when no DHCP server
            // answered, so other machines on the shop network are unlikely to reach them.
            if (ip.startsWith(QStringLiteral("0.")) || ip.startsWith(QStringLiteral("169.254.")))
                continue;
            // An address listed twice stays with the interface that came first, and takes its kind
            // from there.
            if (!taken.insert(ip).second)
                continue;
            const bool active = (kind == _InterfaceKind::ethernet && ethernetConnected)
                || (kind == _InterfaceKind::wifi && wifiConnected);
            candidates.push_back({ip, kind, _isPrivateLan(ip), active});
        }
    }
    // The stable sort keeps the system's order among equal scores, so the same input gives the
    // same first address.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto &a, const auto &b) { return a.score() > b.score(); });
    return candidates;
}

QStringList DeviceIpUtil::getAllConnectedIps()
{
    try {
        const auto &source = interfaceSource();
        QStringList out;
        for (const auto &c : rankInterfaces(source ? source() : systemInterfaces()))
            out << c.address;
        return out;
    } catch (const std::exception &e) {
        // A failure becomes an empty list, so getConnectedIp reports it as no address found.
        LogWork::writeLog(QStringLiteral("获取 IP 失败: ") + QString::fromUtf8(e.what()), LogErrorType::socketConnect);
        return {};
    }
}

std::optional<QString> DeviceIpUtil::getConnectedIp()
{
    const QStringList ips = getAllConnectedIps();
    if (ips.isEmpty()) {
        LogWork::writeLog(QStringLiteral("未找到有有效IP的网络接口"), LogErrorType::socketConnect);
        return std::nullopt;
    }
    return ips.first();
}

void DeviceIpUtil::setInterfaceSource(std::function<std::vector<InterfaceInfo>()> source)
{
    interfaceSource() = std::move(source);
}

void IpNotifier::getIp()
{
    const auto ip = DeviceIpUtil::getConnectedIp();
    // Two empty states compare equal, so repeated calls without a network emit nothing. Losing the
    // address does count as a change.
    if (ip == _state)
        return;
    // Stored before the signal, so that slots reading ip get the new address.
    _state = ip;
    Q_EMIT ipChanged();
}

#include "moc_device_ip_util.cpp"
