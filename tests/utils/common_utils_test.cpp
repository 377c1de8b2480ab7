/*
 * Pins down the date, text, discount-code, debounce, clear and payment-id helpers of CommonUtils,
 * and a round trip through the clipboard. Tests whose answers depend on the current time build a
 * FakeClock before calling the helpers; the debounce and clear tests then move it with advance to
 * reach the pending work. Some state outlives a single test: the time zone and the installed clear
 * steps are set for the whole process, so the tests that change them leave a fixed zone and an
 * empty set of steps behind.
 */
#include "qt_gtest_printers.h"
#include "fake_clock.h"
#include "utils/common_utils.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {
QDateTime at(int y, int m, int d, int h = 10) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }
} // namespace

TEST(CommonUtils, DayStepsAreCalendarDays)
{
    FakeClock clock(at(2026, 3, 1));
    EXPECT_EQ(CommonUtils::getDayStrByStep(0), QStringLiteral("2026-03-01"));
    // Steps count backwards: 1 is yesterday and -1 is tomorrow. 2026 has no 29 February, so one
    // day before 1 March is the 28th.
    EXPECT_EQ(CommonUtils::getDayStrByStep(1), QStringLiteral("2026-02-28"));
    EXPECT_EQ(CommonUtils::getDayStrByStep(-1), QStringLiteral("2026-03-02"));
    EXPECT_EQ(CommonUtils::getDayStrByStep(365), QStringLiteral("2025-03-01"));
}

TEST(CommonUtils, DayStepsAcrossADaylightSavingChangeKeepTheDay)
{
    // In Berlin 2026-03-29 has only 23 hours; subtracting 24-hour blocks from local midnight of
    // the 30th would land on the 28th at 23:00.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the changed TZ; without it, local times could still be worked out
    // in the former zone.
    tzset();
    FakeClock clock(QDateTime(QDate(2026, 3, 30), QTime(0, 30)));
    EXPECT_EQ(CommonUtils::getDayStrByStep(1), QStringLiteral("2026-03-29"));
    EXPECT_EQ(CommonUtils::getDayStrByStep(2), QStringLiteral("2026-03-28"));
    // Other tests here expect local times at UTC+8, such as 08:00:00 for midnight UTC, so the
    // process must not stay on Berlin time.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
}

TEST(CommonUtils, MonthsBack)
{
    struct Case {
        QDate today;
        int months;
        const char *expected;
    };
    // A day the target month lacks becomes the first of the month after it. 31 March 2026 less one
    // month is 1 March: neither held at 28 February nor carried on to 3 March. Counts above 12
    // cross more than one year end (March 2026 less 15 is December 2024), and a negative count
    // goes forward.
    const Case cases[] = {
        {QDate(2026, 3, 31), 1, "2026-03-01"},  // February lacks the 31st
        {QDate(2024, 3, 31), 1, "2024-03-01"},  // leap February lacks it too
        {QDate(2024, 3, 29), 1, "2024-02-29"},
        {QDate(2026, 3, 15), 3, "2025-12-15"},
        {QDate(2026, 3, 15), 0, "2026-03-15"},
        {QDate(2026, 3, 15), 12, "2025-03-15"},
        {QDate(2026, 3, 15), 15, "2024-12-15"},
        {QDate(2026, 3, 15), 16, "2024-11-15"},
        {QDate(2026, 12, 31), 10, "2026-03-01"}, // February again
        {QDate(2026, 1, 10), -1, "2026-02-10"},
    };
    for (const auto &c : cases) {
        FakeClock clock(c.today.startOfDay().addSecs(3600));
        EXPECT_EQ(CommonUtils::getBeforeMonthTime(c.months), QString::fromUtf8(c.expected))
            << c.today.toString(Qt::ISODate).toStdString() << " - " << c.months;
    }
}

TEST(CommonUtils, DateTextsAndTimestamps)
{
    // The gap is the first time minus the second, in milliseconds.
    EXPECT_EQ(CommonUtils::twoDateStrGap(QStringLiteral("2026-01-01 00:00:10"), QStringLiteral("2026-01-01 00:00:00")),
              10000);
    const qint64 first = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 10)).toMSecsSinceEpoch();
    // A text that is no date counts as 0 ms, so the other time comes through alone. In the next
    // check 08:00:01 at UTC+8 is one second after the epoch, which gives 0 - 1000 = -1000.
    EXPECT_EQ(CommonUtils::twoDateStrGap(QStringLiteral("2026-01-01 00:00:10"), QStringLiteral("junk")), first);
    EXPECT_EQ(CommonUtils::twoDateStrGap(QStringLiteral("junk"), QStringLiteral("1970-01-01 08:00:01")), -1000);

    EXPECT_EQ(CommonUtils::formatDateStr(QStringLiteral("2026-03-05 07:08:09")), QStringLiteral("03/05 07:08"));
    EXPECT_EQ(CommonUtils::formatDateStr(QStringLiteral("not a date")), QStringLiteral("not a date"));

    // With the clock in December, an answer taken from the current time could not pass for the
    // January texts below.
    FakeClock clock(at(2026, 12, 15));
    EXPECT_EQ(CommonUtils::timestampToDateStr(1767225600000LL), QStringLiteral("2026-01-01 08:00:00"));
    // The number of digits decides the unit: 13 digits are milliseconds and 16 are microseconds,
    // whose last 123 do not show in the text.
    EXPECT_EQ(CommonUtils::timestampToDateStr(1767225600000123LL), QStringLiteral("2026-01-01 08:00:00"));
    EXPECT_EQ(CommonUtils::timestampToDate(1767225600LL), AppClock::now()); // 10 digits: now

    EXPECT_EQ(CommonUtils::formatUtcOffset(480), QStringLiteral("UTC+08:00"));
    // The offset is in minutes, and the sign covers hours and minutes together: 330 = 5 * 60 + 30,
    // so -330 reads -05:30.
    EXPECT_EQ(CommonUtils::formatUtcOffset(-330), QStringLiteral("UTC-05:30"));
    EXPECT_EQ(CommonUtils::formatUtcOffset(0), QStringLiteral("UTC+00:00"));
}

TEST(CommonUtils, TextChecks)
{
    // Wide letters, digits, space and exclamation mark become their ASCII forms; the Chinese
    // characters have none and stay as they are.
    EXPECT_EQ(CommonUtils::fullToHalf(QStringLiteral("ＡＢｃ１２３　中文！")), QStringLiteral("ABc123 中文!"));
    EXPECT_TRUE(CommonUtils::isNumeric(QStringLiteral("12.5")));
    EXPECT_TRUE(CommonUtils::isNumeric(QStringLiteral("-3")));
    EXPECT_FALSE(CommonUtils::isNumeric(QStringLiteral("12a")));
    EXPECT_FALSE(CommonUtils::isNumeric(std::nullopt));
    EXPECT_FALSE(CommonUtils::isNumeric(QString()));
    EXPECT_EQ(CommonUtils::getDes(4), QString());
    EXPECT_EQ(CommonUtils::getDes(-1), QString());
    EXPECT_FALSE(CommonUtils::getDes(1).isEmpty());
    EXPECT_EQ(CommonUtils::getMemberRegisterTypeDesc(QStringLiteral("9")), QString());
    EXPECT_EQ(CommonUtils::getMemberRegisterTypeDesc(std::nullopt), QString());
}

TEST(CommonUtils, DiscountCodeGroups)
{
    // The three answers are independent. Codes 0 to 2 can be revoked but have no revoke type,
    // while a23, c1 and c2 have a type and cannot be revoked. An unknown or empty code gets no
    // type and blocks nothing.
    struct Case {
        const char *code;
        bool revocable;
        std::optional<RevokeType> revoke;
        bool blocksVoucher;
    };
    using R = RevokeType;
    const Case cases[] = {
        {"0", true, std::nullopt, true},        {"1", true, std::nullopt, true},
        {"2", true, std::nullopt, true},        {"a11", true, R::marketActivity, true},
        {"a12", true, R::marketActivity, true}, {"a21", true, R::marketActivity, true},
        {"a22", true, R::marketActivity, true}, {"a23", false, R::marketActivity, true},
        {"h11", true, R::wholeOrderDiscount, true}, {"h12", true, R::wholeOrderDiscount, true},
        {"h13", true, R::wholeOrderDiscount, true}, {"h2", true, R::singleGoodsDiscount, true},
        {"h21", true, R::singleGoodsDiscount, true}, {"h22", true, R::singleGoodsDiscount, true},
        {"h23", true, R::singleGoodsDiscount, true}, {"w2", true, R::handZero, false},
        {"c1", false, R::coupon, false},        {"c2", false, R::coupon, false},
        {"", false, std::nullopt, false},       {"zz", false, std::nullopt, false},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(CommonUtils::isCanRevokeDiscount(code), c.revocable) << c.code;
        EXPECT_EQ(CommonUtils::revokeType(code), c.revoke) << c.code;
        EXPECT_EQ(CommonUtils::goodsIsCanDirectVerify({std::optional(code)}), !c.blocksVoucher) << c.code;
    }
    EXPECT_TRUE(CommonUtils::isMarketActivityDiscount(QStringLiteral("a23")));
    EXPECT_TRUE(CommonUtils::isMemberDiscount(QStringLiteral("2")));
    EXPECT_FALSE(CommonUtils::isHandWholeOrderDiscount(QStringLiteral("h2")));
    EXPECT_TRUE(CommonUtils::goodsIsCanDirectVerify({}));
    // One blocking code is enough, wherever it stands: the missing code and w2 let the goods pass,
    // but the 0 at the end does not.
    EXPECT_FALSE(CommonUtils::goodsIsCanDirectVerify({std::nullopt, QStringLiteral("w2"), QStringLiteral("0")}));

    // Works on any goods record with a discount list.
    struct Discount {
        std::optional<QString> discountType;
    };
    struct Goods {
        std::optional<std::vector<Discount>> discountList;
    };
    // Goods without a discount list count as goods without discounts.
    EXPECT_TRUE(CommonUtils::goodsIsCanDirectVerify(Goods{}));
    EXPECT_TRUE(CommonUtils::goodsIsCanDirectVerify(Goods{std::vector<Discount>{{QStringLiteral("c1")}}}));
    // An empty type is passed over and does not end the search, so the h2 after it still blocks.
    EXPECT_FALSE(CommonUtils::goodsIsCanDirectVerify(Goods{std::vector<Discount>{{QString()}, {QStringLiteral("h2")}}}));
}

TEST(CommonUtils, DebounceRunsOnlyTheLastActionHalfASecondAfterIt)
{
    FakeClock clock;
    QStringList ran;
    CommonUtils::debounce([&] { ran << QStringLiteral("first"); });
    clock.advance(100);
    CommonUtils::debounce([&] { ran << QStringLiteral("second"); });
    // The second call at 100 replaced the first action and started the wait again, so it is due at
    // 600; this step stops at 599.
    clock.advance(499);
    EXPECT_TRUE(ran.isEmpty());
    clock.advance(1);
    EXPECT_EQ(ran, QStringList{QStringLiteral("second")});
    clock.advance(2000);
    EXPECT_EQ(ran.size(), 1);

    // An action may debounce again from inside the slot.
    CommonUtils::debounce([&] {
        ran << QStringLiteral("outer");
        CommonUtils::debounce([&] { ran << QStringLiteral("inner"); });
    });
    // The outer action runs after 500 ms and sets the inner one for 500 ms later, so this single
    // step has to run a timer that was started while the step was under way.
    clock.advance(1000);
    EXPECT_EQ(ran, (QStringList{"second", "outer", "inner"}));
}

TEST(CommonUtils, ClearRunsTheInstalledStepsInOrderAndWaitsForTheDialogs)
{
    FakeClock clock;
    QStringList steps;
    // A reference to the steps that clear() runs, so filling it installs them. The lambdas capture
    // this test's locals by reference and must not stay installed once the test ends.
    auto &s = CommonUtils::clearSteps();
    s.showSubBannerPage = [&] { steps << QStringLiteral("banner"); };
    s.saveIsLogin = [&](bool v) { steps << QStringLiteral("isLogin=%1").arg(v); };
    s.dismissAllDialogs = [&]() -> QCoro::Task<> {
        steps << QStringLiteral("dismiss");
        co_await AppClock::sleep(200);
        steps << QStringLiteral("dismissed");
    };
    s.disposeDeviceRegistration = [&] { steps << QStringLiteral("registration"); };
    s.clearGoodsCache = [&] { steps << QStringLiteral("cache"); };

    bool done = false;
    auto clearing = [&]() -> QCoro::Task<> {
        co_await CommonUtils::clear();
        done = true;
    };
    auto task = clearing();
    // clear() is now held in the 200 ms sleep of dismissAllDialogs; the registration and cache
    // steps may not run until that coroutine has finished.
    EXPECT_EQ(steps, (QStringList{"banner", "isLogin=0", "dismiss"}));
    clock.advance(200);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, (QStringList{"banner", "isLogin=0", "dismiss", "dismissed", "registration", "cache"}));

    // Steps nobody installed are skipped.
    s = {};
    // Nothing advances the clock here, so clear() has to finish without waiting on it.
    QCoro::waitFor(CommonUtils::clear());
}

#include "utils/clipboard_utils.h"

#include <QClipboard>
#include <QGuiApplication>

// QGuiApplication::clipboard() needs a GUI application object, so the test runner must have
// created one before this test.
TEST(ClipboardUtils, TextReachesTheSystemClipboard)
{
    EXPECT_TRUE(QCoro::waitFor(ClipboardUtils::setText(QStringLiteral("订单号 20261215"))));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("订单号 20261215"));
}

#include "net/local/local_repository.h"
#include <QSet>
#include "net/local/sp_manager.h"

TEST(CommonUtils, PayRequestIdIsCashierIdTimeAndRandom)
{
    FakeClock clock(QDateTime::fromMSecsSinceEpoch(1767225600000LL));
    QCoro::waitFor(SpManager::getInstance());
    QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("C42")));
    const QString id = CommonUtils::requestPayId();
    // "C42" and the 13 digits of the time make 16 characters, which is why the random part is read
    // from position 16. It is a number from 0 to 999.
    ASSERT_TRUE(id.startsWith(QStringLiteral("C421767225600000"))) << id.toStdString();
    const QString random = id.mid(16);
    ASSERT_FALSE(random.isEmpty());
    ASSERT_LE(random.size(), 3);
    EXPECT_LT(random.toInt(), 1000);

    // Payments started in one millisecond (the fake clock stands still) never share an id.
    QSet<QString> ids{id};
    // With the first id, 1201 are asked for and the set drops repeats. The time stands still, so
    // only the last number can differ, and 1000 distinct ids mean that each number came up.
    for (int i = 0; i < 1200; ++i)
        ids.insert(CommonUtils::requestPayId());
    EXPECT_EQ(ids.size(), 1000) << "a thousand numbers in one millisecond, each once";
    clock.advance(1);
    const QString next = CommonUtils::requestPayId();
    EXPECT_TRUE(next.startsWith(QStringLiteral("C421767225600001"))) << next.toStdString();
}
