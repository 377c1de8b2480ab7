/*
 * Passes requests for checkout dialogs on to functions installed from outside, so the callers need
 * not depend on the dialogs. The setters fill one shared set of openers; each request checks its
 * own opener and logs the unset seam when it is empty.
 */
#include "module/config/checkout_dialog_openers.h"

#include "pub/log/unset_seam_log.h"

namespace {
struct Openers {
    CheckoutDialogOpeners::DiscountConflict discountConflict;
    CheckoutDialogOpeners::MarketingTags marketingTags;
    CheckoutDialogOpeners::OrderWay orderWay;
};

Openers &openers()
{
    // Built on first use, so an opener can be installed even during static initialisation.
    static Openers held;
    return held;
}
} // namespace

QCoro::Task<std::optional<bool>> CheckoutDialogOpeners::askDiscountConflict(QString name)
{
    // A copy is kept in the coroutine's frame because the dialog is awaited: replacing the opener
    // meanwhile must not destroy the function, or what it captured, while it is still running.
    const DiscountConflict open = openers().discountConflict;
    if (!open) {
        UnsetSeamLog::once(QStringLiteral("CheckoutDialogOpeners.discountConflict"));
        co_return std::nullopt;
    }
    co_return co_await open(std::move(name));
}

void CheckoutDialogOpeners::showMarketingTags(QStringList tags)
{
    if (!openers().marketingTags) {
        UnsetSeamLog::once(QStringLiteral("CheckoutDialogOpeners.marketingTags"));
        return;
    }
    openers().marketingTags(std::move(tags));
}

void CheckoutDialogOpeners::chooseOrderWay(bool isFromQuickMeal)
{
    if (!openers().orderWay) {
        UnsetSeamLog::once(QStringLiteral("CheckoutDialogOpeners.orderWay"));
        return;
    }
    openers().orderWay(isFromQuickMeal);
}

// Installing an empty function removes the opener again.
void CheckoutDialogOpeners::setDiscountConflict(DiscountConflict opener) { openers().discountConflict = std::move(opener); }
void CheckoutDialogOpeners::setMarketingTags(MarketingTags opener) { openers().marketingTags = std::move(opener); }
void CheckoutDialogOpeners::setOrderWay(OrderWay opener) { openers().orderWay = std::move(opener); }

SeamEntries CheckoutDialogOpeners::seamEntries()
{
    return {{QStringLiteral("CheckoutDialogOpeners.discountConflict"), bool(openers().discountConflict)},
            {QStringLiteral("CheckoutDialogOpeners.marketingTags"), bool(openers().marketingTags)},
            {QStringLiteral("CheckoutDialogOpeners.orderWay"), bool(openers().orderWay)}};
}
