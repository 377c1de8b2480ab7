#pragma once

#include "pub/entity/print/print_info.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/printer/printer_codes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>

// The form of the network printer dialog, one notifier a value. Every change is announced through
// the holder's changed() signal, which the dialog's views observe. Display names are translated
// when a list is built or a name is compared; a chosen name is matched back by equal text.

class PrinterFormNotifierBase {
public:
    explicit PrinterFormNotifierBase(std::function<void()> notify) : _notify(std::move(notify)) {}

protected:
    void notify() const
    {
        if (_notify)
            _notify();
    }

private:
    std::function<void()> _notify;
};

template <class T> class PrinterFormValueNotifier : public PrinterFormNotifierBase {
public:
    PrinterFormValueNotifier(T initial, std::function<void()> notify)
        : PrinterFormNotifierBase(std::move(notify))
        , _state(std::move(initial))
    {
    }
    const T &state() const { return _state; }
    void setState(T value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (_state == value)
                return;
        }
        _state = std::move(value);
        notify();
    }

private:
    T _state;
};

class PrinterTypeNotifier : public PrinterFormValueNotifier<DeviceType> {
public:
    explicit PrinterTypeNotifier(std::function<void()> n) : PrinterFormValueNotifier(DeviceType::thermal, std::move(n)) {}
    static QStringList getDeviceTypeNameList();
    static QString nameOf(DeviceType type);
    void changeTypeByName(const QString &name);
    void changeTypeByValue(const QString &code);
    void reset() { setState(DeviceType::thermal); }
};

class PrinterBrandNotifier : public PrinterFormValueNotifier<BrandType> {
public:
    explicit PrinterBrandNotifier(std::function<void()> n) : PrinterFormValueNotifier(BrandType::qk, std::move(n)) {}
    // The five brands offered for a network printer, in the order offered.
    static QList<BrandType> offered();
    static QStringList getBrandList();
    static QString nameOf(BrandType brand);
    void changeBrandByName(const QString &name);
    void changeBrandByValue(const QString &code);
    void reset() { setState(BrandType::qk); }
};

class PrinterPaperWithNotifier : public PrinterFormValueNotifier<PaperWidth> {
public:
    PrinterPaperWithNotifier(const PrinterTypeNotifier &type, std::function<void()> n);
    static QList<PaperWidth> widthsFor(DeviceType type);
    static PaperWidth defaultFor(DeviceType type);
    static QString nameOf(PaperWidth width);
    QStringList getPaperWithList() const;
    void changePaperWithByName(const QString &name);
    void changePaperWithByValue(const QString &code);
    void reset() { setState(PaperWidth::w58); }

private:
    const PrinterTypeNotifier &_type;
};

class PrinterMultiColumnNotifier : public PrinterFormValueNotifier<MultiColumn> {
public:
    explicit PrinterMultiColumnNotifier(std::function<void()> n) : PrinterFormValueNotifier(MultiColumn::yes, std::move(n)) {}
    static QStringList getMultiColumnList();
    static QString nameOf(MultiColumn value);
    void changeMultiColumnByName(const QString &name);
    void changeMultiColumnByValue(const QString &code);
    void reset() { setState(MultiColumn::yes); }
};

class PrinterTextOrPicNotifier : public PrinterFormValueNotifier<PrintContentType> {
public:
    PrinterTextOrPicNotifier(PrinterMultiColumnNotifier &multiColumn, std::function<void()> n)
        : PrinterFormValueNotifier(PrintContentType::text, std::move(n))
        , _multiColumn(multiColumn)
    {
    }
    static QStringList getTextOrPicList();
    static QString nameOf(PrintContentType value);
    // Picture content prints in one column: choosing it puts multi-column back to yes.
    void changeTextOrPicByName(const QString &name);
    void changeTextOrPicByValue(const QString &code);
    void reset() { setState(PrintContentType::text); }

private:
    PrinterMultiColumnNotifier &_multiColumn;
};

class PrinterPaperDirectionNotifier : public PrinterFormValueNotifier<PaperDirection> {
public:
    explicit PrinterPaperDirectionNotifier(std::function<void()> n)
        : PrinterFormValueNotifier(PaperDirection::directionNormal, std::move(n))
    {
    }
    static QStringList getPaperDirectionList();
    static QString nameOf(PaperDirection value);
    void changePaperDirectionByName(const QString &name);
    void changePaperDirectionByValue(const QString &code);
    void reset() { setState(PaperDirection::directionNormal); }
};

class PrinterOffsetNotifier : public PrinterFormValueNotifier<qint64> {
public:
    explicit PrinterOffsetNotifier(std::function<void()> n) : PrinterFormValueNotifier(0, std::move(n)) {}
    void reset() { setState(0); }
};
using PrinterOffsetXNotifier = PrinterOffsetNotifier;
using PrinterOffsetYNotifier = PrinterOffsetNotifier;

class PrinterNameNotifier : public PrinterFormValueNotifier<QString> {
public:
    explicit PrinterNameNotifier(std::function<void()> n) : PrinterFormValueNotifier(QString(), std::move(n)) {}
    // A name of blanks is not empty.
    bool isEmpty() const { return state().isEmpty(); }
    void reset() { setState(QString()); }
};

class NetPrinterIpNotifier : public PrinterFormValueNotifier<QString> {
public:
    explicit NetPrinterIpNotifier(std::function<void()> n) : PrinterFormValueNotifier(QString(), std::move(n)) {}
    static bool isValid(const QString &ip);
    bool isValid() const { return isValid(state()); }
    // The four parts split at "."; empty unless there are exactly four.
    static QStringList getIpPartList(const QString &ip);
    QStringList getIpPartList() const { return getIpPartList(state()); }
    void reset() { setState(QString()); }
};

class PrinterStallIdNotifier : public PrinterFormValueNotifier<QStringList> {
public:
    explicit PrinterStallIdNotifier(std::function<void()> n) : PrinterFormValueNotifier(QStringList(), std::move(n)) {}
    void updateStallIdListByStallList(const QList<StallList> &stalls);
    void reset() { setState(QStringList()); }
};

class PrinterStallListNotifier : public PrinterFormValueNotifier<QList<StallInfo>> {
public:
    PrinterStallListNotifier(const PrinterTypeNotifier &type, std::function<void()> n)
        : PrinterFormValueNotifier(QList<StallInfo>(), std::move(n))
        , _type(type)
    {
    }
    // The stalls that suit the printer type: label stalls for a label printer, the others else.
    QList<StallInfo> getStallIdList() const;

private:
    const PrinterTypeNotifier &_type;
};

class IsPrinterEditeNotifier : public PrinterFormValueNotifier<bool> {
public:
    explicit IsPrinterEditeNotifier(std::function<void()> n) : PrinterFormValueNotifier(false, std::move(n)) {}
    void editPrinter() { setState(true); }
    void reset() { setState(false); }
};

class PrinterFormProviders;

class PrinterEditeNotifier : public PrinterFormValueNotifier<PrintInfo> {
public:
    PrinterEditeNotifier(PrinterFormProviders &form, std::function<void()> n);
    // Loads a stored printer into the form for editing.
    void updatePrintInfo(const PrintInfo &info);
    // The edit record with the form's values merged in (kept as the new edit record).
    PrintInfo getUpdatePrinterInfo();
    void updatePrinterState(const QString &status);
    // Empties the form; the shop's stalls and the edit record stay.
    void reset();

private:
    void _update(const PrintInfo &info);
    PrinterFormProviders &_form;
};

// The one app-wide holder of the form, made on first use and kept until the program ends.
class PrinterFormProviders : public QObject {
    Q_OBJECT
public:
    static PrinterFormProviders &instance();

    PrinterTypeNotifier printerTypeProviders;
    PrinterBrandNotifier printerBrandProviders;
    PrinterPaperWithNotifier printerPaperWithProviders;
    PrinterMultiColumnNotifier printerMultiColumnProvider;
    PrinterTextOrPicNotifier printerContentTypeProviders;
    PrinterPaperDirectionNotifier printerPaperDirectionProviders;
    PrinterOffsetXNotifier printerOffsetXProviders;
    PrinterOffsetYNotifier printerOffsetYProviders;
    PrinterNameNotifier printerNameProviders;
    NetPrinterIpNotifier netPrinterIpProviders;
    PrinterStallIdNotifier printerStallIdProviders;
    PrinterStallListNotifier printerStallListProviders;
    IsPrinterEditeNotifier isPrinterEditeProvider;
    PrinterEditeNotifier printerEditeProviders;

Q_SIGNALS:
    void changed();

private:
    PrinterFormProviders();
};
