#include "net/repository/kitchen_display_api.h"

#include "net/repository/repository_support.h"
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"

using namespace netrepo;

namespace {

namespace op {
// Relayed for the kitchen displays: their failures go back to the device, never to the cashier.
const Operation pullKDSItemList{"shop/busiConfig/v1/pullKDSItemList", F(false, false)};
const Operation optKdsItem{"shop/busiConfig/v1/optKdsItem", F(false, false)};
const Operation listCallNumber{"shop/busiConfig/v1/listCallNumber", F(true, true)};
const Operation listMakingCallNumber{"shop/busiConfig/v1/listMakingCallNumber", F(true, false)};
const Operation updateCallStatus{"shop/busiConfig/v1/updateCallStatus", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<NetResult<KdsCardItemList>> KitchenDisplayApi::pullKDSItemList(QStringList deviceIdList)
{
    return post<KdsCardItemList>(op::pullKDSItemList, Body().texts("deviceIdList", deviceIdList));
}

QCoro::Task<NetResult<PlainBaseResult>> KitchenDisplayApi::optKdsItem(Text optKdsDeviceId, Text optType,
                                                                      Json optKdsItemDTOList, Text optKdsUser)
{
    return post<PlainBaseResult>(op::optKdsItem, Body()
                                                     .text("optKdsDeviceId", optKdsDeviceId)
                                                     .text("optType", optType)
                                                     .json("optKdsItemDTOList", optKdsItemDTOList)
                                                     .text("optKdsUser", optKdsUser));
}

QCoro::Task<std::optional<CallFoodPickUpCallNumberModel>> KitchenDisplayApi::listCallNumber(Text shopId, Text merchId,
                                                                   QStringList callStatusList, Text sortType,
                                                                   bool showLoading)
{
    return recordOrNull<CallFoodPickUpCallNumberModel>(op::listCallNumber,
                              Body()
                                  .text("shopId", shopId)
                                  .text("merchId", merchId)
                                  .texts("callStatusList", callStatusList)
                                  .null("startTime")
                                  .null("endTime")
                                  .text("sortType", sortType)
                                  .null("callNumber"),
                              withLoading(op::listCallNumber, showLoading));
}

QCoro::Task<std::optional<CallFoodPickUpMakingNumberModel>> KitchenDisplayApi::listMakingCallNumber(Text shopId,
                                                                                                  Text merchId)
{
    return recordOrNull<CallFoodPickUpMakingNumberModel>(op::listMakingCallNumber, Body().text("shopId", shopId).text("merchId", merchId));
}

QCoro::Task<NetResult<PlainBaseResult>> KitchenDisplayApi::updateCallStatus(Text callNumberId, Text callStatus,
                                                                            bool showLoading)
{
    return post<PlainBaseResult>(op::updateCallStatus,
                                 Body().text("callNumberId", callNumberId).text("callStatus", callStatus),
                                 withLoading(op::updateCallStatus, showLoading));
}
