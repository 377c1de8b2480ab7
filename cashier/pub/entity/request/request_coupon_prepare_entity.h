#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QStringList>
#include <optional>

// A group-buy voucher code to check against the cart before it pays. The shop and merchant ids are
// the login record's at the moment the JSON is made.
struct RequestCouponPrepareEntity {
    std::optional<QString> couponCode; // the scanned or typed code
    std::optional<QStringList> skuIdList; // every cart line's SKU id, the empty text for a line without one
    std::optional<QString> source;        // coupon source of the voucher platform

    RequestCouponPrepareEntity() = default;
    RequestCouponPrepareEntity(std::optional<QString> couponCode, std::optional<QStringList> skuIdList,
                               std::optional<QString> source);

    CASHIER_RECORD(RequestCouponPrepareEntity)
};

// The request body: the JSON text of the request's map.
QString requestCouponPrepareEntityToJson(const RequestCouponPrepareEntity &request);
