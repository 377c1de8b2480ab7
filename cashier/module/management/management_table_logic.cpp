/*
 * Loads the sales figures per table together with the area list, filters them and turns them into
 * display text. Opening the tab starts both requests; a reply goes through a sequence check into
 * setStatistics() or setAreaList(), which store it and emit updated(). rows() and totals() hold
 * nothing of their own: they format the stored reply, matches and sums when read. Choosing an area
 * changes the id filter and queries again, while a typed name waits until setStatistics() runs
 * search() on the next reply.
 */
#include "module/management/management_table_logic.h"

#include "intl/messages.h"
#include "module/management/management_list_cells.h"
#include "net/repository/statistics_api.h"
#include "pub/ext/double_formating.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/selected_menu_controller.h"

ManagementTableLogic::ManagementTableLogic(QObject *parent)
    : ManagementTabLogic(Kind{TimeType::other, "shop/tessaryBusi/v1/exportTableStatistics", "form_tableStatistics", true,
                              true},
                         parent)
{
}

void ManagementTableLogic::registerType() { ControllerRegistry::registerOnce<ManagementTableLogic>(); }

ManagementTableLogic *ManagementTableLogic::to() { return findPageController<ManagementTableLogic>(); }

void ManagementTableLogic::firstRequests()
{
    _listAreaArray = QStringList{Messages::text("all")};
    _areaIdList.clear();
    // The QPointer turns null when its object dies, and deleting null does nothing, so this also
    // works on the first opening.
    delete _statusController.data();
    _statusController = new SelectedMenuController(this);
    // Emitted before the requests so that bindings drop the deleted controller at once, not when a
    // reply comes.
    Q_EMIT updated();
    // Neither task is awaited: each runs to its first suspension and returns, so the area list and
    // the figures load side by side and may arrive in either order.
    initData();
    fetchApi();
    queryBusinessTimeRange();
}

void ManagementTableLogic::setQueryCodeName(const QString &text)
{
    // Stops a field bound both ways from answering its own change with another signal.
    if (_queryCodeName == text)
        return;
    _queryCodeName = text;
    Q_EMIT updated();
}

QCoro::Task<> ManagementTableLogic::initData()
{
    QPointer<ManagementTableLogic> self(this);
    const quint64 sequence = beginRequest(areas);
    std::optional<ManagementListAreaForStatisticsEntity> reply =
        co_await StatisticsApi::instance().listAreaForStatistics();
    // `self` is tested first because isLatest() is a member and the controller may be gone after
    // the wait. Areas and statistics have separate request kinds, so one does not outdate the
    // other.
    if (self && isLatest(areas, sequence))
        setAreaList(std::move(reply));
}

void ManagementTableLogic::setAreaList(std::optional<ManagementListAreaForStatisticsEntity> reply)
{
    // A failed reply is stored too, which leaves "all" as the sole entry.
    _areaList = std::move(reply);
    _listAreaArray = QStringList{Messages::text("all")};
    // An area without a name still gets an entry, because chooseAreaTask() finds the row by
    // position: three rows give four entries, and position 3 is row 2.
    if (_areaList && _areaList->rows)
        for (const ManagementListAreaForStatisticsEntity::Rows &area : *_areaList->rows)
            _listAreaArray << area.areaName.value_or(QString());
    Q_EMIT updated();
}

void ManagementTableLogic::chooseArea(int position) { chooseAreaTask(position); }

QCoro::Task<> ManagementTableLogic::chooseAreaTask(int position)
{
    if (position <= 0) {
        _areaIdList.clear();
    } else {
        const qsizetype index = position - 1;
        const bool known = _areaList && _areaList->rows && index < _areaList->rows->size();
        // An entry the list does not hold (the drop-down is never longer) leaves the filter.
        if (!known)
            co_return;
        // An area without an id gives a list holding one empty string, which differs from the
        // empty list that stands for every area.
        _areaIdList = QStringList{_areaList->rows->at(index).areaId.value_or(QString())};
    }
    co_await fetchApi();
}

QCoro::Task<> ManagementTableLogic::fetchApi()
{
    // Returns before beginRequest(), so a refused range leaves the sequence and the figures on
    // show as they are.
    if (!dataValidity())
        co_return;
    QPointer<ManagementTableLogic> self(this);
    const quint64 sequence = beginRequest(statistics);
    // Locals live in the coroutine frame, so the request's values hold still even if the filter
    // changes or the controller dies during the wait.
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    const QStringList areaIds = _areaIdList;
    std::optional<ManagementTableEntity> reply =
        co_await StatisticsApi::instance().tableStatistics(start, end, type, areaIds);
    if (self && isLatest(statistics, sequence))
        setStatistics(std::move(reply));
}

void ManagementTableLogic::resetTotals()
{
    for (WholeSum *sum : {&_incomeTotal, &_turnoverTotal, &_discountTotal, &_refundTotal, &_orderCountTotal, &_guestTotal})
        sum->reset();
    _guestAverage = 0;
}

// Runs after the sums are complete. 12345 fen over 10 guests gives 1234.5, no guests gives 0
// instead of a division by zero, and a sum that is none makes the average none.
void ManagementTableLogic::updateAverage()
{
    if (!_incomeTotal.sum() || !_guestTotal.sum())
        _guestAverage = std::nullopt;
    else
        _guestAverage = *_guestTotal.sum() == 0 ? 0.0 : double(*_incomeTotal.sum()) / double(*_guestTotal.sum());
}

void ManagementTableLogic::setStatistics(std::optional<ManagementTableEntity> reply)
{
    _statistics = std::move(reply);
    _searchRows.clear();
    // With a search text the sums come from the matching tables instead of the reply's own totals,
    // and search() emits the signal.
    if (!_queryCodeName.isEmpty()) {
        search();
        return;
    }
    // Must be emptied along with the matches, or showsNotFound() would take the empty match list
    // for a failed search.
    _searchedText.clear();
    resetTotals();
    if (_statistics && _statistics->detail) {
        const ManagementTableEntity::Detail &detail = *_statistics->detail;
        _incomeTotal.add(detail.businessIncome);
        _turnoverTotal.add(detail.businessAmount);
        _discountTotal.add(detail.discountAmount);
        _refundTotal.add(detail.refundAmount);
        _orderCountTotal.add(detail.orderCount);
        _guestTotal.add(detail.guestNum);
    }
    updateAverage();
    Q_EMIT updated();
}

void ManagementTableLogic::search()
{
    _searchRows.clear();
    _searchedText = _queryCodeName;
    if (!_queryCodeName.isEmpty()) {
        resetTotals();
        const QString wanted = _queryCodeName.toLower();
        if (_statistics && _statistics->detail && _statistics->detail->tableStatisticsList)
            for (const ManagementTableEntity::TableStatisticsList &table : *_statistics->detail->tableStatisticsList) {
                // A table without a name never matches. Both sides are in lower case, so "a1"
                // finds "Hall A12".
                if (!table.tableDesc || !table.tableDesc->toLower().contains(wanted))
                    continue;
                _searchRows << table;
                _incomeTotal.add(table.businessIncome);
                _turnoverTotal.add(table.businessAmount);
                _discountTotal.add(table.discountAmount);
                _refundTotal.add(table.refundAmount);
                _orderCountTotal.add(table.orderCount);
                _guestTotal.add(table.guestNum);
            }
        updateAverage();
    }
    Q_EMIT updated();
}

QVariantList ManagementTableLogic::totals() const
{
    const QString symbol = CurrencySymbol::instance().symbol();
    const QString average = _guestAverage ? symbol + DoubleFormating::currencyFormatWithDef(*_guestAverage)
                                          : QString::fromLatin1(IntFormating::kNoMoneyFigure);
    return {pair("form_incomeTotal", _incomeTotal.money()), pair("form_tradeTotal", _turnoverTotal.money()),
            pair("form_discountTotal", _discountTotal.money()), pair("form_refundTotal", _refundTotal.money()),
            pair("form_orderNum", _orderCountTotal.count()), pair("form_peopleNum", _guestTotal.count()),
            pair("form_peopleAverage", average, ":")};
}

bool ManagementTableLogic::showsNotFound() const
{
    // An empty table list that did arrive is not "not found"; it just gives no rows.
    return !_statistics || !_statistics->detail || !_statistics->detail->tableStatisticsList
           || (_searchRows.isEmpty() && !_searchedText.isEmpty());
}

QVariantList ManagementTableLogic::rows() const
{
    if (showsNotFound())
        return {};
    // No matches here means no search is in force, since a search without a hit has already
    // returned. The check above also guarantees both optionals dereferenced here.
    const QList<ManagementTableEntity::TableStatisticsList> &tables =
        _searchRows.isEmpty() ? *_statistics->detail->tableStatisticsList : _searchRows;
    const QString symbol = CurrencySymbol::instance().symbol();
    // Cells are told apart by position alone, so a missing name becomes an empty cell and does not
    // shift the columns.
    QList<QStringList> cells;
    for (const ManagementTableEntity::TableStatisticsList &table : tables)
        cells << QStringList{table.tableDesc.value_or(QString()),
                             ManagementCells::money(table.businessIncome, false),
                             ManagementCells::money(table.businessAmount, false),
                             ManagementCells::money(table.discountAmount, false),
                             ManagementCells::money(table.refundAmount, false),
                             ManagementCells::tax(table.storeTaxIncome, false),
                             IntFormating::serverCount(table.orderCount),
                             IntFormating::serverCount(table.guestNum),
                             IntFormating::withSymbol(symbol, IntFormating::serverYuanMoney(table.averagePrice))};
    return ManagementCells::rows(cells);
}

#include "moc_management_table_logic.cpp"
