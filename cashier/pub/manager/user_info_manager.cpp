/*
 * Keeps the login reply, the remembered users and the shop data, and answers questions about them
 * with empty or false results while they are absent. Remembered users are read from local storage
 * once, at construction, and each save writes the whole list back with login ciphertext removed
 * where the entry may not keep it. A logout tells the server first, then resets the session
 * through the hooks, and finally shows the login page.
 */
#include "pub/manager/user_info_manager.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_ui_hooks.h"
#include "net/repository_hooks.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/codes/shop_annex_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/session_server.h"
#include "pub/service/cache_service.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"
#include "utils/device_info_util.h"

#include <QUrl>

namespace {

// A missing flag compares unequal to any value, so it counts as off.
bool isOn(const std::optional<QString> &flag) { return flag == Flag::yes; }

bool held(const std::optional<QString> &v) { return v && !v->isEmpty(); }

// Login ciphertext that the entry must not keep on disk.
bool holdsCiphertext(const LoginRequestEntity &entry)
{
    // An unset rememberPsw counts as false, so ciphertext may stay on disk only after an explicit
    // true. Empty strings do not count as ciphertext.
    return !entry.rememberPsw.value_or(false) && (held(entry.loginPwd) || held(entry.encryptedCode));
}

} // namespace

UserInfoManager &UserInfoManager::instance()
{
    static UserInfoManager *instance = new UserInfoManager();
    return *instance;
}

UserInfoManager::UserInfoManager()
{
    const auto stored = SpManager::getObjectList(QString::fromLatin1(SpKeys::userList));
    bool ciphertextStored = false;
    if (stored) {
        for (const SpManager::Json &map : *stored) {
            // An empty object or one the record cannot be read from is skipped without a message.
            if (!map.is_object() || map.empty())
                continue;
            auto entry = LoginRequestEntity::fromJson(map);
            if (!entry)
                continue;
            // Checked before the entry is moved into the list. The result accumulates, so one such
            // entry is enough to rewrite the file after the loop.
            ciphertextStored = ciphertextStored || holdsCiphertext(*entry);
            _userList.push_back(std::move(*entry));
        }
    }
    // A file written by an older version still holds login ciphertext: it goes at once.
    if (ciphertextStored)
        saveUserInfo();
}

// Takes the entry by value and strips that copy, so the remembered user in memory keeps its
// ciphertext for the running session.
LoginRequestEntity UserInfoManager::storedForm(LoginRequestEntity entry)
{
    if (holdsCiphertext(entry)) {
        entry.loginPwd.reset();
        entry.encryptedCode.reset();
    }
    return entry;
}

// --- login record and remembered users ---

void UserInfoManager::saveLoginInfo(LoginResponseEntity loginResponse)
{
    _loginResponse = std::move(loginResponse);
    // The role text is cached by getLoginRoles(); without this reset the next user would be shown
    // the previous one's roles.
    _roleText.clear();
}

void UserInfoManager::addUserInfo(LoginRequestEntity entry)
{
    const QString name = entry.loginName.value_or(QString());
    // One entry per login name: the old one is dropped and the new one goes to the end, which
    // makes the last entry the latest login. Entries without a name compare as empty text and so
    // replace each other.
    _userList.removeIf([&](const LoginRequestEntity &e) { return e.loginName.value_or(QString()) == name; });
    // The logo comes from the login reply, so saveLoginInfo() has to run before this for the entry
    // to get the logo of the same login.
    entry.userLogo = _loginResponse ? _loginResponse->userLogo : std::nullopt;
    _userList.push_back(std::move(entry));
    // Not awaited: a QCoro task starts running when called and goes on after the returned object
    // is dropped.
    saveUserInfo();
}

QCoro::Task<> UserInfoManager::saveUserInfo()
{
    // The JSON is built completely before the first suspension, so changes to the list during the
    // write do not affect what is stored.
    std::vector<SpManager::Json> maps;
    maps.reserve(_userList.size());
    for (const LoginRequestEntity &entry : _userList)
        maps.push_back(storedForm(entry).toJson());
    co_await SpManager::putObjectList(QString::fromLatin1(SpKeys::userList), std::move(maps));
}

std::optional<LoginRequestEntity> UserInfoManager::getLastUserInfo() const
{
    if (_userList.isEmpty())
        return std::nullopt;
    return _userList.last();
}

void UserInfoManager::removeUserInfoByIndex(qsizetype index)
{
    // A bad index is logged and changes nothing. A valid one changes only the list in memory;
    // writing it is a separate saveUserInfo() call.
    if (index < 0 || index >= _userList.size()) {
        LogWork::writeLog(QStringLiteral("删除记住的账号失败，位置越界：%1").arg(index), LogErrorType::logic);
        return;
    }
    _userList.removeAt(index);
}

// --- the user ---

QString UserInfoManager::getUserLogo() const
{
    if (!_loginResponse)
        return QString();
    return _loginResponse->userLogo.value_or(QString());
}

bool UserInfoManager::isUserLogoErr() const
{
    const QString logo = getUserLogo();
    if (logo.isEmpty() || logo.contains(QLatin1String("null")))
        return true;
    const QUrl url(logo, QUrl::StrictMode);
    // A URL that cannot be read shows the placeholder as well.
    if (!url.isValid())
        return true;
    // QUrl decodes percent-encoded letters, so this finds what the text search above misses: a
    // path with "%6Eull" reads as "null" here.
    return url.path().contains(QLatin1String("null"));
}

QString UserInfoManager::getLoginRoles()
{
    if (!_loginResponse || !_loginResponse->roleIds)
        return QStringLiteral("无");
    // Built on the first request and reused until the next saveLoginInfo(). Every role adds its
    // name and a slash, and the last slash is cut on return: "Cashier/Manager/" becomes
    // "Cashier/Manager".
    if (_roleText.isEmpty() && _loginResponse->roles) {
        for (const Roles &role : *_loginResponse->roles)
            _roleText += role.roleName.value_or(QString()) + QLatin1Char('/');
    }
    if (_roleText.isEmpty())
        return QString();
    return _roleText.left(_roleText.size() - 1);
}

// --- the shop ---

std::optional<QString> UserInfoManager::shopId() const
{
    return _shopDetail ? _shopDetail->shopId : std::nullopt;
}

std::optional<QString> UserInfoManager::getCountryCode() const
{
    return _shopDetail ? _shopDetail->countryCode : std::nullopt;
}

QString UserInfoManager::getShopLogo() const
{
    if (!_shopDetail || !_shopDetail->shopAnnexVos)
        return QString();
    // The first logo annex ends the search, even when it has no path; the result is then empty.
    for (const ShopAnnexVos &annex : *_shopDetail->shopAnnexVos)
        if (annex.annexType == ShopAnnexType::logo)
            return annex.annexPath.value_or(QString());
    return QString();
}

bool UserInfoManager::isOpenEmployeeCommission() const
{
    return _shopBusiConfigDto && isOn(_shopBusiConfigDto->isOpenEmployeeCommission);
}

bool UserInfoManager::isOpenEarnestMoney() const
{
    return _shopBusiConfigDto && isOn(_shopBusiConfigDto->isOpenDeposit);
}

bool UserInfoManager::depositRequiredOpenTable() const
{
    // The requirement counts only while deposits themselves are switched on.
    return _shopBusiConfigDto && isOn(_shopBusiConfigDto->depositRequiredOpenTable) && isOpenEarnestMoney();
}

bool UserInfoManager::paperVoucherNoRequired() const
{
    return _shopBusiConfigDto && isOn(_shopBusiConfigDto->paperVoucherNoRequired);
}

qint64 UserInfoManager::nextCalculateSeqId()
{
    // Follows the clock but always exceeds the last id, so two calls in one millisecond or a clock
    // set back cannot repeat one. With the last id at 1000, a clock reading of 1000 gives 1001,
    // and a later reading of 990 gives 1002.
    calculateSeqId = std::max(AppClock::currentMSecsSinceEpoch(), calculateSeqId + 1);
    return calculateSeqId;
}

// --- ending the login ---

QCoro::Task<> UserInfoManager::loginOut(bool inViewTree)
{
    // Runs before the first suspension, so the cart is cleared before the server call starts.
    if (inViewTree)
        SessionHooks::instance().clearFastFoodCartForLogout();
    // Whatever the server answers, the clean-up runs.
    co_await SessionServer::instance().loginOut();
    loginOutClear();
    co_await CommonUtils::clear();
    co_await AppClock::sleep(500);
    // Comes last, so the login page replaces the others only after the clean-up and the pause.
    NetUiHooks::instance().replaceAllWith(QStringLiteral("/login"));
}

void UserInfoManager::loginOutClear()
{
    // This method is synchronous and resets state held elsewhere; _loginResponse and _userList are
    // not assigned here.
    SessionHooks &hooks = SessionHooks::instance();
    hooks.stopConnectionMonitor();
    hooks.resetContinuousWeighAnchor();
    // Started in order; the engine finishes its own disconnection.
    hooks.mqttLogOutAndClear();
    hooks.resetMemberPanelMember();
    hooks.forgetMemberBenefitsCoupon();
    hooks.clearMemberPanel();
    hooks.resetMemberConfig();
    CacheService::instance().clear();
    hooks.disposeKitchenDisplayServer();
}

