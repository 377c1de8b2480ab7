// The deposit records below their views: the wire records and code tables, and the view model
// against the fake merchant server: the list request's filters as golden bodies, paging, replies
// overtaken by a later refresh or a later selection, the detail, refund and transfer.
#include "intl/messages.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "feature_stage.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

namespace earnest_money_detail_view_model_test {

using Json = nlohmann::ordered_json;
using Rows = EarnestMoneyListDepositModel::Rows;

// Each path is used twice: replies are scripted under it and captured requests are looked up by
// it. It therefore has to equal the path the view model requests, or the lookup finds nothing.
const QString listPath = QStringLiteral("shop/tessaryBusi/v1/listDeposit");
const QString detailPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositDetail");
const QString refundPath = QStringLiteral("shop/tessaryBusi/v1/refundDeposit");
const QString transferPath = QStringLiteral("shop/tessaryBusi/v1/transferDeposit");
const QString staffPath = QStringLiteral("shop/userManage/v1/allStaffList");

// Derives the identifying fields from n, so a test can tell rows apart by depositId alone: row(3)
// gives "D3", "DJ3" and a remainAmount of 300.
Json row(int n, const char *status = "1")
{
    const std::string id = std::to_string(n);
    return {{"depositId", "D" + id}, {"depositNo", "DJ" + id}, {"customerPhoneNo", "139000000" + id},
            {"customerName", "C" + id}, {"remainAmount", 100 * n}, {"status", status}};
}

// Builds rows numbered from `from` to `from + count - 1`: page(41, 5, 45) holds D41 to D45. A
// count of 0 still writes an empty "rows" array, which the view model treats differently from a
// reply without that key. A nullopt total leaves the "total" key out altogether.
FakeReply page(int from, int count, std::optional<int> total)
{
    Json rows = Json::array();
    for (int i = from; i < from + count; ++i)
        rows.push_back(row(i));
    Json payload = {{"rows", rows}};
    if (total)
        payload["total"] = *total;
    return FakeReply::envelope("00", "ok", payload);
}

// The depositNo is the marker by which the tests see whose detail arrived; the other values are
// the same in each reply, apart from the type a caller may pass.
FakeReply detailOf(const char *depositNo, const char *type = "1")
{
    return FakeReply::envelope(
        "00", "ok",
        {{"baseInfo", {{"depositNo", depositNo}, {"type", type}, {"status", "1"}, {"remainAmount", 4600}}},
         {"depositDetailList", Json::array({{{"detailTypeCode", "1"}, {"amount", 4600}, {"method", "微信"}, {"methodCode", "3"}}})}});
}

// A task that tells when it ended.
QCoro::Task<bool> ended(QCoro::Task<> task)
{
    // The task is a by-value parameter, so it lives in this coroutine's frame while the wait is
    // suspended. The bool gives a task without a result something to return, so that it can be
    // held as a Pending<bool> and waited for later.
    co_await std::move(task);
    co_return true;
}

// Returns the keys in the order they are written, which means something only because Json is
// ordered_json; the plain nlohmann json type would sort them and hide a changed order.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST(DepositRecords, readTruncatedNumbersAndWriteTheirKeysInOrder)
{
    // The fractional total shows that numbers are cut, not rounded: 45.7 has to become 45, where
    // rounding would give 46.
    const Json list = {{"retCode", "00"}, {"retMsg", "ok"}, {"rows", Json::array({row(1, "4")})}, {"total", 45.7}};
    const auto read = EarnestMoneyListDepositModel::fromJson(list);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->total, 45);
    ASSERT_EQ(read->rows->size(), 1);
    EXPECT_EQ(read->rows->first().status, QStringLiteral("4"));
    EXPECT_EQ(keysOf(read->toJson()), keysOf(list));
    // Only the keys are compared, so it does not matter that row(1) has status "1" while the row
    // that was read has "4".
    EXPECT_EQ(keysOf(read->toJson()["rows"][0]), keysOf(row(1)));

    // Again a fraction that tells cutting from rounding: 5000.9 must read as 5000. The null
    // "reason" matters too, because the key comparison at the end requires toJson to write a field
    // that has no value instead of leaving it out.
    const Json detail = {{"retCode", "00"},
                         {"retMsg", "ok"},
                         {"baseInfo",
                          {{"depositNo", "DJ1"}, {"customerPhoneNo", "139"}, {"customerName", "王"}, {"paperVoucherNo", "P1"},
                           {"type", "2"}, {"status", "1"}, {"totalAmount", 5000.9}, {"remainAmount", 4600},
                           {"remark", "r"}, {"createUser", "cashier1"}, {"createTime", 1741564800000}}},
                         {"depositDetailList",
                          Json::array({{{"detailTypeCode", "1"}, {"detailTypeDesc", "收款"}, {"amount", 5000}, {"method", "现金"},
                                        {"createTime", 1741564800000}, {"createUser", "cashier1"}, {"flowId", "F1"},
                                        {"reason", nullptr}, {"methodCode", "1"}}})}};
    const auto model = EarnestMoneyDepositDetailModel::fromJson(detail);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->baseInfo->totalAmount, 5000);
    EXPECT_EQ(model->depositDetailList->first().methodCode, QStringLiteral("1"));
    EXPECT_EQ(keysOf(model->toJson()["baseInfo"]), keysOf(detail["baseInfo"]));
    EXPECT_EQ(keysOf(model->toJson()["depositDetailList"][0]), keysOf(detail["depositDetailList"][0]));
}

TEST(DepositRecords, codeTablesLabelTheirCodesAndNothingElse)
{
    // Statuses and kinds share the codes "1" and "2" but label them differently, and "3" and "4"
    // exist as statuses only. The last three rows pin exact text matching: "01" must not pass for
    // "1", and an unknown or empty code yields a null pointer, not a fallback label.
    const struct {
        const char *code;
        const char *status;
        const char *kind;
    } rows[] = {
        {"1", "earnest_money_detail_search_status_receive_title", "earnest_money_deposit_title"},
        {"2", "earnest_money_detail_search_status_used_title", "earnest_money_earnest_title"},
        {"3", "earnest_money_detail_search_status_refund_title", nullptr},
        {"4", "earnest_money_detail_search_status_forwarded_title", nullptr},
        {"5", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"01", nullptr, nullptr},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        const QString code = QString::fromLatin1(r.code);
        // EXPECT_STREQ accepts null pointers: two nulls are equal, and null differs from any
        // string, even an empty one. That lets the nullptr entries of the table be checked without
        // a branch.
        EXPECT_STREQ(DepositStatus::labelKey(code), r.status);
        EXPECT_STREQ(DepositKind::labelKey(code), r.kind);
    }
    EXPECT_EQ(DepositHistoryKind::all.size(), 5u);
    QStringList statusCodes;
    // The first status option has no value at all, written here as "null"; it is the choice that
    // puts no status into the list request. The order is checked as well as the content.
    for (const EarnestMoneyDetailStatus &s : EarnestMoneyDetailStatuses::list)
        statusCodes << (s.value ? QString(*s.value) : QStringLiteral("null"));
    EXPECT_EQ(statusCodes, (QStringList{"null", "1", "2", "3", "4"}));
}

// Shared ground for the tests that talk to the fake server. The view model is held by pointer
// because it must be made late, after the clock, the login and the default detail reply are in
// place, and because some tests replace it.
struct DepositRecordsTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<EarnestMoneyDetailViewModel> vm;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // Set before the view model is made, since a new one starts with the last seven days
        // counted from this clock: 2025-03-04 to 2025-03-10, both days included.
        clock.setNow(QDateTime(QDate(2025, 3, 10), QTime(15, 30, 0)));
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        // A list refresh that selects a row also asks for that row's detail, so even tests about
        // the list need an answer here. This reply stands for every request; replies queued with
        // enqueueReply are used up first.
        server.setReply(detailPath, detailOf("DJ"));
        vm = std::make_unique<EarnestMoneyDetailViewModel>();
    }
    void TearDown() override
    {
        // The view model goes first, while the login hook and the base fixture it was built on
        // still exist. The hook is then emptied because RepositoryHooks is a singleton and would
        // carry this login into the next test.
        vm.reset();
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    // The index counts the requests to this one path from 0, in the order they arrived; requests
    // to other paths do not shift it.
    Json body(const QString &path, qsizetype index) const
    {
        return Json::parse(server.requestsTo(path).at(index).body.toStdString());
    }
    // Blocks until the list fetch has ended. The detail request that a refresh sets off is not
    // covered by this wait, so tests that need the detail wait for detailModel separately.
    void load(bool isRefresh) { QCoro::waitFor(vm->fetchEarnestMoneyDetailList(isRefresh)); }
    QStringList listIds() const
    {
        // A row without an id becomes an empty string instead of being skipped, so positions in
        // the result match positions in the list.
        QStringList ids;
        for (const Rows &r : vm->state().list)
            ids << r.depositId.value_or(QString());
        return ids;
    }
    StaffInfo staff(const char *name, const char *id) const
    {
        return StaffInfo(QString::fromUtf8(name), QString::fromLatin1(id));
    }
};

// What the list request carries for each filter, in the keys' order; the range comes from the
// calendar of the fake clock (2025-03-10).
TEST_F(DepositRecordsTest, theListRequestCarriesTheFiltersInItsSevenKeys)
{
    server.setReply(listPath, page(1, 1, 1));
    struct Case {
        const char *name;
        std::function<void(EarnestMoneyDetailViewModel &)> change;
        const char *body;
    };
    const Case cases[] = {
        {"a freshly opened page", [](EarnestMoneyDetailViewModel &) {},
         R"({"offset":0,"limit":20,"queryParam":null,"startTime":"2025-03-04 00:00:00","endTime":"2025-03-10 23:59:59","status":null,"createUser":null})"},
        {"the last 30 days",
         [](EarnestMoneyDetailViewModel &m) {
             // Today counts as one of the thirty days: 9 to 28 February 2025 are 20 days and 1 to
             // 10 March are 10, so the range starts on 2025-02-09.
             m.changeSearchStartTime(EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::thirty));
             m.changeSearchEndTime(EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::thirty));
         },
         R"({"offset":0,"limit":20,"queryParam":null,"startTime":"2025-02-09 00:00:00","endTime":"2025-03-10 23:59:59","status":null,"createUser":null})"},
        {"yesterday alone",
         [](EarnestMoneyDetailViewModel &m) {
             // Yesterday is the range here whose end also differs from today's, so both ends have
             // to be changed; with the start alone the request would still run to 2025-03-10.
             m.changeSearchStartTime(EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::yesterday));
             m.changeSearchEndTime(EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::yesterday));
         },
         R"({"offset":0,"limit":20,"queryParam":null,"startTime":"2025-03-09 00:00:00","endTime":"2025-03-09 23:59:59","status":null,"createUser":null})"},
        {"used, by cashier1",
         [this](EarnestMoneyDetailViewModel &m) {
             // The creator filter sends the staff member's name, not the id: createUser is
             // "cashier1", and "U1" does not appear in the body.
             m.changeSearchStatus(EarnestMoneyDetailStatuses::used);
             m.changeSelectedStaffInfo(staff("cashier1", "U1"));
         },
         R"({"offset":0,"limit":20,"queryParam":null,"startTime":"2025-03-04 00:00:00","endTime":"2025-03-10 23:59:59","status":"2","createUser":"cashier1"})"},
        {"all creators and a cleared search",
         [this](EarnestMoneyDetailViewModel &m) {
             // A creator and a search text are set first so that taking them back can be seen. The
             // option for all creators must bring createUser back to null instead of sending its
             // title, while an emptied search stays a value and goes out as "" and not as null.
             m.changeSelectedStaffInfo(staff("cashier1", "U1"));
             m.changeSearchText(QStringLiteral("1390"));
             m.changeSelectedStaffInfo(StaffInfo(Messages::text("earnest_money_detail_search_staff_all_title")));
             m.changeSearchText(QString());
         },
         R"({"offset":0,"limit":20,"queryParam":"","startTime":"2025-03-04 00:00:00","endTime":"2025-03-10 23:59:59","status":null,"createUser":null})"},
        {"after a reset",
         [this](EarnestMoneyDetailViewModel &m) {
             // Each kind of filter is moved off its default before the reset. Afterwards
             // queryParam is null, as on a fresh page, and not the "" that clearing the text
             // leaves, and the start returns from today to 2025-03-04.
             m.changeSearchText(QStringLiteral("1390"));
             m.changeSearchStatus(EarnestMoneyDetailStatuses::forwarded);
             m.changeSelectedStaffInfo(staff("cashier1", "U1"));
             m.changeSearchStartTime(EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::today));
             m.resetSearch();
         },
         R"({"offset":0,"limit":20,"queryParam":null,"startTime":"2025-03-04 00:00:00","endTime":"2025-03-10 23:59:59","status":null,"createUser":null})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new view model for each case keeps the filters of the case before from leaking into
        // the expected body.
        vm = std::make_unique<EarnestMoneyDetailViewModel>();
        server.clearRequests();
        c.change(*vm);
        // The first case changes nothing, so this explicit refresh is what gives it a request to
        // compare.
        load(true);
        // Every refresh the changes started has ended: each read the filters as they are now.
        ASSERT_TRUE(until([&] { return !vm->refresher()->busy(); }));
        for (const CapturedRequest &r : server.requestsTo(listPath))
            EXPECT_EQ(r.bodyText(), QString::fromLatin1(c.body));
    }
}

// A total of 45: pull-ups ask for offsets 20 and 40 and append; the page past the end brings
// nothing and the list stops loading; a reply without a total counts as none.
TEST_F(DepositRecordsTest, pagesOfTwentyAreAppendedUntilTheTotal)
{
    // Queued replies are handed out in order, one per request: the refresh takes the first, and
    // the three pull-ups take the next 20 rows, the last 5 and the empty page.
    server.enqueueReply(listPath, page(1, 20, 45));
    server.enqueueReply(listPath, page(21, 20, 45));
    server.enqueueReply(listPath, page(41, 5, 45));
    server.enqueueReply(listPath, page(46, 0, 45));
    load(true);
    ASSERT_TRUE(until([&] { return vm->state().detailModel.has_value(); }));
    EXPECT_EQ(vm->state().selectedDetailListModel->depositId, QStringLiteral("D1"));
    JRefresherControlHelp *paging = vm->refresher();
    QList<qint64> offsets;
    // A pull-up is a beginLoad that returns true followed by load(false). The loop ends when
    // beginLoad refuses, and the limit inside it turns a list that never refuses into a failure
    // instead of an endless run.
    while (paging->beginLoad()) {
        load(false);
        offsets << body(listPath, server.requestsTo(listPath).size() - 1)["offset"].get<qint64>();
        ASSERT_LE(offsets.size(), 4) << "the list never stops loading";
    }
    // Holding all 45 rows does not stop the paging by itself: after the page at offset 40 one more
    // pull goes out at offset 60, and only its empty answer ends the loading.
    EXPECT_EQ(offsets, (QList<qint64>{20, 40, 60}));
    EXPECT_EQ(vm->state().list.size(), 45);
    EXPECT_EQ(listIds().at(44), QStringLiteral("D45"));
    EXPECT_EQ(vm->state().selectedDetailListModel->depositId, QStringLiteral("D1")) << "a load-more keeps the selection";
    EXPECT_EQ(paging->footerState(), JRefresherControlHelp::IndicatorState::noMore);
    EXPECT_EQ(server.requestsTo(detailPath).size(), 1) << "only a refresh reloads the detail";

    server.setReply(listPath, page(1, 3, std::nullopt));
    load(true);
    // The missing total does not spoil the reply: its three rows still replace the 45 that were
    // there.
    EXPECT_EQ(paging->total(), 0);
    EXPECT_EQ(vm->state().list.size(), 3);
}

// A total past the int range (3000000000 cut to an int is negative) keeps the list paging: each
// pull-up asks for the next twenty, and the footer does not claim there is nothing more.
TEST_F(DepositRecordsTest, aTotalPastTheIntRangeKeepsThePagesComing)
{
    // page() takes its total as an int and cannot carry this number, hence a builder of its own.
    // Cut to 32 bits, 3000000000 becomes 3000000000 - 4294967296 = -1294967296, which a plain
    // comparison would take for a total already reached.
    const auto pageOfTotal = [](int from, int count) {
        Json rows = Json::array();
        for (int i = from; i < from + count; ++i)
            rows.push_back(row(i));
        return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", 3000000000LL}});
    };
    server.enqueueReply(listPath, pageOfTotal(1, 20));
    server.enqueueReply(listPath, pageOfTotal(21, 20));
    server.enqueueReply(listPath, pageOfTotal(41, 20));
    load(true);
    ASSERT_TRUE(until([&] { return vm->state().detailModel.has_value(); }));
    JRefresherControlHelp *paging = vm->refresher();
    QList<qint64> offsets;
    // Bounded to two pulls because such a total is never reached and only three pages are queued,
    // one for the refresh and one for each pull.
    for (int pull = 0; pull < 2 && paging->beginLoad(); ++pull) {
        load(false);
        offsets << body(listPath, server.requestsTo(listPath).size() - 1)["offset"].get<qint64>();
    }
    EXPECT_EQ(offsets, (QList<qint64>{20, 40}));
    EXPECT_EQ(vm->state().list.size(), 60);
    EXPECT_NE(paging->footerState(), JRefresherControlHelp::IndicatorState::noMore);
}

// A refresh without rows clears list, selection and detail; a failed refresh changes nothing; a
// failed load-more steps back.
TEST_F(DepositRecordsTest, emptyAndFailedRepliesOfTheList)
{
    server.setReply(listPath, page(1, 20, 30));
    load(true);
    ASSERT_TRUE(until([&] { return vm->state().detailModel.has_value(); }));

    // This replaces the standing reply, so both the load-more and the refresh after it fail with
    // "busy".
    server.setReply(listPath, FakeReply::envelope("99", "busy"));
    vm->refresher()->beginLoad();
    load(false);
    EXPECT_EQ(vm->refresher()->offset(), 0) << "a failed load-more steps back";
    EXPECT_EQ(vm->state().list.size(), 20);
    EXPECT_TRUE(ui.toasts.contains(QStringLiteral("busy")));
    load(true);
    EXPECT_EQ(vm->state().list.size(), 20);
    EXPECT_TRUE(vm->state().detailModel.has_value());

    // Here the "rows" key is missing, so the list is kept although the total says 0. The next
    // reply has an empty "rows" array, and that is what clears the list.
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"total", 0}}));
    load(true);
    EXPECT_EQ(vm->state().list.size(), 20) << "a reply without rows is no answer";

    server.setReply(listPath, page(1, 0, 0));
    load(true);
    EXPECT_TRUE(vm->state().list.isEmpty());
    EXPECT_FALSE(vm->state().selectedDetailListModel.has_value());
    EXPECT_FALSE(vm->state().detailModel.has_value());
    EXPECT_EQ(vm->selectedIndex(), -1);
}

// A list reply overtaken by a later refresh is dropped; a detail of a row no longer selected is
// dropped, so refund and transfer act on the deposit shown.
TEST_F(DepositRecordsTest, overtakenRepliesAreDropped)
{
    server.enqueueReply(listPath, FakeReply::held(page(1, 2, 2)));
    server.enqueueReply(listPath, page(7, 2, 2));
    Pending<bool> first = start(ended(vm->fetchEarnestMoneyDetailList(true)));
    // The second refresh may start only once the first request has reached the server; otherwise
    // it could take the held reply itself and the two answers would swap places.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    load(true);
    EXPECT_EQ(listIds(), (QStringList{"D7", "D8"}));
    server.releaseHeld(listPath);
    // The older fetch has to run to its end before the list is checked again. Without this wait
    // the list could look right merely because the late page had not been handled yet.
    first.wait();
    EXPECT_EQ(listIds(), (QStringList{"D7", "D8"})) << "the older page came last and was dropped";
    EXPECT_FALSE(vm->refresher()->busy());
    // The detail request of D7 must be answered before new detail replies are queued, or it would
    // use up the held one meant for the query below.
    ASSERT_TRUE(until([&] { return vm->state().detailModel.has_value(); }));

    server.enqueueReply(detailPath, FakeReply::held(detailOf("OLD-D7")));
    server.enqueueReply(detailPath, detailOf("DJ8"));
    Pending<bool> late = start(ended(vm->queryDepositDetail()));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    // Selecting a row starts its own detail request, which takes the second queued reply and
    // overtakes the held one for D7.
    vm->selectRow(1);
    ASSERT_TRUE(until([&] { return vm->depositNo() == QStringLiteral("DJ8"); }));
    server.releaseHeld(detailPath);
    late.wait();
    EXPECT_EQ(vm->depositNo(), QStringLiteral("DJ8"));
    EXPECT_EQ(vm->selectedIndex(), 1);

    server.setReply(detailPath, FakeReply::envelope("99", "gone"));
    vm->selectRow(0);
    // selectRow has already started a request whose end cannot be awaited here; this second query
    // can be, and it fails in the same way because the reply is a standing one.
    QCoro::waitFor(vm->queryDepositDetail());
    EXPECT_EQ(vm->depositNo(), QStringLiteral("DJ8")) << "a failed detail keeps the one there was";
}

TEST_F(DepositRecordsTest, theCreatorOptionsStartWithAllCreators)
{
    // Three answers for three fetches: a failure, a success without staff, and two staff members.
    // The first two leave the options unset, so not even the entry for all creators appears alone.
    server.enqueueReply(staffPath, FakeReply::envelope("99", "no"));
    server.enqueueReply(staffPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    server.enqueueReply(staffPath, FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"staffId", "U1"}, {"staffName", "cashier1"}},
                                                                                          {{"staffId", "U2"}, {"staffName", "王店长"}}})}}));
    QCoro::waitFor(vm->fetchStaffList());
    QCoro::waitFor(vm->fetchStaffList());
    EXPECT_FALSE(vm->state().staffInfoList.has_value()) << "no answer, no options";
    QCoro::waitFor(vm->fetchStaffList());
    ASSERT_TRUE(vm->state().staffInfoList.has_value());
    QStringList names;
    for (const StaffInfo &s : *vm->state().staffInfoList)
        names << s.staffName.value_or(QString()) + QLatin1Char('/') + s.staffId.value_or(QStringLiteral("none"));
    // The leading entry has the title for all creators and no staffId, shown as "none"; the staff
    // follow in the order of the reply.
    EXPECT_EQ(names, (QStringList{Messages::text("earnest_money_detail_search_staff_all_title") + QStringLiteral("/none"),
                                  QStringLiteral("cashier1/U1"), QStringLiteral("王店长/U2")}));
}

// Refund and transfer pass their values through unchanged and answer the server's verdict; the
// refund choices are set only when they change.
TEST_F(DepositRecordsTest, refundTransferAndTheRefundChoices)
{
    server.enqueueReply(refundPath, FakeReply::envelope("00", "ok"));
    server.enqueueReply(refundPath, FakeReply::envelope("E1", "refused"));
    server.setReply(transferPath, FakeReply::envelope("00", "ok"));
    // The argument order differs from the key order in the body: the last argument, "2", is sent
    // as refundType, ahead of the amount and the reason.
    EXPECT_TRUE(QCoro::waitFor(vm->refundDeposit(QStringLiteral("D1"), QStringLiteral("0"), 2345, QStringLiteral("r"), QStringLiteral("2"))));
    EXPECT_FALSE(QCoro::waitFor(vm->refundDeposit(QStringLiteral("D1"), QStringLiteral("1"), std::nullopt, QStringLiteral("r"), QStringLiteral("1"))));
    EXPECT_TRUE(QCoro::waitFor(vm->transferDeposit(QStringLiteral("D1"))));
    EXPECT_EQ(body(refundPath, 0).dump(),
              R"({"depositId":"D1","refundAll":"0","refundType":"2","refundAmount":2345,"refundReason":"r"})");
    EXPECT_EQ(body(refundPath, 1)["refundAmount"], nullptr);
    EXPECT_EQ(body(transferPath, 0).dump(), R"({"depositId":"D1"})");
    EXPECT_TRUE(ui.toasts.contains(QStringLiteral("refused")));

    // A new view model already holds partial, cash and a method list of cash alone, so setting
    // these again must not emit. The switch to full is the first real change and emits once.
    QSignalSpy changed(vm.get(), &EarnestMoneyDetailViewModel::changed);
    vm->changeRefundType(EarnestMoneyDetailRefundTypes::partial);
    vm->changeRefundMethod(EarnestMoneyDetailRefundMethods::cash);
    vm->changeRefundMethodList({EarnestMoneyDetailRefundMethods::cash});
    EXPECT_EQ(changed.size(), 0) << "the values held already";
    vm->changeRefundType(EarnestMoneyDetailRefundTypes::full);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(vm->partialRefund());
}

// copyWith keeps what it is not given; a ...ToNull flag wins over a value for the same field.
TEST(DepositRecordsState, copyWithFlagsWinOverValues)
{
    const EarnestMoneyDetailState start = EarnestMoneyDetailState::initial(nullptr);
    EXPECT_EQ(start.refundType, EarnestMoneyDetailRefundTypes::partial);
    EXPECT_EQ(start.refundMethodList, (QList<EarnestMoneyDetailRefundMethod>{EarnestMoneyDetailRefundMethods::cash}));
    EXPECT_EQ(start.statusList.size(), 5);
    EXPECT_EQ(start.dateTypeList.size(), 4);
    EarnestMoneyDetailState::Changes changes1;
    changes1.searchText = QStringLiteral("x");
    changes1.selectedStaffInfo = StaffInfo(QStringLiteral("a"));
    const EarnestMoneyDetailState set = start.copyWith(std::move(changes1));
    EXPECT_EQ(set.searchText, QStringLiteral("x"));
    EarnestMoneyDetailState::Changes changes2;
    // Only the status is given here, so the search text and the staff member must come through
    // from the state before.
    changes2.selectedStatus = EarnestMoneyDetailStatuses::refund;
    const EarnestMoneyDetailState kept = set.copyWith(std::move(changes2));
    EXPECT_EQ(kept.searchText, QStringLiteral("x"));
    EXPECT_TRUE(kept.selectedStaffInfo.has_value());
    EarnestMoneyDetailState::Changes changes3;
    changes3.searchText = QStringLiteral("y");
    changes3.selectedStaffInfo = StaffInfo(QStringLiteral("b"));
    changes3.detailModel = EarnestMoneyDepositDetailModel{};
    // An unset field in Changes means "keep", so it cannot also mean "clear"; the flags say that.
    // Each is paired here with a value for the same field to show which one wins.
    changes3.searchTextToNull = true;
    changes3.selectedStaffInfoToNull = true;
    changes3.detailModelToNull = true;
    const EarnestMoneyDetailState cleared = kept.copyWith(std::move(changes3));
    EXPECT_FALSE(cleared.searchText.has_value());
    EXPECT_FALSE(cleared.selectedStaffInfo.has_value());
    EXPECT_FALSE(cleared.detailModel.has_value());
    EXPECT_EQ(cleared.selectedStatus, EarnestMoneyDetailStatuses::refund);
}

// One view model per open deposits page, made when a view first asks for it and released with
// the page: the next opening starts from the initial state.
TEST(DepositRecordsLifetime, oneViewModelPerOpenDepositsPage)
{
    FeatureStage::install("earnest_money");
    const QString type = QString::fromLatin1(EarnestMoneyDetailViewModel::typeName);
    ControllerRegistry &registry = ControllerRegistry::instance();
    AppNavigator &nav = AppNavigator::instance();
    // The navigator and the registry are singletons, so the test first leaves whatever page is
    // open. The same call at the end closes the deposits page again for the tests that follow.
    nav.replaceAll(QStringLiteral("/"));
    nav.push(QStringLiteral("/earnestMoneyMain"));
    ASSERT_TRUE(registry.contains(type));
    EXPECT_FALSE(registry.isCreated(type)) << "made when a view first reads it";
    // Opening the page only registers the type; this find is what creates the view model, and
    // later lookups while the page is open return the same object.
    auto *first = qobject_cast<EarnestMoneyDetailViewModel *>(registry.find(type));
    ASSERT_NE(first, nullptr);
    // The date serves as a mark that a fresh view model would not carry. Comparing the two
    // pointers would prove nothing, since the second object may be allocated at the address the
    // first one had.
    first->changeSearchStartTime(QStringLiteral("2020-01-01 00:00:00"));
    EXPECT_EQ(EarnestMoneyDetailViewModel::to(), first);
    nav.pop();
    EXPECT_FALSE(registry.contains(type));
    nav.push(QStringLiteral("/earnestMoneyMain"));
    auto *second = qobject_cast<EarnestMoneyDetailViewModel *>(registry.find(type));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->searchStartTime(), QStringLiteral("2020-01-01 00:00:00"));
    nav.replaceAll(QStringLiteral("/"));
    EXPECT_FALSE(registry.contains(type));
}

} // namespace earnest_money_detail_view_model_test
