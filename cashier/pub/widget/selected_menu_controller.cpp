#include "selected_menu_controller.h"

#include <QMetaObject>

SelectedMenuController::SelectedMenuController(QObject *parent) : QObject(parent) {}

void SelectedMenuController::attach(QObject *menu)
{
    _menu = menu;
    Q_EMIT attachedChanged();
}

void SelectedMenuController::setSelectedText(const QString &text)
{
    if (_menu)
        _menu->setProperty("shownText", text);
}

void SelectedMenuController::reset()
{
    if (_menu)
        QMetaObject::invokeMethod(_menu, "resetText");
}

void SelectedMenuController::setSelectedListText(const QStringList &texts)
{
    if (_menu)
        _menu->setProperty("selectedList", texts);
}

#include "moc_selected_menu_controller.cpp"
