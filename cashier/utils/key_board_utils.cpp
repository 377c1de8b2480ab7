#include "utils/key_board_utils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>

void KeyBoardUtils::closeKeyBoard()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return;
    // Only an item that takes text input counts as an input field.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    focus->setProperty("focus", false);
    if (QInputMethod *im = QGuiApplication::inputMethod())
        im->hide();
}
