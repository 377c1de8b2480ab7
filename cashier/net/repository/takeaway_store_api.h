#pragma once

#include "net/repository/server_area.h"

struct JdShopInfo;
struct JdshopAuthinfo;
struct QueryTakeoutShopDetailEntity;
struct TakeoutInfo;

// The shop's takeaway-platform stores, as the merchant server binds them.
class TakeawayStoreApi : public ServerAreaOf<TakeawayStoreApi> {
public:
    virtual ~TakeawayStoreApi() = default;

    // The binding queries, queryJDShopList and bindJDShop send the shop detail's own shop id (empty
    // text without one); the other operations send the login record's. Platform codes
    // ("thirdShopType"): 1 Meituan, 2 Eleme, 7 Douyin, 9 JD.
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryThirdTakeOut(Text urlType);
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryElemeTakeOut();
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryDouYinTakeOut();
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryJDTakeOut();
    virtual QCoro::Task<std::optional<QueryTakeoutShopDetailEntity>> queryTakeoutShopDetail(qint64 thirdShopType);
    // acceptOrderType: 1 automatic, 2 by hand.
    virtual QCoro::Task<bool> modifyAcceptOrderType(qint64 acceptOrderType, qint64 thirdShopType);
    // shopStatus: 1 open, 2 closed.
    virtual QCoro::Task<bool> modifyTakeoutShopStatus(qint64 shopStatus, qint64 thirdShopType);
    // status: "1" on, "0" off.
    virtual QCoro::Task<bool> updateDouYinAcceptStatus(Text status);
    virtual QCoro::Task<bool> elmShopUnbind();
    virtual QCoro::Task<bool> douYinTakeoutUnBind();
    virtual QCoro::Task<bool> jdShopUnbind();
    virtual QCoro::Task<NetResult<PlainBaseResult>> douYinTakeoutAuthBind(Text thirdShopId);
    virtual QCoro::Task<NetResult<JdshopAuthinfo>> queryAuthInfoByJDMerchId(Text jdMerchId);
    virtual QCoro::Task<NetResult<JdShopInfo>> queryJDShopList();
    virtual QCoro::Task<NetResult<JdShopInfo>> queryJDShopById(Text jdShopId);
    virtual QCoro::Task<bool> bindJDShop(Text thirdShopId);
};
