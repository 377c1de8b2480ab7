#pragma once

#include "net/repository/server_area.h"

// The deposits kept on the merchant server.
class DepositApi : public ServerAreaOf<DepositApi> {
public:
    virtual ~DepositApi() = default;

    // Amounts in minor units. Replies: PlaceDepositOrderModel, EarnestMoneyListDepositModel,
    // EarnestMoneyDepositDetailModel, QueryDepositListInPayModel.
    // Shows no failure toast: the receive-deposit page reports a failure itself.
    virtual QCoro::Task<NetResult<Json>> placeDepositOrder(qint64 amount, Text authCode, Text busiOrderId,
                                                           Text cashierType, Text customerName,
                                                           Text customerPhoneCountryDialCode, Text customerPhoneNo,
                                                           Text paperVoucherNo, Text payType, Text paymentName,
                                                           Text paymentNameId, Text remark, Text requestPayId,
                                                           Text type);
    virtual QCoro::Task<NetResult<Json>> queryDepositOrderPayStatus(Text depositId, Text payId, Text requestPayId);
    virtual QCoro::Task<bool> closeDepositOrder(Text depositId, Text payId);
    virtual QCoro::Task<std::optional<Json>> listDeposit(Text createUser, Text endTime, qint64 limit, qint64 offset,
                                                         Text queryParam, Text startTime, Text status);
    virtual QCoro::Task<std::optional<Json>> queryDepositDetail(Text depositId);
    // A full refund gives no amount. A failure carries its error, so that a lost reply is told from
    // the server's refusal.
    virtual QCoro::Task<NetResult<Json>> refundDeposit(Text depositId, Text refundAll,
                                                       std::optional<qint64> refundAmount, Text refundReason,
                                                       Text refundType);
    virtual QCoro::Task<NetResult<Json>> transferDeposit(Text depositId);
    virtual QCoro::Task<std::optional<Json>> queryDepositListInPay(Text searchParam);
    // A success refreshes the table's amount left to settle before it completes. Using a deposit
    // moves money: a failure carries its error, so that a lost reply is told from a refusal.
    virtual QCoro::Task<NetResult<Json>> orderBindDeposit(Text busiOrderId, Text depositId);
    // A success refreshes the table's amount left to settle before it completes. Taking a deposit
    // off an order moves money back onto it: a failure carries its error, as binding's does.
    virtual QCoro::Task<NetResult<Json>> orderUnBindDeposit(Text busiOrderId, Text depositId);
};
