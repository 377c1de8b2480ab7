#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"

#include <QString>
#include <QStringList>
#include <optional>

// One payment of a pay-first order ("firstPayPay"). The shop and merchant ids are the login
// record's when the request is built. The customer's payment code and a credit customer's token
// are secrets: only the masked text form may be logged, and the body never is.
struct RequestFirstPay {
    std::optional<QString> busiOrderId;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> payType; // none for scan payments
    std::optional<QString> authCode; // the customer's payment code, trimmed
    std::optional<QString> cashierType;
    std::optional<qint64> amount;      // fen
    std::optional<qint64> discountAmt; // fen, the bill's total discount
    std::optional<QString> tel;        // the member's phone, or the member id when there is none
    std::optional<QString> paymentName;
    std::optional<QString> paymentNameId;
    std::optional<QString> requestPayId; // cashier id, milliseconds and a random number below 1000
    std::optional<qint64> couponNum;
    std::optional<QStringList> itemIdList; // the cart lines a voucher pays for
    std::optional<CouponPrepareDetail> couponInfo; // the prepared voucher; left out when absent
    std::optional<QString> countryDialCode;
    std::optional<QString> creditUserId;
    std::optional<QString> token;
    std::optional<qint64> score; // member points used

    RequestFirstPay() = default;
    // The first group is passed by every caller (a value may still be absent); the rest is optional.
    struct Args {
        std::optional<qint64> amount = {};
        std::optional<QString> busiOrderId = {};
        std::optional<QString> cashierType = {};
        std::optional<QString> countryDialCode = {};
        std::optional<QString> payType = {};
        std::optional<QString> paymentName = {};
        std::optional<QString> paymentNameId = {};
        std::optional<QString> requestPayId = {};
        std::optional<QString> tel = {};
        // optional
        std::optional<QString> authCode = {};
        std::optional<CouponPrepareDetail> couponInfo = {};
        std::optional<qint64> couponNum = {};
        std::optional<QString> creditUserId = {};
        std::optional<qint64> discountAmt = {};
        std::optional<QStringList> itemIdList = {};
        std::optional<qint64> score = {};
        std::optional<QString> token = {};
    };
    explicit RequestFirstPay(Args args);

    CASHIER_RECORD(RequestFirstPay)
};

// The request body: the JSON text of the request's map.
QString requestFirstPayToJson(const RequestFirstPay &request);
