#include "net/repository/shop_config_api.h"

#include "net/repository/repository_support.h"
#include "pub/entity/call_number/call_food_pick_up_config.h"

using namespace netrepo;

namespace {

namespace op {
const Operation shopOrderDetailNet{"shop/shopManage/v1/shopOrderDetail", F(false, false)};
const Operation shopDetailByTableIdNet{"shop/shopManage/v1/shopDetailByTableId", F(false, true)};
const Operation shopOrderConfig{"shop/shopManage/v1/shopOrderConfig", F(true, false)};
const Operation getShopPaymentList{"shop/shopManage/v1/shopPaymentList", F(true, false)};
const Operation shopRemarkList{"shop/shopManage/v1/shopRemarkList", F(true, false)};
const Operation shopRemarkAdd{"shop/shopManage/v1/shopRemarkAdd", F(true, false)};
const Operation querySecondaryScreenConfig{"/shop/shopManage/v1/querySecondaryScreenConfig", F(true, false)};
const Operation queryCallNumberConfig{"shop/shopManage/v1/queryCallNumberConfig", F(true, false)};
const Operation queryDefaultCallNumberConfig{"shop/shopManage/v1/queryDefaultCallNumberConfig", F(true, false)};
const Operation updateCallNumberConfig{"shop/shopManage/v1/updateCallNumberConfig", F(true, true)};
const Operation openCredit{"shop/shopManage/v1/openCredit", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<std::optional<ShopOrderDetail>> ShopConfigApi::shopOrderDetailNet()
{
    return recordOrNull<ShopOrderDetail>(op::shopOrderDetailNet, Body().shopId().fixed("group", ""));
}

QCoro::Task<std::optional<ShopOrderDetail>> ShopConfigApi::shopDetailByTableIdNet(Text tableId)
{
    return recordOrNull<ShopOrderDetail>(op::shopDetailByTableIdNet, Body().text("tableId", tableId));
}

QCoro::Task<NetResult<PlainBaseResult>> ShopConfigApi::shopOrderConfig(Json shopBusiConfigRequest)
{
    return post<PlainBaseResult>(
        op::shopOrderConfig,
        Body().shopId().merchId().fixed("group", "MO").json("shopBusiConfigRequest", shopBusiConfigRequest));
}

QCoro::Task<std::optional<ShopPaymentList>> ShopConfigApi::getShopPaymentList()
{
    return recordOrNull<ShopPaymentList>(op::getShopPaymentList, Body().text("language", interfaceLanguage()));
}

QCoro::Task<std::optional<RemarkListEntity>> ShopConfigApi::shopRemarkList()
{
    return recordOrNull<RemarkListEntity>(op::shopRemarkList, Body());
}

QCoro::Task<NetResult<PlainBaseResult>> ShopConfigApi::shopRemarkAdd(Text remark, Text remarkTypeId)
{
    return post<PlainBaseResult>(
        op::shopRemarkAdd, Body().text("remarkTypeId", remarkTypeId).text("remark", remark).fixed("source", "1"));
}

QCoro::Task<std::optional<QuerySecondaryScreenConfig>> ShopConfigApi::querySecondaryScreenConfig()
{
    return recordOrNull<QuerySecondaryScreenConfig>(op::querySecondaryScreenConfig, RequestBody());
}

QCoro::Task<std::optional<CallFoodPickUpConfig>> ShopConfigApi::queryCallNumberConfig(Text merchId, Text shopId,
                                                                                    bool showLoading,
                                                                                    bool showErrorToast)
{
    RequestNetOptions options = withLoading(op::queryCallNumberConfig, showLoading);
    options.showErrorToast = options.showErrorToast && showErrorToast;
    return recordOrNull<CallFoodPickUpConfig>(op::queryCallNumberConfig,
                                          Body().text("shopId", shopId).text("merchId", merchId), options);
}

QCoro::Task<std::optional<CallFoodPickUpDefaultConfig>> ShopConfigApi::queryDefaultCallNumberConfig(Text merchId,
                                                                                                  Text shopId)
{
    return recordOrNull<CallFoodPickUpDefaultConfig>(op::queryDefaultCallNumberConfig,
                                          Body().text("shopId", shopId).text("merchId", merchId));
}

QCoro::Task<NetResult<PlainBaseResult>> ShopConfigApi::updateCallNumberConfig(
    Text callNumberFlag, Text callTermTypes, Text callTimes, Text merchId, Text miniNotifyFlag, Text orderExpireTime,
    Text orderSources, Text shopId, Text voiceCallFlag)
{
    return post<PlainBaseResult>(op::updateCallNumberConfig, Body()
                                                                             .text("shopId", shopId)
                                                                             .text("merchId", merchId)
                                                                             .text("callNumberFlag", callNumberFlag)
                                                                             .text("voiceCallFlag", voiceCallFlag)
                                                                             .text("orderSources", orderSources)
                                                                             .text("orderExpireTime", orderExpireTime)
                                                                             .text("miniNotifyFlag", miniNotifyFlag)
                                                                             .null("callContent")
                                                                             .text("callTimes", callTimes)
                                                                             .text("callTermTypes", callTermTypes));
}

QCoro::Task<bool> ShopConfigApi::openCredit()
{
    return succeeded<PlainBaseResult>(op::openCredit, Body());
}
