#pragma once

// The cases of a payment whose reply is lost on the pay-first roads (the counter and fast food):
// each pay kind that sends a payment request, the status questions' answers lost once, twice or
// for the whole wait, on a fresh connection and on one kept alive. The card terminal sends no
// payment request on these roads (its kind is refused before anything is sent).

#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

#include <gtest/gtest.h>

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

} // namespace pay_first_lost
