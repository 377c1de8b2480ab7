/*
 * Defines the checkout dialogs as constants, each joining an opening name, a view name and
 * behaviour flags, with the input and result types fixed by the template arguments; add() hands
 * them to DialogRegistry. Code that opens a dialog refers to the same constant, so a name or flag
 * is changed in one place. The header must stay included here: its extern declarations give the
 * constants external linkage, which a const at namespace scope lacks by default.
 */
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace CheckoutDialogs {

const DialogKind<DiscountConflictInputs, bool> discountConflict{
    QStringLiteral("showDiscountConflictDialog"), QStringLiteral("DiscountConflictDialog"),
    {.tapOutsideCloses = true}};

const DialogKind<OpenVoiceInputs, void> openVoice{QStringLiteral("showOpenVoiceDialog"),
                                                  QStringLiteral("OpenVoiceDialog")};

const DialogKind<NoDialogInputs, void> closeOrder{QStringLiteral("showCloseOrderDialog"),
                                                  QStringLiteral("CloseOrderDialog")};

const DialogKind<CleanTableInputs, void> cleanTable{QStringLiteral("showCleanTableDialog"),
                                                    QStringLiteral("CleanTableDialog"), {.tapOutsideCloses = true}};

const DialogKind<MarketingTagsInputs, void> viewMarketingCampaigns{
    QStringLiteral("showViewMarketingCampaignsDialog"), QStringLiteral("ViewMarketingCampaignsDialog"),
    {.waits = false}};

// Designated initialisers must follow the order of the members, so tapOutsideCloses stays before
// waits.
const DialogKind<QuickMealInputs, void> orderFree{QStringLiteral("showOrderFree"), QStringLiteral("OrderFree"),
                                                  {.tapOutsideCloses = true, .waits = false}};

const DialogKind<SwitchMarketingCampaignsInputs, void> switchMarketingCampaigns{
    QStringLiteral("showSwitchMarketingCampaignsDialog"), QStringLiteral("SwitchMarketingCampaignsDialog"),
    {.waits = false}};

// Shares its input type with orderFree, so a change to QuickMealInputs affects both dialogs.
const DialogKind<QuickMealInputs, void> setAdvanceOrderType{
    QStringLiteral("showSetAdvanceOrderTypeDialog"), QStringLiteral("SetAdvanceOrderTypeDialog"), {.waits = false}};

const DialogKind<CancelTheOrderInputs, bool> cancelTheOrder{QStringLiteral("showCancelTheOrderDialog"),
                                                            QStringLiteral("CancelTheOrderDialog")};

// A new kind needs a line here besides its definition; the compiler does not notice a missing one.
void add()
{
    DialogRegistry::add(discountConflict);
    DialogRegistry::add(openVoice);
    DialogRegistry::add(closeOrder);
    DialogRegistry::add(cleanTable);
    DialogRegistry::add(viewMarketingCampaigns);
    DialogRegistry::add(orderFree);
    DialogRegistry::add(switchMarketingCampaigns);
    DialogRegistry::add(setAdvanceOrderType);
    DialogRegistry::add(cancelTheOrder);
}

} // namespace CheckoutDialogs

#include "moc_checkout_dialogs_dialogs.cpp"
