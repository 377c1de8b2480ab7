#pragma once

#include "pub/entity/codes/order_way.h"

// Where a pay-first or fast-food order goes before it is paid: the order short-code dialog (a
// number plate on a keypad, the table choice, or both behind two tabs, by the shop's order way)
// and the table choice inside it. Both hand their answer to the cart that opened the dialog
// (OrderCodeCart): the pay-first cart, or the fast-food cart when opened for the fast-food screen.

#include "pub/entity/table/list_cashier_table_entity.h"
#include "pub/entity/table/table_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

#include <optional>

// The order-code dialog's header for the shop's order way (UserInfoManager::cashierOrderWay): the
// plate hint, the table hint, or the plate-or-table hint; empty for any other way.
QString orderWayHint(const QString &way);

class AdvanceTableListLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found through AdvanceTableListLogic.to")
    Q_PROPERTY(QStringList areaNames READ areaNames NOTIFY changed)
    Q_PROPERTY(int selectedArea READ selectedArea NOTIFY changed)
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
public:
    static constexpr const char *typeName = "AdvanceTableListLogic";
    static constexpr int closeDelayMs = 200;

    explicit AdvanceTableListLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; made and registered (with a log line naming the routes) when none is.
    static AdvanceTableListLogic *to();

    // Reloads the tables; true after a successful load.
    QCoro::Task<bool> refreshApi();
    void reset();
    // The view's start: load, and preselect the order's table.
    Q_INVOKABLE void start(bool isFromQuickMeal);
    Q_INVOKABLE void selectArea(int index);
    Q_INVOKABLE void tapTable(int index);
    // "queRen": hands the choice to the cart, waits for it, closes `dialog` 200 ms later.
    Q_INVOKABLE void determine(QQuickItem *dialog, bool isFromQuickMeal);
    QCoro::Task<> determineTask(QPointer<QQuickItem> dialog, bool isFromQuickMeal);
    Q_INVOKABLE void skip(QQuickItem *dialog, bool isFromQuickMeal);

    QList<TableGroup> groups;
    int area = 0;
    std::optional<TableInfo> chosen;

    QStringList areaNames() const;
    int selectedArea() const { return area; }
    QVariantList tables() const;

Q_SIGNALS:
    void changed();
};

class OrderShortCodeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString codeText READ codeText NOTIFY changed)
    Q_PROPERTY(bool isHint READ isHint NOTIFY changed)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(QString orderWay READ orderWay NOTIFY changed)
    Q_PROPERTY(bool showTabs READ showTabs NOTIFY changed)
    Q_PROPERTY(bool showTable READ showTable NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(AdvanceTableListLogic *tableLogic READ tableLogic CONSTANT)
public:
    static constexpr int maxLength = 6;

    explicit OrderShortCodeState(QObject *parent = nullptr);

    Q_INVOKABLE void start(QQuickItem *dialog, bool isFromQuickMeal);
    Q_INVOKABLE void pressKey(const QString &key);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void skip();

    QString codeText() const { return _code; }
    bool isHint() const { return _code == _hint(); }
    int selectedTab() const { return _tab; }
    QString orderWay() const { return _way; }
    bool showTabs() const { return _way == OrderWay::plateOrTable || _way == OrderWay::none; }
    bool showTable() const { return _tab == 1 || _way == OrderWay::table; }
    QString headerText() const;
    AdvanceTableListLogic *tableLogic() const { return AdvanceTableListLogic::to(); }

Q_SIGNALS:
    void changed();

private:
    static QString _hint();
    bool _isNumber() const;
    void _close();

    QPointer<QQuickItem> _dialog;
    bool _quickMeal = false;
    QString _code;
    int _tab = 0;
    QString _way;
};
