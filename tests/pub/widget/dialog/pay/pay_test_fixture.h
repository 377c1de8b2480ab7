#pragma once

// The payment dialogs as a checkout opens them: the dialog rows on a stage that draws the
// navigator's dialogs, the fake merchant server and fake clock, recorded toasts, and recording
// checkout ports registered under the checkouts' class names.

#include "pub/widget/dialog/dialog_test_support.h"
#include "counting_access_manager.h"
#include "mock_checkout_ports.h"
#include "net/net_test_fixture.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QTest>
#include <gmock/gmock.h>

using PayJson = nlohmann::ordered_json;
using ::testing::NiceMock;

inline QCoro::Task<void> payFixtureDone() { co_return; }

struct PayDialogTest : PipelineTest {
    static constexpr int checkoutOwner = 9044;
    RecordingToastPresenter toasts;
    QmlHarness harness;
    NiceMock<MockAdvanceBillPort> *advance = nullptr;
    NiceMock<MockAfterAccountCashierPort> *dineIn = nullptr;
    NiceMock<MockQuickMealCheckoutPort> quickMeal;

    void SetUp() override
    {
        CountingAccessManager::install(true);
        PipelineTest::SetUp();
        Messages::install();
        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"),
                                            [] { return new NiceMock<MockAdvanceBillPort>; });
        ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"),
                                            [] { return new NiceMock<MockAfterAccountCashierPort>; });
        harness.setWindowSize(QSize(1920, 1080));
        ASSERT_TRUE(harness.load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"))))
            << harness.lastErrors().join('\n').toStdString();
        // The stage's overlay draws toasts from now on; the recorder takes them instead.
        AppToast::setPresenter(&toasts);
    }
    void TearDown() override
    {
        CheckoutPorts::clearQuickMealCheckout(&quickMeal);
        ControllerRegistry::instance().releaseOwner(checkoutOwner);
        // The registry lets its controllers go with deleteLater: delete the recording ports now,
        // so their expectations are checked within the case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OverlayManager::instance().closeAll();
        PipelineTest::TearDown();
        CountingAccessManager::install(false);
    }

    // The pay-first counter is open with that order and pay list.
    MockAdvanceBillPort &openPayFirst(const QString &orderId, bool payListEmpty = true)
    {
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.put(QStringLiteral("AdvanceBillLogic"), QString(), checkoutOwner);
        advance = dynamic_cast<NiceMock<MockAdvanceBillPort> *>(registry.find(QStringLiteral("AdvanceBillLogic")));
        ON_CALL(*advance, busiOrderId()).WillByDefault(::testing::Return(orderId));
        ON_CALL(*advance, payListIsEmpty()).WillByDefault(::testing::Return(payListEmpty));
        return *advance;
    }
    MockAfterAccountCashierPort &openDineIn()
    {
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.put(QStringLiteral("AfterAccountCashierLogic"), QString(), checkoutOwner);
        dineIn = dynamic_cast<NiceMock<MockAfterAccountCashierPort> *>(
            registry.find(QStringLiteral("AfterAccountCashierLogic")));
        ON_CALL(*dineIn, preOrderInfo(::testing::_, ::testing::_)).WillByDefault([](bool, bool) {
            return payFixtureDone();
        });
        return *dineIn;
    }

    static AppNavigator &nav() { return AppNavigator::instance(); }
    // The dialog class of the top navigator entry (a dialog's view file name); empty when the
    // page is on top.
    static QString topView()
    {
        const NavEntry &top = nav().stack().last();
        return top.dialog ? top.source.fileName().section(u'.', 0, 0) : QString();
    }
    static QVariantMap topArguments() { return nav().stack().last().arguments; }

    // One poll answer of the pay-first status query / the dine-in result query.
    static FakeReply payStatus(const char *status, const char *payId = "P1", qint64 amount = 1800)
    {
        return FakeReply::envelope("00", "ok",
                                   {{"detail", {{"amount", amount}, {"payId", payId}, {"payStatus", status},
                                                {"payType", "3"}, {"paymentNameId", "PN3"}}}});
    }
    static FakeReply payResult(const char *status, const char *orderPayId = "OP1")
    {
        PayJson row = {{"amount", 2600}, {"orderPayId", orderPayId}, {"payStatus", status}, {"payType", "4"},
                       {"paymentNameId", "PN4"}};
        return FakeReply::envelope("00", "ok", {{"payResponse", row}});
    }

    // One second of the fake clock; then the event loop runs until `requests` queries to `path`
    // have arrived and been answered.
    void tick(const QString &path, int requests)
    {
        clock.advance(1000);
        ASSERT_TRUE(until([&] { return server.requestsTo(path).size() >= requests; })) << "query " << requests;
        settle();
    }
    // Runs the event loop until every request sent has been answered and its answer handled, but
    // those the server holds back (real time for the sockets only).
    void settle()
    {
        ASSERT_TRUE(until([&] {
            harness.processEvents();
            return CountingAccessManager::openReplies() == server.heldCount();
        })) << CountingAccessManager::openReplies() << " replies open, " << server.heldCount() << " held";
        harness.processEvents();
    }
    // Taps the item of that objectName on the stage; false when there is none.
    bool tap(const char *name)
    {
        harness.processEvents();
        QQuickItem *item = harness.find(QString::fromLatin1(name));
        return item && harness.click(item);
    }
    bool untilTopView(const QString &view)
    {
        return until([&] {
            harness.processEvents();
            return topView() == view;
        });
    }
    PayJson bodyOf(const QString &path, int index) const
    {
        return PayJson::parse(server.requestsTo(path).at(index).body.toStdString());
    }
};

inline const QString payStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
inline const QString payResultPath = QStringLiteral("shop/tessaryBusi/v1/queryPayResult");
