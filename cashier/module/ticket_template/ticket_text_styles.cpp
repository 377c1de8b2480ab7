/*
 * Works out size, weight and colour for the template editor's chips and preview texts purely from
 * the arguments; no state is kept.
 */
#include "module/ticket_template/ticket_text_styles.h"

#include "pub/printer/ticket_util.h"
#include "pub/res/theme.h"

namespace TicketTextStyles {

TextStyle getConfigTextStyle(bool active, bool selected)
{
    TextStyle style;
    style.fontSize = 15;
    // Selected is tested first, so a chip that is both selected and active is white.
    style.color = selected ? Theme::white() : (active ? Theme::accentInk() : Theme::textPrimary());
    return style;
}

TextStyle getTextStyle(bool bold, bool selected, PosTextSize height, PosTextSize width)
{
    TextStyle style;
    // Any merged size other than 2 or 3 falls to 12.
    switch (TicketUtil::getRowPosTextSize(height, width)) {
    case 2:
        style.fontSize = 18;
        break;
    case 3:
        style.fontSize = 20;
        break;
    default:
        style.fontSize = 12;
        break;
    }
    style.fontWeight = bold ? 700 : 400;
    style.color = selected ? Theme::accentInk() : Theme::textPrimary();
    return style;
}

} // namespace TicketTextStyles
