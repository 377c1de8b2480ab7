// The program's logout clean-up through its own wiring (AppServiceHooks::install()): the members'
// steps among every feature's empty the current member and the tables' members, and the scale's
// continuous-weighing anchor goes back to 0.

#include "global/app_service_hooks.h"
#include "module/member/member_information_logic.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/user_info_manager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

DetailInquiryEntity inquiryOf(const char *memberId, const char *name, const char *tel)
{
    MemberInfo info;
    info.memberId = QString::fromUtf8(memberId);
    info.name = QString::fromUtf8(name);
    info.tel = QString::fromUtf8(tel);
    info.levelName = QStringLiteral("金卡");
    info.balanceSum = 10000;
    DetailMemberEntity detail;
    detail.data = info;
    DetailInquiryEntity inquiry;
    inquiry.entity = detail;
    inquiry.useMemberFlag = QStringLiteral("1");
    return inquiry;
}

class MemberLogoutFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppServiceHooks::install();
        members = MemberInformationLogic::to();
        ASSERT_NE(members, nullptr);
        subscription = EventBusUtil::listen<MemberInfoRefreshEvent>(
            [this](const MemberInfoRefreshEvent &e) { events << e.tel; });
    }
    void TearDown() override { subscription.cancel(); }
    // The bus delivers on a later turn of the event loop.
    QStringList firedEvents()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return std::exchange(events, {});
    }

    MemberInformationLogic *members = nullptr;
    EventSubscription subscription;
    QStringList events;
};

// The program's logout clean-up empties the current member and every table entry.
TEST_F(MemberLogoutFlowTest, logoutThroughTheProgramsCleanUpEmptiesEverything)
{
    members->setDetailMemberEntity(inquiryOf("VM1", "Li", "13800000001"), false);
    members->addEntityList(inquiryOf("VM2", "Wang", "13800000002"), QStringLiteral("T1"));
    members->addEntityList(inquiryOf("VM3", "Zhao", "13800000003"), QStringLiteral("T2"));
    firedEvents();
    UserInfoManager::instance().loginOutClear();
    EXPECT_TRUE(members->currentMember().isEmpty());
    EXPECT_TRUE(members->tableMembers().isEmpty());
    EXPECT_EQ(firedEvents(), QStringList()) << "the logout fires no refresh";
}

// The next login's continuous weighing starts from an empty scale: the logout drops the anchor the
// last sale's lines left.
TEST_F(MemberLogoutFlowTest, logoutResetsTheContinuousWeighingAnchor)
{
    ContinuousWeighProvider &weigh = ContinuousWeighProvider::instance();
    weigh.confirmAndAnchor(850);
    ASSERT_EQ(weigh.anchoredWeight, 850);
    UserInfoManager::instance().loginOutClear();
    EXPECT_EQ(weigh.anchoredWeight, 0);
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("SessionHooks.resetContinuousWeighAnchor")));
}

} // namespace
