#pragma once

#include "net/error_entity.h"
#include "pub/entity/print/print_info.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

struct PrinterTestParameter;

// The paging control and the printers shown, in the order the server listed them.
struct PrintDevicesState {
    JRefresherControlHelp *refresher = nullptr;
    QList<PrintInfo> list;
};

// One line of a printer card's description.
struct PrinterDescriptionLine {
    QString text;
    bool grey = false;
    bool operator==(const PrinterDescriptionLine &) const = default;
};

// The controller of the print settings page's printer list: loads the shop's printers (those of
// this cashier among the USB, built-in and Bluetooth ones), keeps the printing engine's list equal
// to the one shown, switches a printer on or off, and answers the cards' buttons. The printer
// pages reach it through to() and reload it after they change a printer.
class PrintManagerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QVariantList cards READ cards NOTIFY updated)
    Q_PROPERTY(JRefresherControlHelp *refresher READ refresher CONSTANT)
    Q_PROPERTY(QString stateTag READ stateTag CONSTANT)
public:
    static constexpr const char *typeName = "PrintManagerLogic";
    static constexpr qint64 listPageSize = 1000;

    explicit PrintManagerLogic(QObject *parent = nullptr);
    ~PrintManagerLogic() override;

    static void registerType();
    // The registered controller, registered first when none is.
    static PrintManagerLogic *to();
    static bool isRegistered();
    static QString stateTag() { return QString::fromLatin1(typeName); }

    void onInit();
    Q_INVOKABLE void init();
    QCoro::Task<> getPrintDevices(bool isRefresh);
    // Switches between enabled and disabled; `result` hears the status the printer has afterwards.
    QCoro::Task<> activePrintDevice(PrintInfo info, std::function<void(QString)> result = {});

    const QList<PrintInfo> &printers() const { return _state.list; }
    JRefresherControlHelp *refresher() const { return _state.refresher; }
    NetStateViewLogic *stateLogic() const { return _netState.data(); }
    QVariantList cards() const;

    // The labels of the codes and of a record.
    static QString getConnectTypeString(const std::optional<QString> &code);
    static QString getConnectTypeImage(const std::optional<QString> &code);
    static QString getBrandTypeString(const std::optional<QString> &code);
    static QString getPaperWidthString(const std::optional<QString> &code);
    static QString getPrinterConnectDes(const PrintInfo &info);
    static QColor getPrinterConnectColor(const PrintInfo &info);
    static QList<PrinterDescriptionLine> getStallNameList(const PrintInfo &info);
    // The status button's text (PrinterChangeStatusBtn).
    static QString getStatusDes(const std::optional<QString> &status);
    // The status a switch sends: "1" and "2" swap, any other goes back unchanged.
    static QString toggledStatus(const std::optional<QString> &status);
    static PrinterTestParameter testParameter(const PrintInfo &info);

    // The cards' buttons and the list's gestures.
    Q_INVOKABLE void changeStatus(int index);
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void testPrint(int index);
    Q_INVOKABLE void addPrinter();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> _changeStatus(PrintInfo info);
    QCoro::Task<> _edit(PrintInfo info);
    QCoro::Task<> _testPrint(PrintInfo info);
    QCoro::Task<> _addPrinter();
    std::optional<PrintInfo> _at(int index) const;

    PrintDevicesState _state;
    QPointer<NetStateViewLogic> _netState;
    // Each load takes the next number; the reply of a load started before the last refresh is
    // dropped, so that a refresh never mixes two lists.
    quint64 _loadGeneration = 0;
    quint64 _lastRefreshGeneration = 0;
};
