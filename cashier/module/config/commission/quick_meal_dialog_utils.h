#pragma once

// The counter checkouts' commission staff picker. (The scan-pay wait dialog,
// which every checkout shares, is ScanPayWaitDialog of the checkout dialogs.)

#include "pub/entity/store/staff_list_entity.h"

#include <QCoro/QCoroTask>

#include <optional>

class QuickMealDialogUtils {
public:
    QuickMealDialogUtils() = delete;

    // The commission staff picker in a modal dialog; the chosen staff member or none.
    static QCoro::Task<std::optional<StaffInfo>> showCommissionSelectDialog();
};
