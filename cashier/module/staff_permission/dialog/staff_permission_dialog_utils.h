#pragma once

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

class StaffPermissionDialogUtils {
public:
    StaffPermissionDialogUtils() = delete;

    // The overlay tag of the authorisation dialog.
    static constexpr const char *tag = "staffPermission";

    // Shows the authorisation dialog for the operation's resource code and translated title.
    // Completes when it closes: true after a successful authorisation, false by its close icon,
    // none by a tap on the mask around it.
    static QCoro::Task<std::optional<bool>> showStaffPermissionView(QString resourceCode, QString titleText);
};
