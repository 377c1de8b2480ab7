#pragma once

#include "pub/entity/table/selected_item_info.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the stall option dialog: a titled list of check boxes, optionally headed by an
// "all" option (the item named with the translated "quanBu"), that works on copies of the
// caller's options until "determine" hands the whole list back.
class BoothTitleSelectedDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // One map per option: "name", "selected".
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
public:
    static constexpr const char *typeName = "BoothTitleSelectedDialogLogic";

    explicit BoothTitleSelectedDialogLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; when none is, an empty one is registered and returned.
    static BoothTitleSelectedDialogLogic *to();
    static bool isRegistered();

    // Keeps copies of `items`; counts the ticked ones that are not the "all" option.
    void setData(const QList<SelectedItemInfo> &items, const QString &title);
    // The same with the options as maps of their record keys ("areaId", "name", "selected").
    Q_INVOKABLE void setData(const QVariantList &items, const QString &title);
    // A missing value counts as unticked.
    Q_INVOKABLE void onItemChange(const QVariant &value, int index);
    void onItemChange(std::optional<bool> value, int index);

    const QList<SelectedItemInfo> &itemList() const { return _itemList; }
    QString title() const { return _title; }
    int selectedCount() const { return _selectedCount; }
    QVariantList items() const;
    // What the dialog hands back on "determine": the options as maps of their record keys.
    QVariant result() const;
    // "determine" of the dialog `view`: closes it with the options. A controller that is not the
    // registered one (the dialog made its own) closes it without a value, so that the caller's
    // options stay as they are.
    Q_INVOKABLE void determine(QQuickItem *view) const;

    static bool isAllOption(const SelectedItemInfo &item);
    // The options a closed dialog handed back; none when it was closed without them.
    static std::optional<QList<SelectedItemInfo>> itemsOf(const std::optional<QVariant> &value);

    // The callers' way through the dialog: the registered controller takes the options and the
    // title, the dialog opens, and the ticked list comes back on "determine"; none otherwise. With
    // no controller registered the dialog shows nothing and always counts as cancelled.
    static QCoro::Task<std::optional<QList<SelectedItemInfo>>> choose(QList<SelectedItemInfo> items, QString title);

Q_SIGNALS:
    void changed();

private:
    QList<SelectedItemInfo> _itemList;
    QString _title;
    int _selectedCount = 0;
};
