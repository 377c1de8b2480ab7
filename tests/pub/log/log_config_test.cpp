/*
 * Checks the header text that LogConfig puts in front of a log file, once with device and network
 * providers installed and once without them. The first test fills the preferences store, sets the
 * application version and installs two fixed providers before it asks for the header, because the
 * header draws on all of these. The second test leaves them out and pins the fallback values. A
 * fake clock and a temporary home keep the expected strings the same on every run.
 */
#include "fake_clock.h"
#include "temp_home.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_config.h"
#include "utils/package_info_utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <gtest/gtest.h>

namespace {
class FixedDevice : public LogDeviceInfoProvider {
public:
    QString osVersion() const override { return QStringLiteral("Debian 12"); }
    QString platform() const override { return QStringLiteral("linux"); }
    QString deviceInfo() const override { return QStringLiteral("x86_64 8核"); }
};
class Wifi : public LogNetworkStateProvider {
public:
    QString networkKind() const override { return QStringLiteral("wifi"); }
    bool isConnected() const override { return true; }
};
} // namespace

TEST(LogConfig, HeaderHasSixLinesWithTheMarkerFirst)
{
    TempHome home;
    // Single-digit hour, minute and second and a two-digit millisecond value show the zero
    // padding: the header has to read 09:08:07.065.
    FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(9, 8, 7, 65)));
    // The stored device id is taken once the store is open.
    QFile prefs(SpManager::preferencesFilePath());
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write(R"({"deviceId":"Windows_42_abc"})");
    prefs.close();
    QCoro::waitFor(SpManager::getInstance());
    // The header splits this value at its last dot: 3.2.1 becomes the version and 45 the
    // buildNumber.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1.45"));
    QCoro::waitFor(PackageInfoUtils::initialize());

    FixedDevice device;
    Wifi wifi;
    LogConfig::setDeviceInfoProvider(&device);
    LogConfig::setNetworkStateProvider(&wifi);
    const QString header = LogConfig::instance().getBaseInfo();
    // The first four lines end with a blank before the line break and the last two do not, and
    // osVersion is followed by a full-width colon. The comparison covers these details too.
    EXPECT_EQ(header,
              QStringLiteral("╔ [BASE_INFO_HEADER] time:2026-12-15T09:08:07.065 ║ 网络状态:wifi 是否连接:true \n"
                             "║ deviceSn(deviceId):Windows_42_abc \n"
                             "║ appName:cashier║ buildNumber:45║ version:3.2.1 \n"
                             "║ deviceInfo:x86_64 8核 \n"
                             "║ platform:linux\n"
                             "║ osVersion：Debian 12\n"));

    // A later change of the stored id shows only after a restart.
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::deviceId), QStringLiteral("other")));
    EXPECT_TRUE(LogConfig::instance().getBaseInfo().contains(QStringLiteral("deviceSn(deviceId):Windows_42_abc \n")));
    // The providers are handed over as plain pointers to locals of this test, so they are taken
    // out again before the locals go.
    LogConfig::setDeviceInfoProvider(nullptr);
    LogConfig::setNetworkStateProvider(nullptr);
}

TEST(LogConfig, HeaderBeforeDeviceInformationShowsUnknownValues)
{
    TempHome home;
    FakeClock clock;
    const QString header = LogConfig::instance().getBaseInfo();
    const QStringList lines = header.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7); // six lines and the empty rest after the final line break
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("╔ [BASE_INFO_HEADER] time:2026-12-15T10:00:00.000")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("网络状态: 是否连接:false ")));
    EXPECT_EQ(lines[3], QStringLiteral("║ deviceInfo: "));
    EXPECT_EQ(lines[4], QStringLiteral("║ platform:unKnow"));
    EXPECT_EQ(lines[5], QStringLiteral("║ osVersion：unKnow"));
    // A flattened entry starts with a line break and carries the time without date or
    // milliseconds.
    EXPECT_EQ(LogConfig::instance().flattenedLog(QStringLiteral("消息")), QStringLiteral("\n10:00:00 消息"));
}
