#pragma once

// The arrow paging of a horizontal strip of bills, shared by the bill switcher of the pay page and
// the bill pane of the split editor: a can-go-back and a can-go-forward flag kept from the strip's
// scroll position, and the offsets the arrows page to by a step that is a share of the window
// width. The view animates to the offsets; a negative answer means "do not scroll".

#include <QObject>
#include <QQmlEngine>

class BillStripPaging : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The share of the window's logical width that one page moves (194/1080 for the switcher,
    // 695/1080 for the editor).
    Q_PROPERTY(double stepFraction READ stepFraction WRITE setStepFraction NOTIFY stepChanged)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY stepChanged)
    Q_PROPERTY(double step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool canBack READ canBack NOTIFY flagsChanged)
    Q_PROPERTY(bool canForward READ canForward NOTIFY flagsChanged)
public:
    static constexpr double switcherFraction = 194.0 / 1080.0;
    static constexpr double editorFraction = 695.0 / 1080.0;
    // Card width without margins and the card's place in the strip, in design units.
    static constexpr double cardWidth = 260;
    static constexpr double cardExtent = 260 + 5;

    explicit BillStripPaging(QObject *parent = nullptr) : QObject(parent) {}

    double stepFraction() const { return _fraction; }
    void setStepFraction(double fraction);
    double windowWidth() const { return _windowWidth; }
    void setWindowWidth(double width);
    double step() const { return _windowWidth * _fraction; }
    bool canBack() const { return _canBack; }
    bool canForward() const { return _canForward; }

    // After the first frame: the forward arrow lights when the strip can scroll.
    Q_INVOKABLE void started(double maxExtent);
    // On every change of the strip's offset.
    Q_INVOKABLE void scrolled(double offset, double minExtent, double maxExtent);
    Q_INVOKABLE double nextTarget(double offset, double minExtent, double maxExtent) const;
    Q_INVOKABLE double previousTarget(double offset, double minExtent, double maxExtent) const;
    // Bringing card `index` of `count` into view; `unit` is one design unit in pixels. May clear
    // the forward flag (the strip already shows its end) and then answers -1.
    Q_INVOKABLE double centreTarget(int index, int count, double offset, double unit);

Q_SIGNALS:
    void stepChanged();
    void flagsChanged();

private:
    double _fraction = editorFraction;
    double _windowWidth = 0;
    bool _canBack = false;
    bool _canForward = false;
};
