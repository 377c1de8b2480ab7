#pragma once

// The fast-food payment engine with the program's wiring: the fast-food fixture (fake merchant
// server, still clock, recorders) plus a stage that draws the navigator's dialogs, scripted
// server answers for the order's life (submission, payment, finish, close) and helpers that set
// up an order as a cashier meets it.

#include "quick_meal_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/member/member_information_logic.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "pub/manager/common_data_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "qml/qml_harness.h"
#include "utils/app_toast.h"

#include <QQuickItem>
#include <QTest>

class QuickMealPayTest : public QuickMealTest {
protected:
    static inline const QString submitPath = QStringLiteral("/shop/tessaryBusi/v1/submitOrder");
    static inline const QString firstPayPath = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
    static inline const QString finishPath = QStringLiteral("shop/tessaryBusi/v1/finishOrder");
    static inline const QString closeOrderPath = QStringLiteral("shop/tessaryBusi/v1/closeOrder");
    static inline const QString refundPath = QStringLiteral("shop/tessaryBusi/v1/refundV2");
    static inline const QString couponPreparePath = QStringLiteral("shop/tessaryBusi/v1/couponPrepare");

    void SetUp() override
    {
        QuickMealTest::SetUp();
        QuickMealCheckoutPayUtils::resetFlags();
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
        AppNavigator::instance().start(QStringLiteral("/login"));
        MessagesController::instance().addEngine(&stage.engine());
        stage.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(stage.load(stageUrl())) << stage.lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        // A calculation answered for an older request is taken without changing the cart: the
        // cases set the amounts themselves.
        server.setReply(QString::fromLatin1(orderViewPath),
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            {{"detail", {{"seqId", -1}, {"goodsList", nlohmann::ordered_json::array()}}}}));
        server.setReply(submitPath, submitted("B1"));
        server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
        server.setReply(closeOrderPath, FakeReply::envelope(QStringLiteral("00")));
        server.setReply(refundPath, FakeReply::envelope(QStringLiteral("00")));
        // The plate question is answered once for the order.
        checkout().setIsSkip(true);
    }
    void TearDown() override
    {
        QuickMealCheckoutPayUtils::resetFlags();
        UserInfoManager::instance().commissionStaff.reset();
        QuickMealTest::TearDown();
    }

    // What the stage draws: the navigator's dialogs alone, or (a flow) the program's root view.
    virtual QUrl stageUrl() const { return QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml")); }

    // A cart of one line costing `total` fen.
    void cartOf(qint64 total)
    {
        cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 1)});
        cart().setOrderRealAmt(total);
    }
    static FakeReply submitted(const char *orderId)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", orderId}});
    }
    static FakeReply paid(const char *status, qint64 amount, const char *payId, const char *payType = "1")
    {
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
        m.paymentName = QString::fromLatin1(name);
        m.autoFinishOrder = autoFinish;
        return m;
    }
    static PayTypeInfo builtInCash(bool autoFinish = true)
    {
        PayTypeInfo m = CommonDataManager::instance().cashPayType();
        m.autoFinishOrder = autoFinish;
        return m;
    }
    static PayRowsInfo paidRow(const char *payId, const char *payType, qint64 amount)
    {
        PayRowsInfo row;
        row.amount = amount;
        row.payId = QString::fromLatin1(payId);
        row.busiOrderId = QStringLiteral("B1");
        row.payType = QString::fromLatin1(payType);
        row.status = QStringLiteral("2");
        return row;
    }
    // A submitted order B1 of `total` with a paid row of `paidAmount` (none for 0).
    void openOrder(qint64 total, qint64 paidAmount, const char *payType = "1")
    {
        cartOf(total);
        checkout().setBusiOrderId(QStringLiteral("B1"));
        if (paidAmount > 0)
            QCoro::waitFor(QuickMealCheckoutPayUtils::addPayList(paidRow("P0", payType, paidAmount), false));
    }
    void attachMember(const char *memberId, qint64 balance, const char *isSetPwd = "0")
    {
        MemberInfo info;
        info.memberId = QString::fromLatin1(memberId);
        info.tel = QStringLiteral("13800000001");
        info.countryDialCode = QStringLiteral("86");
        info.balanceSum = balance;
        info.isSetPwd = QString::fromLatin1(isSetPwd);
        DetailMemberEntity entity;
        entity.data = info;
        DetailInquiryEntity inquiry;
        inquiry.entity = entity;
        MemberInformationLogic::to()->setDetailMemberEntity(inquiry, false);
    }

    // ---- the screen as the cashier sees it ----
    static AppNavigator &nav() { return AppNavigator::instance(); }
    static QString topView()
    {
        const NavEntry &top = nav().stack().last();
        if (!top.dialog)
            return QString();
        const QString title = top.arguments.value(QStringLiteral("dialogTitle")).toString();
        return title.isEmpty() ? top.source.fileName().section(u'.', 0, 0) : title;
    }
    bool untilTopView(const QString &view)
    {
        return until([&] {
            stage.processEvents();
            return topView() == view;
        });
    }
    void pump()
    {
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(5);
            stage.processEvents();
        }
    }
    void closeDialogs()
    {
        while (nav().stack().size() > 1 && nav().stack().last().dialog)
            nav().pop();
        pump();
    }
    QList<nlohmann::ordered_json> bodies(const QString &path) const
    {
        QList<nlohmann::ordered_json> out;
        for (const CapturedRequest &r : server.requestsTo(path))
            out << nlohmann::ordered_json::parse(r.body.toStdString());
        return out;
    }
    // The commission picker's tiles (of the first `count`) drawn with the chosen one's thick border.
    QList<int> markedStaffTiles(int count)
    {
        stage.processEvents();
        QList<int> out;
        for (int i = 0; i < count; ++i) {
            QQuickItem *tile = stage.find(QStringLiteral("quickMealPersonSelectTile%1").arg(i));
            if (tile && tile->property("border").value<QObject *>()->property("width").toReal() > 1.5)
                out << i;
        }
        return out;
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }

    QmlHarness stage;
};
