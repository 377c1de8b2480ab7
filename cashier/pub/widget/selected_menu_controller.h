#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

// The remote control of a SelectedMenu or a SelectedItemDropView: the page's controller sets or
// resets the shown text of the menu it is attached to, or replaces the checked texts of the
// drop-down. A later menu with the same controller takes it over; it is never
// detached, and does nothing while no menu is attached (or after its menu is gone).
class SelectedMenuController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool attached READ attached NOTIFY attachedChanged)
public:
    explicit SelectedMenuController(QObject *parent = nullptr);

    // Called by the menu when it starts. The menu has the property "shownText" and the function
    // "resetText()".
    Q_INVOKABLE void attach(QObject *menu);
    bool attached() const { return _menu != nullptr; }

    Q_INVOKABLE void setSelectedText(const QString &text);
    Q_INVOKABLE void reset();
    // The drop-down's checked texts become `texts` (the view has the property "selectedList").
    Q_INVOKABLE void setSelectedListText(const QStringList &texts);

Q_SIGNALS:
    void attachedChanged();

private:
    QPointer<QObject> _menu;
};
