#include "qml_harness.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlProperty>
#include <QTest>
#include <QThread>
#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// Harnesses alive now, oldest first. A test may hold two at once (a page and a dialog stage): one
// handler serves them all, and the handler that was there before the first one gets every message.
std::vector<QmlHarness *> g_live;
QtMessageHandler g_outerHandler = nullptr;
// Whether the harness handler is in the chain of message handlers. A handler installed after it
// (a log capture) keeps it below itself and hands it every message, so it stays in the chain until
// it is on top again and can leave.
bool g_installed = false;

bool isQmlCategory(const char *category)
{
    if (!category)
        return false;
    const QByteArray c(category);
    return c == "qml" || c == "js" || c.startsWith("qt.qml") || c.startsWith("qt.quick");
}
} // namespace

QmlHarness::QmlHarness()
    : _engine(std::make_unique<QQmlEngine>())
{
    _engine->setOutputWarningsToStandardError(false);
    // Same import path as the program: the Cashier module's qmldir lies at qrc:/Cashier/.
    _engine->addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(_engine.get(), &QQmlEngine::warnings, _engine.get(),
                     [this](const QList<QQmlError> &list) {
                         for (const QQmlError &e : list)
                             _warnings << e.toString();
                     });
    if (!g_installed) {
        g_outerHandler = qInstallMessageHandler(&QmlHarness::messageHandler);
        g_installed = true;
    }
    g_live.push_back(this);
}

QmlHarness::~QmlHarness()
{
    // Views go before the engine that made them.
    if (_ownedWindow)
        _ownedWindow.reset();
    if (_root)
        delete _root.data();
    _engine.reset();
    std::erase(g_live, this);
    if (g_live.empty()) {
        const QtMessageHandler top = qInstallMessageHandler(g_outerHandler);
        if (top == &QmlHarness::messageHandler) {
            g_outerHandler = nullptr;
            g_installed = false;
        } else {
            // Another handler sits above: it stays, and the harness handler below it forwards.
            qInstallMessageHandler(top);
        }
    }
    for (const QString &w : std::as_const(_warnings))
        ADD_FAILURE() << "QML warning: " << w.toStdString();
}

void QmlHarness::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A warning cannot tell which engine made it: the youngest harness takes it.
    if (!g_live.empty() && type != QtDebugMsg && type != QtInfoMsg
        && (isQmlCategory(context.category) || (context.file && QByteArray(context.file).endsWith(".qml"))))
        g_live.back()->_warnings << text;
    if (g_outerHandler)
        g_outerHandler(type, context, text);
    else if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

void QmlHarness::setContextProperty(const QString &name, QObject *object)
{
    _engine->rootContext()->setContextProperty(name, object);
}

void QmlHarness::setContextProperty(const QString &name, const QVariant &value)
{
    _engine->rootContext()->setContextProperty(name, value);
}

bool QmlHarness::load(const QUrl &url)
{
    QQmlComponent component(_engine.get(), url, QQmlComponent::PreferSynchronous);
    return finishLoad(component);
}

bool QmlHarness::loadData(const QByteArray &qml, const QUrl &baseUrl)
{
    QQmlComponent component(_engine.get());
    component.setData(qml, baseUrl.isEmpty() ? QUrl(QStringLiteral("file:///harness/Inline.qml")) : baseUrl);
    return finishLoad(component);
}

bool QmlHarness::finishLoad(QQmlComponent &component)
{
    _errors.clear();
    if (component.isLoading())
        waitFor([&component] { return !component.isLoading(); }, 10000);
    if (component.isError()) {
        for (const QQmlError &e : component.errors())
            _errors << e.toString();
        return false;
    }
    QObject *object = component.createWithInitialProperties(_initialProperties, _engine->rootContext());
    if (!object) {
        for (const QQmlError &e : component.errors())
            _errors << e.toString();
        return false;
    }
    _root = object;
    if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        _window = window;
    } else if (auto *item = qobject_cast<QQuickItem *>(object)) {
        _ownedWindow = std::make_unique<QQuickWindow>();
        _window = _ownedWindow.get();
        _window->resize(_windowSize);
        item->setParentItem(_window->contentItem());
        if (item->width() <= 0 || item->height() <= 0)
            item->setSize(_windowSize);
    } else {
        _errors << QStringLiteral("root object is neither a Window nor an Item");
        return false;
    }
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window)) {
        _errors << QStringLiteral("window was not exposed");
        return false;
    }
    processEvents();
    return true;
}

namespace {
void collect(QObject *object, const QString &name, QList<QQuickItem *> &out, QSet<QObject *> &seen, bool firstOnly)
{
    if (!object || seen.contains(object) || (firstOnly && !out.isEmpty()))
        return;
    seen.insert(object);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, name, out, seen, firstOnly);
    }
    for (QObject *child : object->children())
        collect(child, name, out, seen, firstOnly);
}
} // namespace

QQuickItem *QmlHarness::find(const QString &name) const
{
    QList<QQuickItem *> out;
    QSet<QObject *> seen;
    if (_window)
        collect(_window->contentItem(), name, out, seen, true);
    if (out.isEmpty() && _root)
        collect(_root, name, out, seen, true);
    return out.isEmpty() ? nullptr : out.first();
}

QList<QQuickItem *> QmlHarness::findAll(const QString &name) const
{
    QList<QQuickItem *> out;
    QSet<QObject *> seen;
    if (_window)
        collect(_window->contentItem(), name, out, seen, false);
    if (_root)
        collect(_root, name, out, seen, false);
    return out;
}

QQuickItem *QmlHarness::findIn(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    QSet<QObject *> seen;
    if (root)
        for (QQuickItem *child : root->childItems())
            collect(child, name, out, seen, true);
    return out.isEmpty() ? nullptr : out.first();
}

void QmlHarness::scrollIntoView(QQuickItem *item)
{
    if (!item)
        return;
    // Positions are read once the pending layout pass has placed the rows.
    if (QQuickWindow *window = item->window(); window && QQuickTest::qIsPolishScheduled(window))
        QQuickTest::qWaitForPolish(window, 10000);
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        const QRectF shown = item->mapRectToItem(up, QRectF(0, 0, item->width(), item->height()));
        const qreal contentY = up->property("contentY").toReal();
        const qreal top = up->property("originY").toReal();
        const qreal last = top + std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
        qreal wanted = contentY;
        if (shown.bottom() > up->height())
            wanted += shown.bottom() - up->height();
        // Taller than the view: its top shows.
        if (const qreal newTop = shown.top() - (wanted - contentY); newTop < 0)
            wanted += newTop;
        wanted = std::clamp(wanted, top, last);
        if (wanted != contentY)
            up->setProperty("contentY", wanted);
    }
}

bool QmlHarness::click(const QString &name) { return click(find(name)); }

bool QmlHarness::click(QQuickItem *item)
{
    if (!item || !_window)
        return false;
    // The tap lands where the item is shown: a layout pass still pending (a Column placing its rows,
    // a popup taking the height of its content) runs before the frame that shows it, so it runs
    // before the tap too. Tapping earlier hits places nobody ever sees.
    if (QQuickTest::qIsPolishScheduled(_window) && !QQuickTest::qWaitForPolish(_window, 10000)) {
        ADD_FAILURE() << "the layout pass before a tap never ran";
        return false;
    }
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    processEvents();
    return true;
}

void QmlHarness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (_window)
        QTest::keyClick(_window, key, modifiers);
    processEvents();
}

bool QmlHarness::typeAndSubmit(QQuickItem *field, const QString &text)
{
    if (!field || !_window)
        return false;
    field->forceActiveFocus();
    for (const char ch : text.toLatin1())
        QTest::keyClick(_window, ch);
    pressKey(Qt::Key_Return);
    return true;
}

bool QmlHarness::typeText(QQuickItem *field, const QString &text)
{
    if (!field || !_window)
        return false;
    field->forceActiveFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(_window, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(_window, &release);
    }
    return true;
}

namespace {

// Something in or under `object` still on its way to rest: a finite animation (the parts of a
// group run as long as the group, whose own loops say whether it ends), a state transition or a
// popup's enter and exit, a Behavior on its way, a list still moving, a Loader or an Image still
// loading its source. Endless animations (spinners) never rest and are left out.
bool sceneStillMoving(QObject *object, QSet<QObject *> &seen)
{
    if (!object || seen.contains(object))
        return false;
    seen.insert(object);
    // Loading is 2 in both Loader.status and Image.status.
    constexpr int statusLoading = 2;
    if (object->inherits("QQuickAbstractAnimation")) {
        const bool partOfGroup = object->parent() && object->parent()->inherits("QQuickAnimationGroup");
        if (!partOfGroup && object->property("running").toBool() && object->property("loops").toInt() > 0)
            return true;
    } else if (object->inherits("QQuickBehavior")) {
        // A Behavior's animation does not show as running; the Behavior is at rest once its property
        // holds the value last written to it (none written yet: nothing to animate).
        const QQmlProperty target = object->property("targetProperty").value<QQmlProperty>();
        const QVariant goal = object->property("targetValue");
        if (object->property("enabled").toBool() && target.isValid() && goal.isValid() && target.read() != goal)
            return true;
    } else if (object->inherits("QQuickTransition")) {
        if (object->property("running").toBool())
            return true;
    } else if (object->inherits("QQuickLoader") || object->inherits("QQuickImageBase")) {
        if (object->property("status").toInt() == statusLoading)
            return true;
    } else if (object->inherits("QQuickFlickable") || object->inherits("QQuickPathView")) {
        if (object->property("moving").toBool())
            return true;
    }
    for (QObject *child : object->children())
        if (sceneStillMoving(child, seen))
            return true;
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            if (sceneStillMoving(child, seen))
                return true;
    return false;
}

} // namespace

bool QmlHarness::sceneAtRest() const
{
    QSet<QObject *> seen;
    return !sceneStillMoving(_window->contentItem(), seen) && !sceneStillMoving(_root, seen);
}

QImage QmlHarness::grab(const QString &pngPath)
{
    if (!_window)
        return {};
    // Pictures show the screen at rest; something that never rests holds the picture at most this
    // long (a case that must be at rest asks settleScene() first).
    waitFor([this] { return sceneAtRest(); }, 2000);
    QImage image = _window->grabWindow();
    if (!pngPath.isEmpty())
        image.save(pngPath, "PNG");
    return image;
}

void QmlHarness::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QmlHarness::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool QmlHarness::settleEvents()
{
    // A queue that still has work after this many passes is re-posting forever.
    constexpr int passLimit = 10000;
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    if (!dispatcher)
        return false;
    // A zero-time timer started while the dispatcher hands out timers need not be due on the very
    // next pass: the queue counts as dry after a few passes in a row with nothing to do.
    constexpr int idlePassesNeeded = 3;
    int idlePasses = 0;
    for (int pass = 0; pass < passLimit; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (dispatcher->processEvents(QEventLoop::AllEvents))
            idlePasses = 0;
        else if (++idlePasses == idlePassesNeeded)
            return true;
    }
    return false;
}

bool QmlHarness::settleScene(int timeoutMs)
{
    if (!_window)
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() <= timeoutMs) {
        if (settleEvents() && sceneAtRest()) {
            // One frame drawn after the scene came to rest: the polish, layout and image uploads
            // the last change asked for have happened; if that frame set something moving again
            // (a size now known starts a Behavior), the loop goes round.
            int frames = 0;
            const QMetaObject::Connection counting =
                QObject::connect(_window, &QQuickWindow::frameSwapped, _window, [&frames] { ++frames; });
            _window->update();
            const bool drawn = waitFor([&frames] { return frames > 0; },
                                       std::max<int>(0, timeoutMs - int(elapsed.elapsed())));
            QObject::disconnect(counting);
            if (!drawn)
                return false;
            if (settleEvents() && sceneAtRest())
                return true;
        }
        QTest::qWait(5);
    }
    return false;
}

QStringList QmlHarness::takeWarnings()
{
    QStringList out;
    out.swap(_warnings);
    return out;
}

QStringList QmlHarness::warnings() const { return _warnings; }
