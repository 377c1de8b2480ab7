// The reprint dialog opened through its entry on the dialog stage against the fake merchant
// server: the picked kinds in entry order (a kind printed twice sent twice, a ticket without a
// kind as the empty code), an empty pick, a refusal that names some of the picked kinds, the
// success, one request per tap, and its pictures in both languages.
#include "dialog_stage_fixture.h"
#include "module/order_detail/order_detail_dialogs.h"

#include <QJsonDocument>
#include <QQuickItem>
#include "shared_process.h"

namespace reprint_dialog_test {

const QString kPrint = QStringLiteral("shop/tessaryBusi/v1/printH5");

class ReprintDialogTest : public FeatureStageTest {
protected:
    ReprintDialogTest() : FeatureStageTest("order_detail") {}
    void open()
    {
        const Json flow = {{"rows", Json::array({{{"ticketName", "结账单"}, {"ticketType", "5"}},
                                                  {{"ticketName", "结账单"}, {"ticketType", "5"}},
                                                  {{"ticketName", "厨房总单"}, {"ticketType", "3"}},
                                                  {{"ticketName", "预结单"}, {"ticketType", "2"}},
                                                  {{"ticketName", "无类型"}}})}};
        OrderDetailDialogs::ReprintInputs inputs;
        inputs.busiOrderId = QStringLiteral("NO7");
        inputs.listPrintedFlow = QJsonDocument::fromJson(QByteArray::fromStdString(flow.dump())).toVariant().toMap();
        DialogUtils::present(OrderDetailDialogs::reprint, inputs);
        ASSERT_TRUE(shown("reprintEntry4"));
    }
    bool chosen(int entry) const
    {
        QQuickItem *cell = harness->find(QStringLiteral("reprintEntry%1").arg(entry));
        QQuickItem *chip = cell ? harness->findIn(cell, QStringLiteral("remarkContainer")) : nullptr;
        return chip && chip->property("chosen").toBool();
    }
    void pick(std::initializer_list<int> entries)
    {
        for (int entry : entries)
            tap(QStringLiteral("reprintEntry%1").arg(entry).toLatin1().constData());
    }
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// Picked in any order, the kinds go out in entry order with this till's id; success says so and
// closes the dialog.
TEST_F(ReprintDialogTest, ThePickedKindsGoOutInEntryOrder)
{
    load();
    open();
    pick({4, 1, 0, 2});
    EXPECT_TRUE(chosen(0) && chosen(1) && chosen(2) && chosen(4));
    EXPECT_FALSE(chosen(3));
    tap("reprintDetermine");
    ASSERT_TRUE(gone("orderDetailReprintDialog"));
    const Json body = lastBody("shop/tessaryBusi/v1/printH5");
    EXPECT_EQ(body["busiOrderId"], "NO7");
    EXPECT_TRUE(body["type"].is_null());
    EXPECT_EQ(body["typeList"], Json::parse(R"(["5","5","3",""])"));
    EXPECT_TRUE(body.contains("deviceId"));
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text("form_requestSuccess"));
    EXPECT_FALSE(toasts.toasts.front().center);
    noWarnings();
}

// Nothing picked: a toast and no request; a tap picks and a second unpicks.
TEST_F(ReprintDialogTest, AnEmptyPickSendsNothing)
{
    load();
    open();
    pick({2, 2});
    EXPECT_FALSE(chosen(2));
    tap("reprintDetermine");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("selectTheReceipToReprint")});
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(kPrint).isEmpty());
    EXPECT_NE(harness->find(QStringLiteral("orderDetailReprintDialog")), nullptr);
    tap("reprintCancel");
    EXPECT_TRUE(gone("orderDetailReprintDialog"));
    noWarnings();
}

// A refusal that lists one of the two picked kinds unpicks that one only and shows the server's
// message in the middle; a refusal without a list leaves the pick as it was.
TEST_F(ReprintDialogTest, ARefusalUnpicksTheKindsItNames)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool kitchenStays;
    };
    const Case cases[] = {
        {"lists the kitchen ticket", FakeReply::envelope("60001", "厨房打印机离线", Json{{"rows", Json::array({"3"})}}), false},
        {"lists nothing", FakeReply::envelope("E0001", "厨房打印机离线"), true},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        server.setReply(kPrint, c.reply);
        open();
        pick({0, 2});
        tap("reprintDetermine");
        ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("厨房打印机离线")); }));
        harness->processEvents();
        EXPECT_TRUE(chosen(0));
        EXPECT_EQ(chosen(2), c.kitchenStays);
        EXPECT_NE(harness->find(QStringLiteral("orderDetailReprintDialog")), nullptr) << "the dialog stays open";
        bool centred = false;
        for (const auto &t : toasts.toasts)
            centred = centred || (t.center && t.message == QStringLiteral("厨房打印机离线"));
        EXPECT_TRUE(centred);
        tap("reprintClose");
        ASSERT_TRUE(gone("orderDetailReprintDialog"));
    }
    noWarnings();
}

// Two quick taps while the request is on its way send one.
TEST_F(ReprintDialogTest, TwoQuickTapsSendOneRequest)
{
    load();
    server.setReply(kPrint, FakeReply::held(FakeReply::envelope("00", "ok")));
    open();
    pick({3});
    tap("reprintDetermine");
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    tap("reprintDetermine");
    harness->processEvents();
    server.releaseHeld();
    ASSERT_TRUE(gone("orderDetailReprintDialog"));
    EXPECT_EQ(server.requestsTo(kPrint).size(), 1);
    noWarnings();
}

// The grid with two tickets picked, as a shop manager sees it.
TEST_F(ReprintDialogTest, TheGridInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        open();
        pick({0, 2});
        snapshotIn("module/order_detail", "order_detail_reprint_dialog", language, country);
        noWarnings();
        tap("reprintClose");
        ASSERT_TRUE(gone("orderDetailReprintDialog"));
    }
}

} // namespace reprint_dialog_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReprintDialogTest);
