#pragma once

// Opens the fast-food scan-pay wait dialog. The payment engine reaches it through
// QuickMealDialogUtils::showWaitPayDialog2, whose opener install() sets at start.

#include "module/quick_meal/dialog/wait_pay_dialog2_state.h"

#include <QCoro/QCoroTask>

namespace WaitPayDialog2Opener {
// The dialog in a white card with rounded corners that a tap outside does not close; completes
// when it closes. `onCancel` and `onQueryStatus` receive the pending row.
QCoro::Task<> show(WaitPayDialog2State::RowCallback onCancel, WaitPayDialog2State::RowCallback onQueryStatus,
                   std::function<void()> onOrphanClosed = {});
// Makes this dialog the engine's wait dialog.
void install();
} // namespace WaitPayDialog2Opener
