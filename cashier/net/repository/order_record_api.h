#pragma once

#include "net/repository/server_area.h"

struct OperationLogEntity;
struct OrderDetail;
struct OrderDetailGoods;
struct OrderDetailMainEntity;
struct OrderFeeEntity;
struct PrintH5Entity;

// The order records on the merchant server: lists, details, refunds and reversals.
class OrderRecordApi : public ServerAreaOf<OrderRecordApi> {
public:
    virtual ~OrderRecordApi() = default;

    // eatType, orderStatus, paymentList and showOrderSourceList are lists of code texts; an absent
    // showOrderSourceList is sent as null (the tabs without an order-source filter).
    virtual QCoro::Task<std::optional<OrderDetailMainEntity>>
    listCashierOrder(Text beginTime, QStringList eatType, Text endTime, qint64 limit, qint64 offset,
                     QStringList orderStatus, QStringList paymentList, Text tel, Text queryTimeType, Text queryType,
                     Text shortCode, bool showLoading, std::optional<QStringList> showOrderSourceList);
    virtual QCoro::Task<std::optional<OrderDetail>> orderDetailH5(Text goodOrderNo, bool showLoading = true);
    virtual QCoro::Task<std::optional<OrderDetailGoods>> goodDetailsH5(Text goodOrderNo);
    virtual QCoro::Task<std::optional<OrderFeeEntity>> orderFee(Text goodOrderNo);
    virtual QCoro::Task<std::optional<OperationLogEntity>> listOperationLog(Text busiOrderId);
    // The server sends the tickets of typeList as print jobs afterwards.
    virtual QCoro::Task<NetResult<PrintH5Entity>> printH5(Text busiOrderId, QStringList typeList);
    virtual QCoro::Task<bool> createElectronicInvoice(Text busiOrderId);
    // Refunds the whole order.
    virtual QCoro::Task<NetResult<PlainBaseResult>> orderRefund(Text busiOrderId, Text isPrintRefundGoods,
                                                                Text isPrintRefundOrder, Text remark);
    // allSelected: "1" or "0"; refundFees and refundGoods: the refunded lines' JSON forms.
    virtual QCoro::Task<NetResult<PlainBaseResult>> partRefund(Text allSelected, qint64 amount, Text busiOrderId,
                                                               Text isPrintRefundGoods, Text isPrintRefundOrder,
                                                               std::vector<Json> refundFees,
                                                               std::vector<Json> refundGoods, Text remark);
    // The refund of every delivery-platform order.
    virtual QCoro::Task<NetResult<PlainBaseResult>> jdPartRefundOrder(Text allSelected, qint64 amount,
                                                                      Text busiOrderId, std::vector<Json> goodsList,
                                                                      Text remark);
    // Replies: ReversePostOrderModel (pay-later orders), FastFoodReverseOrderModel (pay-first ones).
    // The error tells a lost or unreadable answer from the server's refusal.
    virtual QCoro::Task<NetResult<Json>> reversePostOrder(Text busiOrderId, Text remark);
    virtual QCoro::Task<NetResult<Json>> reverseFastFoodPostOrder(Text busiOrderId, Text remark);
    virtual QCoro::Task<bool> vipOrderRefund(Text busiOrderId);
};
