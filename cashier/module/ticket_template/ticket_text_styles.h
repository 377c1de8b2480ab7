#pragma once

#include "packages/escpos/pos_styles.h"
#include "pub/res/text_style.h"

// The text styles of the template editor: the content list's chips and the preview's texts.
namespace TicketTextStyles {
// A chip: size 15; white on the selected chip, blue for a shown element, grey for a hidden one.
TextStyle getConfigTextStyle(bool active, bool selected);
// Preview text: the row's merged print size gives 12, 18 or 20; blue while selected.
TextStyle getTextStyle(bool bold, bool selected, PosTextSize height, PosTextSize width);
} // namespace TicketTextStyles
