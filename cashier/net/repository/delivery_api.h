#pragma once

#include "net/repository/server_area.h"

struct SumDeliveryStatus;
struct TakeAwayDetailList;

// The delivery-platform orders, as the merchant server relays them.
class DeliveryApi : public ServerAreaOf<DeliveryApi> {
public:
    virtual ~DeliveryApi() = default;

    // deliveryType is the order's platform code: "1" Meituan, "2" Eleme, "3" Douyin, any other JD.
    virtual QCoro::Task<std::optional<SumDeliveryStatus>> sumDeliveryStatus();
    // type "" asks for every type.
    virtual QCoro::Task<std::optional<TakeAwayDetailList>> listDeliveryOrder(Text endTime, qint64 limit, qint64 offset,
                                                                             Text orderOrPhone, bool showLoading,
                                                                             Text startTime, Text status, Text type);
    virtual QCoro::Task<bool> acceptOrder(Text busiOrderId, Text deliveryType);
    virtual QCoro::Task<bool> cookingFinished(Text busiOrderId, Text deliveryType);
    // The scan of a finished order's bar code; shows no failure toast (the scan shows its own).
    virtual QCoro::Task<NetResult<PlainBaseResult>> businessTrendCookingFinished(Text barCode, Text deliveryType);
    virtual QCoro::Task<bool> jdSelfFinishedOrder(Text busiOrderId);
    virtual QCoro::Task<bool> syncDeliveryStatus(Text behavior, Text busiOrderId);
    virtual QCoro::Task<bool> cancelMeituanOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                 std::optional<QStringList> typeList = std::nullopt);
    virtual QCoro::Task<bool> jDDisAcceptOrder(Text busiOrderId, Text reason);
    virtual QCoro::Task<bool> douyinDisagreeAcceptOrder(Text busiOrderId, Text reason);
    // Agrees to a customer's refund request; a null reason is sent as "同意".
    virtual QCoro::Task<bool> acceptRefundOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                QStringList typeList);
    // Refuses a customer's refund request. Meituan, Eleme and Douyin only: for any other platform
    // nothing is posted and the answer is false.
    virtual QCoro::Task<bool> cancelMeituanRefundOrder(Text busiOrderId, Text deliveryType, Text reason);
};
