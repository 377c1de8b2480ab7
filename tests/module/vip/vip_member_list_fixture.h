/*
 * Builds the stage on which a member list controller is driven and watched. SetUp puts the gate,
 * the login and the responder in place before load(); a test then takes a controller from
 * opened(), acts on it and reads the outcome from the requests, the rows or the navigator's stack.
 * The responder reads `members` anew at each search, so a test changes what the server holds by
 * assigning it. searches() counts requests as they reach the server, while idle() waits for their
 * answers.
 */
#pragma once

// The VIP member list's controller on the VIP feature's own stage, against the
// fake merchant server: a shop logged in, the member page answered from `members` (in that
// order), the permission gate recording and answering `gate.grant`.

#include "dialog_stage_fixture.h"
#include "recording_permission_gate.h"

#include "module/vip/vip_manager_main_state.h"
#include "module/vip/vip_manager_member_list_logic.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"

class VipMemberListTest : public FeatureStageTest {
protected:
    VipMemberListTest() : FeatureStageTest("vip") {}
    static constexpr const char *kSearch = "vip/memberMgt/v1/searchMemberPage";

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The helper gets a pointer to a member of this fixture, so TearDown takes it back while
        // the gate still exists.
        StaffPermissionHelper::setGate(&gate);
        LoginResponseEntity record;
        record.userId = QStringLiteral("u-1");
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        members = Json::array({member("M1", "13812345678", "王小明", 0), member("M2", "13900001111", "李雷", 0),
                               member("M3", "", "韩梅梅", 1)});
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            // Whatever page is asked for, the whole of `members` comes back as page 1; a test of
            // paging sets its own responder.
            if (r.path.endsWith(QLatin1String(kSearch)))
                return FakeReply::envelope("00", "ok", {{"data", {{"chargeMember", 4}, {"consumeMember", 7},
                                                                  {"newMember", 2},
                                                                  {"page", {{"items", members}, {"pageNum", 1},
                                                                            {"pageSize", 20},
                                                                            {"total", members.size()}}}}}});
            return std::nullopt;
        });
        load();
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    static Json member(const char *id, const char *tel, const char *name, int status)
    {
        // The amounts agree with each other: 10000 actual and 2345 present make the sum of 12345.
        return {{"memberId", id}, {"tel", tel}, {"countryDialCode", "86"}, {"cardNo", std::string("C-") + id},
                {"name", name}, {"levelName", "金卡"}, {"deleteStatus", status}, {"balanceSum", 12345},
                {"balanceActual", 10000}, {"balancePresent", 2345}, {"createTime", 1766908800000LL}};
    }
    int searches() const { return int(server.requestsTo(QString::fromLatin1(kSearch)).size()); }
    // Every search asked has been answered and taken.
    bool idle(VipManagerMemberListLogic &logic)
    {
        return harness->waitFor([&] { return !logic.controlHelp()->busy() && harness->settleEvents(); });
    }
    // The controller as the route binding makes it: initialised, its first page in.
    std::unique_ptr<VipManagerMemberListLogic> opened()
    {
        auto logic = std::make_unique<VipManagerMemberListLogic>();
        logic->onInit();
        // Needs one listed row for each entry of `members`: with entries the controller refuses,
        // this wait would time out.
        EXPECT_TRUE(harness->waitFor([&] { return std::size_t(logic->memberList().size()) == members.size(); }));
        EXPECT_TRUE(idle(*logic));
        return logic;
    }
    int openDialogs() const
    {
        int n = 0;
        // The loading view is a dialog entry too; it is left out so that a running request does
        // not count as an open dialog.
        for (const NavEntry &e : AppNavigator::instance().stack())
            n += e.dialog && e.source.fileName() != QStringLiteral("RequestLoadingView.qml") ? 1 : 0;
        return n;
    }

    int dialogsNamed(const char *view) const
    {
        int n = 0;
        for (const NavEntry &e : AppNavigator::instance().stack())
            n += e.dialog && e.source.fileName() == QString::fromLatin1(view) + QStringLiteral(".qml") ? 1 : 0;
        return n;
    }
    void closeDialogs()
    {
        OverlayManager::instance().closeAll();
        // The ids are gathered first, so the walk over the stack has ended before closeDialog()
        // changes it.
        QList<int> open;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                open << e.id;
        for (int id : open)
            AppNavigator::instance().closeDialog(id);
        EXPECT_TRUE(harness->settleEvents());
    }

    RecordingPermissionGate gate;
    Json members;
};
