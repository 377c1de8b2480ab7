// The shop-network address seen by the device registration tests, kept apart from the request
// pipeline's headers.
#include "utils/device_ip_util.h"

#include <gtest/gtest.h>

// Replaces the interface source for the whole process until it is set again. The flag is captured
// by value because the source runs after this function has returned.
void useFakeLanAddress(bool connected)
{
    DeviceIpUtil::setInterfaceSource([connected] {
        if (!connected)
            return std::vector<DeviceIpUtil::InterfaceInfo>{};
        DeviceIpUtil::InterfaceInfo lan;
        lan.name = QStringLiteral("eth0");
        lan.type = QNetworkInterface::Ethernet;
        lan.connected = true;
        lan.addresses = {QStringLiteral("192.168.1.20")};
        return std::vector<DeviceIpUtil::InterfaceInfo>{lan};
    });
}

// Ends the effect of useFakeLanAddress; call it at the end of a test so that the fake address does
// not reach the next one.
void useSystemLanAddress() { DeviceIpUtil::setInterfaceSource(nullptr); }

TEST(LanAddressFixtureTest, TheFakeAddressIsTheConnectedOne)
{
    useFakeLanAddress(true);
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), QStringLiteral("192.168.1.20"));
    useFakeLanAddress(false);
    // With no interface the answer is absent, not an empty text.
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), std::nullopt);
    useSystemLanAddress();
}
