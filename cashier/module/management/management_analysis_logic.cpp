/*
 * Feeds the business analysis tab: one refresh sends five statistics requests and the time range
 * query together, and the QML lists are built afresh from the stored replies when read. The fetch
 * methods share one pattern: take a sequence number, wait, and apply the reply only if the object
 * still lives and the request is still the latest of its kind. Storing a reply emits updated(),
 * which makes bound lists read again. An empty stored reply is a normal state that the list
 * builders accept. Printing runs apart from this, behind a staff permission query.
 */
#include "module/management/management_analysis_logic.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "net/repository/statistics_api.h"
#include "pub/entity/codes/statistics_pay_type.h"
#include "pub/ext/int_formating.h"
#include "pub/image/image_utils.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

namespace {

QString symbol() { return CurrencySymbol::instance().symbol(); }

// Cents of the overview as the totals and the summary show them: "0" when missing, "--" alone
// when no whole fen.
QString overviewMoney(const std::optional<BusinessOverviewEntityDetail> &detail,
                      std::optional<QString> BusinessOverviewEntityDetail::*field)
{
    // The member pointer lets one helper serve all the amounts; a missing detail is passed on as a
    // missing field, so both end in the same text.
    return IntFormating::withSymbol(symbol(), IntFormating::serverFenMoney(detail ? (*detail).*field : std::nullopt));
}

// The member figures are read as whole fen already; one the reply left out (or that its reader
// could not take as a whole number) is "--".
QString memberMoney(const std::optional<OrderStatisticData> &data, std::optional<qint64> OrderStatisticData::*field)
{
    // Tested before formatting, because serverFenMoney() would show a missing figure as "0" and
    // not as "--".
    if (!data || !((*data).*field))
        return QString::fromLatin1(IntFormating::kNoMoneyFigure);
    // The number goes back to text only to share the formatter that the string amounts use.
    return IntFormating::withSymbol(symbol(), IntFormating::serverFenMoney(QString::number(*((*data).*field))));
}

// A missing amount shows "0", one that is no whole fen "--".
QString moneyOrZero(const std::optional<QString> &cents) { return IntFormating::serverFenMoney(cents); }

// Builds the map that QML reads for one column or tile. The keys are the property names used
// there, so renaming one here means renaming it in the QML too; a repeated key keeps its last
// value.
QVariantMap column(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &[key, value] : entries)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

} // namespace

ManagementAnalysisLogic::ManagementAnalysisLogic(QObject *parent)
    : ManagementTabLogic(Kind{TimeType::businessAnalysis, "shop/tessaryBusi/v1/exportBusinessOverview",
                              "form_tradeAnalysis"},
                         parent)
{
}

void ManagementAnalysisLogic::registerType() { ControllerRegistry::registerOnce<ManagementAnalysisLogic>(); }

ManagementAnalysisLogic *ManagementAnalysisLogic::to() { return findPageController<ManagementAnalysisLogic>(); }

// QCoro tasks start when called, so all six are under way before the first co_await. The waits
// only hold this task open until the last one ends; their order does not delay any reply from
// being applied.
QCoro::Task<> ManagementAnalysisLogic::fetchApi()
{
    // With an invalid range nothing is sent, and the figures already on screen stay.
    if (!dataValidity())
        co_return;
    // Sent together; each reply is applied when it comes.
    QCoro::Task<> overviewDone = fetchOverview();
    QCoro::Task<> compositionDone = fetchComposition();
    QCoro::Task<> payNamesDone = fetchPayNames();
    QCoro::Task<> payTypesDone = fetchPayTypes();
    QCoro::Task<> membersDone = fetchMembers();
    QCoro::Task<> windowDone = queryBusinessTimeRange();
    co_await overviewDone;
    co_await compositionDone;
    co_await payNamesDone;
    co_await payTypesDone;
    co_await membersDone;
    co_await windowDone;
}

QCoro::Task<> ManagementAnalysisLogic::fetchOverview()
{
    // The page can be closed while the request is out; the QPointer then turns null and the reply
    // is dropped.
    QPointer<ManagementAnalysisLogic> self(this);
    const quint64 sequence = beginRequest(overview);
    // The range and type are read before the wait, so a change made meanwhile belongs to the next
    // request and cannot mix into this one.
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<BusinessOverviewEntity> reply = co_await StatisticsApi::instance().businessOverview(start, end, type);
    // self must be tested first, since isLatest() is a call on this object. If the range is
    // changed twice quickly, the slower first reply fails the second test and cannot overwrite the
    // newer figures.
    if (self && isLatest(overview, sequence))
        setBusinessOverview(std::move(reply));
}

QCoro::Task<> ManagementAnalysisLogic::fetchComposition()
{
    QPointer<ManagementAnalysisLogic> self(this);
    const quint64 sequence = beginRequest(composition);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<BusinessCompositionEntity> reply =
        co_await StatisticsApi::instance().businessComposition(start, end, type);
    if (!self || !isLatest(composition, sequence))
        co_return;
    // An empty reply is stored as well, so a failed latest request empties the card instead of
    // leaving figures of another range on it.
    _businessComposition = std::move(reply);
    Q_EMIT updated();
}

QCoro::Task<> ManagementAnalysisLogic::fetchPayNames()
{
    QPointer<ManagementAnalysisLogic> self(this);
    const quint64 sequence = beginRequest(payNames);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<PayNameStatisticsEntity> reply =
        co_await StatisticsApi::instance().payNameStatistics(start, end, type);
    if (self && isLatest(payNames, sequence))
        setPayNameStatistics(std::move(reply));
}

QCoro::Task<> ManagementAnalysisLogic::fetchPayTypes()
{
    QPointer<ManagementAnalysisLogic> self(this);
    const quint64 sequence = beginRequest(payTypes);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    const ServerArea::Text orderType = QStringLiteral("2");
    std::optional<PayTypeStatisticsEntity> reply =
        co_await StatisticsApi::instance().payTypeStatistics(start, end, type, orderType);
    if (!self || !isLatest(payTypes, sequence))
        co_return;
    // The names are replaced before storing, so rechargeColumns() can show paymentName as it is.
    // The text is looked up once per reply, not at each read.
    if (reply)
        reply = renamePayTypes(std::move(*reply));
    _payTypeStatistics = std::move(reply);
    Q_EMIT updated();
}

QCoro::Task<> ManagementAnalysisLogic::fetchMembers()
{
    QPointer<ManagementAnalysisLogic> self(this);
    const quint64 sequence = beginRequest(members);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    // This call takes the end before the start, unlike the StatisticsApi calls. All three
    // arguments have the same type, so a swap would not stand out.
    std::optional<OrderStatisticEntity> reply = co_await MemberApi::instance().orderStatistic(end, type, start);
    if (!self || !isLatest(members, sequence))
        co_return;
    _orderStatistic = std::move(reply);
    Q_EMIT updated();
}

void ManagementAnalysisLogic::setBusinessOverview(std::optional<BusinessOverviewEntity> reply)
{
    _businessOverview = std::move(reply);
    Q_EMIT updated();
}

// Recomputes the highest page index along with the rows, before updated() is sent, so QML sees
// both change together. Ten rows give 10 / 4 = 2, hence the indexes 0 to 2; no rows give 0, which
// stops the forward arrow.
void ManagementAnalysisLogic::setPayNameStatistics(std::optional<PayNameStatisticsEntity> reply)
{
    _payNameStatistics = std::move(reply);
    // The page index is left as it is, even past the new last page.
    _payNamePageMax = payNameRowCount() / 4;
    Q_EMIT updated();
}

// Takes the reply by value so that the caller can move it in and get it back changed. A row
// without a code, or with one that nameKey() does not know, keeps the name the server sent.
PayTypeStatisticsEntity ManagementAnalysisLogic::renamePayTypes(PayTypeStatisticsEntity reply)
{
    if (!reply.rows)
        return reply;
    for (PayTypeStatisticsEntity::Rows &row : *reply.rows) {
        if (!row.payType)
            continue;
        // The view handed to nameKey() only points into this array, so the array has to live until
        // the call is done.
        const QByteArray code = row.payType->toLatin1();
        if (const char *key = StatisticsPayTypes::nameKey(QLatin1StringView(code)))
            row.paymentName = Messages::text(key);
    }
    return reply;
}

// A plain void entry for QML. The returned task is dropped, but a QCoro coroutine runs on to its
// end without its task object.
void ManagementAnalysisLogic::printWithPermission() { printWithPermissionTask(); }

QCoro::Task<> ManagementAnalysisLogic::printWithPermissionTask()
{
    QPointer<ManagementAnalysisLogic> self(this);
    const QString title = Messages::text("account_authorization_reportPrint");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::reportPrint);
    // Stops on a refusal, and also when the page went away during the query, as the print below is
    // a member call.
    if (!granted || !self)
        co_return;
    co_await statisticsPrint();
}

// After the wait only static helpers and locals are used, not this object, so no QPointer is kept
// here. A failed print shows no message from this method.
QCoro::Task<> ManagementAnalysisLogic::statisticsPrint()
{
    // The range is not checked: the server prints what it is given.
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    const bool printed = co_await StatisticsApi::instance().statisticsPrint(start, end, type);
    if (printed)
        AppToast::showToastCenter(Messages::text("form_requestSuccess"));
}

// Counts a missing reply and a reply without rows alike as 0, so the paging arithmetic needs no
// checks of its own.
int ManagementAnalysisLogic::payNameRowCount() const
{
    return _payNameStatistics && _payNameStatistics->rows ? int(_payNameStatistics->rows->size()) : 0;
}

// Steps back one page and returns its left edge: from index 2 to 1 gives 135 * 1 * 4 = 540. The
// positions returned are 0 or more, so -1 cannot be mistaken for one.
int ManagementAnalysisLogic::previousPayNamePage()
{
    if (_payNamePageIndex <= 0)
        return -1;
    --_payNamePageIndex;
    Q_EMIT updated();
    return columnWidth * _payNamePageIndex * 4;
}

int ManagementAnalysisLogic::nextPayNamePage()
{
    // Tested with >= and not ==, because a shorter new reply can leave the index above the new
    // maximum; the arrow then does nothing.
    if (_payNamePageIndex >= _payNamePageMax)
        return -1;
    ++_payNamePageIndex;
    Q_EMIT updated();
    // The last page is placed by the row count rather than by whole pages, so that the list ends
    // with the last four columns. With ten rows, index 1 gives 540 and index 2 gives 135 * (10 -
    // 4) - 60 = 750.
    if (_payNamePageIndex == _payNamePageMax)
        return columnWidth * (payNameRowCount() - 4) - pagingColumnWidth;
    return columnWidth * _payNamePageIndex * 4;
}

// The figures come in the order they are listed. Before a reply the detail is empty, and each
// figure falls back to its formatter's text for a missing value.
QVariantList ManagementAnalysisLogic::totals() const
{
    const std::optional<BusinessOverviewEntityDetail> detail =
        _businessOverview ? _businessOverview->detail : std::nullopt;
    using D = BusinessOverviewEntityDetail;
    return {pair("form_tradeIncome", overviewMoney(detail, &D::businessIncome)),
            pair("form_turnover", overviewMoney(detail, &D::businessAmount)),
            pair("form_discountAmount", overviewMoney(detail, &D::discountAmount)),
            pair("form_refundVolume", overviewMoney(detail, &D::refundAmount)),
            pair("form_orderNum", IntFormating::serverCount(detail ? detail->orderCount : std::nullopt))};
}

QVariantList ManagementAnalysisLogic::summaryTiles() const
{
    const std::optional<BusinessOverviewEntityDetail> detail =
        _businessOverview ? _businessOverview->detail : std::nullopt;
    using D = BusinessOverviewEntityDetail;
    // The title comes in already translated, because one of them is chosen at run time, while the
    // note comes as a message key and is translated here.
    auto tile = [](const QString &title, const QString &value, const char *note, const QString &image) {
        return QVariant(column({{"title", title}, {"value", value}, {"note", Messages::text(note)}, {"image", image}}));
    };
    // Only this tile's title follows the shop's tax flag; the amount is the same field either way,
    // and totals() keeps the plain title.
    const char *incomeTitle = ShopManager::instance().isGoodsTaxFlag() ? "form_tradeIncomeIncludeTax" : "form_tradeIncome";
    return {tile(Messages::text(incomeTitle), overviewMoney(detail, &D::businessIncome), "form_tradeIncomeDesc",
                 QStringLiteral("assets/images/icon_business_income_pic.png")),
            tile(Messages::text("form_orderNum"),
                 IntFormating::serverCount(detail ? detail->orderCount : std::nullopt),
                 "form_accountSuccessorderNum", QStringLiteral("assets/images/icon_order_count_pic.png")),
            tile(Messages::text("form_turnover"), overviewMoney(detail, &D::businessAmount), "form_allOrderTotal",
                 QStringLiteral("assets/images/icon_business_amount_pic.png")),
            tile(Messages::text("form_discountAmount"), overviewMoney(detail, &D::discountAmount),
                 "form_allDiscountTotal", QStringLiteral("assets/images/icon_discount_amount_pic.png")),
            tile(Messages::text("form_refundAmount"), overviewMoney(detail, &D::refundAmount), "form_refundAmountTotal",
                 ImageUtils::getIntlImgPath(QStringLiteral("icon_refund_amount_pic.png")))};
}

// Gives one column per row in the server's order, or an empty list without a reply. columns.size()
// is read before the new column is appended, so it is that column's index: the fifth row sees 4
// and gets no divider.
QVariantList ManagementAnalysisLogic::compositionColumns() const
{
    QVariantList columns;
    if (!_businessComposition || !_businessComposition->rows)
        return columns;
    for (const BusinessCompositionEntity::Rows &row : *_businessComposition->rows)
        columns << column({{"name", row.compositionName.value_or(QString())},
                           {"value", IntFormating::withSymbol(symbol(), moneyOrZero(row.businessIncome))},
                           // The fifth column is the card's last visible one.
                           {"divider", columns.size() != 4}});
    return columns;
}

QVariantList ManagementAnalysisLogic::payNameColumns() const
{
    QVariantList columns;
    if (!_payNameStatistics || !_payNameStatistics->rows)
        return columns;
    // Needed to leave the divider off the last column: with three rows the sizes seen are 0, 1 and
    // 2, and 2 equals count - 1.
    const qsizetype count = _payNameStatistics->rows->size();
    for (const PayNameStatisticsEntity::Rows &row : *_payNameStatistics->rows)
        columns << column({{"name", row.payName.value_or(QString())},
                           {"income", IntFormating::withSymbol(symbol(), moneyOrZero(row.businessIncome))},
                           {"count", IntFormating::serverCount(row.orderCount)},
                           {"divider", columns.size() != count - 1}});
    return columns;
}

// Unlike the other cards, this one has its six columns even without a reply; each value is then
// "--".
QVariantList ManagementAnalysisLogic::memberColumns() const
{
    const std::optional<OrderStatisticData> data = _orderStatistic ? _orderStatistic->data : std::nullopt;
    using D = OrderStatisticData;
    // Pairs each title key with the field it shows, and the order here is the order on screen. A
    // new figure needs only a new line, since the divider test below uses the list's size.
    const std::initializer_list<std::pair<const char *, std::optional<qint64> D::*>> rows{
        {"form_rechargeAmount", &D::rechargeSumTotal},
        {"form_realRechargeAmount", &D::rechargeActualTotal},
        {"form_giveAmount", &D::rechargePresentTotal},
        {"form_consumptionAmount", &D::consumeSumTotal},
        {"form_realRechargeConsumptionAmount", &D::consumeActualTotal},
        {"form_giveConsumptionAmount", &D::consumePresentTotal}};
    QVariantList columns;
    for (const auto &[key, field] : rows)
        columns << column({{"name", Messages::text(key)}, {"value", memberMoney(data, field)},
                           {"divider", columns.size() != qsizetype(rows.size()) - 1}});
    return columns;
}

// The amounts carry no currency symbol here, and every column keeps its divider, the last one
// included.
QVariantList ManagementAnalysisLogic::rechargeColumns() const
{
    QVariantList columns;
    if (!_payTypeStatistics || !_payTypeStatistics->rows)
        return columns;
    for (const PayTypeStatisticsEntity::Rows &row : *_payTypeStatistics->rows)
        columns << column({{"name", row.paymentName.value_or(QString())},
                           {"value", moneyOrZero(row.businessIncome)},
                           {"divider", true}});
    return columns;
}

#include "moc_management_analysis_logic.cpp"
