#pragma once

// A payment whose reply is lost on the pay-first roads (the counter and fast food), one table for
// both: each pay kind that sends a payment request, the status questions' answers lost once, twice
// or for the whole wait, on a fresh connection and on one kept alive. The card terminal sends no
// payment request on these roads (its kind is refused before anything is sent).
//
// Through the program's wiring and the real dialogs against the fake merchant server and the fake
// clock: the payment reaches the server once, the road asks about it by its request id on its wait
// dialog's schedule and ends paid once with no failure dialog left, or keeps it as unresolved when
// no answer comes for the whole wait; a new payment of the order is then refused and the payment
// asked about again.

#include "global/module/lost_scan_reply_table.h"
#include "idle_clock.h"
#include "merchant_replies.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "net/api_client_manager.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pay_first_lost {

enum class Kind { cash, scan, memberBalance, points, onAccount, voucher };
enum class Times { once, twice, wholeSchedule };

struct Case {
    Kind kind;
    Times times;
    bool freshConnection;
};

inline const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::cash: return "cash";
    case Kind::scan: return "scan";
    case Kind::memberBalance: return "memberBalance";
    case Kind::points: return "points";
    case Kind::onAccount: return "onAccount";
    case Kind::voucher: return "voucher";
    }
    return "";
}

inline std::string caseName(const testing::TestParamInfo<Case> &info)
{
    const Case &c = info.param;
    const char *times = c.times == Times::once ? "lostOnce" : c.times == Times::twice ? "lostTwice" : "lostForTheWholeSchedule";
    return std::string(kindName(c.kind)) + "_" + times + "_" + (c.freshConnection ? "fresh" : "keptAlive");
}

inline std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Kind kind : {Kind::cash, Kind::scan, Kind::memberBalance, Kind::points, Kind::onAccount, Kind::voucher})
        for (Times times : {Times::once, Times::twice, Times::wholeSchedule})
            for (bool fresh : {true, false})
                cases.push_back({kind, times, fresh});
    return cases;
}

// How many answers of the status questions the server loses.
inline int questionsLost(Times times) { return times == Times::once ? 0 : times == Times::twice ? 1 : 1000; }

// The questions a whole wait asks: the pay-status wait dialog on each tick while its counter stays
// above the quiet count; the scan-pay wait dialog once when the payment is handed to it and then
// at each second its rule names, until it gives up.
inline int wholeScheduleQuestions(bool scan)
{
    if (!scan)
        return WaitPaymentDialogState::startCount - WaitPaymentDialogState::lastQuietCount - 1;
    int questions = 1;
    for (int c = 1; ScanPayWaitDialogState::stepFor(c) != ScanPayWaitDialogState::Step::timeout; ++c)
        if (ScanPayWaitDialogState::stepFor(c) == ScanPayWaitDialogState::Step::query)
            ++questions;
    return questions;
}

// The table on one road. `Road` is the road's fixture with what the table asks of it:
// `statusPath`, `FirstPayArgs`, `firstPay(...)` and `scanPay(...)` as the road's flow calls them
// once its dialogs are answered, `openPaidOrder()` (a submitted order B1 of 3100 with one paid cash
// row of 1000), `payRows()` and `declineAsk()` (the cashier declines the question before a new
// payment, which closes it).
template <class Road>
class LostReplyTable : public Road, public testing::WithParamInterface<Case> {
protected:
    int lostQuestions = 0;
    std::string requestPayId;

    void serveLostPayment()
    {
        this->server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(Road::firstPayPath)) {
                requestPayId = nlohmann::ordered_json::parse(r.body.toStdString()).value("requestPayId", std::string());
                return FakeReply::drop();
            }
            if (r.path.endsWith(Road::statusPath)) {
                if (lostQuestions > 0) {
                    --lostQuestions;
                    return FakeReply::drop();
                }
                return Road::paid("2", 1000, "P9");
            }
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        this->server.setResponder({});
        Road::TearDown();
    }
    QStringList dialogViews()
    {
        this->stage.processEvents();
        return lost_scan::openDialogViews();
    }
    QString scanDialogContent()
    {
        QObject *state = lost_scan::scanPayDialogState();
        return state ? state->property("content").toString() : QString();
    }
    int questions() const { return int(this->server.requestsTo(Road::statusPath).size()); }
    // Sends a payment of 1000 of the kind as its flow sends it once its dialogs are answered.
    void pay(Kind kind)
    {
        typename Road::FirstPayArgs args;
        const QString request = QStringLiteral("C1-1700000000000-") + QString::number(int(kind));
        switch (kind) {
        case Kind::scan:
            this->scanPay(QStringLiteral("286912345678901234"), 1000, Road::method("2", "S1", "扫码", false));
            return;
        case Kind::cash:
            args.payType = PayType::cash;
            this->firstPay(CashierType::cash, 1000, Road::method("1", "C1", "现金", false), request, args);
            return;
        case Kind::memberBalance:
            args.payType = PayType::member;
            this->firstPay(CashierType::member, 1000, Road::method("3", "M1", "会员", false), request, args);
            return;
        case Kind::points:
            args.payType = PayType::jifen;
            args.scoreToAmt = 1000;
            args.useScore = 100;
            this->firstPay(CashierType::member, 0, Road::method("3", "M1", "会员", false), request, args);
            return;
        case Kind::onAccount:
            args.payType = PayType::onAccount;
            args.creditUserId = QStringLiteral("cu-1");
            args.token = QStringLiteral("tok-credit");
            this->firstPay(CashierType::onAccount, 1000, Road::method("8", "K1", "挂账", false), request, args);
            return;
        case Kind::voucher:
            args.payType = PayType::voucher;
            args.couponNum = 1;
            args.itemIdList = QStringList{QStringLiteral("i-1")};
            this->firstPay(CashierType::voucher, 1000, Road::method("5", "V1", "美团", false), request, args);
            return;
        }
    }

    void runCase()
    {
        const Case c = this->GetParam();
        const bool scan = c.kind == Kind::scan;
        lostQuestions = questionsLost(c.times);
        this->openPaidOrder();
        serveLostPayment();
        if (c.freshConnection)
            ApiClientManager::_resetForTests();
        pay(c.kind);
        ASSERT_TRUE(this->until([&] { return this->server.requestsTo(Road::firstPayPath).size() == 1 && !requestPayId.empty(); }));
        // The wait that follows shows that the payment is being checked.
        ASSERT_TRUE(this->until([&] {
            return scan ? scanDialogContent() == QStringLiteral("waiting")
                        : dialogViews().contains(QStringLiteral("AdvanceWaitPaymentDialog"));
        })) << dialogViews().join(u' ').toStdString() << " " << scanDialogContent().toStdString();

        if (c.times == Times::wholeSchedule) {
            ASSERT_TRUE(IdleClock::runOnEvents(this->clock, [&] {
                return scan ? scanDialogContent() == QStringLiteral("timeout")
                            : dialogViews().contains(QStringLiteral("PayQueryTimeoutDialog"));
            }, merchantRepliesPending, 120000)) << dialogViews().join(u' ').toStdString();
            IdleClock::settle();
            EXPECT_EQ(questions(), wholeScheduleQuestions(scan));
            for (const CapturedRequest &q : this->server.requestsTo(Road::statusPath))
                EXPECT_EQ(nlohmann::ordered_json::parse(q.body.toStdString())["requestPayId"], requestPayId);
            bool kept = false;
            for (const PendingPayment &p : PendingPaymentBook::all())
                kept = kept || p.requestPayId.toStdString() == requestPayId;
            EXPECT_TRUE(kept) << "the payment of unknown outcome is no longer kept";
            EXPECT_EQ(this->payRows(), 1);
            EXPECT_EQ(this->server.requestsTo(Road::firstPayPath).size(), 1);

            // A new payment of the order is refused: nothing is sent, and the road's wait dialog
            // asks about the unresolved payment again.
            while (!Road::topView().isEmpty())
                Road::nav().pop();
            const int askedBefore = questions();
            pay(Kind::cash);
            ASSERT_TRUE(this->untilTopView(QStringLiteral("AdvanceWaitPaymentDialog"))) << dialogViews().join(u' ').toStdString();
            ASSERT_TRUE(IdleClock::runOnEvents(this->clock, [&] { return questions() > askedBefore; }, merchantRepliesPending,
                                               120000));
            EXPECT_EQ(nlohmann::ordered_json::parse(this->server.requestsTo(Road::statusPath).last().body.toStdString())["requestPayId"],
                      requestPayId);
            EXPECT_FALSE(dialogViews().contains(QStringLiteral("CancelDialog")));
            EXPECT_EQ(this->server.requestsTo(Road::firstPayPath).size(), 1) << "a payment was sent while another was unresolved";
            return;
        }

        // Each question is answered (or lost) before the clock moves on to the wait's next tick.
        ASSERT_TRUE(IdleClock::runOnEvents(this->clock, [&] {
            const QStringList open = dialogViews();
            return this->payRows() == 2 && !open.contains(QStringLiteral("AdvanceWaitPaymentDialog"))
                   && !open.contains(QStringLiteral("WaitPayDialog2")) && !open.contains(QStringLiteral("PayFailedDialog"));
        }, merchantRepliesPending, 120000)) << dialogViews().join(u' ').toStdString() << " rows " << this->payRows();
        IdleClock::settle();
        const int asked = questions();
        // Asked once when only the payment's reply was lost, twice when the first answer was lost too.
        EXPECT_EQ(asked, c.times == Times::once ? 1 : 2);
        for (const CapturedRequest &q : this->server.requestsTo(Road::statusPath))
            EXPECT_EQ(nlohmann::ordered_json::parse(q.body.toStdString())["requestPayId"], requestPayId);
        // No more questions once the payment was found.
        IdleClock::runOnEvents(this->clock, [] { return false; }, merchantRepliesPending, 3000);
        EXPECT_EQ(questions(), asked);
        EXPECT_EQ(this->server.requestsTo(Road::firstPayPath).size(), 1);
        EXPECT_EQ(this->payRows(), 2);
        EXPECT_TRUE(dialogViews().isEmpty()) << dialogViews().join(u' ').toStdString();
        EXPECT_TRUE(PendingPaymentBook::all().isEmpty());
    }
};

// What the scanned-payment table asks of the counter (and, through its base, of fast food).
template <class Base>
class ScanRoad : public Base {
protected:
    static inline const QString &payPath = Base::firstPayPath;
    static inline const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/refundV2");
    static constexpr const char *idKey = "payId";
    static constexpr const char *namedId = "P9";

    void openBill() { this->openPaidOrder(); }
    void scanPay() { this->scanPay(QStringLiteral("286912345678901234"), 1000, Base::method("2", "S1", "扫码", false)); }
    using Base::scanPay;
    static FakeReply statusReply(const char *status) { return Base::paid(status, 1000, namedId); }
    static std::optional<FakeReply> otherReply(const CapturedRequest &) { return std::nullopt; }
    QStringList dialogViews()
    {
        this->stage.processEvents();
        return lost_scan::openDialogViews();
    }
    static QObject *scanState() { return lost_scan::scanPayDialogState(); }
    QStringList shownToasts() const { return this->toastTexts(); }
    bool tapOn(const QString &name)
    {
        this->stage.processEvents();
        return this->stage.click(name);
    }
    bool runOnEvents(const std::function<bool()> &done, qint64 fakeMs)
    {
        return IdleClock::runOnEvents(this->clock, done, merchantRepliesPending, fakeMs);
    }
    static int pendingReplies() { return merchantRepliesPending(); }
};


} // namespace pay_first_lost
