#include "net/request_identity.h"

#include "pub/log/unset_seam_log.h"
#include "utils/build_info.h"
#include "utils/package_info_utils.h"

#include <QCoreApplication>

namespace {
const RequestIdentity *g_identity = nullptr;
}

// The package information once PackageInfoUtils::initialize has run, the build's values before.
QString RequestIdentity::version() const
{
    return PackageInfoUtils::version.isEmpty() ? BuildInfo::version() : PackageInfoUtils::version;
}

QString RequestIdentity::buildNumber() const
{
    if (!PackageInfoUtils::buildNumber.isEmpty())
        return PackageInfoUtils::buildNumber;
    return BuildInfo::buildNumber();
}

QString RequestIdentity::packageName() const
{
    return PackageInfoUtils::packageName.isEmpty() ? QStringLiteral("cashier") : PackageInfoUtils::packageName;
}

QString RequestIdentity::osVersion() const { return QStringLiteral("unKnow"); }

QString RequestIdentity::acceptLanguage() const { return QStringLiteral("zh-CN"); }

const RequestIdentity &RequestIdentity::instance()
{
    static const RequestIdentity defaults;
    if (!g_identity)
        UnsetSeamLog::once(QStringLiteral("RequestIdentity"));
    return g_identity ? *g_identity : defaults;
}

void RequestIdentity::install(const RequestIdentity *identity) { g_identity = identity; }

SeamEntries RequestIdentity::seamEntries()
{
    return {{QStringLiteral("RequestIdentity"), g_identity != nullptr}};
}
