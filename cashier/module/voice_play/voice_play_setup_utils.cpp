/*
 * Lets the settings page's QML views hold a controller registration and open the explanation
 * dialog. A view calls putLogic, keeps the owner number it gets, and passes it to releaseLogic
 * when it no longer needs the controller. One shared object serves both C++ and QML.
 */
#include "module/voice_play/voice_play_setup_utils.h"

#include "module/voice_play/voice_play_setup_main_logic.h"

#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"

VoicePlaySetupUtils &VoicePlaySetupUtils::instance()
{
    static VoicePlaySetupUtils *utils = new VoicePlaySetupUtils(); // lives until the program ends
    return *utils;
}

VoicePlaySetupUtils *VoicePlaySetupUtils::create(QQmlEngine *, QJSEngine *)
{
    VoicePlaySetupUtils *utils = &instance();
    // Without this the QML engine would own the singleton and delete it on shutdown, while
    // instance() keeps handing out the same pointer.
    QQmlEngine::setObjectOwnership(utils, QQmlEngine::CppOwnership);
    return utils;
}

DialogHandle VoicePlaySetupUtils::showOrderVoiceBroadcastView()
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    return DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("VoicePlaySetupOrderBroadcastView")), {}, options);
}

int VoicePlaySetupUtils::putLogic()
{
    // Owners of views are below every route id, so they never meet a route's release.
    static int lastOwner = -2000000;
    VoicePlaySetupMainLogic::registerType();
    // The first owner is -2000001, the next -2000002. A number is used up even when put() refuses
    // and 0 is returned, so no two calls share an owner.
    const int owner = --lastOwner;
    const bool made = ControllerRegistry::instance().put(QString::fromLatin1(VoicePlaySetupMainLogic::typeName), QString(), owner);
    return made ? owner : 0;
}

void VoicePlaySetupUtils::releaseLogic(int owner)
{
    if (owner != 0)
        ControllerRegistry::instance().releaseOwner(owner);
}

QObject *VoicePlaySetupUtils::logic() { return VoicePlaySetupMainLogic::to(); }

#include "moc_voice_play_setup_utils.cpp"
