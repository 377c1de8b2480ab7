#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QPointer>

class WindowsUpdateProgressController;

// One shown progress dialog and the controller it listens to.
struct UpdateProgress {
    DialogHandle handle;
    QPointer<WindowsUpdateProgressController> controller;
};

// The progress dialog of the update download: modal, half-black barrier, closed neither by a tap
// outside nor by Esc.
class WindowsUpdateProgressDialog {
public:
    // Opens the dialog at 0 with the downloading message. Its controller lives as long as the
    // dialog; with no root view the controller is made all the same (and released by dismiss).
    static UpdateProgress show();
    // Closes the dialog of `progress` when it is still open.
    static void dismiss(const UpdateProgress &progress);
};
