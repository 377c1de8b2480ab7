#pragma once

#include "packages/escpos/pos_styles.h"

#include <QString>

// Rules of the ticket templates that the printing engine relies on.
class TicketUtil {
public:
    static TicketUtil &instance();

    // True for the fixed template ids that use the new size coding ("1" = double height only).
    static bool newTicketTemplate(const QString &ticketId);
    // One text size for a row from its height and width sizes: (1,1) -> 1, (2,1) -> 2, (2,2) -> 3,
    // any other pair -> the height.
    static int getRowPosTextSize(PosTextSize height, PosTextSize width);
};
