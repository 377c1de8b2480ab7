/*
 * Runs the login page from the typed form to the home page. An attempt goes out as a form login, a
 * remembered request or a remembered user with a new password; its answer then passes the shop
 * status check, the shop's configuration and the update check before the pages are replaced. What
 * the page shows lives in _state, and notify tells the views about a change, while work outside
 * the page goes through LoginServices. The steps are coroutines that can outlive the controller,
 * so they test a QPointer to it after a suspension before touching members. An attempt that fails
 * closes the loading dialog and emits attemptFinished.
 */
#include "module/login/login_logic.h"

#include "pub/widget/navigation/page_controller_lookup.h"
#include "net/request_identity.h"
#include "pub/constants/app_edition.h"

#include "pub/entity/codes/order_way.h"
#include "pub/entity/codes/shop_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/log/log_work.h"
#include "pub/manager/abcp_touch_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/phone_number_rule.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/package_info_utils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace {
QString text(const std::optional<QString> &value) { return value ? *value : QString(); }

// The login page's language menu: value, own name, Chinese name, language, country.
struct MenuLanguage {
    const char *value;
    const char *name;
    const char *detail;
    const char *language;
    const char *country;
};
// getLanguageValue returns the first row whose language and country both match, so each pair must
// stay unique: "zh" stands twice and is told apart by CN and HK, and CN stands twice and is told
// apart by "zh" and "ug". The names are decoded as UTF-8, the other columns as Latin-1. An empty
// Chinese name leaves the brackets out of the displayed text.
const MenuLanguage kMenu[] = {
    {"1", "简体中文", "", "zh", "CN"},
    {"2", "繁體中文", "", "zh", "HK"},
    {"3", "English", "英语", "en", "US"},
    {"4", "Español", "西语", "en", "ES"},
    {"5", "日本語", "日语", "ja", "JP"},
    {"6", "한국어", "韩语", "ko", "KR"},
    {"7", "ไทย", "泰语", "th", "TH"},
    {"8", "Tiếng Việt", "越南语", "vi", "VN"},
    {"9", "Bahasa Melayu", "马来语", "ms", "MY"},
    {"10", "Bahasa Indonesia", "印尼语", "id", "ID"},
    {"11", "العربية", "阿拉伯语", "ar", "SA"},
    {"12", "Deutsch", "德语", "de", "DE"},
    {"13", "Français", "法语", "fr", "FR"},
    {"14", "Português", "葡萄牙语", "pt", "PT"},
    {"15", "Italiano", "意大利语", "it", "IT"},
    {"16", "Türkçe", "土耳其语", "tr", "TR"},
    {"17", "ئۇيغۇرچە", "维吾尔语", "ug", "CN"},
};

} // namespace

// --- construction and look-up ----------------------------------------------------------------

namespace {
// The controller made last, for the repository's question about the selected country when no
// controller is registered (a page shown outside the route binding).
QPointer<LoginLogic> g_lastMade;

// The registered controller wins over the last made one. The result is null once that last one is
// destroyed, because the QPointer clears itself.
LoginLogic *liveLogic()
{
    if (auto *found = qobject_cast<LoginLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(LoginLogic::typeName))))
        return found;
    return g_lastMade.data();
}
} // namespace

// A null services argument selects the program's current services; passing an object replaces them
// for this controller.
LoginLogic::LoginLogic(LoginServices *services, QObject *parent)
    : QObject(parent), _services(services ? services : &LoginServices::current())
{
    g_lastMade = this;
    // A successful login request stores the country it was made with (the repository asks the
    // registered or last made login controller); the only place this entry is assigned.
    RepositoryHooks::instance().selectedCountry = []() -> std::optional<CountryVoList> {
        // Looked up at the time of the question and not captured, so the hook stays valid after
        // the controller that installed it is gone.
        LoginLogic *logic = liveLogic();
        if (!logic)
            return std::nullopt;
        return logic->state()->selectCountry;
    };
    const QList<LoginRequestEntity> users = _services->userList();
    // AppLoginServices appends each successful login, so the last entry is the user who logged in
    // most recently. The emptiness test is needed because last() must not be called on an empty
    // list.
    _state.initData(users.isEmpty() ? std::nullopt : std::optional(users.last()));
    // Any change of the form state also makes the views read the stored shop name and id again.
    connect(&_state, &LoginState::changed, this, [this] { Q_EMIT storedShopChanged(); });
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &LoginLogic::appNameChanged);
}

// Closes the state even when onClose was not called before. When it was, LoginState::onClose runs
// a second time on the same object and has to bear that.
LoginLogic::~LoginLogic() { onClose(); }

void LoginLogic::registerType()
{
    ControllerRegistry::registerOnce<LoginLogic>();
}

LoginLogic *LoginLogic::to() { return findPageController<LoginLogic>(); }

namespace {

// A settings file that could not be read at this start: the cashier learns what came back (or
// that nothing could), so that an empty login form is not a mystery. Longer than a passing toast:
// it explains what the cashier sees on the form.
constexpr int settingsRestoreToastMs = 8000;

// Without a restore result nothing is logged or shown. A restore from the backup names the time of
// the backup and the number of keys; a failed one has a text of its own.
void tellSettingsRestoreOnce()
{
    const std::optional<SpManager::Restore> restore = SpManager::takeRestore();
    if (!restore)
        return;
    QString text;
    if (restore->fromBackup) {
        // A backup without a valid time shows "-" in the place of the date.
        const QString savedAt = restore->savedAt.isValid()
                                    ? restore->savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                    : QStringLiteral("-");
        text = Messages::text(QStringLiteral("settings_restored_from_backup"),
                              {savedAt, QString::number(restore->keyCount)});
    } else {
        text = Messages::text(QStringLiteral("settings_restore_failed"));
    }
    LogWork::writeLog(QStringLiteral("设置文件损坏，恢复结果已提示收银员: ") + text, LogErrorType::exceptionError);
    AppToast::showToastCenter(text, settingsRestoreToastMs);
}

} // namespace

void LoginLogic::onReady() { _services->refreshUsbPrinters(); }

void LoginLogic::tellSettingsRestore() { tellSettingsRestoreOnce(); }

void LoginLogic::onClose() { _state.onClose(); }

// The index is the position in the services' list and is what selectedUserListInfo takes back. It
// goes stale when a user is removed, which is why userListChanged follows a removal.
QVariantList LoginLogic::userListModel() const
{
    QVariantList out;
    const QList<LoginRequestEntity> users = _services->userList();
    for (int i = 0; i < users.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("loginName"), text(users.at(i).loginName)}, {QStringLiteral("index"), i}});
    return out;
}

int LoginLogic::userCount() const { return int(_services->userList().size()); }
QString LoginLogic::storedShopName() const { return localRepository().readShopName(); }
QString LoginLogic::storedShopId() const { return localRepository().readShopId(); }
QString LoginLogic::versionText() const
{
    return QStringLiteral("v") + RequestIdentity::instance().appVersion();
}
// The program's name in the interface language (the key "cashier").
QString LoginLogic::appName() const { return qtTrId("cashier"); }

// --- the login -----------------------------------------------------------------------------------

void LoginLogic::login()
{
    // The debounced call can come after the page has closed, so the callback holds a QPointer and
    // does nothing once the controller is gone.
    QPointer<LoginLogic> self(this);
    CommonUtils::debounce([self] {
        if (self)
            self->loginNow();
    });
}

// Judges the user name by the rule of the selected country. loginNow and sendSmsCodeTask both ask
// it before anything is sent.
bool LoginLogic::_phoneLengthWrong() const
{
    return PhoneNumberRule::lengthWrong(_state.selectedDialCode(), _state.selectCountry.phoneNumLength,
                                        _state.userNameText());
}

// -1 stands for no open dialog. Resetting the handle makes a second call do nothing, so every end
// of an attempt can call this without knowing whether another did.
void LoginLogic::_closeLoading()
{
    if (_loadingHandle >= 0) {
        _services->closeLoadingDialog(_loadingHandle);
        _loadingHandle = -1;
    }
}

// Checks the form, opens the loading dialog and then takes the first of three ways that fits: the
// form, the remembered request, or the remembered user with a new password. The early returns emit
// attemptFinished, so that the page learns the attempt is over.
QCoro::Task<> LoginLogic::loginNow()
{
    QPointer<LoginLogic> self(this);
    LoginState &s = _state;
    if (s.firstLogin && s.shopIdText().isEmpty()) {
        AppToast::showToast(Messages::text("shopId_not_empty"));
        Q_EMIT attemptFinished();
        co_return;
    }
    if (s.showLoginForm) {
        // Only the first missing field is reported: the user name, then the password or the SMS
        // code, depending on the mode.
        const char *missing = nullptr;
        if (s.userNameText().isEmpty())
            missing = "account_not_empty";
        else if (s.isAccountLogin && s.passwordText().isEmpty())
            missing = "password_not_empty";
        else if (!s.isAccountLogin && s.codeText().isEmpty())
            missing = "smscode_not_empty";
        if (missing) {
            AppToast::showToast(Messages::text(missing));
            Q_EMIT attemptFinished();
            co_return;
        }
        if (_phoneLengthWrong()) {
            AppToast::showToast(Messages::text(QStringLiteral("inputMaxPhoneNumToast"),
                                               {QString::number(s.selectCountry.phoneNumLength.value_or(0))}));
            Q_EMIT attemptFinished();
            co_return;
        }
    }

    // Closes a dialog left from an earlier attempt before its handle is overwritten; otherwise
    // nothing could close it any more.
    _closeLoading();
    _loadingHandle = _services->showLoadingDialog(Messages::text("loggingIn"));
    LoginRequestEntity request(s.isAccountLogin ? QStringLiteral("1") : QStringLiteral("2"));
    const QString dialCode = s.selectedDialCode();

    if (s.showLoginForm || s.firstLogin) {
        // A new login from the form.
        request.shopId = s.firstLogin ? s.shopIdText().trimmed() : s.shopId;
        request.loginName = s.userNameText().trimmed();
        if (s.isAccountLogin) {
            request.loginPwd = s.passwordText().trimmed();
        } else {
            // The SMS code fills both fields, and AppLoginServices::login encrypts each of them
            // separately.
            request.encryptedCode = s.codeText().trimmed();
            request.loginPwd = s.codeText().trimmed();
        }
        request.countryDialCode = dialCode;
        co_await postLoginInfo(std::move(request));
        co_return;
    }

    // Sent with newLogin false, because the remembered password and code are already encrypted.
    if (s.userInfo && !s.showRememberTxPsw) {
        // The remembered request sent again as it was.
        const auto answer = co_await _services->login(*s.userInfo, false);
        if (!self)
            co_return;
        if (!answer) {
            // Makes the next attempt skip this branch and use the password typed for the
            // remembered user, instead of repeating the refused request.
            _state.showRememberTxPsw = true;
            _closeLoading();
            _state.notify();
            Q_EMIT attemptFinished();
            co_return;
        }
        co_await _applyLoginAnswer(*answer, false);
        co_return;
    }

    // A remembered user with a newly typed password.
    const bool formOnScreen = !s.showsLoginForm() && !s.showUserList && s.showRememberTxPsw;
    // None of the three ways fits what is on screen, so the loading dialog opened above is closed
    // again and nothing is sent.
    if (!formOnScreen) {
        _closeLoading();
        Q_EMIT attemptFinished();
        co_return;
    }
    // Shop and login name come from the remembered user; only the password is taken from the
    // screen.
    if (s.userInfo) {
        request.shopId = text(s.userInfo->shopId);
        request.loginName = text(s.userInfo->loginName);
    }
    request.encryptedCode = s.codeText().trimmed();
    request.loginPwd = s.rememberPasswordText().trimmed();
    request.countryDialCode = dialCode;
    co_await postLoginInfo(std::move(request));
}

// Sends a newly typed login, whose secrets still need encrypting. After a failure the form keeps
// its texts, so the cashier can correct them and try again.
QCoro::Task<> LoginLogic::postLoginInfo(LoginRequestEntity request)
{
    QPointer<LoginLogic> self(this);
    const auto answer = co_await _services->login(std::move(request), true);
    if (!self)
        co_return;
    if (!answer) {
        _closeLoading();
        Q_EMIT attemptFinished();
        co_return;
    }
    co_await _applyLoginAnswer(*answer, true);
}

// Takes over the permissions, stops a shop that may not trade and binds the device to the shop on
// a new login, then loads the configuration.
QCoro::Task<> LoginLogic::_applyLoginAnswer(LoginResponseEntity answer, bool newLogin)
{
    QPointer<LoginLogic> self(this);
    // Cleared before the test, so that an answer without permissions does not leave the previous
    // cashier's menu in force.
    _services->clearStaffPermissionMenu();
    if (answer.powerList && answer.powerList->resourceList && !answer.powerList->resourceList->isEmpty())
        _services->updateStaffPermissionMenu(*answer.powerList->resourceList);

    const QString status = text(answer.shopStatus);
    // A closed shop can still give a successful login answer, so its status is tested here, before
    // firstLogin is cleared. A remembered login to a logged-off shop goes on to offer unbinding; a
    // prohibited shop, or any new login, only gets the alert.
    if (status == ShopStatus::prohibited || status == ShopStatus::loggedOff) {
        _closeLoading();
        const bool prohibited = status == ShopStatus::prohibited;
        if (newLogin) {
            const QString alertText = Messages::text(prohibited ? "prohibit_dialog_toast" : "first_logout_dialog_toast");
            co_await _services->showIKnowAlertDialog(alertText, Messages::text("dialog_iKnow"));
        } else {
            const QString alertText = Messages::text(prohibited ? "prohibit_dialog_toast" : "logout_dialog_toast");
            const QString button = Messages::text(prohibited ? "dialog_iKnow" : "unbindStore");
            co_await _services->showIKnowAlertDialog(alertText, button);
            // This asks the cashier for confirmation again, so closing the alert alone unbinds
            // nothing.
            if (!prohibited && self)
                co_await unbindStoreTask(true);
        }
        if (self)
            Q_EMIT attemptFinished();
        co_return;
    }

    if (newLogin) {
        // Cleared only after the status check: a login refused there still counts as the first one
        // and keeps asking for the shop id.
        if (_state.firstLogin) {
            _state.firstLogin = false;
            co_await localRepository().saveFirstLogin(false);
        }
        // Built before the co_await: g++ 12 mishandles a conditional's temporary inside one.
        const QString boundShopId = answer.shopId ? *answer.shopId : QStringLiteral("-1");
        // The id from the answer replaces the typed one that AppLoginServices::login stored; an
        // answer without an id is stored as "-1".
        co_await localRepository().saveShopId(boundShopId);
    }
    // Tested only after both writes, which do not need the controller, so a page closed in between
    // does not leave them half done.
    if (!self)
        co_return;
    co_await _queryConfigInfo();
}

// Loads the shop's detail and hands its parts to the managers and services that use them. The shop
// type comes first, because an unknown type ends the login before currency, order way or shop name
// are touched.
QCoro::Task<> LoginLogic::_queryConfigInfo()
{
    QPointer<LoginLogic> self(this);
    _services->deleteOldLogs();
    const auto reply = co_await _services->shopOrderDetail();
    if (!self)
        co_return;
    // Only a failed call stops the login. A successful reply without "detail" is a shop without
    // profile or configuration: it goes on as a pay-first shop with every default.
    if (!reply) {
        _closeLoading();
        AppToast::showToastCenter(Messages::text("tips_get_shop_detail_fail"));
        Q_EMIT attemptFinished();
        co_return;
    }
    // A missing detail becomes one with every field absent, so the steps below need no special
    // case for it.
    const ShopOrderDetailInfo detail = reply->detail.value_or(ShopOrderDetailInfo{});
    ShopManager &shop = shopManager();
    const bool knownType = co_await shop.fillShopTypeAfterLogin(detail);
    if (!self)
        co_return;
    if (!knownType) {
        _closeLoading();
        AppToast::showToastCenter(Messages::text("update_version_tips"));
        Q_EMIT attemptFinished();
        co_return;
    }
    co_await shop.fillRestAfterLogin(detail);
    if (!self)
        co_return;
    // Without a symbol nullopt is passed, as at unbinding, so the symbol of an earlier shop is not
    // kept.
    CurrencySymbol::instance().setCodeEntity(detail.shopDetail ? detail.shopDetail->currencySymbol : std::nullopt);
    const QString countryCode = detail.shopDetail ? text(detail.shopDetail->countryCode) : QString();
    LogWork::writeLog(QStringLiteral("login _queryConfigInfo:currencySymbol:") + CurrencySymbol::instance().symbol() +
                          QStringLiteral(", countryCode:") + countryCode,
                      LogErrorType::storeInfo);
    // An absent list is passed on as an empty one.
    _services->setServiceAndMust(detail.mustEatVoList.value_or(QList<MustEatVoList>{}));
    _services->keepShopOrderDetail(detail);
    // The login does not depend on the member configuration: an exception is logged and the next
    // step runs.
    try {
        co_await _services->fetchMemberConfig();
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("login fetchMemberConfig failed: ") + QString::fromUtf8(e.what()),
                          LogErrorType::logic);
    }
    if (!self)
        co_return;
    // Without a configuration the order way and the temporary-item setting are passed on as empty
    // texts.
    const std::optional<ShopBusiConfigDto> config = detail.shopBusiConfigDto;
    const QString orderWay = config ? text(config->cashierOrderWay) : QString();
    _services->setCashierOrderWay(orderWay);
    _services->changeOrderWayHint(orderWay);
    _services->setAddTemporarySpu(config ? text(config->isAddTemporarySpu) : QString());
    // Has to follow setCashierOrderWay, since it reads that value back and may replace it with
    // "4".
    sysCashierOrderWay();

    const QString shopName = detail.shopDetail ? text(detail.shopDetail->shopName) : QString();
    co_await localRepository().saveShopName(shopName);
    if (!self)
        co_return;
    // Emitted after the name is saved, because storedShopName reads it from the repository.
    Q_EMIT storedShopChanged();
    const QString shopId = localRepository().readShopId();
    LogWork::writeLog(QStringLiteral("登录成功!门店名称:") + shopName + QStringLiteral(" shopId:") + shopId +
                          QStringLiteral(" 经营模式(shopType):") + shop._shopType,
                      LogErrorType::storeInfo);
    co_await AbcpTouchManager::instance().init(shopId, shopName);
    if (!self)
        co_return;
    // The dialog closes before the update check; the login goes on only when checkUpdate calls
    // back, and only if the controller still exists then.
    _closeLoading();
    _services->checkUpdate([self] {
        if (self)
            self->_continueAfterVersionCheck();
    });
}

// The services pointer is copied because the member cannot be read once the controller is gone.
// Registration, usage report and call numbers therefore still start when the page closes during
// the synchronisation; only the jump to the home page needs the controller.
QCoro::Task<> LoginLogic::_continueAfterVersionCheck()
{
    QPointer<LoginLogic> self(this);
    LoginServices *services = _services;
    co_await services->showSynDataDialog();
    services->startDeviceRegistration();
    services->setUsageReportUser(localRepository().readShopId());
    // The two terminal editions do without the call-number requests.
    if (!(AppEdition::isPelkan || AppEdition::isZelmarShopPOS)) {
        services->queryCallNumberConfig();
        services->fetchMakingNumber();
    }
    if (!self)
        co_return;
    jumpToHome();
}

// A fast-food shop starts at "/home", every other business mode at "/table". attemptFinished goes
// out before the switch, while the login page is still up.
void LoginLogic::jumpToHome()
{
    const QString route = shopManager()._shopBusinessModeType == ShopBusinessModeType::fastFood ? QStringLiteral("/home")
                                                                                               : QStringLiteral("/table");
    _services->startConnectionMonitor();
    Q_EMIT attemptFinished();
    LoginUtils::switchToHomePage(route);
}

// Turns a stored plate setting of false into order way "4", on the server and in the services.
// Nothing happens when the setting was never stored, when it is true, or when the order way is
// none. The server call is not awaited, so the local value changes at once whatever the server
// answers.
void LoginLogic::sysCashierOrderWay()
{
    const std::optional<bool> plateNo = localRepository().readPlateNo();
    if (_services->cashierOrderWay() == OrderWay::none || !plateNo || *plateNo)
        return;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["cashierOrderWay"] = "4";
    _services->shopOrderConfig(std::move(body));
    _services->setCashierOrderWay(QStringLiteral("4"));
    localRepository().savePlateNo();
}

// Resets the state in memory only. With firstLogin set, loginNow asks for a shop id again.
void LoginLogic::clearLogin()
{
    _state.firstLogin = true;
    _state.userInfo.reset();
    _state.notify();
}

// The returned task is dropped; a QCoro task starts at the call and runs on without being awaited.
void LoginLogic::unbindStore() { unbindStoreTask(false); }

// Asks first, and without a confirmation changes nothing. With fromStatusAlert, set when a
// logged-off shop led here, the member configuration is cleared as well. The services pointer is
// copied at the start so that the work can finish without the controller.
QCoro::Task<> LoginLogic::unbindStoreTask(bool fromStatusAlert)
{
    QPointer<LoginLogic> self(this);
    LoginServices *services = _services;
    const bool confirmed = co_await services->showAlertDialog(Messages::text("unbindStorePrompt"));
    if (!confirmed)
        co_return;
    // Kept in a local variable and not in _loadingHandle, so this dialog can be closed even when
    // the controller has gone meanwhile.
    const int loading = services->showLoadingDialog(Messages::text("unbindingInProgress"));
    co_await services->cleanShopData();
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
    LogWork::writeLog(fromStatusAlert ? QStringLiteral("unbindStorePrompt, CurrencySymbol:null")
                                      : QStringLiteral("unbindStorePrompt:currencySymbol:null"),
                      LogErrorType::storeInfo);
    // If this controller is gone, the one now registered may show the unbound shop, so that one is
    // reset instead.
    if (self)
        clearLogin();
    else if (LoginLogic *logic = LoginLogic::to())
        logic->clearLogin();
    services->userListClear();
    if (fromStatusAlert)
        services->clearMemberConfig();
    AppToast::showToastCenter(Messages::text("unbindSuccessfully"));
    services->closeLoadingDialog(loading);
    // The remembered users and the stored shop have both changed, so the views have to read both
    // again.
    if (self) {
        Q_EMIT userListChanged();
        Q_EMIT storedShopChanged();
    }
}

// --- the form ------------------------------------------------------------------------------------

void LoginLogic::switchLogin()
{
    // The form on screen is reset to the texts of its last build: what was typed since then
    // (say, on the on-screen keyboard, which rebuilds nothing) is dropped with the old mode. The
    // views rebuild once the reset is done, so that build holds the restored texts.
    const std::optional<LoginState::FormTexts> built = _state.builtFormTexts();
    _state.isAccountLogin = !_state.isAccountLogin;
    if (built) {
        // Shop id, password and code are put back only if the last build held them. Each text also
        // goes through its change handler, which brings the clear-button and has-text flags in
        // line with it.
        if (built->shopId) {
            _state.setShopIdText(*built->shopId);
            onShopIdChange(*built->shopId);
        }
        _state.setUserNameText(built->userName);
        onUserNameChange(built->userName);
        if (built->password) {
            _state.setPasswordText(*built->password);
            onPasswordChange(*built->password);
        }
        if (built->code) {
            _state.setCodeText(*built->code);
            onCodeChange(*built->code);
        }
    }
    _state.notify();
}

// A tap on the tab already chosen must do nothing, since switchLogin flips the mode and would
// leave the tab. The code is cleared after the switch, because the switch may put the text of the
// last build back.
void LoginLogic::tapAccountTab()
{
    if (_state.isAccountLogin)
        return;
    switchLogin();
    _state.setCodeText(QString());
    onCodeChange(QString());
}

// The mirror of tapAccountTab: here the password is dropped, again after the switch that may have
// restored it.
void LoginLogic::tapSmsTab()
{
    if (!_state.isAccountLogin)
        return;
    switchLogin();
    _state.setPasswordText(QString());
    onPasswordChange(QString());
}

// Notifies only when the flag flips: typing "1", "12", "123" notifies once, at the first
// character, and emptying the field notifies once more.
void LoginLogic::onShopIdChange(const QString &value)
{
    const bool show = !value.isEmpty();
    if (show != _state.isShopIdShowClear) {
        _state.isShopIdShowClear = show;
        _state.notify();
    }
}

// Cuts the input to the length of the selected country and writes it back only when the cut
// changed something.
void LoginLogic::onUserNameChange(const QString &value)
{
    const bool show = !value.isEmpty();
    const QString cut = PhoneNumberRule::cutToLength(_state.selectedDialCode(), _state.selectCountry.phoneNumLength, value);
    if (cut != value)
        _state.setUserNameText(cut);
    // After the cut, so that the rebuilt form holds the cut number.
    if (show != _state.isUserNameShowClear) {
        _state.isUserNameShowClear = show;
        _state.notify();
    }
}

// As with the shop id, views are told only when the field turns from empty to filled or back.
void LoginLogic::onPasswordChange(const QString &value)
{
    if (_state.hasPassword != !value.isEmpty()) {
        _state.hasPassword = !value.isEmpty();
        _state.notify();
    }
}

void LoginLogic::onCodeChange(const QString &value)
{
    if (_state.hasCode != !value.isEmpty()) {
        _state.hasCode = !value.isEmpty();
        _state.notify();
    }
}

// The handler is called directly after the text is set, so that the clear button's flag follows.
void LoginLogic::clearShopId()
{
    _state.setShopIdText(QString());
    onShopIdChange(QString());
}

void LoginLogic::clearUserName()
{
    _state.setUserNameText(QString());
    onUserNameChange(QString());
}

void LoginLogic::showPsw()
{
    _state.isShowPwd = !_state.isShowPwd;
    _state.notify();
}

// The clear button is hidden only when the dial code differs; choosing the same code again leaves
// it. The typed number is not touched here: the new length applies at the next change of the text
// and at the check before sending.
void LoginLogic::areaCodeChange(const CountryVoList &country)
{
    if (country.countryDialCode != _state.selectCountry.countryDialCode)
        _state.isUserNameShowClear = false;
    _state.selectCountry = country;
    _state.notify();
}

// A map that does not describe a country is ignored and the selection stays.
void LoginLogic::areaCodeChangeMap(const QVariantMap &country)
{
    if (const auto c = PhoneNumberRule::countryFromMap(country))
        areaCodeChange(*c);
}

// Accepts the ASCII digits 0 to 9 only, so "12a" and digits of other scripts fail. An empty text
// passes.
bool LoginLogic::isDigits(const QString &value)
{
    for (const QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void LoginLogic::sendSmsCode() { sendSmsCodeTask(); }

// isEnable doubles as the lock: it is cleared before the request, so a second tap during the wait
// returns without sending. A failed request sets it again, while a sent code leaves it cleared and
// starts the state's timer.
QCoro::Task<> LoginLogic::sendSmsCodeTask()
{
    QPointer<LoginLogic> self(this);
    if (_phoneLengthWrong()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("inputMaxPhoneNumToast"),
                                                 {QString::number(_state.selectCountry.phoneNumLength.value_or(0))}));
        co_return;
    }
    if (!_state.isEnable)
        co_return;
    _state.isEnable = false;
    const bool sent = co_await _services->sendSmsCode(_state.selectedDialCode(), _state.userNameText().trimmed());
    if (!self)
        co_return;
    if (sent) {
        // The timer's callback may fire after the controller is gone, hence the QPointer in the
        // capture.
        _state.startTimer([self] {
            if (self)
                self->_state.notify();
        });
    } else {
        _state.isEnable = true;
        _state.notify();
    }
}

// Names what follows when a field is confirmed. An account login goes shopId, userName, password,
// submit; an SMS login goes from userName to code instead. An unknown field gives an empty string.
QString LoginLogic::confirmTarget(const QString &field) const
{
    if (field == QLatin1String("shopId"))
        return QStringLiteral("userName");
    if (field == QLatin1String("userName"))
        return _state.isAccountLogin ? QStringLiteral("password") : QStringLiteral("code");
    if (field == QLatin1String("password") || field == QLatin1String("code") || field == QLatin1String("rememberPassword"))
        return QStringLiteral("submit");
    return QString();
}

// --- remembered users ----------------------------------------------------------------------------

void LoginLogic::showUserListInfo()
{
    _state.showUserList = true;
    _state.notify();
}

// Edit mode ends too, so that the next tap in a reopened list selects a user and does not remove
// one.
void LoginLogic::leaveUserListInfo()
{
    _state.showUserList = false;
    _state.editUserList = false;
    _state.notify();
}

void LoginLogic::changeEditUserList()
{
    _state.editUserList = !_state.editUserList;
    _state.notify();
}

// One tap has two meanings: in edit mode it removes the user at the index, otherwise it chooses
// that user for the login. An index outside the list is logged and changes nothing.
void LoginLogic::selectedUserListInfo(int index)
{
    const QList<LoginRequestEntity> users = _services->userList();
    if (index < 0 || index >= users.size()) {
        LogWork::writeLog(QStringLiteral("LoginLogic: no remembered user at ") + QString::number(index),
                          LogErrorType::logic);
        return;
    }
    if (_state.editUserList) {
        _services->removeUserInfoByIndex(index);
        // The removal changed memory only, so the list has to be written; the write is not
        // awaited.
        _services->saveUserInfo();
        const QList<LoginRequestEntity> left = _services->userList();
        // The last user left becomes the current one, whichever was removed: taking index 1 from
        // A, B, C leaves A, C and selects C. With nobody left the page falls back to the full
        // form.
        _state.userInfo = left.isEmpty() ? std::nullopt : std::optional(left.last());
        if (left.isEmpty())
            _state.showLoginForm = true;
        Q_EMIT userListChanged();
    } else {
        _state.showUserList = false;
        _state.userInfo = users.at(index);
        // A password typed for the user chosen before must not be sent for this one.
        _state.setRememberPasswordText(QString());
    }
    _state.notify();
}

void LoginLogic::isShowLoginForm()
{
    _state.showLoginForm = true;
    _state.notify();
}

void LoginLogic::showRememberPsw()
{
    _state.isShowRememberPwd = !_state.isShowRememberPwd;
    _state.notify();
}

// True means there is no usable logo: none stored, an empty one, or one with "null" anywhere in
// it. The path is tested as well because QUrl decodes it, which reveals a "null" written with
// percent escapes.
bool LoginLogic::isUserLogoUrlErr() const
{
    if (!_state.userInfo || !_state.userInfo->userLogo)
        return true;
    const QString logo = *_state.userInfo->userLogo;
    return logo.isEmpty() || logo.contains(QLatin1String("null")) || QUrl(logo).path().contains(QLatin1String("null"));
}

void LoginLogic::exitApp() { _services->exitApp(); }

// --- language menu -------------------------------------------------------------------------------

QVariantList LoginLogic::languageMenu()
{
    // The display text joins both names, as in "English（英语）"; a row without a Chinese name shows
    // its own name alone.
    QVariantList out;
    for (const MenuLanguage &l : kMenu) {
        const QString name = QString::fromUtf8(l.name);
        const QString detail = QString::fromUtf8(l.detail);
        out.append(QVariantMap{
            {QStringLiteral("value"), QString::fromLatin1(l.value)},
            {QStringLiteral("name"), name},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("displayText"), detail.isEmpty() ? name : name + QStringLiteral("（") + detail + QStringLiteral("）")},
            {QStringLiteral("languageCode"), QString::fromLatin1(l.language)},
            {QStringLiteral("countryCode"), QString::fromLatin1(l.country)},
        });
    }
    return out;
}

// Both codes must match: "ja" with "JP" gives "5", while a pair that is not in the table, such as
// "fr" with "CA", gives "1", the first entry.
QString LoginLogic::getLanguageValue(const QString &languageCode, const QString &countryCode)
{
    const QString pair = languageCode + QStringLiteral("_") + countryCode;
    for (const MenuLanguage &l : kMenu)
        if (pair == QString::fromLatin1(l.language) + QStringLiteral("_") + QString::fromLatin1(l.country))
            return QString::fromLatin1(l.value);
    return QStringLiteral("1");
}

QString LoginLogic::storedLanguageValue()
{
    const QString language = localRepository().readLanguageCode();
    // With no language stored yet, the menu stands on the same entry as for an unknown pair.
    if (language.isEmpty())
        return QStringLiteral("1");
    return getLanguageValue(language, localRepository().readCountryCode());
}

// --- LoginUtils ----------------------------------------------------------------------------------

void LoginUtils::switchToHomePage(const QString &route, bool isFetchNet)
{
    // The pages are replaced first, whatever isFetchNet says; the flag only decides whether the
    // requests below follow.
    AppNavigator::instance().replaceAll(route);
    if (!isFetchNet)
        return;
    LoginServices *services = &LoginServices::current();
    // The shift question waits 1.5 s after the switch, while the notices and pending payments
    // start at once. The lambda copies the services pointer, so it needs nothing from this
    // function's frame when it fires.
    AppClock::singleShot(1500, &AppNavigator::instance(), [services] { services->isOpenShift(); });
    services->fetchUnReadNoticeList();
    services->resumePendingPayments();
}

#include "moc_login_logic.cpp"
