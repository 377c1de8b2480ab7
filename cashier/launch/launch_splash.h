#pragma once

#include <QBackingStore>
#include <QString>
#include <QWindow>

class QPainter;

// The first stage's splash: the look of the splash page (white, its text in the middle at 16 pt)
// drawn by Qt's raster painter, without the QML stack, until the main window has drawn its own.
// Only the main window ends the program: a close request is refused, and the main window hides
// the splash once it has drawn.
//
// On X11 the display server paints the white itself (the window's background pixel) and the
// program draws and sends only the text's box: a full-screen picture would be written, faulted in
// and copied to the server first, the largest part of the time before the splash is seen.
class LaunchSplash : public QWindow {
    Q_OBJECT
public:
    explicit LaunchSplash(QString text);

    // Draws the splash into `painter` over `size` (the window, a test's picture).
    static void paint(QPainter &painter, QSize size, const QString &text);
    // The part of a window of `size` that `paint` draws on more than the white: the text's box,
    // widened to whole pixels and a margin for the glyphs' overhang.
    static QRect textArea(QSize size, const QString &text);
    // What the last frame drew and sent: the text's box when the server paints the white, the
    // whole window otherwise.
    QRect lastDrawnArea() const { return _lastDrawn; }

Q_SIGNALS:
    // The first picture has been drawn and handed to the screen.
    void firstFrameShown();

protected:
    void exposeEvent(QExposeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void render();
    // On X11: asks the server to paint the window white wherever nothing was drawn.
    bool setServerBackground();

    QString _text;
    QBackingStore _store;
    QRect _lastDrawn;
    bool _serverBackground = false;
};
