#include "module/after_account/after_account_on_account.h"

#include "module/on_account/on_account_payment.h"

namespace {

// The on-account dialogs of the dine-in checkout.
class DialogOnAccount final : public AfterAccountOnAccount {
public:
    QCoro::Task<std::optional<Choice>> choose(PayTypeInfo method, qint64 remain, QString tableId) override
    {
        // Named before the co_await: GCC 12 destroys a temporary made in one arm of a ?: inside a
        // co_await expression twice, which dropped one reference too many from the table's id.
        std::optional<QString> table;
        if (!tableId.isEmpty())
            table = tableId;
        const std::optional<on_account::Choice> choice =
            co_await on_account::choose(on_account::Checkout::dineIn, std::move(method), remain, table);
        if (!choice)
            co_return std::nullopt;
        co_return Choice{choice->amount, choice->creditUserId, choice->token};
    }
};

AfterAccountOnAccount *&chosen()
{
    static AfterAccountOnAccount *set = nullptr;
    return set;
}

} // namespace

AfterAccountOnAccount &AfterAccountOnAccount::current()
{
    static DialogOnAccount dialogs;
    return chosen() ? *chosen() : dialogs;
}

void AfterAccountOnAccount::set(AfterAccountOnAccount *chooser) { chosen() = chooser; }
