/*
 * Builds the cash question in one static function, which the property getter also uses, so both
 * word it alike.
 */
#include "module/earnest_money/receive/receive_earnest_money_confirm_texts.h"

#include "intl/messages.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"

ReceiveEarnestMoneyConfirmTexts::ReceiveEarnestMoneyConfirmTexts(QObject *parent)
    : QObject(parent)
{
}

QString ReceiveEarnestMoneyConfirmTexts::content() const { return content(_amount, _paymentName); }

QString ReceiveEarnestMoneyConfirmTexts::content(qint64 amount, const QString &paymentName)
{
    // With "Cash", "$" and an amount formatted as "5.00", the sentence receives "Cash $5.00" as
    // its single argument.
    const QString money = CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(amount);
    return Messages::text(QStringLiteral("earnest_money_dialog_content"), {paymentName + u' ' + money});
}

#include "moc_receive_earnest_money_confirm_texts.cpp"
