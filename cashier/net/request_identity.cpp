#include "net/request_identity.h"

#include "utils/package_info_utils.h"

#include <QCoreApplication>

namespace {
const RequestIdentity *g_identity = nullptr;
}

// The package information once PackageInfoUtils::initialize has run, the build's values before.
QString RequestIdentity::version() const
{
    return PackageInfoUtils::version.isEmpty() ? QStringLiteral(CASHIER_VERSION) : PackageInfoUtils::version;
}

QString RequestIdentity::buildNumber() const
{
    if (!PackageInfoUtils::buildNumber.isEmpty())
        return PackageInfoUtils::buildNumber;
#ifdef CASHIER_BUILD_NUMBER
    return QStringLiteral(CASHIER_BUILD_NUMBER);
#else
    return QStringLiteral("1");
#endif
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
    return g_identity ? *g_identity : defaults;
}

void RequestIdentity::install(const RequestIdentity *identity) { g_identity = identity; }
