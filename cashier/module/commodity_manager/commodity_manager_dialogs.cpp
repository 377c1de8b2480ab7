/*
 * Defines one constant for each dialog of goods management and registers them with the dialog
 * registry. Each constant ties an inputs type and a result type to two names and, where given,
 * options and a function that makes the controller. An opener fills the inputs struct and hands it
 * over with the constant; the controller function then reads the same struct. Dialogs without such
 * a function work with what their inputs carry, such as the page or a tab's controller. The
 * constants must be initialised before add() runs, since add() passes them to the registry.
 */
#include "module/commodity_manager/commodity_manager_dialogs.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/choosers/commodity_select_type_logic.h"
#include "module/commodity_manager/add_commodity/options/add_attach_logic.h"
#include "module/commodity_manager/add_commodity/options/add_method_logic.h"
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/choosers/package_select_type_logic.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "module/commodity_manager/batch_sort/goods_batch_sort_dialog_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace CommodityManagerDialogs {

// A const at namespace scope is private to its source file unless declared extern before, so the
// header's declaration is what lets other files use it. One kind serves both uses: inputs left
// empty add a classification, a filled id renames that one.
const DialogKind<CategoryInputs, void> addEditCategory{QStringLiteral("showAddEditCategory"),
                                                       QStringLiteral("AddEditCategoryDialog")};

// The inputs carry the page but no classification id: the page looks up its selected
// classification when its deleteGoodsGroup() runs, not when the dialog opens.
const DialogKind<PageInputs, void> deleteGoodsGroup{QStringLiteral("deleteGoodsGroup"),
                                                    QStringLiteral("DeleteGoodsGroupDialog")};

// Unlike the classification's confirmation, this one carries the id itself, so a change of
// selection while it is open does not change which goods is deleted.
const DialogKind<DeleteGoodsInputs, void> deleteGoods{QStringLiteral("deleteGoodsDialog"),
                                                      QStringLiteral("DeleteGoodsDialog")};

// The goods travels as a QVariant holding a GoodsLists; the page's confirmChangeGoodStatus()
// ignores a value that does not convert to that type.
const DialogKind<GoodStatusInputs, void> changeGoodStatus{QStringLiteral("changeGoodStatusDialog"),
                                                          QStringLiteral("ChangeGoodStatusDialog")};

// Shares its inputs type with the classification editor, but here the id and name say where new
// goods go; both are empty when nothing is selected.
const DialogKind<CategoryInputs, void> createGoodTypeSelection{QStringLiteral("showCreateGoodTypeSelectionDialog"),
                                                               QStringLiteral("CreateGoodTypeSelectionDialog")};

// Does not wait for a result, which is why the page shows it with present() and does not await its
// closing.
const DialogKind<BatchSortInputs, void> goodsBatchSort{
    QStringLiteral("showGoodsBatchSortDialog"), QStringLiteral("GoodsBatchSortDialog"), {.waits = false},
    [](const BatchSortInputs &inputs) -> QObject * {
        // Made without a parent, so ownership passes on with the returned pointer. open() runs
        // before the return, so the controller already has its entries when it is handed over.
        auto *logic = new GoodsBatchSortDialogLogic();
        // groupId is empty when the classifications themselves are sorted and is filled for the
        // goods of one classification.
        logic->open(inputs.operates, inputs.sortType, inputs.groupId);
        return logic;
    }};

// Takes nothing from its opener, so the empty inputs type stands in for a struct of its own.
const DialogKind<NoDialogInputs, void> excelCreateGoods{QStringLiteral("showExcelCreateGoodsDialog"),
                                                        QStringLiteral("ExcelCreateGoodsDialog")};

const DialogKind<ImportFailureInputs, void> excelCreateGoodsFail{QStringLiteral("showExcelCreateGoodsFailDialog"),
                                                                 QStringLiteral("ExcelCreateGoodsFailDialog")};

namespace {
// The editors' option and chooser dialogs: a context dialog that a tap outside closes, opened without
// waiting.
const DialogOptions optionDialog{
    .mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true, .waits = false};
} // namespace

// The controller gets the editor's pointer, not a copy, so it works on the live editor, which has
// to outlive it. The field starts as null, and whatever the opener leaves there reaches the
// constructor.
const DialogKind<OptionsTabInputs, void> selectAttach{
    QStringLiteral("showSelectAttachDialog"), QStringLiteral("SelectAttachDialog"), optionDialog,
    [](const OptionsTabInputs &inputs) -> QObject * { return new AddAttachLogic(inputs.editor); }};
const DialogKind<OptionsTabInputs, void> selectMethod{
    QStringLiteral("showSelectMethodDialog"), QStringLiteral("SelectMethodDialog"), optionDialog,
    [](const OptionsTabInputs &inputs) -> QObject * { return new AddMethodLogic(inputs.editor); }};
// No controller function for this and the next two: they use the tab's controller from their
// inputs, so a change made here is at once a change in the tab. A controller made here would cut
// that link.
const DialogKind<AttachTabInputs, void> addAttachLibrary{QStringLiteral("showAddAttachDialog"),
                                                         QStringLiteral("AddAttachDialog"), optionDialog};
const DialogKind<AttachTabInputs, void> addAttachGroup{QStringLiteral("showAddAttachGroupDialog"),
                                                       QStringLiteral("AddAttachGroupDialog"), optionDialog};
const DialogKind<AttachTabInputs, void> addAttachOption{QStringLiteral("showAddAttachOptionDialog"),
                                                        QStringLiteral("AddAttachOptionDialog"), optionDialog};
// The practice dialogs follow the same pattern as the add-on ones, with the practice tab's
// controller in place of the add-on tab's.
const DialogKind<MethodTabInputs, void> addMethodLibrary{QStringLiteral("showAddMethodDialog"),
                                                         QStringLiteral("AddMethodDialog"), optionDialog};
const DialogKind<MethodTabInputs, void> addMethodGroup{QStringLiteral("showAddMethodGroupDialog"),
                                                       QStringLiteral("AddMethodGroupDialog"), optionDialog};
const DialogKind<MethodTabInputs, void> addMethodOption{QStringLiteral("showAddMethodOptionDialog"),
                                                        QStringLiteral("AddMethodOptionDialog"), optionDialog};

// The empty braces keep the default options and are needed only to reach the fourth argument, the
// controller function.
const DialogKind<GoodsEditorInputs, void> addCommodity{QStringLiteral("showAddCommodityDialog"),
                                                     QStringLiteral("AddCommodityDialog"), {},
                                                     DialogKind<GoodsEditorInputs, void>::controllerOf<AddCommodityLogic>()};

const DialogKind<VariantsInputs, void> selectSpecifications{
    QStringLiteral("showSelectSpecificationsDialog"), QStringLiteral("SelectSpecificationsDialog"), optionDialog,
    [](const VariantsInputs &inputs) -> QObject * { return new AddSpecificationsLogic(inputs.editor); }};

// Only the editor goes to the controller; the kind of list and the goods type stay in the inputs.
const DialogKind<GoodsChooserInputs, void> commoditySelectType{
    QStringLiteral("showCommoditySelectTypeDialog"), QStringLiteral("CommoditySelectTypeDialog"), optionDialog,
    [](const GoodsChooserInputs &inputs) -> QObject * { return new CommoditySelectTypeLogic(inputs.editor); }};
const DialogKind<SetMealChooserInputs, void> packageSelectType{
    QStringLiteral("showPackageSelectTypeDialog"), QStringLiteral("PackageSelectTypeDialog"), optionDialog,
    [](const SetMealChooserInputs &inputs) -> QObject * { return new PackageSelectTypeLogic(inputs.editor); }};

// Has neither options nor a controller function: the groups come in as text, and the completed
// ones go back through the inputs' set-meal pointer.
const DialogKind<PackageGroupsInputs, void> newAddPackageGroup{QStringLiteral("showNewAddPackageGroupDialog"),
                                                                QStringLiteral("NewAddPackageGroupDialog")};

const DialogKind<SetMealEditorInputs, void> addPackageCommodity{
    QStringLiteral("showAddPackageCommodityDialog"), QStringLiteral("AddCommodityPackageDialog"), {},
    DialogKind<SetMealEditorInputs, void>::controllerOf<AddCommodityPackageLogic>()};

// The result type is QVariant rather than void, so the opener gets the picked list back. A
// controller in the inputs is used as it is, which keeps the editor's picks; without one a new
// controller is made.
const DialogKind<SetMealGoodsPickerInputs, QVariant> selectFixedCommodity{
    QStringLiteral("showSelectFixedCommodityDialog"), QStringLiteral("SelectFixedCommodityDialog"), {},
    DialogKind<SetMealGoodsPickerInputs, QVariant>::givenOrOwn<SelectFixedCommodityLogic>()};

const DialogKind<SetMealGroupPickerInputs, QVariant> selectOptionalCommodity{
    QStringLiteral("showSelectOptionalCommodityDialog"), QStringLiteral("SelectOptionalCommodityDialog"), {},
    DialogKind<SetMealGroupPickerInputs, QVariant>::givenOrOwn<SelectOptionalCommodityLogic>()};

// Has one line for each constant above, 24 in all. A new dialog needs its extern declaration, its
// definition and a line here; without the last it compiles but is not registered.
void add()
{
    DialogRegistry::add(addEditCategory);
    DialogRegistry::add(deleteGoodsGroup);
    DialogRegistry::add(deleteGoods);
    DialogRegistry::add(changeGoodStatus);
    DialogRegistry::add(createGoodTypeSelection);
    DialogRegistry::add(goodsBatchSort);
    DialogRegistry::add(excelCreateGoods);
    DialogRegistry::add(excelCreateGoodsFail);
    DialogRegistry::add(selectAttach);
    DialogRegistry::add(selectMethod);
    DialogRegistry::add(addAttachLibrary);
    DialogRegistry::add(addAttachGroup);
    DialogRegistry::add(addAttachOption);
    DialogRegistry::add(addMethodLibrary);
    DialogRegistry::add(addMethodGroup);
    DialogRegistry::add(addMethodOption);
    DialogRegistry::add(addCommodity);
    DialogRegistry::add(selectSpecifications);
    DialogRegistry::add(commoditySelectType);
    DialogRegistry::add(packageSelectType);
    DialogRegistry::add(newAddPackageGroup);
    DialogRegistry::add(addPackageCommodity);
    DialogRegistry::add(selectFixedCommodity);
    DialogRegistry::add(selectOptionalCommodity);
}

} // namespace CommodityManagerDialogs

#include "moc_commodity_manager_dialogs.cpp"
