#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/payment_entity.h"

#include <QString>
#include <optional>

// One payment of an order; amounts are fen. A row built on the device starts all empty and gets
// only the fields it needs, by name: `PayRowsInfo{.amount = fen, .paymentName = name}` (kept an
// aggregate for that; fields not given stay empty).
struct PayRowsInfo {
    std::optional<qint64> amount = {};
    std::optional<QString> busiOrderId = {};
    std::optional<qint64> createTime = {};
    std::optional<qint64> discountAmount = {};
    std::optional<QString> merchId = {};
    std::optional<QString> orderId = {};
    // Server id of the payment: revoking, refunding and querying it go by this id.
    std::optional<QString> orderPayId = {};
    std::optional<qint64> payAmount = {};
    std::optional<QString> payId = {};
    std::optional<qint64> payTime = {};
    // Pay kind: "1" cash, "3" WeChat Pay, "4" Alipay, "5" UnionPay, "6" member balance,
    // "8"/"d" on account, "g" EMS terminal, "s" member points, group-buy voucher kinds.
    std::optional<QString> payType = {};
    std::optional<QString> paymentName = {};
    std::optional<QString> paymentNameId = {};
    std::optional<qint64> refundAmount = {};
    std::optional<QString> requestPayId = {};
    std::optional<QString> shopId = {};
    std::optional<QString> shopName = {};
    // "2" paid.
    std::optional<QString> status = {};
    std::optional<QString> type = {};
    std::optional<qint64> updateTime = {};
    std::optional<qint64> paySurplus = {};
    // Whether the pay list shows this row's member payment parts unfolded.
    std::optional<bool> showMemberPayDetail = {};
    // "2" paid; "0" and "1" not final yet; "3" to "6" failed or closed.
    std::optional<QString> payStatus = {};
    // "1" and "9" mark voucher payments.
    std::optional<QString> couponType = {};
    std::optional<QString> depositId = {};
    std::optional<QString> verificationRecordId = {};
    // Member points used; read, never written.
    std::optional<qint64> score = {};
    // Reference numbers of a payment taken on the card terminal. Held in memory only: never read
    // from nor written to JSON, but carried by copyWith.
    std::optional<EmsPayInfo> emsPayInfo = {};

    // A copy of this row with another pay status.
    PayRowsInfo copyWith(std::optional<QString> newPayStatus) const;
    // A payment made with a group-buy or platform voucher.
    bool isVoucher() const;
    // The row a checkout's scan-pay wait dialog waits on: the payment asked for and, once the
    // server has answered, what its reply said of it (none: the request was lost on the way).
    static PayRowsInfo scanWaiting(std::optional<QString> paymentName, QString requestPayId, qint64 amount,
                                   std::optional<QString> busiOrderId, const PaymentDetail *answer = nullptr);

    CASHIER_RECORD(PayRowsInfo)
};
