#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlComponent;

// Loads one QML view offscreen for a test. The test hands in context properties and initial
// properties (fake controllers), finds items by objectName, clicks them, grabs a PNG and waits
// for conditions. Every QML warning seen while the harness lives is a test failure, reported when
// the harness is destroyed, unless the test took it with takeWarnings(); so is, in a flow through
// the program's wiring, the unset-seam line of a seam first used on its default meanwhile
// (UnsetSeamLog).
class QmlHarness {
public:
    QmlHarness();
    ~QmlHarness();
    QmlHarness(const QmlHarness &) = delete;
    QmlHarness &operator=(const QmlHarness &) = delete;

    QQmlEngine &engine() { return *_engine; }

    // Must be called before load().
    void setContextProperty(const QString &name, QObject *object);
    void setContextProperty(const QString &name, const QVariant &value);
    void setInitialProperties(const QVariantMap &properties) { _initialProperties = properties; }
    // Size of the window made around a root Item (default 1080 x 608, the design size).
    void setWindowSize(QSize size) { _windowSize = size; }

    // Loads the view at `url` (qrc:/..., file:/...). A root Window is used as is; a root Item is
    // put into a window of its own. The window is shown and exposed. Returns false (with the
    // errors kept in lastErrors()) when the component fails.
    bool load(const QUrl &url);
    // Loads a QML text (for small views made inside a test); `baseUrl` resolves relative imports.
    bool loadData(const QByteArray &qml, const QUrl &baseUrl = QUrl());

    QStringList lastErrors() const { return _errors; }
    QObject *rootObject() const { return _root; }
    QQuickWindow *window() const { return _window; }

    // The first item (depth first, through visual children and QObject children) whose
    // objectName is `name`; nullptr when none.
    QQuickItem *find(const QString &name) const;
    // Every item named `name`.
    QList<QQuickItem *> findAll(const QString &name) const;
    // The first item named `name` inside `root` (not `root` itself); nullptr when none. For rows
    // whose parts share names with the other rows' parts.
    static QQuickItem *findIn(QQuickItem *root, const QString &name);

    // Scrolls every vertically scrolling list or page around `item` (innermost first) as far as
    // needed for the whole item to show, as a cashier scrolls to a row before tapping it.
    static void scrollIntoView(QQuickItem *item);
    // Left click at the centre of the item named `name`; false when it is missing or invisible.
    bool click(const QString &name);
    bool click(QQuickItem *item);
    // Presses and releases one key on the window.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives `field` the focus, types `text` (Latin-1 keys, as a scanner does) and presses Return;
    // false when the field is missing.
    bool typeAndSubmit(QQuickItem *field, const QString &text);
    // Gives `field` the focus and types `text` one key at a time, as a keyboard does (any letter,
    // Chinese included, travels as the key's text); false when the field is missing.
    bool typeText(QQuickItem *field, const QString &text);

    // Grabs the window once its finite animations have ended. With a non-empty path the picture is
    // also written there as PNG.
    QImage grab(const QString &pngPath = QString());

    // Processes events until `condition` holds or `timeoutMs` of wall time passed (for rendering
    // and queued work, never for waiting out the program's own timers: use FakeClock for those).
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);
    void processEvents();
    // Drains this thread's event queue: posted events, deferred deletes and due (zero-time) timers,
    // until a pass finds nothing left to do. For "nothing more happens" checks: whatever the last
    // step queued has run, without waiting out a time. False when the queue never runs dry
    // (something posts again on every pass).
    [[nodiscard]] static bool settleEvents();
    // Waits until the scene is at rest and drawn: the event queue drained, no finite animation,
    // transition or flick running, no Loader or Image still loading, and a frame rendered after
    // that, so the polish and layout the last change asked for are done. For pictures and for
    // assertions on what is drawn. False when the scene is not at rest within `timeoutMs`.
    [[nodiscard]] bool settleScene(int timeoutMs = 10000);
    // The same for a window the harness did not load (the program's own main window), with its
    // root object.
    [[nodiscard]] static bool settleWindow(QQuickWindow *window, QObject *root, int timeoutMs = 10000);

    // Warnings seen so far; they no longer fail the test.
    QStringList takeWarnings();
    QStringList warnings() const;

private:
    bool finishLoad(QQmlComponent &component);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    std::unique_ptr<QQmlEngine> _engine;
    QVariantMap _initialProperties;
    QSize _windowSize{1080, 608};
    QPointer<QObject> _root;
    // Nothing in the window or under the root still on its way to rest (see settleScene()).
    bool sceneAtRest() const;
    static bool sceneAtRestIn(QQuickWindow *window, QObject *root);
    QPointer<QQuickWindow> _window;
    std::unique_ptr<QQuickWindow> _ownedWindow;
    QStringList _errors;
    QStringList _warnings;
};
