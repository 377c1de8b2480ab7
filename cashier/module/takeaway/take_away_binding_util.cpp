#include "module/takeaway/take_away_binding_util.h"

#include "module/config/goods_util.h"
#include "module/takeaway/take_away_dialog_on_window_state.h"
#include "module/takeaway/takeaway_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "net/repository/goods_edit_api.h"
#include "net/repository/takeaway_store_api.h"
#include "pub/entity/store/jd_shop_list.h"
#include "pub/entity/store/jdshop_authinfo.h"
#include "net/token_manager.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "intl/messages.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/url_utils.h"
#include "utils/key_board_utils.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

QString shopDetailValue(std::optional<QString> ShopDetail::*field)
{
    const std::optional<ShopDetail> &detail = UserInfoManager::instance().shopDetail();
    return detail ? ((*detail).*field).value_or(QString()) : QString();
}

QString loginUserId()
{
    const std::optional<LoginResponseEntity> &login = UserInfoManager::instance().loginResponse();
    return login ? login->userId.value_or(QString()) : QString();
}

void exceptionLog(const QString &text) { LogWork::writeLog(text, LogErrorType::exceptionError); }

// JD's states of a merchant's authorisation ("status" of the authorisation detail).
namespace JdAuthStatus {
constexpr QLatin1StringView authorise{"1"};
constexpr QLatin1StringView boundElsewhere{"2"};
constexpr QLatin1StringView chooseStore{"3"};
} // namespace JdAuthStatus

// The takeaway page's controller while that page is up; none otherwise (a binding started from
// another screen must not register one: it would start the page's queries for nothing).
TakeAwayPageMainLogic *openTakeAwayPage() { return createdPageController<TakeAwayPageMainLogic>(); }

void refreshBindings()
{
    if (TakeAwayPageMainLogic *page = openTakeAwayPage())
        page->queryTakeAwayInfo();
}

} // namespace

void TakeAwayBindingUtil::setContext(QQuickItem *context)
{
    if (_context == context)
        return;
    _context = context;
    Q_EMIT contextChanged();
}

QString TakeAwayBindingUtil::meituanBindUrl()
{
    const UrlUtils::Params params{
        {QStringLiteral("merchId"), shopDetailValue(&ShopDetail::merchId)},
        {QStringLiteral("shopId"), shopDetailValue(&ShopDetail::shopId)},
        {QStringLiteral("type"), TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop)},
        {QStringLiteral("token"), TokenManager::instance().accessToken},
    };
    return UrlUtils::getUrlByParams(params, QStringLiteral("h5/meiTuan"));
}

QString TakeAwayBindingUtil::elemeBindUrl()
{
    const UrlUtils::Params params{
        {QStringLiteral("shopId"), shopDetailValue(&ShopDetail::shopId)},
        {QStringLiteral("token"), TokenManager::instance().accessToken},
        {QStringLiteral("userId"), loginUserId()},
    };
    return UrlUtils::getUrlByParams(params, QStringLiteral("h5/eleMe/bind"));
}

QCoro::Task<> TakeAwayBindingUtil::bindMeituan()
{
    const QString url = meituanBindUrl();
    const QString platform(TakeawayStorePlatform::meituan);
    co_await showTakeAwayDialog(platform, url);
}

QCoro::Task<> TakeAwayBindingUtil::bindEleme()
{
    const QString url = elemeBindUrl();
    const QString platform(TakeawayStorePlatform::eleme);
    co_await showTakeAwayDialog(platform, url);
}

QCoro::Task<> TakeAwayBindingUtil::bindDouyin(bool refresh)
{
    TakeawayDialogs::DouYinInputs inputs;
    inputs.isRefresh = refresh;
    DialogPlacement placement;
    placement.context = _context;
    co_await DialogUtils::open(TakeawayDialogs::bindDouYin, std::move(inputs), std::move(placement));
}

QCoro::Task<> TakeAwayBindingUtil::showTakeAwayDialog(QString platform, QString url)
{
    TakeawayDialogs::OnWindowInputs inputs;
    inputs.platformType = platform;
    inputs.takeAwayType = TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop);
    inputs.url = url;
    DialogPlacement placement;
    placement.context = _context;
    co_await DialogUtils::open(TakeawayDialogs::onWindow, std::move(inputs), std::move(placement));
    KeyBoardUtils::closeKeyBoard();
}

QCoro::Task<> TakeAwayBindingUtil::bindJd()
{
    const QPointer<QQuickItem> context = _context;
    std::optional<TakeoutInfo> info;
    QString state;
    if (TakeAwayPageMainLogic *page = openTakeAwayPage()) {
        info = page->jdTakeoutInfo();
        state = page->jdStatus().value_or(QString(TakeawayBindStatus::unbound));
    } else {
        // Started away from the takeaway page: the JD state comes from the server.
        NetResult<TakeoutInfo> jd = co_await TakeawayStoreApi::instance().queryJDTakeOut();
        if (!jd)
            co_return;
        info = jd->optional();
        const bool hasFlag = info && info->detail && info->detail->isThirdShop;
        state = hasFlag ? *info->detail->isThirdShop : QString(TakeawayBindStatus::unbound);
    }
    const QString authUrl = info && info->detail ? info->detail->thirdUrl.value_or(QString()) : QString();
    const std::function<void()> after = refreshBindings;
    if (state == JdAuthStatus::chooseStore) {
        co_await queryJdShopList(after);
        co_return;
    }
    if (state != TakeawayBindStatus::unbound)
        co_return;
    NoDialogInputs merchInputs;
    DialogPlacement merchPlacement;
    merchPlacement.context = context;
    const std::optional<QString> typed =
        co_await DialogUtils::open(TakeawayDialogs::shopJdsq, std::move(merchInputs), std::move(merchPlacement));
    const QString merchId = typed.value_or(QString()).trimmed();
    if (merchId.isEmpty())
        co_return;
    NetResult<JdshopAuthinfo> reply = co_await TakeawayStoreApi::instance().queryAuthInfoByJDMerchId(merchId);
    if (!reply || !reply->has_value()) {
        const QString error = reply ? QStringLiteral("null") : reply.error().toString();
        exceptionLog(QStringLiteral("查询授权信息失败: ") + error + QStringLiteral(" jdMerchId:") + merchId);
        co_return;
    }
    const std::optional<JDShopDetail> detail = (*reply)->detail;
    if (!detail) {
        exceptionLog(QStringLiteral("授权详情为空: jdMerchId：") + merchId);
        co_return;
    }
    const QString status = detail->status.value_or(QString());
    if (status == JdAuthStatus::authorise) {
        // The page comes from the server's reply: only a secure address goes to the browser.
        if (!authUrl.isEmpty() && !TakeAwayDialogOnWindowState::mayOpen(authUrl)) {
            exceptionLog(QStringLiteral("京东授权页面未打开, 协议: ") + QUrl(authUrl).scheme());
            co_return;
        }
        const QString platform(TakeawayStorePlatform::jd);
        co_await showTakeAwayDialog(platform, authUrl);
    } else if (status == JdAuthStatus::boundElsewhere) {
        const QString question = QStringLiteral("当前京东门店已被") + detail->shopName.value_or(QString())
            + QStringLiteral("绑定，是否确定换绑？");
        DialogAction confirm = [](const DialogHandle &handle) { handle.close(true); };
        DialogUtils::AlertOptions options;
        const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(question, confirm, options);
        if (!answer || !answer->toBool())
            co_return;
        co_await GoodsEditApi::instance().replaceJDShop(merchId);
        refreshBindings();
    } else if (status == JdAuthStatus::chooseStore) {
        co_await queryJdShopList(after);
    } else {
        exceptionLog(QStringLiteral("店铺授权状态错误status: ") + status);
    }
}

QCoro::Task<> TakeAwayBindingUtil::queryJdShopList(std::function<void()> after)
{
    const QPointer<QQuickItem> context = _context;
    NetResult<JdShopInfo> reply = co_await TakeawayStoreApi::instance().queryJDShopList();
    if (!reply || !reply->has_value())
        co_return;
    const QList<JdShopList> rows = (*reply)->rows.value_or(QList<JdShopList>());
    if ((*reply)->detail == TakeawayBindStatus::bound && rows.isEmpty()) {
        exceptionLog(QStringLiteral("全量查询京东店铺列表为空"));
        co_return;
    }
    TakeawayDialogs::ShopListInputs inputs;
    for (const JdShopList &row : rows)
        inputs.shopList << QJsonDocument::fromJson(QByteArray::fromStdString(row.toJson().dump())).toVariant();
    DialogPlacement placement;
    placement.context = context;
    const std::optional<QVariantMap> chosen =
        co_await DialogUtils::open(TakeawayDialogs::shopList, std::move(inputs), std::move(placement));
    if (!chosen)
        co_return;
    const QString thirdShopId = chosen->value(QStringLiteral("thirdShopId")).toString();
    co_await TakeawayStoreApi::instance().bindJDShop(thirdShopId);
    if (after)
        after();
}

QCoro::Task<bool> TakeAwayBindingUtil::mayBind()
{
    const QString title = Messages::text("account_authorization_deliverySettingBindOnoff");
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::deliverySettingBindOnoff);
}

QCoro::Task<> TakeAwayBindingUtil::goBindSettingsPlatform(int selected)
{
    // The object may go with its view while the question is open; the binding then has no view.
    const QPointer<TakeAwayBindingUtil> self(this);
    if (!co_await mayBind() || !self)
        co_return;
    switch (selected) {
    case 0: co_await bindMeituan(); break;
    case 1: co_await bindEleme(); break;
    case 2: co_await bindDouyin(true); break;
    case 3: co_await bindJd(); break;
    default: break;
    }
}

QCoro::Task<> TakeAwayBindingUtil::goBindGoodsPlatform(int tab)
{
    const QPointer<TakeAwayBindingUtil> self(this);
    if (!co_await mayBind() || !self)
        co_return;
    switch (tab) {
    case 0: co_await bindMeituan(); break;
    case 1: co_await bindEleme(); break;
    case 2: co_await bindJd(); break;
    default: break;
    }
}

#include "moc_take_away_binding_util.cpp"
