#pragma once

#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The print settings' dialogs: the new printer's connection kind, the printer pages of each kind,
// and the stall editor's option list and goods picker.
namespace ConfigManagerDialogs {

// A printer page: the printer being edited as its record's JSON text; empty to add one.
struct PrinterPageInputs {
    Q_GADGET
    Q_PROPERTY(QString printInfo MEMBER printInfo)
public:
    QString printInfo;
};

// The stall editor's option list: the options as maps of their record keys ("areaId", "name",
// "selected"), the dialog's title, and the print settings page's controller the dialog works on
// (none without that page: the dialog then shows an empty list of its own and hands back nothing).
struct BoothOptionsInputs {
    Q_GADGET
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(BoothTitleSelectedDialogLogic *pageLogic MEMBER pageLogic)
public:
    QVariantList items;
    QString title;
    BoothTitleSelectedDialogLogic *pageLogic = nullptr;
};

// The stall goods picker: the order source (empty: the shop's own goods), the goods bound to it so
// far, and the print settings page's controller that serves every opening while the page is up.
struct BoothGoodsInputs {
    Q_GADGET
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QStringList spuIds MEMBER spuIds)
    Q_PROPERTY(BoothEditMenuDetailLogic *pageLogic MEMBER pageLogic)
public:
    QString source;
    QStringList spuIds;
    BoothEditMenuDetailLogic *pageLogic = nullptr;
};

// How the new printer is connected; a choice opens the page of that kind.
extern const DialogKind<NoDialogInputs, void> printerKind;
// The printer pages. The USB, Bluetooth, cloud and built-in pages each make their controller per
// opening, so every opening starts from the form as it is then.
extern const DialogKind<PrinterPageInputs, void> networkPrinter;
extern const DialogKind<PrinterPageInputs, void> usbPrinter;
extern const DialogKind<PrinterPageInputs, void> bluetoothPrinter;
extern const DialogKind<PrinterPageInputs, void> cloudPrinter;
extern const DialogKind<NoDialogInputs, void> builtInPrinter;
// The option list: on "determine" the whole list with its new marks (a list of option maps).
extern const DialogKind<BoothOptionsInputs, QVariant> boothOptions;
// The goods picker: on "save" the ticked goods (a list of goods maps, possibly empty).
extern const DialogKind<BoothGoodsInputs, QVariant> boothGoods;

void add();
} // namespace ConfigManagerDialogs
