#pragma once

#include "pub/entity/shift/page_handover_shift_list.h"

#include <QCoro/QCoroTask>

// The dialogs of a shift's statistics board.
class ChangeShiftDialogUtils {
public:
    ChangeShiftDialogUtils() = delete;

    // The reverse-settled orders of `shift`, paged, with the figures up to `handoverEndTime` (the
    // end its board counts to); completes when the dialog is closed.
    static QCoro::Task<> showReverseStatisticsDetailDialog(ShiftList shift, qint64 handoverEndTime);
};
