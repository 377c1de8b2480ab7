// The deposit records' date dialog, opened from the filter bar's creation-time box through its
// opener: the quick range that equals the range lights, a custom range gets its seconds, one box
// at a time, an end before the start is refused, the close mark keeps everything, and a confirmed
// range queries. Pictures at 1920 x 1080 in both languages.

#include "deposit_records_fixture.h"

#include "module/earnest_money/detail/earnest_money_detail_date_view_state.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;
using R = FakeDepositRecords;

class EarnestMoneyDetailDateViewTest : public DepositRecordsTabTest {
protected:
    void SetUp() override
    {
        DepositRecordsTabTest::SetUp();
        records.deposits = Json::array({R::row("0001", "1")});
        records.details[QStringLiteral("0001")] = R::detailOf("0001", "1", "1", Json::array({R::entry("1", 10000)}));
    }
    void openDialog()
    {
        tap("earnestMoneyDetailTimeBox");
        ASSERT_TRUE(shown("earnestMoneyDetailDateView"));
        ASSERT_TRUE(harness->settleEvents());
        // The opener hands the dialog the page's records; the range works on them.
        QQuickItem *view = harness->find(QStringLiteral("earnestMoneyDetailDateView"));
        ASSERT_NE(vm(), nullptr);
        EXPECT_EQ(view->property("pageLogic").value<QObject *>(), vm());
        EXPECT_EQ(range()->viewModel(), vm());
    }
    EarnestMoneyDetailDateViewState *range() const
    {
        QQuickItem *view = harness->find(QStringLiteral("earnestMoneyDetailDateView"));
        return view ? qobject_cast<EarnestMoneyDetailDateViewState *>(view->property("range").value<QObject *>()) : nullptr;
    }
    bool lit(int type) const
    {
        QQuickItem *button = harness->find(QStringLiteral("earnestMoneyDetailDateType_%1").arg(type));
        return button && button->property("chosen").toBool();
    }
    // The wheels turned to `moment` ("yyyy-MM-dd HH:mm") for the active box; the picker reports it.
    void pickOnWheel(const char *moment)
    {
        ASSERT_TRUE(shown("earnestMoneyDetailDatePicker"));
        QObject *wheels = harness->find(QStringLiteral("earnestMoneyDetailDatePicker"))->property("pickerState").value<QObject *>();
        ASSERT_NE(wheels, nullptr);
        const QString picked = QString::fromLatin1(moment);
        QMetaObject::invokeMethod(wheels, "start", Q_ARG(QString, picked), Q_ARG(int, 1));
        ASSERT_TRUE(harness->waitFor([&] { return range()->pickerTime().startsWith(picked); }));
    }
    // A custom range from 10:00 on the 5th to 10:00 on the same day, picked on the wheels.
    void pickCustomRange()
    {
        tap("earnestMoneyDetailDateStart");
        pickOnWheel("2025-03-05 10:00");
        tap("earnestMoneyDetailDateEnd"); // lets the start box go
        EXPECT_FALSE(range()->isStartSelected());
        EXPECT_FALSE(range()->isEndSelected());
        tap("earnestMoneyDetailDateEnd");
        pickOnWheel("2025-03-05 10:00");
    }
};

} // namespace

TEST_F(EarnestMoneyDetailDateViewTest, aCustomRangeGetsItsSecondsAndLightsNoQuickRangeInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        closeTab();
        openTab(language, country);
        openDialog();
        EXPECT_TRUE(lit(2)) << "the last 7 days, as the tab starts";
        EXPECT_EQ(range()->startBoxText(), QStringLiteral("2025/03/04 00:00"));
        pickCustomRange();
        EXPECT_EQ(range()->startTime(), QStringLiteral("2025-03-05 10:00:00"));
        EXPECT_EQ(range()->endTime(), QStringLiteral("2025-03-05 10:00:59"));
        for (int type = 0; type < 4; ++type)
            EXPECT_FALSE(lit(type)) << type;
        snapshotIn(kPictures, "deposit_records_date_custom", language, country);

        // Start equal to end is a range; confirming hands it over and queries.
        const int before = requests(R::list);
        tap("earnestMoneyDetailDateConfirm");
        ASSERT_TRUE(gone("earnestMoneyDetailDateView"));
        ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 1; }));
        ASSERT_TRUE(settled());
        EXPECT_EQ(lastBody(R::list)["startTime"], "2025-03-05 10:00:00");
        EXPECT_EQ(lastBody(R::list)["endTime"], "2025-03-05 10:00:59");
        EXPECT_EQ(textOf("earnestMoneyDetailTimeRange"), QStringLiteral("03/05 10:00~03/05 10:00"));
    }
}

TEST_F(EarnestMoneyDetailDateViewTest, oneBoxAtATimeAnEndBeforeTheStartIsRefusedAndTheCloseMarkKeepsEverything)
{
    openTab();
    openDialog();
    // With the end box active, a tap on the start box only lets the end box go.
    tap("earnestMoneyDetailDateEnd");
    EXPECT_TRUE(range()->isEndSelected());
    tap("earnestMoneyDetailDateStart");
    EXPECT_FALSE(range()->isEndSelected());
    EXPECT_FALSE(range()->isStartSelected());
    EXPECT_FALSE(visible("earnestMoneyDetailDatePicker"));
    tap("earnestMoneyDetailDateStart");
    tap("earnestMoneyDetailDateStart");
    EXPECT_TRUE(range()->isStartSelected()) << "a second tap keeps it active";

    // An end before the start: a toast, and the dialog stays.
    tap("earnestMoneyDetailDateStart");
    pickOnWheel("2025-03-08 12:00");
    tap("earnestMoneyDetailDateEnd");
    tap("earnestMoneyDetailDateEnd");
    pickOnWheel("2025-03-08 11:59");
    const int before = requests(R::list);
    tap("earnestMoneyDetailDateConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("endTimeCannotBeEarlierThanBeginTime")));
    EXPECT_TRUE(visible("earnestMoneyDetailDateView"));

    // A quick range sets both boxes, and the close mark drops it with the rest.
    tap("earnestMoneyDetailDateType_3");
    EXPECT_EQ(range()->startTime(), QStringLiteral("2025-02-09 00:00:00"));
    EXPECT_EQ(range()->endTime(), QStringLiteral("2025-03-10 23:59:59"));
    EXPECT_TRUE(lit(3));
    tap("earnestMoneyDetailDateType_1");
    EXPECT_EQ(range()->endTime(), QStringLiteral("2025-03-09 23:59:59"));
    tap("earnestMoneyDetailDateClose");
    ASSERT_TRUE(gone("earnestMoneyDetailDateView"));
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(requests(R::list), before);
    EXPECT_EQ(vm()->state().searchStartTime, QStringLiteral("2025-03-04 00:00:00"));
    EXPECT_EQ(vm()->state().searchEndTime, QStringLiteral("2025-03-10 23:59:59"));

    // The last 30 days confirmed; after a reset the dialog lights the last 7 days again.
    openDialog();
    tap("earnestMoneyDetailDateType_3");
    tap("earnestMoneyDetailDateConfirm");
    ASSERT_TRUE(gone("earnestMoneyDetailDateView"));
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["startTime"], "2025-02-09 00:00:00");
    EXPECT_EQ(lastBody(R::list)["endTime"], "2025-03-10 23:59:59");
    openDialog();
    EXPECT_TRUE(lit(3));
    tap("earnestMoneyDetailDateClose");
    ASSERT_TRUE(gone("earnestMoneyDetailDateView"));
    tap("earnestMoneyDetailReset");
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 2; }));
    ASSERT_TRUE(settled());
    openDialog();
    EXPECT_TRUE(lit(2));
}
