#include "module/config_manager/config_manager_wiring.h"

#include "module/config_manager/add_bluetooth_printer_logic.h"
#include "module/config_manager/add_built_in_printer_logic.h"
#include "module/config_manager/add_cloud_printer_logic.h"
#include "module/config_manager/add_usb_printer_logic.h"
#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "module/config_manager/booth/booth_cashier_logic.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_kitchen_logic.h"
#include "module/config_manager/booth/booth_tag_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/print_record_controller.h"

void ConfigManagerWiring::registerControllers()
{
    PrintManagerLogic::registerType();
    PrintRecordController::registerType();
    AddUsbPrinterLogic::registerType();
    AddBluetoothPrinterLogic::registerType();
    AddCloudPrinterLogic::registerType();
    AddBuiltInPrinterLogic::registerType();
    BoothEditMenuDetailLogic::registerType();
    BoothCashierLogic::registerType();
    BoothKitchenLogic::registerType();
    BoothTagLogic::registerType();
    BoothCashierEditLogic::registerType();
    BoothTitleSelectedDialogLogic::registerType();
}

void ConfigManagerWiring::install()
{
    registerControllers();
}
