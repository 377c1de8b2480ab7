/*
 * Backs the member points dialog and the scan pay dialog. In the points dialog every edit runs
 * through onTextChanged and a delay timer before the server is asked what the text is worth, and
 * its answer decides the points, the deduction and whether confirming is allowed. In the scan
 * dialog a code is normalised, logged masked, checked for length and handed back with the amount
 * to charge. Both take loose QML values in start and pass them to setInputs. The results travel
 * back as the value the dialog is closed with: points as text, a scan as a map.
 */
#include "pub/widget/dialog/pay/points_and_scan_states.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "net/repository/member_api.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/dialog_values.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/member/calculate_member_score_amt.h"

namespace {

// A missing or unreadable value becomes 0, so the caller cannot tell it from a real 0.
qint64 pointsInteger(const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

// ---- member points ----

PayOrderJifenInputs PayOrderJifenInputs::fromValues(const QVariantMap &values)
{
    PayOrderJifenInputs in;
    in.discountBalanceScore = pointsInteger(values.value(QStringLiteral("discountBalanceScore")));
    in.discountAmount = pointsInteger(values.value(QStringLiteral("discountAmount")));
    in.useScore = pointsInteger(values.value(QStringLiteral("useScore")));
    in.maxUseScore = pointsInteger(values.value(QStringLiteral("maxUseScore")));
    in.scoreToAmt = pointsInteger(values.value(QStringLiteral("scoreToAmt")));
    in.memberId = values.value(QStringLiteral("memberId")).toString();
    in.remainMoney = pointsInteger(values.value(QStringLiteral("remainMoney")));
    return in;
}

PayOrderJifenDialogState::PayOrderJifenDialogState(QObject *parent)
    : QObject(parent)
{
    // Single shot: _updateJifenNum stops and starts it again on an edit, so a request goes out
    // only after 500 ms without a further change.
    _timer.setSingleShot(true);
    _timer.setInterval(calculateDelayMs);
    connect(&_timer, &AppTimer::timeout, this, [this] { _calculate(); });
}

void PayOrderJifenDialogState::start(QQuickItem *view, const QVariantMap &values)
{
    _view = view;
    setInputs(PayOrderJifenInputs::fromValues(values));
}

// The prefill counts as already calculated: its points and deduction come from the inputs and no
// request is sent for it.
void PayOrderJifenDialogState::setInputs(PayOrderJifenInputs inputs, DialogHandle handle)
{
    _in = std::move(inputs);
    _handle = handle;
    _text = QString::number(_in.useScore);
    _pointsToUse = _in.useScore;
    _deductAmount = _in.scoreToAmt;
    _prefillUntouched = true;
    // The prefill can be confirmed at once when it is at least one point and worth more than 0
    // fen; otherwise the cashier has to enter a number first.
    _canConfirm = _in.useScore >= 1 && _in.scoreToAmt > 0;
    Q_EMIT changed();
}

// A handle given to setInputs wins. The view is the fallback, and once it is gone (the QPointer
// reads null) an empty handle is returned.
DialogHandle PayOrderJifenDialogState::_dialog() const
{
    return _handle.isValid() ? _handle : (_view ? DialogsQml::handleOf(_view) : DialogHandle());
}

void PayOrderJifenDialogState::showMaxUseTips()
{
    AppToast::showToastCenter(Messages::text(QStringLiteral("jifen_max_use_tips"), {QString::number(_in.maxUseScore)}));
}

// The joined text is checked before it is stored. With at most 1250 points and "120" entered, "5"
// gives 1205 and is taken; a further "0" gives 12050 and is refused with the tip.
void PayOrderJifenDialogState::pressKey(const QString &key)
{
    const QString next = _text + key;
    // Taken back at once: the text stays.
    if (next.toLongLong() > _in.maxUseScore) {
        showMaxUseTips();
        return;
    }
    onTextChanged(next);
}

void PayOrderJifenDialogState::deleteKey()
{
    if (!_text.isEmpty())
        onTextChanged(_text.left(_text.size() - 1));
}

void PayOrderJifenDialogState::clearKey() { onTextChanged(QString()); }

void PayOrderJifenDialogState::onTextChanged(const QString &text)
{
    // The prefill is rebuilt from the inputs, because _text may already hold something else.
    const QString prefill = QString::number(_in.useScore);
    _text = text;
    // The first text that differs from the prefill ends the prefill state, be it an added key, a
    // deletion or a clear. From then on a text that happens to begin with the same digits is left
    // as typed.
    if (_prefillUntouched && text != prefill) {
        _prefillUntouched = false;
        // Typing on the prefill replaces it.
        if (text.startsWith(prefill) && text.size() > prefill.size()) {
            // With a prefill of "300", the key "5" arrives as "3005" and becomes "5"; deleting
            // gives "30", which does not begin with "300" and stays. The points and the deduction
            // belonged to the prefill, so they go back to 0.
            _text = text.mid(prefill.size());
            _pointsToUse = 0;
            _deductAmount = 0;
        }
    }
    _updateJifenNum(_text);
    Q_EMIT changed();
}

// Stops the request still waiting for the former text before it looks at the new one. An empty
// text is worth nothing and asks nothing.
void PayOrderJifenDialogState::_updateJifenNum(const QString &text)
{
    _timer.stop();
    if (text.isEmpty()) {
        _pointsToUse = 0;
        _deductAmount = 0;
        _canConfirm = false;
        return;
    }
    // Confirming stays off until _calculate has an answer for this text.
    _canConfirm = false;
    const qint64 n = text.toLongLong();
    // Both limits are included. Outside them no request starts, so confirming stays off until the
    // text changes again.
    if (n >= _in.discountBalanceScore && n <= _in.maxUseScore)
        _timer.start();
}

QCoro::Task<> PayOrderJifenDialogState::_calculate()
{
    if (_text.isEmpty()) {
        _pointsToUse = 0;
        _deductAmount = 0;
        Q_EMIT changed();
        co_return;
    }
    // The text as sent is kept to compare with the field after the wait, since the cashier can go
    // on typing meanwhile.
    const QString sent = _text;
    const qint64 n = sent.toLongLong();
    if (n < _in.discountBalanceScore || n > _in.maxUseScore)
        co_return;
    // The dialog may be destroyed while the request runs, so self is tested before any member is
    // read again.
    QPointer<PayOrderJifenDialogState> self(this);
    const QString memberId = _in.memberId;
    const QString remain = QString::number(_in.remainMoney);
    auto reply = co_await MemberApi::instance().calculateMemberScoreAmt(memberId, remain, sent);
    if (!self)
        co_return;
    // A reply for a text that has changed since is not this text's answer.
    if (_text != sent)
        co_return;
    // A missing reply, an error and a reply without data all end as null. The pointer points into
    // reply, which lives in this coroutine until it returns.
    const MemberScoreCalculate *calc = reply && reply->has_value() && (*reply)->data ? &*(*reply)->data : nullptr;
    if (!calc) {
        _canConfirm = false;
        Q_EMIT changed();
        co_return;
    }
    const qint64 u = calc->useScore.value_or(0);
    const qint64 a = calc->scoreToAmt.value_or(0);
    // The points the deduction is worth; a level without a deduction per step leaves the
    // server's count.
    const qint64 e = _in.discountAmount <= 0 ? u : (a * _in.discountBalanceScore) / _in.discountAmount;
    // The smaller count is used. With steps of 100 points for 100 fen, 250 points sent back with a
    // deduction of 200 fen give 200 * 100 / 100 = 200, so 200 points are spent instead of 250.
    _pointsToUse = qMin(e, u);
    _deductAmount = a;
    _canConfirm = true;
    Q_EMIT changed();
}

// Closes with the calculated points and not with the typed number, as the two differ when the
// typed points do not fill whole steps.
void PayOrderJifenDialogState::confirm()
{
    const qint64 n = _text.toLongLong();
    if (n < _in.discountBalanceScore) {
        AppToast::showToastCenter(
            Messages::text(QStringLiteral("jifen_min_use_error"), {QString::number(_in.discountBalanceScore)}));
    } else if (_pointsToUse > 0) {
        if (n > _in.maxUseScore)
            AppToast::showToastCenter(
                Messages::text(QStringLiteral("jifen_max_use_error"), {QString::number(_in.maxUseScore)}));
        else
            _dialog().close(QString::number(_pointsToUse));
    } else {
        // No points are known for the text, for instance because its calculation has not answered
        // yet.
        AppToast::showToastCenter(Messages::text(QStringLiteral("jifen_use_calculate_tips")));
    }
}

QString PayOrderJifenDialogState::ruleLine() const
{
    return Messages::text(QStringLiteral("jifen_discount_rule"),
                          {QString::number(_in.discountBalanceScore),
                           CurrencySymbol::instance().getMoneyStr(_in.discountAmount)});
}

// Tests the current text as well as the calculated figures, so figures left from an earlier text
// are not shown for one outside the limits.
QString PayOrderJifenDialogState::currentUseLine() const
{
    const qint64 n = _text.toLongLong();
    if (_pointsToUse <= 0 || _text.isEmpty() || n < _in.discountBalanceScore || n > _in.maxUseScore
        || _deductAmount <= 0)
        return QString();
    return Messages::text(QStringLiteral("jifen_current_use"),
                          {QString::number(_pointsToUse), CurrencySymbol::instance().getMoneyStr(_deductAmount)});
}

// ---- scan pay ----

QString ScanResult::toString() const
{
    return QStringLiteral("ScanResult{payCode: ") + payCode + QStringLiteral(", payMoney: ") + QString::number(payMoney)
        + u'}';
}

QVariantMap ScanResult::toVariant() const
{
    return {{QStringLiteral("payCode"), payCode}, {QStringLiteral("payMoney"), payMoney}};
}

// Nothing is returned for a dialog closed without a value or for a map without "payCode". A
// missing "payMoney" is accepted and reads as 0.
std::optional<ScanResult> ScanResult::fromVariant(const std::optional<QVariant> &value)
{
    if (!value || !value->isValid())
        return std::nullopt;
    const QVariantMap map = value->toMap();
    if (!map.contains(QStringLiteral("payCode")))
        return std::nullopt;
    return ScanResult{map.value(QStringLiteral("payCode")).toString(), map.value(QStringLiteral("payMoney")).toLongLong()};
}

ScanPayDialogState::ScanPayDialogState(QObject *parent)
    : QObject(parent)
{
}

void ScanPayDialogState::start(QQuickItem *view, const QVariantMap &values)
{
    _view = view;
    setInputs(pointsInteger(values.value(QStringLiteral("amount"))),
              DialogValues::optionalInteger(values.value(QStringLiteral("orderRealAmt"))),
              DialogValues::optionalInteger(values.value(QStringLiteral("remainMoney"))));
    CommonUtils::setIMWindowsFlag();
}

// The two optional amounts are kept for the amount keypad; the charge itself is the first
// argument.
void ScanPayDialogState::setInputs(qint64 amount, std::optional<qint64> orderRealAmt, std::optional<qint64> remainMoney,
                                   DialogHandle handle)
{
    _amount = amount;
    _orderRealAmt = orderRealAmt;
    _remainMoney = remainMoney;
    _handle = handle;
    Q_EMIT amountChanged();
}

DialogHandle ScanPayDialogState::_dialog() const
{
    return _handle.isValid() ? _handle : (_view ? DialogsQml::handleOf(_view) : DialogHandle());
}

QString ScanPayDialogState::amountText() const { return IntFormating::currencyFormatWithDef(_amount); }

QString ScanPayDialogState::maskedCode(const QString &code)
{
    // Up to eight characters the two kept ends would show the whole code, so all of it is starred.
    // A code of 18 characters keeps 4 + 4 and gets 10 stars.
    if (code.size() <= 8)
        return QString(code.size(), u'*');
    return code.left(4) + QString(code.size() - 8, u'*') + code.right(4);
}

bool ScanPayDialogState::confirmCode(const QString &fieldText)
{
    // Trimmed before and after the conversion, so blanks at the ends do not count towards the
    // length.
    const QString code = CommonUtils::fullToHalf(fieldText.trimmed()).trimmed();
    LogWork::writeLog(QStringLiteral("扫码支付：barCode:") + maskedCode(code), LogErrorType::scanCode);
    // Four characters are refused and five pass. The false tells the view that the dialog stays
    // open for another try.
    if (code.size() < minCodeLength) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("switchEnTips")));
        return false;
    }
    // Counterpart of setIMWindowsFlag in start. A refused code does not get here, as the dialog
    // goes on reading codes.
    CommonUtils::cleanIMWindowsFlag();
    _dialog().close(ScanResult{code, _amount}.toVariant());
    return true;
}

// QML does not wait for the task: a QCoro task starts at once and runs on after its returned
// object is dropped.
void ScanPayDialogState::editAmount() { editAmountTask(); }

QCoro::Task<> ScanPayDialogState::editAmountTask()
{
    QPointer<ScanPayDialogState> self(this);
    PayOrderCrashInputs inputs;
    inputs.title = Messages::text(QStringLiteral("scanPay"));
    inputs.orderAmount = _orderRealAmt.value_or(0);
    inputs.remainAmount = _remainMoney.value_or(0);
    const std::optional<qint64> amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    // A keypad closed without an amount leaves the former charge in place.
    if (!self || !amount)
        co_return;
    _amount = *amount;
    Q_EMIT amountChanged();
}

#include "moc_points_and_scan_states.cpp"
