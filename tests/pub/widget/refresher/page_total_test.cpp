/*
 * Feeds PageTotal::of one sample of each number form a total can take (signed, unsigned and real
 * values, optionals, and entity::Number) and compares the int that comes back. The results show
 * three outcomes: a value inside the int range passes through with any fraction dropped, one
 * outside it stops at the nearer limit, and a missing value or NaN becomes 0.
 */
#include "pub/widget/refresher/page_total.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Samples just outside the range widen these limits to qint64 before adding or subtracting 1,
// since the same sum in int would overflow.
constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// Whatever kind of number a reply's total arrives as, the pager gets it held to the int range: a
// count past it must not wrap to a small or negative one, which would end the paging early.
TEST(PageTotalTest, aReplysTotalIsHeldToTheIntRange)
{
    struct Case {
        const char *name;
        int got;
        int expected;
    };
    // Each conversion runs while this table is built, so the loop below only compares stored
    // results.
    const Case cases[] = {
        {"missing", PageTotal::of(std::optional<qint64>()), 0},
        {"a whole count", PageTotal::of(qint64(45)), 45},
        {"the largest int", PageTotal::of(qint64(most)), most},
        {"one past the largest int", PageTotal::of(qint64(most) + 1), most},
        {"2^32 + 40, which an int cut reads as 40", PageTotal::of(qint64(4294967336LL)), most},
        {"the largest count", PageTotal::of(std::numeric_limits<qint64>::max()), most},
        {"below the smallest int", PageTotal::of(qint64(least) - 1), least},
        {"an optional count past the range", PageTotal::of(std::optional<qint64>(3000000000LL)), most},
        {"an unsigned count past the range", PageTotal::of(quint64(5000000000ULL)), most},
        {"an int", PageTotal::of(std::optional<int>(7)), 7},
        {"a real inside the range", PageTotal::of(45.0), 45},
        {"a real with a fraction", PageTotal::of(45.9), 45},
        {"a real far past the range", PageTotal::of(1e12), most},
        {"a negative real far past the range", PageTotal::of(-3e10), least},
        {"infinity", PageTotal::of(std::numeric_limits<double>::infinity()), most},
        {"not a number", PageTotal::of(std::nan("")), 0},
        {"a number field holding a whole count", PageTotal::of(entity::Number(qint64(3000000000LL))), most},
        {"a number field holding a real", PageTotal::of(std::optional<entity::Number>(entity::Number(12.0))), 12},
        {"a missing number field", PageTotal::of(std::optional<entity::Number>()), 0},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the row's name tells which one
    // failed.
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

} // namespace
