/*
 * Defines the order short-code dialog, a context dialog that a tap outside closes, and adds it to
 * the dialog registry when add() is called.
 */
#include "module/advance_payment_home/advance_payment_home_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace AdvancePaymentHomeDialogs {

const DialogKind<OrderShortCodeInputs, bool> orderShortCode{
    QStringLiteral("showOrderShortCode"), QStringLiteral("OrderShortCode"),
    {.mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true}};

void add() { DialogRegistry::add(orderShortCode); }

} // namespace AdvancePaymentHomeDialogs

#include "moc_advance_payment_home_dialogs.cpp"
