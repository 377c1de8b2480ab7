#include "launch/launch_splash.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace {
QFont splashFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(16);
    return font;
}

// The text's line laid out as the splash page's text item lays it out, and where it stands: the
// item's natural size (the text's advance, the height of its line in the fonts it is drawn in)
// centred in the window, the line on whole pixels from the top as Qt Quick draws it.
struct SplashLine {
    QTextLayout layout;
    QPointF origin;
    QSizeF box;
};

void layOut(SplashLine &line, QSize size, const QString &text)
{
    const QFont font = splashFont();
    line.layout.setText(text);
    line.layout.setFont(font);
    line.layout.beginLayout();
    QTextLine first = line.layout.createLine();
    first.setPosition(QPointF(0, 0));
    line.layout.endLayout();
    line.box = QSizeF(QFontMetricsF(font).horizontalAdvance(text), first.height());
    line.origin = QPointF((size.width() - line.box.width()) / 2, std::floor((size.height() - line.box.height()) / 2));
}

// The part of the window the line draws on: its box, widened to whole pixels and by a margin of a
// line's height for the glyphs' overhang (italics, antialiasing).
QRect areaOf(const SplashLine &line, QSize size)
{
    const qreal margin = std::ceil(line.box.height());
    const QRect area = QRectF(line.origin, line.box).adjusted(-margin, -margin, margin, margin).toAlignedRect();
    return area.intersected(QRect(QPoint(0, 0), size));
}

// The white within `area` and the part of the line inside it.
void drawLine(QPainter &painter, const SplashLine &line, QRect area)
{
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    painter.setPen(Qt::black);
    line.layout.draw(&painter, line.origin);
}
} // namespace

LaunchSplash::LaunchSplash(QString text) : _text(std::move(text)), _store(this)
{
    setObjectName(QStringLiteral("launchSplash"));
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setSurfaceType(QSurface::RasterSurface);
}

void LaunchSplash::paint(QPainter &painter, QSize size, const QString &text)
{
    SplashLine line;
    layOut(line, size, text);
    drawLine(painter, line, QRect(QPoint(0, 0), size));
}

QRect LaunchSplash::textArea(QSize size, const QString &text)
{
    SplashLine line;
    layOut(line, size, text);
    return areaOf(line, size);
}

bool LaunchSplash::setServerBackground()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return false;
    const auto window = static_cast<xcb_window_t>(winId());
    // The white of the display's screen: an opaque window of Qt's has that screen's own visual.
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem)
        return false;
    const quint32 white = it.data->white_pixel;
    const xcb_void_cookie_t done = xcb_change_window_attributes_checked(connection, window, XCB_CW_BACK_PIXEL, &white);
    if (xcb_generic_error_t *error = xcb_request_check(connection, done)) {
        std::free(error);
        return false;
    }
    return true;
}

void LaunchSplash::closeEvent(QCloseEvent *event) { event->ignore(); }

void LaunchSplash::exposeEvent(QExposeEvent *)
{
    if (isExposed())
        render();
}

void LaunchSplash::showEvent(QShowEvent *event)
{
    // Before the window is mapped, so that the server paints it white from the first moment.
    if (!_serverBackground)
        _serverBackground = setServerBackground();
    QWindow::showEvent(event);
}

void LaunchSplash::render()
{
    if (!isExposed())
        return;
    const QRect whole(QPoint(0, 0), size());
    if (_store.size() == size() && !_lastDrawn.isNull()) {
        // Exposed again at the same size (the server's second expose after mapping, a window that
        // covered it gone): the picture is still in the backing store.
        _store.flush(_lastDrawn);
        return;
    }
    SplashLine line;
    layOut(line, size(), _text);
    QRect area = _serverBackground ? areaOf(line, size()) : whole;
    // After a resize the server keeps what was drawn where it was: the old text is painted over.
    if (_serverBackground && !_lastDrawn.isNull())
        area = area.united(_lastDrawn).intersected(whole);
    _store.resize(size());
    _store.beginPaint(area);
    {
        QPainter painter(_store.paintDevice());
        drawLine(painter, line, area);
    }
    _store.endPaint();
    _store.flush(area);
    const bool first = _lastDrawn.isNull();
    _lastDrawn = area;
    if (first) {
        // Queued: the signal's listeners run after the frame has gone to the screen.
        QTimer::singleShot(0, this, &LaunchSplash::firstFrameShown);
    }
}

#include "moc_launch_splash.cpp"
