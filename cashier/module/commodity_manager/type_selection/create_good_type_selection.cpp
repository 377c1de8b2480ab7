/*
 * Turns a choice of what to create into an open dialog: ordinary or weighed goods, a set meal, or
 * the Excel import. The two editors are prepared by functions that only fill the inputs from the
 * group's id and name, and the open functions then move those inputs into the dialog call. The
 * object holds no state of its own here, so calls may come in any order.
 */
#include "module/commodity_manager/type_selection/create_good_type_selection.h"

#include "pub/entity/codes/spu_type.h"
#include "pub/widget/dialog/dialog_utils.h"

CreateGoodTypeSelection &CreateGoodTypeSelection::instance()
{
    static CreateGoodTypeSelection *selection = new CreateGoodTypeSelection(); // lives until the program ends
    return *selection;
}

CreateGoodTypeSelection *CreateGoodTypeSelection::create(QQmlEngine *, QJSEngine *)
{
    CreateGoodTypeSelection *selection = &instance();
    // The QML engine would otherwise take ownership of the object and delete it on shutdown, while
    // instance() still hands out the same pointer.
    QQmlEngine::setObjectOwnership(selection, QQmlEngine::CppOwnership);
    return selection;
}

CommodityManagerDialogs::GoodsEditorInputs
CreateGoodTypeSelection::goodsEditorInputs(const QString &groupId, const QString &groupName, bool weighed)
{
    CommodityManagerDialogs::GoodsEditorInputs inputs;
    inputs.groupId = groupId;
    inputs.groupName = groupName;
    inputs.isGroup = QStringLiteral("1");
    // Only weighed goods set the type, converted from its text code to a number; otherwise the
    // field keeps the default of the inputs.
    if (weighed)
        inputs.spuType = QString(SpuType::weighed).toInt();
    return inputs;
}

CommodityManagerDialogs::SetMealEditorInputs CreateGoodTypeSelection::setMealEditorInputs(const QString &groupId,
                                                                                          const QString &groupName)
{
    CommodityManagerDialogs::SetMealEditorInputs inputs;
    inputs.groupId = groupId;
    inputs.groupName = groupName;
    inputs.isGroup = QStringLiteral("1");
    return inputs;
}

void CreateGoodTypeSelection::openGoodsEditor(const QString &groupId, const QString &groupName, bool weighed)
{
    CommodityManagerDialogs::GoodsEditorInputs inputs = goodsEditorInputs(groupId, groupName, weighed);
    DialogUtils::open(CommodityManagerDialogs::addCommodity, std::move(inputs));
}

void CreateGoodTypeSelection::openSetMealEditor(const QString &groupId, const QString &groupName)
{
    CommodityManagerDialogs::SetMealEditorInputs inputs = setMealEditorInputs(groupId, groupName);
    DialogUtils::open(CommodityManagerDialogs::addPackageCommodity, std::move(inputs));
}

void CreateGoodTypeSelection::openExcelImport()
{
    NoDialogInputs inputs;
    DialogUtils::open(CommodityManagerDialogs::excelCreateGoods, std::move(inputs));
}

#include "moc_create_good_type_selection.cpp"
