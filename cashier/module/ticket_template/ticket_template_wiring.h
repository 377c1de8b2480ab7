#pragma once

// What the ticket templates provide: the ticket template controller's factory (put by the print
// settings route; the printing engine's preview asks it too). Called once by the composition root.
class TicketTemplateWiring {
public:
    static void install();
};
