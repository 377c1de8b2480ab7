#include "module/on_account/on_account_dialog_states.h"
#include "utils/json_guard.h"

#include "pub/widget/keypad_keys.h"
#include "intl/messages.h"
#include "module/on_account/quick_meal_credit.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/ext/int_formating.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"

namespace {
void creditToast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }

DialogHandle handleOfView(QQuickItem *view) { return view ? DialogsQml::handleOf(view) : DialogHandle(); }

std::optional<CreditDetail> shownCustomer(bool isFromQuickMeal)
{
    if (isFromQuickMeal)
        return on_account::quickMealSelectCreditDetail();
    return SearchOnAccountLogic::to()->selectCreditDetail();
}

// "Name 13800001234": the user name, one blank and the mobile number (empty when missing).
QString customerLine(const CreditDetail &d) { return d.userName.value_or(QString()) + u' ' + d.mobile.value_or(QString()); }
} // namespace

// ---- search and password keypad ----

SearchOnAccountDialogState::SearchOnAccountDialogState(QObject *parent)
    : QObject(parent)
{
}

SearchOnAccountDialogState::~SearchOnAccountDialogState() { _wipe(); }

void SearchOnAccountDialogState::_wipe()
{
    // Typed digits (a PIN in password mode) do not outlive the dialog.
    _inputText.fill(QLatin1Char('0'));
    _inputText.clear();
}

void SearchOnAccountDialogState::setType(const QString &type)
{
    _type = type;
    Q_EMIT changed();
}

QString SearchOnAccountDialogState::shownText() const
{
    return isPassword() ? QString(_inputText.size(), QLatin1Char('*')) : _inputText;
}

void SearchOnAccountDialogState::start(QQuickItem *view)
{
    _view = view;
    // On this platform the input-method flag only answers false; the call keeps the order of the
    // steps for a platform that has one.
    [](QPointer<SearchOnAccountDialogState>) -> QCoro::Task<> { co_await CommonUtils::setIMWindowsFlag(); }(this);
    if (view)
        connect(view, &QObject::destroyed, this, [this] {
            _wipe();
            [](QPointer<SearchOnAccountDialogState>) -> QCoro::Task<> {
                co_await CommonUtils::cleanIMWindowsFlag();
            }(this);
        });
}

DialogHandle SearchOnAccountDialogState::_dialog() const { return _handle.isValid() ? _handle : handleOfView(_view); }

void SearchOnAccountDialogState::appendDigit(const QString &digit)
{
    _inputText += digit;
    if (isPassword())
        _inputText = _inputText.left(passwordLength);
    Q_EMIT changed();
}

void SearchOnAccountDialogState::removeLast()
{
    if (_inputText.size() < 2)
        _inputText.clear();
    else
        _inputText.chop(1);
    Q_EMIT changed();
}

void SearchOnAccountDialogState::clear()
{
    _wipe();
    Q_EMIT changed();
}

bool SearchOnAccountDialogState::handleKey(const QString &text, const QString &keyLabel)
{
    if (CommonUtils::isNumeric(text)) {
        appendDigit(text);
        return true;
    }
    if (keyLabel == QLatin1String("Backspace") || keyLabel == QLatin1String("Delete")) {
        removeLast();
        return true;
    }
    return false;
}

void SearchOnAccountDialogState::cancel()
{
    _wipe();
    _dialog().close();
}

void SearchOnAccountDialogState::determine()
{
    if (_checking)
        return;
    if (_inputText.isEmpty()) {
        creditToast(isPassword() ? "passwordHint" : "tips_credit_phone_num");
        return;
    }
    if (!isPassword()) {
        if (_inputText.size() < minSearchDigits) {
            creditToast("credit_input4phone");
            return;
        }
        const QString digits = _inputText;
        _dialog().close(digits);
        return;
    }
    if (_inputText.size() != passwordLength) {
        creditToast("credit_input6password");
        return;
    }
    _checkPassword(_inputText);
}

QCoro::Task<> SearchOnAccountDialogState::_checkPassword(QString password)
{
    QPointer<SearchOnAccountDialogState> self(this);
    _checking = true;
    Q_EMIT changed();
    const DialogHandle dialog = _dialog();
    const std::optional<QString> token =
        co_await SearchOnAccountLogic::to()->checkPassword(_isFromQuickMeal, std::move(password), dialog);
    if (!self) {
        co_return;
    }
    _checking = false;
    if (token) {
        _wipe();
        dialog.close(*token);
        co_return;
    }
    clear();
}

// ---- pick list ----

SelectAccounterDialogState::SelectAccounterDialogState(QObject *parent)
    : QObject(parent)
{
    // The pick list works on a registered controller even when no checkout route put one.
    SearchOnAccountLogic *logic = SearchOnAccountLogic::to();
    if (logic)
        connect(logic, &SearchOnAccountLogic::changed, this, &SelectAccounterDialogState::changed);
}

void SelectAccounterDialogState::setFromQuickMeal(bool quick)
{
    _isFromQuickMeal = quick;
    Q_EMIT changed();
}

void SelectAccounterDialogState::start(QQuickItem *view) { _view = view; }

DialogHandle SelectAccounterDialogState::_dialog() const { return _handle.isValid() ? _handle : handleOfView(_view); }

QList<CreditDetail> SelectAccounterDialogState::customers() const
{
    const std::optional<SearchShopCreditUserEntity> reply =
        _isFromQuickMeal ? on_account::quickMealSearchReply() : SearchOnAccountLogic::to()->searchShopCreditUserEntity();
    return reply && reply->detail ? *reply->detail : QList<CreditDetail>();
}

std::optional<CreditDetail> SelectAccounterDialogState::chosen() const { return shownCustomer(_isFromQuickMeal); }

QVariantList SelectAccounterDialogState::tiles() const
{
    const std::optional<CreditDetail> current = chosen();
    const QString chosenId = current ? current->creditUserId.value_or(QString()) : QString();
    QVariantList list;
    for (const CreditDetail &d : customers()) {
        const QString id = d.creditUserId.value_or(QString());
        list << QVariantMap{{QStringLiteral("title"), customerLine(d)},
                            {QStringLiteral("available"), IntFormating::currencyFormatWithDef(d.creditLimitAvailable)},
                            {QStringLiteral("used"), IntFormating::currencyFormatWithDef(d.creditLimitUsed)},
                            {QStringLiteral("creditUserId"), id},
                            {QStringLiteral("selected"), current.has_value() && id == chosenId}};
    }
    return list;
}

void SelectAccounterDialogState::choose(int index)
{
    const QList<CreditDetail> list = customers();
    if (index < 0 || index >= list.size())
        return;
    if (_isFromQuickMeal)
        on_account::quickMealChangeSelectCreditDetail(list.at(index));
    SearchOnAccountLogic::to()->changeSelect(list.at(index));
}

void SelectAccounterDialogState::cancel()
{
    if (_isFromQuickMeal)
        on_account::quickMealChangeSelectCreditDetail(std::nullopt);
    else
        SearchOnAccountLogic::to()->changeSelect(std::nullopt);
    _dialog().close();
}

void SelectAccounterDialogState::determine()
{
    const std::optional<CreditDetail> current = chosen();
    if (!current) {
        creditToast("credit_pleaseSelectCrediter");
        return;
    }
    if (ShopManager::instance().isAfterPayShop())
        SearchOnAccountLogic::to()->addCreditDetailEntityList(*current);
    _dialog().close(on_account::creditDetailToMap(*current));
}

// ---- amount keypad ----

PayNumberKeyBoardLogic::PayNumberKeyBoardLogic(QObject *parent)
    : QObject(parent)
{
}

std::optional<CreditDetail> PayNumberKeyBoardLogic::customer() const { return shownCustomer(_isFromQuickMeal); }

QString PayNumberKeyBoardLogic::customerTitle() const
{
    const std::optional<CreditDetail> d = customer();
    return d ? customerLine(*d) : QString();
}

QString PayNumberKeyBoardLogic::availableText() const
{
    const std::optional<CreditDetail> d = customer();
    return IntFormating::currencyFormatWithDef(d ? d->creditLimitAvailable : std::nullopt);
}

QString PayNumberKeyBoardLogic::usedText() const
{
    const std::optional<CreditDetail> d = customer();
    return IntFormating::currencyFormatWithDef(d ? d->creditLimitUsed : std::nullopt);
}

void PayNumberKeyBoardLogic::_set(QString text)
{
    _amountText = std::move(text);
    Q_EMIT changed();
}

void PayNumberKeyBoardLogic::setPayAccount(qint64 payableAmount, bool isFromQuickMeal)
{
    _payableAmount = payableAmount;
    _isFromQuickMeal = isFromQuickMeal;
    const std::optional<CreditDetail> d = customer();
    const qint64 available = d ? d->creditLimitAvailable.value_or(0) : 0;
    if (available < payableAmount)
        _set(d ? IntFormating::currencyFormatWithDef(available) : QStringLiteral("0"));
    else
        _set(IntFormating::currencyFormatWithDef(payableAmount));
}

void PayNumberKeyBoardLogic::changeNum(const QString &key)
{
    const bool point = key == QLatin1String(".");
    if (!point && _amountText == KeypadKey::zero)
        return;
    if (point && (_amountText.isEmpty() || _amountText.contains(u'.')))
        return;
    if (key == KeypadKey::doubleZero && (_amountText.isEmpty() || _amountText == KeypadKey::zero))
        return;
    const qsizetype at = _amountText.indexOf(u'.');
    if (at >= 0) {
        const qsizetype fraction = _amountText.size() - at - 1;
        if (fraction >= 2 || (fraction == 1 && key == KeypadKey::doubleZero)) {
            _set((_amountText + key).left(at + 3));
            return;
        }
    }
    _set(_amountText + key);
}

void PayNumberKeyBoardLogic::removeLast()
{
    if (_amountText.size() < 2)
        _set(QString());
    else
        _set(_amountText.chopped(1));
}

void PayNumberKeyBoardLogic::clear() { _set(QString()); }

void PayNumberKeyBoardLogic::quickAmount(const QString &yuan) { _set(yuan); }

std::optional<qint64> PayNumberKeyBoardLogic::check() const
{
    if (_amountText.isEmpty()) {
        creditToast("credit_inputCreditAmount");
        return std::nullopt;
    }
    const qint64 fen = yuanTextToFen(_amountText).value_or(0);
    if (fen == 0) {
        creditToast("tips_inputCreditAmount_equal0");
        return std::nullopt;
    }
    if (fen > _payableAmount) {
        creditToast("tips_inputCreditAmount_greater_payable");
        return std::nullopt;
    }
    const std::optional<CreditDetail> d = customer();
    if (fen > (d ? d->creditLimitAvailable.value_or(0) : 0)) {
        creditToast("tips_inputCreditAmount_greater_available");
        return std::nullopt;
    }
    return fen;
}

void PayNumberKeyBoardLogic::confirm(QQuickItem *view)
{
    if (const std::optional<qint64> fen = check())
        handleOfView(view).close(*fen);
}

void PayNumberKeyBoardLogic::changeCustomer(QQuickItem *view, const QString &payTypeInfoJson)
{
    PayTypeInfo method;
    try {
        if (auto read = PayTypeInfo::fromJson(JsonGuard::parse(payTypeInfoJson)))
            method = *read;
    } catch (const std::exception &) {
        // A dialog opened without its method restarts the payment with an empty one.
    }
    const bool quick = _isFromQuickMeal;
    handleOfView(view).close();
    if (ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        if (quick) {
            on_account::quickMealChangeSelectCreditDetail(std::nullopt);
            on_account::quickMealRestartOnAccountPay(method);
            return;
        }
        SearchOnAccountLogic::to()->changeSelect(std::nullopt);
        if (AdvanceBillPort *bill = CheckoutPorts::advanceBill())
            bill->restartOnAccountPay(method);
        else
            UnsetSeamLog::once(QStringLiteral("CheckoutPorts.advanceBill.restartOnAccountPay"));
        return;
    }
    SearchOnAccountLogic::to()->deleteCreditDetailEntity(on_account::dineInTableId());
    if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
        checkout->restartOnAccountPay(method);
    else
        UnsetSeamLog::once(QStringLiteral("CheckoutPorts.afterAccountCashier.restartOnAccountPay"));
}

#include "moc_on_account_dialog_states.cpp"
