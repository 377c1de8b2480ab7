#include "module/vouches_verify/vouches_verify_wiring.h"

#include "module/vouches_verify/vouches_verify_logic.h"
#include "module/vouches_verify/vouches_verify_main_logic.h"

void VouchesVerifyWiring::registerControllers()
{
    VouchesVerifyMainLogic::registerType();
    VouchesVerifyLogic::registerType();
}

void VouchesVerifyWiring::install() { registerControllers(); }
