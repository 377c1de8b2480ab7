// The order short-code dialog and the table choice inside it, as the bill opens them on the
// pay-first counter: the keypad by order way, the plate code's edits and limit, skip, and the
// table grid by area with "determine" handing the table to the cart; and their reference pictures.

#include "advance_bill_fixture.h"

#include "module/config/order_code/order_code_dialogs.h"
#include "module/config/order_code/advance_table_list_logic.h"
#include "module/advance_payment_home/view/advance_counter_state.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "screenshot.h"
#include "shared_process.h"

namespace {

class AdvanceShortCodeTest : public AdvanceBillTest {
protected:
    void SetUp() override
    {
        AdvanceBillTest::SetUp();
        nlohmann::ordered_json hall = {
            {"areaName", "Hall"},
            {"tableCodeList",
             {{{"tableId", "T1"}, {"codeDesc", "A01"}}, {{"tableId", "T2"}, {"codeDesc", "A02"}},
              {{"tableId", "T3"}, {"codeDesc", "A03"}}, {{"tableId", "T4"}, {"codeDesc", "A04"}},
              {{"tableId", "T5"}, {"codeDesc", "A05"}}, {{"tableId", "T6"}, {"codeDesc", "A06"}}}}};
        nlohmann::ordered_json terrace = {
            {"areaName", "Terrace"},
            {"tableCodeList", {{{"tableId", "T7"}, {"codeDesc", "B01"}}, {{"tableId", "T8"}}}}};
        areas = nlohmann::ordered_json::array({hall, terrace});
        server.setReply(tablePath, tableList(areas));
    }
    // Opens the dialog as the bill does and waits for it.
    void open(const char *way)
    {
        UserInfoManager::instance().cashierOrderWay = QString::fromLatin1(way);
        result.reset();
        closed = false;
        task = [](AdvanceShortCodeTest *self) -> QCoro::Task<> {
            OrderCodeDialogs::OrderShortCodeInputs inputs;
            self->result = co_await DialogUtils::open(OrderCodeDialogs::orderShortCode, std::move(inputs));
            self->closed = true;
        }(this);
        ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
        pump();
    }
    QString shown() { return stage.find(QStringLiteral("orderShortCodeText"))->property("text").toString(); }
    bool visible(const char *name)
    {
        QQuickItem *item = stage.find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    void press(std::initializer_list<const char *> keys)
    {
        for (const char *k : keys)
            ASSERT_TRUE(tap(QStringLiteral("orderShortCodeKey_") + QString::fromLatin1(k))) << k;
    }

    static FakeReply tableList(const nlohmann::ordered_json &rows)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", rows}});
    }

    nlohmann::ordered_json areas;
    std::optional<QCoro::Task<>> task;
    std::optional<bool> result;
    bool closed = false;
};

} // namespace

TEST_F(AdvanceShortCodeTest, thePlateCodeIsTypedEditedAndHandedToTheCart)
{
    cart().setDishCode(QStringLiteral("12"));
    open("1");
    EXPECT_FALSE(visible("orderShortCodeTab_0")) << "way 1 has no tabs";
    EXPECT_FALSE(visible("advanceSelectTableView"));
    EXPECT_EQ(shown(), QStringLiteral("12"));
    press({"3"});
    EXPECT_EQ(shown(), QStringLiteral("123"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tap(QStringLiteral("orderShortCodeBackspace")));
    EXPECT_EQ(shown(), tr("orderNumberHint"));
    press({"00"});
    EXPECT_EQ(shown(), QStringLiteral("00"));
    press({"7"});
    EXPECT_EQ(shown(), QStringLiteral("007"));
    press({"blank"});
    EXPECT_EQ(shown(), QStringLiteral("007")) << "the blank key does nothing";
    press({"1", "2", "3", "4"});
    EXPECT_EQ(shown(), QStringLiteral("007123")) << "a key past six characters is refused";
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeConfirm")));
    ASSERT_TRUE(until([&] { return closed; }));
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(cart().dishCode, std::optional<QString>(QStringLiteral("007123")));

    // Confirming the hint clears the plate code; the close button changes nothing.
    open("1");
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(tap(QStringLiteral("orderShortCodeBackspace")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeConfirm")));
    ASSERT_TRUE(until([&] { return closed; }));
    EXPECT_EQ(cart().dishCode, std::nullopt);
    open("1");
    press({"9"});
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeClose")));
    ASSERT_TRUE(until([&] { return closed; }));
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(cart().dishCode, std::nullopt);

    // "skip" stops the question for this order only.
    open("1");
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeSkip")));
    ASSERT_TRUE(until([&] { return closed; }));
    EXPECT_TRUE(bill().isSkip);
    bill().clear();
    EXPECT_FALSE(bill().isSkip);
}

TEST_F(AdvanceShortCodeTest, theTableChoiceListsAreasAndHandsTheTableToTheCart)
{
    open("3");
    EXPECT_TRUE(visible("orderShortCodeTab_0"));
    EXPECT_TRUE(visible("orderShortCodeKey_1")) << "the keypad comes first";
    press({"5"});
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeTab_1")));
    ASSERT_TRUE(until([&] { return visible("advanceTable_0"); }));
    AdvanceTableListLogic &tables = *AdvanceTableListLogic::to();
    EXPECT_EQ(tables.areaNames(), (QStringList{tr("all"), "Hall", "Terrace"}));
    EXPECT_EQ(tables.tables().size(), 8) << "all tables of all areas";
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeTab_0")));
    EXPECT_EQ(shown(), QStringLiteral("5")) << "switching tabs keeps the typed code";
    // The table tab again reloads the list; the cashier taps before the server answers (with a
    // table added meanwhile), and the answer does not undo the choice.
    nlohmann::ordered_json grown = areas;
    grown[1]["tableCodeList"].push_back({{"tableId", "T9"}, {"codeDesc", "B02"}});
    server.enqueueReply(tablePath, FakeReply::held(tableList(grown)));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeTab_1")));
    ASSERT_TRUE(until([&] { return visible("advanceTable_7") && server.heldCount() == 1; }));
    ASSERT_TRUE(tap(QStringLiteral("advanceTableTab_2")));
    ASSERT_EQ(tables.tables().size(), 2);
    EXPECT_EQ(tables.tables().at(1).toMap().value("codeDesc").toString(), QString()) << "a table without a name";
    ASSERT_TRUE(tap(QStringLiteral("advanceTable_0")));
    server.releaseHeld(tablePath);
    ASSERT_TRUE(until([&] { return tables.tables().size() == 3; }));
    EXPECT_TRUE(tables.tables().at(0).toMap().value("selected").toBool());
    ASSERT_TRUE(tap(QStringLiteral("advanceTable_0")));
    EXPECT_FALSE(tables.tables().at(0).toMap().value("selected").toBool()) << "a second tap clears the choice";
    ASSERT_TRUE(tap(QStringLiteral("advanceTable_0")));

    // "determine": the cart takes the table (and recalculates), the dialog closes 200 ms later.
    priceNext(0);
    ASSERT_TRUE(tap(QStringLiteral("advanceTableDetermine")));
    ASSERT_TRUE(until([&] { return cart().tableId == QStringLiteral("T7"); }));
    EXPECT_EQ(cart().dishCode, std::nullopt);
    pump();
    EXPECT_FALSE(closed);
    clock.advance(AdvanceTableListLogic::closeDelayMs);
    ASSERT_TRUE(until([&] {
        stage.processEvents();
        return closed;
    }));
    EXPECT_EQ(result, std::optional<bool>(true));

    // Opened again for a cart with a table: that table is chosen, on the "all" tab.
    open("2");
    EXPECT_FALSE(visible("orderShortCodeTab_0"));
    ASSERT_TRUE(until([&] { return visible("advanceTable_6"); }));
    EXPECT_EQ(tables.selectedArea(), 0);
    EXPECT_TRUE(tables.tables().at(6).toMap().value("selected").toBool());
    ASSERT_TRUE(tap(QStringLiteral("advanceTableSkip")));
    ASSERT_TRUE(until([&] { return closed; }));
    EXPECT_TRUE(bill().isSkip);
    EXPECT_EQ(cart().tableId, QStringLiteral("T7")) << "skip keeps the cart's table";
}

TEST_F(AdvanceShortCodeTest, theDialogLooksLikeItsReferenceForEachOrderWay)
{
    // Every table named, as a shop names them; the nameless table is a case of the table test.
    nlohmann::ordered_json named = areas;
    named[1]["tableCodeList"][1]["codeDesc"] = "B02";
    server.setReply(tablePath, tableList(named));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        for (const char *way : {"1", "2", "3"}) {
            SCOPED_TRACE(way);
            open(way);
            if (QByteArray(way) == "1")
                press({"5", "8"});
            if (QByteArray(way) == "2") {
                ASSERT_TRUE(until([&] { return visible("advanceTable_7"); }));
                ASSERT_TRUE(tap(QStringLiteral("advanceTable_1")));
            }
            ASSERT_TRUE(stage.settleScene());
            const QString name =
                QStringLiteral("advance/order_short_code_way%1_%2_%3.png").arg(QString::fromLatin1(way), language, country);
            EXPECT_TRUE(Screenshot::compare(stage.grab(), name, 0.01));
            ASSERT_TRUE(tap(QStringLiteral("orderShortCodeClose")));
            ASSERT_TRUE(until([&] { return closed; }));
        }
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AdvanceShortCodeTest);
