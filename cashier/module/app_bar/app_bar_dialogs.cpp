/*
 * Defines the data-sync dialog, whose factory builds and initialises a controller for each
 * opening, and finds that controller again through the arguments of the open navigation entries.
 */
#include "module/app_bar/app_bar_dialogs.h"

#include "module/app_bar/progress_dialog_logic.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QVariant>

namespace AppBarDialogs {

const DialogKind<NoDialogInputs, void> synData{
    QStringLiteral("showSynDataDialog"), QStringLiteral("ProgressDialog"), {},
    [](const NoDialogInputs &) -> QObject * {
        auto *logic = new ProgressDialogLogic();
        logic->onInit(QVariant(true));
        return logic;
    }};

ProgressDialogLogic *openSynDataLogic()
{
    const QList<NavEntry> &stack = AppNavigator::instance().stack();
    // Searches from the end of the stack, where the newest entries are. A dialog with another kind
    // of controller fails the cast and is passed over.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (!it->dialog)
            continue;
        if (auto *logic = qobject_cast<ProgressDialogLogic *>(
                it->arguments.value(DialogKindBase::controllerProperty).value<QObject *>()))
            return logic;
    }
    return nullptr;
}

void add() { DialogRegistry::add(synData); }

} // namespace AppBarDialogs
