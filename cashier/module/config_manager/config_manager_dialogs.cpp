/*
 * Defines the print settings' dialogs as shared constants and hands them to DialogRegistry in
 * add(). Each constant ties two names to the type of the inputs the dialog takes and of the value
 * it closes with, so DialogUtils::open can be called with matching types.
 */
#include "module/config_manager/config_manager_dialogs.h"

#include "module/config_manager/add_bluetooth_printer_logic.h"
#include "module/config_manager/add_built_in_printer_logic.h"
#include "module/config_manager/add_cloud_printer_logic.h"
#include "module/config_manager/add_usb_printer_logic.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace ConfigManagerDialogs {

// The extern declarations in the header give these const objects external linkage; without them
// each would be private to this file. They are built during static initialization, so other static
// initializers must not rely on them.
const DialogKind<NoDialogInputs, void> printerKind{QStringLiteral("showAddPrinterSelectTypeDialog"),
                                                   QStringLiteral("AddPrinterSelectTypeDialog")};

const DialogKind<PrinterPageInputs, void> networkPrinter{QStringLiteral("showAddNetworkPrinterPage"),
                                                         QStringLiteral("AddNetworkPrinterPage")};

// The empty braces fill the options argument with its defaults, so that the controller can be
// given as the fourth argument.
const DialogKind<PrinterPageInputs, void> usbPrinter{
    QStringLiteral("showAddUsbPrinterPage"), QStringLiteral("AddUsbPrinterPage"), {},
    DialogKind<PrinterPageInputs, void>::controllerOf<AddUsbPrinterLogic>()};

const DialogKind<PrinterPageInputs, void> bluetoothPrinter{
    QStringLiteral("showAddBluetoothPrinterPage"), QStringLiteral("AddBluetoothPrinterPage"), {},
    DialogKind<PrinterPageInputs, void>::controllerOf<AddBluetoothPrinterLogic>()};

const DialogKind<PrinterPageInputs, void> cloudPrinter{
    QStringLiteral("showAddCloudPrinterPage"), QStringLiteral("AddCloudPrinterPage"), {},
    DialogKind<PrinterPageInputs, void>::controllerOf<AddCloudPrinterLogic>()};

const DialogKind<NoDialogInputs, void> builtInPrinter{
    QStringLiteral("showAddBuiltInPrinterPage"), QStringLiteral("AddBuiltInPrinterPage"), {},
    DialogKind<NoDialogInputs, void>::controllerOf<AddBuiltInPrinterLogic>()};

// A tap outside may close this dialog, so callers must be ready for no value; choose() then
// returns none.
const DialogKind<BoothOptionsInputs, QVariant> boothOptions{
    QStringLiteral("showBoothTitleSelectedDialog"), QStringLiteral("BoothTitleSelectedDialog"),
    {.mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true}};

const DialogKind<BoothGoodsInputs, QVariant> boothGoods{
    QStringLiteral("showMenu"), QStringLiteral("BoothMenuDetailPage"),
    {.mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true}};

// Lists every constant defined above; a new dialog kind needs its line here too.
void add()
{
    DialogRegistry::add(printerKind);
    DialogRegistry::add(networkPrinter);
    DialogRegistry::add(usbPrinter);
    DialogRegistry::add(bluetoothPrinter);
    DialogRegistry::add(cloudPrinter);
    DialogRegistry::add(builtInPrinter);
    DialogRegistry::add(boothOptions);
    DialogRegistry::add(boothGoods);
}

} // namespace ConfigManagerDialogs

#include "moc_config_manager_dialogs.cpp"
