#pragma once

#include <QObject>
#include <QQmlEngine>

// Sizes of the screens are design units of a design 1080 units wide. The factor is the window's
// logical width divided by 1080 and is the same for widths, heights and font sizes. The root
// view reports its width here.
class ScreenScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal factor READ factor NOTIFY factorChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY factorChanged)
public:
    static constexpr qreal designWidth = 1080.0;

    static ScreenScale &instance();
    static ScreenScale *create(QQmlEngine *, QJSEngine *);

    qreal factor() const { return _windowWidth / designWidth; }
    qreal windowWidth() const { return _windowWidth; }
    // A width of zero or less is ignored (a window not laid out yet).
    void setWindowWidth(qreal width);

    // A design size at the current factor.
    static qreal scaled(qreal designUnits) { return designUnits * instance().factor(); }
    Q_INVOKABLE qreal w(qreal designUnits) const { return designUnits * factor(); }

Q_SIGNALS:
    void factorChanged();

private:
    // Made only through instance(): a default-constructible singleton would make QML build its own
    // copy instead of calling create(), and that copy never hears the window's width.
    ScreenScale() = default;
    qreal _windowWidth = designWidth;
};
