#pragma once

#include "pub/event/event_bus_util.h"

// A reading of another platform's USB scale driver. Nothing on this platform fires it; the device
// settings controller still listens for it while the settings page is open.
class WeightEvent : public Event {};
