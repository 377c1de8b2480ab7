#pragma once

#include "utils/seam_entry.h"

#include "module/staff_permission/model/staff_permission_type.h"

#include <QString>
#include <QCoro/QCoroTask>

// What a guarded operation awaits before it runs. The program's own gate answers from the
// signed-in staff member's rights, or else from the authorisation dialog; a test of a screen can
// put another in its place.
class StaffPermissionGate {
public:
    virtual ~StaffPermissionGate() = default;
    virtual QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) = 0;
};

class StaffPermissionHelper {
public:
    StaffPermissionHelper() = delete;

    // True when the operation may run now: the staff member holds its right, or another staff
    // member authorised this one run in the dialog (never remembered). `title` is the translated
    // text of the type's title key.
    static QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type);

    // The gate asked from now on (the caller keeps ownership); nullptr puts back the program's own.
    static void setGate(StaffPermissionGate *gate);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static StaffPermissionGate &programGate();
};
