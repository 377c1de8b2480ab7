/*
 * Runs the form that takes a deposit: it holds the typed entries, checks them and carries one
 * payment attempt from the tapped tile to its outcome. Payment methods, country and deposit type
 * live in a ReceiveEarnestMoneyViewModel, which the form holds through ControllerRegistry under
 * its own owner number. payTask passes the checks, the staff right, the open shift and the scan or
 * cash step in turn before it places the order. The outcome comes back through callbacks, and the
 * paying flag keeps further taps out until then.
 */
#include "module/earnest_money/receive/receive_earnest_money_main_state.h"

#include "intl/messages.h"
#include "module/earnest_money/earnest_money_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/cashier_type.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/fixed_length_dial_code.h"
#include "pub/ext/string_ext.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"
#include "utils/chinese_text_input_formatter.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"
#include "utils/json_guard.h"

#include <QJsonDocument>

namespace {

// Tells whether a phone number must have the country's exact length or merely stay under the
// general limit.
bool fixedLengthCountry(const QString &dialCode) { return FixedLengthDialCode::contains(dialCode); }

constexpr int anyPhoneMaxLength = 30;

// Each form watching the receive state holds it under an owner of its own.
int nextOwner()
{
    // Counts downwards: the first form gets -1001, the next -1002, so no two forms share an owner.
    static int owner = -1000;
    return --owner;
}

} // namespace

// The put must come before the find, which looks up the state just registered under this owner.
// The cast can yield null, so later uses test _viewModel first. The text controllers are children
// of this object and are deleted with it.
ReceiveEarnestMoneyMainState::ReceiveEarnestMoneyMainState(QObject *parent)
    : QObject(parent)
    , _owner(nextOwner())
    , _phone(new TextEditingController(this))
    , _customerName(new TextEditingController(this))
    , _paperVoucherNo(new TextEditingController(this))
    , _remark(new TextEditingController(this))
    , _amount(new TextEditingController(this))
{
    const QString type = QString::fromLatin1(ReceiveEarnestMoneyViewModel::typeName);
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(type, QString(), _owner);
    _viewModel = qobject_cast<ReceiveEarnestMoneyViewModel *>(registry.find(type));
    if (_viewModel)
        connect(_viewModel, &ReceiveEarnestMoneyViewModel::changed, this, &ReceiveEarnestMoneyMainState::countryChanged);
    connect(_amount, &TextEditingController::valueChanged, this, &ReceiveEarnestMoneyMainState::amountDueChanged);
}

// Gives up the hold taken in the constructor, using the same owner number.
ReceiveEarnestMoneyMainState::~ReceiveEarnestMoneyMainState() { ControllerRegistry::instance().releaseOwner(_owner); }

void ReceiveEarnestMoneyMainState::setFromTableOpen(bool value)
{
    if (_fromTableOpen == value)
        return;
    _fromTableOpen = value;
    Q_EMIT settingsChanged();
}

void ReceiveEarnestMoneyMainState::setBusiOrderId(const QString &id)
{
    _busiOrderId = id;
    Q_EMIT settingsChanged();
}

bool ReceiveEarnestMoneyMainState::paperVoucherRequired() const { return UserInfoManager::instance().paperVoucherNoRequired(); }

// A fixed-length country with a length of 11 gives 11. One whose length is still 0 gives 30, as
// otherwise nothing could be typed.
int ReceiveEarnestMoneyMainState::phoneMaxLength() const
{
    if (!_viewModel)
        return anyPhoneMaxLength;
    const int length = _viewModel->phoneNumLength();
    return fixedLengthCountry(_viewModel->countryDialCode()) && length > 0 ? length : anyPhoneMaxLength;
}

QString ReceiveEarnestMoneyMainState::amountDueText() const
{
    return CurrencySymbol::instance().symbol() + StringExt::currencyFormatWithDefYuan(_amount->text());
}

// Returns the message of the first problem found, or an empty string when the order may go on. The
// order of the checks decides which message the cashier sees.
QString ReceiveEarnestMoneyMainState::checkOrder() const
{
    const QString dialCode = _viewModel ? _viewModel->countryDialCode() : QString();
    const int length = _viewModel ? _viewModel->phoneNumLength() : 0;
    const QString phoneNo = _phone->text();
    // An empty number in a fixed-length country already fails here, with the length message, as
    // long as that length is not 0.
    if (fixedLengthCountry(dialCode) && phoneNo.size() != length)
        return Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {QString::number(length)});
    if (phoneNo.isEmpty())
        return Messages::text("earnest_money_phone_number_error");
    if (paperVoucherRequired() && _paperVoucherNo->text().isEmpty())
        return Messages::text("earnest_money_paper_invoice_number_empty_tips");
    const QString amountText = _amount->text();
    // Checks the amount in fen, so "0.00" is refused like an empty entry. toLongLong also gives 0
    // for a product it cannot read as a whole number.
    if (amountText.isEmpty() || multiplyDecStr(amountText, QStringLiteral("100")).toLongLong() == 0)
        return Messages::text("earnest_money_amount_error_tips");
    return QString();
}

QString ReceiveEarnestMoneyMainState::confirmationName(const QString &paymentName)
{
    const QString cash = Messages::text("hc_cash");
    // Shortens a longer cash name to the plain word: "Cash (drawer)" becomes "Cash". The empty
    // test matters because every string starts with an empty one, so a missing translation would
    // blank the name.
    return !cash.isEmpty() && paymentName.startsWith(cash) ? cash : paymentName;
}

void ReceiveEarnestMoneyMainState::pay(int index) { payTask(index); }

// The form can be closed during any wait, so self is tested after each one before a member is
// used. Every early end after _setPaying(true) must free the tiles again, or the form would take
// no further payment.
QCoro::Task<> ReceiveEarnestMoneyMainState::payTask(int index)
{
    if (_paying || !_viewModel || index < 0 || index >= _viewModel->state().payTypeList.size())
        co_return;
    QPointer<ReceiveEarnestMoneyMainState> self(this);
    // A copy, because the method list may change during the waits below.
    const PayTypeInfo method = _viewModel->state().payTypeList.at(index);
    // One tap, one attempt: the tiles wait for this one's outcome.
    _setPaying(true);
    if (_viewModel->hasUndecided()) {
        // The last attempt may have been paid: this tap asks about it and places nothing.
        co_await _viewModel->askUndecided();
        if (self)
            self->_setPaying(false);
        co_return;
    }
    Q_EMIT unfocusRequested();
    const QString problem = checkOrder();
    if (!problem.isEmpty()) {
        // checkOrder hands back just the text, so the amount problem is recognised by its message
        // to pick the other toast.
        if (problem == Messages::text("earnest_money_amount_error_tips"))
            AppToast::showToast(problem);
        else
            AppToast::showToastCenter(problem);
        _setPaying(false);
        co_return;
    }
    const QString title = Messages::text("deposit_authorization_chargeDeposit");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::chargeDeposit);
    if (!self)
        co_return;
    if (!granted) {
        _setPaying(false);
        co_return;
    }
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self)
        co_return;
    if (!shiftOpen) {
        _setPaying(false);
        co_return;
    }
    const QString amountText = _amount->text();
    // Converted once: the scan, the cash question and the order all use this same figure.
    const qint64 fen = multiplyDecStr(amountText, QStringLiteral("100")).toLongLong();
    const QString kind = method.paymentType.value_or(QString());
    QString authCode;
    // The customer's code has to be in hand before the order is built; an empty one ends the
    // attempt with nothing placed.
    if (kind == PaymentType::scan) {
        authCode = co_await _viewModel->scanPay(fen);
        if (!self)
            co_return;
        if (authCode.isEmpty()) {
            _setPaying(false);
            co_return;
        }
    }
    if (kind == PaymentType::cash) {
        EarnestMoneyDialogs::ReceiveConfirmInputs confirm;
        confirm.amount = fen;
        confirm.paymentName = confirmationName(method.paymentName.value_or(QString()));
        const std::optional<bool> confirmed =
            co_await DialogUtils::open(EarnestMoneyDialogs::receiveConfirm, std::move(confirm));
        if (!self)
            co_return;
        // A dialog closed without an answer counts as a no.
        if (!confirmed.value_or(false)) {
            _setPaying(false);
            co_return;
        }
    }
    if (!_viewModel) {
        _setPaying(false);
        co_return;
    }
    ReceiveEarnestMoneyViewModel::DepositOrder order;
    order.customerPhoneCountryDialCode = _viewModel->countryDialCode();
    order.customerPhoneNo = _phone->text();
    order.customerName = _customerName->text();
    order.paperVoucherNo = _paperVoucherNo->text();
    order.amount = fen;
    // Kept for the success message, since _received resets the type in the view model before it
    // builds that text.
    const ReceiveEarnestDepositType type = _viewModel->state().depositType;
    order.type = QString(type.value);
    order.remark = _remark->text();
    // Only a form opened from a table ties the deposit to an order; without an id an empty one is
    // sent.
    if (_fromTableOpen)
        order.busiOrderId = _busiOrderId.value_or(QString());
    order.requestPayId = CommonUtils::requestPayId();
    order.payType = kind;
    order.authCode = authCode;
    // Any kind other than cash is sent with the scan code, an empty kind included.
    order.cashierType = cashierTypeCode(kind == PaymentType::cash ? CashierType::cash : CashierType::scan);
    order.paymentName = method.paymentName.value_or(QString());
    order.paymentNameId = method.id.value_or(QString());
    // Both callbacks hold the guarded pointer instead of this, as they may run after the form is
    // gone.
    ReceiveEarnestMoneyViewModel::PayCallback callback = [self, type](bool paid) {
        if (self)
            self->_received(paid, type);
    };
    // A waiting dialog closed undecided brings no outcome: the tiles are free again, the entries stay.
    std::function<void()> undecided = [self] {
        if (self)
            self->_setPaying(false);
    };
    // True means an outcome is still to come, so the tiles stay locked until one of the callbacks
    // frees them.
    const bool outcomePending =
        co_await _viewModel->placeDepositOrder(std::move(order), std::move(callback), std::move(undecided));
    // An attempt that ended without an outcome (a refusal, no decision) frees the tiles.
    if (self && !outcomePending)
        self->_setPaying(false);
}

// A failed payment keeps the entries so the cashier can try again; a paid one clears them for the
// next customer. The type comes from the attempt: after an earnest payment the view model already
// says deposit, yet the toast still names earnest. Leaving the page comes last, after the form's
// own state is settled.
void ReceiveEarnestMoneyMainState::_received(bool paid, ReceiveEarnestDepositType type)
{
    _setPaying(false);
    if (!paid)
        return;
    _customerName->clear();
    _phone->clear();
    _paperVoucherNo->clear();
    _amount->clear();
    _remark->clear();
    if (_viewModel)
        _viewModel->changeDepositType(ReceiveEarnestDepositTypes::deposit);
    const QString label = Messages::text(type == ReceiveEarnestDepositTypes::earnest ? "earnest_money_earnest_title"
                                                                                      : "earnest_money_deposit_title");
    AppToast::showToastCenter(Messages::text(QStringLiteral("earnest_money_receive_success_tips"), {label}));
    if (_fromTableOpen)
        AppNavigator::instance().pop();
}

void ReceiveEarnestMoneyMainState::chooseCountry(const QVariantMap &country)
{
    if (!_viewModel)
        return;
    try {
        // The row arrives as a map from the view and goes through JSON so that the record's own
        // reader can check it.
        const auto read = CountryVoList::fromJson(JsonGuard::parse(QJsonDocument::fromVariant(country).toJson()));
        if (read)
            _viewModel->areaCodeChange(*read);
    } catch (const std::exception &) {
        // A row that is no country changes nothing.
    }
}

void ReceiveEarnestMoneyMainState::changeDepositType(int index)
{
    if (_viewModel)
        _viewModel->changeDepositTypeAt(index);
}

void ReceiveEarnestMoneyMainState::amountKeypadClosed()
{
    const QString text = _amount->text();
    // Drops a decimal point left without digits: "12." becomes "12", while "12.5" stays.
    if (text.endsWith(u'.'))
        _amount->setText(text.chopped(1));
}

QString ReceiveEarnestMoneyMainState::acceptPaperVoucherEdit(const QString &previous, const QString &edited) const
{
    // One matching character rejects the whole edit: with "AB1" before and "AB12中" after, the
    // result is "AB1" and the typed 2 is lost too.
    if (!edited.contains(ChineseTextInputFormatter::chineseRegExp()))
        return edited;
    // Should such letters still reach the text, they go at once.
    QString cleaned = previous;
    cleaned.remove(ChineseTextInputFormatter::chineseRegExp());
    return cleaned;
}

void ReceiveEarnestMoneyMainState::remarkFocused()
{
    // The on-screen keyboard has come up by then.
    AppClock::singleShot(800, this, [this] { Q_EMIT remarkIntoView(); });
}

void ReceiveEarnestMoneyMainState::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

// Emits only on a real change, so the many exits of payTask and the callbacks may call it
// repeatedly.
void ReceiveEarnestMoneyMainState::_setPaying(bool paying)
{
    if (_paying == paying)
        return;
    _paying = paying;
    Q_EMIT payingChanged();
}

#include "moc_receive_earnest_money_main_state.cpp"
