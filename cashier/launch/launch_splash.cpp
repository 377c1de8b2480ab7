#include "launch/launch_splash.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

LaunchSplash::LaunchSplash(QString text) : _text(std::move(text))
{
    setObjectName(QStringLiteral("launchSplash"));
    setFlags(Qt::Window | Qt::FramelessWindowHint);
}

void LaunchSplash::paint(QPainter &painter, QSize size, const QString &text)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // As the splash page's text item lays it out: the item's natural size (the text's advance, the
    // height of its line in the fonts it is drawn in) centred in the window, the line on whole
    // pixels from the top as Qt Quick draws it.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(16);
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QSizeF box(metrics.horizontalAdvance(text), line.height());
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF((size.width() - box.width()) / 2, std::floor((size.height() - box.height()) / 2)));
}

void LaunchSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, size(), _text);
    if (!_shown) {
        _shown = true;
        // Queued: the picture is flushed to the screen when this handler returns.
        QTimer::singleShot(0, this, &LaunchSplash::firstFrameShown);
    }
}

void LaunchSplash::closeEvent(QCloseEvent *event) { event->ignore(); }

#include "moc_launch_splash.cpp"
