/*
 * Connects one reverse-settlement dialog to the app-wide notifier that holds its rows. The dialog
 * contributes the shift, the end time and its own pager, and each fetch hands these to the
 * notifier; the notifier's changed signal comes back as updated(), upon which QML reads rows()
 * again. Since the rows outlive the dialog, close() has to empty them.
 */
#include "module/change_shift/reverse_data_statistics_detail_view_state.h"

#include "module/change_shift/change_shift_list_logic.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

ReverseDataStatisticsDetailViewState::ReverseDataStatisticsDetailViewState(ShiftList shift, qint64 handoverEndTime,
                                                                           QObject *parent)
    : QObject(parent), _shift(std::move(shift)), _handoverEndTime(handoverEndTime), _pager(new JRefresherControlHelp(this))
{
    // Must equal the limit the notifier sends, hence the notifier's own constant.
    _pager->setPageSize(ReverseDataStatisticsDetailNotifier::pageSize);
    // With this object as receiver, Qt drops the connection when it is destroyed, although the
    // notifier lives on.
    connect(ReverseDataStatisticsDetailNotifier::to(), &ReverseDataStatisticsDetailNotifier::changed, this,
            &ReverseDataStatisticsDetailViewState::updated);
}

void ReverseDataStatisticsDetailViewState::fetch(bool isRefresh)
{
    // The end time is the one given to the constructor, not the one inside _shift. A missing start
    // is sent as 0 and a missing id as an empty text.
    ReverseDataStatisticsDetailNotifier::to()->fetchReverseDataStatisticsDetail(
        _handoverEndTime, _shift.handoverStartTime.value_or(0), isRefresh, _pager, _shift.shiftListId.value_or(QString()));
}

void ReverseDataStatisticsDetailViewState::_fetchFirstPageData() { fetch(true); }

void ReverseDataStatisticsDetailViewState::_fetchMorePageData() { fetch(false); }

void ReverseDataStatisticsDetailViewState::scrolledToEnd()
{
    const qsizetype loaded = ReverseDataStatisticsDetailNotifier::to()->state().size();
    // With a total of 45, 40 loaded rows ask for the next page and 45 rows ask for nothing more.
    if (ReverseDataStatisticsDetailTotal::to()->value() != loaded)
        _fetchMorePageData();
}

void ReverseDataStatisticsDetailViewState::close()
{
    // Reset comes first: it also outdates a page still on its way, which could otherwise add rows
    // to the shared list after the dialog has closed.
    ReverseDataStatisticsDetailNotifier::to()->resetData();
    if (closeDialog)
        closeDialog();
}

QStringList ReverseDataStatisticsDetailViewState::rowTexts(const ReverseDataStatisticsDetailModel::Rows &row)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    // A missing income counts as 0 in the difference.
    const qint64 difference = row.orderIncome.value_or(0) - row.oriOrderIncome.value_or(0);
    // Only a gain gets a prefix here: 500 against 300 gives 200 with "+", while 0 and negative
    // values go to the formatter as they are.
    const QString differenceText =
        (difference > 0 ? QStringLiteral("+") : QString()) + IntFormating::currencyFormatWithDef(difference);
    // Position alone identifies each text, so the order must stay in step with the columns of the
    // view.
    return {row.oriOutOrderId.value_or(QString()),
            ReverseDataStatisticsNotifier::typeText(row.reverseType),
            row.oriCashierName.value_or(QString()),
            ChangeShiftListLogic::getTimeStr(row.finishTime),
            symbol + IntFormating::currencyFormatWithDef(row.oriOrderIncome),
            row.oriShiftName.value_or(QString()),
            row.cashierName.value_or(QString()),
            ChangeShiftListLogic::getTimeStr(row.createTime),
            symbol + IntFormating::currencyFormatWithDef(row.orderIncome),
            differenceText,
            row.remark.value_or(QString())};
}

QVariantList ReverseDataStatisticsDetailViewState::rows() const
{
    QVariantList out;
    for (const ReverseDataStatisticsDetailModel::Rows &row : ReverseDataStatisticsDetailNotifier::to()->state())
        out << QVariant(rowTexts(row));
    return out;
}

#include "moc_reverse_data_statistics_detail_view_state.cpp"
