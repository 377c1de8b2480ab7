#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class AddAttachLogic;
class AddCommodityLogic;
class AddCommodityPackageLogic;
class AddMethodLogic;
class AddSpecificationsLogic;
class CommodityManagerMainLogic;
class SelectFixedCommodityLogic;
class SelectOptionalCommodityLogic;
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/add_commodity_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/options/add_attach_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/options/add_method_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/specifications/add_specifications_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_package/add_commodity_package_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h")

// The goods management page's dialogs: its classification editor and confirmations, the goods type
// chooser, the spreadsheet import and the batch sort.
namespace CommodityManagerDialogs {

// A classification to rename (its id and present name), or none (both empty) to add one.
struct CategoryInputs {
    Q_GADGET
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString groupName MEMBER groupName)
public:
    QString groupId;
    QString groupName;
};

// The page whose selected classification a confirmation deletes.
struct PageInputs {
    Q_GADGET
    Q_PROPERTY(CommodityManagerMainLogic *pageLogic MEMBER pageLogic)
public:
    CommodityManagerMainLogic *pageLogic = nullptr;
};

// One goods item to delete, and the page that deletes it.
struct DeleteGoodsInputs {
    Q_GADGET
    Q_PROPERTY(QString spuId MEMBER spuId)
    Q_PROPERTY(CommodityManagerMainLogic *pageLogic MEMBER pageLogic)
public:
    QString spuId;
    CommodityManagerMainLogic *pageLogic = nullptr;
};

// One goods item to put on or off sale (its GoodsLists record), and the page that does it.
struct GoodStatusInputs {
    Q_GADGET
    Q_PROPERTY(QVariant goods MEMBER goods)
    Q_PROPERTY(CommodityManagerMainLogic *pageLogic MEMBER pageLogic)
public:
    QVariant goods;
    CommodityManagerMainLogic *pageLogic = nullptr;
};

// The entries to put in order ([{id, name}]), what they are (GoodsSortType) and, for the goods of
// one classification, its id.
struct BatchSortInputs {
    Q_GADGET
    Q_PROPERTY(int sortType MEMBER sortType)
    Q_PROPERTY(QVariantList operates MEMBER operates)
    Q_PROPERTY(QString groupId MEMBER groupId)
public:
    int sortType = 0;
    QVariantList operates;
    QString groupId;
};

// The names of the goods a spreadsheet import could not create.
struct ImportFailureInputs {
    Q_GADGET
    Q_PROPERTY(QStringList errorGoodsList MEMBER errorGoodsList)
public:
    QStringList errorGoodsList;
};

// The goods editor whose add-ons or practices a tab edits.
struct OptionsTabInputs {
    Q_GADGET
    Q_PROPERTY(AddCommodityLogic *editor MEMBER editor)
public:
    AddCommodityLogic *editor = nullptr;
};

// The add-on tab's controller, which its library and creation dialogs work on with it.
struct AttachTabInputs {
    Q_GADGET
    Q_PROPERTY(AddAttachLogic *logic MEMBER logic)
public:
    AddAttachLogic *logic = nullptr;
};

// The practice tab's controller, which its library and creation dialogs work on with it.
struct MethodTabInputs {
    Q_GADGET
    Q_PROPERTY(AddMethodLogic *logic MEMBER logic)
public:
    AddMethodLogic *logic = nullptr;
};

// The set meal's optional groups as JSON text of their list (empty for a set meal without groups),
// and the set-meal editor the completed groups go back to (none: they go nowhere).
struct PackageGroupsInputs {
    Q_GADGET
    Q_PROPERTY(QString optionalGroupList MEMBER optionalGroupList)
    Q_PROPERTY(AddCommodityPackageLogic *setMeal MEMBER setMeal)
public:
    QString optionalGroupList;
    AddCommodityPackageLogic *setMeal = nullptr;
};

// The set-meal editor: the classification the goods type chooser opened it from (its id, name and
// whether it is one; accepted and not used, a new set meal starts without one), or the stored set
// meal to edit (its id).
struct SetMealEditorInputs {
    Q_GADGET
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QString isGroup MEMBER isGroup)
    Q_PROPERTY(QString spuId MEMBER spuId)
public:
    QString groupId;
    QString groupName;
    QString isGroup;
    QString spuId;
};

// The set-meal goods picker: what it picks for by name ("fixedType": the set meal's fixed goods;
// "newGroupType": one optional group's goods), the group's goods it starts from (JSON text of the
// list; none when not handed in), and the set-meal editor's picker controller that holds the fixed
// goods (none: the dialog makes one of its own).
struct SetMealGoodsPickerInputs {
    Q_GADGET
    Q_PROPERTY(QString seclectType MEMBER seclectType)
    Q_PROPERTY(QVariant selectedSkuList MEMBER selectedSkuList)
    Q_PROPERTY(SelectFixedCommodityLogic *logic MEMBER logic)
public:
    QString seclectType = QStringLiteral("fixedType");
    QVariant selectedSkuList;
    SelectFixedCommodityLogic *logic = nullptr;
};

// The set-meal group picker: the set-meal editor's controller of its optional groups (none: the
// dialog makes one of its own).
struct SetMealGroupPickerInputs {
    Q_GADGET
    Q_PROPERTY(SelectOptionalCommodityLogic *logic MEMBER logic)
public:
    SelectOptionalCommodityLogic *logic = nullptr;
};

// The goods editor: the classification the goods go in (id, name and whether it is one), the
// goods to edit (its id, empty for a new one), its type (2: weighed) and whether the editor starts
// from a copy of it.
struct GoodsEditorInputs {
    Q_GADGET
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QString isGroup MEMBER isGroup)
    Q_PROPERTY(QString spuId MEMBER spuId)
    Q_PROPERTY(QVariant spuType MEMBER spuType)
    Q_PROPERTY(bool isCopy MEMBER isCopy)
public:
    QString groupId;
    QString groupName;
    QString isGroup;
    QString spuId;
    QVariant spuType;
    bool isCopy = false;
};

// The goods editor whose variants the variants editor works on.
struct VariantsInputs {
    Q_GADGET
    Q_PROPERTY(AddCommodityLogic *editor MEMBER editor)
public:
    AddCommodityLogic *editor = nullptr;
};

// The goods editor's list chooser: the kind of list by its name ("groupType", "unitType", "boxType",
// "aredType", "tagType"), the goods type the unit list follows (2: weighed; 0: ordinary or none),
// and the editor the choice goes to.
struct GoodsChooserInputs {
    Q_GADGET
    Q_PROPERTY(QString seclectType MEMBER seclectType)
    Q_PROPERTY(int spuType MEMBER spuType)
    Q_PROPERTY(AddCommodityLogic *editor MEMBER editor)
public:
    QString seclectType;
    int spuType = 0;
    AddCommodityLogic *editor = nullptr;
};

// The set-meal editor's list chooser: "groupType" or "tagType", and the editor the choice goes to.
struct SetMealChooserInputs {
    Q_GADGET
    Q_PROPERTY(QString seclectType MEMBER seclectType)
    Q_PROPERTY(AddCommodityPackageLogic *editor MEMBER editor)
public:
    QString seclectType;
    AddCommodityPackageLogic *editor = nullptr;
};

// The goods editor: a controller per opening, released with the dialog.
extern const DialogKind<GoodsEditorInputs, void> addCommodity;
// The variants editor: a controller per opening on the editor's variants; the stock dialog it
// opens works on it.
extern const DialogKind<VariantsInputs, void> selectSpecifications;
// The classification editor: adds a classification or renames one.
extern const DialogKind<CategoryInputs, void> addEditCategory;
// The three confirmations: they hand the work to the page and close at once.
extern const DialogKind<PageInputs, void> deleteGoodsGroup;
extern const DialogKind<DeleteGoodsInputs, void> deleteGoods;
extern const DialogKind<GoodStatusInputs, void> changeGoodStatus;
// What to add to the classification: ordinary, weighed, a set meal or a spreadsheet of goods.
extern const DialogKind<CategoryInputs, void> createGoodTypeSelection;
// The batch sort: its own controller per opening, the order kept while the dialog is rebuilt.
extern const DialogKind<BatchSortInputs, void> goodsBatchSort;
// The spreadsheet import, and the list of the goods it could not create.
extern const DialogKind<NoDialogInputs, void> excelCreateGoods;
extern const DialogKind<ImportFailureInputs, void> excelCreateGoodsFail;
// The goods editor's add-on and practice tabs: a controller per opening, on the editor's groups;
// the tab's library and creation dialogs share it.
extern const DialogKind<OptionsTabInputs, void> selectAttach;
extern const DialogKind<OptionsTabInputs, void> selectMethod;
extern const DialogKind<AttachTabInputs, void> addAttachLibrary;
extern const DialogKind<AttachTabInputs, void> addAttachGroup;
extern const DialogKind<AttachTabInputs, void> addAttachOption;
extern const DialogKind<MethodTabInputs, void> addMethodLibrary;
extern const DialogKind<MethodTabInputs, void> addMethodGroup;
extern const DialogKind<MethodTabInputs, void> addMethodOption;
// The editors' list choosers: a controller per opening, on the editor that opened it.
extern const DialogKind<GoodsChooserInputs, void> commoditySelectType;
extern const DialogKind<SetMealChooserInputs, void> packageSelectType;
// The set meal's optional group editor.
extern const DialogKind<PackageGroupsInputs, void> newAddPackageGroup;
// The set-meal editor: a controller per opening, released with the dialog; its two pickers'
// controllers are its own and go with it.
extern const DialogKind<SetMealEditorInputs, void> addPackageCommodity;
// The set-meal pickers: each gives the JSON text of the list it picked (the goods picker in group
// mode only), none on cancel or close.
extern const DialogKind<SetMealGoodsPickerInputs, QVariant> selectFixedCommodity;
extern const DialogKind<SetMealGroupPickerInputs, QVariant> selectOptionalCommodity;

void add();
} // namespace CommodityManagerDialogs
