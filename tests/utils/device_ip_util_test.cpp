/*
 * Checks which address DeviceIpUtil picks for the device and how IpNotifier takes it over. Most
 * address tests install a scripted interface list, so the result does not depend on the machine;
 * the listing test near the end reads the real interfaces. Classification by name and the private
 * ranges are checked directly, without a script.
 */
#include "qt_gtest_printers.h"
#include "utils/device_ip_util.h"

#include <gtest/gtest.h>

namespace {

using Info = DeviceIpUtil::InterfaceInfo;

// Stands in for the system's interfaces as long as it lives. The source is shared by all of
// DeviceIpUtil, so keep one script per scope: the end of an inner one would also clear the outer
// one's list.
struct InterfaceScript {
    explicit InterfaceScript(std::vector<Info> list)
    {
        // The list is captured by value, so the source stays valid after the constructor's
        // argument is gone.
        DeviceIpUtil::setInterfaceSource([list] { return list; });
    }
    ~InterfaceScript() { DeviceIpUtil::setInterfaceSource({}); }
};

} // namespace

TEST(DeviceIpUtil, EthernetLanComesFirstEvenWhenOnlyWifiIsConnected)
{
    InterfaceScript script({
        {QStringLiteral("wlp2s0"), QNetworkInterface::Wifi, true, {QStringLiteral("10.0.0.5")}},
        {QStringLiteral("enp3s0"), QNetworkInterface::Ethernet, false, {QStringLiteral("192.168.1.20")}},
    });
    const auto ranked = DeviceIpUtil::rankInterfaces({
        {QStringLiteral("wlp2s0"), QNetworkInterface::Wifi, true, {QStringLiteral("10.0.0.5")}},
        {QStringLiteral("enp3s0"), QNetworkInterface::Ethernet, false, {QStringLiteral("192.168.1.20")}},
    });
    ASSERT_EQ(ranked.size(), 2u);
    // The higher score comes first. The address order below shows that the unconnected Ethernet
    // card outranks the connected Wi-Fi.
    EXPECT_EQ(ranked[0].score(), 1100);
    EXPECT_EQ(ranked[1].score(), 1060);
    EXPECT_EQ(DeviceIpUtil::getAllConnectedIps(), (QStringList{"192.168.1.20", "10.0.0.5"}));
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), std::optional<QString>(QStringLiteral("192.168.1.20")));
}

TEST(DeviceIpUtil, PublicAfterPrivateAndUnusableAddressesSkipped)
{
    InterfaceScript script({
        {QStringLiteral("enp3s0"), QNetworkInterface::Ethernet, true,
         {QStringLiteral("8.8.4.4"), QStringLiteral("fe80::1"), QStringLiteral("169.254.3.4")}},
        {QStringLiteral("lo"), QNetworkInterface::Loopback, true, {QStringLiteral("127.0.0.1")}},
        {QStringLiteral("tun0"), QNetworkInterface::Virtual, true, {QStringLiteral("172.20.0.2"), QStringLiteral("0.1.2.3")}},
        {QStringLiteral("br0"), QNetworkInterface::Unknown, true, {QStringLiteral("172.20.0.2")}}, // seen before
    });
    // The private address comes first although its interface is virtual and the public one sits on
    // Ethernet. Link-local, loopback and 0.x addresses drop out, and the address held by two
    // interfaces is listed once.
    EXPECT_EQ(DeviceIpUtil::getAllConnectedIps(), (QStringList{"172.20.0.2", "8.8.4.4"}));
}

TEST(DeviceIpUtil, NamesClassifyWhenTheSystemGivesNoType)
{
    const auto kind = [](const char *name, QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown) {
        return DeviceIpUtil::_classifyInterface({QString::fromUtf8(name), type, true, {}});
    };
    using K = DeviceIpUtil::_InterfaceKind;
    EXPECT_EQ(kind("以太网 2"), K::ethernet);
    EXPECT_EQ(kind("本地连接"), K::ethernet);
    EXPECT_EQ(kind("ETH0"), K::ethernet);
    EXPECT_EQ(kind("WLAN"), K::wifi);
    EXPECT_EQ(kind("无线网络连接"), K::wifi);
    // With no type from the system this name is not recognised; the next line shows that a given
    // type settles it.
    EXPECT_EQ(kind("enp3s0"), K::other);
    EXPECT_EQ(kind("enp3s0", QNetworkInterface::Ethernet), K::ethernet);
    // Ieee80211 is Qt's alias for Wifi.
    EXPECT_EQ(kind("wlp2s0", QNetworkInterface::Ieee80211), K::wifi);
}

TEST(DeviceIpUtil, PrivateLanRanges)
{
    // The 172 block is private from 172.16 to 172.31, so both edges are tried here and their outer
    // neighbours below.
    for (const char *ip : {"10.1.2.3", "172.16.0.1", "172.31.255.1", "192.168.0.1"})
        EXPECT_TRUE(DeviceIpUtil::_isPrivateLan(QString::fromUtf8(ip))) << ip;
    for (const char *ip : {"172.15.0.1", "172.32.0.1", "192.169.0.1", "11.0.0.1", "10.0.0", "x.y.z.w"})
        EXPECT_FALSE(DeviceIpUtil::_isPrivateLan(QString::fromUtf8(ip))) << ip;
}

TEST(DeviceIpUtil, NoUsableAddressGivesNone)
{
    InterfaceScript script({{QStringLiteral("lo"), QNetworkInterface::Loopback, true, {QStringLiteral("127.0.0.1")}}});
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), std::nullopt);
    IpNotifier notifier;
    int changes = 0;
    QObject::connect(&notifier, &IpNotifier::ipChanged, [&] { ++changes; });
    notifier.getIp();
    EXPECT_EQ(notifier.state(), std::nullopt);
    // The state was empty before and stays empty, so no signal may be sent.
    EXPECT_EQ(changes, 0);
}

TEST(DeviceIpUtil, NotifierTakesTheChosenAddress)
{
    InterfaceScript script({{QStringLiteral("eth0"), QNetworkInterface::Ethernet, true, {QStringLiteral("192.168.8.8")}}});
    IpNotifier notifier;
    notifier.getIp();
    // Read straight after getIp() with no event loop in between, so the address must be set by the
    // time it returns.
    EXPECT_EQ(notifier.ip(), QStringLiteral("192.168.8.8"));
}

TEST(DeviceIpUtil, RealSystemListingNeverListsLoopback)
{
    // Also passes on a machine without any address, where the loop body does not run.
    for (const QString &ip : DeviceIpUtil::getAllConnectedIps())
        EXPECT_FALSE(ip.startsWith(QStringLiteral("127."))) << ip.toStdString();
}
