/*
 * Checks that request bodies are built from whatever shop detail and business configuration the
 * user manager singleton holds when a call is made. The fixture installs the answers that link the
 * repository side to the manager, the test sets values on the manager, sends requests through the
 * API singletons to the fixture's server and compares the last body received. Manager and hooks
 * are shared by the whole process, so both are put back after the test.
 */
#include "pub/manager/services_wiring.h"
#include "pub/manager/user_info_manager.h"

#include "net/net_test_fixture.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/repository/shift_api.h"
#include "net/repository/takeaway_store_api.h"
#include "net/repository_hooks.h"
#include "pub/entity/takeaway/takeout_info.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

class UserInfoRepositoryHooksTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        QCoro::waitFor(SpManager::getInstance());
        // Clearing first means the installed answers do not depend on hooks left behind by an
        // earlier test.
        RepositoryHooks::reset();
        ServicesWiring::installRepositoryAnswers();
        // A default reply lets the calls finish; the test looks at what was sent, not at the
        // answer.
        server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    }
    void TearDown() override
    {
        UserInfoManager::instance().setShopDetail(std::nullopt);
        UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
        RepositoryHooks::reset();
        PipelineTest::TearDown();
    }

    QString lastBody() const { return QString::fromUtf8(server.lastRequest().body); }

    TempHome home;
};

} // namespace

// The repository reads the shop detail and the business configuration that the logged-in user
// manager holds at the moment of each call.
TEST_F(UserInfoRepositoryHooksTest, ShopOperationsReadTheManagersShopDetailAndBusinessConfiguration)
{
    UserInfoManager &users = UserInfoManager::instance();
    ShopDetail detail;
    detail.shopId = QStringLiteral("P7");
    detail.shopName = QStringLiteral("Shop Seven");
    users.setShopDetail(detail);
    ShopBusiConfigDto config;
    config.handoverModel = QStringLiteral("1");
    config.handoverType = QStringLiteral("2");
    users.setShopBusiConfigDto(config);

    start(TakeawayStoreApi::instance().queryElemeTakeOut()).wait();
    EXPECT_EQ(lastBody(), QStringLiteral(R"({"shopId":"P7"})"));
    start(ShiftApi::instance().openShift(100, std::nullopt)).wait();
    EXPECT_TRUE(lastBody().contains(QStringLiteral(R"("handoverModel":"1","handoverType":"2")"))) << lastBody().toStdString();

    // With the detail gone the very next body changes from "P7" to an empty string: the shopId key
    // stays in the request, and the earlier value is not remembered.
    users.setShopDetail(std::nullopt);
    start(TakeawayStoreApi::instance().queryElemeTakeOut()).wait();
    EXPECT_EQ(lastBody(), QStringLiteral(R"({"shopId":""})"));
}
