#include "module/takeaway/take_away_dialog_on_window_state.h"

#include "module/config/goods_util.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/log/log_work.h"
#include "pub/widget/url_utils.h"

#include <QPointer>
#include <QUrl>

#include <memory>

bool TakeAwayDialogOnWindowState::mayOpen(const QString &url)
{
    // The pages carry the login token or come from a server reply: nothing but a secure address.
    const QUrl address(url);
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QCoro::Task<> TakeAwayDialogOnWindowState::openBrowser()
{
    if (!_opened) {
        _opened = true;
        Q_EMIT changed();
    }
    const QString url = _url;
    const QUrl address(url);
    // The address carries the login token: the log names the host (or the refused scheme) only.
    if (!mayOpen(url)) {
        LogWork::writeLog(QStringLiteral("外卖浏览器页面未打开, 协议: ") + address.scheme(), LogErrorType::logic);
        co_return;
    }
    LogWork::writeLog(QStringLiteral("外卖浏览器页面: ") + address.host(), LogErrorType::logic);
    co_await UrlUtils::instance().launchUrls(url);
}

void TakeAwayDialogOnWindowState::closeIcon()
{
    // Reading the binding again would register or release this cashier as the store's print
    // device, for an operation the cashier never started.
    if (!_opened) {
        Q_EMIT finished();
        return;
    }
    refresh(true);
}

QCoro::Task<> TakeAwayDialogOnWindowState::refresh(bool fromCloseIcon)
{
    const bool bind = _takeAwayType == TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop);
    const bool unbind = _takeAwayType == TakeAwayConfig::getTakeAwayType(TakeAwayType::unBindShop);
    if (!bind && !unbind) {
        Q_EMIT finished();
        co_return;
    }
    TakeAwayPageMainLogic *page = TakeAwayPageMainLogic::to();
    if (!page)
        co_return;
    QPointer<TakeAwayDialogOnWindowState> self(this);
    const QString platform = _platformType;
    // Run once the query has a reply with data: the device binding, then the dialog closes.
    auto done = std::make_shared<bool>(false);
    TakeAwayPageMainLogic::Callback success = [done] { *done = true; };
    if (!fromCloseIcon || platform == TakeawayStorePlatform::meituan)
        co_await page->queryTakeAwayInfo(success);
    else if (platform == TakeawayStorePlatform::eleme)
        co_await page->queryElemeTakeOut(success);
    else
        co_await page->queryJDShopDetail(success);
    if (!*done || !self)
        co_return;
    if (TakeAwayPageMainLogic *current = TakeAwayPageMainLogic::to())
        co_await current->updateDevice(bind, platform);
    if (self)
        Q_EMIT self->finished();
}

#include "moc_take_away_dialog_on_window_state.cpp"
