// The split-bill state and its operations against the fake merchant server: clearing with the
// order id, the editor's preview and its first unpaid bill, the current bill kept within the bills,
// ticks by identity, the bodies of the operations, and one operation at a time.
#include "split_model.h"

#include "intl/messages_controller.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"
#include "module/aa_pay/view/split_goods_view_state.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// The fixture wires the two process-wide instances, p() and ops(), to a model that plays the
// server. Those instances outlive each test, so SetUp empties the split under order id B12 and
// every case sets for itself whatever else it depends on.
struct AaPayStateTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    SplitModel model;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        AppToast::setPresenter(&toasts);
        // The lambda reads the member `model` at each request and holds no copy, so a test may add
        // lines between requests or assign a new SplitModel, and the next reply already follows
        // from it.
        server.setResponder([this](const CapturedRequest &r) { return model.answer(r); });
        // The second argument asks for the clearing. Without it, an id that is still B12 from the
        // test before would leave that test's bills and lines in place.
        AaPayProviders::instance().changeBusiOrderId(QStringLiteral("B12"), true);
    }
    void TearDown() override
    {
        // The responder and the toast presenter both point into this fixture, so they are taken
        // back before its members are destroyed.
        server.setResponder({});
        AppToast::setPresenter(nullptr);
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    static AaPayProviders &p() { return AaPayProviders::instance(); }
    static AaPaySplitOptionalNotifier &ops() { return AaPaySplitOptionalNotifier::instance(); }
    // Gives the body of the newest request to the path, or a null Json when none has arrived, so a
    // caller that polls has to test for null first. Json is the ordered kind, so dump() of the
    // result keeps the keys as they were sent.
    Json lastBody(const char *path = "shop/tessaryBusi/v1/handlePostOrderBill") const
    {
        const QList<CapturedRequest> all = server.requestsTo(QString::fromLatin1(path));
        return all.isEmpty() ? Json() : Json::parse(all.last().body.toStdString());
    }
    // Three lines, three bills; the editor has loaded them.
    void openEditor(int bills = 3)
    {
        model.addLine("i-1", "宫保鸡丁", 3800);
        model.addLine("i-2", "米饭", 200);
        model.addLine("i-3", "可乐", 500);
        for (int i = 0; i < bills; ++i)
            model.addBill();
        p().resetCurrentIndex();
        ASSERT_TRUE(QCoro::waitFor(ops().aaOrderView()));
    }
};

// The editor's bill cards are made once per change of the split and numbered: a card's number
// changes exactly when its card does (chosen or left, its goods changed, a bill added), so that the
// view takes those cards anew and keeps the others.
TEST_F(AaPayStateTest, TheEditorRenumbersExactlyTheCardsThatChanged)
{
    // Builds `count` bills with one line each. The bill at position `withRice` gets another goods
    // name and -1 gives it to none; price and totals stay equal, so a renumbered card can only
    // come from the goods' name.
    const auto bills = [](int count, int withRice) {
        QList<BillData> out;
        for (int i = 0; i < count; ++i) {
            BillData bill;
            bill.billId = QStringLiteral("bill-%1").arg(i + 1);
            bill.billName = QString::number(i + 1);
            GoodsInfo line;
            line.itemId = QStringLiteral("i-%1").arg(i);
            line.languageSkuName = i == withRice ? QStringLiteral("米饭") : QStringLiteral("可乐");
            line.price = 500;
            line.num = 1;
            bill.goodsList = QList<GoodsInfo>{line};
            bill.totalAmount = 500;
            out << bill;
        }
        return out;
    };
    p().setOrderBillList(AaPayProviders::makeBills(bills(4, -1)));
    p().setBillSwitchOrder(0);
    // The editor and the spy are made after the first bills are set, so the signals counted at the
    // end come from the steps alone.
    SplitGoodsViewState editor;
    QSignalSpy changes(&editor, &SplitGoodsViewState::changed);
    const QList<int> first = editor.billRevisions();
    ASSERT_EQ(first.size(), 4);
    // Reading the numbers a second time with no change between must not renumber anything.
    EXPECT_EQ(editor.billRevisions(), first);
    // Lists the positions whose number differs from `before`, and counts positions that are new.
    // Cards that have gone are not listed: going from five bills to three can report 0 to 2 at
    // most.
    const auto changedCards = [&](const QList<int> &before) {
        QList<int> cards;
        const QList<int> now = editor.billRevisions();
        for (int i = 0; i < now.size(); ++i)
            if (i >= before.size() || now.at(i) != before.at(i))
                cards << i;
        return cards;
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        QList<int> cards;
    };
    // The steps build on each other, so their order matters. Choosing card 2 after card 0 changes
    // both, as one loses the mark and the other gains it. The last step goes from current card 2
    // to card 1 with three bills left, hence {1, 2}.
    const QList<Step> steps = {
        {"another card chosen", [] { p().setBillSwitchOrder(2); }, {0, 2}},
        {"the goods of one bill changed", [&] { p().setOrderBillList(AaPayProviders::makeBills(bills(4, 3))); }, {3}},
        {"the same bills again", [&] { p().setOrderBillList(AaPayProviders::makeBills(bills(4, 3))); }, {}},
        {"a bill added", [&] { p().setOrderBillList(AaPayProviders::makeBills(bills(5, 3))); }, {4}},
        {"a bill taken away and another chosen", [&] {
             p().setOrderBillList(AaPayProviders::makeBills(bills(3, 3)));
             p().setBillSwitchOrder(1);
         }, {1, 2}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const QList<int> before = editor.billRevisions();
        step.act();
        EXPECT_EQ(changedCards(before), step.cards);
        const QVariantList cards = editor.bills();
        ASSERT_EQ(cards.size(), editor.billRevisions().size());
        // billAt must give the same map as the whole list does, since a view may take one card by
        // its number or all of them at once.
        for (int i = 0; i < cards.size(); ++i)
            EXPECT_EQ(editor.billAt(i), cards.at(i).toMap());
        EXPECT_EQ(editor.billAt(p().currentIndex()).value(QStringLiteral("current")), true);
    }
    // Three bills are left after the last step, so 0 to 2 are valid and the positions just outside
    // on either side give an empty map.
    EXPECT_TRUE(editor.billAt(-1).isEmpty());
    EXPECT_TRUE(editor.billAt(3).isEmpty());
    // The steps call a setter six times, 1 + 1 + 1 + 1 + 2, and as many signals are expected.
    // Setting the same bills again is among them, although it renumbers no card.
    EXPECT_EQ(changes.size(), 6);
}

TEST_F(AaPayStateTest, StartsUnsplitWithoutOrderOrLoadedGoods)
{
    // A fresh process: nothing split, no order, no goods loaded, the first bill current.
    EXPECT_FALSE(p().aaPayBillFlag());
    EXPECT_EQ(p().currentIndex(), 0);
    EXPECT_FALSE(p().editorChanged());
    EXPECT_TRUE(p().selectedGoodsList()->isEmpty());
}

TEST_F(AaPayStateTest, ClearingWithTheSameIdStillEmptiesTheSplit)
{
    // Bills, lines and bar index are all moved away from their cleared values first, so that each
    // check after the clearing can fail.
    p().setBillModelList({BillData{}, BillData{}});
    p().setAaPayGoodsLines(nullptr);
    p().setBillSwitchBarIndex(1);
    int idSignals = 0;
    QObject::connect(&p(), &AaPayProviders::aaPayBusiOrderIdChanged, [&] { ++idSignals; });

    // The same id is passed twice, first without and then with clearing, which shows that the flag
    // and not a change of id empties the split.
    p().changeBusiOrderId(QStringLiteral("B12"), false);
    EXPECT_EQ(p().billModelList().size(), 2) << "without clearing nothing else changes";

    p().changeBusiOrderId(QStringLiteral("B12"), true);
    EXPECT_EQ(idSignals, 0) << "the id did not change";
    EXPECT_TRUE(p().billModelList().isEmpty());
    ASSERT_NE(p().aaPayGoodsLines(), nullptr) << "an empty list, not none";
    EXPECT_TRUE(p().aaPayGoodsLines()->isEmpty());
    EXPECT_EQ(p().billSwitchBarIndex(), 0);
}

TEST_F(AaPayStateTest, PreviewMakesTheFirstUnpaidBillCurrent)
{
    // `expected` is the position of the first false in `paid`. With {true, true, false, false}
    // that is 2; with no false at all the index stays at the 0 set by resetCurrentIndex.
    struct Case {
        const char *name;
        std::vector<bool> paid;
        int expected;
    };
    const Case cases[] = {
        {"first two paid", {true, true, false, false}, 2},
        {"every bill paid keeps the reset", {true, true, true}, 0},
        {"first unpaid", {false, true, false}, 0},
        {"no bills", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model = SplitModel();
        model.addLine("i-1", "鱼", 1000);
        for (bool paid : c.paid)
            model.addBill(paid);
        p().resetCurrentIndex();
        ASSERT_TRUE(QCoro::waitFor(ops().aaOrderView()));
        EXPECT_EQ(p().currentIndex(), c.expected);
        EXPECT_EQ(p().orderBillList()->size(), qsizetype(c.paid.size()));
        // This compares the two list handles and not their contents. editorChanged rests on the
        // same identity, so a preview has to store one list in both places.
        EXPECT_EQ(p().orderBillList(), p().oldOrderBillList()) << "the very same list: nothing changed yet";
        EXPECT_FALSE(p().editorChanged());
    }
    const Json body = lastBody("shop/tessaryBusi/v1/previewPostOrderBill");
    EXPECT_EQ(body["busiOrderId"], "B12");
}

TEST_F(AaPayStateTest, PreviewWithoutBillListCountsAsChanged)
{
    // The model's replies always carry both lists, so its responder is taken away and a fixed
    // reply with nothing but the order id is used.
    server.setResponder({});
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewPostOrderBill"),
                    FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}}));
    ASSERT_TRUE(QCoro::waitFor(ops().aaOrderView()));
    EXPECT_TRUE(p().orderBillList()->isEmpty());
    EXPECT_TRUE(p().oldOrderBillList()->isEmpty());
    // Both lists are empty but are separate objects, and being changed is judged by identity, so
    // the editor counts as changed here.
    EXPECT_TRUE(p().editorChanged()) << "two different empty lists";
    ASSERT_NE(p().aaPayGoodsLines(), nullptr) << "no allocatedBill reads as an empty list";
    EXPECT_TRUE(p().aaPayGoodsLines()->isEmpty());
}

TEST_F(AaPayStateTest, DeletingBillsAtTheEndMovesTheCurrentBillToTheNewLast)
{
    // After a deletion the index is kept if it still exists and otherwise becomes the last one.
    // With five bills, index 4 and positions 3 and 4 deleted, three bills remain and the index
    // becomes 2.
    struct Case {
        const char *name;
        int bills;
        int selected;
        std::vector<int> deleted; // by position
        int expected;
    };
    const Case cases[] = {
        {"four bills, the fourth selected, the last deleted", 4, 3, {3}, 2},
        {"five bills, the fifth selected, the last two deleted", 5, 4, {3, 4}, 2},
        {"a bill before the current one deleted", 4, 1, {3}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model = SplitModel();
        model.addLine("i-1", "鱼", 1000);
        for (int i = 0; i < c.bills; ++i)
            model.addBill();
        ASSERT_TRUE(QCoro::waitFor(ops().aaOrderView()));
        // The bill is chosen after the preview, because the preview itself makes the first unpaid
        // bill current and would overwrite an earlier choice.
        p().setBillSwitchOrder(c.selected);
        QStringList ids;
        // Positions are turned into ids before the request, while the model still holds every
        // bill.
        for (int i : c.deleted)
            ids << QString::fromStdString(model.bills.at(i).id);
        ASSERT_TRUE(QCoro::waitFor(ops().deleteSplitGoods(ids)));
        EXPECT_EQ(p().currentIndex(), c.expected);
        EXPECT_TRUE(p().editorChanged());
    }
    // The last case deletes position 3 of a new model, whose numbering starts at 1, so the id sent
    // is bill-4.
    EXPECT_EQ(lastBody()["handleType"], "5");
    EXPECT_EQ(lastBody()["removebillList"], Json::array({"bill-4"}));
}

TEST_F(AaPayStateTest, AnOperationLeavingNoBillShowsTheFirst)
{
    openEditor(2);
    p().setBillSwitchOrder(1);
    ASSERT_TRUE(QCoro::waitFor(ops().deleteSplitGoods({QStringLiteral("bill-1"), QStringLiteral("bill-2")})));
    EXPECT_TRUE(p().orderBillList()->isEmpty());
    // With no bill left there is no last one to move to, so the index becomes 0 and not -1 or
    // none.
    EXPECT_EQ(p().billSwitchOrder(), std::optional<int>(0));
}

TEST_F(AaPayStateTest, EqualLinesTickApartAndTickingTwiceUnticks)
{
    // One Json is parsed twice into two lines with equal fields, so only the identity of the
    // objects can tell them apart.
    const Json same = {{"itemId", "i-1"}, {"skuName", "米饭"}, {"price", 200}, {"num", 1}};
    const AaGoodsLines lines = AaPayProviders::makeLines(
        {*GoodsInfo::fromJson(same), *GoodsInfo::fromJson(same)});
    p().setAaPayGoodsLines(lines);
    const AaGoodsLine first = AaPayProviders::lineAt(lines, 0);
    const AaGoodsLine second = AaPayProviders::lineAt(lines, 1);

    p().changeSelectedGoods(first);
    EXPECT_TRUE(p().isSelected(first.get()));
    EXPECT_FALSE(p().isSelected(second.get())) << "equal content is another line";
    // The list is held across the next tick to show that a holder of an earlier list still sees
    // one entry after a second line is ticked.
    const AaSelectedLines afterFirst = p().selectedGoodsList();

    p().changeSelectedGoods(second);
    EXPECT_EQ(p().selectedGoodsList()->size(), 2);
    EXPECT_NE(p().selectedGoodsList(), afterFirst) << "a new list each time, never changed in place";
    EXPECT_EQ(afterFirst->size(), 1);

    p().changeSelectedGoods(second);
    ASSERT_EQ(p().selectedGoodsList()->size(), 1);
    EXPECT_EQ(p().selectedGoodsList()->first().get(), first.get()) << "the ticked list is as before";
}

TEST_F(AaPayStateTest, AddingGoodsSendsTheTickedLinesInTickOrderAndEmptiesTheTicks)
{
    openEditor();
    const AaGoodsLines lines = p().aaPayGoodsLines();
    // Rows 2 and 0 are ticked in that order, and the ids are handed over in the same order below,
    // i-3 before i-1. A body sorted by row would fail the comparison.
    p().changeSelectedGoods(AaPayProviders::lineAt(lines, 2));
    p().changeSelectedGoods(AaPayProviders::lineAt(lines, 0));
    ASSERT_TRUE(QCoro::waitFor(ops().addGoodsSplitOrder({QStringLiteral("i-3"), QStringLiteral("i-1")},
                                                        QStringLiteral("bill-2"))));
    const Json body = lastBody();
    // Comparing the dumped text also checks the order of the keys and that unused fields are sent
    // as null instead of being left out. The device id is copied from the body itself, so only its
    // place is checked, not its value.
    EXPECT_EQ(body.dump(), Json({{"busiOrderId", "B12"}, {"deviceId", body["deviceId"]}, {"handleType", "2"},
                                 {"initBillNum", nullptr}, {"subBillId", "bill-2"},
                                 {"itemList", Json::array({"i-3", "i-1"})}, {"removebillList", nullptr}})
                               .dump());
    EXPECT_TRUE(p().selectedGoodsList()->isEmpty());
    ASSERT_EQ(p().aaPayGoodsLines()->size(), 1);
    EXPECT_EQ(p().aaPayGoodsLines()->first().itemId, QStringLiteral("i-2"));
    EXPECT_EQ(p().orderBillList()->at(1).goodsList->size(), 2);
}

TEST_F(AaPayStateTest, EveryReplacementOfTheLinesDropsTheTicks)
{
    openEditor();
    p().changeSelectedGoods(AaPayProviders::lineAt(p().aaPayGoodsLines(), 0));
    // Adding a bill moves no goods, yet the reply brings a new list of lines. Ticks go by
    // identity, so one kept from the old list would match no row of the new one.
    ASSERT_TRUE(QCoro::waitFor(ops().addSplitOrder()));
    EXPECT_EQ(lastBody()["handleType"], "4");
    EXPECT_TRUE(p().selectedGoodsList()->isEmpty()) << "no row shows a tick the add button would send";
    EXPECT_EQ(p().orderBillList()->size(), 4);
}

TEST_F(AaPayStateTest, AFailedOperationChangesNothing)
{
    openEditor();
    p().changeSelectedGoods(AaPayProviders::lineAt(p().aaPayGoodsLines(), 0));
    const AaBillList bills = p().orderBillList();
    const AaGoodsLines lines = p().aaPayGoodsLines();
    // The model answers the next request with code 99 and this text and leaves its own state
    // alone.
    model.failNext = "bill locked";
    EXPECT_FALSE(QCoro::waitFor(ops().addGoodsSplitOrder({QStringLiteral("i-1")}, QStringLiteral("bill-1"))));
    // The handles themselves must be the same as before, so a failure may not even store an equal
    // copy.
    EXPECT_EQ(p().orderBillList(), bills);
    EXPECT_EQ(p().aaPayGoodsLines(), lines);
    EXPECT_EQ(p().selectedGoodsList()->size(), 1);
    EXPECT_FALSE(p().editorChanged());
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("bill locked")});
}

TEST_F(AaPayStateTest, OperationsRunOneAtATime)
{
    openEditor();
    // The model answers at once and cannot hold a reply back, so a held fixed reply takes its
    // place. The bill is added to the model by hand, so that the held state shows the four bills a
    // real addition would give.
    server.setResponder({});
    model.addBill();
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/handlePostOrderBill"),
                    FakeReply::held(FakeReply::envelope("00", "ok", model.state())));
    bool firstDone = false;
    bool firstOk = false;
    // The task is started without waiting for it. The two flags go in as parameters because the
    // coroutine keeps its parameters, whereas captures would die with the temporary lambda at the
    // end of this statement.
    auto first = [](bool *done, bool *ok) -> QCoro::Task<> {
        *ok = co_await AaPaySplitOptionalNotifier::instance().addSplitOrder();
        *done = true;
    }(&firstDone, &firstOk);
    // Only when the server holds the request is the first operation known to be in flight, and
    // only then does the second one test anything.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(ops().busy());

    // A second edit while the first awaits its reply is dropped without a request.
    EXPECT_FALSE(QCoro::waitFor(ops().deleteSplitGoods({QStringLiteral("bill-1")})));
    // Still one request: the second edit was turned away before sending and was not queued for
    // later.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/handlePostOrderBill")).size(), 1);

    server.releaseHeld();
    ASSERT_TRUE(until([&] { return firstDone; }));
    EXPECT_TRUE(firstOk);
    EXPECT_FALSE(ops().busy());
    EXPECT_EQ(p().orderBillList()->size(), 4);
}

TEST_F(AaPayStateTest, LeavingSendsNineWithoutWaiting)
{
    openEditor();
    ops().backSplitOrder();
    // openEditor sends nothing to this path, so the body stays null until the leaving request
    // arrives.
    ASSERT_TRUE(until([&] { return !lastBody().is_null() && lastBody()["handleType"] == "9"; }));
    EXPECT_FALSE(ops().busy());
    EXPECT_EQ(p().orderBillList(), p().oldOrderBillList()) << "its reply is not used";
}

} // namespace

// A bill's tiles and titles write the word for a bill once, also when the server's name holds the
// Chinese word already, in both languages.
TEST(AaPayBillLabel, TheWordForABillIsWrittenOnce)
{
    // `name` is the bill name as the server gives it, or none; `zh` and `en` are the labels
    // expected for it in each language.
    struct Case {
        std::optional<QString> name;
        const char *zh;
        const char *en;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1"), "账单1", "Bill1"},
        {QStringLiteral("账单1"), "账单1", "Bill1"},
        {QStringLiteral("A桌"), "账单A桌", "BillA桌"},
        {std::nullopt, "账单", "Bill"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.value_or(QStringLiteral("(none)")).toStdString());
        // The label depends on the language set at the time of the call, so the locale is switched
        // before each check. For 账单1 in English the Chinese word has to be dropped before Bill is
        // put in front, giving Bill1.
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        EXPECT_EQ(AaPayProviders::billLabel(c.name), QString::fromUtf8(c.zh));
        MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
        EXPECT_EQ(AaPayProviders::billLabel(c.name), QString::fromUtf8(c.en));
    }
}
