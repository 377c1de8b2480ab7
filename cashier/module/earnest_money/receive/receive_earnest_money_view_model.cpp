#include "module/earnest_money/receive/receive_earnest_money_view_model.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "module/earnest_money/receive/place_deposit_order_model.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/deposit_api.h"
#include "pub/constants/cashier_type.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"
#include "pub/manager/common_data_manager.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QCoreApplication>
#include <QPointer>

// One receive attempt, shared by the handlers of its waiting dialog: the outcome goes to the form
// once, and only the attempt's own dialog is closed.
struct ReceiveDepositAttempt {
    ReceiveEarnestMoneyViewModel::PayCallback payCallback;
    std::function<void()> closedUndecided;
    // Tells the view model that the attempt's dialog closed before its outcome was known.
    std::function<void()> undecided;
    // The placing's answer was lost, unreadable or without a known status: the payment may have
    // been made although the server never said it waits for it.
    bool mayHideSuccess = false;
    bool scan = false;
    bool reported = false;
    // The flow closes the waiting dialog itself: its own outcome follows.
    bool closing = false;
    DialogHandle dialog;
    // The kept record of the receipt (MoneyActionBook): it goes once the payment is decided.
    QString actionId;
    // What the waiting dialog asks the server by.
    PayRowsInfo row;

    void report(bool paid)
    {
        if (reported)
            return;
        reported = true;
        // The store is written before the call returns; nothing waits on it.
        MoneyActionBook::forget(actionId);
        if (payCallback)
            payCallback(paid);
    }
    void closeDialog()
    {
        closing = true;
        dialog.close();
    }
};

namespace {

// The scan road's dialog turns to waiting this long after it opened.
constexpr int scanWaitingDelayMs = 200;

CountryVoList defaultCountry()
{
    CountryVoList country;
    country.countryDialCode = QStringLiteral("86");
    country.phoneNumLength = 11;
    return country;
}

std::optional<PlaceDepositOrderModel> readAnswer(const NetResult<ServerArea::Json> &reply)
{
    if (!reply || !reply->has_value())
        return std::nullopt;
    auto read = PlaceDepositOrderModel::fromJson(reply->value());
    if (!read)
        return std::nullopt;
    return *read;
}

void showPayFailed()
{
    PayDialogs::PayFailedInputs failed;
    failed.reason = QString();
    DialogUtils::present(PayDialogs::payFailed, failed);
}

// Waits until the attempt's waiting dialog is gone. When no status answer decided before (the
// cashier closed the time-out, or no dialog could open), no outcome is coming: the caller hears
// so, and the form takes the next attempt.
QCoro::Task<> tellWhenClosedUndecided(std::shared_ptr<ReceiveDepositAttempt> attempt, QCoro::Task<> closed)
{
    co_await std::move(closed);
    if (attempt->closing || attempt->reported)
        co_return;
    // The payment may have been made unseen: the next receive asks about this one first.
    if (attempt->mayHideSuccess && attempt->undecided)
        attempt->undecided();
    if (attempt->closedUndecided)
        attempt->closedUndecided();
}

QCoro::Task<> closingOf(DialogHandle dialog) { co_await dialog.result(); }

} // namespace

void ReceiveEarnestMoneyViewModel::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new ReceiveEarnestMoneyViewModel(); });
}

ReceiveEarnestMoneyViewModel *ReceiveEarnestMoneyViewModel::to()
{
    return findPageController<ReceiveEarnestMoneyViewModel>();
}

ReceiveEarnestMoneyViewModel::ReceiveEarnestMoneyViewModel(QObject *parent)
    : QObject(parent)
    , _state(build())
{
    // The labels of the lists, filters and details are built when they are read, by the views
    // that follow this model: a new interface language only has to be drawn again.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &ReceiveEarnestMoneyViewModel::changed);
}

ReceiveEarnestMoneyViewModel::~ReceiveEarnestMoneyViewModel() = default;

ReceiveEarnestMoneyState ReceiveEarnestMoneyViewModel::build()
{
    CountryVoList country = defaultCountry();
    if (const std::optional<entity::Json> stored = SpManager::getObject(QString::fromLatin1(SpKeys::selectCountry))) {
        if (auto read = CountryVoList::fromJson(*stored); read && !read->countryDialCode.value_or(QString()).isEmpty())
            country = *read;
    }
    QList<PayTypeInfo> methods;
    if (const CommonDataManager::PayTypeListPtr list = CommonDataManager::instance().shopPaymentList()) {
        for (const std::shared_ptr<PayTypeInfo> &method : *list) {
            if (!method)
                continue;
            const QString kind = method->paymentType.value_or(QString());
            if ((kind == PaymentType::cash || kind == PaymentType::scan) && method->cashierShow == Flag::yes)
                methods << *method;
        }
    }
    return ReceiveEarnestMoneyState::initial(std::move(country), std::move(methods));
}

int ReceiveEarnestMoneyViewModel::depositTypeIndex() const { return int(_state.depositTypeList.indexOf(_state.depositType)); }

QVariantList ReceiveEarnestMoneyViewModel::depositTypes() const
{
    QVariantList out;
    for (const ReceiveEarnestDepositType &type : _state.depositTypeList)
        out << QVariantMap{{QStringLiteral("label"), Messages::text(type.titleKey)}};
    return out;
}

QVariantList ReceiveEarnestMoneyViewModel::payTypes() const
{
    QVariantList out;
    for (const PayTypeInfo &method : _state.payTypeList)
        out << QVariant::fromValue(method);
    return out;
}

void ReceiveEarnestMoneyViewModel::changeDepositType(const ReceiveEarnestDepositType &type)
{
    if (_state.depositType == type)
        return;
    _state = _state.copyWith(type);
    Q_EMIT changed();
}

void ReceiveEarnestMoneyViewModel::changeDepositTypeAt(int index)
{
    if (index >= 0 && index < _state.depositTypeList.size())
        changeDepositType(_state.depositTypeList.at(index));
}

void ReceiveEarnestMoneyViewModel::areaCodeChange(const CountryVoList &country)
{
    if (country.countryDialCode == _state.selectCountryVoList.countryDialCode)
        return;
    _state = _state.copyWith(std::nullopt, country);
    Q_EMIT changed();
}

QCoro::Task<QString> ReceiveEarnestMoneyViewModel::scanPay(qint64 amount)
{
    PayDialogs::ScanInputs inputs;
    inputs.amount = amount;
    inputs.editPrice = false;
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    co_return scan ? scan->payCode.trimmed() : QString();
}

QCoro::Task<bool> ReceiveEarnestMoneyViewModel::placeDepositOrder(DepositOrder order, PayCallback payCallback,
                                                                  std::function<void()> closedUndecided)
{
    auto attempt = std::make_shared<ReceiveDepositAttempt>();
    attempt->payCallback = std::move(payCallback);
    attempt->closedUndecided = std::move(closedUndecided);
    attempt->scan = order.cashierType != cashierTypeCode(CashierType::cash);
    const QPointer<ReceiveEarnestMoneyViewModel> self(this);
    const std::weak_ptr<ReceiveDepositAttempt> held = attempt;
    attempt->undecided = [self, held] {
        if (self)
            self->_undecided = held.lock();
    };
    // Every argument a named local: no temporary sits in the awaited call.
    using Text = ServerArea::Text;
    const qint64 amount = order.amount;
    const Text authCode = order.authCode;
    const Text busiOrderId = order.busiOrderId;
    const Text cashierType = order.cashierType;
    const Text customerName = order.customerName;
    const Text dialCode = order.customerPhoneCountryDialCode;
    const Text phoneNo = order.customerPhoneNo;
    const Text paperVoucherNo = order.paperVoucherNo;
    const Text payType = order.payType;
    const Text paymentName = order.paymentName;
    const Text paymentNameId = order.paymentNameId;
    const Text remark = order.remark;
    const Text requestPayId = order.requestPayId;
    const Text type = order.type;
    // Kept before it leaves, by its request id: a program killed before the payment is decided
    // tells the manager after the next login what the server shows of it.
    MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::depositReceive, order.requestPayId, amount);
    kept.label = order.paymentName;
    attempt->actionId = kept.actionId;
    // Nothing is placed without its record.
    if (!co_await money_action_guard::keep(kept))
        co_return false;
    const NetResult<ServerArea::Json> reply = co_await DepositApi::instance().placeDepositOrder(
        amount, authCode, busiOrderId, cashierType, customerName, dialCode, phoneNo, paperVoucherNo, payType,
        paymentName, paymentNameId, remark, requestPayId, type);
    if (!reply) {
        const ErrorEntity error = reply.error();
        if (!money_action_guard::mayHideSuccess(error)) {
            // The server's own refusal settles the record. The request shows no toast of its own:
            // the cashier learns why the deposit was refused.
            co_await MoneyActionBook::forget(kept.actionId);
            const QString text = error.toastText();
            if (!text.isEmpty())
                AppToast::showToastCenter(text);
            co_return false;
        }
        // Lost or unreadable: the payment may have been made. The dialog finds it by the request id.
        attempt->mayHideSuccess = true;
        const QString noId;
        co_return co_await _wait(attempt, std::move(order), noId, noId);
    }
    const std::optional<PlaceDepositOrderModel> answer = readAnswer(reply);
    const QString status = answer ? answer->payStatus.value_or(QString()) : QString();
    if (status == PayStatus::paid) {
        attempt->report(true);
    } else if (PayStatus::isFailedOrClosed(status)) {
        showPayFailed();
        attempt->report(false);
    } else {
        // Waiting, or a success without a status the program knows, which may hide a payment: the
        // dialog asks until the server says (by the ids the answer gave, else by the request id).
        attempt->mayHideSuccess = !PayStatus::isWaiting(status);
        const QString depositId = answer ? answer->depositId.value_or(QString()) : QString();
        const QString payId = answer ? answer->payId.value_or(QString()) : QString();
        co_return co_await _wait(attempt, std::move(order), depositId, payId);
    }
    co_return false;
}

QCoro::Task<bool> ReceiveEarnestMoneyViewModel::_wait(std::shared_ptr<ReceiveDepositAttempt> attempt, DepositOrder order,
                                                  QString depositId, QString payId)
{
    PayRowsInfo row;
    row.paymentName = order.paymentName;
    row.payId = payId;
    row.requestPayId = order.requestPayId;
    row.paymentNameId = order.paymentNameId;
    row.payType = order.payType;
    row.amount = order.amount;
    row.busiOrderId = order.busiOrderId;
    row.depositId = depositId;
    attempt->row = row;
    if (attempt->scan) {
        ScanPayWaitDialog::CancelCallback cancel = [attempt](PayRowsInfo r) { return cancelPay(attempt, std::move(r)); };
        ScanPayWaitDialog::QueryCallback query = [attempt](PayRowsInfo r) { return queryPayStatus(attempt, std::move(r)); };
        ScanPayWaitDialog::OpenedCallback opened = [attempt](const DialogHandle &handle) { attempt->dialog = handle; };
        // Runs while its dialog is open; the event below moves it on.
        QCoro::Task<> shown = ScanPayWaitDialog::show(std::move(cancel), std::move(query), {}, std::move(opened));
        tellWhenClosedUndecided(attempt, std::move(shown));
        co_await AppClock::sleep(scanWaitingDelayMs);
        WaitScanPayDialogEvent event;
        event.status = WaitScanPayDialogEvent::Status::waiting;
        event.row = std::make_shared<const PayRowsInfo>(row);
        EventBusUtil::fire(event);
        co_return !attempt->reported;
    }
    // The cash waiting dialog queries on its schedule and offers the cancel; the answers decide.
    CashWaitPayDialogState::CancelHandler cancel = [attempt, row](std::optional<PayRowsInfo> shown) {
        cancelPay(attempt, shown.value_or(row));
    };
    CashWaitPayDialogState::QueryHandler query = [attempt, row](std::optional<PayRowsInfo> shown) {
        return queryForWaitDialog(attempt, shown.value_or(row));
    };
    const wait_pay::DialogState waiting(wait_pay::DialogStatus::waiting, QDateTime(), row);
    const DialogHandle handle =
        EarnestMoneyUtils::showEarnestMoneyReceiveCashWaitPyDialog(std::move(cancel), waiting, std::move(query));
    attempt->dialog = handle;
    if (!handle.isValid())
        co_return false;
    QCoro::Task<> closed = closingOf(handle);
    tellWhenClosedUndecided(attempt, std::move(closed));
    co_return true;
}

bool ReceiveEarnestMoneyViewModel::hasUndecided() const { return _undecided && !_undecided->reported; }

QCoro::Task<> ReceiveEarnestMoneyViewModel::askUndecided()
{
    const std::shared_ptr<ReceiveDepositAttempt> attempt = _undecided;
    if (!attempt)
        co_return;
    QPointer<ReceiveEarnestMoneyViewModel> self(this);
    const bool decided = co_await queryPayStatus(attempt, attempt->row);
    if (!decided) {
        const DialogAction close = [](const DialogHandle &h) { h.close(); };
        DialogUtils::showIKnowAlertDialog(Messages::text("money_action_unclear_unknown"), close,
                                          Messages::text("dialog_iKnow"));
        co_return;
    }
    if (self && self->_undecided == attempt)
        self->_undecided.reset();
}

QCoro::Task<bool> ReceiveEarnestMoneyViewModel::queryPayStatus(std::shared_ptr<ReceiveDepositAttempt> attempt,
                                                               PayRowsInfo row)
{
    if (attempt->reported)
        co_return true;
    const ServerArea::Text depositId = row.depositId.value_or(QString());
    const ServerArea::Text payId = row.payId.value_or(QString());
    const ServerArea::Text requestPayId = row.requestPayId.value_or(QString());
    const NetResult<ServerArea::Json> reply =
        co_await DepositApi::instance().queryDepositOrderPayStatus(depositId, payId, requestPayId);
    // Queries overlap: only the first decision counts.
    if (attempt->reported)
        co_return true;
    if (!reply) {
        const ErrorEntity error = reply.error();
        AppToast::showToastCenter(error.toastText());
        if (error.retCode != ReplyCode::payStatusQueryFailed)
            co_return false;
        attempt->report(false);
        co_await DepositApi::instance().closeDepositOrder(depositId, payId);
        attempt->closeDialog();
        showPayFailed();
        co_return true;
    }
    const std::optional<PlaceDepositOrderModel> answer = readAnswer(reply);
    const QString status = answer ? answer->payStatus.value_or(QString()) : QString();
    if (status == PayStatus::paid) {
        attempt->closeDialog();
        attempt->report(true);
        co_return true;
    }
    if (PayStatus::isFailedOrClosed(status)) {
        attempt->closeDialog();
        showPayFailed();
        attempt->report(false);
        co_return true;
    }
    co_return false;
}

QCoro::Task<> ReceiveEarnestMoneyViewModel::cancelPay(std::shared_ptr<ReceiveDepositAttempt> attempt, PayRowsInfo row)
{
    if (attempt->reported)
        co_return;
    if (attempt->scan) {
        const QString message = Messages::text("scan_pay_tips1");
        const std::optional<bool> agreed = co_await DialogUtils::showCancelScanPayAlertDialog(message);
        if (!agreed.value_or(false))
            co_return;
    }
    const ServerArea::Text depositId = row.depositId.value_or(QString());
    const ServerArea::Text payId = row.payId.value_or(QString());
    co_await DepositApi::instance().closeDepositOrder(depositId, payId);
    // A payment made just before the cancel still counts: the status answer decides and closes
    // the dialog, so the attempt is never reported both ways.
    co_await queryPayStatus(std::move(attempt), std::move(row));
}

QCoro::Task<> ReceiveEarnestMoneyViewModel::queryForWaitDialog(std::shared_ptr<ReceiveDepositAttempt> attempt,
                                                                PayRowsInfo row)
{
    co_await queryPayStatus(std::move(attempt), std::move(row));
}

#include "moc_receive_earnest_money_view_model.cpp"
