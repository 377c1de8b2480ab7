#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// Configuration of the usage, error and performance report client.
struct UsageReportConfig {
    QString projectId; // 18 letters and digits, a value of the build's configuration
    QString appVersion;
};

// The report client. No report service is linked into this build, so the client keeps its
// configuration and the current user (shop id) for when one is; it sends nothing.
class UsageReportClient {
public:
    explicit UsageReportClient(UsageReportConfig config) : _config(std::move(config)) {}
    const UsageReportConfig &config() const { return _config; }
    void setUser(const QString &userId, const QString &appVersion)
    {
        _userId = userId;
        _config.appVersion = appVersion;
    }
    QString userId() const { return _userId; }

    // One report as the client hands it on: its kind ("info", "error", "event", "timing"), its
    // name or message, its attributes, and a duration for a timing.
    struct Report {
        QString kind = {};
        QString name = {};
        QVariantMap attributes = {};
        qint64 durationMs = -1;
    };
    // Until a report service is linked the client keeps the last `keptReports` reports.
    static constexpr int keptReports = 50;
    void logInfo(const QString &message, const QVariantMap &attributes, bool whiteListOnly = false);
    void reportCustomError(const QString &message = QString());
    void reportEvent(const QString &name, const QString &firstExtension = QString());
    void reportTiming(const QString &name, qint64 durationMs);
    // A named timer; ending it reports the time since it started (nothing for a timer never
    // started).
    void startTimer(const QString &name);
    void endTimer(const QString &name);
    const QList<Report> &reports() const { return _reports; }

private:
    UsageReportConfig _config;
    QString _userId;
    QList<Report> _reports;
    QList<std::pair<QString, qint64>> _timers;

    void keep(Report report);
};

// One per process, created on first use with the project id and PackageInfoUtils::version.
class UsageReportManager {
public:
    static UsageReportManager &instance();
    // The project id used when the manager is first created.
    static void setProjectId(const QString &projectId);
    UsageReportClient &client() { return _client; }

private:
    UsageReportManager();
    UsageReportClient _client;
};
