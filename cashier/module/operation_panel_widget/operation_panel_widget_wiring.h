#pragma once

// What the ordering page's operation panel provides: its controller's factory. Called once by the
// composition root.
class OperationPanelWidgetWiring {
public:
    static void install();
};
