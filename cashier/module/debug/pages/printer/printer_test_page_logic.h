#pragma once

#include "pub/entity/print/print_info.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_codes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One listed printer of the printer test page: its configuration and whether the row is chosen.
struct PrinterInfoWrap {
    bool selected = false;
    PrintInfo info;
};

// The state of the printer test page: the printers the printing engine knows, sorted into the
// page's four columns by connection kind, the rows chosen, and the test print of one row. The
// lists are filled once, when the page opens.
class PrinterTestPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map per column, left to right: "title", "rows" (each "title", "subtitle", "icon",
    // "selected").
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(bool filled READ filled NOTIFY columnsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY columnsChanged)
public:
    enum class Column { net, usb, builtIn, cloud };
    static constexpr int columnCount = 4;

    explicit PrinterTestPageLogic(QObject *parent = nullptr);

    // Reads PrinterManager's printer list (once; a second call keeps the first lists).
    Q_INVOKABLE void load();
    // Fills the columns from `printers`, in their order.
    void fill(const QList<PrintInfo> &printers);

    // Flips the row's choice: a chosen row joins the chosen list, an unchosen one takes every row
    // of the same printer id out of it.
    Q_INVOKABLE void toggle(int column, int row);
    // Starts the test print of the row's printer (the print shows its own dialogs).
    Q_INVOKABLE void testPrint(int column, int row);

    QVariantList columns() const;
    bool filled() const { return _filled; }
    int selectedCount() const { return int(_selected.size()); }
    const QList<PrinterInfoWrap> &list(Column column) const { return _lists[int(column)]; }
    const QList<PrinterInfoWrap> &selected() const { return _selected; }

    // The column a printer shows in: built-in printers in their own, Bluetooth printers with the
    // USB ones, and every connection kind the page does not know with the cloud printers.
    static Column columnOf(const PrintInfo &info);
    // The row's two lines, as the page shows them.
    static QString rowTitle(const PrintInfo &info);
    static QString rowSubtitle(const PrintInfo &info);
    // The picture name of the row's leading icon.
    static QString rowIcon(const PrintInfo &info);
    // The paper width of the record ("58mm" ... "50*30mm"); an unknown code falls back to the
    // printer type's first size.
    static PaperWidth paperWidthOf(const PrintInfo &info);
    static QString paperWidthText(PaperWidth width);
    // A cloud key as shown: its last four characters, the rest hidden.
    static QString maskedKey(const QString &key);
    // The test print's form values for the record.
    static PrinterTestParameter testParameter(const PrintInfo &info);

Q_SIGNALS:
    void columnsChanged();

private:
    PrinterInfoWrap *at(int column, int row);

    QList<PrinterInfoWrap> _lists[columnCount];
    QList<PrinterInfoWrap> _selected;
    bool _filled = false;
};
