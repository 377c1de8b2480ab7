#include "module/vouches_verify/vouches_verify_wiring.h"

#include "module/vouches_verify/camera_frame_source.h"
#include "module/vouches_verify/orientation_service.h"
#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "module/vouches_verify/vouches_verify_main_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "pub/widget/dialog/overlay_manager.h"

void VouchesVerifyWiring::registerControllers()
{
    VouchesVerifyMainLogic::registerType();
    VouchesVerifyLogic::registerType();
    VouchesVerifyDetailLogic::registerType();
}

void VouchesVerifyWiring::install()
{
    registerControllers();
    // The camera scan page: the device's camera, and the orientation wish kept and logged.
    CameraFrameSource::install();
    OrientationService::setSetPreferred(&OrientationService::record);
    // While a verified voucher's goods are being added, a tap on the title bar only closes the
    // pop-ups attached to the screen (the flow's options panel among them).
    SellingShellHooks::current().closeAttachedPopups = [] { OverlayManager::instance().closeAllAttached(); };
}
