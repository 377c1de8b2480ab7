#include "pub/manager/session_server.h"

#include "net/api_client_manager.h"
#include "net/local/local_repository.h"

namespace {
SessionServer *g_server = nullptr;

ErrorEntity notWired(const QString &path)
{
    return ErrorEntity::createErrorEntity(QStringLiteral("repository not available"), QStringLiteral("--"), path, false,
                                          {}, NetReply());
}
} // namespace

void SessionServer::install(SessionServer *server) { g_server = server; }

SessionServer &SessionServer::instance()
{
    static SessionServer builtIn;
    return g_server ? *g_server : builtIn;
}

QCoro::Task<NetResult<AddDeviceEntity>> SessionServer::addDevice()
{
    co_return std::unexpected(notWired(QStringLiteral("shop/busiConfig/v1/addDevice")));
}

QCoro::Task<NetResult<DevicesInfo>> SessionServer::queryDeviceInfo()
{
    co_return std::unexpected(notWired(QStringLiteral("shop/busiConfig/v1/deviceInfo")));
}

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
    (void)showLoading;
    co_return std::nullopt;
}

QCoro::Task<> SessionServer::loginOut() { co_return; }

QCoro::Task<std::optional<GoodsSpuEntity>> SessionServer::queryGoodsSpu(QString spuId)
{
    (void)spuId;
    co_return std::nullopt;
}
