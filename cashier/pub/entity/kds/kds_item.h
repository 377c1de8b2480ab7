#pragma once

#include <QString>
#include <optional>

// The fields of a kitchen item that the item of a push (PushDTOList) and the item of a pull
// (ItemList) share: the same keys with the same types. Counts are reals, times integers. The two
// records list them in different orders (see kds_item_fields.h); the push item adds "optNum".
struct KdsItem {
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
    std::optional<QString> lifeCycle;
    std::optional<qint64> preparedTime;
    std::optional<qint64> cookedTime;
    std::optional<qint64> deliveredTime;
    std::optional<qint64> refundedTime;
    std::optional<QString> waitFlag;
    std::optional<QString> urgentFlag;
    std::optional<qint64> openTime;
};
