#pragma once

#include "net/api_client_manager.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

struct CallFoodPickUpCallNumberModel;
struct CallFoodPickUpMakingNumberModel;
struct KdsCardItemList;

// The merchant server's kitchen-display relay and call numbers. Each operation posts its request
// through the pipeline and hands back the reply as the forms of network_repository.h describe; the
// instance holds no state, and a test installs a fake of this area alone in place of it.
class KitchenDisplayApi {
public:
    using Json = entity::Json;
    using Text = std::optional<QString>;

    static KitchenDisplayApi &instance();
    // Puts `replacement` in place of the shared instance (nullptr restores it). Tests only; the
    // caller keeps ownership.
    static void install(KitchenDisplayApi *replacement);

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
