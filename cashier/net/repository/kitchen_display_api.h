#pragma once

#include "net/repository/server_area.h"

struct CallFoodPickUpCallNumberModel;
struct CallFoodPickUpMakingNumberModel;
struct KdsCardItemList;

// The merchant server's kitchen-display relay and call numbers.
class KitchenDisplayApi : public ServerAreaOf<KitchenDisplayApi> {
public:
    virtual ~KitchenDisplayApi() = default;

    // The kitchen-display server relays its devices' requests through these two: the ids, the
    // operator and the item operations go as the device sent them. Neither toasts nor covers the
    // screen; failures reach the device.
    virtual QCoro::Task<NetResult<KdsCardItemList>> pullKDSItemList(QStringList deviceIdList);
    // optKdsItemDTOList: the device's item operations (a JSON array), sent as they came.
    virtual QCoro::Task<NetResult<PlainBaseResult>> optKdsItem(Text optKdsDeviceId, Text optType,
                                                               Json optKdsItemDTOList, Text optKdsUser);
    // sortType: "0" the current lists, "2" the history. Reply: CallFoodPickUpCallNumberModel.
    virtual QCoro::Task<std::optional<CallFoodPickUpCallNumberModel>> listCallNumber(Text shopId, Text merchId,
                                                                                     QStringList callStatusList,
                                                                                     Text sortType, bool showLoading);
    // Reply: CallFoodPickUpMakingNumberModel.
    virtual QCoro::Task<std::optional<CallFoodPickUpMakingNumberModel>> listMakingCallNumber(Text shopId,
                                                                                             Text merchId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateCallStatus(Text callNumberId, Text callStatus,
                                                                     bool showLoading);
};
