/*
 * Forwards each session operation to the matching repository API and hands its result back
 * unchanged. Callers go through instance(), which picks the installed server or the built-in one
 * on every call, so an override of a virtual method takes effect without touching them.
 */
#include "pub/manager/session_server.h"

#include "net/repository/device_api.h"
#include "net/repository/goods_api.h"
#include "net/repository/login_api.h"
#include "net/repository/voucher_api.h"

namespace {
// Not owned: an installed server must outlive its use, or be replaced with install(nullptr) before
// it is destroyed.
SessionServer *g_server = nullptr;
}

void SessionServer::install(SessionServer *server) { g_server = server; }

SessionServer &SessionServer::instance()
{
    static SessionServer builtIn;
    // The pointer is read on each call, so a reference obtained before install() still refers to
    // the previous server.
    return g_server ? *g_server : builtIn;
}

QCoro::Task<NetResult<AddDeviceEntity>> SessionServer::addDevice()
{
    co_return co_await DeviceApi::instance().addDevice();
}

QCoro::Task<NetResult<DevicesInfo>> SessionServer::queryDeviceInfo()
{
    co_return co_await DeviceApi::instance().queryDeviceInfo();
}

QCoro::Task<std::optional<VerificationCouponFirstList>> SessionServer::verificationCouponFirstList(
    std::optional<QString> tableId)
{
    co_return co_await VoucherApi::instance().verificationCouponFirstList(tableId);
}

QCoro::Task<std::optional<UpdateVersionData>> SessionServer::versionUpdate(bool showLoading)
{
    co_return co_await DeviceApi::instance().versionUpdate(showLoading);
}

QCoro::Task<> SessionServer::loginOut() { co_await LoginApi::instance().loginOut(); }

QCoro::Task<std::optional<GoodsSpuEntity>> SessionServer::queryGoodsSpu(QString spuId)
{
    co_return co_await GoodsApi::instance().queryGoodsSpu(spuId);
}
