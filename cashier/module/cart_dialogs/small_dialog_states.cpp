/*
 * Backs three independent dialogs that share no state but follow one pattern: the view passes in
 * its input and itself, confirm checks the input, and closeDialogOf hands back the value. Only the
 * grams dialog talks to the server, so only it is asynchronous and guards against a second
 * request. The other two decide and close within the call.
 */
#include "module/cart_dialogs/small_dialog_states.h"

#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "net/repository/goods_edit_api.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"

#include <QPointer>
#include <QQuickItem>

// ---- grams per unit ----

QString WeightUnitRulesDialogState::filter(const QString &text)
{
    // Characters other than ASCII digits are dropped wherever they stand, so "1,250 g" becomes
    // "1250". Digits after the ninth are ignored; the largest result, 999999999, is still below
    // the 32-bit limit of 2147483647.
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < maxDigits)
            digits += c;
    return digits;
}

void WeightUnitRulesDialogState::setUnit(QString unitId, QString unitName)
{
    _unitId = std::move(unitId);
    _unitName = std::move(unitName);
    Q_EMIT changed();
}

QCoro::Task<std::optional<qint64>> WeightUnitRulesDialogState::submit(QString input)
{
    // The input is filtered again here, so the checks do not depend on the field having done it.
    // The server gets the filtered text, leading zeros included, while the dialog hands back the
    // parsed number.
    const QString rule = filter(input);
    if (rule.isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_pleaseInput")));
        co_return std::nullopt;
    }
    const qint64 value = cart_dialogs::integerOf(rule).value_or(0);
    if (value == 0) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_inputNotEqual0")));
        co_return std::nullopt;
    }
    // While a request is under way a further confirm ends without a toast and without closing; the
    // first one closes the dialog.
    if (_sending)
        co_return std::nullopt;
    // The wait may outlast this object, so the ids are copied beforehand and the flag is reset
    // only if the object still exists.
    QPointer<WeightUnitRulesDialogState> self(this);
    const QString unitId = _unitId;
    const QString unitName = _unitName;
    _sending = true;
    // A refusal has shown the request's own toast; the weighing goes on with the typed rule.
    co_await GoodsEditApi::instance().modifyGoodsUnit(unitId, rule, unitName);
    if (self)
        self->_sending = false;
    co_return value;
}

void WeightUnitRulesDialogState::confirm(const QString &input, QQuickItem *view)
{
    // Closed before the checks run, so the keyboard is gone even when the input is refused.
    KeyBoardUtils::closeKeyBoard();
    [](QPointer<WeightUnitRulesDialogState> self, QString text, QPointer<QQuickItem> item) -> QCoro::Task<> {
        const std::optional<qint64> value = co_await self->submit(std::move(text));
        if (value && item)
            cart_dialogs::closeDialogOf(item, *value);
    }(QPointer<WeightUnitRulesDialogState>(this), input, QPointer<QQuickItem>(view));
}

// ---- label rows ----

void LabelRowCountSwitchState::setInitialLine(int line)
{
    // Both values are set, so result gives none until another count is chosen. The range is
    // checked only in setLine.
    _initialLine = line;
    _line = line;
    Q_EMIT changed();
}

void LabelRowCountSwitchState::setLine(int line)
{
    // Counts outside 1 to 5 are ignored, not clamped. Setting the present value again emits
    // nothing, which also keeps a two-way binding from looping.
    if (line < 1 || line > optionCount() || line == _line)
        return;
    _line = line;
    Q_EMIT changed();
}

std::optional<int> LabelRowCountSwitchState::result() const
{
    if (_line == _initialLine)
        return std::nullopt;
    return _line;
}

void LabelRowCountSwitchState::confirm(QQuickItem *view)
{
    const std::optional<int> chosen = result();
    // An unchanged count closes with an invalid QVariant. Opened at 2 and set to 4, the dialog
    // returns 4 as a qint64; set back to 2, it returns no value.
    cart_dialogs::closeDialogOf(view, chosen ? QVariant(qint64(*chosen)) : QVariant());
}

// ---- free-text remark ----

void CustomWholeRemarkState::setTextLenth(int length)
{
    _textLenth = length > 0 ? length : defaultLength;
    Q_EMIT changed();
}

QString CustomWholeRemarkState::edited(const QString &text) const
{
    // Only a text of exactly one blank is cleared; blanks within or around other text stay. The
    // limit counts UTF-16 units, as QString does, so a character outside the basic plane takes
    // two.
    if (text == QLatin1String(" "))
        return QString();
    return text.size() > _textLenth ? text.left(_textLenth) : text;
}

void CustomWholeRemarkState::confirm(const QString &text, QQuickItem *view)
{
    KeyBoardUtils::closeKeyBoard();
    if (text.isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("tips_consume_reason")));
        return;
    }
    cart_dialogs::closeDialogOf(view, text);
}

void CustomWholeRemarkState::cancel(QQuickItem *view)
{
    KeyBoardUtils::closeKeyBoard();
    // Closes without a value, so the opener can tell a cancel from a confirmed remark, which is
    // never empty.
    cart_dialogs::closeDialogOf(view);
}

#include "moc_small_dialog_states.cpp"
