#include "net/repository/marketing_api.h"
#include "net/repository/repository_support.h"
#include "net/repository/shop_context.h"

using namespace netrepo;

namespace {

namespace op {
// activities and coupons
const Operation cashierActList{"marketing/market/v1/cashierActList", F(true, true)};
const Operation listCouponTemplate{"marketing/market-coupon/v1/listCouponTemplate", F(true, false)};
const Operation listCouponEntityByMember{"marketing/market-coupon/v1/listCouponEntityByMember", F(true, true)};
// group-buy vouchers
const Operation queryGroupPurchaseStatus{"shop/shopManage/v1/queryGroupPurchaseStatus", F(true, true)};
const Operation appVouchesVerifyPrepare{"marketing/coupon-verify/v1/appPrepare", F(true, true)};
const Operation appVouchesVerifyConsume{"marketing/coupon-verify/v1/appConsume", F(true, true)};
const Operation appVouchesVerifyList{"marketing/coupon-verify/v1/h5ListVerify", F(true, true)};
} // namespace op

// The shop detail's name; null when no detail is held.
MarketingApi::Text marketingShopName()
{
    const auto detail = heldShopDetail();
    return detail ? detail->shopName : MarketingApi::Text();
}

} // namespace

// ---- marketing activities, coupons and group-buy vouchers ----------------------------------------

QCoro::Task<NetResult<CashierActListEntity>> MarketingApi::cashierActList(bool showLoading)
{
    return post<CashierActListEntity>(op::cashierActList, RequestBody(Json::object()),
                                      withLoading(op::cashierActList, showLoading));
}

QCoro::Task<std::optional<ListCouponTemplateEntity>> MarketingApi::listCouponTemplate()
{
    return recordOrNull<ListCouponTemplateEntity>(
        op::listCouponTemplate, Body().fixed("status", "1").fixed("limit", "100").fixed("offset", "0"));
}

QCoro::Task<std::optional<ListCouponEntityMember>>
MarketingApi::listCouponEntityByMember(qint64 offset, Text memberMobile, Text memberMobileCountryDialCode)
{
    return recordOrNull<ListCouponEntityMember>(op::listCouponEntityByMember,
                                                Body()
                                                    .fixed("status", "1")
                                                    .fixed("limit", "100")
                                                    .number("offset", offset)
                                                    .text("memberMobile", memberMobile)
                                                    .text("memberMobileCountryDialCode", memberMobileCountryDialCode)
                                                    .merchId()
                                                    .shopId()
                                                    .text("shopName", marketingShopName()));
}

QCoro::Task<std::optional<VouchesVerifyMerchStatusList>>
MarketingApi::queryGroupPurchaseStatus(QStringList groupPurchaseTypeList, Text shopId)
{
    return recordOrNull<VouchesVerifyMerchStatusList>(
        op::queryGroupPurchaseStatus,
        Body().text("shopId", shopId).texts("groupPurchaseTypeList", groupPurchaseTypeList));
}

QCoro::Task<NetResult<VouchesVerifyPrepare>> MarketingApi::appVouchesVerifyPrepare(Text couponCode, Text source)
{
    return post<VouchesVerifyPrepare>(op::appVouchesVerifyPrepare,
                                      Body().text("couponCode", couponCode).text("source", source));
}

QCoro::Task<NetResult<VouchesVerifyConsume>>
MarketingApi::appVouchesVerifyConsume(Text chnOpenId, Text couponCode, std::optional<QStringList> couponCodeList,
                                      Text couponId, qint64 couponNum, Text deviceId, Text ksOrderId, Text source)
{
    return post<VouchesVerifyConsume>(op::appVouchesVerifyConsume,
                                      Body()
                                          .text("couponId", couponId)
                                          .text("couponCode", couponCode)
                                          .number("couponNum", couponNum)
                                          .text("source", source)
                                          .text("ksOrderId", ksOrderId)
                                          .texts("couponCodeList", couponCodeList)
                                          .text("deviceId", deviceId)
                                          .text("chnOpenId", chnOpenId));
}

QCoro::Task<std::optional<VouchesVerifyRecordList>>
MarketingApi::appVouchesVerifyList(std::optional<QStringList> couponTypes, Text endTime,
                                   std::optional<QStringList> optionTypes, qint64 pageNum, qint64 pageSize,
                                   Text param, bool showLoading, Text source, Text startTime)
{
    return recordOrNull<VouchesVerifyRecordList>(op::appVouchesVerifyList,
                                                 Body()
                                                     .text("source", source)
                                                     .text("param", param)
                                                     .texts("couponTypes", couponTypes)
                                                     .texts("optionTypes", optionTypes)
                                                     .text("startTime", startTime)
                                                     .text("endTime", endTime)
                                                     .number("pageNum", pageNum)
                                                     .number("pageSize", pageSize),
                                                 withLoading(op::appVouchesVerifyList, showLoading));
}
