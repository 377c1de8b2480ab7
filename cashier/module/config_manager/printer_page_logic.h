#pragma once

#include "pub/entity/print/print_info.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_codes.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

class PrinterChoiceStallState;

// The form of a USB, Bluetooth, cloud or built-in printer dialog, owned by the dialog's controller.
// Each printer type keeps its own paper width and chosen stalls, so switching the type and back
// shows what was chosen before.
struct PrinterPageForm {
    int pageIndex = 0;
    bool isEdit = false;
    QList<StallInfo> receiptStallList;
    QList<StallInfo> labelStallList;
    std::optional<PrintInfo> printInfo;
    // The name field's text, and the name taken when leaving the settings page.
    QString nameText;
    QString printerName;
    DeviceType deviceType = DeviceType::thermal;
    BrandType brandType = BrandType::qk;
    PaperWidth receiptPaperWidth = PaperWidth::w58;
    PaperWidth labelPaperWidth = PaperWidth::w40_30;
    QStringList receiptStallIds;
    QStringList labelStallIds;
    PaperDirection paperDirection = PaperDirection::directionNormal;
    qint64 offsetY = 0;
    qint64 offsetX = 0;
    MultiColumn multiColumn = MultiColumn::yes;
    PrintContentType contentType = PrintContentType::text;

    bool isLabel() const { return deviceType == DeviceType::label; }
    PaperWidth paperWidth() const { return isLabel() ? labelPaperWidth : receiptPaperWidth; }
    const QStringList &stallIds() const { return isLabel() ? labelStallIds : receiptStallIds; }
    const QList<StallInfo> &stallList() const { return isLabel() ? labelStallList : receiptStallList; }

    // The offsets, direction, multi-column and content codes of an add or update request.
    template <class Options> void fillLayout(Options &options) const
    {
        options.vertical = offsetY;
        options.horizontal = offsetX;
        options.paperDirection = PrinterCodes::code(paperDirection);
        options.isMultiColumn = PrinterCodes::code(multiColumn);
        options.contentType = PrinterCodes::code(contentType);
    }
    // Fills the form from a stored printer: its type, brand, the stored width for its own type
    // (the other type starts at its default), stalls, offsets, direction and content settings.
    void load(const PrintInfo &info);
    // The ids of the printer's stall references that have one, in order.
    static QStringList queryStallIdList(const PrintInfo &info);
    // Sorts the shop's stalls: label stalls ("2") to the label list, the others to the receipt list.
    void takeStalls(const QList<StallInfo> &rows);
    // The test print's values the printer kinds share (type, width, brand, layout).
    PrinterTestParameter testParameter(PrinterConnectType connectType) const;
};

// What the printer dialogs of every connection kind share: the steps, the settings and their
// choices by display name, the stall step, the gated test print, status switch and delete, and the
// closing of the dialog. A kind adds its device and its add and update requests.
class PrinterPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY changed)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(bool isLabel READ isLabel NOTIFY changed)
    Q_PROPERTY(bool isPicture READ isPicture NOTIFY changed)
    // The edited printer is in use (its status is "1").
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString nameText READ nameText NOTIFY changed)
    Q_PROPERTY(QString typeName READ typeName NOTIFY changed)
    Q_PROPERTY(QString brandName READ brandName NOTIFY changed)
    Q_PROPERTY(QString paperName READ paperName NOTIFY changed)
    Q_PROPERTY(QString directionName READ directionName NOTIFY changed)
    Q_PROPERTY(QString contentName READ contentName NOTIFY changed)
    Q_PROPERTY(QString multiColumnName READ multiColumnName NOTIFY changed)
    Q_PROPERTY(int offsetX READ offsetX NOTIFY changed)
    Q_PROPERTY(int offsetY READ offsetY NOTIFY changed)
    Q_PROPERTY(int stallCount READ stallCount NOTIFY changed)
    Q_PROPERTY(QStringList typeNames READ typeNames CONSTANT)
    Q_PROPERTY(QStringList brandNames READ brandNames NOTIFY changed)
    Q_PROPERTY(QStringList paperNames READ paperNames NOTIFY changed)
    Q_PROPERTY(QStringList directionNames READ directionNames CONSTANT)
    Q_PROPERTY(QStringList contentNames READ contentNames CONSTANT)
    Q_PROPERTY(QStringList multiColumnNames READ multiColumnNames CONSTANT)
    // An item of the dialog, by which the controller closes it.
    Q_PROPERTY(QQuickItem *dialog READ dialog WRITE setDialog NOTIFY changed)
public:
    explicit PrinterPageLogic(QObject *parent = nullptr);

    const PrinterPageForm &form() const { return _form; }

    int pageIndex() const { return _form.pageIndex; }
    bool isEdit() const { return _form.isEdit; }
    bool isLabel() const { return _form.isLabel(); }
    bool isPicture() const { return _form.contentType == PrintContentType::pic; }
    bool isEnabled() const;
    QString nameText() const { return _form.nameText; }
    QString typeName() const;
    QString brandName() const;
    virtual QString paperName() const;
    QString directionName() const;
    QString contentName() const;
    QString multiColumnName() const;
    int offsetX() const { return int(_form.offsetX); }
    int offsetY() const { return int(_form.offsetY); }
    int stallCount() const { return int(_form.stallList().size()); }
    QStringList typeNames() const;
    virtual QStringList brandNames() const;
    virtual QStringList paperNames() const;
    QStringList directionNames() const;
    QStringList contentNames() const;
    QStringList multiColumnNames() const;
    QQuickItem *dialog() const { return _dialog; }
    void setDialog(QQuickItem *dialog);

    // Fills the form from the printer (a PrintInfo as JSON text; empty when adding), then asks for
    // the shop's stalls.
    Q_INVOKABLE void init(const QString &printInfoJson);
    virtual void initWith(std::optional<PrintInfo> info);
    QCoro::Task<> fetchListStall();

    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void prevPage();
    // The settings page's next: takes the typed name, or toasts that one is needed.
    Q_INVOKABLE virtual void nextFromBaseSet();

    Q_INVOKABLE void setNameText(const QString &text);
    void setName(const QString &name) { _form.printerName = name; }
    Q_INVOKABLE virtual void setDeviceType(const QString &name);
    Q_INVOKABLE virtual void setBrandType(const QString &name);
    Q_INVOKABLE virtual void setPaperWidth(const QString &name);
    Q_INVOKABLE void setPaperDirection(const QString &name);
    Q_INVOKABLE void setPrintContentType(const QString &name);
    Q_INVOKABLE void setMultiColumn(const QString &name);
    Q_INVOKABLE void setPrintOffsetX(int value) { _form.offsetX = value; }
    Q_INVOKABLE void setPrintOffsetY(int value) { _form.offsetY = value; }
    void setPrinterStatus(const QString &status);
    Q_INVOKABLE void setStallIdListList(const QStringList &ids);
    // Builds the stall step's rows from the current type's stalls and chosen ids.
    Q_INVOKABLE void buildStallRows(PrinterChoiceStallState *rows);

    Q_INVOKABLE void testPrinting();
    Q_INVOKABLE void changeStatus();
    Q_INVOKABLE void deletePrinter();
    Q_INVOKABLE void finish();
    QCoro::Task<> handlerAddFinished();
    // Deletes the printer; `confirm`, the confirmation asked first, closes when the server answered.
    QCoro::Task<> deletePrintDevice(QString deviceId, DialogHandle confirm = {});

    // The close button.
    Q_INVOKABLE void close();
    // The guide's back arrow: closes the dialog and opens the kind choice again.
    Q_INVOKABLE void backToKindChoice();

Q_SIGNALS:
    void changed();
    // The part of the dialog to draw anew ("page", "deviceType", "stallIdList"...).
    void refreshed(const QString &topic);

protected:
    // The first step of an edited printer, and the last step.
    virtual int editFirstPage() const { return 1; }
    virtual int lastPage() const { return 2; }
    virtual PrinterTestParameter testParameter() const = 0;
    // The add and update requests of the kind; whether the server took them.
    virtual QCoro::Task<bool> addRequest() = 0;
    virtual QCoro::Task<bool> updateRequest() = 0;
    // A check before finishing (the kind's duplicates); false stops with its own toast.
    virtual bool canFinish() { return true; }
    // A check before a test print, after the permission; false stops with its own toast.
    virtual bool canTestPrint() { return true; }
    // The offered brands, in the order offered.
    virtual QList<BrandType> offeredBrands() const;
    virtual QList<PaperWidth> offeredWidths() const;
    void refresh(const QString &topic);
    // Empties the form when the page goes; the name and the layout choices stay.
    void releaseForm();
    void closeDialog();

    PrinterPageForm _form;

private:
    QCoro::Task<> _testPrinting();
    QCoro::Task<> _changeStatus();
    QCoro::Task<> _deletePrinter();

    QPointer<QQuickItem> _dialog;
};
