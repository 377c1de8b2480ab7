#pragma once

#include "net/error_entity.h"
#include "pub/entity/coupon/verification_coupon_first_list.h"
#include "pub/entity/device/add_device_entity.h"
#include "pub/entity/device/devices_info.h"
#include "pub/entity/device/update_version_data.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The server operations the session services use. The built-in one goes through the repository;
// tests may install their own.
class SessionServer {
public:
    virtual ~SessionServer() = default;

    // Installs the operations (nullptr restores the built-in ones). The caller keeps ownership.
    static void install(SessionServer *server);
    static SessionServer &instance();

    virtual QCoro::Task<NetResult<AddDeviceEntity>> addDevice();
    virtual QCoro::Task<NetResult<DevicesInfo>> queryDeviceInfo();
    // The vouchers verified for a table (all tables of this cash register without one); none on failure.
    virtual QCoro::Task<std::optional<VerificationCouponFirstList>> verificationCouponFirstList(
        std::optional<QString> tableId);
    // The newest published version; none when the call failed.
    virtual QCoro::Task<std::optional<UpdateVersionData>> versionUpdate(bool showLoading);
    // Ends the session on the server; the result does not matter to the caller.
    virtual QCoro::Task<> loginOut();
    // The full detail of one SPU; none when the call failed.
    virtual QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpu(QString spuId);
};
