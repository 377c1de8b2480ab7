// The VIP member list's row and add actions through the program's wiring, against the fake
// merchant server: each behind its right, and behind an open shift when the shop hands over shifts,
// the shift feature's open-shift dialog offered in their place while none is open.
#include "module/vip/vip_member_list_fixture.h"

#include "dialog_probe.h"

namespace vip_member_actions_flow {

// The open-shift dialog belongs to the shift feature, beside the VIP page: the whole program is
// installed, as the page meets it.
using VipMemberActionsFlowTest = OnTheProgram<VipMemberListTest>;

TEST_F(VipMemberActionsFlowTest, theActionsOpenTheirDialogsOnlyWithTheRightAndAnOpenShift)
{
    auto logic = opened();
    // Refused: nothing opens.
    gate.grant = false;
    QCoro::waitFor(logic->runAddMember());
    QCoro::waitFor(logic->runRecharge(QStringLiteral("M1")));
    QCoro::waitFor(logic->runView(0, QStringLiteral("M1")));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::vipSave, StaffPermissionType::vipRecharge,
                                                       StaffPermissionType::vipDetailQuery}));
    EXPECT_EQ(openDialogs(), 0);

    // Granted, but the shop hands over shifts and none is open: the add and the recharge open
    // nothing of their own.
    gate.grant = true;
    ShopBusiConfigDto config;
    config.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    server.setReply(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus"),
                    FakeReply::envelope("00", "ok", {{"detail", false}}));
    QCoro::waitFor(logic->runAddMember());
    QCoro::waitFor(logic->runRecharge(QStringLiteral("M1")));
    EXPECT_EQ(dialogsNamed("AddMemberDialog") + dialogsNamed("MemberRechargeDialog"), 0);
    EXPECT_GE(dialogsNamed("OpenShiftDialog"), 1) << "the open-shift dialog is offered instead";
    closeDialogs();

    // With a shift open each opens its dialog with the values its view takes.
    server.setReply(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus"),
                    FakeReply::envelope("00", "ok", {{"detail", true}}));
    QCoro::waitFor(logic->runAddMember());
    const QVariantMap add = argumentsOfOpenDialog(QStringLiteral("AddMemberDialog"));
    ASSERT_TRUE(add.contains("tel"));
    EXPECT_EQ(add.value("tel").toString(), QString());
    closeDialogs();
    QCoro::waitFor(logic->runRecharge(QStringLiteral("M2")));
    const QVariantMap recharge = argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog"));
    EXPECT_EQ(recharge.value("memberId").toString(), QStringLiteral("M2"));
    EXPECT_EQ(recharge.value("tableId").toString(), QString());
    EXPECT_EQ(recharge.value("isBackOffice").toBool(), true);
    closeDialogs();
    QCoro::waitFor(logic->runView(1, QStringLiteral("M2")));
    const QVariantMap view = argumentsOfOpenDialog(QStringLiteral("MemberDetailsDialog"));
    EXPECT_EQ(view.value("memberId").toString(), QStringLiteral("M2"));
    EXPECT_EQ(view.value("rowIndex").toInt(), 1);
}

} // namespace vip_member_actions_flow
