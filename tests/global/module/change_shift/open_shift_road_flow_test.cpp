// A payment road and the login asking for an open shift through the program's wiring, with only
// the merchant server faked: without an open shift the real open-shift dialog is offered and the
// road is told no.
#include "module/change_shift/shift_stage_fixture.h"

#include "module/login/login_services.h"
#include "pub/log/unset_seam_log.h"

using namespace shift_stage;

namespace {

// The road and the login ask through the program's wiring, so the whole program is installed.
struct OpenShiftRoadFlowTest : OnTheProgram<ShiftStageTest> {
    void SetUp() override
    {
        ShiftStageTest::SetUp();
        ShopBusiConfigDto config;
        config.handoverShiftFlag = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        serveStatus(false);
        serveShifts({shopShift("S1", "早班", "06:30", "11:00")});
    }
};

TEST_F(OpenShiftRoadFlowTest, ARoadWithoutAnOpenShiftOffersTheDialog)
{
    load();
    auto answer = std::make_shared<std::optional<bool>>();
    [](std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<> { *out = co_await CommonUtils::isOpenShift(); }(answer);
    ASSERT_TRUE(harness->waitFor([&] { return answer->has_value(); }));
    EXPECT_FALSE(**answer);
    ASSERT_TRUE(shown("openShiftDialog"));
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("CommonUtils::openShiftDialog")));
    ASSERT_TRUE(harness->waitFor([&] { return logic()->property("shiftsAnswered").toBool(); }));
    harness->processEvents();
    tap("openShiftClose");
    ASSERT_TRUE(gone("openShiftDialog"));

    // The login's check after a home route was opened does the same.
    LoginServices::current().isOpenShift();
    ASSERT_TRUE(shown("openShiftDialog"));
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace
