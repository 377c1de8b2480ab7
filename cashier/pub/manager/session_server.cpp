#include "pub/manager/session_server.h"

#include "net/api_client_manager.h"
#include "net/local/local_repository.h"
#include "net/request_identity.h"
#include "net/token_manager.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/user_info_manager.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"

namespace {

using Json = nlohmann::ordered_json;

SessionServer *g_server = nullptr;

Json text(const QString &value) { return Json(value.toStdString()); }
Json textOrNull(const std::optional<QString> &value) { return value ? text(*value) : Json(nullptr); }

template <class T>
std::optional<T> recordOrNull(NetResult<T> result)
{
    if (!result)
        return std::nullopt;
    return result->take();
}

} // namespace

void SessionServer::install(SessionServer *server) { g_server = server; }

SessionServer &SessionServer::instance()
{
    static SessionServer builtIn;
    return g_server ? *g_server : builtIn;
}

// The built-in operations post the server operations with their paths, key orders and flags; the
// ids are read at the moment of the call.

QCoro::Task<NetResult<AddDeviceEntity>> SessionServer::addDevice()
{
    Json body = Json::object();
    body["deviceSn"] = text(DeviceInfoUtil::instance().getDeviceId());
    body["deviceType"] = "1";
    body["mqttInstance"] = SessionHooks::instance().isNewMqttInstance() ? Json("new") : Json(nullptr);
    co_return co_await ApiClientManager::instance().requestNet<AddDeviceEntity>(
        QStringLiteral("shop/busiConfig/v1/addDevice"), std::move(body),
        RequestNetOptions{.showErrorToast = false, .showLoading = false});
}

QCoro::Task<NetResult<DevicesInfo>> SessionServer::queryDeviceInfo()
{
    Json body = Json::object();
    body["deviceSn"] = text(DeviceInfoUtil::instance().getDeviceId());
    body["deviceId"] = text(localRepository().getCashierId());
    co_return co_await ApiClientManager::instance().requestNet<DevicesInfo>(
        QStringLiteral("shop/busiConfig/v1/deviceInfo"), std::move(body),
        RequestNetOptions{.showErrorToast = true, .showLoading = false});
}

QCoro::Task<std::optional<VerificationCouponFirstList>> SessionServer::verificationCouponFirstList(
    std::optional<QString> tableId)
{
    Json body = Json::object();
    body["tableId"] = textOrNull(tableId);
    body["deviceId"] = text(localRepository().getCashierId());
    co_return recordOrNull(co_await ApiClientManager::instance().requestNet<VerificationCouponFirstList>(
        QStringLiteral("/shop/tessaryBusi/v1/verificationCouponFirstList"), std::move(body),
        RequestNetOptions{.showErrorToast = true, .showLoading = true}));
}

QCoro::Task<std::optional<UpdateVersionData>> SessionServer::versionUpdate(bool showLoading)
{
    Json body = Json::object();
    body["versionName"] = text(RequestIdentity::instance().appVersion());
    body["appType"] = "1";
    body["platformType"] = "3";
    co_return recordOrNull(co_await ApiClientManager::instance().requestNet<UpdateVersionData>(
        QStringLiteral("/shop/busiConfig/v1/queryVersion"), std::move(body),
        RequestNetOptions{.showErrorToast = true, .showLoading = showLoading}));
}

QCoro::Task<> SessionServer::loginOut()
{
    Json body = Json::object();
    body["accessToken"] = text(TokenManager::instance().accessToken);
    auto result = co_await ApiClientManager::instance().requestNet<entity::Json>(
        QStringLiteral("shop/userLogin/v1/loginOut"), std::move(body), RequestNetOptions{.showErrorToast = true});
    if (!result)
        AppToast::showToastCenter(ErrorEntity::result2Error(result).toString());
}

QCoro::Task<std::optional<GoodsSpuEntity>> SessionServer::queryGoodsSpu(QString spuId)
{
    const auto &login = UserInfoManager::instance().loginResponse();
    Json body = Json::object();
    body["merchId"] = textOrNull(login ? login->merchId : std::nullopt);
    body["shopId"] = textOrNull(login ? login->shopId : std::nullopt);
    body["spuId"] = text(spuId);
    body["source"] = "2";
    co_return recordOrNull(co_await ApiClientManager::instance().requestNet<GoodsSpuEntity>(
        QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu"), std::move(body),
        RequestNetOptions{.showErrorToast = true, .showLoading = false}));
}
