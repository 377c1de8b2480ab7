#pragma once

#include "pub/manager/shop_manager.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The shop's business mode as the store operation section offers it.
enum class StoreOperationType { snack, dinner, mixed };

namespace StoreOperationTypes {
struct Info {
    StoreOperationType type;
    QString value;        // sent as "businessModel" and stored as "shopType"
    QString businessType; // sent as "businessType"
    const char *titleKey;
    const char *descKey;
    QString homeRoute;
    ShopBusinessModeType mode;
};
// In the order of the cards: dinner, snack, mixed.
const QList<Info> &all();
const Info &info(StoreOperationType type);
} // namespace StoreOperationTypes

// The store operation section's controller: the chosen business mode, and the save that writes it
// to the server, brings the shop's local copy in line and restarts at the new mode's home screen.
class StoreOperationSetupLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the store operation section")
    Q_PROPERTY(int choice READ choice NOTIFY updated)
    // One map a card, in card order: "type", "titleKey", "descKey".
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
    Q_PROPERTY(bool showBackOfficeLink READ showBackOfficeLink CONSTANT)
public:
    static constexpr const char *typeName = "StoreOperationSetupLogic";
    static constexpr int homeDelayMs = 500;
    static void registerType();
    static StoreOperationSetupLogic *to();

    explicit StoreOperationSetupLogic(QObject *parent = nullptr);

    int choice() const { return int(_choice); }
    StoreOperationType type() const { return _choice; }
    QVariantList cards() const;
    bool showBackOfficeLink() const;

    void onInit();
    Q_INVOKABLE void changeOperationType(int type);
    // The "save" button: the gate, the server, then the local copy and the home screen.
    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();
    // True only when the server accepted the choice.
    QCoro::Task<bool> shopOrderConfig();
    // The back-office link: the gate, then the back office with this section as the tip's page.
    Q_INVOKABLE void openBackOffice(QQuickItem *page);

Q_SIGNALS:
    void updated();

private:
    StoreOperationType _choice = StoreOperationType::dinner;
};

// Puts a fresh controller for the section while the section's page exists and releases it with
// the page.
class StoreOperationSetupScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *logic READ logic CONSTANT)
public:
    explicit StoreOperationSetupScope(QObject *parent = nullptr);
    ~StoreOperationSetupScope() override;
    QObject *logic() const { return _logic; }

private:
    int _owner;
    QPointer<QObject> _logic;
};
