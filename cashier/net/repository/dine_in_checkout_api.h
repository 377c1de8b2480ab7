#pragma once

#include "net/repository/server_area.h"
#include "net/repository/order_finish_options.h"

struct PaymentEntity;

struct RepositoryPreOrderInfoOptions {
    std::optional<QString> cancelCoupon;
    std::optional<QString> countryDialCode;
    std::optional<entity::Json> couponEntity; // the chosen coupon's JSON form
    std::optional<QString> logoutMember;
    bool showErrorToast = true;
    bool showLoading = true;
    std::optional<QString> tel;
    std::optional<QString> useMemberFlag;
};

struct RepositoryHandlePostOrderBillOptions {
    std::optional<QString> initBillNum;
    std::optional<entity::Json> itemList;       // a JSON array
    std::optional<entity::Json> removebillList; // a JSON array
    bool showLoading = true;
    std::optional<QString> subBillId;
};

// The checkout of a dine-in order on the merchant server: its bill, discounts, payments, the
// finish and the split bill.
class DineInCheckoutApi : public ServerAreaOf<DineInCheckoutApi> {
public:
    virtual ~DineInCheckoutApi() = default;

    using PreOrderInfoOptions = RepositoryPreOrderInfoOptions;
    // Reply: ReturnPreviewOrderInfoEntity.
    virtual QCoro::Task<NetResult<Json>> preOrderInfo(Text busiOrderId, Text tableId, PreOrderInfoOptions options = {});
    // Reply: AfterQueryPayListEntity. Refreshes the table's amount left to settle afterwards,
    // whatever the outcome.
    virtual QCoro::Task<NetResult<Json>> queryPayList(Text busiOrderId);
    // request: the JSON form of a RequestOperateCashierDiscountEntity, sent as it is. Refreshes the
    // table's amount left to settle afterwards, whatever the outcome.
    virtual QCoro::Task<NetResult<Json>> operateCashierDiscount(Json request);
    template <class Record>
        requires requires(const Record &r) { r.toJson(); }
    QCoro::Task<NetResult<Json>> operateCashierDiscount(const Record &request)
    {
        return operateCashierDiscount(Json(request.toJson()));
    }
    // Reply: DividedOrderGoodsEntity.
    virtual QCoro::Task<NetResult<Json>> dividedOrderGoods(QString requestJson);
    // Reply: PostOrderPayEntity.
    virtual QCoro::Task<NetResult<Json>> postOrderPay(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<Json>> queryPayResult(Text busiOrderId, Text orderPayId, Text requestPayId);
    virtual QCoro::Task<NetResult<Json>> revokePostOrderPay(Text orderPayId);
    virtual QCoro::Task<NetResult<Json>> revokePostOrderScanPay(Text orderPayId, qint64 refundAmount,
                                                                Text refundReason);
    using FinishOptions = RepositoryFinishOptions;
    virtual QCoro::Task<NetResult<PaymentEntity>> finishPostOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                         Text electronicInvoice, FinishOptions options = {});
    virtual QCoro::Task<bool> printPostOrderPreviewTicket(Text busiOrderId, Text memberName, Text type);
    // Reply: ReturnPreviewPostOrderBillEntity.
    virtual QCoro::Task<std::optional<Json>> previewPostOrderBill(Text busiOrderId);
    using HandlePostOrderBillOptions = RepositoryHandlePostOrderBillOptions;
    virtual QCoro::Task<std::optional<Json>> handlePostOrderBill(Text busiOrderId, Text handleType,
                                                                 HandlePostOrderBillOptions options = {});
    // billList: the sub-bills to print (a JSON array).
    virtual QCoro::Task<bool> printPostOrderBillPreviewTicket(Json billList, Text busiOrderId, bool isPrintMainBill);
};
