#include "pub/manager/usage_report_manager.h"

#include "utils/package_info_utils.h"

namespace {
QString &projectIdSetting()
{
    static QString id;
    return id;
}
} // namespace

void UsageReportManager::setProjectId(const QString &projectId) { projectIdSetting() = projectId; }

UsageReportManager::UsageReportManager()
    : _client(UsageReportConfig{projectIdSetting(), PackageInfoUtils::version})
{
}

UsageReportManager &UsageReportManager::instance()
{
    static UsageReportManager manager;
    return manager;
}
