/*
 * Loads the refunded orders of one shift page by page and turns them into texts for the dialog.
 * fetchApi starts runFetch, which lets the refresher helper prepare the request, asks the server
 * with the helper's offset, and passes the reply to takeShiftPage together with the row list.
 * Request numbers mark replies that a newer refresh has overtaken. QML reads the result through
 * rows() after updated().
 */
#include "module/change_shift/refund_order_shift_detail_dialog_logic.h"

#include "module/change_shift/change_shift_list_logic.h"
#include "module/change_shift/shift_util.h"
#include "module/change_shift/shift_page_rows.h"
#include "net/repository/shift_api.h"
#include "pub/provider/currency_symbol.h"

#include <QPointer>

namespace {
// Only an absent text becomes a dash; a present but empty one stays empty.
QString orDash(const std::optional<QString> &text) { return text ? *text : QStringLiteral("-"); }
} // namespace

RefundOrderShiftDetailDialogLogic::RefundOrderShiftDetailDialogLogic(QString shiftListId, QString shiftRefundOrderType,
                                                                     QObject *parent)
    : QObject(parent), _shiftListId(std::move(shiftListId)), _shiftRefundOrderType(std::move(shiftRefundOrderType)),
      _controlHelp(new JRefresherControlHelp(this))
{
    // The helper must count in the same page size that runFetch sends as its limit, or offsets and
    // pages would drift apart.
    _controlHelp->setPageSize(pageSize);
}

QString RefundOrderShiftDetailDialogLogic::title() const { return ShiftUtil::getRefundType(_shiftRefundOrderType); }

void RefundOrderShiftDetailDialogLogic::fetchApi(bool isRefresh) { runFetch(isRefresh); }

QCoro::Task<> RefundOrderShiftDetailDialogLogic::runFetch(bool isRefresh)
{
    // A reply after the dialog closed finds its controller gone and is dropped.
    QPointer<RefundOrderShiftDetailDialogLogic> self(this);
    // Suppose a refresh is 1, the next page 2 and another refresh 3. The reply to 2 then counts as
    // stale because 2 < 3, while a later page numbered 4 does not.
    const quint64 sequence = ++_sequence;
    if (isRefresh)
        _lastRefresh = sequence;
    co_await _controlHelp->requestData(isRefresh);
    if (!self)
        co_return;
    const qint64 limit = pageSize;
    // Read only after requestData has finished, so that it is the helper's position for this
    // request.
    const qint64 offset = _controlHelp->offset();
    const std::optional<QString> id = _shiftListId;
    const std::optional<QString> type = _shiftRefundOrderType;
    std::optional<PageShiftRefundOrderEntity> page =
        co_await ShiftApi::instance().pageShiftRefundOrder(limit, offset, id, type);
    if (!self)
        co_return;
    // _lastRefresh is read now, not when the request was sent, so a refresh begun in the meantime
    // is noticed.
    if (takeShiftPage(_dataList, page, isRefresh, sequence < _lastRefresh, *_controlHelp))
        Q_EMIT updated();
}

void RefundOrderShiftDetailDialogLogic::close()
{
    if (closeDialog)
        closeDialog();
}

QStringList RefundOrderShiftDetailDialogLogic::rowTexts(const ShiftRefundOrderList &row)
{
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    // Refund income minus original income, with a missing side taken as 0: 800 against 1000 gives
    // -200.
    const qint64 difference = row.orderIncome.value_or(0) - row.oriOrderIncome.value_or(0);
    // The texts carry no names, so the view can tell them apart by position only; a change of
    // order here must be matched there.
    return {orDash(row.oriOutOrderId),
            orDash(row.oriCashierName),
            ChangeShiftListLogic::getTimeStr(row.finishTime),
            symbol.getMoneyStr(row.oriOrderIncome),
            orDash(row.cashierName),
            ChangeShiftListLogic::getTimeStr(row.createTime),
            symbol.getMoneyStr(row.orderIncome),
            symbol.getMoneyStr(difference),
            orDash(row.remark)};
}

QVariantList RefundOrderShiftDetailDialogLogic::rows() const
{
    QVariantList out;
    for (const ShiftRefundOrderList &row : _dataList)
        out << QVariant(rowTexts(row));
    return out;
}

#include "moc_refund_order_shift_detail_dialog_logic.cpp"
