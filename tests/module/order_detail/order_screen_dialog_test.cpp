// The order records' filter dialog: the source rule around "0", payment names toggled by name,
// the lists handed over only on confirm, the confirm's caption by language, and its pictures.
#include "dialog_stage_fixture.h"
#include "module/order_detail/order_detail_dialogs.h"

#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_screen_dialog_state.h"
#include "pub/entity/codes/order_eat_type.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/manager/common_data_manager.h"

namespace {

const QString kScreenListPath = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

struct OrderScreenDialogTest : FeatureStageTest {
    OrderScreenDialogTest() : FeatureStageTest("order_detail") {}
    OrderDetailMainLogic *logic = nullptr;
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        auto payments = CommonDataManager::instance().shopPaymentList();
        payments->clear();
        for (const auto &[id, name] : {std::pair{"P1", "现金"}, std::pair{"P2", "微信"}, std::pair{"P3", "支付宝"},
                                       std::pair{"P4", "微信"}}) {
            auto method = std::make_shared<PayTypeInfo>();
            method->id = QString::fromUtf8(id);
            method->paymentName = QString::fromUtf8(name);
            payments->append(method);
        }
        logic = OrderDetailMainLogic::to();
        server.setReply(kScreenListPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"total", 0}}));
    }
    std::shared_ptr<EntryOutcome> open()
    {
        auto out = std::make_shared<EntryOutcome>();
        NoDialogInputs inputs;
        runVoidEntry(DialogUtils::open(OrderDetailDialogs::orderScreen, std::move(inputs)), out);
        EXPECT_TRUE(shown("orderScreenDialog"));
        return out;
    }
    OrderScreenDialogState *state() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("orderScreenDialog"));
        return dialog ? dialog->findChild<OrderScreenDialogState *>() : nullptr;
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// Taps in order and the sources chosen after each.
TEST_F(OrderScreenDialogTest, TheSourceRuleAroundAll)
{
    load();
    auto out = open();
    struct Step {
        const char *tap;
        QStringList after;
    };
    const QList<Step> steps = {
        {"orderScreenSource_0", {"0", "1", "2", "3", "a"}}, // all
        {"orderScreenSource_0", {}},                        // all again
        {"orderScreenSource_0", {"0", "1", "2", "3", "a"}},
        {"orderScreenSource_2", {"1", "3", "a"}}, // one of the channels removed takes "0" along
        {"orderScreenSource_2", {"1", "3", "a", "2", "0"}},
        {"orderScreenSource_a", {"1", "3", "2", "0"}}, // "a" plays no part in "all"
        {"orderScreenSource_0", {}},
        {"orderScreenSource_a", {"a"}}, // "a" alone is not all
    };
    for (const Step &s : steps) {
        tap(s.tap);
        EXPECT_EQ(state()->sourceList(), s.after) << "after " << s.tap;
    }
    tap("orderScreenClose");
    ASSERT_TRUE(closed(out));
    noWarnings();
}

// Payment names are chosen by name (two methods of one name together); cancel hands nothing over;
// confirm hands both lists over and reloads; the delivery tab shows no sources.
TEST_F(OrderScreenDialogTest, CancelKeepsTheListsConfirmHandsThemOver)
{
    load();
    auto out = open();
    tap("orderScreenPayment_1");
    EXPECT_EQ(state()->paymentNameList(), QStringList{QStringLiteral("微信")});
    const QVariantList choices = state()->paymentChoices();
    EXPECT_TRUE(choices.at(1).toMap().value("selected").toBool());
    EXPECT_TRUE(choices.at(3).toMap().value("selected").toBool()) << "the other method of the same name";
    tap("orderScreenSource_1");
    tap("orderScreenCancel");
    ASSERT_TRUE(closed(out));
    EXPECT_TRUE(logic->paymentNames().isEmpty());
    EXPECT_TRUE(logic->orderSourceIds().isEmpty());
    EXPECT_EQ(server.requestCount(), 0);

    // Each language opens the dialog anew, as a shop manager sees it, with the same choices.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        out = open();
        tap("orderScreenPayment_2");
        tap("orderScreenSource_1");
        tap("orderScreenSource_2");
        tap("orderScreenSource_3");
        EXPECT_EQ(harness->find(QStringLiteral("orderScreenConfirmIcon"))->isVisible(), QLatin1String(language) != "zh");
        snapshotIn("module/order_detail", "order_screen_dialog", language, country);
        if (QLatin1String(language) == "zh") {
            tap("orderScreenClose");
            ASSERT_TRUE(closed(out));
        }
    }
    tap("orderScreenConfirm");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(logic->paymentNames(), QStringList{QStringLiteral("支付宝")});
    EXPECT_EQ(logic->orderSourceIds(), (QStringList{"1", "2", "3", "0"}));
    ASSERT_TRUE(server.waitForRequests(1));
    const Json body = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_EQ(body["showOrderSourceList"], Json({"0"}));
    EXPECT_EQ(body["paymentList"], Json({"支付宝"}));

    logic->setEatType(OrderEatTypes::waiMaiDingDanList);
    out = open();
    EXPECT_FALSE(harness->find(QStringLiteral("orderScreenSourceCaption"))->isVisible());
    tap("orderScreenClose");
    ASSERT_TRUE(closed(out));
    noWarnings();
}

} // namespace
