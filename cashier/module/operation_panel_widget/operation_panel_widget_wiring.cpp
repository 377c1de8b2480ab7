/*
 * Sets up the operation panel by registering its controller with the controller registry.
 */
#include "module/operation_panel_widget/operation_panel_widget_wiring.h"

#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"

void OperationPanelWidgetWiring::install() { OrderMealOperationPanelLogic::registerType(); }
