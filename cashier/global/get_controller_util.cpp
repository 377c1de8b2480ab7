/*
 * Holds the fixed list of app-wide controller types and puts each into the controller registry
 * under the app owner, in list order.
 */
#include "global/get_controller_util.h"

#include "pub/widget/navigation/controller_registry.h"

// Built at the first call and returned by reference to the same static list from then on.
const QList<GetControllerUtil::AppController> &GetControllerUtil::appControllers()
{
    // LargeScreenSocketLogic's factory makes it with its storage key "LargeScreenSaveKey" and an
    // empty device list.
    static const QList<AppController> list{
        {QStringLiteral("CommonLogic"), true},
        {QStringLiteral("CacheService"), false},
        {QStringLiteral("ElectronicService"), false},
        {QStringLiteral("PrintRecordController"), false},
        {QStringLiteral("ServiceAndMustListLogic"), true},
        {QStringLiteral("TakeOrderLogic"), false},
        {QStringLiteral("LocalRemarkLogic"), true},
        {QStringLiteral("MemberInformationLogic"), true},
        {QStringLiteral("ListCountryCodeLogic"), true},
        {QStringLiteral("MemberBenefitsLogic"), true},
        {QStringLiteral("TakeAwayListLogic"), true},
        {QStringLiteral("MemberInquiryDialogLogic"), true},
        {QStringLiteral("LargeScreenSocketLogic"), true},
    };
    return list;
}

void GetControllerUtil::initGetController()
{
    // Only the type and the permanent flag differ between entries: CommonLogic goes in with true,
    // CacheService with false.
    for (const AppController &c : appControllers())
        ControllerRegistry::instance().put(c.type, QString(), ControllerRegistry::appOwner, false, c.permanent);
}
