#include "module/earnest_money/detail/earnest_money_detail_alert_states.h"

#include "intl/messages.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/key_board_utils.h"

#include <functional>

namespace {

QString kindText(const EarnestMoneyDetailViewModel *vm, const char *key)
{
    return vm ? vm->withKindName(QString::fromLatin1(key)) : Messages::text(key);
}

// Waits for a dialog's request (started already); then its confirm button is free again, and a
// success reloads the records and closes the dialog. A refusal keeps the dialog as it is: the
// request has shown the server's message.
QCoro::Task<> settle(QCoro::Task<bool> request, std::function<void()> idle, QPointer<EarnestMoneyDetailViewModel> vm,
                     DialogHandle dialog)
{
    const bool done = co_await std::move(request);
    idle();
    if (!done || !vm)
        co_return;
    vm->refresh();
    dialog.close();
}

} // namespace

EarnestMoneyDetailRefundAlertState::EarnestMoneyDetailRefundAlertState(QObject *parent)
    : QObject(parent)
    , _amount(new TextEditingController(this))
    , _reason(new TextEditingController(this))
{
    connect(_amount, &TextEditingController::valueChanged, this, &EarnestMoneyDetailRefundAlertState::changed);
    // Input beyond the limit is cut off, however it came in (typed or pasted).
    connect(_reason, &TextEditingController::valueChanged, this, [this] {
        if (_reason->text().size() > reasonMaxLength)
            _reason->setText(_reason->text().left(reasonMaxLength));
    });
}

void EarnestMoneyDetailRefundAlertState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = viewModel;
    if (_viewModel)
        connect(_viewModel, &EarnestMoneyDetailViewModel::changed, this, &EarnestMoneyDetailRefundAlertState::changed);
    Q_EMIT changed();
}

void EarnestMoneyDetailRefundAlertState::setPaymentName(const QString &name)
{
    if (name == _paymentName)
        return;
    _paymentName = name;
    Q_EMIT changed();
}

QString EarnestMoneyDetailRefundAlertState::title() const
{
    return kindText(_vm(), "earnest_money_detail_list_detail_refund");
}

QString EarnestMoneyDetailRefundAlertState::summaryAmount() const
{
    return kindText(_vm(), "earnest_money_detail_list_detail_alert_refund_amount_title") + QLatin1Char(' ')
        + (_vm() ? _vm()->balanceText() : QString());
}

QString EarnestMoneyDetailRefundAlertState::summaryNo() const
{
    return Messages::text("label_value")
        .arg(kindText(_vm(), "earnest_money_detail_list_detail_alert_refund_order_id_title"), _vm() ? _vm()->depositNo() : QString());
}

QVariantList EarnestMoneyDetailRefundAlertState::refundTypes() const { return _vm() ? _vm()->refundTypes() : QVariantList(); }

QVariantList EarnestMoneyDetailRefundAlertState::refundMethods() const
{
    QVariantList out;
    if (!_vm())
        return out;
    for (const EarnestMoneyDetailRefundMethod &method : _vm()->state().refundMethodList) {
        const bool original = method == EarnestMoneyDetailRefundMethods::scan;
        out << QVariantMap{{QStringLiteral("label"), original ? _paymentName : Messages::text(method.titleKey)},
                           {QStringLiteral("chosen"), method == _vm()->state().refundMethod}};
    }
    return out;
}

bool EarnestMoneyDetailRefundAlertState::partial() const { return _vm() && _vm()->partialRefund(); }

double EarnestMoneyDetailRefundAlertState::maxAmount() const { return _vm() ? _vm()->balanceYuan() : 0; }

QString EarnestMoneyDetailRefundAlertState::footer() const
{
    const QString amount = partial() ? CurrencySymbol::instance().symbol() + StringExt::currencyFormatWithDefYuan(_amount->text())
                                     : (_vm() ? _vm()->balanceText() : QString());
    return Messages::text("label_value").arg(Messages::text("earnest_money_detail_list_detail_alert_refund_amount1_title"), amount);
}

QString EarnestMoneyDetailRefundAlertState::confirmText() const
{
    return kindText(_vm(), "earnest_money_detail_list_detail_alert_refund_confirm_title");
}

void EarnestMoneyDetailRefundAlertState::chooseRefundType(int index)
{
    if (!_vm() || index < 0 || index >= _vm()->state().refundTypeList.size())
        return;
    const EarnestMoneyDetailRefundType type = _vm()->state().refundTypeList.at(index);
    if (type == EarnestMoneyDetailRefundTypes::partial && !partial() && !_amount->text().isEmpty())
        _amount->clear();
    _vm()->changeRefundType(type);
}

void EarnestMoneyDetailRefundAlertState::chooseRefundMethod(int index)
{
    if (!_vm() || index < 0 || index >= _vm()->state().refundMethodList.size())
        return;
    _vm()->changeRefundMethod(_vm()->state().refundMethodList.at(index));
}

void EarnestMoneyDetailRefundAlertState::amountKeypadOpening() { KeyBoardUtils::closeKeyBoard(); }

void EarnestMoneyDetailRefundAlertState::amountKeypadClosed()
{
    const QString text = _amount->text();
    if (text.endsWith(QLatin1Char('.')))
        _amount->setText(text.chopped(1));
}

void EarnestMoneyDetailRefundAlertState::amountOverLimit()
{
    AppToast::showToastCenter(kindText(_vm(), "earnest_money_detail_list_detail_alert_refund_amount_error"));
}

std::optional<qint64> EarnestMoneyDetailRefundAlertState::amountToSend() const
{
    if (!partial())
        return std::nullopt;
    // The exact product, cut to whole fen; a text that is no number gives 0.
    const QString fen = multiplyDecStr(_amount->text(), QStringLiteral("100"));
    return fen.section(QLatin1Char('.'), 0, 0).toLongLong();
}

void EarnestMoneyDetailRefundAlertState::confirm(QQuickItem *view)
{
    KeyBoardUtils::closeKeyBoard();
    if (busy() || !_vm())
        return;
    // A partial refund of nothing ("0", "0.00") is no refund: it is asked for as an empty amount is.
    if (partial() && amountToSend().value_or(0) <= 0) {
        AppToast::showToastCenter(Messages::text("earnest_money_detail_list_detail_alert_refund_amount_empty"));
        return;
    }
    // Not trimmed: blanks are a reason.
    if (_reason->text().isEmpty()) {
        AppToast::showToastCenter(Messages::text("earnest_money_detail_list_detail_alert_refund_reason_empty"));
        return;
    }
    const EarnestMoneyDetailState &state = _vm()->state();
    const DialogHandle dialog = DialogsQml::handleOf(view);
    _setBusy(true);
    QCoro::Task<bool> request = _vm()->refundDeposit(_vm()->shownDepositId(), QString(state.refundType.value), amountToSend(),
                                                     _reason->text(), QString(state.refundMethod.value));
    QPointer<EarnestMoneyDetailRefundAlertState> self(this);
    settle(std::move(request), [self] { if (self) self->_setBusy(false); }, _viewModel, dialog);
}

EarnestMoneyDetailForwardAlertState::EarnestMoneyDetailForwardAlertState(QObject *parent)
    : QObject(parent)
{
}

void EarnestMoneyDetailForwardAlertState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = viewModel;
    if (_viewModel)
        connect(_viewModel, &EarnestMoneyDetailViewModel::changed, this, &EarnestMoneyDetailForwardAlertState::changed);
    Q_EMIT changed();
}

QString EarnestMoneyDetailForwardAlertState::amountContent() const
{
    if (!_viewModel)
        return QString();
    return Messages::fill(Messages::text("earnest_money_detail_list_detail_alert_forward_amount_content"),
                          {_viewModel->kindName(), _viewModel->balanceText()});
}

QString EarnestMoneyDetailForwardAlertState::content() const
{
    return kindText(_viewModel.data(), "earnest_money_detail_list_detail_alert_forward_content");
}

void EarnestMoneyDetailForwardAlertState::confirm(QQuickItem *view)
{
    if (busy() || !_viewModel)
        return;
    const DialogHandle dialog = DialogsQml::handleOf(view);
    _setBusy(true);
    QCoro::Task<bool> request = _viewModel->transferDeposit(_viewModel->shownDepositId());
    QPointer<EarnestMoneyDetailForwardAlertState> self(this);
    settle(std::move(request), [self] { if (self) self->_setBusy(false); }, _viewModel, dialog);
}

bool EarnestMoneyDetailRefundAlertState::busy() const { return _busy || (_vm() && _vm()->changingBalance()); }

bool EarnestMoneyDetailForwardAlertState::busy() const { return _busy || (_viewModel && _viewModel->changingBalance()); }

void EarnestMoneyDetailRefundAlertState::_setBusy(bool busy)
{
    _busy = busy;
    Q_EMIT changed();
}

void EarnestMoneyDetailForwardAlertState::_setBusy(bool busy)
{
    _busy = busy;
    Q_EMIT changed();
}

#include "moc_earnest_money_detail_alert_states.cpp"
