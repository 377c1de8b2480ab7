#pragma once

#include "utils/device_ip_util.h"

#include <QNetworkInterface>

// The shop-network address the program sees: one connected Ethernet port at 192.168.1.20, or none.
inline void useFakeLanAddress(bool connected)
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

// The machine's own network interfaces again.
inline void useSystemLanAddress() { DeviceIpUtil::setInterfaceSource(nullptr); }
