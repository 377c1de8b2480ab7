#include "net/repository/login_api.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/repository_support.h"
#include "net/repository_hooks.h"
#include "net/token_manager.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"
#include "utils/db_utils.h"
#include "utils/device_info_util.h"

using namespace netrepo;

namespace {

namespace op {
const Operation genKeyAndRandom{"shop/userLogin/v1/genKeyAndRandom", F(true, false)};
const Operation login{"shop/userLogin/v1/login", F(true, false)};
const Operation loginAuth{"/shop/userLogin/v1/loginAuth", F(true, false)};
const Operation loginOut{"shop/userLogin/v1/loginOut", F(true, true)};
const Operation getallStaffList{"/shop/userManage/v1/allStaffList", F(true, false)};
const Operation getStaffList{"/shop/userManage/v1/staffList", F(true, false)};
const Operation updatePwd{"shop/userManage/v1/updatePwd", F(true, true)};
const Operation messageList{"/shop/userManage/v1/messageList", F(true, true)};
const Operation unReadMessageToastList{"/shop/userManage/v1/messageToastList", F(true, false)};
const Operation messageRead{"/shop/userManage/v1/messageRead", F(true, true)};
const Operation messageDetail{"/shop/userManage/v1/messageDetail", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<std::optional<KeyAndRandom>> LoginApi::genKeyAndRandom()
{
    RequestBody body = Body().fixed("platCode", "CASHIER");
    NetResult<KeyAndRandom> result = co_await post<KeyAndRandom>(op::genKeyAndRandom, std::move(body));
    if (!result) {
        AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return std::nullopt;
    }
    co_return result->take();
}

QCoro::Task<bool> LoginApi::_encryptCredentials(LoginRequestEntity &loginRequest)
{
    const std::optional<KeyAndRandom> key = co_await genKeyAndRandom();
    if (!key)
        co_return false;
    if (!key->publicKey || key->publicKey->isEmpty() || !key->randomNum) {
        // Treated like a failed key request: nothing is sent.
        LogWork::writeLog(QStringLiteral("登录密钥不完整, 不发送登录请求"), LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("login_encrypt_failed"));
        co_return false;
    }
    const std::expected<QString, QString> password = co_await CryptUtils::instance().getEncryptPsw2(
        *key->publicKey, loginRequest.loginPwd.value_or(QString()), *key->randomNum);
    const std::expected<QString, QString> code = co_await CryptUtils::instance().getEncryptCode2(
        loginRequest.encryptedCode.value_or(QString()), *key->publicKey, *key->randomNum);
    if (!password || !code) {
        // A failure text never stands in for a credential: the login stops here.
        LogWork::writeLog(QStringLiteral("登录凭据加密失败: ") + (!password ? password.error() : code.error()),
                          LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("login_encrypt_failed"));
        co_return false;
    }
    loginRequest.loginPwd = *password;
    loginRequest.encryptedCode = *code;
    co_return true;
}

namespace {

Json loginBody(const LoginRequestEntity &request, bool withResourceCode, const QString &deviceSn)
{
    Body body;
    body.textOrEmpty("encryptedCode", request.encryptedCode)
        .textOrEmpty("platCode", request.platCode)
        .textOrEmpty("loginPwd", request.loginPwd)
        .textOrEmpty("loginName", request.loginName)
        .textOrEmpty("loginType", request.loginType)
        .textOrEmpty("shopId", request.shopId)
        .textOrEmpty("countryDialCode", request.countryDialCode);
    if (withResourceCode)
        body.textOrEmpty("resourceCode", request.resourceCode);
    body.text("deviceSn", deviceSn);
    return body.take();
}

} // namespace

QCoro::Task<std::optional<LoginResponseEntity>> LoginApi::login(LoginRequestEntity &loginRequest,
                                                                bool newLogin)
{
    if (newLogin && !co_await _encryptCredentials(loginRequest))
        co_return std::nullopt;

    const QString shopId = loginRequest.shopId.value_or(QString());
    co_await LocalRepository::instance().saveShopId(shopId);
    const QString deviceSn = DeviceInfoUtil::instance().getDeviceId(shopId);

    RequestBody body = loginBody(loginRequest, false, deviceSn);
    NetResult<LoginResponseEntity> result = co_await post<LoginResponseEntity>(op::login, std::move(body));
    if (!result || !result->has_value()) {
        if (!result)
            AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return std::nullopt;
    }
    LoginResponseEntity record = result->value();

    DBUtils::instance().saveDeviceSN(deviceSn); // not awaited: the login does not wait for the file
    const RepositoryHooks &hooks = RepositoryHooks::instance();
    if (hooks.saveLoginInfo)
        hooks.saveLoginInfo(record);
    TokenManager::instance().setLogin(record.accessToken.value_or(QString()), record.timeZone.value_or(QString()));
    if (hooks.addUserInfo)
        hooks.addUserInfo(loginRequest);
    co_await LocalRepository::instance().saveShopId(loginRequest.shopId.value_or(QString()));
    const std::optional<CountryVoList> country = hooks.selectedCountry ? hooks.selectedCountry() : std::nullopt;
    if (country)
        co_await SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry), country->toJson());
    if (hooks.reportUSBPrinterInfo)
        hooks.reportUSBPrinterInfo();
    co_return record;
}

QCoro::Task<std::optional<StaffPermissionAuthResultModel>> LoginApi::loginAuth(LoginRequestEntity &loginRequest)
{
    if (!co_await _encryptCredentials(loginRequest))
        co_return std::nullopt;
    const QString deviceSn = DeviceInfoUtil::instance().getDeviceId(loginRequest.shopId.value_or(QString()));
    RequestBody body = loginBody(loginRequest, true, deviceSn);
    std::optional<StaffPermissionAuthResultModel> answer =
        co_await recordOrNull<StaffPermissionAuthResultModel>(op::loginAuth, std::move(body));
    co_return answer;
}

QCoro::Task<bool> LoginApi::loginOut()
{
    RequestBody body = Body().text("accessToken", TokenManager::instance().accessToken);
    NetResult<Json> result = co_await post<Json>(op::loginOut, std::move(body));
    if (!result) {
        AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<StaffListEntity>> LoginApi::getallStaffList()
{
    return recordOrNull<StaffListEntity>(op::getallStaffList, Body().merchId());
}

QCoro::Task<std::optional<StaffListEntity>> LoginApi::getStaffList()
{
    return recordOrNull<StaffListEntity>(op::getStaffList, Body());
}

QCoro::Task<bool> LoginApi::updatePwd(Text newPwd, Text oldPwd)
{
    const auto record = loginRecord();
    return succeeded(
        op::updatePwd,
        Body().text("staffId", record ? record->userId : Text()).text("oldPwd", oldPwd).text("newPwd", newPwd));
}

QCoro::Task<std::optional<Json>> LoginApi::messageList(qint64 limit, qint64 offset)
{
    return recordOrNull<Json>(op::messageList, Body().number("offset", offset).number("limit", limit));
}

QCoro::Task<std::optional<Json>> LoginApi::unReadMessageToastList()
{
    return recordOrNull<Json>(op::unReadMessageToastList, RequestBody());
}

QCoro::Task<bool> LoginApi::messageRead(Text messageId)
{
    return succeeded<PlainBaseResult>(op::messageRead, Body().text("messageId", messageId));
}

QCoro::Task<std::optional<Json>> LoginApi::messageDetail(Text messageId)
{
    return recordOrNull<Json>(op::messageDetail, Body().text("messageId", messageId));
}
