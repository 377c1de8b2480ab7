#pragma once

// The print settings page's fixtures on the program's whole wiring, for the flows that reach past the
// print settings' own feature (the printers' transports and pushes, the ticket templates, the title
// bar, the start).

#include "module/config_manager/print_settings_fixture.h"

using PrintSettingsFlowTest = OnTheProgram<PrintSettingsStageTest>;
using PrinterListServerFlowTest = OnTheProgram<PrinterListServerStageTest>;
