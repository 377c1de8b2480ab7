#include "global/app_update/windows_update_progress_controller.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

WindowsUpdateProgressController::WindowsUpdateProgressController(QObject *parent)
    : QObject(parent)
{
}

void WindowsUpdateProgressController::updateProgressValue(double value, const QString &message)
{
    if (_disposed)
        return;
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    const bool progressMoved = clamped != _progress;
    const bool messageMoved = message != _message;
    _progress = clamped;
    _message = message;
    if (progressMoved)
        Q_EMIT progressChanged();
    if (messageMoved)
        Q_EMIT messageChanged();
}

void WindowsUpdateProgressController::dispose()
{
    _disposed = true;
}

QString WindowsUpdateProgressController::percentText() const
{
    return percentText(_progress);
}

QString WindowsUpdateProgressController::percentText(double progress)
{
    return QString::number(progress * 100.0, 'f', 1) + QLatin1Char('%');
}

#include "moc_windows_update_progress_controller.cpp"
