/*
 * Passes orientation wishes to the one installed function and offers record as such a function,
 * which keeps the wish and logs it. The installed function and the recorded wish are separate
 * function-local statics, so a wish given to setPreferred shows up in preferred only if the
 * installed function calls record.
 */
#include "module/vouches_verify/orientation_service.h"

#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"

#include <QStringList>

namespace {
OrientationService::SetPreferred &installedOrientationService()
{
    static OrientationService::SetPreferred service;
    return service;
}
Qt::ScreenOrientations &recordedOrientations()
{
    static Qt::ScreenOrientations wish = OrientationService::landscape;
    return wish;
}
} // namespace

void OrientationService::setSetPreferred(SetPreferred setPreferred) { installedOrientationService() = std::move(setPreferred); }

void OrientationService::setPreferred(Qt::ScreenOrientations orientations)
{
    // Calling an empty std::function throws, so the call is made only when one is installed.
    if (!installedOrientationService()) {
        UnsetSeamLog::once(QStringLiteral("OrientationService.setPreferred"));
        return;
    }
    installedOrientationService()(orientations);
}

SeamEntries OrientationService::seamEntries()
{
    return {{QStringLiteral("OrientationService.setPreferred"), bool(installedOrientationService())}};
}

void OrientationService::record(Qt::ScreenOrientations orientations)
{
    recordedOrientations() = orientations;
    LogWork::writeLog(QStringLiteral("屏幕方向: ") + describe(orientations), LogErrorType::logic);
}

Qt::ScreenOrientations OrientationService::preferred() { return recordedOrientations(); }

QString OrientationService::describe(Qt::ScreenOrientations orientations)
{
    QStringList names;
    // Each flag is tested on its own, so a combination lists its names in this fixed order: the
    // landscape constant gives landscapeLeft,landscapeRight, and no flag gives an empty text.
    if (orientations & Qt::LandscapeOrientation)
        names << QStringLiteral("landscapeLeft");
    if (orientations & Qt::InvertedLandscapeOrientation)
        names << QStringLiteral("landscapeRight");
    if (orientations & Qt::PortraitOrientation)
        names << QStringLiteral("portraitUp");
    if (orientations & Qt::InvertedPortraitOrientation)
        names << QStringLiteral("portraitDown");
    return names.join(QLatin1Char(','));
}
