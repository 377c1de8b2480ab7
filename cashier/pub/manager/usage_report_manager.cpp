/*
 * Collects usage reports in memory: every report method builds a Report and passes it to keep(),
 * which holds a bounded list. Timers are a separate list of names and start times, and ending one
 * turns it into a timing report. The project id must be set before the first instance() call,
 * because the client copies it at construction.
 */
#include "pub/manager/usage_report_manager.h"

#include "utils/app_clock.h"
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

void UsageReportClient::keep(Report report)
{
    _reports.append(std::move(report));
    // Appending comes first, so the list briefly holds one more than the limit: the 51st report
    // pushes out the oldest and 50 remain.
    if (_reports.size() > keptReports)
        _reports.removeFirst();
}

void UsageReportClient::logInfo(const QString &message, const QVariantMap &attributes, bool whiteListOnly)
{
    QVariantMap withChannel = attributes;
    // Inserted into a copy after the caller's attributes, so a caller's own "whiteListOnly" entry
    // is replaced.
    withChannel.insert(QStringLiteral("whiteListOnly"), whiteListOnly);
    keep(Report{.kind = QStringLiteral("info"), .name = message, .attributes = withChannel});
}

void UsageReportClient::reportCustomError(const QString &message)
{
    keep(Report{.kind = QStringLiteral("error"), .name = message});
}

void UsageReportClient::reportEvent(const QString &name, const QString &firstExtension)
{
    QVariantMap attributes;
    // An empty extension leaves the key out instead of reporting an empty text.
    if (!firstExtension.isEmpty())
        attributes.insert(QStringLiteral("ext1"), firstExtension);
    keep(Report{.kind = QStringLiteral("event"), .name = name, .attributes = attributes});
}

void UsageReportClient::reportTiming(const QString &name, qint64 durationMs)
{
    keep(Report{.kind = QStringLiteral("timing"), .name = name, .durationMs = durationMs});
}

void UsageReportClient::startTimer(const QString &name)
{
    // Starting a running timer restarts it. This also keeps names unique, which lets endTimer()
    // stop at the first match.
    _timers.removeIf([&name](const auto &t) { return t.first == name; });
    _timers.append({name, AppClock::monotonicMs()});
}

void UsageReportClient::endTimer(const QString &name)
{
    for (qsizetype i = 0; i < _timers.size(); ++i) {
        if (_timers[i].first == name) {
            // Taken from a monotonic clock, so setting the system time does not distort it: a
            // start at 1200 and an end at 1950 report 750.
            const qint64 elapsed = AppClock::monotonicMs() - _timers[i].second;
            _timers.removeAt(i);
            reportTiming(name, elapsed);
            return;
        }
    }
}
