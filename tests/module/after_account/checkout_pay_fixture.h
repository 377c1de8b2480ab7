#pragma once

// The dine-in checkout's payments as a cashier makes them, with the dialogs answered on the
// navigator: a checkout with its bill read from the fake merchant server, the shop's pay methods,
// a tap on a method followed to the end of its flow, and the dialogs and requests it leaves. The
// checkout stands on its own stage; a flow through the program's wiring overrides installWiring().
#include "checkout_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/after_account/after_account_on_account.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/manager/common_data_manager.h"
#include "fake_audio_output.h"
#include "fake_scan_pay_wait_dialog.h"
#include "post_order_paths.h"

#include <QFileInfo>
#include <QTest>

namespace checkout_pay_fixture {

inline const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/revokePostOrderPay");

inline CheckoutJson bill(qint64 total, CheckoutJson lines = CheckoutJson::array({checkoutLineJson("宫保鸡丁", 8650, 1)}))
{
    return {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", total}, {"goodsAmount", total},
            {"totalAmount", total}};
}

inline CheckoutJson row(const char *status, qint64 amount, const char *payId, const char *payType = "1")
{
    CheckoutJson r = {{"amount", amount}, {"payId", payId}, {"orderPayId", std::string("O-") + payId},
                      {"payType", payType}, {"busiOrderId", "B12"}};
    if (status)
        r["payStatus"] = status;
    return r;
}

inline FakeReply paid(CheckoutJson r) { return FakeReply::envelope("00", "ok", {{"payResponse", r}}); }

inline std::shared_ptr<PayTypeInfo> method(const char *id, const char *type, const char *name, const char *cashBox = "0")
{
    auto m = std::make_shared<PayTypeInfo>();
    m->id = QString::fromLatin1(id);
    m->paymentType = QString::fromLatin1(type);
    m->paymentName = QString::fromUtf8(name);
    m->cashBoxOpen = QString::fromLatin1(cashBox);
    return m;
}

// Stands in for the on-account dialogs: gives the choice set and keeps the tables it was asked for.
struct FakeOnAccount final : AfterAccountOnAccount {
    std::optional<Choice> answer;
    QStringList tables;
    QCoro::Task<std::optional<Choice>> choose(PayTypeInfo, qint64, QString tableId) override
    {
        tables << tableId;
        co_return answer;
    }
};

struct PayTest : CheckoutTest {
    FakeOnAccount onAccount;
    // The clips of the payment announcements heard so far.
    static QStringList voices() { return FakeAudio::instance().clips(); }
    // No scan-pay wait dialog opens unless a test stands one in.
    FakeScanPayWaitDialog scanWaitDialog;
    QList<ScanPayWaitDialog::QueryCallback> &queries = scanWaitDialog.queries;
    QList<WaitScanPayDialogEvent> scanEvents;
    EventSubscription scanSubscription;

    void SetUp() override
    {
        FakeAudio::install();
        CheckoutTest::SetUp();
        AfterAccountCashierLogic::_isScanPaying = false;
        AfterAccountCashierLogic::_lastPaidRequestPayId.clear();
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        AfterAccountOnAccount::set(&onAccount);
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{
            method("c1", "1", "现金", "1"), method("s1", "2", "扫码"), method("m1", "3", "会员"),
            method("k1", "8", "挂账"), method("e1", "10", "EMS"), method("x1", "99", "其他")});
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array()}}));
        scanSubscription = EventBusUtil::listen<WaitScanPayDialogEvent>(
            [this](const WaitScanPayDialogEvent &e) { scanEvents << e; }, nullptr);
    }
    void TearDown() override
    {
        scanSubscription.cancel();
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        AfterAccountOnAccount::set(nullptr);
        CheckoutTest::TearDown();
    }
    void openBill(qint64 total, CheckoutJson lines = CheckoutJson::array({checkoutLineJson("宫保鸡丁", 8650, 1)}))
    {
        open();
        answerPreview(bill(total, lines));
        preview();
        ASSERT_EQ(checkout->totalAmount, total);
    }
    // The checkouts' scan-pay wait dialog stood in for: it opens, keeps its query and stays open.
    void standInScanWaitDialog() { scanWaitDialog.opens = true; }
    PayTypeInfo pm(int i) const { return *CommonDataManager::instance().shopPaymentList()->at(i); }
    // A tap on method `i`, followed to the end of its flow: a dialog's answer resumes the flow on
    // a later turn of the event loop, and a tap while a flow runs is dropped.
    Pending<bool> tapMethod(int i)
    {
        return start([](AfterAccountCashierLogic *c, PayTypeInfo m) -> QCoro::Task<bool> {
            co_await c->toPay(m);
            co_return true;
        }(checkout.get(), pm(i)));
    }

    // The open dialogs whose view is `view` (file name without ".qml").
    QList<NavEntry> dialogs(const QString &view) const
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && (QFileInfo(e.source.path()).baseName() == view
                             || e.arguments.value(QStringLiteral("dialogTitle")).toString() == view))
                out << e;
        return out;
    }
    bool waitDialog(const QString &view) { return until([&] { return !dialogs(view).isEmpty(); }, 5000); }
    bool answer(const QString &view, const QVariant &result = QVariant())
    {
        if (!waitDialog(view))
            return false;
        return AppNavigator::instance().closeDialog(dialogs(view).last().id, result);
    }
    QList<CapturedRequest> sent(const QString &path) const { return server.requestsTo(path); }
    CheckoutJson body(const QString &path, int i = -1) const
    {
        const QList<CapturedRequest> all = sent(path);
        return CheckoutJson::parse(all.at(i < 0 ? all.size() - 1 : i).body.toStdString());
    }
    void settle(int ms = 150) { QTest::qWait(ms); }
};

} // namespace checkout_pay_fixture
