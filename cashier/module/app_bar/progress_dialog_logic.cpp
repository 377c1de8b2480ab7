#include "module/app_bar/progress_dialog_logic.h"

#include "pub/constants/flag_codes.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/goods_api.h"
#include "net/repository/shop_config_api.h"
#include "net/repository/marketing_api.h"
#include "pub/event/event_bus_util.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/coupon_providers.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QScopeGuard>
#include <QCoro/QCoroTimer>

#include <chrono>

#include <exception>
#include <vector>

namespace {

QString progressText(const std::optional<QString> &value) { return value.value_or(QString()); }

// Starts a task and drops it; what it does ends on its own.
void progressDetach(QCoro::Task<> task)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}

} // namespace

ProgressDialogLogic::ProgressDialogLogic(QObject *parent)
    : QObject(parent)
{
}

void ProgressDialogLogic::onInit(const QVariant &routeArgument)
{
    const bool mode = routeArgument.metaType() == QMetaType::fromType<bool>() && routeArgument.toBool();
    if (mode == _refreshMode)
        return;
    _refreshMode = mode;
    Q_EMIT refreshModeChanged();
}

QString ProgressDialogLogic::percentText() const
{
    return QString::number(_progress * 100.0, 'f', 1) + QLatin1Char('%');
}

int ProgressDialogLogic::batchSize(int count)
{
    if (count <= 20)
        return 5;
    if (count <= 100)
        return 10;
    return 20;
}

void ProgressDialogLogic::syncInfo()
{
    if (_started)
        return;
    progressDetach(run());
}

QCoro::Task<> ProgressDialogLogic::run()
{
    if (_started)
        co_return;
    _started = true;
    QPointer<ProgressDialogLogic> self(this);
    if (_refreshMode) {
        const bool goOn = co_await _refreshData();
        if (!self || !goOn)
            co_return;
        if (shopManager()._shopBusinessModeType == ShopBusinessModeType::dinner
            && SellingShellHooks::current().tableScreenRegistered()) {
            try {
                co_await SellingShellHooks::current().refreshTables();
            } catch (const std::exception &e) {
                LogWork::writeLog(QStringLiteral("error:") + QString::fromUtf8(e.what()) + QStringLiteral(" ,ShopType:")
                                      + shopManager()._shopType,
                                  LogErrorType::exceptionError);
            }
            if (!self)
                co_return;
        }
        // The activities come with the shop's queries; asked for here only when those did not run.
        if (!_activitiesAsked) {
            co_await SellingShellHooks::current().fastFoodCashierActList(true);
            if (!self)
                co_return;
        }
    }

    std::optional<ListGoodsSpu> groups = co_await GoodsApi::instance().getListGoodsSpuNet();
    if (!self)
        co_return;
    if (!groups || !groups->rows) {
        // A failed reply, or a "00" one without the list (or with one that cannot be read), says
        // nothing about the goods: the cached ones stay, and the cashier is told they could not be
        // refreshed. An empty list is an answer, not one of these (the cache keeps its goods over it).
        LogWork::writeLog(groups ? QStringLiteral("商品列表应答缺少商品列表(rows)，保留现有商品")
                                 : QStringLiteral("商品列表应答失败或无法读取，保留现有商品"),
                          LogErrorType::dataParserError);
        AppToast::showToast(Messages::text(QStringLiteral("sync_goods_not_refreshed")));
        _updateProgress(1);
        EventBusUtil::fireRefreshGoodsList();
    } else {
        // Handed over: the reply's goods become the cache's records, not copies held beside them
        // for the whole sync.
        CacheService::instance().setCacheTabInfo(std::move(groups->rows));
        groups.reset();
        // The details of every goods come next: their memory is made ready while they come, and
        // what is left of it is given back when they are in, or when the sync ends otherwise.
        CacheService::instance().expectDetails();
        const auto giveBack = qScopeGuard([] { CacheService::instance().detailsComplete(); });
        _updateProgress(0.3);
        EventBusUtil::fireRefreshGoodsList();
        co_await _getGoodsSpu();
        CacheService::instance().detailsComplete();
        if (!self)
            co_return;
        co_await _prepareLookups();
        if (!self)
            co_return;
        _updateProgress(1);
    }
    co_await AppClock::sleep(closeDelayMs);
    if (self)
        Q_EMIT self->closeRequested();
}

QCoro::Task<bool> ProgressDialogLogic::_refreshData()
{
    QPointer<ProgressDialogLogic> self(this);
    co_await PrinterManager::instance().getPrinterList();
    co_await SellingShellHooks::current().querySecondaryScreenConfig();
    const std::optional<ShopOrderDetail> reply = co_await ShopConfigApi::instance().shopOrderDetailNet();
    if (!self)
        co_return false;
    const std::optional<ShopOrderDetailInfo> detail = reply ? reply->detail : std::nullopt;
    const std::optional<ShopBusiConfigDto> config = detail ? detail->shopBusiConfigDto : std::nullopt;
    // A failed reply, or a "00" one without the shop's record (or with an empty one, or one that
    // cannot be read), says nothing about the shop: taken as the defaults it would change the
    // business mode and clear the shop's name, number and switches. What the program has stays, the
    // cashier is told, and the rest of the sync goes on. So does a business configuration whose
    // mode cannot be read. (A record without business settings is another thing: that shop counts
    // as a pay-first one.)
    const bool modeUnreadable = config && (!config->businessModel || config->businessModel->isEmpty());
    const bool recordEmpty = detail && !detail->businessTimeDto && !detail->codeDesc && !detail->mustEatVoList
                             && !detail->serviceFeeVoList && !detail->shopBusiConfigDto && !detail->shopDeliveryFees
                             && !detail->shopDetail && !detail->shopShifts;
    if (!detail || recordEmpty || modeUnreadable) {
        LogWork::writeLog(reply ? QStringLiteral("店铺配置应答缺少店铺记录(detail)，保留现有店铺配置")
                                : QStringLiteral("店铺配置应答失败或无法读取，保留现有店铺配置"),
                          LogErrorType::dataParserError);
        AppToast::showToast(Messages::text(QStringLiteral("sync_shop_not_refreshed")));
        co_return true;
    }
    const QString businessModel = config && config->businessModel ? *config->businessModel : QStringLiteral("1");
    ShopManager &shop = shopManager();
    if (businessModel != shop._shopType) {
        // Not awaited: the run stops here and the dialog stays under the alert.
        progressDetach(DialogUtils::showIKnowAlertDialog(
            Messages::text(QStringLiteral("changeAndLagout")),
            [](const DialogHandle &handle) {
                handle.close();
                progressDetach(UserInfoManager::instance().loginOut());
            },
            Messages::text(QStringLiteral("dialog_iKnow"))));
        co_return false;
    }

    const QString couponFlag = config ? progressText(config->consumeCouponBeforeOrderFlag) : QString();
    CouponEnable::couponEnableProvider().setState(!couponFlag.isEmpty() && couponFlag != Flag::no);
    progressDetach(shop.saveShopType(businessModel));
    shop.decimalPoint = config && config->decimalPoint ? *config->decimalPoint : QStringLiteral("1");
    progressDetach(shop.saveClearTableType(config && config->clearTableType ? *config->clearTableType
                                                                           : QStringLiteral("2")));
    UserInfoManager &user = UserInfoManager::instance();
    user.setShopDetail(detail ? detail->shopDetail : std::nullopt);
    user.setShopBusiConfigDto(config);
    user.setShopShifts(detail ? detail->shopShifts : std::nullopt);
    // The temporary-goods flag is read from the business configuration kept above.
    const QString orderWay = config ? progressText(config->cashierOrderWay) : QString();
    user.cashierOrderWay = orderWay;
    SellingShellHooks::current().changeDishesTableCodeValue(orderWay);
    _setCountryCode(detail && detail->shopDetail ? progressText(detail->shopDetail->countryCode) : QString());

    _activitiesAsked = true;
    progressDetach(_loginQuery(true));
    co_return true;
}

void ProgressDialogLogic::_setCountryCode(const QString &code)
{
    ShopManager &shop = shopManager();
    shop.isNotBeiJinZoneTime = !shop.isBeiJinZoneTimeByCountryCode(code);
}

QCoro::Task<> ProgressDialogLogic::_loginQuery(bool showActivityError)
{
    CommonDataManager::instance().saveIsLogin(true);
    if (SubScreenLanguageSink *sink = MessagesController::instance().subScreenSink())
        sink->changeSubLanguage(localRepository().readLanguageCode(), localRepository().readCountryCode());
    progressDetach(LocalRemarkLogic::to()->getRemark());
    co_await queryPaymentList();
    co_await _queryCashierActList(showActivityError);
}

QCoro::Task<> ProgressDialogLogic::_queryCashierActList(bool showError)
{
    const NetResult<CashierActListEntity> reply = co_await MarketingApi::instance().cashierActList(false);
    // A reply with a payload: its activities (none listed counts as none).
    if (!reply || !reply->has_value()) {
        if (showError)
            AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_synchronizeActivityeFail")));
        co_return;
    }
    const QList<CashierActListEntityData> rows = (**reply).data.value_or(QList<CashierActListEntityData>());
    CommonDataManager::instance().updateCashierActList(rows);
    SellingShellHooks::current().fastFoodActivities(rows);
}

QCoro::Task<> ProgressDialogLogic::queryPaymentList()
{
    const std::optional<ShopPaymentList> reply = co_await ShopConfigApi::instance().getShopPaymentList();
    if (!reply)
        co_return;
    // A reply without rows empties every list.
    const PaymentMethodLists lists = PaymentMethodLists::fromRows(reply->rows.value_or(QList<PayTypeInfo>()));
    CommonDataManager &common = CommonDataManager::instance();
    common.updateRePaymentList(
        std::make_shared<CommonDataManager::PayTypeList>(CommonDataManager::share(lists.creditRepayment)));
    common.updateShopPaymentList(CommonDataManager::share(lists.shopPayments));
    common.updateAaShopPaymentList(CommonDataManager::share(lists.splitBill));
    common.updateShopRechargeList(CommonDataManager::share(lists.memberRecharge));
    common.updateShopOrderPayList(CommonDataManager::share(lists.orderPayments));
    common.updateCouponList(CommonDataManager::share(lists.vouchers));
    CouponTypeList::couponTypeListProvider().updateNewCouponType(coupon_providers::voucherMethods(lists.vouchers));

    QStringList stored;
    try {
        stored = SpManager::getStringList(QString::fromLatin1(SpKeys::quickPaymentList)).value_or(QStringList());
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("spQuickPaymentList获取失败：") + QString::fromUtf8(e.what()),
                          LogErrorType::exceptionError);
        stored.clear();
    }
    const QuickPayment quick = QuickPayment::resolve(stored, lists);
    common.updateQuickPaymentList(CommonDataManager::share(quick.methods));
    if (quick.storeAgain)
        QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList(quick.methods);
}

QCoro::Task<> ProgressDialogLogic::_getGoodsSpu()
{
    // Only the ids: a copy of every goods record would be held beside the cache's for the whole sync.
    const QList<CacheService::SpuPtr> goods = CacheService::instance().groupSpuList();
    QStringList spuIds;
    spuIds.reserve(goods.size());
    for (const CacheService::SpuPtr &spu : goods)
        if (spu && spu->spuId)
            spuIds << *spu->spuId;
    if (spuIds.isEmpty())
        co_return;
    _goodsCount = int(spuIds.size());
    _stepPerGoods = 0.7 / _goodsCount;
    co_await _queryGoodsSpu(std::move(spuIds));
}

QCoro::Task<> ProgressDialogLogic::_queryGoodsSpu(QStringList spuIds)
{
    QPointer<ProgressDialogLogic> self(this);
    const int size = batchSize(_goodsCount);
    // One list of tasks for every batch, room made once.
    std::vector<QCoro::Task<>> batch;
    batch.reserve(std::size_t(size));
    for (qsizetype from = 0; from < spuIds.size(); from += size) {
        batch.clear();
        for (qsizetype i = from; i < std::min<qsizetype>(from + size, spuIds.size()); ++i)
            batch.push_back(_querySingleGoodsSpu(spuIds.at(i)));
        // Tasks start at once: the whole slice is in flight before the first await.
        for (QCoro::Task<> &t : batch)
            co_await std::move(t);
        if (!self)
            co_return;
        // The replies of the next batch take a while: a slice of the look-ups' work fits in.
        CacheService::instance().prepareLookups(lookupSliceUs);
        _updateProgress(_stepPerGoods * double(batch.size()));
    }
}

QCoro::Task<> ProgressDialogLogic::_prepareLookups()
{
    QPointer<ProgressDialogLogic> self(this);
    // What the batches left, a slice per turn of the event loop so that the dialog keeps drawing.
    constexpr auto nextTurn = std::chrono::milliseconds(0);
    while (CacheService::instance().prepareLookups(lookupSliceUs)) {
        co_await QCoro::sleepFor(nextTurn);
        if (!self)
            co_return;
    }
}

QCoro::Task<> ProgressDialogLogic::_querySingleGoodsSpu(QString spuId)
{
    try {
        std::optional<GoodsSpuEntity> reply = co_await GoodsApi::instance().queryGoodsSpuNet(spuId);
        // Moved, not copied: the cache makes the SKU list its own, which would copy a shared one.
        if (reply && reply->detail)
            CacheService::instance().addGoodsDetailByMap(spuId, std::move(*reply->detail));
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("Failed to query goods spu: ") + spuId + QStringLiteral(", error: ")
                              + QString::fromUtf8(e.what()),
                          LogErrorType::netError);
    }
}

void ProgressDialogLogic::_updateProgress(double step)
{
    _progress = std::min(1.0, _progress + step);
    Q_EMIT progressChanged();
}

#include "moc_progress_dialog_logic.cpp"
