// The program's own login services: each step goes to the part of the program that owns it. The
// server operations go through the request pipeline here until the repository facade carries them;
// steps whose owner is not part of this build yet write a log line and go on.
#include "module/login/login_services.h"

#include "net/api_client_manager.h"
#include "net/local/local_repository.h"
#include "net/token_manager.h"
#include "pub/entity/login/key_and_random.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"
#include "utils/device_info_util.h"

namespace {

void notInstalled(const char *step)
{
    LogWork::writeLog(QStringLiteral("login: no service for ") + QString::fromLatin1(step), LogErrorType::logic);
}

// An absent field becomes an empty string, so the login body carries its key with "" instead of
// leaving it out.
QString orEmpty(const std::optional<QString> &text) { return text ? *text : QString(); }
std::string utf8(const QString &text) { return text.toStdString(); }

// Keeps the remembered users in memory, newest login last, together with the answer of the last
// login, whose shop and merchant ids go into later requests. Removing or clearing users changes
// memory only; saveUserInfo is what writes the list to the settings.
class AppLoginServices final : public LoginServices {
public:
    // Entries that cannot be parsed are skipped, and a missing list leaves no remembered users.
    AppLoginServices()
    {
        // Remembered users live only in the owner-only settings file.
        for (const auto &m : SpManager::getObjectList(QString::fromLatin1(SpKeys::userList)).value_or(std::vector<SpManager::Json>{}))
            if (auto user = LoginRequestEntity::fromJson(m))
                _users.append(*user);
    }

    // With newLogin the password and code arrive as typed and are encrypted with a key fetched for
    // this attempt. Without it the request is a remembered one whose fields were encrypted at its
    // first login, so they go out unchanged; encrypting them again would spoil them.
    QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity request, bool newLogin) override
    {
        auto &api = ApiClientManager::instance();
        if (newLogin) {
            nlohmann::ordered_json keyBody = {{"platCode", "CASHIER"}};
            auto key = co_await api.requestNet<KeyAndRandom>(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                                                             std::move(keyBody), {.showErrorToast = true, .showLoading = false});
            if (!key || !key->has_value())
                co_return std::nullopt;
            const QString publicKey = orEmpty((*key)->publicKey);
            const QString random = orEmpty((*key)->randomNum);
            auto pwd = co_await CryptUtils::instance().getEncryptPsw2(publicKey, orEmpty(request.loginPwd), random);
            request.loginPwd = pwd ? *pwd : pwd.error();
            auto code = co_await CryptUtils::instance().getEncryptCode2(orEmpty(request.encryptedCode), publicKey, random);
            request.encryptedCode = code ? *code : code.error();
        }
        // Stored before the server answers, so the typed shop id stays stored even when the login
        // is then refused.
        co_await localRepository().saveShopId(orEmpty(request.shopId));
        const QString deviceSn = DeviceInfoUtil::instance().getDeviceId(orEmpty(request.shopId));
        nlohmann::ordered_json body = {
            {"encryptedCode", utf8(orEmpty(request.encryptedCode))},
            {"platCode", utf8(orEmpty(request.platCode))},
            {"loginPwd", utf8(orEmpty(request.loginPwd))},
            {"loginName", utf8(orEmpty(request.loginName))},
            {"loginType", utf8(orEmpty(request.loginType))},
            {"shopId", utf8(orEmpty(request.shopId))},
            {"countryDialCode", utf8(orEmpty(request.countryDialCode))},
            {"deviceSn", utf8(deviceSn)},
        };
        auto reply = co_await api.requestNet<LoginResponseEntity>(QStringLiteral("shop/userLogin/v1/login"), std::move(body),
                                                                  {.showErrorToast = true, .showLoading = false});
        // The first test covers the call itself, the second a reply without an entity. Either way
        // token, login info and user list stay as they were.
        if (!reply || !reply->has_value())
            co_return std::nullopt;
        LoginResponseEntity answer = reply->value();
        _loginInfo = answer;
        TokenManager::instance().setLogin(orEmpty(answer.accessToken), orEmpty(answer.timeZone));
        request.userLogo = answer.userLogo;
        // Walks backwards so that a removal does not shift entries still to be visited. Only the
        // login name is compared, so the same name used in another shop replaces the older entry.
        // With A, B, C remembered, a login as A leaves B, C, A.
        for (qsizetype i = _users.size() - 1; i >= 0; --i)
            if (_users.at(i).loginName == request.loginName)
                _users.removeAt(i);
        _users.append(request);
        co_await saveUserInfo();
        co_await localRepository().saveShopId(orEmpty(request.shopId));
        co_return answer;
    }
    QCoro::Task<bool> sendSmsCode(QString dialCode, QString phone) override
    {
        nlohmann::ordered_json body = {{"mobile", utf8(phone)}, {"busiType", "MC02"}, {"countryDialCode", utf8(dialCode)}};
        auto reply = co_await ApiClientManager::instance().requestNet<PlainBaseResult>(
            QStringLiteral("shop/smsEmail/v1/sendSmsCode"), std::move(body), {.showErrorToast = true, .showLoading = true});
        // Only the success of the call counts; the content of the reply is not looked at.
        co_return bool(reply);
    }
    QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() override
    {
        // Before a login there is no answer to take the id from, and the key goes out empty.
        nlohmann::ordered_json body = {{"shopId", utf8(_loginInfo ? orEmpty(_loginInfo->shopId) : QString())}, {"group", ""}};
        auto reply = co_await ApiClientManager::instance().requestNet<ShopOrderDetail>(
            QStringLiteral("shop/shopManage/v1/shopOrderDetail"), std::move(body), {.showErrorToast = false, .showLoading = false});
        if (!reply || !reply->has_value())
            co_return std::nullopt;
        co_return reply->value();
    }
    // Returns without waiting for the server, so the caller never learns the outcome; a failure
    // shows as the request's own toast. Unknown ids are left out of the body here, unlike in
    // shopOrderDetail.
    void shopOrderConfig(nlohmann::ordered_json settings) override
    {
        nlohmann::ordered_json body = nlohmann::ordered_json::object();
        if (_loginInfo && _loginInfo->shopId)
            body["shopId"] = utf8(*_loginInfo->shopId);
        if (_loginInfo && _loginInfo->merchId)
            body["merchId"] = utf8(*_loginInfo->merchId);
        body["group"] = "MO";
        body["shopBusiConfigRequest"] = std::move(settings);
        // The body is a parameter and not a capture: parameters move into the coroutine frame,
        // while captures would die with the temporary lambda at the end of this statement, with
        // the request still under way.
        [](nlohmann::ordered_json b) -> QCoro::Task<> {
            co_await ApiClientManager::instance().requestNet<PlainBaseResult>(
                QStringLiteral("shop/shopManage/v1/shopOrderConfig"), std::move(b), {.showErrorToast = true, .showLoading = false});
        }(std::move(body));
    }

    QList<LoginRequestEntity> userList() override { return _users; }
    // An index outside the list is ignored.
    void removeUserInfoByIndex(int index) override
    {
        if (index >= 0 && index < _users.size())
            _users.removeAt(index);
    }
    QCoro::Task<> saveUserInfo() override
    {
        std::vector<SpManager::Json> list;
        for (const LoginRequestEntity &u : std::as_const(_users))
            list.push_back(u.toJson());
        co_await SpManager::putObjectList(QString::fromLatin1(SpKeys::userList), std::move(list));
    }
    void userListClear() override { _users.clear(); }
    void keepShopOrderDetail(const ShopOrderDetailInfo &) override {}
    QString cashierOrderWay() override { return _orderWay; }
    void setCashierOrderWay(QString orderWay) override { _orderWay = std::move(orderWay); }
    void setAddTemporarySpu(QString) override {}

    // Counts up from 1, so a handle never equals the -1 with which LoginLogic marks that no dialog
    // is open.
    int showLoadingDialog(QString) override { return ++_handles; }
    void closeLoadingDialog(int) override {}
    // A toast stands in for the dialog, so awaiting this does not wait for the cashier, and the
    // button text goes unused.
    QCoro::Task<> showIKnowAlertDialog(QString text, QString) override
    {
        AppToast::showToastCenter(text);
        co_return;
    }
    // Answers "not confirmed", so a caller that asks before deleting something, such as
    // LoginLogic::unbindStoreTask, leaves everything as it is.
    QCoro::Task<bool> showAlertDialog(QString) override
    {
        notInstalled("showAlertDialog");
        co_return false;
    }

private:
    QList<LoginRequestEntity> _users;
    std::optional<LoginResponseEntity> _loginInfo;
    QString _orderWay;
    int _handles = 0;
};

} // namespace

LoginServices *appLoginServices()
{
    // Built at the first call, which is also when the remembered users are read from the settings.
    static AppLoginServices *services = new AppLoginServices();
    return services;
}
