// The login's member-configuration steps with the program's own login services, against the fake
// merchant server: the loaded configuration lands in the app-wide notifier, a load that fails keeps
// it without a toast, and the unbinding's clearing brings the rule back to "1".
#include "global/shell_wiring.h"
#include "module/login/login_services.h"

#include "net/net_test_fixture.h"
#include "temp_home.h"

#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/provider/member_config_notifier.h"

using Json = nlohmann::ordered_json;

namespace {

const QString kPath = QStringLiteral("vip/memberMgt/v1/getMemberConfig");

struct LoginMemberConfigTest : PipelineTest {
    TempHome home;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ShellWiring::installLogin();
        // The kept login answer, with an org number of its own.
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity record;
            record.merchId = QStringLiteral("M7");
            record.shopId = QStringLiteral("S7");
            record.orgNo = QStringLiteral("2002");
            return record;
        };
    }
    void TearDown() override
    {
        RepositoryHooks::reset();
        LoginServices::setDefault(nullptr);
        PipelineTest::TearDown();
    }

    // Runs the login's step to its end.
    void fetch()
    {
        auto step = []() -> QCoro::Task<bool> {
            co_await LoginServices::current().fetchMemberConfig();
            co_return true;
        };
        start(step()).wait();
    }
};

} // namespace

TEST_F(LoginMemberConfigTest, TheLoginStepLoadsTheConfigurationIntoTheAppWideNotifier)
{
    MemberConfigNotifier &notifier = MemberConfigNotifier::memberConfigProvider();
    int changes = 0;
    QObject::connect(&notifier, &MemberConfigNotifierBase::stateChanged, [&] { ++changes; });
    EXPECT_EQ(notifier.memberDiscountRule(), "1"); // before the first load

    server.setReply(kPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                               {{"data", {{"configId", "MC1"}, {"memberDiscountRule", "2"},
                                                          {"smsSwitch", "1"}}},
                                                {"success", true}}));
    fetch();
    const auto sent = server.requestsTo(kPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].bodyText(), R"({"orgNo":"1001","merchId":"M7","shopId":"S7"})");
    EXPECT_TRUE(ui.shown.isEmpty()); // no loading overlay
    ASSERT_TRUE(notifier.state() && notifier.state()->data);
    EXPECT_EQ(notifier.state()->data->configId, "MC1");
    EXPECT_EQ(notifier.memberDiscountRule(), "2");
    EXPECT_EQ(changes, 1);

    // A failure reply: no toast, the configuration held stays, one log line says so.
    LogCapture log;
    server.setReply(kPath, FakeReply::envelope(QStringLiteral("E500"), QStringLiteral("member service down")));
    fetch();
    EXPECT_EQ(server.requestsTo(kPath).size(), 2);
    EXPECT_TRUE(ui.toasts.isEmpty());
    EXPECT_EQ(notifier.memberDiscountRule(), "2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.matching(QStringLiteral("MemberConfigNotifier.fetchMemberConfig: getMemberConfig 返回 null")).size(), 1);

    // A configuration whose rule is null counts as "1".
    server.setReply(kPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                               {{"data", {{"configId", "MC2"}, {"memberDiscountRule", nullptr}}}}));
    fetch();
    EXPECT_EQ(notifier.state()->data->configId, "MC2");
    EXPECT_EQ(notifier.memberDiscountRule(), "1");

    // Clearing (the unbinding from the status alert) leaves no configuration.
    server.setReply(kPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                               {{"data", {{"memberDiscountRule", "2"}}}}));
    fetch();
    EXPECT_EQ(notifier.memberDiscountRule(), "2");
    LoginServices::current().clearMemberConfig();
    EXPECT_FALSE(notifier.state().has_value());
    EXPECT_EQ(notifier.memberDiscountRule(), "1");
    EXPECT_EQ(changes, 4);
}
