/*
 * Drives a sale on the real bill through the "/home" route while the test plays the merchant
 * server. A test first queues the server's answer, then acts on the cart, the bill or a dialog,
 * then polls until the effect shows. Polling also runs the events of the QML stage, because
 * dialogs appear there and not in the logic. Checks read the navigator's stack, the recorded
 * toasts and the requests the server captured.
 */
#pragma once

// The pay-first counter with its real bill: the counter's own feature stage, the "/home" binding, a
// stage that draws the navigator's dialogs, the fake merchant server and clock, and helpers that
// play the server's side of a sale (calculation, submission, payment answers).

#include "advance_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/cart_ports.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "qml/qml_harness.h"

#include <QTest>

class AdvanceBillTest : public AdvanceTest {
protected:
    // The merchant server's paths of a sale, as members: a neighbour's file-local path of the same
    // name in one unity batch does not make them ambiguous.
    static inline const QString submitPath = QStringLiteral("shop/tessaryBusi/v1/submitOrder");
    // Takes each part of a split payment, not just the first: 300 in points and then 700 from the
    // balance are two requests here.
    static inline const QString firstPayPath = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
    static inline const QString finishPath = QStringLiteral("shop/tessaryBusi/v1/finishOrder");
    static inline const QString closeOrderPath = QStringLiteral("shop/tessaryBusi/v1/closeOrder");
    static inline const QString refundPath = QStringLiteral("shop/tessaryBusi/v1/refundV2");
    static inline const QString queryPayStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
    static inline const QString tablePath = QStringLiteral("shop/tessaryBusi/v1/listCashierTable");

    // Set in the constructor because GoogleTest runs it before SetUp(), so AdvanceTest::SetUp()
    // already sees the value.
    AdvanceBillTest() { manualBinding = false; }

    void SetUp() override
    {
        AdvanceTest::SetUp();
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
        AppNavigator::instance().start(baseRoute());
        AppNavigator::instance().push(QStringLiteral("/home"));
        settle();
        // bill() dereferences find() unchecked, so a missing binding has to stop the test here. A
        // fatal failure in SetUp() skips the test body, but TearDown() still runs.
        ASSERT_NE(AdvanceBillLogic::find(), nullptr);
        ASSERT_NE(AdvanceShoppingTrolleyLogic::find(), nullptr);
        MessagesController::instance().addEngine(&stage.engine());
        stage.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(stage.load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"))))
            << stage.lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        // A standing answer, so tests that revoke the last payment need not queue one for the
        // close that follows.
        server.setReply(closeOrderPath, FakeReply::envelope(QStringLiteral("00")));
    }
    void TearDown() override
    {
        // Both values are reached through static calls and not through this fixture, so they are
        // reset here to keep one test's payment out of the next.
        AdvanceBillLogic::scanPayInFlight() = false;
        AdvanceBillLogic::lastRequestPayId().reset();
        AdvanceTest::TearDown();
    }

    AdvanceBillLogic &bill() { return *AdvanceBillLogic::find(); }

    // The server prices the next calculation (of the cart or the bill) at `total` for these lines.
    void priceNext(qint64 total, nlohmann::ordered_json lines = nlohmann::ordered_json::array())
    {
        // The answer must be numbered above the cart's current seqId even when the clock has not
        // moved: with both at 5000 it carries 5001.
        const qint64 seq = std::max(nowMs(), cart().seqId + 1);
        answerCalculation(seq, {{"goodsList", lines},
                                {"allStatisticGoods", {{"allGoodsNum", int(lines.size())}, {"allRealPriceSum", total},
                                                       {"allDiscountPriceTotalSum", 0}}},
                                {"orderRealAmt", total}});
    }
    // Two goods in the cart, priced `total` by the server.
    void twoGoodsPriced(qint64 total)
    {
        nlohmann::ordered_json one = serverLine("noodle", "n-s", 1, 1200);
        priceNext(1200, nlohmann::ordered_json::array({one}));
        SellingCartPorts::payFirst()->addGoodsList(advanceLine("noodle", "n-s"));
        // The first answer has to land before the second is priced, since priceNext() reads the
        // cart's seqId. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(until([&] { return bill().orderRealAmt == 1200; }));
        // Rice takes the rest of the total: 3100 leaves 1900.
        nlohmann::ordered_json two = serverLine("rice", "r-1", 1, total - 1200);
        // The newest line comes first, so tests find rice at index 0.
        priceNext(total, nlohmann::ordered_json::array({two, one}));
        SellingCartPorts::payFirst()->addGoodsList(advanceLine("rice", "r-1"));
        ASSERT_TRUE(until([&] { return bill().orderRealAmt == total && cart().goodsList.size() == 2; }));
    }
    static FakeReply submitted(const char *orderId)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", orderId}});
    }
    static FakeReply paid(const char *status, qint64 amount, const char *payId, const char *payType = "1")
    {
        // The order is B1 whatever id submitted() gave. Amounts are in hundredths: 2100 is shown
        // as 21.00.
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"amount", amount}, {"busiOrderId", "B1"}, {"payAmount", amount},
                                                {"payId", payId}, {"payStatus", status}, {"payType", payType},
                                                {"paymentNameId", "C1"}}}});
    }
    static PayTypeInfo method(const char *kind, const char *id, const char *name, bool autoFinish = true)
    {
        PayTypeInfo m;
        m.paymentType = QString::fromLatin1(kind);
        m.id = QString::fromLatin1(id);
        m.paymentName = QString::fromUtf8(name);
        m.autoFinishOrder = autoFinish;
        return m;
    }

    // ---- the dialogs as the cashier sees them ----
    static AppNavigator &nav() { return AppNavigator::instance(); }
    static QString topView()
    {
        const NavEntry &top = nav().stack().last();
        // "OrderShortCode.qml" gives "OrderShortCode"; a page on top gives an empty string.
        return top.dialog ? top.source.fileName().section(u'.', 0, 0) : QString();
    }
    bool untilTopView(const QString &view)
    {
        return until([&] {
            stage.processEvents();
            return topView() == view;
        });
    }
    bool untilNoDialog()
    {
        return until([&] {
            stage.processEvents();
            return topView().isEmpty();
        });
    }
    bool tap(const QString &objectName)
    {
        stage.processEvents();
        return stage.click(objectName);
    }
    void pump()
    {
        // For checks that nothing happened, where there is no condition to poll: at least 50 ms of
        // real time.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(5);
            stage.processEvents();
        }
    }
    nlohmann::ordered_json bodyOf(const QString &path, int index) const
    {
        // The request must already have arrived, and an empty or malformed body makes parse()
        // throw.
        return nlohmann::ordered_json::parse(server.requestsTo(path).at(index).body.toStdString());
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }

    // Outlives TearDown() and is destroyed before the members of AdvanceTest.
    QmlHarness stage;
};
