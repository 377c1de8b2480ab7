#include "net/request_identity.h"

#include <QCoreApplication>

namespace {
const RequestIdentity *g_identity = nullptr;
}

QString RequestIdentity::version() const { return QStringLiteral(CASHIER_VERSION); }

QString RequestIdentity::buildNumber() const
{
#ifdef CASHIER_BUILD_NUMBER
    return QStringLiteral(CASHIER_BUILD_NUMBER);
#else
    return QStringLiteral("1");
#endif
}

QString RequestIdentity::packageName() const { return QStringLiteral("cashier"); }

QString RequestIdentity::osVersion() const { return QStringLiteral("unKnow"); }

QString RequestIdentity::acceptLanguage() const { return QStringLiteral("zh-CN"); }

const RequestIdentity &RequestIdentity::instance()
{
    static const RequestIdentity defaults;
    return g_identity ? *g_identity : defaults;
}

void RequestIdentity::install(const RequestIdentity *identity) { g_identity = identity; }
