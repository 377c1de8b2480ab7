/*
 * Hands installation on to the controller, which registers its own type.
 */
#include "module/ticket_template/ticket_template_wiring.h"

#include "module/ticket_template/ticket_manager_logic.h"

void TicketTemplateWiring::install() { TicketManagerLogic::registerType(); }
