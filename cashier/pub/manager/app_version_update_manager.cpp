#include "pub/manager/app_version_update_manager.h"

#include "net/request_identity.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/device/update_version_data.h"
#include "pub/log/log_work.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/session_server.h"
#include "utils/app_toast.h"
#include "utils/package_info_utils.h"

void AppVersionUpdateNotifier::setState(bool state)
{
    if (_state == state)
        return;
    _state = state;
    Q_EMIT stateChanged();
}

AppVersionUpdateNotifier &appVersionUpdateNotifierProvider()
{
    static AppVersionUpdateNotifier *notifier = new AppVersionUpdateNotifier();
    return *notifier;
}

bool appVersionUpdateProvider() { return appVersionUpdateNotifierProvider().state(); }

AppVersionUpdateManager &AppVersionUpdateManager::instance()
{
    static AppVersionUpdateManager *instance = new AppVersionUpdateManager();
    return *instance;
}

bool AppVersionUpdateManager::_isNewVersionAvailable(const QString &published, const QString &running)
{
    // A part that is no whole number counts as 0, so the check always ends.
    return UpdateVersionData::isNewerVersion(published, running);
}

QCoro::Task<> AppVersionUpdateManager::checkUpdate(std::function<void()> onDone, Options options)
{
    auto done = [&onDone] {
        if (onDone)
            onDone();
    };
    const std::optional<UpdateVersionData> reply = co_await SessionServer::instance().versionUpdate(options.showLoading);
    // The full version with its build number, as the request sends it and the personal centre
    // shows it: the server publishes that form, so comparing the short one would offer the very
    // version that is running.
    const QString running =
        PackageInfoUtils::version.isEmpty() ? QString() : RequestIdentity::instance().appVersion();
    const QString published =
        reply && reply->detail ? reply->detail->versionName.value_or(QString()) : QString();
    AppVersionUpdateNotifier &mark = appVersionUpdateNotifierProvider();
    if (!reply || published.isEmpty() || running.isEmpty()) {
        mark.setState(false);
        done();
        co_return;
    }
    if (!_isNewVersionAvailable(published, running)) {
        mark.setState(false);
        if (options.showToastMsg)
            AppToast::showToastCenter(qtTrId("already_latest_version"));
        done();
        co_return;
    }
    mark.setState(true);
    const UpdateVersionData::Detail &detail = *reply->detail;
    // A forced update is always offered: the check never ends silently with the dialog owed.
    const bool forced = detail.forceUpdate == Flag::yes;
    if (detail.toastUpdate != Flag::yes && !options.needShowUpdate && !forced) {
        done();
        co_return;
    }
    const bool shown = SessionHooks::instance().showUpdateVersionDialog(
        detail.updateDesc.value_or(QString()), detail.newUrl.value_or(QString()),
        forced, onDone);
    if (!shown) {
        LogWork::writeLog(QStringLiteral("没有可显示更新弹窗的页面，跳过更新提示：") + published,
                          LogErrorType::updateVersion);
        done();
    }
}

#include "moc_app_version_update_manager.cpp"
