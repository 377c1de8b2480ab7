#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_login_ids.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_dialog_utils.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_voice_play_number_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shop_config_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/call_number_codes.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {

QStringList splitCodes(const QString &codes)
{
    return codes.split(CallNumberCodes::separator);
}

// "1" on, "0" off; `fallback` when neither record has the switch.
bool switchOf(const std::optional<QString> &shop, const std::optional<QString> &fallback, bool otherwise)
{
    if (shop)
        return *shop == Flag::yes;
    if (fallback)
        return *fallback == Flag::yes;
    return otherwise;
}

QString flagText(bool on) { return QString(on ? Flag::yes : Flag::no); }

// The entries whose key is one of `codes` chosen, every other one not.
template <class Entry> void chooseExactly(QList<Entry> &list, const std::optional<QString> &codes)
{
    const QStringList chosen = codes ? splitCodes(*codes) : QStringList();
    for (Entry &entry : list)
        entry.select = entry.key && chosen.contains(*entry.key);
}

template <class Entry> std::optional<QString> chosenCodes(const QList<Entry> &list)
{
    QStringList codes;
    for (const Entry &entry : list)
        if (entry.select.value_or(false))
            codes << entry.key.value_or(QString());
    if (codes.isEmpty())
        return std::nullopt;
    return codes.join(CallNumberCodes::separator);
}

} // namespace

QString CallFoodPickUpSetupOrderSourceType::getTranslationKey(const QString &code)
{
    return QString::fromLatin1(CallNumberCodes::nameKeyOf(CallNumberCodes::orderSources, code));
}

CallFoodPickUpSetupMainLogic::CallFoodPickUpSetupMainLogic(QObject *parent)
    : QObject(parent)
{
}

void CallFoodPickUpSetupMainLogic::registerType()
{
    ControllerRegistry::registerOnce<CallFoodPickUpSetupMainLogic, ControllerRegistry::Start::withOnInit>();
}

CallFoodPickUpSetupMainLogic *CallFoodPickUpSetupMainLogic::to() { return findPageController<CallFoodPickUpSetupMainLogic>(); }

void CallFoodPickUpSetupMainLogic::onInit() { updateLocalData(); }

QList<CallTermTypesEnum> CallFoodPickUpSetupMainLogic::localCallTerms()
{
    QList<CallTermTypesEnum> out;
    for (const CallNumberCodes::Row &row : CallNumberCodes::callTerminals) {
        CallTermTypesEnum entry;
        entry.key = QString(row.code);
        entry.value = Messages::text(row.nameKey);
        entry.select = false;
        out << entry;
    }
    return out;
}

QList<OrderSourcesEnum> CallFoodPickUpSetupMainLogic::localOrderSourceEnum()
{
    QList<OrderSourcesEnum> out;
    for (const CallNumberCodes::Row &row : CallNumberCodes::orderSources) {
        OrderSourcesEnum entry;
        entry.key = QString(row.code);
        entry.value = Messages::text(row.nameKey);
        entry.select = false;
        out << entry;
    }
    return out;
}

void CallFoodPickUpSetupMainLogic::updateLocalData()
{
    const CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
    const CallFoodPickUpConfig::Detail shop = config.shopConfig.value_or(CallFoodPickUpConfig::Detail{});
    const CallFoodPickUpDefaultConfig::Detail fallback = config.defaultConfig.value_or(CallFoodPickUpDefaultConfig::Detail{});

    _isCallNumberOn = switchOf(shop.callNumberFlag, fallback.callNumberFlag, false);
    _isVoicePlayOn = switchOf(shop.voiceCallFlag, fallback.voiceCallFlag, true);
    _isNotifyGuestsOn = switchOf(shop.miniNotifyFlag, fallback.miniNotifyFlag, true);

    // Copies of the catalogues: choosing in them never changes the cached default.
    _orderSourceList = fallback.orderSourcesEnum && !fallback.orderSourcesEnum->isEmpty() ? *fallback.orderSourcesEnum
                                                                                         : localOrderSourceEnum();
    const std::optional<QString> sources = shop.orderSources ? shop.orderSources : fallback.orderSources;
    chooseExactly(_orderSourceList, sources);
    _orderSourceDesc.clear();
    if (sources)
        updateOrderSourceDesc(*sources);

    const std::optional<qint64> expire = shop.orderExpireTime ? shop.orderExpireTime : fallback.orderExpireTime;
    _timeoutDesc = expire ? QString::number(*expire / 60) : QString::fromLatin1(defaultTimeoutMinutes);

    const qint64 times = shop.callTimes ? *shop.callTimes : fallback.callTimes.value_or(1);
    CallFoodPickUpSetupVoicePlayNumberLogic *counts = CallFoodPickUpSetupVoicePlayNumberLogic::to();
    _callTimes = counts ? counts->defaultValueModel(QString::number(times)) : QStringLiteral("1");

    _voiceContent = shop.callContent ? *shop.callContent
                                     : fallback.callContent.value_or(
                                           Messages::text("call_food_pick_up_setup_voice_play_content_format"));

    _terminalList = fallback.callTermTypesEnum && !fallback.callTermTypesEnum->isEmpty() ? *fallback.callTermTypesEnum
                                                                                          : localCallTerms();
    const std::optional<QString> terminals = shop.callTermTypes ? shop.callTermTypes : fallback.callTermTypes;
    chooseExactly(_terminalList, terminals);
    _terminalDesc.clear();
    if (terminals)
        updateTerminalDesc(*terminals);
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::updateOrderSourceDesc(const QString &codes)
{
    QStringList names;
    for (const QString &code : splitCodes(codes)) {
        const QString key = CallFoodPickUpSetupOrderSourceType::getTranslationKey(code);
        if (!key.isEmpty())
            names << Messages::text(key);
    }
    _orderSourceDesc = CallFoodPickUpSetupOrderSourceType::joinNames(names);
}

void CallFoodPickUpSetupMainLogic::updateTerminalDesc(const QString &codes)
{
    QStringList names;
    for (const QString &code : splitCodes(codes))
        for (const CallTermTypesEnum &entry : _terminalList)
            if (entry.key == code && entry.value && !entry.value->isEmpty())
                names << *entry.value;
    _terminalDesc = CallFoodPickUpSetupOrderSourceType::joinNames(names);
}

void CallFoodPickUpSetupMainLogic::changeCallNumberSwitch(bool on)
{
    _isCallNumberOn = on;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeNotifyGuestsSwitch(bool on)
{
    _isNotifyGuestsOn = on;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeVoicePlaySwitch(bool on)
{
    _isVoicePlayOn = on;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeOrderSourceDesc(const QString &text)
{
    _orderSourceDesc = text;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeTerminalDesc(const QString &text)
{
    _terminalDesc = text;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeTimeoutDesc(const QString &text)
{
    _timeoutDesc = text;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::changeCallTimes(const QString &value)
{
    _callTimes = value;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::applyOrderSources(const QList<OrderSourcesEnum> &list, const QString &desc)
{
    _orderSourceList = list;
    changeOrderSourceDesc(desc);
}

void CallFoodPickUpSetupMainLogic::applyTerminals(const QList<CallTermTypesEnum> &list, const QString &desc)
{
    _terminalList = list;
    changeTerminalDesc(desc);
}

std::optional<QString> CallFoodPickUpSetupMainLogic::getOrderSources() const { return chosenCodes(_orderSourceList); }

std::optional<QString> CallFoodPickUpSetupMainLogic::getTerminals() const { return chosenCodes(_terminalList); }

QCoro::Task<bool> CallFoodPickUpSetupMainLogic::updateCallNumberConfig()
{
    QPointer<CallFoodPickUpSetupMainLogic> self(this);
    const CallFoodPickUpLoginIds ids = CallFoodPickUpLoginIds::current();
    bool isNumber = false;
    const qint64 minutes = _timeoutDesc.toLongLong(&isNumber);
    const std::optional<QString> callNumberFlag = flagText(_isCallNumberOn);
    const std::optional<QString> terminals = getTerminals();
    const std::optional<QString> callTimes = _callTimes;
    const std::optional<QString> merchId = ids.merchId;
    const std::optional<QString> notify = flagText(_isNotifyGuestsOn);
    const std::optional<QString> expire = QString::number((isNumber ? minutes : 0) * 60);
    const std::optional<QString> sources = getOrderSources();
    const std::optional<QString> shopId = ids.shopId;
    const std::optional<QString> voice = flagText(_isVoicePlayOn);
    const auto reply = co_await ShopConfigApi::instance().updateCallNumberConfig(
        callNumberFlag, terminals, callTimes, merchId, notify, expire, sources, shopId, voice);
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return false;
    }
    const QString saved = reply->has_value() ? (*reply)->retMsg.value_or(QString()) : QString();
    // The settings are saved whatever the query after it answers: a failed refresh says so rather
    // than showing its bare error, which reads as a failed save.
    const bool refreshed = co_await CallFoodPickUpConfigManager::_manager().refreshCallNumberConfig();
    AppToast::showToastCenter(refreshed ? saved : Messages::text("call_number_setting_saved_refresh_failed"));
    co_return true;
}

QCoro::Task<> CallFoodPickUpSetupMainLogic::saveTask()
{
    if (_saving)
        co_return;
    QPointer<CallFoodPickUpSetupMainLogic> self(this);
    _saving = true;
    Q_EMIT changed();
    const QString title = Messages::text("account_authorization_settingCallNumUpdate");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::settingCallNumUpdate);
    if (self && granted)
        co_await updateCallNumberConfig();
    if (!self)
        co_return;
    _saving = false;
    Q_EMIT changed();
}

void CallFoodPickUpSetupMainLogic::openOrderSourceDialog() { CallFoodPickUpSetupDialogUtils::showOrderSourceDialog(); }

void CallFoodPickUpSetupMainLogic::openTerminalDialog() { CallFoodPickUpSetupDialogUtils::showTerminalDialog(); }

void CallFoodPickUpSetupMainLogic::openTimeoutDialog() { CallFoodPickUpSetupDialogUtils::showTimeoutDialog(); }

#include "moc_call_food_pick_up_setup_main_logic.cpp"
