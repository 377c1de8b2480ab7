#pragma once

#include "packages/escpos/pos_column.h"
#include "packages/escpos/pos_styles.h"
#include "pub/entity/print/print_content.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Layout of one ticket element: its text, size, weight, alignment and what it asks for (a
// separator after it, an empty line, a barcode or a QR code).
struct PrinterPos {
    QString name;
    PosTextSize posTextSizeH = 1;
    PosTextSize posTextSizeW = 1;
    PosAlign posAlign = PosAlign::left;
    bool bold = false;
    bool divideLine = false;
    bool addSpace = false;
    QString columnName;
    ContentList contentLists;
    std::optional<QString> barCodeData;
    std::optional<QString> electronicInvoiceUrl;
    std::optional<QString> queueQrcodeUrl;

    static PrinterPos fromContentList(const ContentList &element, bool picPrint = false);
    // The same without the copy of the element in `contentLists` (left empty): what the layout of a
    // ticket reads, for every cell of every ticket.
    static PrinterPos layoutOf(const ContentList &element, bool picPrint = false);

    // The element's style: bold, alignment and size; every other switch off.
    PosStyles styles() const;

    static QString buildText(const QString &elementName, const QString &elementValue);
    static QString buildTextPic(const QString &elementName, const QString &elementValue);
    static QList<PosTextSize> buildPosTextSizeOld(const QString &fontSize);
    static QList<PosTextSize> buildPosTextSizeNew(const QString &fontSize);

    // Text from a job as it may be printed: line breaks and tabs become blanks, every other
    // control character is dropped, so data can never carry a printer command.
    static QString safeText(const QString &text);

    static QList<PosColumn> buildPosColumns(const QList<ContentList> &row);
    static void buildPrinterContent(const ContentList &element, QList<PosColumn> &columns, int width,
                                    bool picPrint = false);
    // Columns of a ticket template row for the template preview: only the elements that `isActive`
    // reports switched on in the open template.
    static QList<PosColumn> ticketBuildPosColumns(const QList<ContentList> &row,
                                                  const std::function<bool(const ContentList &)> &isActive);
    static QList<PosColumn> ticketBuildPosColumnsPic(const QList<ContentList> &row);
};
