#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One kitchen item of a pull: the keys of a push item without "optNum", the last eight in another
// order. Counts are reals, times integers.
struct ItemList {
    std::optional<QString> itemId;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> busiOrderId;
    std::optional<QString> goodsId;
    std::optional<double> goodsNum;
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> itemGoodsType;
    std::optional<double> preparingNum;
    std::optional<double> cookingNum;
    std::optional<double> deliveringNum;
    std::optional<double> completedNum;
    std::optional<double> refundNum;
    std::optional<QString> tableDesc;
    std::optional<QString> pickupNum;
    std::optional<QString> unitName;
    std::optional<QString> propertyValue;
    std::optional<QString> method;
    std::optional<QString> attach;
    std::optional<QString> orderSource;
    std::optional<QString> isPackageSubGoods;
    std::optional<QString> isBox;
    std::optional<QString> boxName;
    std::optional<double> boxNum;
    std::optional<QString> isAdd;
    std::optional<QString> remark;
    std::optional<qint64> createTime;
    std::optional<qint64> version;
    std::optional<QString> waitFlag;
    std::optional<QString> urgentFlag;
    std::optional<qint64> openTime;
    std::optional<QString> lifeCycle;
    std::optional<qint64> preparedTime;
    std::optional<qint64> cookedTime;
    std::optional<qint64> deliveredTime;
    std::optional<qint64> refundedTime;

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
