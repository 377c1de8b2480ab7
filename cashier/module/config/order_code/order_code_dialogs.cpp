/*
 * Describes the dialog as one constant with its names, context-dialog mechanism and closing on an
 * outside tap, which add() hands to DialogRegistry.
 */
#include "module/config/order_code/order_code_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace OrderCodeDialogs {

const DialogKind<OrderShortCodeInputs, bool> orderShortCode{
    QStringLiteral("showOrderShortCode"), QStringLiteral("OrderShortCode"),
    {.mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true}};

void add() { DialogRegistry::add(orderShortCode); }

} // namespace OrderCodeDialogs

#include "moc_order_code_dialogs.cpp"
