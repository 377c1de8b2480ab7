#pragma once

// A scanned payment whose reply is lost, one table for the three roads that take one (the dine-in
// checkout, the pay-first counter, fast food): the status questions' answers lost once, lost and
// then answered pending with the payment's id, never answered, and the cashier cancelling while
// the payment is being checked. Through each road's wiring, its real dialogs and the fake merchant
// server (which drops the replies) and clock.
//
// At every step of the wait the screen says the payment is being checked: the scan-pay wait dialog
// with its own text, never a payment-failed dialog nor an error toast. A question after an answer
// that named the payment carries its id; a cancel names the payment by that id, and before any
// answer named it nothing is sent: the payment stays followed and the cashier is told so. While no
// answer comes the cashier may close the dialog after a warning: the payment stays kept, a new
// payment of the bill is refused, and the payment is asked about again until the server answers.
//
// `Road` is the road's fixture with: `payPath`, `statusPath`, `revokePath`, `idKey` (the key that
// names the payment in a question and a cancel) and `namedId` (the id the server gives it);
// `openBill()`, `scanPay()`, `statusReply(status)` (the server's answer of that pay status naming
// the payment), `otherReply(request)` (the rest of the road's server), `dialogViews()`,
// `scanState()`, `shownToasts()` (the toasts shown so far), `tapOn(objectName)`, `payRows()`,
// `pendingReplies()`, `runOnEvents(done, fakeMs)` and `until(done)`.

#include "idle_clock.h"
#include "intl/messages.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/navigation/app_navigator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace lost_scan {

// The open dialogs, by their views' base names, bottom first.
inline QStringList openDialogViews()
{
    QStringList views;
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog)
            views << e.source.fileName().section(u'.', 0, 0);
    return views;
}

// The state of the open scan-pay wait dialog; null when none is open.
inline QObject *scanPayDialogState()
{
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog && e.source.fileName().startsWith(QStringLiteral("WaitPayDialog2")))
            return e.arguments.value(QStringLiteral("dialogState")).value<QObject *>();
    return nullptr;
}

enum class Mode { lostOnce, lostThenAnswered, neverAnswered, cancelled, closedAfterWarning };

inline std::string modeName(const testing::TestParamInfo<Mode> &info)
{
    switch (info.param) {
    case Mode::lostOnce: return "lostOnce";
    case Mode::lostThenAnswered: return "lostThenAnswered";
    case Mode::neverAnswered: return "neverAnswered";
    case Mode::cancelled: return "cancelled";
    case Mode::closedAfterWarning: return "closedAfterWarning";
    }
    return "";
}

inline const auto allModes = testing::Values(Mode::lostOnce, Mode::lostThenAnswered, Mode::neverAnswered, Mode::cancelled,
                                              Mode::closedAfterWarning);

template <class Road>
class LostScanReplyTable : public Road, public testing::WithParamInterface<Mode> {
protected:
    using Json = nlohmann::ordered_json;

    std::string requestPayId;
    // How the server answers the next status questions: dropped, or of this pay status.
    int dropQuestions = 1000;
    std::optional<std::string> thenStatus;
    QStringList failuresSeen;

    void serve()
    {
        this->server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(Road::payPath)) {
                requestPayId = Json::parse(r.body.toStdString()).value("requestPayId", std::string());
                return FakeReply::drop();
            }
            if (r.path.endsWith(Road::statusPath)) {
                if (dropQuestions > 0 || !thenStatus) {
                    --dropQuestions;
                    return FakeReply::drop();
                }
                return this->statusReply(thenStatus->c_str());
            }
            if (r.path.endsWith(Road::revokePath))
                return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"));
            return this->otherReply(r);
        });
    }
    void TearDown() override
    {
        this->server.setResponder({});
        Road::TearDown();
    }

    QString content()
    {
        QObject *state = this->scanState();
        return state ? state->property("content").toString() : QString();
    }
    bool checking()
    {
        QObject *state = this->scanState();
        return state && state->property("checking").toBool();
    }
    // Notes any failure on screen: looked at after every step of the wait.
    void watch()
    {
        if (this->dialogViews().contains(QStringLiteral("PayFailedDialog")))
            failuresSeen << QStringLiteral("PayFailedDialog at ") + content();
        for (const QString &toast : this->shownToasts())
            if (toast != Messages::text("paySuccess") && toast != Messages::text("unresolvedPaymentCannotCancel")
                && toast != Messages::text("unresolvedPaymentRefused")
                && !failuresSeen.contains(QStringLiteral("toast ") + toast))
                failuresSeen << QStringLiteral("toast ") + toast;
    }
    bool runWatching(const std::function<bool()> &done, qint64 fakeMs = 120000)
    {
        return this->runOnEvents([&] {
            watch();
            return done();
        }, fakeMs);
    }
    QList<Json> questions() const
    {
        QList<Json> out;
        for (const CapturedRequest &q : this->server.requestsTo(Road::statusPath))
            out << Json::parse(q.body.toStdString());
        return out;
    }
    QList<Json> cancels() const
    {
        QList<Json> out;
        for (const CapturedRequest &q : this->server.requestsTo(Road::revokePath))
            out << Json::parse(q.body.toStdString());
        return out;
    }
    static bool names(const Json &body)
    {
        return body.contains(Road::idKey) && body[Road::idKey].is_string()
               && body[Road::idKey].template get<std::string>() == Road::namedId;
    }
    bool kept() const
    {
        for (const PendingPayment &p : PendingPaymentBook::all())
            if (p.requestPayId.toStdString() == requestPayId)
                return true;
        return false;
    }
    bool scanOpen() { return this->dialogViews().contains(QStringLiteral("WaitPayDialog2")); }

    void runCase()
    {
        const Mode mode = this->GetParam();
        this->openBill();
        serve();
        const int rowsBefore = this->payRows();
        dropQuestions = mode == Mode::lostOnce ? 0 : 1000;
        thenStatus = mode == Mode::lostOnce ? std::optional<std::string>("2") : std::nullopt;
        this->scanPay();
        ASSERT_TRUE(this->until([&] { return this->server.requestsTo(Road::payPath).size() == 1 && !requestPayId.empty(); }));
        // The lost reply: the wait dialog says that the payment is being checked.
        ASSERT_TRUE(this->until([&] {
            watch();
            return content() == QStringLiteral("waiting") && checking();
        })) << content().toStdString();

        switch (mode) {
        case Mode::lostOnce:
            ASSERT_TRUE(runWatching([&] { return this->payRows() == rowsBefore + 1 && !scanOpen(); }))
                << this->dialogViews().join(u' ').toStdString();
            ASSERT_EQ(questions().size(), 1);
            break;
        case Mode::lostThenAnswered: {
            // The first question's answer is lost too; the second finds the payment under way and
            // names it; the third finds it paid.
            ASSERT_TRUE(runWatching([&] { return questions().size() == 1 && this->pendingReplies() == 0; }));
            EXPECT_TRUE(content() == QStringLiteral("waiting") && checking());
            dropQuestions = 0;
            thenStatus = "1";
            ASSERT_TRUE(runWatching([&] { return questions().size() == 2 && this->pendingReplies() == 0; }));
            EXPECT_TRUE(content() == QStringLiteral("waiting") && checking());
            thenStatus = "2";
            ASSERT_TRUE(runWatching([&] { return this->payRows() == rowsBefore + 1 && !scanOpen(); }))
                << this->dialogViews().join(u' ').toStdString();
            ASSERT_EQ(questions().size(), 3);
            EXPECT_FALSE(names(questions()[0]));
            EXPECT_FALSE(names(questions()[1]));
            EXPECT_TRUE(names(questions()[2])) << questions()[2].dump() << " carries no " << Road::idKey;
            break;
        }
        case Mode::neverAnswered:
            // Only the end of the wait without an answer says so.
            ASSERT_TRUE(runWatching([&] { return content() == QStringLiteral("timeout"); }));
            EXPECT_GT(questions().size(), 1);
            EXPECT_TRUE(kept());
            EXPECT_EQ(this->payRows(), rowsBefore);
            break;
        case Mode::cancelled: {
            ASSERT_TRUE(runWatching([&] { return questions().size() == 1 && this->pendingReplies() == 0; }));
            // Nothing names the payment yet: the cancel sends nothing, the payment stays followed
            // and the cashier is told why.
            ASSERT_TRUE(this->tapOn(QStringLiteral("waitPayCancelButton")));
            ASSERT_TRUE(this->until([&] {
                return this->shownToasts().contains(Messages::text("unresolvedPaymentCannotCancel"));
            }));
            watch();
            EXPECT_FALSE(this->dialogViews().contains(QStringLiteral("CancelScanPayAlertView")));
            EXPECT_TRUE(cancels().isEmpty()) << cancels().first().dump();
            EXPECT_TRUE(content() == QStringLiteral("waiting") && checking());
            EXPECT_TRUE(kept());
            // An answer names it (under way): the cancel names it by that id.
            dropQuestions = 0;
            thenStatus = "1";
            ASSERT_TRUE(runWatching([&] { return questions().size() == 2 && this->pendingReplies() == 0; }));
            ASSERT_TRUE(this->tapOn(QStringLiteral("waitPayCancelButton")));
            ASSERT_TRUE(this->until([&] { return this->dialogViews().contains(QStringLiteral("CancelScanPayAlertView")); }));
            ASSERT_TRUE(this->tapOn(QStringLiteral("scanPayCancel")));
            ASSERT_TRUE(this->until([&] { return cancels().size() == 1; }));
            EXPECT_TRUE(names(cancels().first())) << cancels().first().dump();
            ASSERT_TRUE(this->until([&] {
                watch();
                return !scanOpen() && this->pendingReplies() == 0;
            }));
            EXPECT_EQ(this->payRows(), rowsBefore);
            break;
        }
        case Mode::closedAfterWarning: {
            ASSERT_TRUE(runWatching([&] { return questions().size() == 1 && this->pendingReplies() == 0; }));
            // The close mark warns first; the dialog stays until the cashier confirms.
            ASSERT_TRUE(this->tapOn(QStringLiteral("waitPayCloseMark")));
            ASSERT_TRUE(this->until([&] { return this->dialogViews().contains(QStringLiteral("CancelDialog")); }));
            EXPECT_TRUE(scanOpen());
            ASSERT_TRUE(this->tapOn(QStringLiteral("cancelDialogConfirm")));
            ASSERT_TRUE(this->until([&] {
                watch();
                return !scanOpen() && !this->dialogViews().contains(QStringLiteral("CancelDialog"));
            })) << this->dialogViews().join(u' ').toStdString();
            EXPECT_TRUE(kept());
            EXPECT_TRUE(cancels().isEmpty());
            EXPECT_EQ(this->payRows(), rowsBefore);
            // A new payment of the bill is refused and the payment is asked about again; the
            // server answers at last: paid, and no longer kept.
            const qsizetype asked = questions().size();
            this->scanPay();
            ASSERT_TRUE(this->until([&] {
                watch();
                return this->shownToasts().contains(Messages::text("unresolvedPaymentRefused"));
            }));
            EXPECT_TRUE(kept());
            dropQuestions = 0;
            thenStatus = "2";
            ASSERT_TRUE(runWatching([&] { return !kept() && questions().size() > asked && this->pendingReplies() == 0; }))
                << this->dialogViews().join(u' ').toStdString();
            break;
        }
        }
        EXPECT_EQ(this->server.requestsTo(Road::payPath).size(), 1);
        for (const Json &q : questions())
            EXPECT_EQ(q["requestPayId"], requestPayId);
        EXPECT_TRUE(failuresSeen.isEmpty()) << failuresSeen.join(u'\n').toStdString();
    }
};

} // namespace lost_scan
