#pragma once

#include "module/staff_permission/manager/staff_permission_helper.h"

#include <QList>

// A permission gate that grants or refuses every question and remembers what was asked.
class RecordingPermissionGate final : public StaffPermissionGate {
public:
    bool grant = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
};
