#include "pub/manager/session_server.h"

#include "net/api_client_manager.h"
#include "net/local/local_repository.h"
#include "net/network_repository.h"

namespace {
SessionServer *g_server = nullptr;
}

void SessionServer::install(SessionServer *server) { g_server = server; }

SessionServer &SessionServer::instance()
{
    static SessionServer builtIn;
    return g_server ? *g_server : builtIn;
}

QCoro::Task<NetResult<AddDeviceEntity>> SessionServer::addDevice()
{
    co_return co_await NetworkRepository::instance().addDevice();
}

QCoro::Task<NetResult<DevicesInfo>> SessionServer::queryDeviceInfo()
{
    co_return co_await NetworkRepository::instance().queryDeviceInfo();
}

// The repository has no voucher-verification operations yet; this one is posted here with the
// operation's own path, body and flags.
QCoro::Task<std::optional<VerificationCouponFirstList>> SessionServer::verificationCouponFirstList(
    std::optional<QString> tableId)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["tableId"] = tableId ? nlohmann::ordered_json(tableId->toStdString()) : nlohmann::ordered_json(nullptr);
    body["deviceId"] = localRepository().getCashierId().toStdString();
    auto result = co_await ApiClientManager::instance().requestNet<VerificationCouponFirstList>(
        QStringLiteral("/shop/tessaryBusi/v1/verificationCouponFirstList"), std::move(body),
        RequestNetOptions{.showErrorToast = true, .showLoading = true});
    if (!result)
        co_return std::nullopt;
    co_return result->take();
}

QCoro::Task<std::optional<UpdateVersionData>> SessionServer::versionUpdate(bool showLoading)
{
    co_return co_await NetworkRepository::instance().versionUpdate(showLoading);
}

QCoro::Task<> SessionServer::loginOut() { co_await NetworkRepository::instance().loginOut(); }

QCoro::Task<std::optional<GoodsSpuEntity>> SessionServer::queryGoodsSpu(QString spuId)
{
    co_return co_await NetworkRepository::instance().queryGoodsSpu(spuId);
}
