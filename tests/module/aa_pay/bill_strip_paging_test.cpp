// The arrow paging of the bill strips: flags from the scroll position, the arrows' targets and
// bringing a tapped card into view.
#include "module/aa_pay/view/bill_strip_paging.h"

#include <gtest/gtest.h>

namespace {

// Sets the two values the arrow step is made of: fraction times window width. The editor's step of
// 695 at 1080 becomes about 1235.6 at 1920.
void configure(BillStripPaging &p, double fraction, double windowWidth = 1080)
{
    p.setStepFraction(fraction);
    p.setWindowWidth(windowWidth);
}

TEST(BillStripPaging, FlagsFollowTheOffsetOnlyWhenTheStripScrolls)
{
    BillStripPaging p;
    p.setWindowWidth(1080);
    // `started` takes the scrollable length, which is 0 for a strip that fits. It lights the
    // forward arrow before any scroll has been reported, while `scrolled` takes offset, minimum
    // and maximum and sets both flags.
    p.started(0);
    EXPECT_FALSE(p.canForward()) << "a strip that fits lights no arrow";
    p.scrolled(0, 0, 0);
    EXPECT_FALSE(p.canBack());
    EXPECT_FALSE(p.canForward());

    p.started(500);
    EXPECT_TRUE(p.canForward()) << "after the first frame";
    EXPECT_FALSE(p.canBack());
    p.scrolled(200, 0, 500);
    EXPECT_TRUE(p.canBack());
    EXPECT_TRUE(p.canForward());
    p.scrolled(500, 0, 500);
    EXPECT_FALSE(p.canForward()) << "the end reached";
    EXPECT_TRUE(p.canBack());
    p.scrolled(0, 0, 500);
    EXPECT_FALSE(p.canBack());
    EXPECT_TRUE(p.canForward());
}

TEST(BillStripPaging, ArrowsPageByTheStepWithinTheStrip)
{
    // -1 in `next` or `previous` means there is nowhere to go. Otherwise the target is the offset
    // plus or minus one step, kept within 0 and maxExtent: from 400 the switcher would reach 594
    // and stops at 500, and from 100 it would go back to -94 and stops at 0.
    struct Case {
        const char *name;
        double fraction;
        double offset;
        double maxExtent;
        double next;
        double previous;
    };
    // Switcher step: 194 at a 1080 window; editor step: 695.
    const Case cases[] = {
        {"switcher from the start", BillStripPaging::switcherFraction, 0, 500, 194, -1},
        {"switcher near the end goes to the end", BillStripPaging::switcherFraction, 400, 500, 500, 206},
        {"switcher at the end", BillStripPaging::switcherFraction, 500, 500, -1, 306},
        {"switcher below one step goes back to 0", BillStripPaging::switcherFraction, 100, 500, 294, 0},
        {"editor from the start", BillStripPaging::editorFraction, 0, 2000, 695, -1},
        {"editor in the middle", BillStripPaging::editorFraction, 1000, 2000, 1695, 305},
        {"a strip that fits", BillStripPaging::editorFraction, 0, 0, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BillStripPaging p;
        configure(p, c.fraction);
        EXPECT_NEAR(p.nextTarget(c.offset, 0, c.maxExtent), c.next, 1e-6);
        EXPECT_NEAR(p.previousTarget(c.offset, 0, c.maxExtent), c.previous, 1e-6);
    }
    BillStripPaging wide;
    configure(wide, BillStripPaging::editorFraction, 1920);
    EXPECT_NEAR(wide.step(), 1920 * 695.0 / 1080, 1e-9);
}

TEST(BillStripPaging, ATappedCardIsBroughtIntoView)
{
    // One design unit per pixel: cards 260 wide, 265 apart; the step is 695/1080 of the window.
    struct Case {
        const char *name;
        double window;
        int index;
        int count;
        double offset;
        double expected;
        bool forwardAfter;
    };
    const double step = 695;
    // A middle card's left edge is put 0.35 of a step from the start: 5 * 260 - 243.25 = 1056.75.
    // In the 3000 window the step is about 1930.6, so the end of ten cards gives 2650 - 1930.6,
    // about 719.4. The last case expects no scroll, written as -1.
    const Case cases[] = {
        {"the first card scrolls to 0", 1080, 0, 10, 500, 0, true},
        {"the second card scrolls to 0", 1080, 1, 10, 500, 0, true},
        {"a middle card lies left of the middle", 1080, 5, 10, 0, 5 * 260 - 0.35 * step, true},
        {"the last card", 1080, 9, 10, 0, 9 * 260 - 0.35 * step, true},
        // With a step as wide as most of the strip the last cards reach its end.
        {"a last card shows the end", 3000, 9, 10, 0, 10 * 265 - 3000 * 695.0 / 1080, true},
        {"the last cards at the end clear the forward flag", 4000, 9, 10, 2600, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BillStripPaging p;
        configure(p, BillStripPaging::editorFraction, c.window);
        // A length of 1000 lights the forward flag first, so a flag that is off afterwards was
        // cleared by centreTarget.
        p.started(1000);
        EXPECT_NEAR(p.centreTarget(c.index, c.count, c.offset, 1), c.expected, 1e-6);
        EXPECT_EQ(p.canForward(), c.forwardAfter);
    }
}

} // namespace
