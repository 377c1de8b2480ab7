#pragma once

// What the realtime layer (MQTT, kitchen-display socket, connectivity, connection monitor)
// provides to the seams below it: the session's MQTT, kitchen-display and connection-monitor
// steps, the request pipeline's network-fault monitor, the log header's network state, the
// repository's MQTT instance question, the address collector's broker and the shared state's
// MQTT connection state. Called once by the composition root (AppServiceHooks::install).
class RealtimeWiring {
public:
    static void install();
};
