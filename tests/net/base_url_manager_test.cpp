/*
 * Follows the base URL from the settings store into Apis across simulated program starts.
 * BaseUrlManager returns a newly stored URL at once, while Apis keeps the value it settled on in
 * initBuild until the next start; a higher build number puts the built-in URL back. The settings,
 * identity, Apis and DeploymentConfig are process-wide, so the fixture resets all four around each
 * test.
 */
#include "net/apis.h"
#include "net/base_url_manager.h"
#include "net/net_settings.h"
#include "net/request_identity.h"
#include "utils/deployment_config.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The number can be changed in mid-test to play an update of the program.
class Build : public RequestIdentity {
public:
    QString number = QStringLiteral("200");
    QString buildNumber() const override { return number; }
};

class BaseUrlManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetSettings::install(&settings);
        RequestIdentity::install(&build);
        Apis::resetBaseUrl();
        DeploymentConfig::instance().clear();
    }
    void TearDown() override
    {
        NetSettings::install(nullptr);
        RequestIdentity::install(nullptr);
        Apis::resetBaseUrl();
        DeploymentConfig::instance().clear();
    }
    // A start of the program: the base URL settles from the settings.
    void startProgram()
    {
        // Drops the URL settled by the previous start, as a new process would have none.
        Apis::resetBaseUrl();
        QCoro::waitFor(BaseUrlManager::instance().initBuild());
    }

    NetSettings settings;
    Build build;
};

TEST_F(BaseUrlManagerTest, FirstRunStoresAndUsesTheBuiltInUrl)
{
    startProgram();
    EXPECT_EQ(Apis::baseUrl(), Apis::productionBaseUrl());
    EXPECT_EQ(settings.readString(QStringLiteral("cache_key_base_url")), Apis::productionBaseUrl());
    // The -1 is only the fallback for a missing key, so 200 proves that the build was stored.
    EXPECT_EQ(settings.readInt(QStringLiteral("cache_key_last_build"), -1), 200);
}

TEST_F(BaseUrlManagerTest, ChosenEnvironmentSurvivesARestartUntilANewerBuild)
{
    startProgram();
    const QString fat = Apis::environmentBaseUrl(QStringLiteral("FAT"));
    EXPECT_TRUE(QCoro::waitFor(BaseUrlManager::instance().setBaseUrl(fat)));
    EXPECT_EQ(BaseUrlManager::instance().getBaseUrl(), fat); // at once for the other services
    EXPECT_EQ(Apis::baseUrl(), Apis::productionBaseUrl());  // the clients see it after a restart

    startProgram();
    EXPECT_EQ(Apis::baseUrl(), fat);
    EXPECT_FALSE(BaseUrlManager::instance().isPRO());

    // 201 is above the stored 200, so both Apis and BaseUrlManager go back from the chosen FAT
    // address to the built-in one.
    build.number = QStringLiteral("201");
    startProgram();
    EXPECT_EQ(Apis::baseUrl(), Apis::productionBaseUrl());
    EXPECT_EQ(BaseUrlManager::instance().getBaseUrl(), Apis::productionBaseUrl());
}

TEST_F(BaseUrlManagerTest, BuildNumberThatIsNotANumberCountsAsZero)
{
    build.number = QStringLiteral("1.2");
    settings.write(QStringLiteral("cache_key_last_build"), 0);
    // The text 1.2 becomes 0, and 0 is not above the stored 0.
    EXPECT_FALSE(BaseUrlManager::instance().isNewBuild());
    settings.write(QStringLiteral("cache_key_last_build"), -1);
    EXPECT_TRUE(BaseUrlManager::instance().isNewBuild());
    // isNewBuild has itself stored the 0, so asking again would now return false.
    EXPECT_EQ(settings.readInt(QStringLiteral("cache_key_last_build"), -1), 0);
}

TEST_F(BaseUrlManagerTest, EnvironmentsAndIsPro)
{
    ASSERT_EQ(Apis::environmentNames().size(), 6);
    for (const QString &name : Apis::environmentNames()) {
        const QString url = Apis::environmentBaseUrl(name);
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://")) && url.endsWith(QLatin1Char('/'))) << url.toStdString();
        settings.write(QStringLiteral("cache_key_base_url"), url);
        // PRE is treated as production like PRO, so isPRO is not a test for the single PRO
        // address.
        EXPECT_EQ(BaseUrlManager::instance().isPRO(), name == QLatin1String("PRO") || name == QLatin1String("PRE"))
            << name.toStdString();
    }
    EXPECT_TRUE(Apis::environmentBaseUrl(QStringLiteral("XYZ")).isEmpty());
    // Empty text counts as none stored.
    settings.write(QStringLiteral("cache_key_base_url"), QString());
    EXPECT_EQ(BaseUrlManager::instance().getBaseUrl(), Apis::productionBaseUrl());
    EXPECT_TRUE(BaseUrlManager::instance().isPRO());
}

TEST_F(BaseUrlManagerTest, DeploymentFileOverridesTheBuiltInUrls)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cashier.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[server]\nbase_url_pro = https://pro.shop.test\nbase_url_fat = https://fat.shop.test/\n");
    file.close();
    ASSERT_TRUE(DeploymentConfig::instance().loadFile(path));

    // The file gives this address without a closing slash; Apis returns it with one, so a path can
    // be appended directly.
    EXPECT_EQ(Apis::productionBaseUrl(), QStringLiteral("https://pro.shop.test/"));
    EXPECT_EQ(Apis::environmentBaseUrl(QStringLiteral("FAT")), QStringLiteral("https://fat.shop.test/"));
    startProgram();
    EXPECT_EQ(Apis::baseUrl(), QStringLiteral("https://pro.shop.test/"));
}

} // namespace
