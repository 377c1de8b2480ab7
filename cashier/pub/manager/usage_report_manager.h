#pragma once

#include <QString>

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

private:
    UsageReportConfig _config;
    QString _userId;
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
