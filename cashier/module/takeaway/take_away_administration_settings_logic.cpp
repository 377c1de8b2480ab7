#include "module/takeaway/take_away_administration_settings_logic.h"

#include "intl/messages.h"
#include "module/config/goods_util.h"
#include "module/takeaway/takeaway_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "net/repository/takeaway_store_api.h"
#include "net/token_manager.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/entity/codes/takeout_type.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/url_utils.h"
#include "utils/key_board_utils.h"

#include <algorithm>

namespace {

using Detail = QueryTakeoutShopDetail;

constexpr std::array<const char *, TakeAwayAdministrationSettingsLogic::platformCount> kPlatformKeys = {
    "hc_meituan_ou_built", "hc_taobao_fla_built", "hc_douyin_out_built", "hc_jing_dong__built"};
constexpr std::array<QLatin1StringView, TakeAwayAdministrationSettingsLogic::platformCount> kPlatformTypes = {
    TakeawayThirdShopType::meituan, TakeawayThirdShopType::eleme, TakeawayThirdShopType::douyin,
    TakeawayThirdShopType::jd};

QString settingsText(const char *key) { return Messages::text(key); }
QString orEmptyText(const std::optional<QString> &text) { return text.value_or(QString()); }
QString orDashes(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("--");
}

TakeAwayPageMainLogic *registeredPage() { return createdPageController<TakeAwayPageMainLogic>(); }

TakeAwayAdministrationSettingsLogic *registeredSettings()
{
    return createdPageController<TakeAwayAdministrationSettingsLogic>();
}

std::optional<QString> pageStatusOf(const TakeAwayPageMainLogic &page, int position)
{
    switch (position) {
    case TakeAwayAdministrationSettingsLogic::meituan:
        return page.meituanStatus();
    case TakeAwayAdministrationSettingsLogic::eleme:
        return page.elemeStatus();
    case TakeAwayAdministrationSettingsLogic::douyin:
        return page.douyinStatus();
    default:
        return page.jdStatus();
    }
}

QVariantList settingsRow(QString label1, QString value1, QString label2 = {}, QString value2 = {})
{
    return {label1, value1, label2, value2};
}

QString listText(const std::optional<entity::Json> &list)
{
    QStringList items;
    if (list && list->is_array()) {
        for (const entity::Json &item : *list)
            items << (item.is_string() ? QString::fromStdString(item.get<std::string>())
                                       : QString::fromStdString(item.dump()));
    }
    return u'[' + items.join(QStringLiteral(", ")) + u']';
}

QVariantList meituanRows(const Detail &d)
{
    const bool invoice = d.invoiceSupport == TakeawayStoreSetting::supported;
    const bool sameDay = d.preBookMinDays == TakeawayStoreSetting::sameDay;
    const bool noPreBook = d.preBook == TakeawayStoreSetting::notSupported;
    return {
        settingsRow(settingsText("hc_ying_ye_time"), QStringLiteral("每天") + orDashes(d.openTime),
                    settingsText("hc_develop_re_built"),
                    settingsText(invoice ? "hc_support_is_ceipt" : "hc_not_suppor_ceipt")),
        settingsRow(settingsText("hc_preview_ding_order"), settingsText(sameDay ? "hc_dang_text" : "hc_ti_forward"),
                    settingsText("hc_ying_ye_ti_order"), settingsText(noPreBook ? "hc_not_support" : "hc_support")),
    };
}

QVariantList elemeRows(const Detail &d)
{
    const bool refund = d.preBook == TakeawayStoreSetting::onlineRefund;
    return {
        settingsRow(settingsText("hc_ying_ye_time"), listText(d.servingTime), settingsText("hc_config_del__text"),
                    orEmptyText(d.contractTypeName)),
        settingsRow(settingsText("hc_is_no_supp_order"), refund ? QStringLiteral("是") : QStringLiteral("否")),
    };
}

QVariantList douyinRows(const Detail &d)
{
    const Detail::DouYinTakeoutConfig config = d.douYinTakeoutConfig.value_or(Detail::DouYinTakeoutConfig{});
    const bool platformDelivery = config.deliveryBusinessModes == TakeawayStoreSetting::platformDelivery;
    return {
        settingsRow(settingsText("hc_ying_ye_time"),
                    TakeAwayAdministrationSettingsLogic::getOrderAcceptTimeStr(config.orderAcceptTime),
                    settingsText("hc_preview_ji__time"),
                    orEmptyText(config.estimatedCookingTime) + QStringLiteral("分钟以内")),
        settingsRow(settingsText("hc_zui_big_in_liang"), orEmptyText(config.orderAcceptLimit) + QStringLiteral("单/小时"),
                    QStringLiteral("配送模式"),
                    platformDelivery ? settingsText("hc_all_tui_text") : QStringLiteral("商家自配送")),
        settingsRow(settingsText("hc_text_delivery_fee"), orEmptyText(config.deliveryMinPrice) + QStringLiteral("元起")),
    };
}

QVariantList jdRows(const Detail &d)
{
    const Detail::JdTakeoutConfigVo config = d.jdTakeoutConfigVO.value_or(Detail::JdTakeoutConfigVo{});
    const bool invoice = config.supportInvoice == TakeawayStoreSetting::supported;
    const char *arrival = config.regularFlag == TakeawayStoreSetting::immediate   ? "hc_li_ji_delivery_da"
                          : config.regularFlag == TakeawayStoreSetting::scheduled ? "hc_ding_time_da"
                                                                                  : "hc_li_ji_deli_me_da";
    const bool merchantCarrier = config.carrierNo == TakeawayStoreSetting::merchantCarrier;
    const bool disabled = config.yn == TakeawayStoreSetting::disabled;
    return {
        settingsRow(settingsText("hc_ying_ye_time"),
                    QStringLiteral("每天") + orEmptyText(config.serviceTimeStart1) + QStringLiteral(" - ")
                        + orEmptyText(config.serviceTimeEnd1),
                    settingsText("hc_develop_re_built"), settingsText(invoice ? "hc_support" : "hc_not_support")),
        settingsRow(settingsText("hc_delivery_d__text"), settingsText(arrival), settingsText("hc_config_delivery_text"),
                    settingsText(merchantCarrier ? "hc_merchant_j_ivery" : "hc_da_text_delivery")),
        settingsRow(settingsText("hc_men_dian_zhuang_tai"), settingsText(disabled ? "hc_text_use" : "hc_enable_use"),
                    settingsText("hc_ding_order_time_xiao"), orEmptyText(config.orderAging) + QStringLiteral("分钟")),
    };
}

QString shopDetailText(std::optional<QString> ShopDetail::*field)
{
    const std::optional<ShopDetail> &detail = UserInfoManager::instance().shopDetail();
    return detail ? ((*detail).*field).value_or(QString()) : QString();
}

// The gate of a change: true when the staff member may make it.
QCoro::Task<bool> settingsGate(StaffPermissionType type)
{
    const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}

} // namespace

TakeAwayAdministrationSettingsLogic::TakeAwayAdministrationSettingsLogic(QObject *parent)
    : QObject(parent)
{
    for (const char *key : kPlatformKeys)
        _platformNames << Messages::text(key);
}

void TakeAwayAdministrationSettingsLogic::registerType()
{
    ControllerRegistry::registerOnce<TakeAwayAdministrationSettingsLogic, ControllerRegistry::Start::withOnInit>();
}

TakeAwayAdministrationSettingsLogic *TakeAwayAdministrationSettingsLogic::to()
{
    return findPageController<TakeAwayAdministrationSettingsLogic>();
}

void TakeAwayAdministrationSettingsLogic::follow(TakeAwayPageMainLogic *page)
{
    if (TakeAwayAdministrationSettingsLogic *settings = registeredSettings(); page && settings)
        settings->followPage(page);
}

void TakeAwayAdministrationSettingsLogic::followPage(TakeAwayPageMainLogic *page)
{
    connect(page, &TakeAwayPageMainLogic::storesToLoad, this, [this] { fetchApi(); });
    connect(page, &TakeAwayPageMainLogic::updated, this, &TakeAwayAdministrationSettingsLogic::updated);
}

void TakeAwayAdministrationSettingsLogic::onInit()
{
    AddDeviceManager &device = AddDeviceManager::instance();
    device.queryDeviceInfo();
    _isTakeOrders = device.takeoutType == TakeoutTypes::code(TakeoutType::bind);
    // The page's route puts its controller after this one; when it is already there, follow it now.
    if (TakeAwayPageMainLogic *page = registeredPage())
        followPage(page);
}

int TakeAwayAdministrationSettingsLogic::typeOfPosition(int position)
{
    const std::size_t index = std::size_t(std::clamp(position, 0, platformCount - 1));
    return QString(kPlatformTypes.at(index)).toInt();
}

QString TakeAwayAdministrationSettingsLogic::getOrderAcceptTimeStr(const std::optional<AcceptTimes> &times)
{
    QStringList entries;
    for (const auto &time : times.value_or(AcceptTimes()))
        entries << orEmptyText(time.weekDayStr) + orEmptyText(time.timeStart) + orEmptyText(time.timeEnd);
    return entries.join(u';');
}

QString TakeAwayAdministrationSettingsLogic::meituanUnbindUrl()
{
    const UrlUtils::Params params{
        {QStringLiteral("merchId"), shopDetailText(&ShopDetail::merchId)},
        {QStringLiteral("shopId"), shopDetailText(&ShopDetail::shopId)},
        {QStringLiteral("type"), TakeAwayConfig::getTakeAwayType(TakeAwayType::unBindShop)},
        {QStringLiteral("token"), TokenManager::instance().accessToken},
    };
    return UrlUtils::getUrlByParams(params, QStringLiteral("h5/meiTuan"));
}

bool TakeAwayAdministrationSettingsLogic::selectedBound() const
{
    const TakeAwayPageMainLogic *page = registeredPage();
    return page && pageStatusOf(*page, _selectPos) == TakeawayBindStatus::bound;
}

QVariantMap TakeAwayAdministrationSettingsLogic::header() const
{
    if (!_currentDetail)
        return {};
    const Detail &d = *_currentDetail;
    QVariantMap header;
    header.insert(QStringLiteral("name"), orDashes(d.name));
    header.insert(QStringLiteral("pictureUrl"), orEmptyText(d.pictureUrl));
    header.insert(QStringLiteral("showsPhone"), _selectPos == meituan);
    header.insert(QStringLiteral("phone"), QStringLiteral("餐厅电话：") + orEmptyText(d.phone));
    header.insert(QStringLiteral("showsAddress"), _selectPos == meituan || _selectPos == douyin);
    header.insert(QStringLiteral("address"), orEmptyText(d.address));
    return header;
}

bool TakeAwayAdministrationSettingsLogic::storeOpen() const
{
    if (!_currentDetail)
        return false;
    const Detail &d = *_currentDetail;
    switch (_selectPos) {
    case douyin:
        return d.douYinTakeoutConfig && d.douYinTakeoutConfig->statusMerchantSettings == TakeawayStoreState::douyinAccepting;
    case jd:
        return d.jdTakeoutConfigVO && d.jdTakeoutConfigVO->closeStatus == TakeawayStoreState::jdOpen;
    default:
        return d.isOpen == TakeawayStoreState::open;
    }
}

QVariantList TakeAwayAdministrationSettingsLogic::tableRows() const
{
    if (!_currentDetail)
        return {};
    switch (_selectPos) {
    case meituan:
        return meituanRows(*_currentDetail);
    case eleme:
        return elemeRows(*_currentDetail);
    case douyin:
        return douyinRows(*_currentDetail);
    default:
        return jdRows(*_currentDetail);
    }
}

QString TakeAwayAdministrationSettingsLogic::cookingTime() const
{
    if (!_currentDetail || _selectPos != eleme)
        return {};
    const auto &config = _currentDetail->orderCookingTimeConfig;
    if (!config || !config->commitTime)
        return QStringLiteral("--");
    return QString::number(*config->commitTime) + QStringLiteral("min");
}

bool TakeAwayAdministrationSettingsLogic::acceptsAutomatically() const
{
    return _currentDetail && _currentDetail->acceptOrderType == TakeawayStoreChange::automaticCode;
}

bool TakeAwayAdministrationSettingsLogic::acceptsByHand() const
{
    return _currentDetail && _currentDetail->acceptOrderType == TakeawayStoreChange::byHandCode;
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::fetchApi(bool refresh)
{
    const int position = _selectPos;
    if (!refresh && !(selectedBound() && !detailOf(position)))
        co_return;
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const int requested = _thirdShopType;
    std::optional<QueryTakeoutShopDetailEntity> reply =
        co_await TakeawayStoreApi::instance().queryTakeoutShopDetail(requested);
    // A reply that comes after the user chose another platform belongs to none shown now.
    if (!self || !reply || _thirdShopType != requested)
        co_return;
    detailOf(_selectPos) = reply->detail;
    _currentDetail = reply->detail;
    Q_EMIT updated();
}

void TakeAwayAdministrationSettingsLogic::changeSelectPos(int position)
{
    if (position < 0 || position >= platformCount)
        return;
    _selectPos = position;
    _thirdShopType = typeOfPosition(position);
    _currentDetail = detailOf(position);
    fetchApi();
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::modifyAcceptOrderType(int acceptOrderType)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool done = co_await TakeawayStoreApi::instance().modifyAcceptOrderType(acceptOrderType, _thirdShopType);
    if (self && done)
        co_await fetchApi(true);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::modifyTakeoutShopStatus(int shopStatus)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool done = co_await TakeawayStoreApi::instance().modifyTakeoutShopStatus(shopStatus, _thirdShopType);
    if (self && done)
        co_await fetchApi(true);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::updateDouYinAcceptStatus(QString status)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool done = co_await TakeawayStoreApi::instance().updateDouYinAcceptStatus(status);
    if (self && done)
        co_await fetchApi(true);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::setTakeOrders(bool takeOrders)
{
    _isTakeOrders = takeOrders;
    Q_EMIT updated();
    TakeAwayPageMainLogic *page = registeredPage();
    if (!page)
        co_return;
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const QString platform = QString::number(_thirdShopType);
    const bool done = co_await page->updateDevice(takeOrders, platform);
    // The device kept its old setting: the switch shows it again (unless the user moved it since).
    if (!self || done || _isTakeOrders != takeOrders)
        co_return;
    _isTakeOrders = !takeOrders;
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::elmShopUnbind()
{
    const QString question = QStringLiteral("是否确定解绑淘宝闪购门店？");
    co_await unbind(eleme, question, false);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::douYinTakeoutUnBind()
{
    const QString question = QStringLiteral("是否确定解绑抖音外卖门店？");
    co_await unbind(douyin, question, false);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::jdShopUnbind()
{
    const QString question = QStringLiteral("hc_is_no_conf__dian");
    co_await unbind(jd, question, true);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::unbind(int position, QString question, bool confirmKey)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    DialogAction confirm = [](const DialogHandle &handle) { handle.close(true); };
    DialogUtils::AlertOptions options;
    options.positiveDes = Messages::text("hc_confirm_ding");
    const QString content = confirmKey ? Messages::text(question) : question;
    const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(content, confirm, options);
    if (!self || !answer || !answer->toBool())
        co_return;
    TakeawayStoreApi &net = TakeawayStoreApi::instance();
    bool done = false;
    if (position == eleme)
        done = co_await net.elmShopUnbind();
    else if (position == douyin)
        done = co_await net.douYinTakeoutUnBind();
    else
        done = co_await net.jdShopUnbind();
    if (!self || !done)
        co_return;
    _currentDetail.reset();
    if (TakeAwayPageMainLogic *page = registeredPage()) {
        const QString unbound(TakeawayBindStatus::unbound);
        if (position == eleme) {
            page->setElemeStatus(unbound);
            page->queryElemeTakeOut();
        } else if (position == douyin) {
            page->setDouyinStatus(unbound);
            page->queryDouYinShopDetail();
        } else {
            page->setJdStatus(unbound);
            page->queryJDShopDetail();
        }
    }
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::meituanWebUnbind(QPointer<QQuickItem> context)
{
    // The address carries the login token: it goes to the dialog only, never to a log.
    TakeawayDialogs::OnWindowInputs inputs;
    inputs.platformType = QString(TakeawayStorePlatform::meituan);
    inputs.takeAwayType = TakeAwayConfig::getTakeAwayType(TakeAwayType::unBindShop);
    inputs.url = meituanUnbindUrl();
    DialogPlacement placement;
    placement.context = context;
    co_await DialogUtils::open(TakeawayDialogs::onWindow, std::move(inputs), std::move(placement));
    KeyBoardUtils::closeKeyBoard();
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::tapStoreState()
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool allowed = co_await settingsGate(StaffPermissionType::deliverySettingBusinessStatusOnoff);
    if (!allowed || !self)
        co_return;
    const std::optional<Detail> detail = _currentDetail;
    if (_selectPos == douyin) {
        const bool accepting = detail && detail->douYinTakeoutConfig
                               && detail->douYinTakeoutConfig->statusMerchantSettings == TakeawayStoreState::douyinAccepting;
        const QString status(accepting ? TakeawayStoreChange::douyinStop : TakeawayStoreChange::douyinAccept);
        co_await updateDouYinAcceptStatus(status);
    } else if (_selectPos == jd) {
        const bool closed = detail && detail->jdTakeoutConfigVO
                            && detail->jdTakeoutConfigVO->closeStatus == TakeawayStoreState::jdClosed;
        co_await modifyTakeoutShopStatus(closed ? TakeawayStoreChange::openShop : TakeawayStoreChange::closeShop);
    } else if (detail && detail->isOpen == TakeawayStoreState::open) {
        co_await modifyTakeoutShopStatus(TakeawayStoreChange::closeShop);
    } else if (detail && detail->isOpen == TakeawayStoreState::closed) {
        co_await modifyTakeoutShopStatus(TakeawayStoreChange::openShop);
    }
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::tapTakeOrders(bool takeOrders)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool allowed = co_await settingsGate(StaffPermissionType::deliverySettingAcceptOptUpdate);
    if (!allowed || !self) {
        // The switch moved under the finger: it shows the kept value again.
        if (self)
            Q_EMIT updated();
        co_return;
    }
    co_await setTakeOrders(takeOrders);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::tapAcceptType(int acceptOrderType)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool allowed = co_await settingsGate(StaffPermissionType::deliverySettingAcceptOptUpdate);
    if (!allowed || !self)
        co_return;
    const bool ticked = acceptOrderType == TakeawayStoreChange::acceptAutomatically ? acceptsAutomatically() : acceptsByHand();
    if (ticked)
        co_return;
    co_await modifyAcceptOrderType(acceptOrderType);
}

QCoro::Task<> TakeAwayAdministrationSettingsLogic::tapUnbind(QPointer<QQuickItem> context)
{
    QPointer<TakeAwayAdministrationSettingsLogic> self(this);
    const bool allowed = co_await settingsGate(StaffPermissionType::deliverySettingBindOnoff);
    if (!allowed || !self)
        co_return;
    switch (_selectPos) {
    case meituan:
        co_await meituanWebUnbind(context);
        break;
    case eleme:
        co_await elmShopUnbind();
        break;
    case douyin:
        co_await douYinTakeoutUnBind();
        break;
    default:
        co_await jdShopUnbind();
        break;
    }
}

#include "moc_take_away_administration_settings_logic.cpp"
