// The call-number screen's controllers on the fake merchant server with the fake clock: the tab
// switch behind the history gate, the history's fetch, its call again that waits for the success
// toast, its keypad, and the pop-up's controllers kept apart from the page's.
#include "event_wait.h"
#include "feature_stage.h"
#include "fake_audio_output.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_manager.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>
#include "shared_process.h"

namespace call_food_pick_up_main_logic_test {

using Json = nlohmann::ordered_json;
// Both tabs fetch from this one path, so a test tells their requests apart by the body:
// callStatusList is {"2", "3"} for the history and {"0", "1"} for the first tab.
const QString kList = QStringLiteral("shop/busiConfig/v1/listCallNumber");
const QString kUpdate = QStringLiteral("shop/busiConfig/v1/updateCallStatus");
// SetUp puts the controllers under this owner and TearDown releases them by it, so both must use
// the same number or the controllers would outlive the case.
constexpr int kPageOwner = 5151;
// The page binding's five controllers.
const char *const kPageTypes[] = {"CallFoodPickUpMainLogic", "CallFoodPickUpListViewLogic", "CallFoodPickUpNumberSearchLogic",
                                  "CallFoodPickUpHistoryOrderListViewLogic", "CallFoodPickUpHistoryOrderNumberSearchLogic"};

// The id is spread over two fields: id "1" gives busiOrderId "B1" and callNumberId "CN1", and the
// latter is what the update checks look for. The default status "2" is one the history asks for;
// pass "0" for a row of the first tab.
Json callRow(const std::string &number, const std::string &id, const char *status = "2")
{
    return {{"busiOrderId", "B" + id}, {"callNumber", number}, {"callNumberId", "CN" + id}, {"callStatus", status},
            {"orderTime", 0}, {"serviceType", "1"}};
}

// The rows go under "detail" in an envelope with code "00". An empty array is still a successful
// reply, just one without rows.
FakeReply listReply(const Json &rows) { return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", rows}}); }

// Answers every question with `grant` and remembers what was asked.
class ScriptedGate final : public StaffPermissionGate {
public:
    bool grant = true;
    // Keeps the questions in order, so its size also proves that a tap asked nothing.
    QList<StaffPermissionType> asked;
    // Awaits nothing itself, so the answer is ready as soon as it is called. The flag is read at
    // that moment, which lets a case change `grant` between two taps.
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
};

struct CallFoodPickUpMainTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    ScriptedGate gate;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // A null instance ends the set-up here, before anything that could rely on the stored
        // settings runs.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        FeatureStage::install("call_food_pick_up");
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        FakeAudio::install();
        // The helper is handed the address of a fixture member, so TearDown has to take it back
        // before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        LoginResponseEntity record;
        record.merchId = QStringLiteral("M1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        server.setReply(kUpdate, FakeReply::envelope(QStringLiteral("00")));
        // An empty list is the starting reply for both tabs. A case that needs rows replaces it
        // before the fetch it wants to look at, since the reply is chosen by path and not by tab.
        server.setReply(kList, listReply(Json::array()));
        // As the page's binding puts them.
        for (const char *type : kPageTypes)
            ControllerRegistry::instance().put(QString::fromLatin1(type), QString(), kPageOwner, true);
    }
    void TearDown() override
    {
        // The controllers go first, while the gate and the server they may still use are alive.
        ControllerRegistry::instance().releaseOwner(kPageOwner);
        StaffPermissionHelper::setGate(nullptr);
        PipelineTest::TearDown();
    }
    // Being put in the registry is not the same as being created: SetUp puts the history's
    // controller, yet this stays false until something asks for it. That is how a case proves that
    // a refused tap built nothing.
    static bool created(const char *type) { return ControllerRegistry::instance().isCreated(QString::fromLatin1(type)); }
    // Bodies come in the order the server received them, so the size counts the fetches so far and
    // last() is the newest. A body that is not valid JSON throws here and fails the case.
    QList<Json> listBodies() const
    {
        QList<Json> out;
        for (const auto &r : server.requestsTo(kList))
            out << Json::parse(r.body.toStdString());
        return out;
    }
    int updates() const { return int(server.requestsTo(kUpdate).size()); }
    // The tab bar's tap: the bar moves first, then reports it.
    static void tapTab(CallFoodPickUpMainLogic &main, int index)
    {
        // The index is already the new one when changeSelectIndex runs, so a refused gate has a
        // real selection to undo. Calling only the second step would leave the index untouched and
        // prove nothing about the way back.
        main.getTabController()->animateTo(index);
        // Waits until the whole task has ended, the gate's answer and the fetch included, so
        // checks after a tap need no wait of their own.
        QCoro::waitFor(main.changeSelectIndex(index));
    }
    // Lists the numbers in display order after the search filter. A row without a number appears
    // as an empty string instead of being skipped, so the length still equals the number of rows.
    QStringList shown(const CallFoodPickUpListViewLogic &list) const
    {
        QStringList out;
        for (const auto &row : list.shownRows())
            out << row.callNumber.value_or(QString());
        return out;
    }
};

TEST_F(CallFoodPickUpMainTest, TheHistoryTabOpensOnlyThroughTheGateOnEveryTap)
{
    CallFoodPickUpMainLogic *main = CallFoodPickUpMainLogic::to();
    ASSERT_NE(main, nullptr);
    CallFoodPickUpTabController *tabs = main->getTabController();
    EXPECT_EQ(main->getTabController(), tabs) << "made once";
    EXPECT_EQ(tabs->index(), 0);

    // Refused: the selection goes back, no history is made or asked for.
    gate.grant = false;
    tapTab(*main, 1);
    EXPECT_EQ(tabs->index(), 0);
    // The comparison covers the whole list: exactly one question, and for the history's own
    // permission.
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::callNumHistoryOrderRecord});
    EXPECT_FALSE(created(CallFoodPickUpHistoryOrderListViewLogic::typeName));
    EXPECT_TRUE(server.requestsTo(kList).isEmpty());

    // Granted: the history shows and is fetched with the loading indicator.
    gate.grant = true;
    // Set before the tap because the tap itself starts the fetch. The three rows carry the default
    // status "2".
    server.setReply(kList, listReply(Json::array({callRow("A81", "1"), callRow("810", "2"), callRow("18", "3")})));
    tapTab(*main, 1);
    EXPECT_EQ(tabs->index(), 1);
    ASSERT_EQ(listBodies().size(), 1);
    EXPECT_EQ(listBodies()[0]["callStatusList"], Json({"2", "3"}));
    EXPECT_EQ(listBodies()[0]["sortType"], "2");
    // The indicator's record only grows within the case: one entry here, and three at the end
    // after two taps on the first tab. The refused tap in between adds none.
    EXPECT_EQ(ui.shown.size(), 1) << "with the loading indicator";
    EXPECT_EQ(CallFoodPickUpHistoryOrderListViewLogic::to()->shownCount(), 3);

    // Tapped again while shown: back to the first tab, asked again; refused, it stays there.
    gate.grant = false;
    tapTab(*main, 1);
    EXPECT_EQ(tabs->index(), 0);
    // Three taps on the history tab, three questions: refused, granted, refused. An earlier grant
    // is not remembered.
    EXPECT_EQ(gate.asked.size(), 3);
    // Still the one fetch of the granted tap, since a refusal ends before any request.
    EXPECT_EQ(listBodies().size(), 1);

    // The first tab fetches its list with the loading indicator, also when it is already shown.
    CallFoodPickUpListViewLogic *current = CallFoodPickUpListViewLogic::to();
    ASSERT_NE(current, nullptr);
    // The refused tap left the first tab selected, so even the first pass taps a tab that is
    // already shown. Both passes must fetch, which takes the count from 1 to 3.
    for (int tap = 0; tap < 2; ++tap)
        tapTab(*main, 0);
    EXPECT_EQ(tabs->index(), 0);
    ASSERT_EQ(listBodies().size(), 3);
    EXPECT_EQ(listBodies()[2]["callStatusList"], Json({"0", "1"}));
    EXPECT_EQ(ui.shown.size(), 3);
    EXPECT_EQ(gate.asked.size(), 3) << "the first tab asks nothing";
}

TEST_F(CallFoodPickUpMainTest, ACallAgainSetsTheRowCalledOnlyOnceTheToastIsGone)
{
    CallFoodPickUpHistoryOrderListViewLogic *history = CallFoodPickUpHistoryOrderListViewLogic::to();
    ASSERT_NE(history, nullptr);
    // One row with a number and one with an empty number, for the two outcomes of calling again.
    server.setReply(kList, listReply(Json::array({callRow("A81", "1"), callRow("", "2")})));
    // Fetched straight from the controller and not by a tab tap, so the gate has not been asked
    // yet and the list checked below holds just the question for the call.
    QCoro::waitFor(history->fetchListCallNumber(false));
    ASSERT_EQ(history->shownCount(), 2);
    const QString success = Messages::text("call_food_pick_up_call_number_success");

    // A refused gate ends it quietly.
    gate.grant = false;
    QCoro::waitFor(history->callRowTask(0));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::callNumAgain});
    EXPECT_TRUE(toasts.messages().isEmpty());

    gate.grant = true;
    // The task ends although the update has not been sent: the rest hangs on the toast's
    // dismissal. Waiting for this task therefore does not mean that the row has been set called.
    QCoro::waitFor(history->callRowTask(0));
    EXPECT_EQ(toasts.messages(), QStringList{success});
    EXPECT_EQ(updates(), 0) << "nothing is sent while the toast shows";
    // Both counts are taken after the toast appears and before it goes, so the differences below
    // belong to what the dismissal starts.
    const int listed = int(server.requestsTo(kList).size());
    const int loadings = int(ui.shown.size());
    // Must be in place before the dismissal, which sets off the update and then the refresh. With
    // one row fewer, the drop from 2 to 1 shows that the refresh has arrived.
    server.setReply(kList, listReply(Json::array({callRow("", "2")})));
    toasts.dismissAll();
    // Waits for the last step of the chain, the refreshed rows, so the update must already have
    // been sent when it is counted next.
    ASSERT_TRUE(until([&] { return history->shownCount() == 1; }));
    ASSERT_EQ(updates(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(kUpdate).last().body.toStdString()),
              Json({{"callNumberId", "CN1"}, {"callStatus", "1"}}));
    EXPECT_EQ(int(server.requestsTo(kList).size()), listed + 1) << "the history refreshes after the update";
    EXPECT_EQ(int(ui.shown.size()), loadings) << "neither the update nor the refresh shows the loading indicator";

    // A row without a number cannot be called again.
    QCoro::waitFor(history->callRowTask(0));
    // Index 0 is now the row with the empty number, because the refresh removed "A81".
    EXPECT_EQ(toasts.messages().last(), Messages::text("call_food_pick_up_call_number_missing"));
    toasts.dismissAll();
    // Dismissing this toast sends nothing, unlike the success toast: the count stays at the one
    // update made before.
    EXPECT_EQ(updates(), 1);
}

TEST_F(CallFoodPickUpMainTest, TheHistoryKeypadFindsTheNumbersHoldingTheTypedDigits)
{
    CallFoodPickUpHistoryOrderNumberSearchLogic *keypad = CallFoodPickUpHistoryOrderNumberSearchLogic::to();
    CallFoodPickUpHistoryOrderListViewLogic *history = CallFoodPickUpHistoryOrderListViewLogic::to();
    ASSERT_NE(keypad, nullptr);
    ASSERT_NE(history, nullptr);
    server.setReply(kList, listReply(Json::array({callRow("A81", "1"), callRow("18", "2"), callRow("810", "3")})));
    QCoro::waitFor(history->fetchListCallNumber(false));

    keypad->numberInput(QStringLiteral("8"));
    keypad->numberInput(QStringLiteral("1"));
    // The digits are not searched as they are typed but after this delay. Moving the fake clock by
    // it runs the search without real waiting.
    clock.advance(CallFoodPickUpNumberSearchLogic::searchDelayMs);
    // "A81" and "810" contain "81" as a run. "18" has the same digits in another order and drops
    // out.
    EXPECT_EQ(shown(*history), (QStringList{QStringLiteral("A81"), QStringLiteral("810")}));

    // The keypad's call finds the first, yields false, and sends the status once the toast goes.
    EXPECT_FALSE(QCoro::waitFor(history->callSearchNumber(QStringLiteral("81"))));
    EXPECT_EQ(updates(), 0);
    toasts.dismissAll();
    ASSERT_TRUE(until([&] { return updates() == 1; }));
    // "A81" is the first shown row that holds "81", so its id "CN1" is sent and not "CN3" of
    // "810".
    EXPECT_EQ(Json::parse(server.requestsTo(kUpdate).last().body.toStdString())["callNumberId"], "CN1");
    EXPECT_EQ(keypad->inputNumber(), QStringLiteral("81")) << "the typed number stays";

    // A number no shown row holds.
    EXPECT_FALSE(QCoro::waitFor(history->callSearchNumber(QStringLiteral("99"))));
    EXPECT_EQ(toasts.messages().last(), Messages::text("call_food_pick_up_call_number_not_support"));

    // The refresh follows the history's statuses every minute.
    const int before = int(server.requestsTo(kList).size());
    // One period on the fake clock gives one refresh. The request still travels through the event
    // loop, hence the wait on the next line.
    clock.advance(CallFoodPickUpListViewLogic::refreshPeriodMs);
    ASSERT_TRUE(until([&] { return int(server.requestsTo(kList).size()) == before + 1; }));
    EXPECT_EQ(listBodies().last()["callStatusList"], Json({"2", "3"}));
}

TEST_F(CallFoodPickUpMainTest, ThePopUpsControllersAreItsOwn)
{
    CallFoodPickUpMainLogic *page = CallFoodPickUpMainLogic::to();
    CallFoodPickUpListViewLogic *pageList = CallFoodPickUpListViewLogic::to();
    CallFoodPickUpNumberSearchLogic *pageKeypad = CallFoodPickUpNumberSearchLogic::to();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(pageList, nullptr);
    ASSERT_NE(pageKeypad, nullptr);
    // Taken once the page's controllers exist and before the pop-up is made, so the same size at
    // the end proves that the pop-up registered nothing.
    const int registered = ControllerRegistry::instance().size();
    // Constructed directly instead of through to(), which would return the page's own controller.
    // The unique_ptr lets the case choose the moment of destruction.
    auto popUp = std::make_unique<CallFoodPickUpMainLogic>(CallFoodPickUpMainLogic::Screen::popUp);
    EXPECT_EQ(page->listLogic(), pageList) << "the page's main controller hands out the registered ones";

    // Made on first use, once, as children of the pop-up's controller.
    const QPointer<CallFoodPickUpListViewLogic> popUpList = popUp->listLogic();
    const QPointer<CallFoodPickUpNumberSearchLogic> popUpKeypad = popUp->searchLogic();
    ASSERT_FALSE(popUpList.isNull());
    ASSERT_FALSE(popUpKeypad.isNull());
    EXPECT_EQ(popUp->listLogic(), popUpList.data());
    EXPECT_EQ(popUp->searchLogic(), popUpKeypad.data());
    EXPECT_NE(popUpList.data(), pageList);
    EXPECT_NE(popUpKeypad.data(), pageKeypad);
    // The parent link gives the ownership: Qt deletes children together with their parent, which
    // is what empties the pointers at the end.
    EXPECT_EQ(popUpList->parent(), popUp.get());
    // The addresses are compared, so both controllers must hand out the very same object and not
    // two equal ones.
    EXPECT_EQ(&popUpList->set(), &popUp->set());

    // One reply serves both tabs of the pop-up, because the fake server does not look at the
    // statuses asked for.
    server.setReply(kList, listReply(Json::array({callRow("A81", "1", "0"), callRow("350", "2", "0")})));
    gate.grant = true;
    tapTab(*popUp, 1);
    const QPointer<CallFoodPickUpHistoryOrderListViewLogic> popUpHistory = popUp->historyListLogic();
    const QPointer<CallFoodPickUpNumberSearchLogic> popUpHistoryKeypad = popUp->historySearchLogic();
    ASSERT_FALSE(popUpHistory.isNull());
    ASSERT_FALSE(popUpHistoryKeypad.isNull());
    EXPECT_EQ(popUpHistory->shownCount(), 2) << "the tap fetched the pop-up's own history";
    // Returning to the first tab fetches its list too, so the pop-up's list holds both rows before
    // the keypad filters it.
    tapTab(*popUp, 0);
    popUpKeypad->numberInput(QStringLiteral("35"));
    clock.advance(CallFoodPickUpNumberSearchLogic::searchDelayMs);
    // "350" contains "35" and "A81" does not, so one of the two rows is left.
    EXPECT_EQ(shown(*popUpList), QStringList{QStringLiteral("350")});
    EXPECT_EQ(popUp->getTabController()->index(), 0);

    // None of it reached the page's controllers or the registry.
    EXPECT_EQ(page->getTabController()->index(), 0);
    // The page's list has not been fetched in this case, so any row here would have come from the
    // pop-up's fetches.
    EXPECT_EQ(pageList->shownCount(), 0);
    EXPECT_FALSE(pageList->isSearch());
    EXPECT_TRUE(pageKeypad->inputNumber().isEmpty());
    EXPECT_FALSE(created(CallFoodPickUpHistoryOrderListViewLogic::typeName));
    EXPECT_EQ(ControllerRegistry::instance().size(), registered);

    // Gone with the pop-up's controller; its refresh sends nothing more.
    popUp.reset();
    EXPECT_TRUE(popUpList.isNull());
    EXPECT_TRUE(popUpKeypad.isNull());
    EXPECT_TRUE(popUpHistory.isNull());
    EXPECT_TRUE(popUpHistoryKeypad.isNull());
    // Counted after the pop-up is gone, so its own earlier fetches do not blur the sum.
    const int before = int(server.requestsTo(kList).size());
    // Two periods should give two requests, both from the page's list. The wait accepts more than
    // expected so that a surplus request does not hang it; the exact check after the loop then
    // catches it.
    for (int minute = 1; minute <= 2; ++minute) {
        clock.advance(CallFoodPickUpListViewLogic::refreshPeriodMs);
        ASSERT_TRUE(until([&] { return int(server.requestsTo(kList).size()) >= before + minute; }));
    }
    EXPECT_EQ(int(server.requestsTo(kList).size()), before + 2) << "only the page's list refreshes";
}

} // namespace call_food_pick_up_main_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallFoodPickUpMainTest);
