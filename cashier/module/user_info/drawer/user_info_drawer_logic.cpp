/*
 * Feeds the personal centre's drawer and runs its actions. Getters read the managers at call time,
 * and signals from the order way, update, MQTT and address sources tell QML when to read again.
 * Actions that wait are coroutines; those that use the object after a wait hold a QPointer to it.
 * The longest path is logout, which may first query the open shift, ask a question and hand the
 * shift over.
 */
#include "module/user_info/drawer/user_info_drawer_logic.h"

#include "intl/messages.h"
#include "module/config/cashier_order_way_logic.h"
#include "module/config/fast_food_state_port.h"
#include "module/config/checkout_dialog_openers.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/user_info/image_manager.h"
#include "module/user_info/user_info_dialogs.h"
#include "module/user_info/user_info_services.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/repository/shift_api.h"
#include "pub/entity/shift/query_open_shift_list.h"
#include "pub/entity/shift/query_shift_data_status.h"
#include "pub/constants/app_edition.h"
#include "pub/entity/codes/order_way.h"
#include "pub/log/log_work.h"
#include "pub/manager/app_version_update_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/service/cache_service.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/deployment_config.h"
#include "utils/package_info_utils.h"

#include <QPointer>

namespace {
bool handsShiftsOver() { return ShopManager::instance().isHandoverShift(); }

// A two-button alert; true for the positive button, false for the negative one, none when closed
// otherwise.
QCoro::Task<std::optional<bool>> askTwoWays(QString message, QString positive, QString negative)
{
    // Shared by both button actions and this coroutine, so it lives as long as the last of them.
    // It starts empty, and stays so when neither button is tapped.
    auto answer = std::make_shared<std::optional<bool>>();
    DialogUtils::NewAlertOptions options;
    options.positiveDes = positive;
    options.negativeDes = negative;
    options.negative = DialogAction([answer](const DialogHandle &handle) {
        *answer = false;
        handle.close();
    });
    const DialogHandle handle = DialogUtils::showNewAlertControllerDialog(
        DialogAction([answer](const DialogHandle &dialog) {
            *answer = true;
            dialog.close();
        }),
        message, options);
    // Without a valid handle there is nothing to wait for, and the empty answer goes back at once.
    if (handle.isValid())
        co_await handle.result();
    co_return *answer;
}
} // namespace

void UserInfoDrawerLogic::registerType()
{
    ControllerRegistry::registerOnce<UserInfoDrawerLogic>();
}

UserInfoDrawerLogic *UserInfoDrawerLogic::to()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    if (auto *found = qobject_cast<UserInfoDrawerLogic *>(registry.find(type)))
        return found;
    // put() is given only the type's name, so the type has to be registered before it.
    registerType();
    registry.put(type, QString(), ControllerRegistry::appOwner);
    auto *made = qobject_cast<UserInfoDrawerLogic *>(registry.find(type));
    // Runs for a newly made controller only; a later to() finds it above and leaves the shown view
    // as it is.
    if (made)
        made->onInit();
    return made;
}

UserInfoDrawerLogic::UserInfoDrawerLogic(QObject *parent)
    : QObject(parent)
{
    // The fast-food way follows the pay-first counter's order way and the fast-food hint.
    if (CashierOrderWayLogic *way = CashierOrderWayLogic::to())
        connect(way, &CashierOrderWayLogic::updated, this, &UserInfoDrawerLogic::orderWayChanged);
    fast_food_state::onOrderWayHintChanged(this, [this] { Q_EMIT orderWayChanged(); });
    // Signals are chained straight to signals: no value is cached here, QML just reads the getter
    // again. Qt drops these connections when either end is destroyed.
    connect(&appVersionUpdateNotifierProvider(), &AppVersionUpdateNotifier::stateChanged, this,
            &UserInfoDrawerLogic::updateMarkChanged);
    connect(&mqttStateNotifierProvider(), &MqttConnectStateNotifier::stateChanged, this, &UserInfoDrawerLogic::mqttChanged);
    // Connected before onInit() asks for the address, so a change reported by that request is not
    // missed.
    connect(&_ip, &IpNotifier::ipChanged, this, &UserInfoDrawerLogic::lanAddressChanged);
}

bool UserInfoDrawerLogic::hasUpdate() const { return appVersionUpdateNotifierProvider().state(); }
bool UserInfoDrawerLogic::mqttConnected() const { return mqttStateNotifierProvider().isConnect(); }
QString UserInfoDrawerLogic::mqttText() const { return mqttStateNotifierProvider().mqttConnectStateText(); }

void UserInfoDrawerLogic::onInit()
{
    _showSys = QStringLiteral("0");
    _ip.getIp();
    // The shop, user and version lines notify through updated() too, so this one signal refreshes
    // them along with the view.
    Q_EMIT updated();
}

// Any string is kept as given: after setShow("7"), show_sys reads "7" while view() gives 0.
void UserInfoDrawerLogic::setShow(const QString &value)
{
    _showSys = value;
    Q_EMIT updated();
}

int UserInfoDrawerLogic::view() const
{
    // The drawer's views by their value; any other value shows the main view.
    static const QStringList views{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The position in the list is the view number: "2" gives 2. An unknown value gives -1, which
    // max lifts to 0, so reordering the list would renumber the views.
    return std::max<int>(0, int(views.indexOf(_showSys)));
}

QString UserInfoDrawerLogic::shopName() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    // Two cases give the same empty text: no shop detail held, and a detail without a name. The
    // id, address and user name getters follow the same pattern.
    return detail ? detail->shopName.value_or(QString()) : QString();
}

QString UserInfoDrawerLogic::shopId() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    return detail ? detail->shopId.value_or(QString()) : QString();
}

QString UserInfoDrawerLogic::shopAddress() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    return detail ? detail->detAddress.value_or(QString()) : QString();
}

QString UserInfoDrawerLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

QString UserInfoDrawerLogic::userName() const
{
    const auto &login = UserInfoManager::instance().loginResponse();
    return login ? login->userName.value_or(QString()) : QString();
}

QString UserInfoDrawerLogic::roleText() const { return UserInfoManager::instance().getLoginRoles(); }

QString UserInfoDrawerLogic::userLogo() const { return UserInfoManager::instance().getUserLogo(); }

bool UserInfoDrawerLogic::showEditionLines() const { return !AppEdition::isPelkan; }

QString UserInfoDrawerLogic::versionText() const
{
    return QStringLiteral("v") + PackageInfoUtils::version + u'.' + PackageInfoUtils::buildNumber;
}

QString UserInfoDrawerLogic::filingNumber() const
{
    // The operator's record-filing number, a setting of the deployment.
    return DeploymentConfig::instance().value(QStringLiteral("edition/filing_number"));
}

bool UserInfoDrawerLogic::showPlateNo() const
{
    return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood;
}

// Returns a message key, not the text itself; orderWayText() does the lookup.
QString UserInfoDrawerLogic::getCashierOrderWayStr(const QString &orderWay)
{
    if (orderWay == OrderWay::numberPlate)
        return QStringLiteral("select_plate_way");
    if (orderWay == OrderWay::table)
        return QStringLiteral("select_table_way");
    if (orderWay == OrderWay::plateOrTable)
        return QStringLiteral("select_plate_table_way");
    if (orderWay == OrderWay::none)
        return QStringLiteral("select_no_cashier_way");
    return QString();
}

QString UserInfoDrawerLogic::orderWayText() const
{
    // A mixed-pay shop shows the fast-food hint as it stands; other shops translate the code held
    // by the user manager.
    if (ShopManager::instance().isMixedPayShop())
        return fast_food_state::orderWayHint();
    const QString key = getCashierOrderWayStr(UserInfoManager::instance().cashierOrderWay);
    // An unknown code has an empty key, and the line then stays empty with no message lookup.
    return key.isEmpty() ? QString() : Messages::text(key);
}

bool UserInfoDrawerLogic::showHandoverShift() const { return handsShiftsOver(); }

void UserInfoDrawerLogic::closeApp() { UserInfoServices::current().exitApp(); }

// The invokable wrapper drops the returned task. A QCoro task starts at once and runs on without
// its handle, so the work is still carried through.
QCoro::Task<> UserInfoDrawerLogic::runOpenCashDrawer()
{
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(
        QStringLiteral("account_authorization_centerOpenCashier"), StaffPermissionType::centerOpenCashier);
    // Nothing after the query uses the object itself, so no QPointer is needed here.
    if (granted)
        co_await PrinterManager::instance().openDrawer();
}

// Not waited for: ImageManager keeps the token and shows the failure toast itself.
void UserInfoDrawerLogic::refreshUploadToken() { ImageManager::instance().init(); }

void UserInfoDrawerLogic::syncData()
{
    NoDialogInputs inputs;
    DialogUtils::open(AppBarDialogs::synData, std::move(inputs));
}

void UserInfoDrawerLogic::checkUpdate()
{
    AppVersionUpdateManager::Options options;
    options.showToastMsg = true;
    options.needShowUpdate = true;
    AppVersionUpdateManager::instance().checkUpdate([] {}, options);
}

QCoro::Task<> UserInfoDrawerLogic::runReconnectMqtt()
{
    // An existing link ends the action before a loading dialog or an engine is made.
    if (mqttStateNotifierProvider().isConnect())
        co_return;
    DialogHandle loading;
    DialogUtils::showLoadingDialog(Messages::text(QStringLiteral("linking...")), false, &loading);
    // A local of the coroutine: the engine lives through the wait and is destroyed when this
    // function ends.
    MqttEngine engine;
    co_await engine.initAndConnect();
    // The outcome is not looked at here; the drawer learns of it through the MQTT state notifier.
    loading.close();
}

void UserInfoDrawerLogic::editPassword()
{
    DialogUtils::present(UserInfoDialogs::changePassword, NoDialogInputs{});
}

void UserInfoDrawerLogic::chooseOrderWay()
{
    // Passes on the same mixed-pay test by which orderWayText() picks its source.
    CheckoutDialogOpeners::chooseOrderWay(ShopManager::instance().isMixedPayShop());
}

QCoro::Task<> UserInfoDrawerLogic::runUploadLog()
{
    // Started as an array because a default json value is null; an empty goods list is thus logged
    // as [].
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const GoodsSpuTotal &group : CacheService::instance().tabInfoList())
        groups.push_back(group.toJson());
    // Written before the upload starts, so that the stock snapshot can go out with the log. dump()
    // yields UTF-8, which fromStdString expects.
    LogWork::writeLog(QStringLiteral("当前库存信息：") + QString::fromStdString(groups.dump()), LogErrorType::netTime);
    DialogHandle loading;
    DialogUtils::showLoadingDialog(Messages::text(QStringLiteral("uploading")), false, &loading);
    co_await LogWork::upLoadedLog();
    loading.close();
}

QCoro::Task<> UserInfoDrawerLogic::runChangeShifts()
{
    // The object may be gone when the permission answer arrives, so the signal below goes through
    // this pointer.
    QPointer<UserInfoDrawerLogic> self(this);
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(
        QStringLiteral("account_authorization_centerShift"), StaffPermissionType::centerShift);
    if (!granted)
        co_return;
    if (self)
        Q_EMIT self->closeDrawerRequested();
    // Needs no controller: once permission is granted, the shift screen opens even if the drawer's
    // object has gone.
    AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
}

void UserInfoDrawerLogic::openSafetyPage(const QString &row)
{
    const ShopManager &shop = ShopManager::instance();
    QVariantMap arguments;
    // Each known row sets webUrl, and the privacy policy alone adds showAgree. An unknown row
    // returns before the push, so no page opens for it.
    if (row == QLatin1String("userAgreement1"))
        arguments.insert(QStringLiteral("webUrl"), shop.getAgreeUrl());
    else if (row == QLatin1String("privacyPolicy1"))
        arguments = {{QStringLiteral("webUrl"), shop.getPolicyUrl()}, {QStringLiteral("showAgree"), QStringLiteral("1")}};
    else if (row == QLatin1String("privacy_policy_zhaiyao"))
        arguments.insert(QStringLiteral("webUrl"), shop.getPolicyZhaiyaoUrl());
    else if (row == QLatin1String("personal_information_list"))
        arguments.insert(QStringLiteral("webUrl"), shop.getInformationListUrl());
    else if (row == QLatin1String("tips_third_parties_information"))
        arguments.insert(QStringLiteral("webUrl"), shop.getSdkUrl());
    else
        return;
    AppNavigator::instance().push(QStringLiteral("/web"), arguments);
}

void UserInfoDrawerLogic::logout()
{
    if (_loggingOut)
        return;
    // The dialog can outlive the controller, so its action holds a weak pointer; the dialog closes
    // either way.
    QPointer<UserInfoDrawerLogic> self(this);
    DialogUtils::showNewAlertControllerDialog(
        DialogAction([self](const DialogHandle &handle) {
            handle.close();
            if (self)
                self->runLogoutAfterConfirm();
        }),
        Messages::text(QStringLiteral("logOutPrompt")));
}

QCoro::Task<> UserInfoDrawerLogic::runLogoutAfterConfirm()
{
    // Tested again because the flag is set only after a confirm: of two dialogs opened before
    // that, the second one's confirm ends here while the first logout runs.
    if (_loggingOut)
        co_return;
    QPointer<UserInfoDrawerLogic> self(this);
    _loggingOut = true;
    co_await _logoutRoad();
    // Reset whether the road ended in a logout, a closed question or a failed handover, so that a
    // later logout can start.
    if (self)
        self->_loggingOut = false;
}

// Shops without shift handover, and those with no open shift, log out directly. Otherwise the
// shift's data status picks one of two questions, and closing either without a button keeps the
// login.
QCoro::Task<> UserInfoDrawerLogic::_logoutRoad()
{
    if (!handsShiftsOver()) {
        co_await logoutNow();
        co_return;
    }
    const std::optional<QueryShiftDataStatus> status = co_await ShiftApi::instance().queryShiftDataStatus();
    // The last term tests that dataStatus is present, not that it is true; a present false still
    // counts as an open shift. A missing reply, detail, id or status leads to a plain logout.
    const bool openShift = status && status->detail && status->detail->shiftListId && status->detail->dataStatus;
    if (!openShift) {
        co_await logoutNow();
        co_return;
    }
    // This and the dereference of dataStatus below rely on openShift, so they must stay after the
    // return above.
    const QString shiftListId = *status->detail->shiftListId;
    // True offers the shift screen, where the user hands over; false offers an automatic handover
    // followed by logout.
    if (*status->detail->dataStatus) {
        const std::optional<bool> answer =
            co_await askTwoWays(Messages::text(QStringLiteral("shift_change_go_logout")),
                                Messages::text(QStringLiteral("gochange_shifts")), Messages::text(QStringLiteral("still_exit")));
        // The answer is an optional: when empty it equals neither true nor false, so both branches
        // are passed over.
        if (answer == true) {
            // The shift screen opens straight away: no gate, the drawer stays.
            if (co_await ShiftApi::instance().queryOpenShiftList())
                AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
        } else if (answer == false) {
            co_await logoutNow();
        }
        co_return;
    }
    const std::optional<bool> answer =
        co_await askTwoWays(Messages::text(QStringLiteral("shift_not_change_logout")),
                            Messages::text(QStringLiteral("auto_change_logout")), Messages::text(QStringLiteral("only_exit")));
    if (answer == true)
        co_await handoverAndLogout(shiftListId);
    else if (answer == false)
        co_await logoutNow();
}

// The id is taken by value: the coroutine's frame then owns it across the waits.
QCoro::Task<> UserInfoDrawerLogic::handoverAndLogout(QString shiftListId)
{
    const QString now = QString::number(AppClock::currentMSecsSinceEpoch());
    // Kept before it leaves: a program killed before the answer tells the manager after the next
    // login whether the server has the shift handed over.
    const NetResult<entity::Json> reply =
        co_await money_action_guard::send(MoneyActionBook::action(MoneyAction::Kind::handover, shiftListId, 0), [&] {
            // The lambda borrows now and shiftListId, which live in this coroutine's frame while
            // send() is awaited. The id matches the one in the recorded action, tying that record
            // to this shift.
            return ShiftApi::instance().handoverShift(now, QStringLiteral("0"), shiftListId);
        });
    // A failed handover keeps the login (the request has shown why).
    if (reply)
        co_await logoutNow();
}

// The logout branches above all end here, so a change to the loginOut call reaches each of them.
QCoro::Task<> UserInfoDrawerLogic::logoutNow() { co_await UserInfoManager::instance().loginOut(true); }

#include "moc_user_info_drawer_logic.cpp"
