/*
 * Defines the cart line's dialogs as constants, each tying an inputs type and a result type to a
 * name, a view, its display options and, where needed, a factory for its controller. add() enters
 * them in DialogRegistry, and the wiring passes the same constants to DialogUtils::open.
 */
#include "module/cart_dialogs/cart_dialogs_dialogs.h"

#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace CartDialogsDialogs {

// The tag comes from the controller class, so code there that uses the tag and this definition
// cannot drift apart.
const DialogKind<ReturnDishesInputs, QVariantMap> returnDishes{
    QStringLiteral("showReturnDishesDialog"), QStringLiteral("ReturnDishesDialog"),
    {.mechanism = DialogMechanism::attachedOverlay,
     .tapOutsideCloses = true,
     .tag = QString::fromLatin1(ReturnDishesDialogLogic::tag),
     .alignment = Qt::AlignVCenter | Qt::AlignRight,
     .passThrough = true,
     .onlyOne = true,
     .card = false},
    DialogKind<ReturnDishesInputs, QVariantMap>::controllerOf<ReturnDishesDialogLogic>()};

// The empty braces keep the default options; they are there to reach the controller argument.
const DialogKind<UpdateDishesInputs, DialogResult> updateDishes{
    QStringLiteral("showUpdateDishesDialog"), QStringLiteral("UpdateDishesDialog"), {},
    DialogKind<UpdateDishesInputs, DialogResult>::controllerOf<UpdateDishesDialogLogic>()};

const DialogKind<EditPriceInputs, QString> editPrice{QStringLiteral("showEditPriceDialog"),
                                                     QStringLiteral("EditPriceDialog")};

const DialogKind<LabelRowsInputs, qint64> labelRows{QStringLiteral("showLabelRowCountSwitchDialog"),
                                                    QStringLiteral("LabelRowCountSwitchDialog")};

const DialogKind<UnitRuleInputs, qint64> unitRule{QStringLiteral("addUnitrulesDialog"),
                                                  QStringLiteral("WeightUnitRulesDialog")};

// Shares its view with commonRemark; the first string tells the two kinds apart. This one is
// attached at the top centre, the other is a plain overlay.
const DialogKind<RemarkInputs, QString> remark{
    QStringLiteral("showCustomWholeRemarkDialog"), QStringLiteral("CustomWholeRemarkDialog"),
    {.mechanism = DialogMechanism::attachedOverlay,
     .tapOutsideCloses = true,
     .alignment = Qt::AlignTop | Qt::AlignHCenter,
     .card = false}};

const DialogKind<CommonRemarkInputs, QString> commonRemark{
    QStringLiteral("showCustomWholeRemarkNewDialog"), QStringLiteral("CustomWholeRemarkDialog"),
    {.mechanism = DialogMechanism::overlay, .tapOutsideCloses = true, .card = false}};

// A lambda stands in for controllerOf because the constructor is given the goods list itself. The
// object is made without a parent, so whoever calls the factory has to take care of its lifetime.
const DialogKind<ChangedGoodsInputs, void> changedGoods{
    QStringLiteral("showChangeGoodsList"), QStringLiteral("GoodsInfoChangeListDialog"), {},
    [](const ChangedGoodsInputs &inputs) -> QObject * { return new GoodsInfoChangeList(inputs.goods); }};

// A new kind has to be listed here as well as defined above. Call this only once main has started:
// from another file's static initialiser it could run before these constants are constructed.
void add()
{
    DialogRegistry::add(returnDishes);
    DialogRegistry::add(updateDishes);
    DialogRegistry::add(editPrice);
    DialogRegistry::add(labelRows);
    DialogRegistry::add(unitRule);
    DialogRegistry::add(remark);
    DialogRegistry::add(commonRemark);
    DialogRegistry::add(changedGoods);
}

} // namespace CartDialogsDialogs

#include "moc_cart_dialogs_dialogs.cpp"
