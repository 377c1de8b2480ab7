#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/kds/kds_item.h"

#include <QList>
#include <QString>
#include <optional>

// One kitchen item of a pull: the keys of a push item without "optNum", the last eight in another
// order.
struct ItemList : KdsItem {
    CASHIER_RECORD(ItemList)
};

// The kitchen items of one display device.
struct KdsDeviceItemVoList {
    std::optional<QString> deviceId;
    std::optional<QList<ItemList>> itemList;

    CASHIER_RECORD(KdsDeviceItemVoList)
};

// Reply of the kitchen item pull: one entry per requested device.
struct KdsCardItemList {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<KdsDeviceItemVoList>> kdsDeviceItemVoList;

    CASHIER_RECORD(KdsCardItemList)
};
