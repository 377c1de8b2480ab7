#include "module/commodity_manager/add_package/choosers/package_select_type_logic.h"

#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

namespace {
// The set-meal editor open beside the chooser; none for a chooser opened on its own.
AddCommodityPackageLogic *setMealEditor()
{
    return qobject_cast<AddCommodityPackageLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(AddCommodityPackageLogic::typeName)));
}
} // namespace

PackageSelectTypeLogic::PackageSelectTypeLogic(QObject *parent) : CommoditySelectTypeLogic(parent) { initData(); }

void PackageSelectTypeLogic::registerType() { ControllerRegistry::registerOnce<PackageSelectTypeLogic>(); }

PackageSelectTypeLogic *PackageSelectTypeLogic::to() { return findPageController<PackageSelectTypeLogic>(); }

CommoditySelectType PackageSelectTypeLogic::chooserKind(PackageSelectType kind)
{
    return kind == PackageSelectType::tagType ? CommoditySelectType::tagType : CommoditySelectType::groupType;
}

QString PackageSelectTypeLogic::titleKey() const
{
    // The set meal's label chooser has a title of its own.
    return seclectType == CommoditySelectType::tagType ? QStringLiteral("commodity_selectlabel")
                                                       : CommoditySelectTypeLogic::titleKey();
}

void PackageSelectTypeLogic::initData()
{
    const AddCommodityPackageLogic *editor = setMealEditor();
    selectedTagIds = editor ? editor->spuTags : QStringList();
    selectedStallIds.clear();
}

bool PackageSelectTypeLogic::offers(CommoditySelectType kind) const
{
    return kind == CommoditySelectType::groupType || kind == CommoditySelectType::tagType;
}

std::optional<QString> PackageSelectTypeLogic::currentChoice() const
{
    const AddCommodityPackageLogic *editor = setMealEditor();
    if (!editor || seclectType != CommoditySelectType::groupType)
        return std::nullopt;
    return editor->groupId;
}

void PackageSelectTypeLogic::handChoice(const Row &row)
{
    if (AddCommodityPackageLogic *editor = setMealEditor(); editor && seclectType == CommoditySelectType::groupType)
        editor->setGroupId(row.id.value_or(QString()), row.name);
}

void PackageSelectTypeLogic::handMarks(const QStringList &ids, const QStringList &names)
{
    if (AddCommodityPackageLogic *editor = setMealEditor(); editor && seclectType == CommoditySelectType::tagType)
        editor->setSpuTags(ids, names);
}

#include "moc_package_select_type_logic.cpp"
