#pragma once

// The shop's stalls (cashier "0", kitchen "1", label "2") with their areas, printers and tickets.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_stall {

// A ticket template of a stall.
struct TicketInfos {
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> status;
    std::optional<QString> ticketId;
    std::optional<QString> ticketName;
    std::optional<QString> ticketType;
    std::optional<qint64> printNum; // copies printed
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;

    CASHIER_RECORD(TicketInfos)
};

// A printer bound to a stall (the keys of the printer record).
struct DeviceInfos {
    std::optional<QString> brandType;
    std::optional<QString> connectStatus;
    std::optional<QString> connectType; // "1" network, "2" USB, "4" Bluetooth
    std::optional<QString> deviceId;
    std::optional<QString> deviceKey;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> deviceSn;
    std::optional<QString> deviceType;
    std::optional<QString> merchId;
    std::optional<QString> paperWidth;
    std::optional<QString> shopId;
    std::optional<QString> status;

    CASHIER_RECORD(DeviceInfos)
};

// A table area whose orders a stall prints.
struct AreaInfos {
    std::optional<QString> areaId;
    std::optional<QString> areaName;
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<qint64> sortNum;
    std::optional<QString> status;
    std::optional<qint64> updateTime;

    CASHIER_RECORD(AreaInfos)
};

} // namespace list_stall

// One stall of the stall list. A stall without areas prints for every area.
struct StallInfo {
    std::optional<QList<list_stall::AreaInfos>> areaInfos;
    std::optional<QList<list_stall::DeviceInfos>> deviceInfos;
    std::optional<QString> merchId;
    std::optional<QString> printType; // "0" whole order, "1" per portion, "2" per dish
    std::optional<QString> shopId;
    std::optional<QString> stallId;
    std::optional<QString> stallName;
    std::optional<QString> stallType;
    std::optional<QString> status;
    std::optional<QList<list_stall::TicketInfos>> ticketMaps;

    CASHIER_RECORD(StallInfo)
};

// The reply of "shop/busiConfig/v1/listStall". A default-made list has no rows (the goods editor's
// stall chooser starts from one).
struct ListStallEntity {
    std::optional<QList<StallInfo>> rows;

    CASHIER_RECORD(ListStallEntity)
};
