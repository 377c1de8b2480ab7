#pragma once

#include "net/repository/server_area.h"

struct CallFoodPickUpConfig;
struct CallFoodPickUpDefaultConfig;
struct QuerySecondaryScreenConfig;
struct RemarkListEntity;
struct ShopOrderDetail;
struct ShopPaymentList;

// The shop's configuration on the merchant server.
class ShopConfigApi : public ServerAreaOf<ShopConfigApi> {
public:
    virtual ~ShopConfigApi() = default;

    virtual QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetailNet();
    virtual QCoro::Task<std::optional<ShopOrderDetail>> shopDetailByTableIdNet(Text tableId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> shopOrderConfig(Json shopBusiConfigRequest);
    virtual QCoro::Task<std::optional<ShopPaymentList>> getShopPaymentList();
    virtual QCoro::Task<std::optional<RemarkListEntity>> shopRemarkList();
    virtual QCoro::Task<NetResult<PlainBaseResult>> shopRemarkAdd(Text remark, Text remarkTypeId);
    virtual QCoro::Task<std::optional<QuerySecondaryScreenConfig>> querySecondaryScreenConfig();
    // Replies: CallFoodPickUpConfig, CallFoodPickUpDefaultConfig.
    // `showErrorToast` false: the caller tells the cashier of a failure itself.
    virtual QCoro::Task<std::optional<CallFoodPickUpConfig>> queryCallNumberConfig(Text merchId, Text shopId,
                                                                                   bool showLoading,
                                                                                   bool showErrorToast = true);
    virtual QCoro::Task<std::optional<CallFoodPickUpDefaultConfig>> queryDefaultCallNumberConfig(Text merchId,
                                                                                                 Text shopId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateCallNumberConfig(Text callNumberFlag, Text callTermTypes,
                                                                           Text callTimes, Text merchId,
                                                                           Text miniNotifyFlag, Text orderExpireTime,
                                                                           Text orderSources, Text shopId,
                                                                           Text voiceCallFlag);
    virtual QCoro::Task<bool> openCredit();
};
