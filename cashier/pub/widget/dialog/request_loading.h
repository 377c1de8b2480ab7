#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QUrl>

// The small spinner that the request function shows while a server call runs: at most one for
// the whole program. A second showLoading while one is shown is ignored and hands out the shown
// spinner's handle, so the first hideLoading of any of those requests closes it. Hiding closes the
// spinner by its handle: a dialog opened above it stays, and a stale handle closes nothing.
class RequestLoading {
public:
    RequestLoading() = delete;

    // The handle of the spinner (shown now or already), or an invalid one when there is no
    // navigation context yet.
    static DialogHandle showLoading(bool barrierDismissible = true);
    // Closes the spinner of `handle` if it is the one shown. False when nothing was closed.
    static bool hideLoading(const DialogHandle &handle);
    // Closes the shown spinner, if any.
    static bool hideLoading();

    static bool isShown();
    static DialogHandle shownHandle();
    // The spinner size in logical pixels: 120 on a window wider than 1024, else 50; worked out on
    // first use.
    static int width();
    static int widthFor(qreal windowWidth);
    static QUrl viewUrl();
};
