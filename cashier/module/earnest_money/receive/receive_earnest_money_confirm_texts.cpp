#include "module/earnest_money/receive/receive_earnest_money_confirm_texts.h"

#include "intl/messages.h"
#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"

ReceiveEarnestMoneyConfirmTexts::ReceiveEarnestMoneyConfirmTexts(QObject *parent)
    : QObject(parent)
{
}

QString ReceiveEarnestMoneyConfirmTexts::content() const { return content(_amount, _paymentName); }

QString ReceiveEarnestMoneyConfirmTexts::content(const QString &amount, const QString &paymentName)
{
    const QString money = CurrencySymbol::instance().symbol() + StringExt::currencyFormatWithDefYuan(amount);
    return Messages::text(QStringLiteral("earnest_money_dialog_content"), {paymentName + u' ' + money});
}

#include "moc_receive_earnest_money_confirm_texts.cpp"
