/*
 * Answers whether a guarded operation may run, through an installed gate or else the built-in one,
 * which asks the staff member's own rights first and the dialog second.
 */
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_manager.h"

namespace {

class ProgramStaffPermissionGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) override
    {
        if (StaffPermissionManager::instance().isAuthorized(type))
            co_return true;
        const QString code = StaffPermissionTypes::code(type);
        const std::optional<bool> result = co_await StaffPermissionDialogUtils::showStaffPermissionView(code, title);
        // A tap on the mask (none) refuses just as the close icon (false) does; neither answer is
        // stored.
        co_return result.value_or(false);
    }
};

// Not owned: an installed gate must outlive its use here.
StaffPermissionGate *g_gate = nullptr;

} // namespace

StaffPermissionGate &StaffPermissionHelper::programGate()
{
    static ProgramStaffPermissionGate gate;
    return gate;
}

void StaffPermissionHelper::setGate(StaffPermissionGate *gate) { g_gate = gate; }

QCoro::Task<bool> StaffPermissionHelper::staffPermissionQuery(QString title, StaffPermissionType type)
{
    // Chosen on each call, so setGate affects later queries, while one already awaiting keeps its
    // gate.
    StaffPermissionGate &gate = g_gate ? *g_gate : programGate();
    co_return co_await gate.staffPermissionQuery(std::move(title), type);
}

SeamEntries StaffPermissionHelper::seamEntries()
{
    return {{QStringLiteral("StaffPermissionHelper.gate"), g_gate != nullptr}};
}
