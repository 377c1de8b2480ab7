/*
 * Narrows the general goods chooser to a set meal's classification and labels, reading from and
 * writing to the set-meal editor that opened it. Opening copies the editor's labels into the
 * selection; a tapped row goes back as the group, and confirmed marks go back as the labels. The
 * editor is held weakly, so each access looks it up anew and does nothing, or yields an empty
 * value, once it is gone.
 */
#include "module/commodity_manager/add_package/choosers/package_select_type_logic.h"

#include "module/commodity_manager/add_package/add_commodity_package_logic.h"

// The set-meal editor is none for a chooser opened on its own.
PackageSelectTypeLogic::PackageSelectTypeLogic(AddCommodityPackageLogic *editor, QObject *parent)
    : CommoditySelectTypeLogic(nullptr, parent)
    , _setMealEditor(editor)
{
    // Inside a constructor this call resolves to this class's version, and the editor pointer it
    // reads is already set. The base constructor cannot reach this override.
    initData();
}

AddCommodityPackageLogic *PackageSelectTypeLogic::setMealEditor() const { return _setMealEditor.data(); }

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
    // A row without an id is handed on with an empty group id.
    if (AddCommodityPackageLogic *editor = setMealEditor(); editor && seclectType == CommoditySelectType::groupType)
        editor->setGroupId(row.id.value_or(QString()), row.name);
}

void PackageSelectTypeLogic::handMarks(const QStringList &ids, const QStringList &names)
{
    if (AddCommodityPackageLogic *editor = setMealEditor(); editor && seclectType == CommoditySelectType::tagType)
        editor->setSpuTags(ids, names);
}

#include "moc_package_select_type_logic.cpp"
