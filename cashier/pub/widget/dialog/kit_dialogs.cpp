/*
 * Defines one constant descriptor for each of the kit's dialogs and enters them in the dialog
 * registry. A descriptor ties the types of a dialog's inputs and answer to two names and, for some
 * dialogs, to options on how it is shown. The descriptors have external linkage, so callers open a
 * dialog through the same object that add() registers. A new dialog needs its declaration in the
 * header, its definition here and its place in add()'s list.
 */
#include "pub/widget/dialog/kit_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace KitDialogs {

const DialogKind<ActionsInputs, void> iKnowAlert{QStringLiteral("showIKnowAlertDialog"),
                                                QStringLiteral("AlertControllerDialog")};
const DialogKind<ActionsInputs, void> customAlert{QStringLiteral("showCustomAlertDialog"),
                                                 QStringLiteral("CustomAlertDialog")};
// The braces name only some of the options; the ones left out keep the defaults of the options
// type.
const DialogKind<ActionsInputs, void> newAlert{QStringLiteral("showNewAlertControllerDialog"),
                                              QStringLiteral("NewAlertControllerDialog"),
                                              {.tapOutsideCloses = true, .waits = false, .card = false}};
const DialogKind<CustomTextInputs, QString> customText{QStringLiteral("showCustomTextDialog"),
                                                      QStringLiteral("CustomTextDialog")};
const DialogKind<MessageInputs, void> scanCodeFail{
    QStringLiteral("showScanCodeFailDialog"), QStringLiteral("ScanCodeFailDialog"),
    {.mechanism = DialogMechanism::overlay, .tapOutsideCloses = true, .card = false}};
const DialogKind<SubmitOrderAbnormalTipInputs, void> submitOrderAbnormalTip{
    QStringLiteral("showSubmitOrderAbnormalTipDialog"), QStringLiteral("SubmitOrderAbnormalTipDialog"),
    {.mechanism = DialogMechanism::overlay, .waits = false}};
// The moc output for SelectDateResult is included at the end of this file, so it must not be
// compiled a second time elsewhere.
const DialogKind<CustomDatePickerInputs, SelectDateResult> customDatePicker{QStringLiteral("showCustomDatePicker"),
                                                                           QStringLiteral("CustomDatePicker")};
const DialogKind<DateSelectInputs, QString> dateSelect{QStringLiteral("showDateSelectDialog"),
                                                      QStringLiteral("DateSelectDialog")};
// The hour picker is a sheet of its own.
const DialogKind<AlertPickerInputs, void> alertPicker{QStringLiteral("showAlertPickerView"),
                                                     QStringLiteral("AlertPickerView"),
                                                     {.mechanism = DialogMechanism::bottomSheet, .card = false}};
const DialogKind<NoDialogInputs, void> chuCanSuccess{
    QStringLiteral("showChuCanSuccessDialog"), QStringLiteral("WaiMaiChuCanSuccessDialog"),
    {.mechanism = DialogMechanism::overlay, .tapOutsideCloses = true, .card = false}};

// Call this from main() or later: another file's static initialiser could run before these objects
// are constructed.
void add()
{
    // The element type is spelled out because the descriptors are of different template types,
    // from which a plain braced list could not deduce a common one.
    for (const DialogKindBase *kind : std::initializer_list<const DialogKindBase *>{
             &iKnowAlert, &customAlert, &newAlert, &customText, &scanCodeFail, &submitOrderAbnormalTip,
             &customDatePicker, &dateSelect, &alertPicker, &chuCanSuccess})
        DialogRegistry::add(*kind);
}

} // namespace KitDialogs

#include "moc_kit_dialogs.cpp"
#include "moc_select_date_result.cpp"
