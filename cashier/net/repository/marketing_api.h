#pragma once

#include "net/repository/server_area.h"

struct CashierActListEntity;
struct ListCouponEntityMember;
struct ListCouponTemplateEntity;
struct VouchesVerifyConsume;
struct VouchesVerifyMerchStatusList;
struct VouchesVerifyPrepare;
struct VouchesVerifyRecordList;

// Marketing activities, coupons and group-buy vouchers on the merchant server.
class MarketingApi : public ServerAreaOf<MarketingApi> {
public:
    virtual ~MarketingApi() = default;

    virtual QCoro::Task<NetResult<CashierActListEntity>> cashierActList(bool showLoading = true);
    virtual QCoro::Task<std::optional<ListCouponTemplateEntity>> listCouponTemplate();
    // Sends the shop detail's shopName, null without one.
    virtual QCoro::Task<std::optional<ListCouponEntityMember>>
    listCouponEntityByMember(qint64 offset, Text memberMobile, Text memberMobileCountryDialCode);
    // groupPurchaseTypeList: platform code texts.
    virtual QCoro::Task<std::optional<VouchesVerifyMerchStatusList>>
    queryGroupPurchaseStatus(QStringList groupPurchaseTypeList, Text shopId);
    virtual QCoro::Task<NetResult<VouchesVerifyPrepare>> appVouchesVerifyPrepare(Text couponCode, Text source);
    // No couponCodeList sends null.
    virtual QCoro::Task<NetResult<VouchesVerifyConsume>>
    appVouchesVerifyConsume(Text chnOpenId, Text couponCode, std::optional<QStringList> couponCodeList, Text couponId,
                            qint64 couponNum, Text deviceId, Text ksOrderId, Text source);
    virtual QCoro::Task<std::optional<VouchesVerifyRecordList>>
    appVouchesVerifyList(std::optional<QStringList> couponTypes, Text endTime, std::optional<QStringList> optionTypes,
                         qint64 pageNum, qint64 pageSize, Text param, bool showLoading, Text source, Text startTime);
};
