/*
 * Holds the choice between preset reasons and a typed one as marks on a shared list of presets
 * plus the typed text. Tapping and typing both clear the marks first, and confirm reads the marks
 * before the text.
 */
#include "module/after_payment_home/dialog/give_refund_goods_reason_state.h"

#include "intl/messages.h"
#include "utils/app_toast.h"

void AfterPaymentGiveRefundGoodsDialogState::setReasons(const QVariant &value)
{
    // A null list pointer fails the second test and falls through to an empty fresh list.
    if (value.canConvert<ShopRemarksListPtr>() && value.value<ShopRemarksListPtr>()) {
        setReasonList(value.value<ShopRemarksListPtr>());
        return;
    }
    auto fresh = std::make_shared<QList<ShopRemarks>>();
    for (const QString &text : value.toStringList())
        fresh->append(ShopRemarks(text));
    setReasonList(std::move(fresh));
}

void AfterPaymentGiveRefundGoodsDialogState::setReasonList(ShopRemarksListPtr reasons)
{
    // Null is replaced by an empty list, since the other methods dereference _reasons without
    // testing it.
    _reasons = reasons ? std::move(reasons) : std::make_shared<QList<ShopRemarks>>();
    Q_EMIT changed();
}

QStringList AfterPaymentGiveRefundGoodsDialogState::reasonTexts() const
{
    QStringList out;
    for (const ShopRemarks &reason : *_reasons)
        out << reason.remark.value_or(QString());
    return out;
}

int AfterPaymentGiveRefundGoodsDialogState::checkedIndex() const
{
    for (qsizetype i = 0; i < _reasons->size(); ++i)
        if (_reasons->at(i).isSelected == true)
            return int(i);
    return -1;
}

void AfterPaymentGiveRefundGoodsDialogState::tapReason(int index)
{
    if (index < 0 || index >= _reasons->size())
        return;
    for (ShopRemarks &reason : *_reasons)
        reason.isSelected.reset();
    (*_reasons)[index].isSelected = true;
    Q_EMIT changed();
}

void AfterPaymentGiveRefundGoodsDialogState::textEdited(const QString &text)
{
    _typed = text;
    if (_reasons->isEmpty())
        return;
    for (ShopRemarks &reason : *_reasons)
        reason.isSelected.reset();
    // With two presets, typing "x" leaves checkedIndex at -1, and emptying the field again brings
    // it to 0.
    if (text.isEmpty())
        _reasons->first().isSelected = true;
    Q_EMIT changed();
}

QVariant AfterPaymentGiveRefundGoodsDialogState::confirm() const
{
    // Typed text counts only while no preset is marked, so a chip tapped after typing wins.
    const int chosen = checkedIndex();
    if (chosen < 0 && _typed.isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("batch_gift_refund_dishes_empty_reason_tips")));
        return QVariant();
    }
    if (chosen >= 0)
        return _reasons->at(chosen).remark.value_or(QString());
    return _typed;
}

#include "moc_give_refund_goods_reason_state.cpp"
