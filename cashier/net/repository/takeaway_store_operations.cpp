#include "net/repository/takeaway_store_api.h"
#include "net/repository/repository_support.h"
#include "net/repository/shop_context.h"

using namespace netrepo;

namespace {

namespace op {
// binding state (the shop detail's own shop id)
const Operation queryThirdTakeOut{"shop/shopManage/v1/queryThirdTakeOut", F(true, true)};
const Operation queryElemeTakeOut{"/shop/shopManage/v1/queryElemeTakeOut", F(true, true)};
const Operation queryDouYinTakeOut{"/shop/shopManage/v1/queryDouyinTakeOut", F(true, true)};
const Operation queryJDTakeOut{"/shop/shopManage/v1/queryJDTakeOut", F(true, true)};
// settings of a bound store
const Operation queryTakeoutShopDetail{"shop/shopManage/v1/queryTakeoutShopDetail", F(true, false)};
const Operation modifyAcceptOrderType{"shop/shopManage/v1/modifyAcceptOrderType", F(true, true)};
const Operation modifyTakeoutShopStatus{"shop/shopManage/v1/modifyTakeoutShopStatus", F(true, true)};
const Operation updateDouYinAcceptStatus{"/shop/shopManage/v1/updateDouYinAcceptStatus", F(true, true)};
// unbinding
const Operation elmShopUnbind{"/shop/shopManage/v1/elmeShopUnbind", F(true, true)};
const Operation douYinTakeoutUnBind{"/shop/shopManage/v1/douYinTakeoutUnBind", F(true, true)};
const Operation jdShopUnbind{"/shop/shopManage/v1/jdShopUnbind", F(true, true)};
// binding a store
const Operation douYinTakeoutAuthBind{"/shop/shopManage/v1/douYinTakeoutAuthBind", F(true, true)};
const Operation queryAuthInfoByJDMerchId{"shop/shopManage/v1/queryAuthInfoByJDMerchId", F(true, true)};
const Operation queryJDShopList{"/shop/shopManage/v1/queryJDShopList", F(true, true)};
const Operation queryJDShopById{"/shop/shopManage/v1/queryJDShopById", F(true, true, false)};
const Operation bindJDShop{"/shop/shopManage/v1/bindJDShop", F(true, true)};
} // namespace op

// The body of the binding questions: the shop detail's own shop id alone.
RequestBody takeawayProfileBody() { return Body().text("shopId", shopProfileId()); }

} // namespace

// ---- takeaway platform stores --------------------------------------------------------------------

QCoro::Task<NetResult<TakeoutInfo>> TakeawayStoreApi::queryThirdTakeOut(Text urlType)
{
    return post<TakeoutInfo>(op::queryThirdTakeOut, Body().text("shopId", shopProfileId()).text("urlType", urlType));
}

QCoro::Task<NetResult<TakeoutInfo>> TakeawayStoreApi::queryElemeTakeOut()
{
    return post<TakeoutInfo>(op::queryElemeTakeOut, takeawayProfileBody());
}

QCoro::Task<NetResult<TakeoutInfo>> TakeawayStoreApi::queryDouYinTakeOut()
{
    return post<TakeoutInfo>(op::queryDouYinTakeOut, takeawayProfileBody());
}

QCoro::Task<NetResult<TakeoutInfo>> TakeawayStoreApi::queryJDTakeOut()
{
    return post<TakeoutInfo>(op::queryJDTakeOut, takeawayProfileBody());
}

QCoro::Task<std::optional<QueryTakeoutShopDetailEntity>> TakeawayStoreApi::queryTakeoutShopDetail(qint64 thirdShopType)
{
    return recordOrNull<QueryTakeoutShopDetailEntity>(op::queryTakeoutShopDetail,
                                                      Body().shopId().number("thirdShopType", thirdShopType));
}

QCoro::Task<bool> TakeawayStoreApi::modifyAcceptOrderType(qint64 acceptOrderType, qint64 thirdShopType)
{
    return succeeded(op::modifyAcceptOrderType,
                     Body().shopId().number("thirdShopType", thirdShopType).number("acceptOrderType", acceptOrderType));
}

QCoro::Task<bool> TakeawayStoreApi::modifyTakeoutShopStatus(qint64 shopStatus, qint64 thirdShopType)
{
    return succeeded(op::modifyTakeoutShopStatus,
                     Body().shopId().number("thirdShopType", thirdShopType).number("shopStatus", shopStatus));
}

QCoro::Task<bool> TakeawayStoreApi::updateDouYinAcceptStatus(Text status)
{
    return succeeded(op::updateDouYinAcceptStatus, Body().shopId().text("status", status));
}

QCoro::Task<bool> TakeawayStoreApi::elmShopUnbind() { return succeeded(op::elmShopUnbind, Body().shopId()); }

QCoro::Task<bool> TakeawayStoreApi::douYinTakeoutUnBind()
{
    return succeeded(op::douYinTakeoutUnBind, Body().shopId());
}

QCoro::Task<bool> TakeawayStoreApi::jdShopUnbind() { return succeeded(op::jdShopUnbind, Body().shopId()); }

QCoro::Task<NetResult<PlainBaseResult>> TakeawayStoreApi::douYinTakeoutAuthBind(Text thirdShopId)
{
    return post<PlainBaseResult>(op::douYinTakeoutAuthBind, Body().text("thirdShopId", thirdShopId).shopId());
}

QCoro::Task<NetResult<JdshopAuthinfo>> TakeawayStoreApi::queryAuthInfoByJDMerchId(Text jdMerchId)
{
    return post<JdshopAuthinfo>(op::queryAuthInfoByJDMerchId, Body().text("jdMerchId", jdMerchId));
}

QCoro::Task<NetResult<JdShopInfo>> TakeawayStoreApi::queryJDShopList()
{
    return post<JdShopInfo>(op::queryJDShopList, takeawayProfileBody());
}

QCoro::Task<NetResult<JdShopInfo>> TakeawayStoreApi::queryJDShopById(Text jdShopId)
{
    return post<JdShopInfo>(op::queryJDShopById, Body().text("jdShopId", jdShopId));
}

QCoro::Task<bool> TakeawayStoreApi::bindJDShop(Text thirdShopId)
{
    return succeeded(op::bindJDShop, Body().text("thirdShopId", thirdShopId).text("shopId", shopProfileId()));
}
