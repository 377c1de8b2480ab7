/*
 * Puts text or other data on the clipboard and confirms it by reading the text back; setText()
 * wraps its text and goes through setData().
 */
#include "utils/clipboard_utils.h"

#include "pub/log/log_work.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QCoro::Task<bool> ClipboardUtils::setText(QString text)
{
    auto *data = new QMimeData();
    data->setText(text);
    co_return co_await setData(data);
}

QCoro::Task<bool> ClipboardUtils::setData(QMimeData *data)
{
    // A clipboard exists only under a QGuiApplication; a console program takes the failure path.
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    if (!clipboard) {
        delete data;
        LogWork::writeLog(QStringLiteral("Failed to set clipboard data: no clipboard"), LogErrorType::netError);
        co_return false;
    }
    // Read before the hand-over, since the clipboard owns the data afterwards and may delete it.
    const QString text = data ? data->text() : QString();
    clipboard->setMimeData(data);
    const bool ok = clipboard->text() == text;
    if (!ok)
        LogWork::writeLog(QStringLiteral("Failed to set clipboard data: the clipboard did not take it"),
                          LogErrorType::netError);
    co_return ok;
}
