/*
 * Fetches the area statistics and turns them into a totals band and one row of cells per area.
 * Unlike a tab that sums its rows, it takes the totals from the reply's detail record, so storing
 * a reply is all the state change there is. fetchApi passes the newest reply to setStatistics,
 * which emits updated, and totals and rows build their texts afresh on each read.
 */
#include "module/management/management_region_logic.h"

#include "module/management/management_list_cells.h"
#include "net/repository/statistics_api.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

ManagementRegionLogic::ManagementRegionLogic(QObject *parent)
    : ManagementTabLogic(Kind{TimeType::other, "shop/tessaryBusi/v1/exportAreaStatistics", "form_regionStatistics"}, parent)
{
}

void ManagementRegionLogic::registerType() { ControllerRegistry::registerOnce<ManagementRegionLogic>(); }

ManagementRegionLogic *ManagementRegionLogic::to() { return findPageController<ManagementRegionLogic>(); }

void ManagementRegionLogic::firstRequests()
{
    // Both requests start without waiting for each other. Their replies may come in either order,
    // because each kind has its own sequence number.
    fetchApi();
    queryBusinessTimeRange();
}

QCoro::Task<> ManagementRegionLogic::fetchApi()
{
    // A refused range ends here, before a new number is taken, so the figures on show and any
    // pending reply stay valid.
    if (!dataValidity())
        co_return;
    // The tab can be destroyed while the reply is awaited; the guarded pointer then turns null and
    // the reply is discarded without touching a member.
    QPointer<ManagementRegionLogic> self(this);
    const quint64 sequence = beginRequest(statistics);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<ManagementRegionEntity> reply = co_await StatisticsApi::instance().areaStatistics(start, end, type);
    if (self && isLatest(statistics, sequence))
        setStatistics(std::move(reply));
}

void ManagementRegionLogic::setStatistics(std::optional<ManagementRegionEntity> reply)
{
    // No reply is stored as such, so the previous range's figures do not stay under the new range.
    _statistics = std::move(reply);
    Q_EMIT updated();
}

QVariantList ManagementRegionLogic::totals() const
{
    // Without a reply or its detail this is empty, and the helpers below then format every field
    // as missing, so the band keeps its seven entries.
    const std::optional<ManagementRegionEntity::Detail> detail = _statistics ? _statistics->detail : std::nullopt;
    using D = ManagementRegionEntity::Detail;
    // Money with its symbol, as the lines and the table tab's totals show it.
    const QString symbol = CurrencySymbol::instance().symbol();
    // The pointer to member selects the field, so one helper serves all the amounts. These are in
    // fen: "1250" stands for 12.50 currency units, whereas an average of "12.5" already is 12.5
    // units and must not pass through here.
    auto money = [&](std::optional<QString> D::*field) {
        return IntFormating::withSymbol(symbol, IntFormating::serverFenMoney(detail ? (*detail).*field : std::nullopt));
    };
    auto count = [&](std::optional<QString> D::*field) {
        return IntFormating::serverCount(detail ? (*detail).*field : std::nullopt);
    };
    // The server's average is already in currency units.
    auto yuan = [&](std::optional<QString> D::*field) {
        return IntFormating::withSymbol(symbol, IntFormating::serverYuanMoney(detail ? (*detail).*field : std::nullopt));
    };
    return {pair("form_incomeTotal", money(&D::businessIncome)), pair("form_tradeTotal", money(&D::businessAmount)),
            pair("form_discountTotal", money(&D::discountAmount)), pair("form_refundTotal", money(&D::refundAmount)),
            pair("form_orderNum", count(&D::orderCount)), pair("form_peopleNum", count(&D::guestNum)),
            pair("form_peopleAverage", yuan(&D::averagePrice))};
}

bool ManagementRegionLogic::showsNotFound() const
{
    // Tests from the outside in, so each dereference is reached only when its optional holds a
    // value. An area list that is present but empty counts as found and gives no rows.
    return !_statistics || !_statistics->detail || !_statistics->detail->areaStatisticsList;
}

QVariantList ManagementRegionLogic::rows() const
{
    if (showsNotFound())
        return {};
    const QString symbol = CurrencySymbol::instance().symbol();
    QList<QStringList> cells;
    // The cells are positional, so their order is the column order the view receives.
    for (const ManagementRegionEntity::AreaStatisticsList &area : *_statistics->detail->areaStatisticsList)
        cells << QStringList{area.areaName.value_or(QString()),
                             ManagementCells::money(area.businessIncome, false),
                             ManagementCells::money(area.businessAmount, false),
                             ManagementCells::money(area.discountAmount, false),
                             ManagementCells::money(area.refundAmount, false),
                             ManagementCells::tax(area.storeTaxIncome, false),
                             IntFormating::serverCount(area.orderCount),
                             IntFormating::serverCount(area.guestNum),
                             // The server's average is already in currency units.
                             IntFormating::withSymbol(symbol, IntFormating::serverYuanMoney(area.averagePrice))};
    return ManagementCells::rows(cells);
}

#include "moc_management_region_logic.cpp"
