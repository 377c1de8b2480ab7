#include "module/on_account/on_account_dialogs.h"

#include "module/on_account/on_account_dialog_states.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace OnAccountDialogs {

const DialogKind<SearchInputs, QString> search{QStringLiteral("showSearchOnAccountDialog"),
                                               QStringLiteral("SearchOnAccountDialog"), {.tapOutsideCloses = true}};

const DialogKind<SelectInputs, QVariantMap> selectCustomer{
    QStringLiteral("showSelectAccounterDialog"), QStringLiteral("SelectAccounterDialog"), {.tapOutsideCloses = true}};

const DialogKind<AmountInputs, qint64> amount{QStringLiteral("showPayOnAccountDialog"),
                                              QStringLiteral("PayOnAccountDialog"),
                                              {.tapOutsideCloses = true},
                                              DialogKind<AmountInputs, qint64>::controllerOf<PayNumberKeyBoardLogic>()};

void add()
{
    DialogRegistry::add(search);
    DialogRegistry::add(selectCustomer);
    DialogRegistry::add(amount);
}

} // namespace OnAccountDialogs

#include "moc_on_account_dialogs.cpp"
