// The split editor through the program's start wiring and root view at 1920 x 1080, over the
// dine-in checkout of a table, against the fake merchant server holding a small split model:
// ticking and adding goods, taking a line out, adding and deleting bills, confirming, cancelling
// and leaving; the bill switcher of the split-bill cart; and how both look.
#include "module/aa_pay/split_model.h"
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "screenshot.h"
#include "post_order_paths.h"

#include <QColor>
#include <QPointer>

namespace {

using FlowJson = nlohmann::ordered_json;

const QString handlePath = QStringLiteral("shop/tessaryBusi/v1/handlePostOrderBill");

struct SplitEditorFlowTest : TableRootViewTest {
    SplitModel model;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        AppStart::installServices();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S1");
        login.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(login);
        answerTables(TableJson::array(
            {areaRow("A1", "大厅", TableJson::array({tableRow("T12", "C12", "2", "A1", {{"busiOrderId", "B12"}})}))}));
        FlowJson lines = FlowJson::array();
        lines.push_back({{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}});
        server.setReply(previewPath, FakeReply::envelope("00", "ok",
                                                         {{"busiOrderId", "B12"}, {"goodsList", lines},
                                                          {"totalAmount", 3800}, {"goodsAmount", 3800}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", FlowJson::array()}}));
        // The bill read after a confirmed or dissolved split carries the order's split mark.
        server.setResponder([this, lines](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(previewPath) && (model.confirmed || model.cancelled))
                return FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines},
                                                        {"totalAmount", 3800}, {"goodsAmount", 3800},
                                                        {"aABillFlag", model.confirmed ? "1" : "0"}});
            return model.answer(r);
        });
    }
    void TearDown() override
    {
        server.setResponder({});
        closeRoot();
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    void fillModel()
    {
        model.addLine("i-1", "宫保鸡丁 Kung Pao", 3800);
        model.addLine("i-2", "米饭 Rice", 200);
        model.addLine("i-3", "清蒸鲈鱼 Sea bass", 13600, {{"spuType", "2"}, {"goodsWeight", 0.5}});
        model.addLine("i-4", "可乐 Cola", 500);
        for (int i = 0; i < 3; ++i)
            model.addBill();
    }
    // The tables, the checkout of table C12 over them, then the editor as the split entry opens it.
    void openEditor()
    {
        loadRoot();
        enterTableScreen();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        ASSERT_TRUE(until([&] { return AfterAccountCashierLogic::isRegistered() && !server.requestsTo(previewPath).isEmpty(); }));
        settle();
        AaPayProviders &split = AaPayProviders::instance();
        split.changeBusiOrderId(QStringLiteral("B12"), true);
        split.setAaPayGoodsLines(nullptr);
        split.setOrderBillList(AaPayProviders::makeBills({}));
        AppNavigator::instance().push(QStringLiteral("/splitGoodsView"));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("trolleyGoodsItem_0")) != nullptr; }));
        ASSERT_TRUE(inPlace());
    }
    bool inPlace()
    {
        return harness->waitFor([&] {
            clock.advance(50);
            QQuickItem *page = onScreen(QStringLiteral("splitGoodsView"));
            return page && page->mapToScene(QPointF(0, 0)).x() == 0 && !RequestLoading::isShown() &&
                   !AaPaySplitOptionalNotifier::instance().busy();
        }, 10000);
    }
    // Taps `name` and waits until the split operation it started has been answered.
    void edit(const QString &name)
    {
        const int before = int(server.requestsTo(handlePath).size());
        ASSERT_TRUE(tap(name)) << name.toStdString();
        ASSERT_TRUE(until([&] { return server.requestsTo(handlePath).size() > before; })) << name.toStdString();
        ASSERT_TRUE(inPlace());
        settle();
    }
    // Taps the name of a bill card once the strip shows it: the strip may still be gliding to
    // the card tapped before, and a card's name under the arrow is not on the strip.
    bool tapCard(int card, const char *part = "billItemName_")
    {
        const QString name = QString::fromLatin1(part) + QString::number(card);
        const bool shown = until([&] {
            QQuickItem *item = onScreen(name);
            QQuickItem *strip = onScreen(QStringLiteral("billViewStrip"));
            // A tap while the strip still glides towards the last chosen card may land beside it.
            if (!item || !strip || strip->property("scrolling").toBool())
                return false;
            const QRectF area = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
            return area.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        });
        return shown && tap(name);
    }
    // A split order of three bills of one dish each; the first bill's payment covers it, the
    // others have none.
    void serveThreeBillsTheFirstPaid()
    {
        FlowJson bills = FlowJson::array();
        for (int i = 1; i <= 3; ++i)
            bills.push_back({{"billId", "bill-" + std::to_string(i)}, {"billName", std::to_string(i)},
                             {"totalAmount", 1000 * i}, {"payStatus", i == 1 ? "1" : "0"},
                             {"goodsList", FlowJson::array({{{"itemId", "i-" + std::to_string(i)}, {"skuName", "菜"},
                                                             {"price", 1000 * i}, {"num", 1}}})}});
        server.setReply(previewPath, FakeReply::envelope("00", "ok",
                                                         {{"busiOrderId", "B12"}, {"aABillFlag", "1"}, {"billModelList", bills},
                                                          {"allocatedBill", {{"goodsList", FlowJson::array()}}},
                                                          {"totalAmount", 6000}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", FlowJson::array()},
                                                         {"billPayList", FlowJson::array({{{"billId", "bill-1"},
                                                                                           {"payList", FlowJson::array({{{"payId", "p1"}, {"amount", 1000}, {"payStatus", "2"}}})}}})}}));
    }
    FlowJson lastEdit() const { return FlowJson::parse(server.requestsTo(handlePath).last().body.toStdString()); }
    QString textOn(const QString &name) const
    {
        QQuickItem *item = onScreen(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    bool ticked(int row) const
    {
        QQuickItem *box = onScreen(QStringLiteral("trolleyGoodsTick_%1").arg(row));
        return box && box->property("checked").toBool();
    }
    QQuickItem *alertButton(const char *which) const
    {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(which)))
            if (item->isVisible())
                return item;
        return nullptr;
    }
    void shot(const QString &name)
    {
        settle();
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/aa_pay/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
};

} // namespace

TEST_F(SplitEditorFlowTest, GoodsGoIntoBillsAndTheConfirmedSplitClosesTheEditor)
{
    fillModel();
    openEditor();
    EXPECT_EQ(textOn(QStringLiteral("splitAddToBillText")), Messages::text("aa_add_t_bill", {QStringLiteral("1")}));

    // Tick the fish, then the chicken; make bill 2 current and add them.
    ASSERT_TRUE(tap(QStringLiteral("trolleyGoodsItem_2")));
    ASSERT_TRUE(tap(QStringLiteral("trolleyGoodsItem_0")));
    settle();
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(ticked(2));
    // Choosing a card redraws the cards whose state changed; no card is built again.
    QQuickItem *third = onScreen(QStringLiteral("billItemView_2"));
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(tap(QStringLiteral("billItemName_1")));
    settle();
    EXPECT_EQ(AaPayProviders::instance().currentIndex(), 1);
    EXPECT_EQ(onScreen(QStringLiteral("billItemView_2")), third);
    ASSERT_NE(onScreen(QStringLiteral("billItemView_1")), nullptr);
    EXPECT_EQ(onScreen(QStringLiteral("billItemView_1"))->property("color").value<QColor>(), QColor(QStringLiteral("#F0F7FF")));
    EXPECT_EQ(onScreen(QStringLiteral("billItemView_0"))->property("color").value<QColor>(), QColor(Qt::white));
    edit(QStringLiteral("splitAddToBill"));
    FlowJson body = lastEdit();
    EXPECT_EQ(body["handleType"], "2");
    EXPECT_EQ(body["subBillId"], "bill-2");
    EXPECT_EQ(body["itemList"], FlowJson::array({"i-3", "i-1"})) << "in tick order";
    EXPECT_TRUE(AaPayProviders::instance().selectedGoodsList()->isEmpty());
    EXPECT_FALSE(ticked(0));

    // The card shows the weighed fish with one decimal; a tap on its row takes it out again.
    ASSERT_NE(onScreen(QStringLiteral("billGoodsItem_1_0")), nullptr);
    edit(QStringLiteral("billGoodsItem_1_0"));
    body = lastEdit();
    EXPECT_EQ(body["handleType"], "3");
    EXPECT_EQ(body["subBillId"], "bill-2");
    EXPECT_EQ(body["itemList"], FlowJson::array({"i-3"}));

    // A fourth bill; then every line gets a bill, bill 3 staying empty.
    edit(QStringLiteral("billViewAddBill"));
    EXPECT_EQ(lastEdit()["handleType"], "4");
    ASSERT_EQ(AaPayProviders::instance().orderBillList()->size(), 4);
    EXPECT_EQ(AaPayProviders::instance().currentIndex(), 1) << "an added bill does not move the current one";
    // The fourth card lies past the pane: tapping the third brings the strip along.
    for (const auto &[cards, row] : {std::pair{QList<int>{0}, 0}, std::pair{QList<int>{2, 3}, 0}, std::pair{QList<int>{3}, 0}}) {
        for (int card : cards) {
            ASSERT_TRUE(tapCard(card));
            settle();
        }
        EXPECT_EQ(AaPayProviders::instance().currentIndex(), cards.last());
        ASSERT_TRUE(tap(QStringLiteral("trolleyGoodsItem_%1").arg(row)));
        settle();
        edit(QStringLiteral("splitAddToBill"));
    }
    ASSERT_TRUE(AaPayProviders::instance().aaPayGoodsLines()->isEmpty());
    ASSERT_NE(onScreen(QStringLiteral("splitCompletedView")), nullptr);

    // Confirm: bill 3 holds nothing, so the cashier is asked to delete it first.
    const int previewsBefore = int(server.requestsTo(previewPath).size());
    ASSERT_TRUE(tap(QStringLiteral("splitConfirmAllocation")));
    ASSERT_TRUE(until([&] { return alertButton("alertConfirm") != nullptr; }));
    bool named = false;
    for (QQuickItem *t : harness->findAll(QStringLiteral("alertContent")))
        named = named || t->property("text").toString() == Messages::text("aa_order_not_split_delete", {QStringLiteral("[3]")});
    EXPECT_TRUE(named);
    const int edits = int(server.requestsTo(handlePath).size());
    ASSERT_TRUE(harness->click(alertButton("alertConfirm")));
    ASSERT_TRUE(until([&] { return server.requestsTo(handlePath).size() > edits; }));
    ASSERT_TRUE(inPlace());
    body = lastEdit();
    EXPECT_EQ(body["handleType"], "5");
    EXPECT_EQ(body["removebillList"], FlowJson::array({"bill-3"}));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/splitGoodsView")) << "not confirmed in the same step";

    // A second confirm confirms: the split flag, the table marked split, the bill read again.
    settle();
    ASSERT_TRUE(tap(QStringLiteral("splitConfirmAllocation")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterAccountCashier"); }));
    EXPECT_EQ(lastEdit()["handleType"], "7");
    EXPECT_TRUE(model.confirmed);
    EXPECT_GT(int(server.requestsTo(previewPath).size()), previewsBefore);
    EXPECT_EQ(table("T12")->aABillFlag, QStringLiteral("1"));
    noWarnings();
}

// A tap on any part of a card makes its bill the one goods are added to: its name, the middle
// of the card (where its goods and details scroll) and the amount at its foot.
TEST_F(SplitEditorFlowTest, ATapAnywhereOnACardMakesItsBillCurrent)
{
    fillModel();
    openEditor();
    const struct {
        const char *part;
        int card;
        const char *bill;
    } taps[] = {{"billItemView_", 1, "bill-2"}, {"billItemTotal_", 0, "bill-1"}, {"billItemView_", 2, "bill-3"},
                {"billItemName_", 1, "bill-2"}};
    for (const auto &t : taps) {
        SCOPED_TRACE(std::string(t.part) + std::to_string(t.card));
        ASSERT_TRUE(tapCard(t.card, t.part));
        settle();
        EXPECT_EQ(AaPayProviders::instance().currentIndex(), t.card);
        // The goods pane keeps the lines not yet on a bill: its first row is the next line.
        ASSERT_TRUE(tap(QStringLiteral("trolleyGoodsItem_0")));
        settle();
        edit(QStringLiteral("splitAddToBill"));
        EXPECT_EQ(lastEdit()["subBillId"], t.bill);
    }
    noWarnings();
}

TEST_F(SplitEditorFlowTest, BackAsksAfterAnEditAndLeavesAtOnceWhenUntouched)
{
    fillModel();
    openEditor();
    // Untouched: "9" without a loading indicator, the page closes at once.
    ASSERT_TRUE(tap(QStringLiteral("splitGoodsBack")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterAccountCashier"); }));
    ASSERT_TRUE(until([&] { return !server.requestsTo(handlePath).isEmpty(); }));
    EXPECT_EQ(lastEdit()["handleType"], "9");

    // After an edit: "aa_split_not_save" first; "cancel" keeps the editor.
    AppNavigator::instance().push(QStringLiteral("/splitGoodsView"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("trolleyGoodsItem_0")) != nullptr; }));
    ASSERT_TRUE(inPlace());
    edit(QStringLiteral("billViewAddBill"));
    const int edits = int(server.requestsTo(handlePath).size());
    ASSERT_TRUE(tap(QStringLiteral("splitGoodsBack")));
    ASSERT_TRUE(until([&] { return alertButton("alertCancel") != nullptr; }));
    bool asked = false;
    for (QQuickItem *t : harness->findAll(QStringLiteral("alertContent")))
        asked = asked || t->property("text").toString() == Messages::text("aa_split_not_save");
    EXPECT_TRUE(asked);
    ASSERT_TRUE(harness->click(alertButton("alertCancel")));
    settle();
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/splitGoodsView"));
    EXPECT_EQ(int(server.requestsTo(handlePath).size()), edits);
    ASSERT_TRUE(tap(QStringLiteral("splitGoodsBack")));
    ASSERT_TRUE(until([&] { return alertButton("alertConfirm") != nullptr; }));
    ASSERT_TRUE(harness->click(alertButton("alertConfirm")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterAccountCashier"); }));
    ASSERT_TRUE(until([&] { return int(server.requestsTo(handlePath).size()) > edits; }));
    EXPECT_EQ(lastEdit()["handleType"], "9");
    noWarnings();
}

TEST_F(SplitEditorFlowTest, CancelDissolvesTheSplitAndAPaidCardCannotBeChosen)
{
    fillModel();
    model.bills[1].paid = true;
    openEditor();
    QQuickItem *strip = onScreen(QStringLiteral("billViewStrip"));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(tap(QStringLiteral("billItemName_1")));
    settle();
    EXPECT_EQ(AaPayProviders::instance().currentIndex(), 0) << "a paid card is not selected";
    EXPECT_EQ(strip->property("contentX").toReal(), 0.0) << "nor scrolled to";

    const int previews = int(server.requestsTo(previewPath).size());
    ASSERT_TRUE(tap(QStringLiteral("splitCancelAllocation")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterAccountCashier"); }));
    EXPECT_EQ(lastEdit()["handleType"], "6");
    EXPECT_TRUE(model.cancelled);
    EXPECT_GT(int(server.requestsTo(previewPath).size()), previews);
    EXPECT_EQ(table("T12")->aABillFlag, QStringLiteral("0"));
    noWarnings();
}

TEST_F(SplitEditorFlowTest, TheEditorLooksRightInBothLanguages)
{
    fillModel();
    model.addLine("i-5", "酸辣汤 Hot sour soup", 1800);
    model.addBill();
    model.bills[0].items = {"i-1"};
    model.bills[0].paid = true;
    model.bills[1].items = {"i-2", "i-5"};
    model.bills[1].extra = {{"packageFeeAmount", 200}, {"serviceFeeAmount", 300}, {"billAmount", 2500},
                            {"billDiscountAmount", 500},
                            {"discountList", FlowJson::array({{{"discountTypeDesc", "整单9折"}, {"discountPrice", 500}},
                                                              {{"discountTypeDesc", "零"}, {"discountPrice", 0}}})},
                            {"totalAmount", 2000}};
    model.bills[2].items = {"i-3"};
    model.unassigned = {"i-4"};
    model.addLine("i-6", "蒜蓉菜心 Greens", 1600);
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        openEditor();
        ASSERT_TRUE(tap(QStringLiteral("billItemName_1")));
        ASSERT_TRUE(tap(QStringLiteral("trolleyGoodsItem_1")));
        settle();
        EXPECT_EQ(textOn(QStringLiteral("billItemTotal_1")), Messages::text("label_value").arg(Messages::text("aa_amount"), QStringLiteral("20.00")));
        ASSERT_NE(onScreen(QStringLiteral("billItemPaid_0")), nullptr);
        shot(QStringLiteral("split_editor_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        noWarnings();
        closeRoot();
    }
}

TEST_F(SplitEditorFlowTest, TheBillSwitcherChoosesTheCurrentBillAndMarksPaidOnes)
{
    serveThreeBillsTheFirstPaid();
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        loadRoot();
        enterTableScreen();
        const qsizetype payLists = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryPayList")).size();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        // Shown once the bills and their payments are in (the payments decide the paid marks).
        ASSERT_TRUE(until([&] {
            return onScreen(QStringLiteral("billSwitcherItem_2")) != nullptr &&
                   server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryPayList")).size() > payLists;
        }));
        settle();
        // The switcher marks bill 1 paid by its own payments, whichever bill is current.
        ASSERT_TRUE(tap(QStringLiteral("billSwitcherItem_1")));
        settle();
        EXPECT_EQ(AaPayProviders::instance().billSwitchBarIndex(), 1);
        QQuickItem *paid = onScreen(QStringLiteral("billSwitcherPaid_0"));
        EXPECT_TRUE(paid && paid->isVisible());
        QQuickItem *unpaid = harness->find(QStringLiteral("billSwitcherPaid_1"));
        EXPECT_TRUE(unpaid && !unpaid->isVisible());
        shot(QStringLiteral("bill_switcher_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        noWarnings();
        closeRoot();
    }
}

// The bar marks the bill the cart shows: a checkout of the split order opened again, after bill 2
// was chosen, highlights bill 2, and so does a bar whose bill was chosen past the list's end.
TEST_F(SplitEditorFlowTest, TheBillSwitcherOfAReopenedOrderMarksTheBillTheCartShows)
{
    serveThreeBillsTheFirstPaid();
    loadRoot();
    enterTableScreen();
    const auto openCheckout = [&] {
        // From the tables: the checkout of a previous visit is left first.
        while (AppNavigator::instance().currentRoute() != QStringLiteral("/table"))
            AppNavigator::instance().pop();
        const qsizetype payLists = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryPayList")).size();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        return until([&] {
            return onScreen(QStringLiteral("billSwitcherItem_2")) != nullptr &&
                   server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryPayList")).size() > payLists;
        });
    };
    // Which items of the bar are highlighted.
    const auto highlighted = [&] {
        QList<int> out;
        for (int i = 0; i < 3; ++i)
            if (QQuickItem *item = onScreen(QStringLiteral("billSwitcherItem_%1").arg(i)); item && item->property("selected").toBool())
                out << i;
        return out;
    };
    ASSERT_TRUE(openCheckout());
    settle();
    EXPECT_EQ(highlighted(), QList<int>{0});
    EXPECT_NE(onScreen(QStringLiteral("aaCartPaidStamp")), nullptr) << "the cart shows the paid bill 1";
    ASSERT_TRUE(tap(QStringLiteral("billSwitcherItem_1")));
    settle();
    EXPECT_EQ(highlighted(), QList<int>{1});

    // Back to the tables and into the order again: the cart still shows bill 2, and so does the bar.
    ASSERT_TRUE(openCheckout());
    settle();
    EXPECT_EQ(AaPayProviders::instance().billSwitchBarIndex(), 1);
    EXPECT_EQ(onScreen(QStringLiteral("aaCartPaidStamp")), nullptr) << "the cart shows bill 2";
    EXPECT_EQ(highlighted(), QList<int>{1});

    // A choice past the end of the list: the cart shows the last bill, the bar marks it.
    AaPayProviders::instance().setBillSwitchBarIndex(7);
    settle();
    EXPECT_EQ(AaPayProviders::instance().shownBill()->billId.value_or(QString()), QStringLiteral("bill-3"));
    EXPECT_EQ(highlighted(), QList<int>{2});
    noWarnings();
}

// The checkout of a split order: the split cart with bill 1 paid, the per-bill column, the split
// pay types and the detail listing two bills' payments; then the print split bills dialog.
TEST_F(SplitEditorFlowTest, TheSplitCheckoutLooksRightInBothLanguages)
{
    FlowJson bills = FlowJson::array();
    const std::vector<std::pair<const char *, qint64>> goods = {{"宫保鸡丁 Kung Pao", 4200}, {"清蒸鲈鱼 Sea bass", 3600},
                                                                {"米饭 Rice", 0}};
    for (int i = 1; i <= 3; ++i)
        bills.push_back({{"billId", "bill-" + std::to_string(i)}, {"billName", std::to_string(i)},
                         {"totalAmount", goods[i - 1].second}, {"billAmount", goods[i - 1].second + (i == 2 ? 400 : 0)},
                         {"goodsAmount", goods[i - 1].second + (i == 2 ? 400 : 0)}, {"payStatus", i == 1 ? "1" : "0"},
                         {"billDiscountAmount", i == 2 ? 400 : 0},
                         {"discountList", i == 2 ? FlowJson::array({{{"discountType", "h11"}, {"discountTypeDesc", "整单9折"},
                                                                     {"discountPrice", 400}}})
                                                 : FlowJson::array()},
                         {"goodsList", FlowJson::array({{{"itemId", "i-" + std::to_string(i)}, {"skuName", goods[i - 1].first},
                                                         {"price", goods[i - 1].second}, {"num", 1}, {"spuType", "0"}}})}});
    server.setReply(previewPath, FakeReply::envelope("00", "ok",
                                                     {{"busiOrderId", "B12"}, {"aABillFlag", "1"}, {"billModelList", bills},
                                                      {"allocatedBill", {{"goodsList", FlowJson::array()}}},
                                                      {"totalAmount", 7800}, {"goodsAmount", 8200}}));
    const FlowJson cash = {{"payId", "p1"}, {"orderPayId", "op-1"}, {"amount", 4200}, {"payStatus", "2"}, {"payType", "1"},
                           {"paymentName", "现金"}};
    const FlowJson scan = {{"payId", "p2"}, {"orderPayId", "op-2"}, {"amount", 1000}, {"payStatus", "1"}, {"payType", "3"},
                           {"paymentName", "微信"}};
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok", {{"payList", FlowJson::array({cash, scan})},
                                                     {"billPayList", FlowJson::array({{{"billId", "bill-1"}, {"billName", "1"},
                                                                                       {"payList", FlowJson::array({cash})}},
                                                                                      {{"billId", "bill-2"}, {"billName", "2"},
                                                                                       {"payList", FlowJson::array({scan})}}})}}));
    auto method = [](const char *id, const char *name, const char *type) {
        auto m = std::make_shared<PayTypeInfo>();
        m->id = QString::fromLatin1(id);
        m->paymentName = QString::fromUtf8(name);
        m->paymentType = QString::fromLatin1(type);
        return m;
    };
    CommonDataManager::instance().updateAaShopPaymentList(
        CommonDataManager::PayTypeList{method("1", "现金", "1"), method("3", "扫码", "3")});
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        loadRoot();
        enterTableScreen();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("aaPayBillItem_1_0")) != nullptr; }));
        settle();
        ASSERT_TRUE(tap(QStringLiteral("billSwitcherItem_0")));
        settle();
        ASSERT_NE(onScreen(QStringLiteral("aaCartPaidStamp")), nullptr) << "bill 1 is covered";
        ASSERT_TRUE(tap(QStringLiteral("billSwitcherItem_1")));
        settle();
        EXPECT_EQ(onScreen(QStringLiteral("aaCartPaidStamp")), nullptr);
        ASSERT_NE(onScreen(QStringLiteral("aaDiscountButton")), nullptr);
        EXPECT_FALSE(onScreen(QStringLiteral("aaDiscountButton"))->property("hasAction").toBool()) << "bill 2 has a payment";
        shot(QStringLiteral("split_checkout_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));

        ASSERT_TRUE(tap(QStringLiteral("aaCartPrint")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("aaPrintBill_2")) != nullptr; }));
        ASSERT_TRUE(tap(QStringLiteral("aaPrintBill_1")));
        settle();
        shot(QStringLiteral("print_split_bills_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        ASSERT_TRUE(tap(QStringLiteral("aaPrintCancel")));
        settle();
        noWarnings();
        closeRoot();
    }
}
