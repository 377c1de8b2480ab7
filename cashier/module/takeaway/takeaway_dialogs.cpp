/*
 * Defines the dialog kinds of the takeaway module as constants and passes them to the dialog
 * registry in add(). The template arguments fix the inputs a dialog takes and the result it gives
 * back, while the two texts and the options say how it is named and opened. TakeawayWiring calls
 * add() once while it registers the controllers.
 */
#include "module/takeaway/takeaway_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace TakeawayDialogs {

const DialogKind<ManagerInputs, void> manager{QStringLiteral("showTakeAwayManagerDialog"),
                                              QStringLiteral("TakeAwayDialog"),
                                              {.mechanism = DialogMechanism::contextDialog}};

const DialogKind<OnWindowInputs, void> onWindow{QStringLiteral("showTakeAwayDialogOnWindow"),
                                                QStringLiteral("TakeAwayDialogOnWindow"),
                                                {.mechanism = DialogMechanism::contextDialog}};

const DialogKind<DouYinInputs, void> bindDouYin{QStringLiteral("showBindDouYinTakeAwayDialog"),
                                                QStringLiteral("BindDouYinDialog"), {.tapOutsideCloses = true}};

const DialogKind<DouYinInputs, void> bindDouYinEmpower{QStringLiteral("showBindDouYinEmpowerDialog"),
                                                       QStringLiteral("BindDouYinEmpowerDialog"),
                                                       {.tapOutsideCloses = true}};

// The store choice and the merchant ID are the two kinds with a result type other than void, and
// both keep the default options.
const DialogKind<ShopListInputs, QVariantMap> shopList{QStringLiteral("showShopListDialog"),
                                                       QStringLiteral("ShopListDialog")};

const DialogKind<NoDialogInputs, QString> shopJdsq{QStringLiteral("showShopJDSQDialog"), QStringLiteral("JdSqDialog")};

const DialogKind<KitchenStallInputs, void> kitchenStall{QStringLiteral("showTakeAwaySetKitchenStallDialog"),
                                                        QStringLiteral("TakeAwaySetKitchenStallDialog"),
                                                        {.tapOutsideCloses = true}};

void add()
{
    // The kinds differ in their input and result types, so they are gathered through pointers to
    // their common base. A new kind must be added to this list too, or it is never registered
    // here.
    for (const DialogKindBase *kind : std::initializer_list<const DialogKindBase *>{
             &manager, &onWindow, &bindDouYin, &bindDouYinEmpower, &shopList, &shopJdsq, &kitchenStall})
        DialogRegistry::add(*kind);
}

} // namespace TakeawayDialogs

#include "moc_takeaway_dialogs.cpp"
