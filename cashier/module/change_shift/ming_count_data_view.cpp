/*
 * Builds each card of the shift board from the detail controller's records and works out where the
 * cards go. card() first deals with a failed query, then picks the branch of the id, returns none
 * when there is nothing to show, and otherwise fills a headed Card with titles, groups and, for
 * some cards, totals. DataStatisticsView turns that Card into rows later, so the flags set here
 * (tree, summary titles, column count) decide its layout. placeCards() is independent of the
 * records and needs just the heights.
 */
#include "module/change_shift/ming_count_data_view.h"

#include "intl/messages.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/shift_util.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"

#include <array>

namespace {
using Card = DataStatisticsView::Card;
using Item = DataStatisticsView::Item;

// A missing count becomes an empty text, not "0", so it stays distinct from a real zero.
QString countText(std::optional<qint64> count) { return count ? QString::number(*count) : QString(); }
// Totals are sums, always formatted.
QString moneyTotal(qint64 fen) { return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen); }

// The field is a pointer to member, so one function adds up counts as well as amounts in fen. The
// values travel as texts because getTotalAccount() takes a list of texts.
template <typename Line, typename Field>
qint64 totalOf(const QList<Line> &lines, Field field)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const Line &line : lines)
        texts << countText(line.*field);
    return ShiftUtil::getTotalAccount(texts);
}

// A record may be absent, come without a detail list or carry an empty one; all three mean no
// card. The branches that dereference detail for their totals rely on this check having passed
// first.
template <typename Record>
bool hasLines(const std::optional<Record> &record)
{
    return record && record->detail && !record->detail->isEmpty();
}

} // namespace

// An id listed here also needs a heading in kCardHeads and a branch in card(). Without the heading
// its card has an empty title and icon; without the branch it appears only when its query fails.
const QStringList &MingCountDataView::cardIds()
{
    static const QStringList ids{QStringLiteral("payStatistics"),      QStringLiteral("shiftOrderStatistics"),
                                 QStringLiteral("creditStatistics"),   QStringLiteral("vipStatistics"),
                                 QStringLiteral("discountStatistics"), QStringLiteral("couponStatistics"),
                                 QStringLiteral("shiftRefundOrderStatistics")};
    return ids;
}

namespace {
struct CardHead {
    const char *id;
    const char *title;
    const char *icon;
};
// Every card's heading, by its id.
constexpr std::array<CardHead, 7> kCardHeads{{
    {"payStatistics", "business_composition_statistics", "assets/images/jiezhangfangshitongji_icon.png"},
    {"shiftOrderStatistics", "order_statistics", "assets/images/dingdantongji_icon.png"},
    {"creditStatistics", "accounting_statistics", "assets/images/dingdantongji_icon.png"},
    {"vipStatistics", "membership_statistics", "assets/images/huiyuantongji_icon.png"},
    {"discountStatistics", "discount_statistics", "assets/images/youhuitongji_icon.png"},
    {"couponStatistics", "voucher_statistics", "assets/images/youhuitongji_icon.png"},
    {"shiftRefundOrderStatistics", "statistics_other_orders_refunds", "assets/images/dingdantongji_icon.png"},
}};
// A card with the heading of its id.
Card headed(const QString &id)
{
    Card card;
    // The table holds message keys, and the text is looked up on each call. An id that matches no
    // entry leaves the title and icon empty.
    for (const CardHead &head : kCardHeads)
        if (id == QLatin1String(head.id)) {
            card.title = Messages::text(head.title);
            card.icon = QString::fromLatin1(head.icon);
        }
    return card;
}
} // namespace

std::optional<DataStatisticsView::Card> MingCountDataView::card(const ChangeShiftMingDetailLogic &logic, const QString &id)
{
    const QString stroke = Messages::text("stroke");
    // A card whose query failed is shown with its heading, "--" and a retry: no card would read as
    // "nothing of that kind in this shift".
    if (logic.failed(id) && cardIds().contains(id)) {
        // This comes before any record is read, so a failure wins even if the controller still
        // holds a record for the card. The cardIds() test in the condition keeps unknown ids from
        // producing a card without a heading.
        Card card = headed(id);
        card.failed = true;
        return card;
    }
    if (id == QLatin1String("payStatistics")) {
        if (!hasLines(logic.payStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        // One Item whose three texts head the three columns; the single group below pairs with it
        // as group 0.
        card.titleItems = {{Messages::text("payment_method"), Messages::text("form_checkoutNumber"), Messages::text("closing_amount")}};
        card.items = {logic.getPayStatisticsItem()};
        const QList<PayStatisticsEntity::Detail> &lines = *logic.payStatisticsEntity()->detail;
        // The totals are added up from the record's numbers, not from the formatted lines above
        // them. Counts of 3 and 5 close as 8 followed by the stroke word, and the amounts are
        // summed in fen before they are formatted once.
        card.totals = QStringList{Messages::text("form_amountTo"),
                                  QString::number(totalOf(lines, &PayStatisticsEntity::Detail::num)) + stroke,
                                  moneyTotal(totalOf(lines, &PayStatisticsEntity::Detail::actualPayAmount))};
        return card;
    }
    if (id == QLatin1String("shiftOrderStatistics")) {
        if (!hasLines(logic.shiftOrderStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        // Neither flag is set, so every title is a blue heading with its own group under it.
        card.titleItems = logic.getOrderStatisticsTitleItem();
        card.items = logic.getOrderStatisticsItem();
        return card;
    }
    if (id == QLatin1String("creditStatistics")) {
        if (!hasLines(logic.creditStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        card.titleItems = {{Messages::text("pending_or_repayment"), Messages::text("stroke_num"), Messages::text("form_money")}};
        card.items = {logic.getCreditStatisticsItem()};
        return card;
    }
    if (id == QLatin1String("vipStatistics")) {
        // Here the titles decide whether there is a card, unlike the other branches, which look at
        // the record's detail list.
        QList<Item> titles = logic.getVipStatisticsTitleItem();
        if (titles.isEmpty())
            return std::nullopt;
        Card card = headed(id);
        card.titleItems = std::move(titles);
        card.items = logic.getVipStatisticsItem();
        // Two columns: only the label and value of each item are painted.
        card.columnCount = 2;
        return card;
    }
    if (id == QLatin1String("discountStatistics")) {
        if (!hasLines(logic.discountStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        card.titleItems = logic.getDiscountStatisticsTitleItem();
        card.items = logic.getDiscountStatisticsItem();
        // The first line of each group is painted bold and dark as its parent line. With a single
        // title all groups follow it; with several, each title takes the group of its index.
        card.isTree = true;
        return card;
    }
    if (id == QLatin1String("couponStatistics")) {
        if (!hasLines(logic.couponStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        card.titleItems = logic.getCouponStatisticsTitleItem();
        card.items = logic.getCouponStatisticsItem();
        // The first title stays a blue heading, while later ones become bold dark rows on white,
        // each followed by the group of its index.
        card.hasSummaryTitles = true;
        // The sources' figures, not the single vouchers'.
        const QList<CouponStatisticsEntity::Detail> &sources = *logic.couponStatisticsEntity()->detail;
        card.totals = QStringList{Messages::text("form_amountTo"),
                                  QString::number(totalOf(sources, &CouponStatisticsEntity::Detail::num)) + Messages::text("vip_zhang"),
                                  moneyTotal(totalOf(sources, &CouponStatisticsEntity::Detail::couponBuyPrice))};
        return card;
    }
    if (id == QLatin1String("shiftRefundOrderStatistics")) {
        if (!hasLines(logic.shiftRefundOrderStatisticsEntity()))
            return std::nullopt;
        Card card = headed(id);
        card.titleItems = logic.getRefundOrderStatisticsTitleItem();
        card.items = logic.getRefundOrderStatisticsItem();
        card.isTree = true;
        return card;
    }
    // Reached only by an id that no branch knows.
    return std::nullopt;
}

// Each column keeps a running bottom edge that includes the gap after its last card. Heights 100,
// 50, 30 and 40 with a gap of 10: the first goes left at 0 (left edge 110), the second right at 0
// (60), the third right at 60 (100), and the fourth right at 100, since 100 is still less than
// 110.
QList<MingCountDataView::Place> MingCountDataView::placeCards(const QList<double> &heights, double gap)
{
    QList<Place> places;
    places.reserve(heights.size());
    double columns[2] = {0, 0};
    for (const double height : heights) {
        const int column = columns[1] < columns[0] ? 1 : 0;
        places << Place{column, columns[column]};
        columns[column] += height + gap;
    }
    return places;
}
