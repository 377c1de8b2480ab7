// The statistics cards of a shift's detail page: the code tables, the rows each card builds from
// the server's replies (through the real controller against the fake merchant server), how a
// card's rows are painted and where the board places its cards.
#include "shift_stage_fixture.h"

#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/data_statistics_view.h"
#include "module/change_shift/ming_count_data_view.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "module/change_shift/shift_util.h"
#include "module/config/pay_utils.h"
#include "pub/ext/int_formating.h"

#include <QSet>
#include "shared_process.h"

using namespace shift_stage;

namespace {

using StatItem = DataStatisticsView::Item;
using StatRow = DataStatisticsView::Row;
using StatFill = DataStatisticsView::Fill;
using StatInk = DataStatisticsView::Ink;

// Expected labels are looked up by key when a case runs, so they follow the loaded language and no
// case repeats the wording itself.
QString cardKey(const char *key) { return Messages::text(key); }
// A line's money: a missing amount is a formatted zero.
QString cardMoney(qint64 fen) { return QStringLiteral("￥") + IntFormating::currencyFormatWithDef(fen); }

// Cases give the server its replies with serve() first and then call fetched(), because the
// controller reads its reports during that call. A changed reply needs a new fetch to be seen.
struct ShiftStatisticsCardsTest : ShiftStageTest {
    // The report is the last segment of the path, and the detail is moved into the reply under
    // "detail" with the success code "00". Serving the same report again replaces what the next
    // fetch receives.
    void serve(const char *report, nlohmann::ordered_json detail)
    {
        server.setReply(QStringLiteral("report/tessaryReport/v1/") + QString::fromLatin1(report),
                        FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    // The controller of a running shift with all its statistics answered.
    std::unique_ptr<ChangeShiftMingDetailLogic> fetched()
    {
        // The caller owns the controller, and a case may fetch again to get a fresh one that holds
        // nothing from the earlier replies.
        auto logic = std::make_unique<ChangeShiftMingDetailLogic>();
        logic->setShiftList(ShiftList(std::nullopt, 1000, QStringLiteral("SL-1")));
        // A set, so a report that signals twice still counts once and cannot stand in for one that
        // has not answered.
        QSet<QString> answered;
        // Connected before fetchApi(), so that no answer can go by uncounted.
        QObject::connect(logic.get(), &ChangeShiftMingDetailLogic::updated, logic.get(),
                         [&](const QString &id) { answered.insert(id); });
        logic->fetchApi();
        const bool all = harness->waitFor([&] {
            // Waits for the id of each card, since the replies may come in any order. A report
            // without lines has to signal too, or the wait runs out.
            for (const QString &id : MingCountDataView::cardIds())
                if (!answered.contains(id))
                    return false;
            return true;
        });
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function that
        // returns void.
        EXPECT_TRUE(all);
        // The lambda holds a reference to the local set, while the controller lives on in the
        // caller. Without this, a later update would write to a set that is gone.
        QObject::disconnect(logic.get(), nullptr, nullptr, nullptr);
        return logic;
    }
    void SetUp() override
    {
        // The base stage has to be up, with its server, gate and login, before the scene is loaded
        // on it.
        ShiftStageTest::SetUp();
        load();
    }
};

TEST(ShiftUtilTest, CodeTablesAndTotals)
{
    // Texts that are not whole numbers add 0 and do not spoil the sum: "40", "", "1.5", "2" gives
    // 40 + 0 + 0 + 2 = 42, so "1.5" is dropped, not cut to 1. Negative numbers count, as -5 + 7 =
    // 2, and an empty list gives 0.
    const struct {
        QStringList texts;
        qint64 total;
    } totals[] = {{{"40", "", "1.5", "2"}, 42}, {{"12", "", "x", "3"}, 15}, {{}, 0}, {{"-5", "7"}, 2}};
    for (const auto &c : totals)
        EXPECT_EQ(ShiftUtil::getTotalAccount(c.texts), c.total) << c.texts.join('|').toStdString();

    // The position in this array is the code, so the order of the keys matters: code 0 is
    // event_discounts and code 8 is waiMai.
    const char *kinds[] = {"event_discounts", "manual_discounts", "eraseZero", "dialog_vipDiscount", "tessary_voucher",
                           "form_meituanCoupon", "vouchers_douyin", "vouchers_tab_kuaishou", "waiMai"};
    for (int code = 0; code < 9; ++code)
        EXPECT_EQ(ShiftUtil::getStatisticsType(code), cardKey(kinds[code])) << code;
    // -1 and 9 lie just outside the table at either end. An unknown code gives an empty text,
    // neither a neighbour's label nor a failure.
    for (const int code : {-1, 9, 42})
        EXPECT_TRUE(ShiftUtil::getStatisticsType(code).isEmpty()) << code;

    // These codes are texts that have to match in full: below, "1" gives an empty label although
    // "01", "10" and "11" are known.
    const std::pair<const char *, const char *> subTypes[] = {
        {"00", "uncharged_orders"}, {"01", "other_outstanding_orders"}, {"10", "closed_orders"}, {"11", "discount_purchase_order"}};
    for (const auto &[code, key] : subTypes)
        EXPECT_EQ(ShiftUtil::getStatisticsSubType(QString::fromLatin1(code)), cardKey(key)) << code;
    for (const char *code : {"02", "", "1"})
        EXPECT_TRUE(ShiftUtil::getStatisticsSubType(QString::fromLatin1(code)).isEmpty()) << code;
}

TEST_F(ShiftStatisticsCardsTest, PaymentOrderAndCreditLines)
{
    // The third line is an empty object, to show what a line looks like when its name, count and
    // amount are all missing.
    serve("payStatistics", nlohmann::ordered_json::array({{{"paymentName", "现金"}, {"num", 3}, {"actualPayAmount", 1000}},
                                                          {{"paymentName", "微信"}, {"num", 5}, {"actualPayAmount", 250}},
                                                          nlohmann::ordered_json::object()}));
    // The second line has an unknown sub type and no figures. It still gets a row, with an empty
    // label.
    serve("shiftOrderStatistics", nlohmann::ordered_json::array({{{"statisticsType", "1"}, {"statisticsSubType", "10"}, {"num", 2}, {"amount", 300}},
                                                                 {{"statisticsType", "2"}, {"statisticsSubType", "02"}}}));
    serve("creditStatistics", nlohmann::ordered_json::array({{{"type", "3"}, {"num", 1}, {"amount", 50}}, {{"type", "9"}}}));
    const auto logic = fetched();

    const QString stroke = cardKey("stroke");
    // A missing count leaves the unit standing alone, while a missing amount becomes a formatted
    // zero. The line itself is kept, in the order the server sent it.
    EXPECT_EQ(logic->getPayStatisticsItem(), (QList<StatItem>{{"现金", "3" + stroke, cardMoney(1000)},
                                                          {"微信", "5" + stroke, cardMoney(250)},
                                                          {"", stroke, cardMoney(0)}}));
    // card() gives no value for a report without lines, so it is checked before its content is
    // read.
    const auto pay = MingCountDataView::card(*logic, QStringLiteral("payStatistics"));
    ASSERT_TRUE(pay.has_value());
    // The totals are summed over the lines: 3 + 5 + 0 = 8 strokes and 1000 + 250 + 0 = 1250 fen.
    EXPECT_EQ(pay->totals, (QStringList{cardKey("form_amountTo"), "8" + stroke, cardMoney(1250)})) << "a missing line counts 0";

    // Lines only outside the unfinished group: one "completed" title over all of them.
    EXPECT_EQ(logic->getOrderStatisticsTitleItem(), (QList<StatItem>{{cardKey("completed"), cardKey("stroke_num"), cardKey("form_money")}}));
    // The label comes from the sub type alone, so "10" is named and "02" is not. Types "1" and "2"
    // share one group, as both differ from the unfinished type "0".
    EXPECT_EQ(logic->getOrderStatisticsItem(), (QList<QList<StatItem>>{{{cardKey("closed_orders"), "2" + stroke, cardMoney(300)},
                                                                    {"", stroke, cardMoney(0)}}}));

    // Type "3" has a label and type "9" has none. As with payments, the unknown line stays in the
    // card with an empty label.
    EXPECT_EQ(logic->getCreditStatisticsItem(), (QList<StatItem>{{cardKey("pending_reduce"), "1" + stroke, cardMoney(50)},
                                                             {"", stroke, cardMoney(0)}}));
}

TEST_F(ShiftStatisticsCardsTest, OrderLinesOfBothGroupsGetTwoTitles)
{
    // The unfinished line is served between two completed ones, so the grouping has to reorder the
    // lines and not just cut the list where the type changes.
    serve("shiftOrderStatistics", nlohmann::ordered_json::array({{{"statisticsType", "1"}, {"statisticsSubType", "10"}},
                                                                 {{"statisticsType", "0"}, {"statisticsSubType", "00"}},
                                                                 {{"statisticsType", "1"}, {"statisticsSubType", "11"}}}));
    const auto logic = fetched();
    const QList<StatItem> titles = logic->getOrderStatisticsTitleItem();
    // The size is asserted before indexing, so a wrong grouping ends the case here and does not
    // read past the list.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0].label, cardKey("incomplete"));
    EXPECT_EQ(titles[1].label, cardKey("completed"));
    const QList<QList<StatItem>> groups = logic->getOrderStatisticsItem();
    ASSERT_EQ(groups.size(), 2);
    // Titles and groups are matched by position: group 0 belongs to "incomplete", group 1 to
    // "completed". Inside the completed group the served order stays, sub type "10" before "11".
    EXPECT_EQ(groups[0].size(), 1);
    EXPECT_EQ(groups[0][0].label, cardKey("uncharged_orders"));
    EXPECT_EQ(groups[1].size(), 2);
    EXPECT_EQ(groups[1][1].label, cardKey("discount_purchase_order"));
}

TEST_F(ShiftStatisticsCardsTest, DiscountTreeVoucherSummariesAndRefundGroups)
{
    // statisticsType is a number here, while the order and membership reports send it as text. The
    // first kind has no entry list and the second no amount of its own, which covers both gaps.
    serve("discountStatistics",
          nlohmann::ordered_json::array({{{"statisticsType", 1}, {"num", 2}, {"discountAmt", 500}},
                                         {{"statisticsType", 0}, {"num", 1},
                                          {"discountStatisticsList", {{{"discountContent", "满100减10"}, {"num", 1}}}}}}));
    // The second source leaves out its price, and one of its vouchers leaves out its name. That
    // voucher's count of 3 differs from the source's count of 1, so the two cannot be mixed up in
    // the totals.
    serve("couponStatistics",
          nlohmann::ordered_json::array({{{"couponSource", "1"}, {"num", 2}, {"couponBuyPrice", 2000},
                                          {"couponStatisticsList", {{{"couponName", "双人餐"}, {"num", 2}, {"couponBuyPrice", 2000}}}}},
                                         {{"couponSource", "2"}, {"num", 1},
                                          {"couponStatisticsList", {{{"couponName", "单人餐"}, {"num", 1}}, {{"num", 3}}}}}}));
    // The second refund kind has neither count nor amount, and its one payment line is empty.
    serve("shiftRefundOrderStatistics",
          nlohmann::ordered_json::array({{{"type", "0"}, {"num", 2}, {"amount", 300},
                                          {"refundOrderStatisticsList", {{{"paymentName", "现金"}, {"amount", 300}}}}},
                                         {{"type", "1"}, {"refundOrderStatisticsList", {nlohmann::ordered_json::object()}}}}));
    const auto logic = fetched();
    const QString stroke = cardKey("stroke");
    const QString zhang = cardKey("vip_zhang");

    // One heading, then every kind's bold summary followed by its entries; a kind without
    // entries shows its summary alone, its missing amount as a bare zero.
    const auto discount = MingCountDataView::card(*logic, QStringLiteral("discountStatistics"));
    ASSERT_TRUE(discount.has_value());
    // The last flag of a row is set for the very first row of a card. Later headings and summaries
    // leave it off.
    const StatRow heading{{cardKey("tips_discount_type"), cardKey("tips_discount_num"), cardKey("tips_discount_amount")}, StatFill::blueTint, StatInk::blue, true, true};
    // Summaries show short money, 500 fen as "￥5", while entries use the full format of
    // cardMoney(). The summary is row 0 of its group and white, so the first entry under it is row
    // 1 and gets the light tint.
    EXPECT_EQ(DataStatisticsView::getItemViews(*discount),
              (QList<StatRow>{heading,
                          {{cardKey("manual_discounts"), "2" + stroke, "￥5"}, StatFill::white, StatInk::dark, true, false},
                          {{cardKey("event_discounts"), "1" + stroke, "￥0"}, StatFill::white, StatInk::dark, true, false},
                          {{"满100减10", "1" + stroke, cardMoney(0)}, StatFill::lightTint, StatInk::grey, false, false}}));

    // The voucher card: its heading without lines, per source a dark summary on white and its
    // vouchers; the totals sum the sources.
    const auto coupon = MingCountDataView::card(*logic, QStringLiteral("couponStatistics"));
    ASSERT_TRUE(coupon.has_value());
    const QList<StatRow> couponRows = DataStatisticsView::getItemViews(*coupon);
    // One heading, a summary and one voucher for the first source, a summary and two vouchers for
    // the second, and the total: 1 + 2 + 3 + 1 = 7.
    ASSERT_EQ(couponRows.size(), 7);
    EXPECT_EQ(couponRows[0].texts, (QStringList{cardKey("style"), cardKey("hexiao_num"), cardKey("amount_due")}));
    const QString meituan = PayUtils::instance().getStatisticsCouponSourceDes(QStringLiteral("1"));
    EXPECT_EQ(couponRows[1], (StatRow{{meituan, "2" + zhang, "￥20"}, StatFill::white, StatInk::dark, true, false}));
    // Here the source summary acts as a title and is not counted in the striping, so the first
    // voucher is white and the second, in row 5, is tinted. In the discount tree the first entry
    // is tinted.
    EXPECT_EQ(couponRows[2], (StatRow{{"双人餐", "2" + zhang, cardMoney(2000)}, StatFill::white, StatInk::grey, false, false}));
    EXPECT_EQ(couponRows[3].texts, (QStringList{PayUtils::instance().getStatisticsCouponSourceDes(QStringLiteral("2")), "1" + zhang, "￥0"}));
    EXPECT_EQ(couponRows[5], (StatRow{{"", "3" + zhang, cardMoney(0)}, StatFill::lightTint, StatInk::grey, false, false}));
    // The total adds the sources' own counts, 2 + 1 = 3. Adding the vouchers would give 2 + 1 + 3
    // = 6. The missing price of the second source counts as 0.
    EXPECT_EQ(couponRows[6], (StatRow{{cardKey("form_amountTo"), "3" + zhang, cardMoney(2000)}, StatFill::white, StatInk::blue, true, false}));

    // Two refund kinds: each title row followed by its own lines, all money as summaries.
    const auto refund = MingCountDataView::card(*logic, QStringLiteral("shiftRefundOrderStatistics"));
    ASSERT_TRUE(refund.has_value());
    const QList<StatRow> refundRows = DataStatisticsView::getItemViews(*refund);
    QList<QStringList> texts;
    for (const StatRow &row : refundRows)
        texts << row.texts;
    // The title carries the count of bills, and the amount stands in a line of its own below it:
    // 300 fen as "￥3". The third cell stays empty in each row, and a missing count leaves the unit
    // alone.
    EXPECT_EQ(texts, (QList<QStringList>{{cardKey("refund_orders_other_shifts"), "2" + cardKey("bill"), ""},
                                         {cardKey("refund_difference"), "￥3", ""},
                                         {"现金", "￥3", ""},
                                         {cardKey("order_refunded_this_shift"), cardKey("bill"), ""},
                                         {cardKey("refund_difference"), "￥0", ""},
                                         {"", "￥0", ""}}));
    // Row 3 is the second title, after the first title and its two lines. It keeps the blue tint
    // of a heading, unlike the voucher sources, whose summaries are white.
    EXPECT_EQ(refundRows[3].fill, StatFill::blueTint) << "later refund titles head their group";
}

TEST_F(ShiftStatisticsCardsTest, MembershipGroupsFollowTheLinesPresent)
{
    // This line leaves out the real recharge and gift amounts, so the case also shows what a
    // missing figure looks like on this card.
    serve("vipStatistics", nlohmann::ordered_json::array({{{"statisticsType", "4"}, {"num", 3}, {"rechargeSum", 1200}, {"scoreAttain", 40}}}));
    auto logic = fetched();
    const auto card = MingCountDataView::card(*logic, QStringLiteral("vipStatistics"));
    ASSERT_TRUE(card.has_value());
    // The items still have three fields, the last one empty. The column count is what keeps the
    // third from being drawn.
    EXPECT_EQ(card->columnCount, 2);
    EXPECT_EQ(card->titleItems, (QList<StatItem>{{cardKey("cancel_membership_card"), "", ""}}));
    // One line of the report becomes five rows, one for each figure. Cleared points are shown as a
    // loss: scoreAttain 40 becomes "-40". The recharge sum of 1200 fen shows as "￥12", and missing
    // amounts as "￥0".
    EXPECT_EQ(card->items, (QList<QList<StatItem>>{{{cardKey("cancel_card_num"), "3", ""},
                                                {cardKey("member_balance_clear"), "￥12", ""},
                                                {cardKey("member_realRechargeAmount_clear"), "￥0", ""},
                                                {cardKey("zero_gift_balance"), "￥0", ""},
                                                {cardKey("zero_points"), "-40" + cardKey("vip_points"), ""}}}));
    EXPECT_EQ(DataStatisticsView::getItemViews(*card).first().texts.size(), 2) << "two-column rows";

    // A recharge line without figures: counts and growth show "0".
    serve("vipStatistics", nlohmann::ordered_json::array({{{"statisticsType", "0"}}}));
    logic = fetched();
    const QList<QList<StatItem>> groups = logic->getVipStatisticsItem();
    ASSERT_EQ(groups.size(), 1);
    // A missing count on this card becomes "0" before the unit, where the payment, order and
    // credit cards leave the unit alone.
    EXPECT_EQ(groups[0][0].value, "0" + cardKey("stroke"));
    EXPECT_EQ(groups[0][3].value, "0" + cardKey("vip_points"));
    EXPECT_EQ(groups[0][4], (StatItem{cardKey("vip_giftGrowthValue"), "0", ""}));

    // No member line at all: no card; nor for the other reports without lines.
    serve("vipStatistics", nlohmann::ordered_json::array());
    logic = fetched();
    // The other reports were given no lines in this case either, so the check covers each card id
    // and not just membership.
    for (const QString &id : MingCountDataView::cardIds())
        EXPECT_FALSE(MingCountDataView::card(*logic, id).has_value()) << id.toStdString();
}

TEST(DataStatisticsViewTest, TitleRowsLinesAndTotals)
{
    // The card is filled by hand, so the painting rules are tested without a controller or a
    // server.
    DataStatisticsView::Card card;
    card.titleItems = {{"A", "n", "m"}, {"B", "n", "m"}};
    card.items = {{{"a1", "1", "x"}, {"a2", "2", "y"}}, {{"b1", "3", "z"}}};
    card.totals = QStringList{"sum"};
    const QList<StatRow> plain = DataStatisticsView::getItemViews(card);
    // Striping starts anew under each title: b1 is white although the line drawn before it, a2, is
    // tinted. Both titles look the same except for the last flag, which marks the top row.
    EXPECT_EQ(plain, (QList<StatRow>{{{"A", "n", "m"}, StatFill::blueTint, StatInk::blue, true, true},
                                 {{"a1", "1", "x"}, StatFill::white, StatInk::grey, false, false},
                                 {{"a2", "2", "y"}, StatFill::lightTint, StatInk::grey, false, false},
                                 {{"B", "n", "m"}, StatFill::blueTint, StatInk::blue, true, false},
                                 {{"b1", "3", "z"}, StatFill::white, StatInk::grey, false, false},
                                 {{"sum", "", ""}, StatFill::white, StatInk::blue, true, false}}))
        << "a total of one text leaves its other cells empty";

    // Summary titles in a tree stay blue; one title in a tree lists every group under it.
    card.hasSummaryTitles = true;
    card.isTree = true;
    // Row 3 is the second title, after "A", "a1" and "a2". The summary flag turns its fill from
    // blue tint to white.
    EXPECT_EQ(DataStatisticsView::getItemViews(card)[3], (StatRow{{"B", "n", "m"}, StatFill::white, StatInk::blue, true, false}));
    // Two groups are now left with one title. In a tree this is allowed: the second group follows
    // without a heading, and the first line of each group is painted as its dark, bold summary.
    card.titleItems.removeLast();
    card.columnCount = 2;
    card.totals.reset();
    // With two columns the third text of each row is dropped, and with the totals reset there is
    // no closing row.
    EXPECT_EQ(DataStatisticsView::getItemViews(card), (QList<StatRow>{{{"A", "n"}, StatFill::blueTint, StatInk::blue, true, true},
                                                                  {{"a1", "1"}, StatFill::white, StatInk::dark, true, false},
                                                                  {{"a2", "2"}, StatFill::lightTint, StatInk::grey, false, false},
                                                                  {{"b1", "3"}, StatFill::white, StatInk::dark, true, false}}));
}

TEST(MingCountDataViewTest, CardsGoToTheShorterColumn)
{
    using Place = MingCountDataView::Place;
    // A place is the column, 0 for left, and the top edge. With a gap of 10 the first two cards
    // leave the columns at 110 and 60, so the third goes right at 60 and moves that column to 100.
    // The fourth, at 100 against 110, goes right again and takes it to 310, so the remaining four
    // stack on the left.
    const struct {
        const char *name;
        QList<double> heights;
        QList<Place> places;
    } cases[] = {
        {"eight cards", {100, 50, 30, 200, 10, 10, 40, 5},
         {{0, 0}, {1, 0}, {1, 60}, {1, 100}, {0, 110}, {0, 130}, {0, 150}, {0, 200}}},
        {"a tie goes left", {20, 20, 20}, {{0, 0}, {1, 0}, {0, 30}}},
        {"a hidden card still spaces its column", {0, 5, 0, 0}, {{0, 0}, {1, 0}, {0, 10}, {1, 15}}},
    };
    // The gap is added after each card, even one of height 0. In the last case the first card
    // moves the left column to 10, so the second goes right at 0 and moves that column to 15.
    for (const auto &c : cases)
        EXPECT_EQ(MingCountDataView::placeCards(c.heights, 10), c.places) << c.name;
}


// The board on the real detail page: a report of every kind answered.
struct ShiftStatisticsBoardTest : ShiftStatisticsCardsTest {
    void SetUp() override
    {
        // Calls the stage's own SetUp and passes over the parent's, which would load the scene at
        // once. Here openBoard() loads it, in the language the case asks for.
        ShiftStageTest::SetUp();
        serve("payStatistics", nlohmann::ordered_json::array({{{"paymentName", "现金"}, {"num", 3}, {"actualPayAmount", 1000}},
                                                              {{"paymentName", "微信"}, {"num", 5}, {"actualPayAmount", 250}}}));
        serve("shiftOrderStatistics", nlohmann::ordered_json::array({{{"statisticsType", "0"}, {"statisticsSubType", "00"}, {"num", 1}, {"amount", 800}},
                                                                     {{"statisticsType", "1"}, {"statisticsSubType", "10"}, {"num", 2}, {"amount", 300}},
                                                                     {{"statisticsType", "1"}, {"statisticsSubType", "11"}, {"num", 4}, {"amount", 4200}}}));
        serve("creditStatistics", nlohmann::ordered_json::array({{{"type", "1"}, {"num", 2}, {"amount", 5000}},
                                                                 {{"type", "2"}, {"num", 1}, {"amount", 2000}},
                                                                 {{"type", "3"}, {"num", 1}, {"amount", 100}}}));
        serve("vipStatistics", nlohmann::ordered_json::array({{{"statisticsType", "2"}, {"num", 6}, {"rechargeActual", 12000}, {"rechargePresent", 800},
                                                               {"scoreAttain", 120}, {"scoreDeduct", 30}, {"scoreAmount", 300}},
                                                              {{"statisticsType", "0"}, {"num", 2}, {"rechargeActual", 50000}, {"rechargePresent", 5000},
                                                               {"scoreAttain", 500}, {"growthAttain", 50}}}));
        serve("discountStatistics", nlohmann::ordered_json::array({{{"statisticsType", 0}, {"num", 3}, {"discountAmt", 1500},
                                                                    {"discountStatisticsList", {{{"discountContent", "满100减10"}, {"num", 1}, {"discountAmt", 1000}},
                                                                                                {{"discountContent", "第二份半价"}, {"num", 2}, {"discountAmt", 500}}}}},
                                                                   {{"statisticsType", 2}, {"num", 4}, {"discountAmt", 120}}}));
        serve("couponStatistics", nlohmann::ordered_json::array({{{"couponSource", "1"}, {"num", 2}, {"couponBuyPrice", 9800},
                                                                  {"couponStatisticsList", {{{"couponName", "双人套餐"}, {"num", 2}, {"couponBuyPrice", 9800}}}}}}));
        serve("shiftRefundOrderStatistics", nlohmann::ordered_json::array({{{"type", "0"}, {"num", 1}, {"amount", 300},
                                                                            {"refundOrderStatisticsList", {{{"paymentName", "现金"}, {"amount", 300}}}}}}));
        // The two lines here are the two entries that openBoard() waits for in the reverse
        // notifier. A change in their number has to be made there as well.
        serve("reverseOrderStatistics", nlohmann::ordered_json::array({{{"reverseType", "0"}, {"num", 2}, {"amount", 300}, {"oriOutOrderIdList", {"202612280001", "202612280002"}}},
                                                                       {{"reverseType", "2"}, {"num", 1}, {"amount", -120}, {"oriOutOrderIdList", {"202612280005"}}}}));
    }
    void openBoard(const char *language = "zh", const char *country = "CN")
    {
        // The order matters: the scene and the clock come first, then the route, which provides
        // the controller, then the listener on it, and last the page that shows its data.
        load(language, country);
        at(9, 30);
        QSet<QString> answered;
        AppNavigator::instance().push(QStringLiteral("/changeShiftMingDetail"),
                                      {{QStringLiteral("shiftList"),
                                        QVariant::fromValue(ShiftList(std::nullopt, 1000, QStringLiteral("SL-1")))}});
        // Connected before the page is put up, so that answers arriving while it loads are
        // counted. The set makes the count one of different report ids.
        QObject::connect(logic(), &ChangeShiftMingDetailLogic::updated, logic(), [&](const QString &id) { answered.insert(id); });
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
        ASSERT_TRUE(shown("changeShiftMingDetail"));
        // The reverse report is checked through its own notifier's state, apart from the ids
        // collected here. Both have to be complete before any layout is measured.
        ASSERT_TRUE(harness->waitFor([&] { return answered.size() >= 8 && ReverseDataStatisticsNotifier::to()->state().size() == 2; }));
        // Card positions depend on the heights of the cards above them, so they are read once the
        // scene has come to rest.
        ASSERT_TRUE(harness->settleScene());
        // The listener refers to the local set and must not outlive this call, since the
        // controller stays in use afterwards.
        QObject::disconnect(logic(), nullptr, nullptr, nullptr);
    }
    // Hides the stage's logic(), which returns the open shift dialog's object. In this fixture and
    // its cases the name means the detail page's current controller, looked up anew at each call.
    static ChangeShiftMingDetailLogic *logic() { return ChangeShiftMingDetailLogic::to(); }
    QQuickItem *card(const QString &id) const { return harness->find(QStringLiteral("statisticsCard_") + id); }
    QStringList rowTexts(const QString &name) const
    {
        QQuickItem *row = harness->find(name);
        // A row that is not there gives a marker text, so a comparison fails with a readable
        // message and is not confused with a row that has no texts.
        return row ? row->property("texts").toStringList() : QStringList{QStringLiteral("<missing>")};
    }
};

TEST_F(ShiftStatisticsBoardTest, EveryCardWithDataStandsInItsColumnAndRedrawsOnItsOwnId)
{
    openBoard();
    // Half the board's width marks roughly where the right column begins. The check on the orders
    // card below allows 10 less than that.
    const double half = harness->find(QStringLiteral("statisticsColumns"))->width() / 2;
    for (const QString &id : MingCountDataView::cardIds()) {
        QQuickItem *c = card(id);
        ASSERT_NE(c, nullptr) << id.toStdString();
        EXPECT_TRUE(c->isVisible()) << id.toStdString();
        EXPECT_GT(c->height(), 0) << id.toStdString();
    }
    // The reverse card is waited for, as its data comes through a separate notifier and it may
    // become visible later than the others.
    ASSERT_TRUE(harness->waitFor([&] { return card(QStringLiteral("reverseStatistics"))->isVisible(); }));
    // Payment left, orders right (the left is taller), then each in the shorter column.
    // (A card stands in its slot of the board.)
    const auto slot = [&](const char *id) { return card(QString::fromLatin1(id))->parentItem(); };
    EXPECT_EQ(slot("payStatistics")->x(), 0);
    EXPECT_GT(slot("shiftOrderStatistics")->x(), half - 10);
    EXPECT_EQ(slot("shiftOrderStatistics")->y(), 0);
    // Credit under the shorter payment card, membership then under the orders.
    const double gap = ScreenScale::instance().w(10);
    EXPECT_EQ(slot("creditStatistics")->x(), 0);
    EXPECT_DOUBLE_EQ(slot("creditStatistics")->y(), slot("payStatistics")->height() + gap);
    EXPECT_EQ(slot("vipStatistics")->x(), slot("shiftOrderStatistics")->x());
    EXPECT_DOUBLE_EQ(slot("vipStatistics")->y(), slot("shiftOrderStatistics")->height() + gap);
    // Row 0 is the title and rows 1 and 2 are the payments, so row 3 is the total: 3 + 5 = 8
    // strokes and 1000 + 250 = 1250 fen.
    EXPECT_EQ(rowTexts(QStringLiteral("statisticsRow_payStatistics_3")),
              (QStringList{cardKey("form_amountTo"), "8" + cardKey("stroke"), cardMoney(1250)}));
    EXPECT_EQ(rowTexts(QStringLiteral("statisticsRow_vipStatistics_0")), (QStringList{cardKey("members_pay"), ""}));

    // A refetched report redraws its own card only.
    serve("creditStatistics", nlohmann::ordered_json::array({{{"type", "2"}, {"num", 9}, {"amount", 1}}}));
    // Payment's reply is emptied too but not fetched. If the credit update reached further than
    // its own card, the payment card would lose its lines and disappear.
    serve("payStatistics", nlohmann::ordered_json::array());
    bool done = false;
    // The flag follows the latest signal, so another report's id does not end the wait.
    QObject::connect(logic(), &ChangeShiftMingDetailLogic::updated, logic(), [&](const QString &id) { done = id == "creditStatistics"; });
    logic()->creditStatistics();
    ASSERT_TRUE(harness->waitFor([&] { return done; }));
    // Lets the page take up the new data before its rows are read.
    harness->processEvents();
    EXPECT_EQ(rowTexts(QStringLiteral("statisticsRow_creditStatistics_1")), (QStringList{cardKey("pending_repayment"), "9" + cardKey("stroke"), cardMoney(1)}));
    // The credit card began with three lines in rows 1 to 3. With one line left, row 2 has to be
    // removed and not just emptied.
    EXPECT_EQ(harness->find(QStringLiteral("statisticsRow_creditStatistics_2")), nullptr);
    EXPECT_TRUE(card(QStringLiteral("payStatistics"))->isVisible()) << "the payment card waits for its own id";
    noWarnings();
}

TEST_F(ShiftStatisticsBoardTest, PicturesOfTheFullBoard)
{
    // Both languages run in one case on the same stage, so each round has to leave the page before
    // the next one opens it.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        openBoard(lang, country);
        // Scrolled to the end of the page, where the cards stand.
        QQuickItem *body = harness->find(QStringLiteral("changeShiftDetailBody"));
        ASSERT_NE(body, nullptr);
        // The furthest scroll position is the content's height less the visible height: 1500 in a
        // body of 900 gives 600. Content shorter than the body would give a negative value, so it
        // is held at 0.
        body->setProperty("contentY", std::max(0.0, body->property("contentHeight").toDouble() - body->height()));
        snapshotIn("module/change_shift", "shift_statistics_board", lang, country);
        // The route is left and the page unloaded, and the events are then processed so that the
        // removal is done before the next round pushes the same route.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        // Checked after the page has gone, so that warnings raised while it closes count as well.
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ShiftStatisticsCardsTest);
