#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// Kitchen-display records are relayed between the server and the kitchen displays as they come:
// counts are reals (2 goes out as 2.0), times integers (a fraction is cut off), and the writers
// write every key, empty ones as null.

// One kitchen item of a push.
struct PushDTOList {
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
    std::optional<double> optNum;
    std::optional<QString> lifeCycle;
    std::optional<qint64> preparedTime;
    std::optional<qint64> cookedTime;
    std::optional<qint64> deliveredTime;
    std::optional<qint64> refundedTime;
    std::optional<QString> waitFlag;
    std::optional<QString> urgentFlag;
    std::optional<qint64> openTime;

    CASHIER_RECORD(PushDTOList)
};

// A kitchen-display push: a message of the print topic whose "msgType" is "2".
struct MqttKdsContent {
    std::optional<QString> msgType;
    std::optional<QString> msgId;
    // The kitchen display the push is for.
    std::optional<QString> kdsDeviceId;
    std::optional<QString> optType;
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<double> totalNum;
    std::optional<QString> tableDesc;
    std::optional<QList<PushDTOList>> pushDTOList;
    std::optional<QString> optKdsDeviceId;

    CASHIER_RECORD(MqttKdsContent)
};
