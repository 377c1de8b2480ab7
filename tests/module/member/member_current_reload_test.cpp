// The current member of the counters read again after a payment and given back a revoked
// balance payment.
#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "module/member/member_information_logic.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

const QString kQueryMemberPath = QStringLiteral("vip/memberMgt/v1/queryMember");

// The member built here has an id, a balance and the flag but no tel, so a tel seen after a reload
// can only have come from the server's reply.
DetailInquiryEntity currentMemberOf(const char *memberId, qint64 balance, const char *useFlag)
{
    MemberInfo info;
    info.memberId = QString::fromLatin1(memberId);
    info.balanceSum = balance;
    DetailMemberEntity detail;
    detail.data = info;
    DetailInquiryEntity inquiry;
    inquiry.entity = detail;
    inquiry.useMemberFlag = QString::fromLatin1(useFlag);
    return inquiry;
}

// Each case starts from the same current member: VM1 with a balance of 5000 and the flag "1". A
// balance of 5000 later in a case therefore means nothing touched the member.
class MemberCurrentReloadTest : public MemberStageTest {
protected:
    void SetUp() override
    {
        MemberStageTest::SetUp();
        members = MemberInformationLogic::to();
        ASSERT_NE(members, nullptr);
        members->setDetailMemberEntity(currentMemberOf("VM1", 5000, "1"));
    }
    // Gives -1 when the member has no balance, which no expected value here equals. It
    // dereferences info(), which is null without a current member, so call it only while one is
    // set.
    qint64 shownBalance() { return members->getDetailMemberEntity().info()->balanceSum.value_or(-1); }

    MemberInformationLogic *members = nullptr;
};

} // namespace

TEST_F(MemberCurrentReloadTest, TheServersMemberReplacesTheCurrentOneKeepingItsFlag)
{
    // The reply lowers the balance from 5000 to 4000 and adds a tel, but carries no member-use
    // flag. The "1" checked at the end must therefore survive from the old entity.
    server.setReply(kQueryMemberPath,
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"data", {{"memberId", "VM1"}, {"tel", "13800000001"}, {"balanceSum", 4000}}}}));
    EXPECT_EQ(QCoro::waitFor(MemberInformationLogic::reloadCurrentMember(QStringLiteral("VM1"))), 4000);
    const auto sent = server.requestsTo(kQueryMemberPath);
    // Fatal on purpose: front() on an empty list below would be undefined.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(repotest::json::parse(sent.front().bodyText().toStdString())["memberId"], "VM1");
    const DetailInquiryEntity now = members->getDetailMemberEntity();
    ASSERT_NE(now.info(), nullptr);
    EXPECT_EQ(now.info()->balanceSum, 4000);
    EXPECT_EQ(now.info()->tel, QStringLiteral("13800000001"));
    EXPECT_EQ(now.useMemberFlag, QStringLiteral("1"));
}

TEST_F(MemberCurrentReloadTest, AMemberTheServerDoesNotAnswerLeavesTheCurrentOne)
{
    struct Case {
        const char *name;
        FakeReply reply;
    };
    // Two ways to get no member: a failure code, and the success code "00" without data. Both must
    // give nullopt and keep 5000 on show.
    const std::vector<Case> cases = {
        {"an error", FakeReply::envelope(QStringLiteral("NEB0009"), QStringLiteral("no"))},
        {"no member data", FakeReply::envelope(QStringLiteral("00"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(kQueryMemberPath, c.reply);
        EXPECT_EQ(QCoro::waitFor(MemberInformationLogic::reloadCurrentMember(QStringLiteral("VM1"))), std::nullopt);
        EXPECT_EQ(shownBalance(), 5000);
    }
}

TEST_F(MemberCurrentReloadTest, ARevokedBalancePaymentGoesBackOntoTheShownBalance)
{
    // 5000 + 1200 = 6200, worked out locally: no server reply is set up in this case.
    members->giveBackToCurrentMember(1200);
    EXPECT_EQ(shownBalance(), 6200);
    EXPECT_EQ(members->getDetailMemberEntity().useMemberFlag, QStringLiteral("1"));
    // Without a current member there is nobody to give it to.
    members->setDetailMemberEntity(std::nullopt);
    members->giveBackToCurrentMember(1200);
    EXPECT_EQ(members->getDetailMemberEntity().info(), nullptr);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MemberCurrentReloadTest);
