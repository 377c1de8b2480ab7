/*
 * Defines the update dialog as a constant that callers present directly, while add() enters that
 * same constant in the dialog registry.
 */
#include "global/shell_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace ShellDialogs {

const DialogKind<UpdateVersionInputs, void> updateVersion{
    QStringLiteral("showUpdateVersionDialog"), QStringLiteral("UpdateManagerDialog"),
    {.mechanism = DialogMechanism::contextDialog, .waits = false}};

void add() { DialogRegistry::add(updateVersion); }

} // namespace ShellDialogs

#include "moc_shell_dialogs.cpp"
