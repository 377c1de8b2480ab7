#include "module/commodity_manager/type_selection/create_good_type_selection.h"

#include "module/commodity_manager/commodity_manager_dialogs.h"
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
    QQmlEngine::setObjectOwnership(selection, QQmlEngine::CppOwnership);
    return selection;
}

DialogArgs CreateGoodTypeSelection::editorArgs(const QString &groupId, const QString &groupName, bool weighed)
{
    DialogArgs args;
    if (!groupName.isEmpty())
        args.values.insert(QStringLiteral("groupName"), groupName);
    if (!groupId.isEmpty())
        args.values.insert(QStringLiteral("groupId"), groupId);
    args.values.insert(QStringLiteral("isGroup"), QStringLiteral("1"));
    if (weighed)
        args.values.insert(QStringLiteral("spuType"), QString(SpuType::weighed).toInt());
    return args;
}

void CreateGoodTypeSelection::openGoodsEditor(const QString &groupId, const QString &groupName, bool weighed)
{
    CommodityManagerDialogs::GoodsEditorInputs inputs;
    inputs.groupId = groupId;
    inputs.groupName = groupName;
    inputs.isGroup = QStringLiteral("1");
    if (weighed)
        inputs.spuType = QString(SpuType::weighed).toInt();
    DialogUtils::open(CommodityManagerDialogs::addCommodity, std::move(inputs));
}

void CreateGoodTypeSelection::openSetMealEditor(const QString &groupId, const QString &groupName)
{
    DialogUtils::showAddPackageCommodityDialog(editorArgs(groupId, groupName, false));
}

void CreateGoodTypeSelection::openExcelImport()
{
    NoDialogInputs inputs;
    DialogUtils::open(CommodityManagerDialogs::excelCreateGoods, std::move(inputs));
}

#include "moc_create_good_type_selection.cpp"
