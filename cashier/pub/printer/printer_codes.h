#pragma once

#include <QString>

// The printer code tables shared by the printing engine and the printer settings pages. Codes are
// short texts everywhere (printer configuration, print jobs, runtime printer record).

// Connection kind; the code is the index as one digit.
enum class PrinterConnectType { cloud, net, usb, builtIn, blue };
// Printer type: "0" receipt printer (ESC/POS), "1" label printer (TSPL).
enum class DeviceType { thermal, label };
// Paper direction: "0" normal, "1" turned by 180 degrees.
enum class PaperDirection { directionNormal, direction180 };
// Paper width; the code is the index as one digit.
enum class PaperWidth { w58, w76, w80, w40_30, w40_60, w50_40, w40_50, w50_30 };
// Brand; the stored code is the index as one lower-case hexadecimal digit.
enum class BrandType { qk, fey, trend, other, xy, zd, sm, mt, sprt, jiabo, xynomrl, landi, flyfish };
// Multi-column receipt layout: "1" yes (the default), "0" no.
enum class MultiColumn { yes, no };
// Content kind: "1" text printing, "2" picture printing.
enum class PrintContentType { text, pic };
// Bold switch of a ticket template element.
enum class TicketFontBold { normal, bold };

namespace PrinterCodes {
QString toString(PrinterConnectType v);
QString toString(DeviceType v);
QString toString(PaperDirection v);
QString toString(PaperWidth v);
QString toString(BrandType v);
QString toString(MultiColumn v);
QString toString(PrintContentType v);
QString toString(TicketFontBold v);

QString code(PrinterConnectType v);
QString code(DeviceType v);
QString code(PaperDirection v);
QString code(PaperWidth v);
QString code(BrandType v);
QString code(MultiColumn v);
QString code(PrintContentType v);
// "fontBold": "1" bold, "0" normal.
QString code(TicketFontBold v);
}

// Display names: translation keys resolved through the installed translator.
namespace DeviceTypeValue {
QString _getName(DeviceType v);
}
namespace PaperDirectionValue {
QString _getName(PaperDirection v);
}
namespace BrandTypeValue {
QString _getName(BrandType v);
}
