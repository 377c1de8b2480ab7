/*
 * Backs three payment keypads: a cash and amount entry that closes its dialog with an amount in
 * fen, and two whole-order keypads that hand a rate or a reduction to the open checkout. Each key
 * press builds a candidate text and tests it before storing it, so a refused candidate never
 * reaches the display. The amount keypad must receive its inputs before keys are pressed, because
 * the limits come from them. The two discount keypads share a base that holds the reason and picks
 * the checkout port by business mode.
 */
#include "pub/widget/dialog/pay/pay_keypad_states.h"

#include "module/config/checkout_dialog_openers.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "pub/ext/int_formating.h"
#include "pub/log/unset_seam_log.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "pub/widget/dialog/pay/dialog_values.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"

#include <limits>

namespace {
// Holds the one recharge callback shared by every amount keypad in the process. It stays empty
// until setMemberRecharge installs one, so callers test it before calling. Being a function-local
// static, it is built on first use, whatever the order of static initialization.
std::function<void(const QString &)> &memberRecharge()
{
    static std::function<void(const QString &)> open;
    return open;
}


using DialogValues::optionalInteger;
using DialogValues::optionalText;

void keypadToast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }

// The typed text with one more decimal digit, cut after the second decimal.
QString cutAfterTwoDecimals(const QString &text)
{
    // The point itself and two digits are kept, hence the 3: "12.345" has its point at 2 and
    // becomes left(5), "12.34". Shorter text comes back unchanged.
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? text : text.left(point + 3);
}

DialogHandle handleOfView(QQuickItem *view) { return view ? DialogsQml::handleOf(view) : DialogHandle(); }

} // namespace

// ---- the cash and amount keypad ----

PayOrderCrashInputs PayOrderCrashInputs::fromValues(const QVariantMap &values)
{
    // The keys must match the property names used by the caller. A missing key falls back to zero,
    // false or an empty string, which the keypad reads as "none".
    PayOrderCrashInputs in;
    in.title = values.value(QStringLiteral("title")).toString();
    in.remainAmount = optionalInteger(values.value(QStringLiteral("remainAmount"))).value_or(0);
    in.vipBalanceSum = optionalInteger(values.value(QStringLiteral("vipBalanceSum"))).value_or(0);
    in.orderAmount = optionalInteger(values.value(QStringLiteral("orderAmount"))).value_or(0);
    in.isVip = values.value(QStringLiteral("isVip")).toBool();
    in.paymentType = optionalText(values.value(QStringLiteral("paymentType"))).value_or(QString());
    in.memberId = optionalText(values.value(QStringLiteral("memberId"))).value_or(QString());
    in.defaultPaymentAmount = optionalInteger(values.value(QStringLiteral("defaultPaymentAmount"))).value_or(0);
    in.isAaPay = values.value(QStringLiteral("isAaPay")).toBool();
    return in;
}

PayOrderCrashInputs PayOrderCrashInputs::forMethod(const PayTypeInfo &method, qint64 orderAmount, qint64 remainAmount)
{
    // The member fields and isAaPay keep their defaults, so a keypad opened this way has no
    // balance limit, and a cash method has no remaining-amount limit either.
    PayOrderCrashInputs in;
    in.title = method.paymentName.value_or(QString());
    in.orderAmount = orderAmount;
    in.remainAmount = remainAmount;
    in.paymentType = method.paymentType.value_or(QString());
    in.defaultPaymentAmount = method.defaultPaymentAmount.value_or(0);
    return in;
}

PayOrderCrashDialogState::PayOrderCrashDialogState(QObject *parent)
    : QObject(parent)
{
}

void PayOrderCrashDialogState::start(QQuickItem *view, const QVariantMap &values)
{
    _view = view;
    // No handle is passed, which resets _handle to an invalid one; closing then goes through the
    // view stored just above.
    setInputs(PayOrderCrashInputs::fromValues(values));
}

void PayOrderCrashDialogState::setInputs(PayOrderCrashInputs inputs, DialogHandle handle)
{
    _in = std::move(inputs);
    _handle = handle;
    _firstInput = true;
    // The prefill is chosen in steps, and a later one overrides an earlier one: amount due, then a
    // smaller member balance, then the method's default. With 17400 fen remaining and a member
    // balance of 5000 the text is "50.00"; a default of 2000 would make it "20.00". No limit is
    // tested here, so confirmedAmount has to compare the result with the remaining amount again.
    const qint64 base = _in.remainAmount > 0 ? _in.remainAmount : _in.orderAmount;
    // Money as the screen shows it everywhere ("174.00", not "174.0").
    QString text = IntFormating::currencyFormatWithDef(base);
    if (_in.isVip && _in.vipBalanceSum < base)
        text = IntFormating::currencyFormatWithDef(_in.vipBalanceSum);
    // A method without a default amount may carry 0 for it: that is no default, and the dialog
    // starts at the amount due as without one.
    if (_in.defaultPaymentAmount > 0)
        text = IntFormating::currencyFormatWithDef(_in.defaultPaymentAmount);
    _set(text);
}

// A handle given to setInputs wins; otherwise the dialog is looked up from the view, whose
// QPointer turns null once the item is destroyed.
DialogHandle PayOrderCrashDialogState::_dialog() const { return _handle.isValid() ? _handle : handleOfView(_view); }

// Cash may exceed the amount due because change is given back. In a split bill even cash is
// capped.
bool PayOrderCrashDialogState::_remainLimitApplies() const { return !isCash() || _in.isAaPay; }

bool PayOrderCrashDialogState::_withinLimits(qint64 fen)
{
    // Equality passes, so paying exactly the remaining amount or the whole balance is allowed. The
    // remaining amount is tested first, so an entry that breaks both limits shows the toast and
    // not the recharge alert.
    if (_remainLimitApplies() && fen > _in.remainAmount) {
        keypadToast("inputAmountThanPayTips");
        return false;
    }
    if (_in.isVip && fen > _in.vipBalanceSum) {
        customAlert();
        return false;
    }
    return true;
}

void PayOrderCrashDialogState::_set(const QString &text)
{
    _amountText = text;
    Q_EMIT changed();
}

bool PayOrderCrashDialogState::pressKey(const QString &key)
{
    // The first key replaces the prefilled amount instead of extending it: "174.00" followed by 5
    // gives "5". The prefill is dropped before the key is judged, so it is gone even if that key
    // is then refused.
    if (_firstInput) {
        _firstInput = false;
        _set(QString());
    }
    const QString text = _amountText;
    QString candidate;
    if (key == QLatin1String(".")) {
        // A point needs a digit before it and may occur once. The key is ignored but still answers
        // true, since false is kept for refused amounts.
        if (text.isEmpty() || text.contains(u'.'))
            return true;
        if (text == KeypadKey::zero) {
            _set(QStringLiteral("0."));
            return true;
        }
        candidate = text + key;
    } else {
        // A lone zero is replaced by the next digit, so "0" then 5 gives "5" and not "05"; further
        // zeros change nothing.
        if (text == KeypadKey::zero) {
            if (key == KeypadKey::zero || key == KeypadKey::doubleZero)
                return true;
            candidate = key;
        } else if (text.contains(u'.')) {
            // With "00" the cut can take part of the key: "1.5" becomes "1.50". When two decimals
            // are already there the candidate equals the text and the key has no effect.
            candidate = cutAfterTwoDecimals(text + key);
            if (candidate == text)
                return true;
        } else {
            candidate = text + key;
        }
    }
    // Without an upper limit the amount still has to fit: at most 12 digits of yuan.
    if (!_remainLimitApplies() && yuanIntegerDigits(candidate) > maxCashIntegerDigits)
        return false;
    // The limits are compared in fen and before _set, so a refusal keeps the earlier text. With
    // 5000 fen remaining, "5" followed by 1 would be 5100 fen and the display stays at "5".
    const std::optional<qint64> fen = yuanTextToFen(candidate);
    if (!fen || !_withinLimits(*fen))
        return false;
    _set(candidate);
    return true;
}

bool PayOrderCrashDialogState::pressQuick(int yuan)
{
    // The widening to qint64 comes before the multiplication, so the product is not computed in
    // int. A refused quick amount leaves both the text and the first-input state untouched.
    if (!_withinLimits(qint64(yuan) * 100))
        return false;
    // The quick amount counts as typed input, so a following digit extends it: 20 and then 5 gives
    // "205".
    _firstInput = false;
    _set(QString::number(yuan));
    return true;
}

void PayOrderCrashDialogState::deleteKey()
{
    if (CommonUtils::isNumeric(_amountText))
        _set(_amountText.left(_amountText.size() - 1));
}

void PayOrderCrashDialogState::clearKey() { _set(QString()); }

std::optional<qint64> PayOrderCrashDialogState::confirmedAmount() const
{
    // Empty or unreadable text counts as 0 fen and is returned as a valid amount; nullopt is
    // reserved for an amount above the remaining limit.
    const qint64 fen = yuanTextToFen(_amountText.trimmed()).value_or(0);
    if (_remainLimitApplies() && fen > _in.remainAmount)
        return std::nullopt;
    return fen;
}

void PayOrderCrashDialogState::confirm()
{
    const std::optional<qint64> fen = confirmedAmount();
    if (!fen) {
        keypadToast("inputAmountThanPayReset");
        return;
    }
    // The dialog result is a qint64 inside a QVariant, so whoever opened the keypad must read it
    // back as that type, in fen.
    _dialog().close(QVariant::fromValue(*fen));
}

QString PayOrderCrashDialogState::cashLine() const
{
    if (!isCash())
        return QString();
    const QString symbol = CurrencySymbol::instance().symbol();
    const qint64 entered = yuanTextToFen(_amountText).value_or(0);
    const qint64 remain = _in.remainAmount;
    // Each language joins a label to its amount and one clause to the next in its own way.
    const auto labelled = [&symbol](const char *label, qint64 fen) {
        return Messages::text("text_and_text").arg(Messages::text(label), symbol + IntFormating::currencyFormatWithDef(fen));
    };
    const QString head = labelled("receivable", remain);
    // With 17400 fen due, 10000 entered shows 74.00 still lacking and 20000 entered shows 26.00
    // change. An exact amount takes the second form with 0.00.
    const QString tail = entered < remain
        ? Messages::text(QStringLiteral("still_lacking"), {symbol + IntFormating::currencyFormatWithDef(remain - entered)})
        : labelled("zhaoling", entered - remain);
    return Messages::text("clauses_joined").arg(head, tail);
}

void PayOrderCrashDialogState::setMemberRecharge(std::function<void(const QString &memberId)> open)
{
    memberRecharge() = std::move(open);
}

SeamEntries PayOrderCrashDialogState::seamEntries()
{
    // Reports whether the callback is installed at the moment of the call, under the same name
    // that the log uses when it is absent.
    return {{QStringLiteral("PayOrderCrashDialogState.memberRecharge"), bool(memberRecharge())}};
}

// The returned task is dropped on purpose of the call being non-blocking: a QCoro coroutine starts
// at once and runs on by itself, so pressKey can return false while the alert is still open.
void PayOrderCrashDialogState::customAlert() { _customAlert(); }

QCoro::Task<> PayOrderCrashDialogState::_customAlert()
{
    const DialogHandle keypad = _dialog();
    const std::optional<QString> memberId = _in.memberId;
    // The texts and the action are named before the co_await: g++ 12 destroys a capturing lambda
    // made inside an awaited call's arguments twice.
    const QString message = Messages::text(QStringLiteral("insufficientBalanceWouldYouLikeToRecharge"));
    const QString image = QStringLiteral("assets/images/balance_Insufficient_icon.png");
    // The handle and the member id are captured by value and not through this, because the action
    // closes the keypad and must not depend on its state object afterwards. Both dialogs are
    // closed before the recharge opens, so it does not appear on top of them.
    DialogAction onRecharge = [keypad, memberId](const DialogHandle &alert) {
        alert.close();
        keypad.close();
        if (memberId && !memberId->isEmpty()) {
            if (memberRecharge())
                memberRecharge()(*memberId);
            else
                UnsetSeamLog::once(QStringLiteral("PayOrderCrashDialogState.memberRecharge"));
        } else {
            keypadToast("notSearchMember");
        }
    };
    const QString confirmLabel = Messages::text(QStringLiteral("vip_recharge"));
    const QString title = Messages::text(QStringLiteral("memberPayment"));
    DialogUtils::CustomAlertOptions options;
    co_await DialogUtils::showCustomAlertDialog(message, image, std::move(onRecharge), confirmLabel, title,
                                                std::move(options));
}

// ---- whole-order discount and reduction ----

DiscountReasonBase::DiscountReasonBase(bool reduction, QObject *parent)
    : QObject(parent)
    , _reduction(reduction)
{
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    // Decided once: the shop's list when it has reasons now, the built-in ones otherwise.
    _useShopList = remarks
        && !(reduction ? remarks->reduceReasonList() : remarks->discountReasonList()).isEmpty();
    // _chips reads _useShopList, so this has to follow the assignment above. A reduction starts
    // with its first reason chosen, while a rate discount starts with an empty reason.
    if (reduction) {
        const QList<ShopRemarks> chips = _chips();
        if (!chips.isEmpty())
            _reason = chips.first().remark.value_or(QString());
    }
}

QList<ShopRemarks> DiscountReasonBase::_chips() const
{
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    if (!remarks)
        return {};
    // Which list to use is fixed at construction, but its content is read anew on each call, so
    // indexes refer to the list as it is now.
    if (_useShopList)
        return _reduction ? remarks->reduceReasonList() : remarks->discountReasonList();
    return remarks->builtInCancelReasons();
}

QVariantList DiscountReasonBase::reasonList() const
{
    QVariantList out;
    for (const ShopRemarks &chip : _chips()) {
        const QString remark = chip.remark.value_or(QString());
        // Selection is by text, not by index: a reason that matches no chip leaves all of them
        // unselected, and chips with equal text are selected together.
        out << QVariantMap{{QStringLiteral("remark"), remark}, {QStringLiteral("selected"), remark == _reason}};
    }
    return out;
}

void DiscountReasonBase::setReason(const QString &reason)
{
    // Setting the same reason emits nothing, which keeps a two-way QML binding from triggering
    // itself again.
    if (_reason == reason)
        return;
    _reason = reason;
    Q_EMIT reasonChanged();
}

void DiscountReasonBase::chooseChip(int index)
{
    const QList<ShopRemarks> chips = _chips();
    if (index >= 0 && index < chips.size())
        setReason(chips.at(index).remark.value_or(QString()));
}

// Sends one discount to one of three ports: advance bill for fast food outside a quick meal,
// quick-meal checkout for fast food inside one, and the after-account cashier for other business
// modes. The string and handle are taken by value because a coroutine may outlive its caller's
// arguments.
QCoro::Task<> DiscountReasonBase::_apply(QString discountType, std::optional<qint64> orderRate,
                                         std::optional<qint64> orderReduceAmt, bool isFromQuickMeal,
                                         DialogHandle handle)
{
    // The discount, including the reason, is complete before the co_await. Nothing after that
    // point reads a member, so the wait does not depend on this object staying alive.
    OrderDiscount discount;
    discount.discountType = discountType;
    discount.orderRate = orderRate;
    discount.orderReduceAmt = orderReduceAmt;
    discount.remark = _reason;
    const bool fastFood = ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood;
    if (fastFood && !isFromQuickMeal) {
        handle.close();
        if (AdvanceBillPort *port = CheckoutPorts::advanceBill())
            port->updateDiscount(discount);
        co_return;
    }
    if (fastFood) {
        QuickMealCheckoutPort *port = CheckoutPorts::quickMealCheckout();
        if (port && port->actId()) {
            if (const std::optional<QString> name = port->unionManualActivityName()) {
                // Asked when the checkout has an activity with a name, since the manual discount
                // would displace it. A dialog closed without an answer gives nullopt and counts as
                // declined.
                const std::optional<bool> confirmed = co_await CheckoutDialogOpeners::askDiscountConflict(*name);
                // Declined: the activity stays and the manual discount is not applied.
                if (confirmed != true) {
                    handle.close();
                    co_return;
                }
                // The port is fetched again because the checkout may have gone or been replaced
                // while the question was open; the old pointer must not be used after the wait.
                port = CheckoutPorts::quickMealCheckout();
                if (port)
                    port->dropActivityForManualDiscount();
            }
        }
        handle.close();
        if (port)
            port->updateOrderDiscount(discount);
        co_return;
    }
    handle.close();
    if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier())
        port->setDiscount(discount);
}

PayOrderDiscountState::PayOrderDiscountState(QObject *parent)
    : DiscountReasonBase(false, parent)
{
}

// Tells how a typed number is read: in English "20" means 20% off, in other languages "80" means
// 80% is paid. presets and determineWith must both follow it, or a chip would apply a different
// rate from the one it shows.
bool PayOrderDiscountState::ratesAreTakenOff() { return Messages::instance().languageCode() == QLatin1String("en"); }

QVariantList PayOrderDiscountState::presets() const
{
    // Both lists describe the same four rates in the same order: 30 off is 70 to pay, 10 off is
    // 90.
    const QList<int> values = ratesAreTakenOff() ? QList<int>{30, 20, 15, 10} : QList<int>{70, 80, 85, 90};
    QVariantList out;
    for (int v : values)
        out << QVariantMap{{QStringLiteral("label"), QString::number(v) + u'%'}, {QStringLiteral("value"), v}};
    return out;
}

bool PayOrderDiscountState::pressKey(const QString &digit)
{
    // A rate of 0 is never applied: a leading "0" is not taken.
    if (_text.isEmpty() && digit == KeypadKey::zero)
        return false;
    // The test is made on the joined text, so "10" followed by 0 is refused as 100 and "10" stays.
    if ((_text + digit).toInt() >= 100) {
        keypadToast("discountCannotExceedToast");
        return false;
    }
    _text = _text == KeypadKey::zero ? digit : _text + digit;
    Q_EMIT textChanged();
    return true;
}

void PayOrderDiscountState::pressPreset(int index)
{
    const QVariantList list = presets();
    if (index < 0 || index >= list.size())
        return;
    const QString value = QString::number(list.at(index).toMap().value(QStringLiteral("value")).toInt());
    if (_text == value)
        return;
    _text = value;
    Q_EMIT textChanged();
}

void PayOrderDiscountState::deleteKey()
{
    if (!CommonUtils::isNumeric(_text))
        return;
    _text.chop(1);
    Q_EMIT textChanged();
}

void PayOrderDiscountState::handleKey(const QString &key, bool isPreset)
{
    if (key == QLatin1String("del")) {
        deleteKey();
    } else if (isPreset) {
        // A preset replaces the typed text instead of being appended to it, and does not pass
        // through the digit checks of pressKey.
        if (_text != key) {
            _text = key;
            Q_EMIT textChanged();
        }
    } else {
        pressKey(key);
    }
}

void PayOrderDiscountState::determine(QQuickItem *view) { determineWith(handleOfView(view)); }

void PayOrderDiscountState::determineWith(DialogHandle handle)
{
    // With no usable rate the dialog just closes, leaving the order's discount as it was.
    if (!CommonUtils::isNumeric(_text) || _text.toInt() <= 0) {
        handle.close();
        return;
    }
    const int typed = _text.toInt();
    // The checkout receives the share to pay: 20 typed in English is sent as 80, and 80 typed in
    // another language is sent unchanged.
    const qint64 rate = ratesAreTakenOff() ? 100 - typed : typed;
    _apply(QStringLiteral("8"), rate, std::nullopt, _isFromQuickMeal, handle);
}

PayOrderReductionState::PayOrderReductionState(QObject *parent)
    : DiscountReasonBase(true, parent)
{
}

bool PayOrderReductionState::pressKey(const QString &key)
{
    if (key == QLatin1String(".")) {
        // Unlike the cash keypad, a point on empty text is accepted and starts "0.". No limit is
        // tested, because a point does not change the value.
        if (_text.isEmpty())
            _text = QStringLiteral("0.");
        else if (!_text.contains(u'.'))
            _text += key;
        else
            return true;
        Q_EMIT textChanged();
        return true;
    }
    const QString candidate = _text == KeypadKey::zero ? key : _text + key;
    // Text that cannot be converted is treated as the largest possible amount, so it is refused
    // with the same toast as a reduction above the remaining amount. While _remainAmount is at its
    // initial 0, no reduction above zero can be entered.
    if (yuanTextToFen(candidate).value_or(std::numeric_limits<qint64>::max()) > _remainAmount) {
        keypadToast("reductionThanPayTips");
        return false;
    }
    const qsizetype point = _text.indexOf(u'.');
    // "1.23" already has two digits after its point (4 - 1 - 1 = 2), so a further digit that
    // passed the limit is ignored without counting as refused.
    if (point >= 0 && _text.size() - point - 1 >= 2)
        return true;
    _text = candidate;
    Q_EMIT textChanged();
    return true;
}

void PayOrderReductionState::deleteKey()
{
    if (!CommonUtils::isNumeric(_text))
        return;
    _text.chop(1);
    Q_EMIT textChanged();
}

void PayOrderReductionState::clearKey()
{
    _text.clear();
    Q_EMIT textChanged();
}

void PayOrderReductionState::handleKey(const QString &key)
{
    if (key == QLatin1String("del"))
        deleteKey();
    else if (key == QLatin1String("commit"))
        clearKey();
    else
        pressKey(key);
}

void PayOrderReductionState::determine(QQuickItem *view) { determineWith(handleOfView(view)); }

void PayOrderReductionState::determineWith(DialogHandle handle)
{
    const std::optional<qint64> fen = CommonUtils::isNumeric(_text) ? yuanTextToFen(_text) : std::nullopt;
    if (!fen) {
        handle.close();
        return;
    }
    // The amount travels in fen with the rate left empty, the reverse of the rate keypad. _apply
    // closes the handle itself on each of its paths, so it is not closed here.
    _apply(QStringLiteral("9"), std::nullopt, *fen, _isFromQuickMeal, handle);
}

#include "moc_pay_keypad_states.cpp"
