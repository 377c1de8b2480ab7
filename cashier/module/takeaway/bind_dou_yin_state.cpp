#include "module/takeaway/bind_dou_yin_state.h"

#include "intl/messages.h"
#include "module/takeaway/take_away_administration_settings_logic.h"
#include "module/takeaway/takeaway_dialogs.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "net/repository/takeaway_store_api.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/url_utils.h"
#include "utils/app_toast.h"
#include "utils/deployment_config.h"

#include <QPointer>

QString BindDouYinState::shopName()
{
    const std::optional<ShopDetail> &detail = UserInfoManager::instance().shopDetail();
    return detail ? detail->shopName.value_or(QString()) : QString();
}

QString BindDouYinState::loginUrl()
{
    return DeploymentConfig::instance().value(QStringLiteral("takeaway/douyin_login_url"),
                                              QStringLiteral("https://life.douyin.com/p/login"));
}

QString BindDouYinState::digitsOnly(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

void BindDouYinState::openLogin() { UrlUtils::instance().launchUrls(loginUrl()); }

QCoro::Task<> BindDouYinState::showEmpower()
{
    TakeawayDialogs::DouYinInputs inputs;
    inputs.isRefresh = _refresh;
    co_await DialogUtils::open(TakeawayDialogs::bindDouYinEmpower, std::move(inputs));
}

QCoro::Task<> BindDouYinState::authorise(QString thirdShopId)
{
    if (thirdShopId.isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_input_douyin_shodId")));
        co_return;
    }
    QPointer<BindDouYinState> self(this);
    const bool refresh = _refresh;
    NetResult<PlainBaseResult> reply = co_await TakeawayStoreApi::instance().douYinTakeoutAuthBind(thirdShopId);
    if (!reply)
        co_return;
    AppToast::showToastCenter(Messages::text(QStringLiteral("tips_bind_success")));
    if (refresh) {
        if (TakeAwayPageMainLogic *page = TakeAwayPageMainLogic::to())
            page->setDouYinBound();
        // The settings tab opens on the store just bound.
        if (TakeAwayAdministrationSettingsLogic *settings = TakeAwayAdministrationSettingsLogic::to())
            settings->changeSelectPos(TakeAwayAdministrationSettingsLogic::douyin);
    }
    if (self)
        Q_EMIT self->bound();
}

#include "moc_bind_dou_yin_state.cpp"
