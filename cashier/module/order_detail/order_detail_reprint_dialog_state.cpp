/*
 * Turns an order's printed tickets into pickable entries and asks the server to print the picked
 * kinds again. start() fills the entries, toggle() flips one, and determine() sends the type codes
 * that pickedTypes() collects. Success closes the dialog, while a refusal keeps it open for
 * another try. Changes to the entries are announced through changed(), which makes the view read
 * them again.
 */
#include "module/order_detail/order_detail_reprint_dialog_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/print/list_print_flow.h"
#include "pub/entity/print/ticket_content.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_toast.h"


OrderDetailReprintDialogState::OrderDetailReprintDialogState(QObject *parent)
    : QObject(parent)
{
}

void OrderDetailReprintDialogState::start(QQuickItem *view, const QString &busiOrderId, const QVariant &listPrintedFlow)
{
    _view = view;
    _busiOrderId = busiOrderId;
    _wholeRemark.clear();
    // A list that yields no record or has no rows leaves the dialog without entries, and
    // determine() then ends at its toast. A missing name or type becomes an empty string.
    const std::optional<ListPrintedFlow> flow = OrderDetailDialogArgs::recordOf<ListPrintedFlow>(listPrintedFlow);
    if (flow && flow->rows)
        for (const ListPrintedFlow::Rows &row : *flow->rows)
            _wholeRemark.append(RemarkReprint{false, row.ticketName.value_or(QString()), row.ticketType.value_or(QString())});
    Q_EMIT changed();
}

QVariantList OrderDetailReprintDialogState::entryRows() const
{
    QVariantList out;
    for (const RemarkReprint &entry : _wholeRemark)
        out << QVariantMap{{QStringLiteral("name"), entry.ticketName}, {QStringLiteral("selected"), entry.isSelected}};
    return out;
}

// Two picked tickets of one type put its code in the list twice.
QStringList OrderDetailReprintDialogState::pickedTypes() const
{
    QStringList out;
    for (const RemarkReprint &entry : _wholeRemark)
        if (entry.isSelected)
            out << entry.ticketType;
    return out;
}

void OrderDetailReprintDialogState::toggle(int index)
{
    if (index < 0 || index >= _wholeRemark.size())
        return;
    _wholeRemark[index].isSelected = !_wholeRemark[index].isSelected;
    Q_EMIT changed();
}

QCoro::Task<> OrderDetailReprintDialogState::determine()
{
    // determineTapped() does not wait for the task, so a second tap can arrive while a request is
    // still out; it ends here.
    if (_sending)
        co_return;
    const QStringList types = pickedTypes();
    if (types.isEmpty()) {
        AppToast::showToast(Messages::text("selectTheReceipToReprint"));
        co_return;
    }
    // The dialog can be destroyed while the reply is awaited, so this pointer is checked before
    // any member is touched again.
    QPointer<OrderDetailReprintDialogState> self(this);
    const SingleFlight<OrderDetailReprintDialogState> flight(this, &_sending);
    const QString busiOrderId = _busiOrderId;
    const NetResult<PrintH5Entity> reply = co_await OrderRecordApi::instance().printH5(busiOrderId, types);
    if (!self)
        co_return;
    if (reply) {
        AppToast::showToast(Messages::text("form_requestSuccess"));
        if (_view)
            DialogsQml::handleOf(_view).close();
        co_return;
    }
    const ErrorEntity &error = reply.error();
    AppToast::showToastCenter(error.retMsg);
    // A refusal that lists ticket kinds unpicks them; the rest stays picked.
    const PrintH5Entity *refused = error.dataAs<PrintH5Entity>();
    if (!refused || !refused->rows || _wholeRemark.isEmpty() || !_view)
        co_return;
    // Entries are matched by type code: with A, B and A picked and a refusal naming A, both A
    // entries are unpicked and B stays.
    for (RemarkReprint &entry : _wholeRemark)
        if (refused->rows->contains(entry.ticketType))
            entry.isSelected = false;
    Q_EMIT changed();
}

void OrderDetailReprintDialogState::closeTapped()
{
    if (_view)
        DialogsQml::handleOf(_view).close();
}

#include "moc_order_detail_reprint_dialog_state.cpp"
