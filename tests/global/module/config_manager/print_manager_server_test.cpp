// The printer list's controller through the program's wiring against the fake merchant server:
// its loads with the cashier filter and paging, and its status switches.

#include "global/app_service_hooks.h"
#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char *kPrinterList = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kPrinterUpdate = "shop/busiConfig/v1/updatePrintDevice";
constexpr const char *kCashierBind = "shop/busiConfig/v1/updateCashierToPrint";

QString tt(const char *key) { return Messages::text(key); }

// A record that does not parse fails the case but still gives an empty `PrintInfo`, because ASSERT
// cannot be used in a function that returns a value.
PrintInfo serverRecord(const Json &json)
{
    auto info = PrintInfo::fromJson(json);
    EXPECT_TRUE(info.has_value());
    return info.value_or(PrintInfo{});
}

} // namespace

namespace {

// Every permission question is answered yes at once, so a status switch goes straight on to its
// requests.
class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

// A case first sets what the server answers and then calls `make()`, which creates the controller
// and runs its first load. The helpers turn the controller's coroutines into calls that return
// when the work has ended.
class PrintManagerServerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // SetUp is no coroutine, so `waitFor` blocks until each asynchronous call has its result.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        AppServiceHooks::install();
        // The list filter compares a printer's `bindCashierId` with this id, so records bound to
        // "c-1" count as this cashier's own.
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("1001")));
        // The helper is given a plain pointer to a member of this fixture, so TearDown has to take
        // it back before the fixture is gone.
        StaffPermissionHelper::setGate(&gate);
        // Requests without a reply of their own succeed, which lets cases that say nothing about
        // the update or the binding pass through them.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        // The controller goes before the base tears down what it works with. If a case stopped
        // before `make()`, the pointer is null and delete does nothing.
        delete logic;
        PipelineTest::TearDown();
    }
    // Replies the list rows by offset: `pages[i]` answers the i-th page of 1000.
    void serve(QList<Json> pages, qint64 total)
    {
        // The pages and the total are captured by value, because the responder is still called
        // after this function has returned.
        server.setResponder([pages, total](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(QLatin1String(kPrinterList)))
                return std::nullopt;
            const Json body = Json::parse(r.bodyText().toStdString());
            // Whole division turns an offset into a page: 0 gives 0, 1000 gives 1. An offset of
            // 2000 with two pages is past the end and gets no rows, with the total unchanged.
            const int page = body.value("offset", 0) / 1000;
            const Json rows = page < pages.size() ? pages[page] : Json::array();
            return FakeReply::envelope("00", "ok", {{"total", total}, {"rows", rows}});
        });
    }
    // Runs one load to its end.
    void load(bool isRefresh)
    {
        bool done = false;
        // The coroutine receives all it uses as parameters, which are kept in its own frame, and
        // captures nothing.
        auto run = [](PrintManagerLogic *l, bool refresh, bool *out) -> QCoro::Task<> {
            co_await l->getPrintDevices(refresh);
            *out = true;
        };
        auto task = run(logic, isRefresh, &done);
        ASSERT_TRUE(until([&] { return done; }));
    }
    void make()
    {
        logic = new PrintManagerLogic();
        load(true);
    }
    QStringList ids() const
    {
        QStringList out;
        // A printer without an id is listed as an empty string rather than skipped, so the lengths
        // still agree.
        for (const PrintInfo &p : logic->printers())
            out << p.deviceId.value_or(QString());
        return out;
    }
    static QStringList engineIds()
    {
        // These are the printers held by the print engine, which must follow the controller's
        // list.
        QStringList out;
        for (const PrintInfo &p : PrinterManager::instance().printInfoList())
            out << p.deviceId.value_or(QString());
        return out;
    }
    // Switches the printer and waits until the follow-up requests went out.
    QString activate(const PrintInfo &info)
    {
        // The start value shows whether the callback was called at all, which an empty string
        // could not.
        QString heard = QStringLiteral("<none>");
        bool done = false;
        auto run = [](PrintManagerLogic *l, PrintInfo p, QString *status, bool *out) -> QCoro::Task<> {
            co_await l->activePrintDevice(p, [status](QString s) { *status = s; });
            *out = true;
        };
        auto task = run(logic, info, &heard, &done);
        EXPECT_TRUE(until([&] { return done; }));
        return heard;
    }
    Json lastBody(const char *path) const
    {
        const auto sent = server.requestsTo(QString::fromLatin1(path));
        // Without a request to the path the result is null, which equals no expected object.
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }

    TempHome home;
    RecordingToastPresenter toasts;
    GrantingGate gate;
    PrintManagerLogic *logic = nullptr;
};

} // namespace

TEST_F(PrintManagerServerTest, CashierFilterKeepsSharedPrintersAndTheEngineHoldsTheWholeListAfterLoadMore)
{
    // Types "2", "3" and "4" are kept just when bound to this cashier, so usb-other, blue-other
    // and the unbound inner-none drop out. Types "0" and "1" stay even when bound to c-9, and so
    // does a record without a type: four of the seven remain.
    const Json first = Json::array({{{"deviceId", "net-other"}, {"connectType", "1"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "usb-mine"}, {"connectType", "2"}, {"bindCashierId", "c-1"}},
                                    {{"deviceId", "usb-other"}, {"connectType", "2"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "blue-other"}, {"connectType", "4"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "inner-none"}, {"connectType", "3"}},
                                    {{"deviceId", "cloud-other"}, {"connectType", "0"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "unknown"}}});
    const Json second = Json::array({{{"deviceId", "net-2"}, {"connectType", "1"}, {"deviceIp", "127.0.0.9"}}});
    // A total of 1001 is one more than a page of 1000, so there is a second page to ask for.
    serve({first, second}, 1001);
    make();
    const QStringList kept = {"net-other", "usb-mine", "cloud-other", "unknown"};
    EXPECT_EQ(ids(), kept);
    const Json sent = lastBody(kPrinterList);
    EXPECT_EQ(sent.value("limit", 0), 1000);
    EXPECT_EQ(sent.value("offset", -1), 0);
    EXPECT_FALSE(QString::fromStdString(sent.value("deviceId", std::string())).isEmpty());
    EXPECT_EQ(logic->stateLogic()->repositoryState().state, StateType::loading); // "loaded" comes later

    load(false);
    // The offset moves by the page size, not by the rows received: the first page brought seven
    // rows and kept four, yet the next one starts at 1000.
    EXPECT_EQ(lastBody(kPrinterList).value("offset", -1), 1000);
    EXPECT_EQ(ids(), kept + QStringList{"net-2"});
    // The engine must hold both pages, not just the rows of the last one.
    EXPECT_EQ(engineIds(), ids());
    // A page past the end adds nothing and the engine keeps the whole list.
    load(false);
    EXPECT_EQ(ids(), kept + QStringList{"net-2"});
    EXPECT_EQ(engineIds(), ids());
    // A refresh starts the list over.
    load(true);
    // net-2 came with the second page, so it is gone after the refresh, and the cards are built
    // anew to match.
    EXPECT_EQ(ids(), kept);
    EXPECT_EQ(logic->cards().size(), kept.size());
}

TEST_F(PrintManagerServerTest, AFailedLoadShowsTheErrorAndKeepsTheList)
{
    serve({Json::array({{{"deviceId", "n1"}, {"connectType", "1"}}})}, 1);
    make();
    ASSERT_EQ(ids(), QStringList{"n1"});
    // The responder would go on answering the list path, so it is removed before the refusing
    // reply is set.
    server.setResponder({});
    server.setReply(QString::fromLatin1(kPrinterList), FakeReply::envelope("99", "服务繁忙"));
    load(true);
    // The error replaces neither the shown list nor the engine's, so printing can go on with the
    // printers known before.
    EXPECT_EQ(ids(), QStringList{"n1"});
    EXPECT_EQ(engineIds(), QStringList{"n1"});
    EXPECT_EQ(logic->stateLogic()->repositoryState().state, StateType::error);
    // A failed load must end the refresher's work too, or it would stay busy.
    EXPECT_FALSE(logic->refresher()->busy());
}

TEST_F(PrintManagerServerTest, SwitchingSendsTheStoredFieldsWithTheNewStatusThenBindsAndReloads)
{
    serve({Json::array()}, 0);
    make();
    // The second stall has no id, to show what becomes of it in the request.
    const PrintInfo enabled = serverRecord({{"deviceId", "n1"}, {"deviceName", "前台"}, {"deviceSn", "SN7"}, {"connectType", "1"},
                                      {"printType", "0"}, {"brandType", "9"}, {"paperWidth", "2"}, {"status", "1"},
                                      {"connectStatus", "1"}, {"deviceIp", "10.0.0.7"},
                                      {"stallList", {{{"stallId", "s1"}, {"stallName", "a"}}, {{"stallName", "no id"}}}}});
    const int listsBefore = int(server.requestsTo(QString::fromLatin1(kPrinterList)).size());
    EXPECT_EQ(activate(enabled), QStringLiteral("2"));
    // The binding and the reload are waited for, each exactly once; the list count is compared
    // with the one taken before the switch.
    ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(kCashierBind)).size() == 1
                                   && server.requestsTo(QString::fromLatin1(kPrinterList)).size() == listsBefore + 1; }));
    // The whole body is compared, and with `ordered_json` the order of the keys counts too. Status
    // "1" has become "2", the stall without an id is left out, and unset fields go as null, an
    // empty string, 0 or a default, depending on the field.
    const Json expected = Json::parse(R"({"deviceName":"前台","deviceId":"n1","deviceIp":"10.0.0.7","printType":"0",
        "brandType":"9","deviceModel":null,"paperWidth":"2","deviceKey":null,"deviceSn":"SN7","status":"2",
        "connectStatus":"1","connectType":"1","stallList":["s1"],"vendorId":"","productId":"","port":"",
        "windowsPrintId":"","vertical":0,"horizontal":0,"paperDirection":"0","isMultiColumn":"1","contentType":"1"})");
    EXPECT_EQ(lastBody(kPrinterUpdate), expected) << lastBody(kPrinterUpdate).dump();
    EXPECT_FALSE(lastBody(kCashierBind).value("deviceSn", std::string()).empty());
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().message, tt("print_successfullySavedToast"));

    // A printer shown as deleted goes back with its status unchanged.
    activate(serverRecord({{"deviceId", "n2"}, {"status", "3"}}));
    EXPECT_EQ(lastBody(kPrinterUpdate).value("status", std::string()), "3");
}

TEST_F(PrintManagerServerTest, ARefusedSwitchKeepsTheOldStatusAndSendsNoBinding)
{
    serve({Json::array()}, 0);
    make();
    server.setReply(QString::fromLatin1(kPrinterUpdate), FakeReply::envelope("99", "不允许"));
    const int listsBefore = int(server.requestsTo(QString::fromLatin1(kPrinterList)).size());
    // The callback hears the old status "2" although the request asked for "1", so a caller that
    // shows what it hears keeps the true state.
    EXPECT_EQ(activate(serverRecord({{"deviceId", "n1"}, {"status", "2"}})), QStringLiteral("2"));
    EXPECT_EQ(lastBody(kPrinterUpdate).value("status", std::string()), "1");
    // Binding and reload follow a successful update, so after a refusal neither may be sent.
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kCashierBind)).isEmpty());
    EXPECT_EQ(int(server.requestsTo(QString::fromLatin1(kPrinterList)).size()), listsBefore);
}

// The two replies arrive in the opposite order to their requests: the load-more asks first and is
// answered last. Its row must not be added to the newer list.
TEST_F(PrintManagerServerTest, AReplyOfALoadOlderThanTheLastRefreshIsDropped)
{
    serve({Json::array({{{"deviceId", "first"}, {"connectType", "1"}}})}, 1);
    make();
    ASSERT_EQ(ids(), QStringList{"first"});
    // A load-more whose reply is held, then a refresh answered at once with another list.
    server.setResponder({});
    // Queued replies are handed out in the order of the requests, so the load-more gets the held
    // one and the refresh gets the other.
    server.enqueueReply(QString::fromLatin1(kPrinterList),
                        FakeReply::held(FakeReply::envelope("00", "ok", {{"total", 2}, {"rows", Json::array({{{"deviceId", "stale"}}})}})));
    server.enqueueReply(QString::fromLatin1(kPrinterList),
                        FakeReply::envelope("00", "ok", {{"total", 1}, {"rows", Json::array({{{"deviceId", "fresh"}}})}}));
    bool olderDone = false;
    // The lambda is a temporary that is gone after this statement while its coroutine is still
    // waiting. Captures would be gone with it, so the controller and the flag are passed as
    // parameters.
    auto older = [](PrintManagerLogic *l, bool *out) -> QCoro::Task<> {
        co_await l->getPrintDevices(false);
        *out = true;
    }(logic, &olderDone);
    // The older request must have reached the server before the refresh starts, otherwise the
    // refresh could take the held reply and wait for it without end.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    load(true);
    EXPECT_EQ(ids(), QStringList{"fresh"});
    server.releaseHeld();
    // The outdated load still has to run to its end; the lists are checked after that, when its
    // rows would have been added.
    ASSERT_TRUE(until([&] { return olderDone; }));
    EXPECT_EQ(ids(), QStringList{"fresh"});
    EXPECT_EQ(engineIds(), QStringList{"fresh"});
    // Dropping a reply must not leave the refresher waiting for it.
    EXPECT_FALSE(logic->refresher()->busy());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PrintManagerServerTest);
