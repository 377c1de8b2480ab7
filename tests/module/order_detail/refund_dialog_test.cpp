// The refund dialog opened through its entry on the dialog stage, with its real controller on the
// fake merchant server: what each tab sends, the delivery-platform path, an empty partial
// selection, the deposit rules (the partial tab turned into a reverse settlement, the whole refund
// confirmed first), the print choices and their absence, one request per confirm, and its
// pictures in both languages.
#include "dialog_stage_fixture.h"

#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "pub/get_logic/local_remark_logic.h"
#include <QPointer>

#include <QQuickItem>
#include "shared_process.h"

namespace refund_dialog_test {

const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kFees = QStringLiteral("shop/tessaryBusi/v1/orderFee");
const QString kFull = QStringLiteral("shop/tessaryBusi/v1/orderRefund");
const QString kPart = QStringLiteral("shop/tessaryBusi/v1/partRefund");
const QString kDelivery = QStringLiteral("/shop/tessaryBusi/v1/JDPartRefundOrder");
const QString kRemarks = QStringLiteral("shop/shopManage/v1/shopRemarkList");

// Records which permissions were asked for and refuses them all, so a flow stops at its gate.
class RefusingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return false;
    }
    QList<StaffPermissionType> asked;
};

struct Opening {
    const char *deliveryType = nullptr;
    std::optional<bool> isShowPrintRefund = true;
    std::optional<bool> isSelectRefundGoods = true;
    const char *payType = "a";
};

class RefundDialogTest : public FeatureStageTest {
protected:
    RefundDialogTest() : FeatureStageTest("order_detail") {}
    RefusingGate gate;
    std::shared_ptr<EntryOutcome> outcome;
    // What the deposit alert was asked, and what it answers.
    QStringList alerts;
    bool alertAnswer = false;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        OrderDetailDepositHooks::instance().showOrderRefundAlert = [this](QString title, QString text,
                                                                         QString heading) -> QCoro::Task<bool> {
            alerts << title + QLatin1Char('|') + text + QLatin1Char('|') + heading;
            co_return alertAnswer;
        };
        server.setReply(kGoods, FakeReply::envelope("00", QString(),
                                                    Json{{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                                {"skuNum", 2}, {"payPrice", "650"}},
                                                                               {{"goodsId", "G2"}, {"spuName", "可乐"},
                                                                                {"skuNum", 1}, {"payPrice", "300"}}})}}));
        server.setReply(kFees, FakeReply::envelope("00", QString(), Json{{"detail", {{"orderFeeItemVOList", Json::array()}}}}));
    }
    void TearDown() override
    {
        OrderDetailDepositHooks::instance().showOrderRefundAlert = nullptr;
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    void presets()
    {
        server.setReply(kRemarks, FakeReply::envelope("00", QString(),
                                                      Json{{"rows", {{{"remarkTypeId", "SRT2022030700000007"},
                                                                      {"shopRemarks", Json::array({{{"remark", "菜品质量问题"}},
                                                                                                   {{"remark", "顾客不想要了"}},
                                                                                                   {{"remark", "上菜太慢"}}})}}}}}));
        QCoro::waitFor(LocalRemarkLogic::to()->getRemark());
    }
    // Opens the dialog as the order detail does and waits until its goods are shown.
    void open(const Opening &o = {})
    {
        OrderDetailDialogs::RefundInputs inputs;
        inputs.orderNo = QStringLiteral("NO1");
        if (o.deliveryType)
            inputs.deliveryType = QString::fromLatin1(o.deliveryType);
        inputs.refundableAmount = 1600;
        inputs.paymentNameVoList = QVariantList{QVariantMap{{QStringLiteral("paymentName"), QStringLiteral("现金")},
                                                            {QStringLiteral("payType"), QString::fromLatin1(o.payType)}}};
        if (o.isShowPrintRefund)
            inputs.isShowPrintRefund = *o.isShowPrintRefund;
        if (o.isSelectRefundGoods)
            inputs.isSelectRefundGoods = *o.isSelectRefundGoods;
        outcome = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(OrderDetailDialogs::refundDialog, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("refundDialog"));
        ASSERT_TRUE(harness->waitFor([&] {
            RefundDialogLogic *logic = openedLogic();
            return logic && logic->hasGoods() && !harness->find(QStringLiteral("requestLoading"));
        }));
    }
    // The controller the open dialog was made with.
    RefundDialogLogic *openedLogic() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("refundDialog"));
        return dialog ? qobject_cast<RefundDialogLogic *>(dialog->property("logic").value<QObject *>()) : nullptr;
    }
    QStringList keysOf(const QString &path) const
    {
        QStringList keys;
        const Json body = lastBody(path.toLatin1().constData());
        for (const auto &[key, value] : body.items())
            keys << QString::fromStdString(key);
        return keys;
    }
    int sentRefunds() const
    {
        return int(server.requestsTo(kFull).size() + server.requestsTo(kPart).size() + server.requestsTo(kDelivery).size());
    }
    bool onPartialTab() const
    {
        QQuickItem *pages = harness->find(QStringLiteral("refundPages"));
        return pages && pages->property("currentIndex").toInt() == 1;
    }
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// Each tab sends its request with its keys in order; a delivery order goes to the delivery
// platform's partial refund from either tab. Success shows one toast and closes with true.
TEST_F(RefundDialogTest, EachTabSendsItsRefundAndClosesWithTrue)
{
    struct Case {
        const char *name;
        const char *deliveryType;
        bool partial;
        QString path;
        QStringList keys;
    };
    const QStringList partKeys{"busiOrderId", "remark", "refundGoods", "amount", "allSelected", "refundFees",
                               "isPrintRefundGoods", "isPrintRefundOrder"};
    const QStringList deliveryKeys{"busiOrderId", "remark", "goodsList", "amount", "allSelected"};
    const Case cases[] = {
        {"whole", nullptr, false, kFull, {"busiOrderId", "remark", "isPrintRefundGoods", "isPrintRefundOrder"}},
        {"partial, one line", nullptr, true, kPart, partKeys},
        {"delivery, whole tab", "4", false, kDelivery, deliveryKeys},
        {"delivery, partial tab", "4", true, kDelivery, deliveryKeys},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        Opening o;
        o.deliveryType = c.deliveryType;
        open(o);
        if (c.partial) {
            tap("refundTab1");
            ASSERT_TRUE(harness->waitFor([&] { return onPartialTab(); }));
            ASSERT_TRUE(shown("partRefundBox1"));
            tap("partRefundBox1");
        }
        // The custom reason follows the chosen one (none here), trimmed.
        typeKeys("refundRemark", QStringLiteral(" late "));
        const int before = int(server.requestsTo(c.path).size());
        tap("refundConfirm");
        ASSERT_TRUE(closed(outcome));
        ASSERT_EQ(int(server.requestsTo(c.path).size()), before + 1);
        EXPECT_EQ(keysOf(c.path), c.keys);
        const Json body = lastBody(c.path.toLatin1().constData());
        EXPECT_EQ(body["busiOrderId"], "NO1");
        EXPECT_EQ(body["remark"], "late");
        if (c.partial) {
            EXPECT_EQ(body[c.deliveryType ? "goodsList" : "refundGoods"], Json::parse(R"([{"goodsId":"G2","num":1,"itemId":null}])"));
            EXPECT_EQ(body["amount"], 300);
            EXPECT_EQ(body["allSelected"], "0");
        } else if (c.deliveryType) {
            EXPECT_EQ(body["allSelected"], "1") << "the whole tab of a delivery order refunds everything";
            EXPECT_EQ(body["amount"], 1600);
        }
        ASSERT_TRUE(outcome->value.has_value());
        EXPECT_TRUE(outcome->value->toBool());
        EXPECT_EQ(toastTexts(), QStringList{Messages::text("refundSuccess")});
        noWarnings();
    }
}

// Confirming the partial tab with nothing selected says so and sends nothing; the dialog stays.
// Cancelled, it goes with the controller made for it.
TEST_F(RefundDialogTest, APartialRefundOfNothingSendsNothing)
{
    load();
    open();
    const QPointer<RefundDialogLogic> made = openedLogic();
    ASSERT_FALSE(made.isNull());
    tap("refundTab1");
    ASSERT_TRUE(harness->waitFor([&] { return onPartialTab(); }));
    tap("refundConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("selectRefundProduct")});
    harness->processEvents();
    EXPECT_EQ(sentRefunds(), 0);
    EXPECT_FALSE(outcome->done);
    tap("refundCancel");
    ASSERT_TRUE(closed(outcome));
    EXPECT_FALSE(outcome->value.has_value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made.isNull()) << "the opening's controller goes with its dialog";
    noWarnings();
}

// An order paid from a deposit: the partial tab snaps back to the whole tab and offers the reverse
// settlement; declined, the dialog stays on the whole tab; confirmed, the dialog closes without a
// result and the reverse settlement starts (at its permission). The whole refund is confirmed
// first, and declining it sends nothing.
TEST_F(RefundDialogTest, ADepositOrderIsRefundedWholeOrReverseSettled)
{
    load();
    const QString partialAlert = Messages::text("reverse_btn_title") + QLatin1Char('|')
                                 + Messages::text("earnest_money_order_refund_partial_tips") + QLatin1Char('|');
    Opening deposit;
    deposit.payType = "q";
    open(deposit);
    alertAnswer = false;
    tap("refundTab1");
    ASSERT_TRUE(harness->waitFor([&] { return alerts.size() == 1; }));
    EXPECT_EQ(alerts.first(), partialAlert);
    harness->processEvents();
    EXPECT_FALSE(onPartialTab());
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(gate.asked.isEmpty());

    // The whole refund asks first; declined, nothing goes out.
    tap("refundConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return alerts.size() == 2; }));
    EXPECT_EQ(alerts.last(), Messages::text("earnest_money_order_refund_all_confirm_title") + QLatin1Char('|')
                                 + Messages::text("earnest_money_order_refund_all_tips") + QLatin1Char('|')
                                 + Messages::text("earnest_money_order_refund_important_title"));
    harness->processEvents();
    EXPECT_EQ(sentRefunds(), 0);

    alertAnswer = true;
    tap("refundTab1");
    ASSERT_TRUE(closed(outcome));
    EXPECT_FALSE(outcome->value.has_value());
    ASSERT_TRUE(harness->waitFor([&] { return !gate.asked.isEmpty(); }));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderFinishOrderReverse});
    EXPECT_EQ(sentRefunds(), 0);

    // Confirmed, the whole refund goes out.
    open(deposit);
    tap("refundConfirm");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(server.requestsTo(kFull).size(), 1);
    noWarnings();
}

// Without the print choices no box is shown: the goods ticket is sent as not wanted, the receipt
// as last stored. With them, the boxes start from the stored choices and store every change.
TEST_F(RefundDialogTest, ThePrintChoicesAreOfferedOnlyWhenTheOrderAllowsThem)
{
    load();
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::spRefundPrintOrder), true));
    QCoro::waitFor(LocalRepository::instance().saveRefundPrintGoodsTicketFlag(true));
    Opening plain;
    plain.isShowPrintRefund = std::nullopt;
    open(plain);
    EXPECT_EQ(harness->find(QStringLiteral("refundPrintGoods")), nullptr);
    tap("refundConfirm");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(lastBody(kFull.toLatin1().constData())["isPrintRefundGoods"], "0");
    EXPECT_EQ(lastBody(kFull.toLatin1().constData())["isPrintRefundOrder"], "1");

    open();
    ASSERT_TRUE(shown("refundPrintGoods"));
    EXPECT_TRUE(harness->find(QStringLiteral("refundPrintGoods"))->property("checked").toBool());
    tap("refundPrintOrder");
    EXPECT_TRUE(harness->waitFor([] { return SpManager::getBool(QString::fromLatin1(SpKeys::spRefundPrintOrder), true) == false; }));
    tap("refundConfirm");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(lastBody(kFull.toLatin1().constData())["isPrintRefundGoods"], "1");
    EXPECT_EQ(lastBody(kFull.toLatin1().constData())["isPrintRefundOrder"], "0");
    noWarnings();
}

// Two quick taps on confirm while the first refund is on its way send one request.
TEST_F(RefundDialogTest, TwoQuickConfirmsSendOneRequest)
{
    load();
    server.setReply(kFull, FakeReply::held(FakeReply::envelope("00", "ok")));
    open();
    tap("refundConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    tap("refundConfirm");
    harness->processEvents();
    server.releaseHeld();
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(server.requestsTo(kFull).size(), 1);
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("refundSuccess")});
    noWarnings();
}

// Both tabs with the reasons and the print choices, as a shop manager sees them.
TEST_F(RefundDialogTest, BothTabsInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        presets();
        open();
        snapshotIn("module/order_detail", "refund_dialog_whole", language, country);
        tap("refundTab1");
        ASSERT_TRUE(harness->waitFor([&] { return onPartialTab(); }));
        tap("partRefundBox0");
        snapshotIn("module/order_detail", "refund_dialog_partial", language, country);
        noWarnings();
        tap("refundClose");
        ASSERT_TRUE(closed(outcome));
    }
}

} // namespace refund_dialog_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(RefundDialogTest);
