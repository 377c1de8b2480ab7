#pragma once

#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>

// The voucher verification page's dialogs; each works on the page's controller its opener hands
// over.
namespace VouchesVerifyDialogs {

// The confirm view of a prepared voucher code.
struct ConfirmInputs {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(VouchesVerifyLogic *pageLogic MEMBER pageLogic)
public:
    QString code;
    VouchesVerifyLogic *pageLogic = nullptr;
};

// The date range of the records, started from the records' range; a confirmed one goes to them.
struct SelectDateInputs {
    Q_GADGET
    Q_PROPERTY(VouchesVerifyDetailLogic *pageLogic MEMBER pageLogic)
public:
    VouchesVerifyDetailLogic *pageLogic = nullptr;
};

// The scan-or-type dialogs of a group-buy voucher code: the code, none when closed without one.
// While one is open the blind scan leaves the scanner's keystrokes to it.
extern const DialogKind<NoDialogInputs, QString> voucherScan;
extern const DialogKind<NoDialogInputs, QString> couponScan;
extern const DialogKind<ConfirmInputs, void> confirm;
extern const DialogKind<SelectDateInputs, void> selectDate;

void add();
} // namespace VouchesVerifyDialogs
