/*
 * Edits the typed count as text. The upper limit is applied on each digit and the lower one only
 * on confirming, so that 1 can stand while 12 is being typed.
 */
#include "module/aa_pay/dialog/split_num_dialog_state.h"

#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "pub/ext/string_ext.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"

QString SplitNumDialogState::getNum() const
{
    return _input.isEmpty() ? Messages::text(QStringLiteral("aa_input_num")) : _input;
}

void SplitNumDialogState::appendNum(const QString &digit)
{
    if (digit.size() != 1 || !digit.at(0).isDigit())
        return;
    if (_replace) {
        _replace = false;
        _input.clear();
    }
    // A leading zero is dropped: 0 typed over the preset leaves the input empty.
    if (!(digit == KeypadKey::zero && _input.isEmpty()))
        _input += digit;
    // 2 followed by 7 makes 27, which is cut to 26.
    if (StringExt::toInt(_input).value_or(0) > maxCount)
        _input = QString::number(maxCount);
    Q_EMIT changed();
}

void SplitNumDialogState::removeLast()
{
    if (_input.size() < 2)
        _input.clear();
    else
        _input.chop(1);
    Q_EMIT changed();
}

void SplitNumDialogState::clear()
{
    _input.clear();
    Q_EMIT changed();
}

QString SplitNumDialogState::confirm()
{
    if (_input.isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("dialog_inputNum")));
        return {};
    }
    if (StringExt::toInt(_input).value_or(0) < minCount) {
        AppToast::showToast(Messages::text(QStringLiteral("最小拆分数量2")));
        return {};
    }
    return _input;
}

void SplitNumDialogState::confirmAndClose(QQuickItem *view)
{
    const QString count = confirm();
    // An empty answer means confirm() has already shown its toast, so the dialog stays open for
    // another try.
    if (!count.isEmpty())
        cart_dialogs::closeDialogOf(view, count);
}

#include "moc_split_num_dialog_state.cpp"
