#pragma once

// The fast-food screen's own dialogs.

#include "module/quick_meal/dialog/wait_pay_dialog2_state.h"

#include <QCoro/QCoroTask>

class QuickMealDialogUtils {
public:
    // The scan-pay wait dialog in a white card with rounded corners that a tap outside does not
    // close; completes when it closes. `onCancel` and `onQueryStatus` receive the pending row.
    static QCoro::Task<> showWaitPayDialog2(WaitPayDialog2State::RowCallback onCancel,
                                            WaitPayDialog2State::RowCallback onQueryStatus);
};
