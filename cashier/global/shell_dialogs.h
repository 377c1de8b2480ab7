#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QString>

// The shell's dialogs.
namespace ShellDialogs {

// A new version: what it brings, where it comes from, and whether only the download is offered.
struct UpdateVersionInputs {
    Q_GADGET
    Q_PROPERTY(QString updateDesc MEMBER updateDesc)
    Q_PROPERTY(QString newUrl MEMBER newUrl)
    Q_PROPERTY(bool forceUpdate MEMBER forceUpdate)
public:
    QString updateDesc;
    QString newUrl;
    bool forceUpdate = false;
};

// Returns its handle at once; it closes with true when the download started.
extern const DialogKind<UpdateVersionInputs, void> updateVersion;

void add();

} // namespace ShellDialogs
