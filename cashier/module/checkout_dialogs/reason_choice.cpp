#include "module/checkout_dialogs/reason_choice.h"

ReasonChoice::ReasonChoice(LocalRemarkLogic::List presets, QObject *parent)
    : QObject(parent)
{
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    const QList<ShopRemarks> &shop = remarks->list(presets);
    _reasons = shop.isEmpty() ? remarks->builtInCancelReasons() : shop;
    if (!_reasons.isEmpty())
        _reason = _reasons.first().remark.value_or(QString());
}

QStringList ReasonChoice::reasonTexts() const
{
    QStringList texts;
    for (const ShopRemarks &r : _reasons)
        texts << r.remark.value_or(QString());
    return texts;
}

void ReasonChoice::changeReason(const QString &text)
{
    Q_EMIT dropFocus();
    setReason(text);
}

void ReasonChoice::textEdited(const QString &text) { setReason(text); }

void ReasonChoice::setReason(const QString &reason)
{
    if (_reason == reason)
        return;
    _reason = reason;
    Q_EMIT reasonChanged();
}

#include "moc_reason_choice.cpp"
