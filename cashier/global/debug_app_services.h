#pragma once

class DebugServices;

// The program's own services of the toolbox and the debug pages, one for the process;
// ShellWiring::install hands them over (DebugServices::setDefault).
DebugServices &appDebugServices();
