#include "module/vouches_verify/vouches_verify_wiring.h"

#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "module/vouches_verify/vouches_verify_main_logic.h"

void VouchesVerifyWiring::registerControllers()
{
    VouchesVerifyMainLogic::registerType();
    VouchesVerifyLogic::registerType();
    VouchesVerifyDetailLogic::registerType();
}

void VouchesVerifyWiring::install() { registerControllers(); }
