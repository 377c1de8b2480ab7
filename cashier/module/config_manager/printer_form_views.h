#pragma once

#include "module/config_manager/printer_form_rules.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <memory>

// The connection kind choice: its four cards, and the printer page each opens.
class AddPrinterSelectTypeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items CONSTANT)
public:
    using QObject::QObject;
    // PrinterTypeItem: picture, title, first and second description, connection kind code.
    static QVariantList items();
    // Opens the printer page of the kind (a PrinterConnectType code) in add mode.
    static void openKind(const QString &kind);
    // Closes the choice `dialog` (an item of it), then opens the page of the kind.
    Q_INVOKABLE static void choose(const QString &kind, QQuickItem *dialog);
};

// The paged chip row of a choice with five options or more.
class PageTurnState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int optionCount READ optionCount WRITE setOptionCount NOTIFY pageChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
public:
    using QObject::QObject;
    int optionCount() const { return _count; }
    void setOptionCount(int count);
    int page() const { return _rule ? _rule->page() : 0; }
    // The offsets the row scrolls to; -1 when it does not move.
    Q_INVOKABLE double initialOffset(int selectedIndex);
    Q_INVOKABLE double back();
    Q_INVOKABLE double forward();

Q_SIGNALS:
    void pageChanged();

private:
    int _count = 0;
    std::unique_ptr<PageTurnRule> _rule;
};

// The rows of a printer form's stall choice, built once from the host's stalls (records as JSON
// texts) and selected ids; a tap flips a row and reports every selected id.
class PrinterChoiceStallState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    using QObject::QObject;
    QVariantList rows() const;
    void build(QList<StallInfo> stalls, const QStringList &selectedIds);
    // Builds the rows from the form's stalls for its printer type, once.
    Q_INVOKABLE void buildFromForm();
    Q_INVOKABLE QStringList toggle(int row);
    const QList<ChoiceStallListEntity> &entities() const { return _rows; }

Q_SIGNALS:
    void rowsChanged();

private:
    QList<ChoiceStallListEntity> _rows;
    bool _built = false;
};

// The network printer form as its views read and change it: the app-wide form holder's values,
// names and lists, announced together whenever any of them changes.
class PrinterFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ip READ ip NOTIFY changed)
    Q_PROPERTY(QStringList ipParts READ ipParts NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(bool isLabel READ isLabel NOTIFY changed)
    Q_PROPERTY(bool isPicture READ isPicture NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The printer being edited is in use (its status is "enabled").
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString typeName READ typeName NOTIFY changed)
    Q_PROPERTY(QString brandName READ brandName NOTIFY changed)
    Q_PROPERTY(QString paperName READ paperName NOTIFY changed)
    Q_PROPERTY(QString multiColumnName READ multiColumnName NOTIFY changed)
    Q_PROPERTY(QString contentName READ contentName NOTIFY changed)
    Q_PROPERTY(QString directionName READ directionName NOTIFY changed)
    Q_PROPERTY(int offsetX READ offsetX NOTIFY changed)
    Q_PROPERTY(int offsetY READ offsetY NOTIFY changed)
    Q_PROPERTY(QStringList stallIds READ stallIds NOTIFY changed)
    Q_PROPERTY(int stallCount READ stallCount NOTIFY changed)
    Q_PROPERTY(QStringList typeNames READ typeNames NOTIFY changed)
    Q_PROPERTY(QStringList brandNames READ brandNames NOTIFY changed)
    Q_PROPERTY(QStringList paperNames READ paperNames NOTIFY changed)
    Q_PROPERTY(QStringList multiColumnNames READ multiColumnNames NOTIFY changed)
    Q_PROPERTY(QStringList contentNames READ contentNames NOTIFY changed)
    Q_PROPERTY(QStringList directionNames READ directionNames NOTIFY changed)
public:
    explicit PrinterFormState(QObject *parent = nullptr);

    QString ip() const;
    QStringList ipParts() const;
    QString name() const;
    bool isEdit() const;
    bool isLabel() const;
    bool isPicture() const;
    QString status() const;
    bool isEnabled() const;
    QString typeName() const;
    QString brandName() const;
    QString paperName() const;
    QString multiColumnName() const;
    QString contentName() const;
    QString directionName() const;
    int offsetX() const;
    int offsetY() const;
    QStringList stallIds() const;
    int stallCount() const;
    QStringList typeNames() const;
    QStringList brandNames() const;
    QStringList paperNames() const;
    QStringList multiColumnNames() const;
    QStringList contentNames() const;
    QStringList directionNames() const;

    Q_INVOKABLE void setIp(const QString &ip);
    Q_INVOKABLE bool isIpValid() const;
    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE bool isNameEmpty() const;
    // A new printer type takes that type's default paper width.
    Q_INVOKABLE void chooseType(const QString &name);
    Q_INVOKABLE void chooseBrand(const QString &name);
    Q_INVOKABLE void choosePaper(const QString &name);
    Q_INVOKABLE void chooseMultiColumn(const QString &name);
    Q_INVOKABLE void chooseContent(const QString &name);
    Q_INVOKABLE void chooseDirection(const QString &name);
    Q_INVOKABLE void setOffsetX(int value);
    Q_INVOKABLE void setOffsetY(int value);
    Q_INVOKABLE void setStallIds(const QStringList &ids);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
};
