#include "fake_clock.h"
#include "fake_device_identity_environment.h"
#include "packages/device_identity/brenwick_plugin.h"
#include "packages/device_identity/identity_files.h"
#include "qt_gtest_printers.h"
#include "utils/crypt_utils.h"
#include "utils/db_utils.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kDetail = QStringLiteral(
    "Windows_numberOfCores:8\n_systemMemoryInMegabytes:16000\n_installDate:2024-01-02 03:04:05.000\n"
    "_productId:debian-12\n_productName:Debian GNU/Linux 12 (bookworm)\n"
    "_deviceId:0123456789abcdef0123456789abcdef\nbranSn:serial-1");

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

void writeFile(const QString &path, const QString &content)
{
    ASSERT_TRUE(IdentityFiles::write(path, content).has_value()) << path.toStdString();
}

// One start of the program: a fresh platform implementation and facade over the same
// environment (files and preferences), as after a restart.
struct Start {
    DeviceInfoMethodChannel channel;
    DeviceInfoUtil util;
    QStringList log;
    bool ok = false;

    explicit Start(const QString &shopId)
    {
        BrenwickPlugin::setPlatform(&channel);
        ok = QCoro::waitFor(channel.init([this](const QString &m) { log << m; }, shopId));
        // The facade copies what the platform settled.
        util.deviceDetail = channel.deviceDetail;
        util.osVersion = channel.osVersion;
        util.appOs = channel.appOs;
        util.deviceType = channel.deviceType;
        util.branSn = channel.branSn;
        util.deviceId = channel.getDeviceId(shopId);
    }
    ~Start() { BrenwickPlugin::setPlatform(nullptr); }
};

class DeviceIdentity : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto &info = env.fakeHardware.info;
        info.numberOfCores = 8;
        info.systemMemoryInMegabytes = 16000;
        info.installDate = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
        info.productId = QStringLiteral("debian-12");
        info.productName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        info.machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
        info.platformName = QStringLiteral("Linux");
        info.majorVersion = QStringLiteral("6");
        info.buildNumber = QStringLiteral("6.1.0-18-amd64");
        env.fakeHardware.values = {{int(HardwareValue::baseboardSerial), QStringLiteral("bb1")},
                                   {int(HardwareValue::systemUuid), QStringLiteral("uuid2")},
                                   {int(HardwareValue::diskSerial), QStringLiteral("disk3")}};
    }
    QString roamingFile(const char *name) const { return IdentityFiles::filePath(env.roaming, QString::fromLatin1(name)); }
    QString legacyFile(const char *name) const { return IdentityFiles::filePath(env.legacy, QString::fromLatin1(name)); }

    FakeClock clock;
    FakeDeviceIdentityEnvironment env;
};

const QRegularExpression kDeviceIdPattern(QStringLiteral("^Windows_S1_[0-9a-f]{32}$"));

} // namespace

TEST(DeviceIdentityHash, OneAtATimeHashAndSerialMatchHandComputedVectors)
{
    EXPECT_EQ(DeviceInfoMethodChannel::_hash30(QString()), 1u); // 0 becomes 1
    EXPECT_EQ(DeviceInfoMethodChannel::_hash30(QStringLiteral("abc")), 756227931u);
    EXPECT_EQ(DeviceInfoMethodChannel::_hash30(kDetail), 947734859u);
    EXPECT_EQ(DeviceInfoMethodChannel::_generateSn(QString()), QStringLiteral("c4ca4238a0b923820dcc509a6f75849b"));
    EXPECT_EQ(DeviceInfoMethodChannel::_generateSn(QStringLiteral("abc")), QStringLiteral("d2fac15229760075f9ad2a00b61c8cd7"));
    EXPECT_EQ(DeviceInfoMethodChannel::_generateSn(kDetail), QStringLiteral("14dcd474dc12ed6ab1fd5db4cf236c05"));
}

TEST_F(DeviceIdentity, DeviceIdOfAKnownMachineMatchesTheHandComputedVector)
{
    writeFile(roamingFile(IdentityFiles::serialIdFile), QStringLiteral("serial-1"));
    Start start(QStringLiteral("S1"));
    ASSERT_TRUE(start.ok);
    EXPECT_EQ(start.channel.deviceDetail, kDetail);
    EXPECT_EQ(start.util.deviceId, QStringLiteral("Windows_S1_14dcd474dc12ed6ab1fd5db4cf236c05"));
    EXPECT_EQ(start.channel.osVersion, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(start.channel.deviceType, QStringLiteral("debian-12"));
    EXPECT_EQ(start.channel.appOs, QStringLiteral("Linux_Debian GNU/Linux 12 (bookworm)_6_6.1.0-18-amd64"));
}

TEST_F(DeviceIdentity, FirstStartCollectsFreezesAndWritesTheSerialFile)
{
    Start start(QStringLiteral("S1"));
    ASSERT_TRUE(start.ok);
    // Brand serial: MD5 of the hardware values and the time of the computation.
    const QString serial = CryptUtils::md5Hex(QStringLiteral("bb1uuid2disk32026-12-15 10:00:00.000").toUtf8());
    EXPECT_EQ(start.channel.branSn, serial);
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::serialIdFile)), serial);
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::deviceDetailFile)), start.channel.deviceDetail);
    EXPECT_TRUE(start.channel.deviceDetail.endsWith(QStringLiteral("\nbranSn:") + serial));
    EXPECT_EQ(start.util.deviceId, QStringLiteral("Windows_S1_") + DeviceInfoMethodChannel::_generateSn(start.channel.deviceDetail));
    EXPECT_EQ(env.preferences.value(QStringLiteral("deviceId")), start.util.deviceId);
    EXPECT_EQ(env.preferences.value(QStringLiteral("brandSn")), serial);
    const auto model = DevicesModel::fromJsonText(env.preferences.value(QStringLiteral("devicesInfo")));
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->devicesInfo, start.channel.deviceDetail);
    // Owner-only identity files.
    EXPECT_EQ(QFileInfo(roamingFile(IdentityFiles::deviceDetailFile)).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());
}

TEST_F(DeviceIdentity, IdentitySurvivesARestartAndALostSettingsFile)
{
    QString firstId, firstDetail;
    {
        Start first(QStringLiteral("S1"));
        firstId = first.util.deviceId;
        firstDetail = first.channel.deviceDetail;
    }
    // The hardware changes and the clock moves on: the files still win.
    env.fakeHardware.values[int(HardwareValue::baseboardSerial)] = QStringLiteral("other");
    clock.advance(3600 * 1000);
    {
        Start restart(QStringLiteral("S1"));
        EXPECT_TRUE(restart.ok);
        EXPECT_EQ(restart.util.deviceId, firstId);
        EXPECT_EQ(restart.channel.deviceDetail, firstDetail);
    }
    // The settings file is lost: every preference is gone.
    env.preferences.clear();
    {
        Start lost(QStringLiteral("S1"));
        EXPECT_TRUE(lost.ok);
        EXPECT_EQ(lost.channel.deviceDetail, firstDetail);
        EXPECT_EQ(lost.util.deviceId, firstId);
        // The detail is written back to the preferences.
        const auto model = DevicesModel::fromJsonText(env.preferences.value(QStringLiteral("devicesInfo")));
        ASSERT_TRUE(model.has_value());
        EXPECT_EQ(model->devicesInfo, firstDetail);
        EXPECT_EQ(model->osVersion, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    }
}

TEST_F(DeviceIdentity, UnreadableHardwareStillGivesAValidStableId)
{
    env.fakeHardware.failSystemInfo = true;
    env.fakeHardware.values.clear();
    QString firstId;
    {
        Start start(QStringLiteral("S1"));
        EXPECT_TRUE(start.ok);
        EXPECT_TRUE(kDeviceIdPattern.match(start.util.deviceId).hasMatch()) << start.util.deviceId.toStdString();
        EXPECT_TRUE(start.log.join(u'\n').contains(QStringLiteral("设备信息初始化失败：system information unreadable")));
        // The brand serial still lives in its file: the MD5 of the time text alone.
        EXPECT_EQ(readFile(roamingFile(IdentityFiles::serialIdFile)),
                  CryptUtils::md5Hex(QByteArray("2026-12-15 10:00:00.000")));
        firstId = start.util.deviceId;
    }
    clock.advance(60000);
    Start restart(QStringLiteral("S1"));
    EXPECT_EQ(restart.util.deviceId, firstId);
}

TEST_F(DeviceIdentity, UnwritableRoamingFolderFallsBackToThePreferences)
{
    // A plain file where the folder should be: nothing can be written under it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(env.roaming).absolutePath()));
    writeFile(env.roaming, QStringLiteral("not a folder"));
    QString firstId;
    {
        Start start(QStringLiteral("S1"));
        EXPECT_TRUE(start.ok);
        EXPECT_TRUE(kDeviceIdPattern.match(start.util.deviceId).hasMatch());
        EXPECT_TRUE(start.log.join(u'\n').contains(QStringLiteral("_freezeDeviceDetailFile 失败，本次降级为仅 SP")));
        firstId = start.util.deviceId;
    }
    Start restart(QStringLiteral("S1"));
    EXPECT_EQ(restart.channel.deviceDetail.isEmpty(), false);
    EXPECT_EQ(restart.util.deviceId, firstId);
}

TEST_F(DeviceIdentity, ClearedProgramDataKeepsTheFileDetailAndItsBranSnLine)
{
    const QString frozen = QStringLiteral("Windows_numberOfCores:4\nbranSn:old-serial");
    writeFile(roamingFile(IdentityFiles::deviceDetailFile), frozen);
    writeFile(roamingFile(IdentityFiles::serialIdFile), QStringLiteral("new-serial"));
    Start start(QStringLiteral("S1"));
    EXPECT_EQ(start.channel.deviceDetail, frozen);
    EXPECT_EQ(start.channel.branSn, QStringLiteral("new-serial"));
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::deviceDetailFile)), frozen);
    EXPECT_EQ(DevicesModel::fromJsonText(env.preferences.value(QStringLiteral("devicesInfo")))->devicesInfo, frozen);
    EXPECT_EQ(start.util.deviceId, QStringLiteral("Windows_S1_") + DeviceInfoMethodChannel::_generateSn(frozen));
}

TEST_F(DeviceIdentity, FilesOfOlderVersionsAreCopiedOnce)
{
    writeFile(legacyFile(IdentityFiles::serialIdFile), QStringLiteral("legacy-serial"));
    writeFile(legacyFile(IdentityFiles::deviceSnFile), QStringLiteral("Windows_S1_legacy"));
    Start start(QStringLiteral("S1"));
    EXPECT_EQ(start.channel.branSn, QStringLiteral("legacy-serial"));
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::serialIdFile)), QStringLiteral("legacy-serial"));
    EXPECT_EQ(readFile(legacyFile(IdentityFiles::serialIdFile)), QStringLiteral("legacy-serial")); // stays

    // An existing but empty roaming file is not filled from the documents folder.
    writeFile(roamingFile(IdentityFiles::deviceSnFile), QString());
    EXPECT_EQ(IdentityFiles::migrate(legacyFile(IdentityFiles::deviceSnFile), roamingFile(IdentityFiles::deviceSnFile)),
              QString());
    // Missing on both sides: nothing is created.
    const QString nowhere = env.dir.filePath(QStringLiteral("x/y.txt"));
    EXPECT_EQ(IdentityFiles::migrate(env.dir.filePath(QStringLiteral("none.txt")), nowhere), QString());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(DeviceIdentity, AnotherShopRegeneratesTheIdButTheLoginSerialKeepsTheFirst)
{
    Start start(QStringLiteral("S1"));
    const QString first = start.util.deviceId;
    EXPECT_EQ(QCoro::waitFor(DBUtils::instance().saveDeviceSN(first)), QString());
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::deviceSnFile)), first);

    start.log.clear();
    const QString second = start.util.getDeviceId(QStringLiteral("S2"));
    EXPECT_EQ(second, QStringLiteral("Windows_S2_") + DeviceInfoMethodChannel::_generateSn(start.channel.deviceDetail));
    ASSERT_EQ(start.log.size(), 1);
    EXPECT_TRUE(start.log[0].startsWith(QStringLiteral("deviceId 重新生成 | 原因: shopId不匹配(旧值不含 S2) | 旧值: ") + first
                                        + QStringLiteral(" | 新值: ") + second + QStringLiteral(" | detailHashSeed: ")));
    EXPECT_EQ(start.util.getDeviceId(QStringLiteral("S2")), second);
    EXPECT_EQ(start.log.size(), 1); // no second regeneration

    EXPECT_EQ(QCoro::waitFor(DBUtils::instance().saveDeviceSN(second)), first);
    EXPECT_EQ(readFile(roamingFile(IdentityFiles::deviceSnFile)), first);

    // After a restart the kept login id is the device id again.
    Start restart(QStringLiteral("S1"));
    EXPECT_EQ(restart.channel.deviceId, first);
}

TEST_F(DeviceIdentity, DeviceInfoUtilUsesTheLoggedInShopWhenGivenNone)
{
    DeviceInfoUtil::setLoggedInShopIdProvider([] { return QStringLiteral("S9"); });
    DeviceInfoUtil util;
    ASSERT_TRUE(QCoro::waitFor(util.init(QString())));
    EXPECT_EQ(util.osVersion, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_TRUE(util.deviceId.startsWith(QStringLiteral("Windows_S9_"))) << util.deviceId.toStdString();
    EXPECT_EQ(util.getDeviceId(), util.deviceId);
    EXPECT_TRUE(util.getDeviceId(QStringLiteral("S3")).startsWith(QStringLiteral("Windows_S3_")));
    DeviceInfoUtil::setLoggedInShopIdProvider({});
}

TEST(DeviceDetail, BranSnLineIsAddedOnceAndDuplicatesDropped)
{
    struct Case {
        const char *detail;
        const char *branSn;
        const char *expected;
    };
    const Case cases[] = {
        {"a:1\nb:2", "S", "a:1\nb:2\nbranSn:S"},
        {"a:1\nbranSn:old", "S", "a:1\nbranSn:old"},
        {"a:1\nbranSn:x\nb:2\nbranSn:y\nbranSn:z", "S", "a:1\nbranSn:x\nb:2"},
        {"branSn:x\nbranSn:y\nc:3", "S", "branSn:x\nc:3"},
        {"a:1", "", "a:1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ensureBranSnInDeviceDetail(QString::fromUtf8(c.detail), QString::fromUtf8(c.branSn)),
                  QString::fromUtf8(c.expected))
            << c.detail;
}

TEST(DeviceDetail, ResolutionOrderFileThenPreferenceThenCollection)
{
    using S = DeviceDetailSource;
    EXPECT_EQ(resolveDeviceDetail("S", "f\nbranSn:S", std::nullopt), (DeviceDetailResolution{S::file, "f\nbranSn:S", false, true}));
    EXPECT_EQ(resolveDeviceDetail("S", "f\nbranSn:S", QStringLiteral("f\nbranSn:S")),
              (DeviceDetailResolution{S::file, "f\nbranSn:S", false, false}));
    EXPECT_EQ(resolveDeviceDetail("S", "  \n", std::nullopt), (DeviceDetailResolution{S::collect, "", false, false}));
    EXPECT_EQ(resolveDeviceDetail("S", "", QString()), (DeviceDetailResolution{S::sp, "", false, false}));
    EXPECT_EQ(resolveDeviceDetail("S", "", QStringLiteral("p")), (DeviceDetailResolution{S::sp, "p\nbranSn:S", true, true}));
    EXPECT_EQ(resolveDeviceDetail("S", "", QStringLiteral("p\nbranSn:T")),
              (DeviceDetailResolution{S::sp, "p\nbranSn:T", true, false}));
}

TEST(DeviceDetail, ModelReadsAbsentFieldsAndRejectsBadOnes)
{
    const DevicesModel model{QStringLiteral("d"), QStringLiteral("o"), std::nullopt, QStringLiteral("a")};
    EXPECT_EQ(model.toJsonText(), QStringLiteral(R"({"devicesInfo":"d","osVersion":"o","appOs":"a"})"));
    EXPECT_EQ(DevicesModel::fromJsonText(model.toJsonText()), model);
    EXPECT_EQ(model.toString(), QStringLiteral("DevicesModel{devicesInfo: d, osVersion: o, deviceType: null, appOs: a}"));
    EXPECT_FALSE(DevicesModel::fromJsonText(QStringLiteral("{\"osVersion\":3}")).has_value());
    EXPECT_FALSE(DevicesModel::fromJsonText(QStringLiteral("not json")).has_value());
}

TEST_F(DeviceIdentity, UnreadableStoredModelCountsAsNone)
{
    env.preferences.insert(QStringLiteral("devicesInfo"), QStringLiteral("{broken"));
    Start start(QStringLiteral("S1"));
    EXPECT_TRUE(start.ok);
    EXPECT_TRUE(start.log.first().startsWith(QStringLiteral("本地保存的设备信息解析失败：")));
    EXPECT_FALSE(start.channel.deviceDetail.isEmpty());
}

TEST(DeviceInfoUtil, OldSystemCheck)
{
    struct Case {
        const char *osVersion;
        bool old;
    };
    const Case cases[] = {{"unKnow", true},          {"Windows 7 Ultimate", true}, {"Windows 8.1 Pro", true},
                          {"Windows 10 Pro", false}, {"Debian GNU/Linux 12 (bookworm)", false}, {"Win 11", true}};
    for (const auto &c : cases) {
        DeviceInfoUtil util;
        util.osVersion = QString::fromUtf8(c.osVersion);
        EXPECT_EQ(util.isWin7OrWin8OrUnKnowPC(), c.old) << c.osVersion;
    }
    // The first answer stays, also when asked before the version was read.
    DeviceInfoUtil util;
    EXPECT_TRUE(util.isWin7OrWin8OrUnKnowPC());
    util.osVersion = QStringLiteral("Windows 10 Pro");
    EXPECT_TRUE(util.isWin7OrWin8OrUnKnowPC());
}

TEST(LinuxHardwareInfo, ReadsAPreparedTreeAndLeavesMissingValuesEmpty)
{
    QTemporaryDir root;
    const auto put = [&](const QString &rel, const QByteArray &content) {
        QDir().mkpath(QFileInfo(root.filePath(rel)).absolutePath());
        QFile f(root.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    LinuxHardwareInfo empty(root.path());
    EXPECT_FALSE(empty.systemInfo().has_value());
    EXPECT_EQ(empty.hardwareValue(HardwareValue::baseboardSerial), QString());

    put(QStringLiteral("etc/os-release"), "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                          "ID=debian\nVERSION_ID=\"12\"\n# comment\n");
    put(QStringLiteral("etc/machine-id"), "0123456789ABCDEF0123456789abcdef\n");
    put(QStringLiteral("sys/class/dmi/id/product_uuid"), "4C4C4544-0042 \n");
    put(QStringLiteral("sys/block/sda/device/serial"), "  WD-123 \n");
    put(QStringLiteral("sys/block/loop0/device/serial"), "loopy");
    LinuxHardwareInfo linux(root.path());
    const auto info = linux.systemInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->productName, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(info->productId, QStringLiteral("debian-12"));
    EXPECT_EQ(info->machineId, QStringLiteral("0123456789ABCDEF0123456789abcdef"));
    EXPECT_TRUE(info->installDate.has_value());
    EXPECT_GT(info->numberOfCores, 0);
    EXPECT_GT(info->systemMemoryInMegabytes, 0);
    EXPECT_EQ(info->platformName, QStringLiteral("Linux"));
    EXPECT_FALSE(info->buildNumber.isEmpty());
    EXPECT_EQ(linux.hardwareValue(HardwareValue::systemUuid), QStringLiteral("4c4c4544-0042"));
    EXPECT_EQ(linux.hardwareValue(HardwareValue::baseboardSerial), QString()); // not there
    EXPECT_EQ(linux.hardwareValue(HardwareValue::diskSerial), QStringLiteral("wd-123"));
    EXPECT_EQ(linux.hardwareValue(HardwareValue::osSerial), QStringLiteral("0123456789abcdef0123456789abcdef"));
}

#include "net/local/sp_manager.h"
#include "pub/log/log_config.h"
#include "utils/file_utils.h"

TEST(DeviceInfoUtil, TheLogHeaderReadsTheProcessWideIdentity)
{
    auto &util = DeviceInfoUtil::instance();
    EXPECT_TRUE(LogConfig::instance().getBaseInfo().contains(QStringLiteral("osVersion：unKnow")));
    util.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    util.appOs = QStringLiteral("Linux_x");
    util.deviceDetail = QStringLiteral("Windows_numberOfCores:8");
    const QString header = LogConfig::instance().getBaseInfo();
    EXPECT_TRUE(header.contains(QStringLiteral("osVersion：Debian GNU/Linux 12 (bookworm)"))) << header.toStdString();
    EXPECT_TRUE(header.contains(QStringLiteral("platform:Linux_x"))) << header.toStdString();
    EXPECT_TRUE(header.contains(QStringLiteral("deviceInfo:Windows_numberOfCores:8"))) << header.toStdString();
}

TEST(DeviceIdentityDefaults, ProgramEnvironmentKeepsIdentityInTheRoamingFolderAndSettings)
{
    // No fake installed: the program's own environment (test-mode standard paths).
    qunsetenv("USERPROFILE");
    DeviceInfoMethodChannel channel;
    BrenwickPlugin::setPlatform(&channel);
    DeviceInfoUtil util;
    ASSERT_TRUE(QCoro::waitFor(util.init(QStringLiteral("S1"))));
    BrenwickPlugin::setPlatform(nullptr);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Windows_S1_[0-9a-f]{32}$")).match(util.deviceId).hasMatch());
    const QString folder = QCoro::waitFor(FileUtils::getCashierRoamingPath());
    EXPECT_FALSE(readFile(IdentityFiles::filePath(folder, QStringLiteral("cashierSerialId.txt"))).isEmpty());
    EXPECT_EQ(SpManager::getString(QStringLiteral("deviceId")), util.deviceId);
    EXPECT_EQ(SpManager::getString(QStringLiteral("brandSn")), util.branSn);
}
