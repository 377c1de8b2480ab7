#pragma once

#include <QString>
#include <QCoro/QCoroTask>

class QMimeData;

// The system clipboard.
class ClipboardUtils {
public:
    static QCoro::Task<bool> setText(QString text);
    // Takes ownership of `data`. False (and a log line) when the clipboard did not take it.
    static QCoro::Task<bool> setData(QMimeData *data);
};
