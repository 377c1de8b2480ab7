#pragma once

#include "pub/entity/base/reply_shapes.h"

// One takeaway order of the orders tab. Every field is a text but isSelfDelivery.
struct TakeAwayInfo {
    std::optional<QString> daySeq;
    std::optional<QString> busiOrderId;
    std::optional<QString> deliveryTime;
    std::optional<QString> orderTime;     // "yyyy-MM-dd HH:mm:ss"
    std::optional<QString> status;        // "0" to accept ... "8" refund requested
    std::optional<QString> deliveryType;  // "1" Meituan, "2" Eleme, "3" Douyin, else JD
    std::optional<QString> acceptOrderTime;
    std::optional<QString> userName;
    std::optional<QString> userPhone;
    std::optional<QString> amt;
    std::optional<QString> payType;
    std::optional<QString> oldStatus;
    std::optional<QString> refundStatus;  // while status is "8": "0" pending, "1" refunded, "2" refused
    std::optional<QString> finishTime;
    std::optional<QString> realAmt;
    std::optional<bool> isSelfDelivery;
    std::optional<QString> prepareTime;

    CASHIER_RECORD(TakeAwayInfo)
};

// Reply of "/shop/tessaryBusi/v1/listDeliveryOrder": one page of takeaway orders.
struct TakeAwayDetailList {
    CASHIER_PAGED_LIST_MEMBERS(TakeAwayInfo, qint64)
    CASHIER_RECORD(TakeAwayDetailList)
};
