#include "qml_harness.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlProperty>
#include <QTest>
#include <QThread>
#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

bool isUnsetSeamCategory(const char *category) { return category && qstrcmp(category, "cashier.unsetSeam") == 0; }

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
    // A warning cannot tell which engine made it: the youngest harness takes it. A seam used while
    // still on its default ("未安装: <seam>，使用默认实现") fails a flow as a QML warning does.
    if (!g_live.empty() && type != QtDebugMsg && type != QtInfoMsg
        && (isQmlCategory(context.category) || isUnsetSeamCategory(context.category)
            || (context.file && QByteArray(context.file).endsWith(".qml"))))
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

// The objects one walk over the scene has met, so that an item reached both as a visual child and
// as a QObject child is looked at once. The scene is walked on every poll of a wait; its table is
// kept from walk to walk and emptied by moving to the next generation, so that a walk neither
// allocates nor clears.
class QmlHarnessSeenObjects {
public:
    // Starts a walk; a walk begun while another runs (a property read that walks) gets a table of
    // its own.
    static QmlHarnessSeenObjects &begin(std::unique_ptr<QmlHarnessSeenObjects> &spare)
    {
        static QmlHarnessSeenObjects shared;
        QmlHarnessSeenObjects &seen = shared._inUse ? *(spare = std::make_unique<QmlHarnessSeenObjects>()) : shared;
        seen._inUse = true;
        if (++seen._generation == 0) {
            std::fill(seen._stamps.begin(), seen._stamps.end(), 0u);
            seen._generation = 1;
        }
        seen._count = 0;
        return seen;
    }
    void end() { _inUse = false; }
    // True when `object` had not been met in this walk.
    bool insert(const QObject *object)
    {
        if ((_count + 1) * 2 > _keys.size())
            grow();
        const size_t mask = _keys.size() - 1;
        for (size_t i = slotOf(object) & mask;; i = (i + 1) & mask) {
            if (_stamps[i] != _generation) {
                _stamps[i] = _generation;
                _keys[i] = object;
                ++_count;
                return true;
            }
            if (_keys[i] == object)
                return false;
        }
    }

private:
    static size_t slotOf(const QObject *object)
    {
        auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
        v ^= v >> 33;
        v *= 0xff51afd7ed558ccdULL;
        v ^= v >> 33;
        return size_t(v);
    }
    void grow()
    {
        std::vector<const QObject *> keys;
        std::vector<std::uint32_t> stamps;
        keys.swap(_keys);
        stamps.swap(_stamps);
        const size_t size = std::max<size_t>(1024, keys.size() * 2);
        _keys.assign(size, nullptr);
        _stamps.assign(size, 0u);
        _count = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (stamps[i] == _generation)
                insert(keys[i]);
    }
    std::vector<const QObject *> _keys;
    std::vector<std::uint32_t> _stamps;
    std::uint32_t _generation = 0;
    size_t _count = 0;
    bool _inUse = false;
};

// One walk's table, given back when the walk ends however it ends.
class QmlHarnessWalk {
public:
    QmlHarnessWalk() : _seen(QmlHarnessSeenObjects::begin(_spare)) {}
    ~QmlHarnessWalk() { _seen.end(); }
    QmlHarnessWalk(const QmlHarnessWalk &) = delete;
    QmlHarnessWalk &operator=(const QmlHarnessWalk &) = delete;
    bool firstVisit(const QObject *object) { return _seen.insert(object); }

private:
    std::unique_ptr<QmlHarnessSeenObjects> _spare;
    QmlHarnessSeenObjects &_seen;
};

void collect(QObject *object, const QString &name, QList<QQuickItem *> &out, QmlHarnessWalk &walk, bool firstOnly)
{
    if (!object || (firstOnly && !out.isEmpty()) || !walk.firstVisit(object))
        return;
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        if (item->objectName() == name)
            out << item;
        // Kept const: a loop over the returned copy itself would detach it, copying the list.
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, name, out, walk, firstOnly);
    }
    for (QObject *child : object->children())
        collect(child, name, out, walk, firstOnly);
}
} // namespace

QQuickItem *QmlHarness::find(const QString &name) const
{
    QList<QQuickItem *> out;
    QmlHarnessWalk walk;
    if (_window)
        collect(_window->contentItem(), name, out, walk, true);
    if (out.isEmpty() && _root)
        collect(_root, name, out, walk, true);
    return out.isEmpty() ? nullptr : out.first();
}

QList<QQuickItem *> QmlHarness::findAll(const QString &name) const
{
    QList<QQuickItem *> out;
    QmlHarnessWalk walk;
    if (_window)
        collect(_window->contentItem(), name, out, walk, false);
    if (_root)
        collect(_root, name, out, walk, false);
    return out;
}

QQuickItem *QmlHarness::findIn(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    QmlHarnessWalk walk;
    if (root) {
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children)
            collect(child, name, out, walk, true);
    }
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

// The Qt Quick classes whose objects can be on their way to rest, found through their meta-objects:
// an object's class is told by comparing the meta-objects of its class and its bases with these,
// which is what QObject::inherits() answers by comparing names at every level.
class QmlHarnessMovingKinds {
public:
    enum Kind { None, Animation, Behavior, Transition, Loading, Moving };

    // Qt Quick registers its types (and with them these meta-types) when a scene first imports it;
    // looked up again before each walk until all are known.
    void resolve()
    {
        if (_resolved)
            return;
        bool all = true;
        for (Class &c : _classes) {
            if (!c.meta)
                c.meta = QMetaType::fromName(QByteArray(c.name) + '*').metaObject();
            all = all && c.meta;
        }
        if (!_group)
            _group = QMetaType::fromName("QQuickAnimationGroup*").metaObject();
        _resolved = all && _group;
    }
    Kind kindOf(const QObject *object) const
    {
        for (const QMetaObject *mo = object->metaObject(); mo; mo = mo->superClass()) {
            for (const Class &c : _classes) {
                if (c.meta ? c.meta == mo : std::strcmp(mo->className(), c.name) == 0)
                    return c.kind;
            }
        }
        return None;
    }
    bool isAnimationGroup(const QObject *object) const
    {
        return _group ? _group->cast(object) != nullptr : object->inherits("QQuickAnimationGroup");
    }

private:
    struct Class {
        const char *name;
        Kind kind;
        const QMetaObject *meta;
    };
    // Walking up from an object's class, the first of these met tells its kind: none of the first
    // seven derives from another, and an item that is none of them ends the walk at QQuickItem.
    Class _classes[8] = {
        {"QQuickAbstractAnimation", Animation, nullptr}, {"QQuickBehavior", Behavior, nullptr},
        {"QQuickTransition", Transition, nullptr},       {"QQuickLoader", Loading, nullptr},
        {"QQuickImageBase", Loading, nullptr},           {"QQuickFlickable", Moving, nullptr},
        {"QQuickPathView", Moving, nullptr},             {"QQuickItem", None, nullptr},
    };
    const QMetaObject *_group = nullptr;
    bool _resolved = false;
};

QmlHarnessMovingKinds &movingKinds()
{
    static QmlHarnessMovingKinds kinds;
    return kinds;
}

// Something in or under `object` still on its way to rest: a finite animation (the parts of a
// group run as long as the group, whose own loops say whether it ends), a state transition or a
// popup's enter and exit, a Behavior on its way, a list still moving, a Loader or an Image still
// loading its source. Endless animations (spinners) never rest and are left out.
bool sceneStillMoving(QObject *object, QmlHarnessWalk &walk)
{
    if (!object || !walk.firstVisit(object))
        return false;
    // Loading is 2 in both Loader.status and Image.status.
    constexpr int statusLoading = 2;
    const QmlHarnessMovingKinds &kinds = movingKinds();
    switch (kinds.kindOf(object)) {
    case QmlHarnessMovingKinds::Animation: {
        const bool partOfGroup = object->parent() && kinds.isAnimationGroup(object->parent());
        if (!partOfGroup && object->property("running").toBool() && object->property("loops").toInt() > 0)
            return true;
        break;
    }
    case QmlHarnessMovingKinds::Behavior: {
        // A Behavior's animation does not show as running; the Behavior is at rest once its property
        // holds the value last written to it (none written yet: nothing to animate).
        const QQmlProperty target = object->property("targetProperty").value<QQmlProperty>();
        const QVariant goal = object->property("targetValue");
        if (object->property("enabled").toBool() && target.isValid() && goal.isValid() && target.read() != goal)
            return true;
        break;
    }
    case QmlHarnessMovingKinds::Transition:
        if (object->property("running").toBool())
            return true;
        break;
    case QmlHarnessMovingKinds::Loading:
        if (object->property("status").toInt() == statusLoading)
            return true;
        break;
    case QmlHarnessMovingKinds::Moving:
        if (object->property("moving").toBool())
            return true;
        break;
    case QmlHarnessMovingKinds::None:
        break;
    }
    for (QObject *child : object->children())
        if (sceneStillMoving(child, walk))
            return true;
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            if (sceneStillMoving(child, walk))
                return true;
    }
    return false;
}

} // namespace

bool QmlHarness::sceneAtRest() const { return sceneAtRestIn(_window, _root); }

bool QmlHarness::sceneAtRestIn(QQuickWindow *window, QObject *root)
{
    movingKinds().resolve();
    QmlHarnessWalk walk;
    return !sceneStillMoving(window->contentItem(), walk) && !sceneStillMoving(root, walk);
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

bool QmlHarness::settleScene(int timeoutMs) { return _window && settleWindow(_window, _root, timeoutMs); }

bool QmlHarness::settleWindow(QQuickWindow *window, QObject *root, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() <= timeoutMs) {
        if (settleEvents() && sceneAtRestIn(window, root)) {
            // One frame drawn after the scene came to rest: the polish, layout and image uploads
            // the last change asked for have happened; if that frame set something moving again
            // (a size now known starts a Behavior), the loop goes round.
            int frames = 0;
            const QMetaObject::Connection counting =
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
            window->update();
            const bool drawn = waitFor([&frames] { return frames > 0; },
                                       std::max<int>(0, timeoutMs - int(elapsed.elapsed())));
            QObject::disconnect(counting);
            if (!drawn)
                return false;
            if (settleEvents() && sceneAtRestIn(window, root))
                return true;
        }
        // Something still moves: looked at again once the animations have ticked (they advance once
        // a frame), not sooner, since each look walks the whole scene.
        QTest::qWait(16);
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
