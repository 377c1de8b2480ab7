#pragma once

#include "net/repository/server_area.h"
#include "net/repository/order_finish_options.h"

struct OrderDetailEntity;
struct PaymentEntity;
struct QueryPayListEntity;
struct QueryPayStatusEntity;
struct ReturnGoodsCalculateEntity;
struct UniversalStringReturnEntity;

struct RepositoryFinishOrderOptions : RepositoryFinishOptions {
    bool showLoading = true;
    std::optional<QStringList> verificationList; // none sends an empty list
};

// The pay-first orders on the merchant server: the priced view, the order, its payments, their
// status and refunds, the finish, and member recharge.
class PayFirstOrderApi : public ServerAreaOf<PayFirstOrderApi> {
public:
    virtual ~PayFirstOrderApi() = default;

    // requestJson: the JSON text of a RequestGoodsCalculate (requestGoodsCalculateToJson).
    virtual QCoro::Task<NetResult<ReturnGoodsCalculateEntity>> orderView(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> submitOrder(QString requestJson, bool showLoading);
    // requestJson: the JSON text of a RequestFirstPay.
    virtual QCoro::Task<NetResult<PaymentEntity>> firstPayPay(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<QueryPayStatusEntity>> queryPayStatus(Text busiOrderId, Text payId, Text requestPayId);
    virtual QCoro::Task<NetResult<PaymentEntity>> cancelPayment(qint64 amount, Text busiOrderId, Text payId,
                                                       Text refundReason = std::nullopt);
    virtual QCoro::Task<bool> closeOrder(Text busiOrderId, Text remark = std::nullopt);
    virtual QCoro::Task<NetResult<Json>> closePay(Text busiOrderId, Text payId);
    using FinishOrderOptions = RepositoryFinishOrderOptions;
    virtual QCoro::Task<NetResult<PaymentEntity>> finishOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                     Text electronicInvoice, FinishOrderOptions options = {});
    virtual QCoro::Task<NetResult<QueryPayListEntity>> listPayList(Text busiOrderId);
    virtual QCoro::Task<NetResult<OrderDetailEntity>> orderDetail(Text busiOrderId);
    // couponList: the JSON forms of the chosen coupons. Reply: MemberRechargeEntity.
    virtual QCoro::Task<NetResult<Json>> vipRecharge(qint64 cashierType, qint64 chargeAmt, Text countryDialCode,
                                                     std::vector<Json> couponList, Text growth, Text payType,
                                                     Text paymentName, Text paymentNameId, Text presentAmount,
                                                     Text rechargeType, Text ruleId, Text score, Text tel,
                                                     Text authCode = std::nullopt);
};
