#include "module/access/dialog/access_num_dialog_logic.h"

#include "intl/messages.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_toast.h"

namespace access_goods {
std::optional<double> quantityValue(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // "0." is what the opened bottle starts from: a number without its fraction yet.
    const QString whole = text.endsWith(u'.') ? text + u'0' : text;
    bool ok = false;
    const double value = whole.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}
} // namespace access_goods

AccessNumDialogLogic::AccessNumDialogLogic(QObject *parent)
    : QObject(parent)
{
}

bool AccessNumDialogLogic::confirmable() const
{
    const std::optional<double> value = access_goods::quantityValue(_quantityText);
    return value && *value > 0;
}

void AccessNumDialogLogic::resetData()
{
    _selectIndex = AccessNumKind::wholeBottle;
    _replaceOnNextDigit = true;
}

void AccessNumDialogLogic::open(const QString &num, bool hasNum, const QString &maxNum)
{
    // A controller kept from an earlier opening starts over as well.
    resetData();
    _quantityText = hasNum ? num : QStringLiteral("1");
    if (_quantityText.contains(u'.'))
        _selectIndex = AccessNumKind::openedBottle;
    _maxNum = maxNum;
    Q_EMIT changed();
}

void AccessNumDialogLogic::changeNum(const QString &digit)
{
    if (_selectIndex != AccessNumKind::wholeBottle) {
        const qsizetype point = _quantityText.indexOf(u'.');
        const qsizetype decimals = point < 0 ? 0 : _quantityText.size() - point - 1;
        if (decimals >= maxDecimals)
            return;
        _quantityText += digit;
    } else if (_replaceOnNextDigit) {
        _quantityText = digit;
        _replaceOnNextDigit = false;
    } else {
        // Leading zeros stay: "0" then "5" is "05", handed back as typed.
        _quantityText += digit;
    }
    Q_EMIT changed();
}

void AccessNumDialogLogic::removeLast()
{
    if (_selectIndex != AccessNumKind::wholeBottle) {
        // The opened bottle never loses its "0.".
        if (_quantityText.size() > 2)
            _quantityText.chop(1);
    } else if (_quantityText.size() < 2) {
        _quantityText.clear();
    } else {
        _quantityText.chop(1);
    }
    Q_EMIT changed();
}

void AccessNumDialogLogic::changeSelectIndex(int kind)
{
    _selectIndex = kind == AccessNumKind::openedBottle ? AccessNumKind::openedBottle : AccessNumKind::wholeBottle;
    _quantityText = _selectIndex == AccessNumKind::openedBottle ? QStringLiteral("0.") : QStringLiteral("1");
    Q_EMIT changed();
}

void AccessNumDialogLogic::tryConfirm(QQuickItem *view)
{
    const std::optional<double> value = access_goods::quantityValue(_quantityText);
    if (!value || *value <= 0)
        return;
    if (const std::optional<double> limit = access_goods::quantityValue(_maxNum); limit && *value > *limit) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_max_sale_num"), {_maxNum}));
        return;
    }
    if (*value > maxQuantity) {
        AppToast::showToastCenter(Messages::text("tips_max_num"));
        return;
    }
    confirm(view);
}

void AccessNumDialogLogic::confirm(QQuickItem *view)
{
    // Never a "0", "00" or "0." line: only a quantity above 0 goes back.
    if (view && confirmable())
        DialogsQml::handleOf(view).close(_quantityText);
}

#include "moc_access_num_dialog_logic.cpp"
