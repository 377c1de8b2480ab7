/*
 * Fills the static package fields from QCoreApplication, whose name, domain and version must be
 * set before initialize() runs.
 */
#include "utils/package_info_utils.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString PackageInfoUtils::appName;
QString PackageInfoUtils::packageName;
QString PackageInfoUtils::version;
QString PackageInfoUtils::buildNumber;
const QString PackageInfoUtils::channel = QStringLiteral("1");
const QString PackageInfoUtils::appType = QStringLiteral("1");

QCoro::Task<> PackageInfoUtils::initialize()
{
    appName = QCoreApplication::applicationName();
    const QString domain = QCoreApplication::organizationDomain();
    packageName = domain.isEmpty() ? appName : domain + QLatin1Char('.') + appName;
    const QString full = QCoreApplication::applicationVersion();
    static const QRegularExpression split(QStringLiteral("^(\\d+(?:\\.\\d+){0,2})(?:[.+](\\S+))?$"));
    const auto match = split.match(full);
    if (match.hasMatch()) {
        version = match.captured(1);
        buildNumber = match.captured(2);
    } else {
        version = full;
        buildNumber.clear();
    }
    co_return;
}
