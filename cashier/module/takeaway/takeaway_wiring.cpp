#include "module/takeaway/takeaway_wiring.h"

void TakeawayWiring::install() {}

void TakeawayWiring::registerControllers() {}
