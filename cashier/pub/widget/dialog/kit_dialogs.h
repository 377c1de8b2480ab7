#pragma once

// The types of object inputs are complete here: the gadgets' meta-objects need them.
#include "pub/widget/dialog/alert_picker_logic.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_kind.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"

#include <QString>
#include <QVariant>

// The kit's own dialogs, opened through DialogUtils' typed functions (showIKnowAlertDialog, …).
namespace KitDialogs {

// A dialog built by the facade: its texts and what its buttons do.
struct ActionsInputs {
    Q_GADGET
    Q_PROPERTY(DialogActions *actions MEMBER actions)
public:
    DialogActions *actions = nullptr;
};

struct CustomTextInputs {
    Q_GADGET
    Q_PROPERTY(QString initialText MEMBER initialText)
public:
    QString initialText;
};

struct MessageInputs {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
public:
    QString message;
};

struct SubmitOrderAbnormalTipInputs {
    Q_GADGET
    Q_PROPERTY(SubmitOrderAbnormalTipLogic *logic MEMBER logic)
public:
    SubmitOrderAbnormalTipLogic *logic = nullptr;
};

struct AlertPickerInputs {
    Q_GADGET
    Q_PROPERTY(AlertPickerLogic *logic MEMBER logic)
public:
    AlertPickerLogic *logic = nullptr;
};

// The range picker: the range it starts from (an absent end or start: today) and the quick range
// it equals (-1 for none), and how precise the picked times are (-1: the picker's own default).
struct CustomDatePickerInputs {
    Q_GADGET
    Q_PROPERTY(QVariant starTimeStr MEMBER starTimeStr)
    Q_PROPERTY(QVariant endTimeStr MEMBER endTimeStr)
    Q_PROPERTY(int dayIndex MEMBER dayIndex)
    Q_PROPERTY(int dateType MEMBER dateType)
public:
    QVariant starTimeStr;
    QVariant endTimeStr;
    int dayIndex = -1;
    int dateType = -1;
};

struct DateSelectInputs {
    Q_GADGET
    Q_PROPERTY(QString dateStr MEMBER dateStr)
public:
    QString dateStr;
};

extern const DialogKind<ActionsInputs, void> iKnowAlert;
extern const DialogKind<ActionsInputs, void> customAlert;
extern const DialogKind<ActionsInputs, void> newAlert;
extern const DialogKind<CustomTextInputs, QString> customText;
extern const DialogKind<MessageInputs, void> scanCodeFail;
extern const DialogKind<SubmitOrderAbnormalTipInputs, void> submitOrderAbnormalTip;
extern const DialogKind<CustomDatePickerInputs, SelectDateResult> customDatePicker;
extern const DialogKind<DateSelectInputs, QString> dateSelect;
extern const DialogKind<AlertPickerInputs, void> alertPicker;
// The takeaway's "meal is ready" notice.
extern const DialogKind<NoDialogInputs, void> chuCanSuccess;

void add();

} // namespace KitDialogs
