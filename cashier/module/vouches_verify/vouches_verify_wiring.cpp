#include "module/vouches_verify/vouches_verify_wiring.h"

#include "module/vouches_verify/camera_frame_source.h"
#include "module/vouches_verify/orientation_service.h"
#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "module/vouches_verify/vouches_verify_main_logic.h"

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
}
