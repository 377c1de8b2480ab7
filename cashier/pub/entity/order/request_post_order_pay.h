#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QStringList>
#include <optional>

// The body of one payment request of the dine-in checkout. Every key is sent, an empty one as
// null. "authCode" (the customer's payment code) and "token" (the credit customer's password
// check) are secrets: only `toLogString` may be logged, and it masks them.
struct RequestPostOrderPay {
    std::optional<QString> busiOrderId;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    // Pay kind; none for scan-code payments, where the server tells the kind from the code.
    std::optional<QString> payType;
    std::optional<QString> authCode;
    // Payment channel (CashierType code): "1" cash, "2" scan code, ...
    std::optional<QString> cashierType;
    // Fen; for a points payment the money value of the points.
    std::optional<qint64> amount;
    // The member's phone, or its member id when the phone is empty.
    std::optional<QString> tel;
    std::optional<QString> paymentName;
    std::optional<QString> paymentNameId;
    std::optional<QString> requestPayId;
    std::optional<qint64> couponNum;
    std::optional<QStringList> itemIdList;
    std::optional<QStringList> couponCodeList;
    std::optional<QString> couponInfo;
    std::optional<qint64> totalAmount;
    std::optional<QString> couponCode;
    std::optional<QString> couponType;
    std::optional<qint64> originPrice;
    std::optional<QString> countryDialCode;
    // The member coupon chosen at the checkout, in its JSON form.
    std::optional<entity::Json> couponEntity;
    std::optional<QString> creditUserId;
    std::optional<QString> token;
    // The split bill being paid; none when the order is not split.
    std::optional<QString> billId;
    std::optional<qint64> score;

    // A request of the logged-in merchant and shop; every other key starts empty.
    static RequestPostOrderPay forLogin();

    CASHIER_RECORD(RequestPostOrderPay)
};

// The JSON text sent as the body of a payment request.
QString requestPostOrderPayToJson(const RequestPostOrderPay &request);
