#pragma once

#include <QRasterWindow>
#include <QString>

class QPainter;

// The first stage's splash: the look of the splash page (white, its text in the middle at 16 pt)
// drawn by Qt's raster painter, without the QML stack, until the main window has drawn its own.
// Only the main window ends the program: a close request is refused, and the main window hides
// the splash once it has drawn.
class LaunchSplash : public QRasterWindow {
    Q_OBJECT
public:
    explicit LaunchSplash(QString text);

    // Draws the splash into `painter` over `size` (the window, a test's picture).
    static void paint(QPainter &painter, QSize size, const QString &text);

Q_SIGNALS:
    // The first picture has been drawn and handed to the screen.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString _text;
    bool _shown = false;
};
