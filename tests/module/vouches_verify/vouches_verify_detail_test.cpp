// The records tab against the fake merchant server and the fake clock: what each filter sends,
// when the list reloads, the paging, the reset, and the records as the cashier reads them.
#include "module/vouches_verify/vouches_verify_detail_logic.h"

#include "utils/common_utils.h"
#include "vouches_verify_stage.h"

#include <functional>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Opens the records tab on the real page and checks each list request it sends along with the
// rows, texts and pictures that result. The fixture fixes the clock to the afternoon of 1 May
// 2024, from which the default range of today follows, and answers with an empty list until a test
// sets records. Most checks rest on the running number of list requests: a reload must raise it by
// one, and an ignored action must leave it alone. Actions are tapped on the screen or called on
// the tab's logic object, which openRecords fetches once the first page has arrived.
constexpr const char *listPath = "/marketing/coupon-verify/v1/h5ListVerify";

class VouchesVerifyDetailTest : public VouchesVerifyFeatureTest {
protected:
    void SetUp() override
    {
        VouchesVerifyFeatureTest::SetUp();
        // Set after the base fixture and before a page opens, since the default range is taken
        // from this day.
        clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(15, 30)));
        // openRecords waits for the status answer before it taps the tab, so a reply must be
        // ready.
        server.setReply(QString::fromLatin1(statusPath), statusReply(meituanBound));
        answerList(R"([])", 0);
    }
    // A complete record whose name and code carry its index, so rows can be told apart.
    static Json record(int i)
    {
        return {{"couponName", "双人餐" + std::to_string(i)}, {"couponCode", "C" + std::to_string(i)}, {"optionType", "1"},
                {"couponType", "0"}, {"couponSalePrice", 1234}, {"couponBizCost", 1000}, {"createUser", "小王"},
                {"createTime", 1714550400000}};
    }
    // `items` is the text of a JSON array holding one page; `total` is sent as given, independent
    // of its length.
    void answerList(const char *items, int total)
    {
        server.setReply(QString::fromLatin1(listPath),
                        FakeReply::envelope("00", "ok",
                                            Json{{"data", {{"recordPage", {{"items", Json::parse(items)}, {"total", total}}}}}}));
    }
    // `count` is the size of this page and `total` what the server claims to have altogether, such
    // as 20 of 45.
    void answerRecords(int count, int total)
    {
        Json items = Json::array();
        for (int i = 0; i < count; ++i)
            items.push_back(record(i));
        answerList(items.dump().c_str(), total);
    }
    // The records tab shown, its first page answered.
    void openRecords(const char *language = "zh", const char *country = "CN")
    {
        openPage(language, country);
        ASSERT_TRUE(statusAnswered());
        tap("vouchesVerifyTab_1");
        ASSERT_TRUE(harness->waitFor([&] { return lists() == 1 && !RequestLoading::isShown(); }));
        detail = VouchesVerifyDetailLogic::to();
        ASSERT_NE(detail, nullptr);
    }
    // Counts list requests since the test began; the fixture does not clear them in between.
    qsizetype lists() const { return server.requestsTo(QString::fromLatin1(listPath)).size(); }
    // Waits for the `n`-th list request and its reply.
    bool listed(qsizetype n)
    {
        // `n` is the total so far, not the number of new requests. Equality is required, so one
        // request too many fails like a missing one, and the loading flag must be down before the
        // rows can be read.
        return harness->waitFor([&] { return lists() == n && !RequestLoading::isShown(); });
    }
    // The records with rows, then empty after a query.
    void pictures(const char *language, const char *country)
    {
        // Set before the tab opens, because its first request already fetches these six rows.
        answerRecords(6, 6);
        openRecords(language, country);
        snapshotIn("module/vouches_verify", "vouches_verify_records", language, country);
        answerList("[]", 0);
        tap("vouchesDetailQuery");
        // The second request is the query tap; the first was sent on opening.
        ASSERT_TRUE(listed(2));
        ASSERT_TRUE(shown("vouchesDetailNoData"));
        snapshotIn("module/vouches_verify", "vouches_verify_records_empty", language, country);
        { const QStringList warnings = harness->takeWarnings(); EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString(); }
    }
    // The date dialog with the wheels open on the start.
    void dateDialogPicture(const char *language, const char *country)
    {
        openRecords(language, country);
        tap("vouchesDetailDateBox");
        ASSERT_TRUE(shown("vouchersVerifyDetailDateSelectView"));
        // Opens the wheels on the start time before the picture is taken.
        tap("rangeStart");
        snapshotIn("module/vouches_verify", "vouches_verify_date_dialog", language, country);
        tap("datePickerClose");
        ASSERT_TRUE(gone("vouchersVerifyDetailDateSelectView"));
        const QStringList warnings = harness->takeWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString();
    }
    VouchesVerifyDetailLogic *detail = nullptr;
};

} // namespace

TEST_F(VouchesVerifyDetailTest, eachFilterSendsItsCodeAndOnlyTheNameOrCodeKindStaysLocal)
{
    openRecords();
    // Compared as parsed JSON, so the key order does not matter. An unset filter is sent as null
    // and not left out, while an empty search goes as an empty string.
    EXPECT_EQ(lastBody(listPath),
              Json::parse(R"({"source":null,"param":"","couponTypes":null,"optionTypes":null,
                  "startTime":"2024-05-01 00:00:00","endTime":"2024-05-01 23:59:59","pageNum":1,"pageSize":20})"));
    // The screen drops the seconds, so 23:59:59 reads as 23:59.
    EXPECT_EQ(textOf("vouchesDetailDateText"), QStringLiteral("2024/05/01 00:00~2024/05/01 23:59"));

    struct Case {
        const char *name;
        // A function, because some filters are tapped and others are set directly on the logic
        // object.
        std::function<void()> act;
        const char *key;
        Json sent;
    };
    // The index of a choice is not the code it sends: tab 4 sends source "6" and tab 5 "7", while
    // tab 0 clears the filter to null. Voucher and operation types travel as arrays with one code,
    // so voucher type 2 becomes ["1"].
    const Case cases[] = {
        {"the Taobao tab", [&] { tap("vouchesDetailTab_4"); }, "source", "6"},
        {"the Alipay tab", [&] { tap("vouchesDetailTab_5"); }, "source", "7"},
        {"the all tab", [&] { tap("vouchesDetailTab_0"); }, "source", nullptr},
        {"cash vouchers", [&] { detail->changeVouchersType(2); }, "couponTypes", Json::array({"1"})},
        {"cancellations", [&] { detail->changeVouchersOperationType(2); }, "optionTypes", Json::array({"2"})},
        {"uses", [&] { detail->changeVouchersOperationType(1); }, "optionTypes", Json::array({"1"})},
    };
    qsizetype sent = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        // Raised before the wait: the first case expects request 2, as request 1 came from opening
        // the tab, and the sixth expects 7.
        ASSERT_TRUE(listed(++sent));
        EXPECT_EQ(lastBody(listPath).at(c.key), c.sent);
    }
    // The same choice again, or the name / code kind: nothing is asked.
    tap("vouchesDetailTab_0");
    detail->changeVouchersType(2);
    detail->changeVouchersNameCodeType(2);
    // The name or code kind changes the hint of the search field at once, without a request.
    EXPECT_EQ(textOf("vouchesDetailSearchHint"), Messages::text("vouchers_input_hint"));
    detail->changeVouchersNameCodeType(1);
    EXPECT_EQ(textOf("vouchesDetailSearchHint"), Messages::text("vouchers_search_name_hint"));
    // Lets queued work run first, so an unwanted request would have been sent before the count is
    // compared.
    harness->processEvents();
    EXPECT_EQ(lists(), sent);
    // The kind is missing from the body of the last request; it is a matter of the screen.
    EXPECT_FALSE(lastBody(listPath).contains("nameCodeType"));

    // An end before the start asks nothing and says why.
    detail->updateStarAndEndTime(QStringLiteral("2024-05-02 00:00:00"), QStringLiteral("2024-05-01 23:59:59"));
    EXPECT_TRUE(toastTexts().contains(Messages::text("endTimeCannotBeEarlierThanBeginTime")));
    harness->processEvents();
    EXPECT_EQ(lists(), sent);

    // Reset: today again, nothing filtered, the menus on their titles.
    detail->resetCondition();
    // Several filters are reset together, yet they must cause a single reload.
    ASSERT_TRUE(listed(sent + 1));
    EXPECT_EQ(lastBody(listPath),
              Json::parse(R"({"source":null,"param":"","couponTypes":null,"optionTypes":null,
                  "startTime":"2024-05-01 00:00:00","endTime":"2024-05-01 23:59:59","pageNum":1,"pageSize":20})"));
    EXPECT_EQ(textOf("vouchesDetailDateText"), QStringLiteral("2024/05/01 00:00~2024/05/01 23:59"));
    // After the reset the hint is the combined one for name or code, not that of the name kind
    // chosen last.
    EXPECT_EQ(detail->getVouchersNameCodeHint(), Messages::text("vouchers_search_name_code_hint"));
}

TEST_F(VouchesVerifyDetailTest, typingFiveCharactersQuicklyReloadsOnceASecondAfterTheLast)
{
    openRecords();
    QQuickItem *search = harness->find(QStringLiteral("vouchesDetailSearchField"));
    ASSERT_NE(search, nullptr);
    // Key events go to the item with focus, so without this the typing would not reach the field.
    search->forceActiveFocus();
    // The keys fall at 0, 200, 400, 600 and 800 ms, and the loop ends at 1000.
    for (const char c : std::string("AB123")) {
        QTest::keyClick(harness->window(), c);
        clock.advance(200);
    }
    // Moves to 1799 ms, one short of a second after the last key at 800. The first key's second
    // ended at 1000, so a list still at one request shows that typing restarts the wait.
    clock.advance(1000 - 200 - 1);
    harness->processEvents();
    EXPECT_EQ(lists(), 1) << "still typing";
    clock.advance(1);
    ASSERT_TRUE(listed(2));
    EXPECT_EQ(lastBody(listPath).at("param"), "AB123");
    // Looks once more after the reload for a late request left by one of the earlier keys.
    harness->processEvents();
    EXPECT_EQ(lists(), 2);
}

TEST_F(VouchesVerifyDetailTest, pagesAppendAndAFailedNextPageStepsBack)
{
    answerRecords(20, 45);
    openRecords();
    EXPECT_EQ(detail->recordList().size(), 20);
    EXPECT_EQ(detail->recordTotal(), 45);

    answerRecords(20, 45);
    // false asks for the next page and appends it; true, used at the end, starts over from the
    // first page.
    QCoro::waitFor(detail->fetchVouchesVerifyRecordList(false));
    EXPECT_EQ(lastBody(listPath).at("pageNum"), 2);
    EXPECT_EQ(detail->recordList().size(), 40);

    server.setReply(QString::fromLatin1(listPath), FakeReply::envelope("E5", QStringLiteral("系统繁忙")));
    QCoro::waitFor(detail->fetchVouchesVerifyRecordList(false));
    // The failed request did ask for page 3, but the page number must not stay there, or the next
    // call would skip to page 4.
    EXPECT_EQ(lastBody(listPath).at("pageNum"), 3);
    EXPECT_EQ(detail->recordList().size(), 40) << "the list keeps what it had";

    answerRecords(5, 45);
    QCoro::waitFor(detail->fetchVouchesVerifyRecordList(false));
    // Page 3 again after the failure; its five rows bring the list from 40 to 45, the announced
    // total.
    EXPECT_EQ(lastBody(listPath).at("pageNum"), 3) << "the failed page is asked again";
    EXPECT_EQ(detail->recordList().size(), 45);

    answerList("[]", 0);
    QCoro::waitFor(detail->fetchVouchesVerifyRecordList(true));
    EXPECT_TRUE(detail->recordList().isEmpty()) << "an empty first page empties the list";
    EXPECT_TRUE(shown("vouchesDetailNoData"));
}

TEST_F(VouchesVerifyDetailTest, aRecordShowsItsTwelveColumnsAndTheMissingOnesPlainly)
{
    // The second record has no names, prices or times and carries type codes without a text, to
    // show what the columns fall back to.
    answerList(R"([{"couponName":"双人餐","couponCode":"C1","optionType":"2","couponType":"1","couponSalePrice":1234,
                    "couponBizCost":1000,"createUser":"小王","createTime":1714550400000},
                   {"optionType":"9","couponType":"7"}])",
               2);
    openRecords();
    const QStringList first = detail->rows().at(0).toStringList();
    // Prices arrive in fen: 1234 becomes 12.34 and 1000 becomes 10.0, and the four amounts missing
    // from the record read 0.0. The time is formatted with the same helper as the table, so the
    // check holds in whatever time zone the test runs.
    EXPECT_EQ(first, (QStringList{QStringLiteral("双人餐"), QStringLiteral("C1"),
                                  Messages::text("vouchers_search_all_operation_cancel"),
                                  Messages::text("vouchers_search_voucher_cash"), QStringLiteral("12.34"),
                                  QStringLiteral("10.0"), QStringLiteral("0.0"), QStringLiteral("0.0"),
                                  QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("小王"),
                                  CommonUtils::timestampToDateStr(1714550400000)}));
    // Missing texts and unknown type codes show a dash, while missing amounts show 0.0.
    EXPECT_EQ(detail->rows().at(1).toStringList(),
              (QStringList{"-", "-", "-", "-", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "-", "-"}));
    // The currency sign stands in the column title, which is why the cells hold bare numbers.
    EXPECT_EQ(detail->columnTitles().at(4), Messages::text("vouchers_detail_list_title_group_price") + QStringLiteral("(￥)"));
    // The cell names count from 0 as row and column, so this is the first record's group price as
    // drawn.
    EXPECT_EQ(textOf("vouchesDetailCell_0_4"), QStringLiteral("12.34"));
}

TEST_F(VouchesVerifyDetailTest, picturesInChinese) { pictures("zh", "CN"); }

TEST_F(VouchesVerifyDetailTest, picturesInEnglish) { pictures("en", "US"); }

TEST_F(VouchesVerifyDetailTest, theDateDialogClassifiesTheRangeOnItsOwnTodayAndHandsTheChoiceOver)
{
    openRecords();
    // Returns the days of the highlighted quick range, or -1 when none is highlighted; a button
    // that cannot be found is passed over.
    const auto chosenQuick = [&] {
        for (const int days : {0, 1, 7, 30}) {
            QQuickItem *button = harness->find(QStringLiteral("quickRange_%1").arg(days));
            if (button && button->property("chosen").toBool())
                return days;
        }
        return -1;
    };
    const auto openDialog = [&] {
        tap("vouchesDetailDateBox");
        return shown("vouchersVerifyDetailDateSelectView");
    };
    const auto closeDialog = [&] {
        tap("datePickerClose");
        return gone("vouchersVerifyDetailDateSelectView");
    };
    struct Case {
        const char *name;
        const char *start;
        const char *end;
        const char *reopenedAt; // the clock when the dialog opens
        int quick;              // the highlighted quick range, -1 none
    };
    // A quick range matches only if it ends on the day the dialog is opened. The whole of 1 May is
    // range 0 on that day but range 1, yesterday, once the clock is past midnight. 24 April to 1
    // May is range 7 on 1 May and none on 2 May. The last case has today's date but not the full
    // day, so it matches nothing.
    const Case cases[] = {
        {"today", "2024-05-01 00:00:00", "2024-05-01 23:59:59", "2024-05-01T15:30:00", 0},
        {"seven days back to today", "2024-04-24 00:00:00", "2024-05-01 23:59:59", "2024-05-01T15:30:00", 7},
        {"thirty days back to today", "2024-04-01 00:00:00", "2024-05-01 23:59:59", "2024-05-01T15:30:00", 30},
        {"today reopened after midnight", "2024-05-01 00:00:00", "2024-05-01 23:59:59", "2024-05-02T00:00:30", 1},
        {"seven days reopened after midnight", "2024-04-24 00:00:00", "2024-05-01 23:59:59", "2024-05-02T00:00:30", -1},
        {"a range of its own", "2024-05-01 08:00:00", "2024-05-01 12:59:59", "2024-05-01T15:30:00", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 1 May, since the case before may have left the clock after midnight.
        clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(15, 30)));
        const qsizetype asked = lists();
        detail->updateStarAndEndTime(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        // Even the first case, which sets the range already in use, must reload the list.
        ASSERT_TRUE(listed(asked + 1));
        // Moved after the list has loaded and before the dialog opens, so the dialog has to take
        // today from the clock at that moment.
        clock.setNow(QDateTime::fromString(QString::fromLatin1(c.reopenedAt), Qt::ISODate));
        ASSERT_TRUE(openDialog());
        EXPECT_EQ(chosenQuick(), c.quick);
        ASSERT_TRUE(closeDialog());
        // Closing without confirming must leave the chosen range as it was.
        EXPECT_EQ(detail->startTimeStr(), QString::fromLatin1(c.start)) << "the close mark changes nothing";
    }

    // A quick range confirmed: the records reload on it.
    clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(15, 30)));
    ASSERT_TRUE(openDialog());
    tap("quickRange_30");
    // Taken just before the confirm, so the one extra request is the one the confirm causes.
    const qsizetype before = lists();
    tap("datePickerConfirm");
    ASSERT_TRUE(gone("vouchersVerifyDetailDateSelectView"));
    ASSERT_TRUE(listed(before + 1));
    // Thirty days back from 1 May is 1 April; the range starts at midnight and runs to the last
    // second of today.
    EXPECT_EQ(lastBody(listPath).at("startTime"), "2024-04-01 00:00:00");
    EXPECT_EQ(lastBody(listPath).at("endTime"), "2024-05-01 23:59:59");
    EXPECT_EQ(textOf("vouchesDetailDateText"), QStringLiteral("2024/04/01 00:00~2024/05/01 23:59"));

    // An end before the start: the toast, and the dialog stays.
    detail->updateStarAndEndTime(QStringLiteral("2024-05-01 12:00:00"), QStringLiteral("2024-05-01 08:00:59"));
    harness->processEvents();
    EXPECT_EQ(lists(), before + 1) << "the records ask nothing for an end before the start";
    // Drops the toast of the refused update, so the one expected below can only come from the
    // dialog's own confirm.
    toasts.toasts.clear();
    ASSERT_TRUE(openDialog());
    // Confirmed without touching the wheels: the dialog has opened on the reversed range of 12:00
    // to 08:00:59 and must refuse it itself.
    tap("datePickerConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("endTimeCannotBeEarlierThanBeginTime")));
    EXPECT_NE(harness->find(QStringLiteral("vouchersVerifyDetailDateSelectView")), nullptr);
}

TEST_F(VouchesVerifyDetailTest, dateDialogPictureInChinese) { dateDialogPicture("zh", "CN"); }

TEST_F(VouchesVerifyDetailTest, dateDialogPictureInEnglish) { dateDialogPicture("en", "US"); }

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VouchesVerifyDetailTest);
