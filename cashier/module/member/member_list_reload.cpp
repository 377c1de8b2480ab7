/*
 * Finds the list controller by its registered name and calls its fetchApi through the meta-object
 * system, which needs no header of that class.
 */
#include "module/member/member_list_reload.h"

#include "pub/widget/navigation/controller_registry.h"

void reloadBackOfficeMemberList()
{
    static const QString list = QStringLiteral("VipManagerMemberListLogic");
    ControllerRegistry &controllers = ControllerRegistry::instance();
    if (controllers.isCreated(list))
        if (QObject *logic = controllers.find(list))
            QMetaObject::invokeMethod(logic, "fetchApi", Q_ARG(bool, true));
}
