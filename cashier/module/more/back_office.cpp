#include "module/more/back_office.h"

#include "module/app_bar/app_bar_dialogs.h"
#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/url_utils.h"
#include "utils/clipboard_utils.h"
#include "utils/package_info_utils.h"

using more_tasks::detach;

QString BackOffice::languageParam(const QString &languageCode, const QString &countryCode)
{
    if (countryCode.compare(QLatin1String("CN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh-CN");
    if (languageCode.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh-TW");
    if (countryCode.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("en-US");
    return QString();
}

QString BackOffice::userInfoParam(const std::optional<LoginResponseEntity> &login)
{
    if (!login)
        return QString::fromStdString(entity::Json(std::string()).dump());
    entity::Json json = login->toJson();
    if (json.is_object()) {
        json.erase("accessToken");
        json["powerList"] = nullptr;
    }
    return QString::fromStdString(json.dump());
}

QString BackOffice::address()
{
    const Messages &messages = Messages::instance();
    const UrlUtils::Params params{
        {QStringLiteral("lang"), languageParam(messages.languageCode(), messages.countryCode())},
        {QStringLiteral("userInfo"), userInfoParam(UserInfoManager::instance().loginResponse())},
        {QStringLiteral("appVersion"), PackageInfoUtils::version + QLatin1Char('_') + PackageInfoUtils::buildNumber},
    };
    return UrlUtils::getUrlByParams(params, QStringLiteral("web/"));
}

QCoro::Task<> BackOffice::openBackOffice(QPointer<QQuickItem> page)
{
    // The address carries the user's record: it is handed on, never logged.
    const QString url = address();
    const bool opened = co_await UrlUtils::instance().launchUrls(url, false);
    co_await ClipboardUtils::setText(url);
    if (!page || !page->isVisible())
        co_return;
    // The notice says what happened: opened and copied, or only copied when no browser started.
    DialogUtils::showTipsDialog(
        page,
        [](bool) {
            NoDialogInputs inputs;
            detach(DialogUtils::open(AppBarDialogs::synData, std::move(inputs)));
        },
        Messages::text(opened ? "tessaryManageLoginTips" : "tessaryManageNoBrowserTips"), Messages::text("dialog_iKnow"));
}
