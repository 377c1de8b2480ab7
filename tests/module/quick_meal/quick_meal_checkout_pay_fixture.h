#pragma once

// The fast-food payment engine on the fast-food stage: the fast-food fixture (fake merchant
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

class QuickMealPayStageTest : public QuickMealStageTest {
protected:
    static inline const QString submitPath = QStringLiteral("/shop/tessaryBusi/v1/submitOrder");
    static inline const QString firstPayPath = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
    static inline const QString finishPath = QStringLiteral("shop/tessaryBusi/v1/finishOrder");
    static inline const QString closeOrderPath = QStringLiteral("shop/tessaryBusi/v1/closeOrder");
    static inline const QString refundPath = QStringLiteral("shop/tessaryBusi/v1/refundV2");
    static inline const QString couponPreparePath = QStringLiteral("shop/tessaryBusi/v1/couponPrepare");

    void SetUp() override;
    void TearDown() override;

    // What the stage draws: the navigator's dialogs alone, or (a flow) the program's root view.
    virtual QUrl stageUrl() const;

    // A cart of one line costing `total` fen.
    void cartOf(qint64 total);
    static FakeReply submitted(const char *orderId);
    static FakeReply paid(const char *status, qint64 amount, const char *payId, const char *payType = "1");
    static PayTypeInfo method(const char *kind, const char *id, const char *name, bool autoFinish = true);
    static PayTypeInfo builtInCash(bool autoFinish = true);
    static PayRowsInfo paidRow(const char *payId, const char *payType, qint64 amount);
    // A submitted order B1 of `total` with a paid row of `paidAmount` (none for 0).
    void openOrder(qint64 total, qint64 paidAmount, const char *payType = "1");
    void attachMember(const char *memberId, qint64 balance, const char *isSetPwd = "0");

    // ---- the screen as the cashier sees it ----
    static AppNavigator &nav();
    static QString topView();
    bool untilTopView(const QString &view);
    void pump();
    void closeDialogs();
    // Back to an empty cart with no order, for the next order of a case: the dialogs closed, the
    // pay flags, requests and toasts cleared.
    void resetOrder();
    QList<nlohmann::ordered_json> bodies(const QString &path) const;
    // The commission picker's tiles (of the first `count`) drawn with the chosen one's thick border.
    QList<int> markedStaffTiles(int count);
    QStringList toastTexts() const;

    QmlHarness stage;
};
