/*
 * Registers the checkout dialogs and hands out callbacks that open three of them, so users of
 * CheckoutDialogOpeners need not know the dialog kinds. Registration comes first, so no opener is
 * handed out before its dialog is registered.
 */
#include "module/checkout_dialogs/checkout_dialogs_wiring.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/config/checkout_dialog_openers.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
QCoro::Task<std::optional<bool>> askDiscountConflict(QString name)
{
    CheckoutDialogs::DiscountConflictInputs inputs;
    // Only the single name is filled; the names list stays empty. The caller must tell an empty
    // optional from an answer of false.
    inputs.name = std::move(name);
    co_return co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
}
} // namespace

void CheckoutDialogsWiring::install()
{
    registerControllers();
}

void CheckoutDialogsWiring::registerControllers()
{
    CheckoutDialogs::add();
    CheckoutDialogOpeners::setDiscountConflict(askDiscountConflict);
    CheckoutDialogOpeners::setMarketingTags([](QStringList tags) {
        CheckoutDialogs::MarketingTagsInputs inputs;
        inputs.marketingTags = std::move(tags);
        // Presented rather than awaited: the kind is declared with waits off and the opener
        // returns nothing.
        DialogUtils::present(CheckoutDialogs::viewMarketingCampaigns, inputs);
    });
    CheckoutDialogOpeners::setOrderWay([](bool isFromQuickMeal) {
        CheckoutDialogs::QuickMealInputs inputs;
        inputs.isFromQuickMeal = isFromQuickMeal;
        DialogUtils::present(CheckoutDialogs::setAdvanceOrderType, inputs);
    });
}
