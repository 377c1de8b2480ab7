// Every action of the back office that changes money or an order on the server, through the
// program's wiring, its real screens and controllers, with only the merchant server, the
// permission gate and the clock faked: pressed twice at once, and once more after the loading
// cover of its request was tapped away, it reaches the server once.
#include "dialog_stage_fixture.h"
#include "recording_permission_gate.h"
#include "global/module/takeaway/take_away_detail_replies.h"

#include "module/member/member_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_detail_logic.h"
#include "net/repository/shift_api.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/query_handover_shift_list.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/navigation/routers.h"

#include <QCoro/QCoroTask>

#include <map>

namespace single_flight_actions_flow {

using Json = nlohmann::ordered_json;

enum class Screen { runningShift, handedOverShift, shiftHistory, takeawayOrder, memberCancel };

struct Case {
    const char *name;
    Screen screen;
    // The request the action sends.
    const char *path;
    // What the cashier presses.
    const char *button;
    // The confirm of the dialog the press opens (none: the press sends at once).
    const char *confirm = nullptr;
    // A takeaway order's status, refund status, platform and whether the shop delivers it.
    const char *state = "0";
    const char *refund = nullptr;
    const char *platform = "1";
    bool own = false;
    // A refund dialog: a ticket is chosen before its confirm.
    bool ticket = false;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

const char *kShiftHeader = "report/tessaryReport/v1/queryHandoverShiftList";
const char *kShiftCollection = "report/tessaryReport/v1/collectionStatistics";
const QString kTakeawayList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
const QString kOrderRecords = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

qint64 shiftStart() { return QDateTime(QDate(2026, 12, 28), QTime(7, 4, 9)).toMSecsSinceEpoch(); }

struct SingleFlightActionsFlowTest : DialogStageTest, ::testing::WithParamInterface<Case> {
    RecordingPermissionGate gate;
    std::map<std::string, Json> details;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        signInAs();
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        login.userName = QStringLiteral("13800001111");
        UserInfoManager::instance().saveLoginInfo(login);
        server.setResponder(take_away_detail_replies::byOrderId(details));
    }
    void TearDown() override
    {
        server.releaseHeld();
        DialogStageTest::TearDown();
        StaffPermissionHelper::setGate(nullptr);
    }
    int sent(const Case &c) const { return int(server.requestsTo(QString::fromLatin1(c.path)).size()); }

    void openShift(bool handedOver)
    {
        server.setReply(QString::fromLatin1(kShiftHeader),
                        FakeReply::envelope("00", "ok", {{"detail", {{"handoverShiftList", {{"shiftName", "早班"}}}}}}));
        server.setReply(QString::fromLatin1(kShiftCollection),
                        FakeReply::envelope("00", "ok", {{"detail", {{"handoverShiftList", {{"totalAmount", 9000}}}}}}));
        ShiftList shift(std::nullopt, shiftStart(), QStringLiteral("SL-9"));
        if (handedOver) {
            shift.shiftStatus = QStringLiteral("1");
            shift.handoverEndTime = shiftStart() + 3600000;
        }
        AppNavigator::instance().push(QStringLiteral("/changeShiftMingDetail"),
                                      {{QStringLiteral("shiftList"), QVariant::fromValue(shift)}});
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
        ASSERT_TRUE(shown("changeShiftMingDetail"));
        // The figures the cashier checks are in.
        ASSERT_TRUE(harness->waitFor([&] {
            return textOf("shiftTitleValue_0") == QStringLiteral("早班") && textOf("collectionSummary").contains(QStringLiteral("90"));
        }));
    }
    void openHistory()
    {
        server.setReply(QStringLiteral("report/tessaryReport/v1/pageHandoverShiftList"),
                        FakeReply::envelope("00", "ok",
                                            {{"rows", {{{"shiftListId", "SL-9"}, {"shiftName", "早班"}, {"shiftStatus", "1"},
                                                        {"handoverStartTime", shiftStart()},
                                                        {"handoverEndTime", shiftStart() + 3600000}}}},
                                             {"total", 1}}));
        AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
        AppNavigator::instance().push(QStringLiteral("/changeShiftListView"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftListView")));
        ASSERT_TRUE(shown("shiftListReprint_0"));
    }
    void openTakeaway(const Case &c)
    {
        Json row = {{"busiOrderId", "T1"}, {"status", c.state}, {"deliveryType", c.platform}, {"daySeq", "12"},
                    {"orderTime", "2024-06-03 18:05:09"}, {"deliveryTime", "2024-06-03 18:45:00"}};
        Json detail = {{"busiOrderId", "T1"}, {"deliveryStatus", c.state}, {"deliveryType", c.platform}, {"daySeq", "12"},
                       {"totalAmount", 3600}, {"orderAmount", 4200}, {"isSelfDelivery", c.own}};
        if (c.refund) {
            row["refundStatus"] = c.refund;
            detail["refundStatus"] = c.refund;
        }
        details["T1"] = detail;
        server.setReply(kTakeawayList, FakeReply::envelope("00", QString(), Json{{"rows", Json::array({row})}, {"total", 1}}));
        AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
        ASSERT_TRUE(shown("orderDetailMain"));
        ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo(kOrderRecords).isEmpty(); }));
        ASSERT_TRUE(harness->settleScene());
        tap("orderDetailTab_3");
        ASSERT_TRUE(shown("takeAwayDetailMain"));
        ASSERT_TRUE(harness->waitFor([&] { return textOf("takeAwayDetailShopOrderId").endsWith(QStringLiteral("T1")); }));
        ASSERT_TRUE(shown(c.button));
    }
    void openMemberCancel()
    {
        server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                        FakeReply::envelope("00", "ok", {{"data", {{"memberId", "VM7"}, {"tel", "13900000005"}}}}));
        MemberDialogs::CancelInputs inputs;
        inputs.memberId = QStringLiteral("VM7");
        DialogUtils::open(MemberDialogs::memberCancel, std::move(inputs));
        ASSERT_TRUE(shown("memberCancelDialog"));
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *row = harness->find(QStringLiteral("memberCancelRow0"));
            return row && row->property("value1").toString() == QStringLiteral("13900000005");
        }));
    }
    void open(const Case &c)
    {
        switch (c.screen) {
        case Screen::runningShift:
            return openShift(false);
        case Screen::handedOverShift:
            return openShift(true);
        case Screen::shiftHistory:
            return openHistory();
        case Screen::takeawayOrder:
            return openTakeaway(c);
        case Screen::memberCancel:
            return openMemberCancel();
        }
    }
    // Taps the item now, wherever it lies: under a loading cover the tap lands on the cover.
    void tapNow(const char *name)
    {
        if (QQuickItem *item = harness->find(QString::fromLatin1(name)))
            harness->click(item);
    }
    // The cashier's press, and the dialog's confirm when one opens. `twice`: the press that starts
    // the action, its last tap doubled (the button's, or the dialog confirm's).
    void press(const Case &c, bool twice)
    {
        tapNow(c.button);
        if (twice && !c.confirm)
            tapNow(c.button);
        if (!c.confirm)
            return;
        if (twice) {
            ASSERT_TRUE(shown(c.confirm));
        } else {
            // A press that was ignored opens no dialog: nothing to confirm.
            ASSERT_TRUE(harness->settleScene());
            if (!harness->find(QString::fromLatin1(c.confirm)))
                return;
        }
        // The refund ticket on (a dialog opened again keeps the choice of the last one).
        if (c.ticket && !TakeAwayDetailLogic::to()->isPrintRefundTicket())
            tapNow("takeAwayPrintRefundTicket");
        tapNow(c.confirm);
        if (twice)
            tapNow(c.confirm);
    }
};

TEST_P(SingleFlightActionsFlowTest, AnActionPressedAgainWhileItRunsReachesTheServerOnce)
{
    const Case &c = GetParam();
    load();
    ASSERT_NO_FATAL_FAILURE(open(c));
    // The screen's own loads are over: the first press reaches the button, not their cover.
    ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
    ASSERT_TRUE(harness->settleScene());
    // Refused in the end, so that each screen stays as it was for the count.
    server.setReply(QString::fromLatin1(c.path), FakeReply::held(FakeReply::envelope("EBP001", "失败")));

    ASSERT_NO_FATAL_FAILURE(press(c, true));
    ASSERT_TRUE(harness->waitFor([&] { return sent(c) >= 1; }));
    // The cover of the request is tapped away, as it lets a tap do, and the cashier presses again.
    RequestLoading::hideLoading();
    harness->processEvents();
    ASSERT_NO_FATAL_FAILURE(press(c, false));

    // A request sent after all of these reaches the server after any second one would have.
    const auto sentinel = QCoro::waitFor(ShiftApi::instance().queryHandoverShiftList(QStringLiteral("after")));
    Q_UNUSED(sentinel)
    EXPECT_EQ(sent(c), 1);
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0 && !RequestLoading::isShown(); }));
    harness->processEvents();
    EXPECT_EQ(sent(c), 1);
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

const char *kAlertConfirm = "newAlertConfirm";
const char *kReasonConfirm = "takeAwayDialogConfirm";

INSTANTIATE_TEST_SUITE_P(
    Actions, SingleFlightActionsFlowTest,
    ::testing::Values(
        Case{"ShiftHandover", Screen::runningShift, "report/tessaryReport/v1/handoverShift", "handoverButton", kAlertConfirm},
        Case{"ShiftReprint", Screen::handedOverShift, "report/tessaryReport/v1/printHandoverShift", "reprintShiftButton"},
        Case{"ShiftHistoryReprint", Screen::shiftHistory, "report/tessaryReport/v1/printHandoverShift", "shiftListReprint_0"},
        Case{"AcceptOrder", Screen::takeawayOrder, "shop/tessaryBusi/v1/acceptOrder", "takeAwayDetailButton_1"},
        Case{"RefuseOrder", Screen::takeawayOrder, "shop/tessaryBusi/v1/cancelMeituanOrder", "takeAwayDetailButton_0",
             kReasonConfirm},
        Case{"MealReady", Screen::takeawayOrder, "shop/tessaryBusi/v1/cookingFinished", "takeAwayDetailButton_1", nullptr,
             "1"},
        Case{"SendDelivery", Screen::takeawayOrder, "shop/tessaryBusi/v1/syncDeliveryStatus", "takeAwayDetailButton_2",
             nullptr, "3", nullptr, "3", true},
        Case{"DouyinDelivered", Screen::takeawayOrder, "shop/tessaryBusi/v1/syncDeliveryStatus", "takeAwayDetailButton_2",
             nullptr, "4", nullptr, "3", true},
        Case{"JdDelivered", Screen::takeawayOrder, "shop/tessaryBusi/v1/JDSelfFinishedOrder", "takeAwayDetailButton_2",
             nullptr, "4", nullptr, "4", true},
        Case{"RefuseRefund", Screen::takeawayOrder, "shop/tessaryBusi/v1/cancelMeituanRefundOrder", "takeAwayDetailButton_0",
             kReasonConfirm, "8", "0"},
        Case{"AgreeRefund", Screen::takeawayOrder, "shop/tessaryBusi/v1/acceptRefundOrder", "takeAwayDetailButton_1",
             kReasonConfirm, "8", "0", "1", false, true},
        Case{"Refund", Screen::takeawayOrder, "shop/tessaryBusi/v1/cancelMeituanOrder", "takeAwayDetailButton_0",
             kReasonConfirm, "3", nullptr, "1", false, true},
        Case{"CancelMemberCard", Screen::memberCancel, "vip/memberMgt/v1/cancelMember", "memberCancelConfirm"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace single_flight_actions_flow
