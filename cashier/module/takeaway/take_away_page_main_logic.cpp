/*
 * Learns the shop's bindings through four coroutines that start one another in the order Meituan,
 * Eleme, Douyin, JD, and turns the four stored statuses into the one view code the page shows. A
 * step starts the next whether its own reply succeeded or failed, so while the controller lives
 * the chain reaches the JD step, which computes the final code. Entering the chain at a later step
 * leaves the earlier statuses as stored. The print device request stands apart from the chain and
 * touches none of these fields.
 */
#include "module/takeaway/take_away_page_main_logic.h"

#include "module/config/goods_util.h"
#include "module/takeaway/take_away_administration_settings_logic.h"
#include "net/repository/device_api.h"
#include "net/repository/takeaway_store_api.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/manager/add_device_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <QPointer>

namespace {

// The binding flag of a successful reply: none when the reply has no detail.
std::optional<QString> bindFlag(const NetValue<TakeoutInfo> &reply)
{
    // A missing flag is stored as nullopt, which isBound takes as not bound and the text getters
    // show as an empty string.
    if (!reply.has_value() || !reply->detail)
        return std::nullopt;
    return reply->detail->isThirdShop;
}

bool isBound(const std::optional<QString> &status) { return status == TakeawayBindStatus::bound; }

} // namespace

TakeAwayPageMainLogic::TakeAwayPageMainLogic(QObject *parent)
    : QObject(parent)
{
    TakeAwayAdministrationSettingsLogic::follow(this);
}

void TakeAwayPageMainLogic::registerType()
{
    ControllerRegistry::registerOnce<TakeAwayPageMainLogic, ControllerRegistry::Start::withOnInit>();
}

TakeAwayPageMainLogic *TakeAwayPageMainLogic::to() { return findPageController<TakeAwayPageMainLogic>(); }

void TakeAwayPageMainLogic::onInit() { queryTakeAwayInfo(); }

// The four setters store without emitting updated(), so a bound view reads the new value at the
// next emission, such as the one at the end of a chain step.
void TakeAwayPageMainLogic::setMeituanStatus(std::optional<QString> status) { _meituanStatus = std::move(status); }
void TakeAwayPageMainLogic::setElemeStatus(std::optional<QString> status) { _elemeStatus = std::move(status); }
void TakeAwayPageMainLogic::setDouyinStatus(std::optional<QString> status) { _douyinStatus = std::move(status); }
void TakeAwayPageMainLogic::setJdStatus(std::optional<QString> status) { _jdStatus = std::move(status); }

QCoro::Task<> TakeAwayPageMainLogic::queryTakeAwayInfo(Callback success)
{
    // The controller can be destroyed while the request runs, so the guard is tested after the
    // await before a member is touched, here and in the other steps.
    QPointer<TakeAwayPageMainLogic> self(this);
    const QString urlType = TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop);
    NetResult<TakeoutInfo> reply = co_await TakeawayStoreApi::instance().queryThirdTakeOut(urlType);
    if (!self)
        co_return;
    if (!reply) {
        // This code is neither unknown nor someBound, so the page leaves loading and shows the
        // binding view while the rest of the chain runs.
        _platformBindStatus = QString(meituanFailed);
    } else {
        _meituanStatus = bindFlag(*reply);
        // The callback sees the fresh status, before the next query starts. It may destroy this
        // controller, hence the second test of the guard.
        if (success)
            success();
        if (!self)
            co_return;
        // The store settings and the goods sync load once a Meituan, Eleme or JD store is known to
        // be bound; Douyin alone does not count here.
        if (isBound(_meituanStatus) || isBound(_elemeStatus) || isBound(_jdStatus))
            Q_EMIT storesToLoad();
    }
    queryElemeTakeOut();
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayPageMainLogic::queryElemeTakeOut(Callback success)
{
    QPointer<TakeAwayPageMainLogic> self(this);
    NetResult<TakeoutInfo> reply = co_await TakeawayStoreApi::instance().queryElemeTakeOut();
    if (!self)
        co_return;
    if (reply) {
        // A failed reply skips this and keeps the former status, which then still counts in the JD
        // step.
        _elemeStatus = bindFlag(*reply);
        if (success)
            success();
        if (!self)
            co_return;
    }
    queryDouYinShopDetail();
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayPageMainLogic::queryDouYinShopDetail()
{
    QPointer<TakeAwayPageMainLogic> self(this);
    NetResult<TakeoutInfo> reply = co_await TakeawayStoreApi::instance().queryDouYinTakeOut();
    if (!self)
        co_return;
    if (reply)
        _douyinStatus = bindFlag(*reply);
    queryJDShopDetail();
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayPageMainLogic::queryJDShopDetail(Callback success)
{
    QPointer<TakeAwayPageMainLogic> self(this);
    NetResult<TakeoutInfo> reply = co_await TakeawayStoreApi::instance().queryJDTakeOut();
    if (!self)
        co_return;
    if (reply) {
        _jdStatus = bindFlag(*reply);
        _jdTakeoutInfo = reply->optional();
        if (success)
            success();
        if (!self)
            co_return;
    }
    // With Eleme at "1" and the other three at "2" the result is someBound, the administration
    // view; with none at "1" it is noneBound.
    const bool anyBound = isBound(_elemeStatus) || isBound(_meituanStatus) || isBound(_douyinStatus) || isBound(_jdStatus);
    _platformBindStatus = QString(anyBound ? someBound : noneBound);
    Q_EMIT updated();
}

void TakeAwayPageMainLogic::setDouYinBound()
{
    // The status is stored along with the view code so that a JD step finishing later counts
    // Douyin as bound.
    _douyinStatus = QString(TakeawayBindStatus::bound);
    _platformBindStatus = QString(someBound);
    Q_EMIT updated();
}

QCoro::Task<bool> TakeAwayPageMainLogic::updateDevice(bool bind, QString thirdShopType)
{
    RepositoryUpdateDeviceOptions options;
    options.takeoutType = TakeAwayConfig::getTakeoutType(bind ? TakeoutType::bind : TakeoutType::unBind);
    options.thirdShopType = thirdShopType;
    options.showLoading = false;
    const QString bindPrintType = TakeAwayConfig::getBindPrintType(bind);
    // Past this await the code uses locals and singletons, not members, so it needs no guard on
    // the controller.
    NetResult<PlainBaseResult> reply = co_await DeviceApi::instance().updateDevice(bindPrintType, options);
    if (!reply) {
        // The request has told the cashier; this device is no longer known as the print device.
        AddDeviceManager::instance().bindPrintType = QString(BindPrintType::unBind);
        co_return false;
    }
    co_await AddDeviceManager::instance().queryDeviceInfo();
    co_return true;
}

#include "moc_take_away_page_main_logic.cpp"
