#include "module/scanner/qr_scanner_listener.h"

#include "module/scanner/scan_event_bus.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "utils/app_clock.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace {
void scanLog(const QString &text) { LogWork::writeLog(text, LogErrorType::scanCode); }

QString listenerErrorText(const std::exception &e) { return QString::fromUtf8(e.what()); }

// A key whose text holds a control character (Esc sends "\x1b" on X, Ctrl with a letter sends its
// control code) is a command to the window, not a character of a code: only Return, Enter, Tab and
// Backspace, which a scanner sends, are read as scan input.
bool carriesAControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t')
            && c != QLatin1Char('\b'))
            return true;
    return false;
}

bool isTextEditor(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// A field that hides what is typed into it (a password, a PIN): TextInput's echoMode other than
// Normal (0).
bool isHiddenTextField(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem())
        if (it->inherits("QQuickTextInput"))
            return it->property("echoMode").toInt() != 0;
    return false;
}
} // namespace

QrScannerListener::QrScannerListener(QObject *parent) : QObject(parent), _bus(&ScanEventBus::instance())
{
    try {
        if (!QCoreApplication::instance())
            throw std::runtime_error("no application");
        QCoreApplication::instance()->installEventFilter(this);
        scanLog(QStringLiteral("QrScannerListener初始化成功，扫描间隔: %1ms").arg(scanIntervalMs));
    } catch (const std::exception &e) {
        scanLog(QStringLiteral("QrScannerListener初始化失败: ") + listenerErrorText(e));
    }
}

QrScannerListener::~QrScannerListener()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

QMetaObject::Connection QrScannerListener::subscribe(QObject *context, std::function<void(const QString &)> callback)
{
    return _bus->subscribe(context, std::move(callback));
}

bool QrScannerListener::idleTimerActive() const { return _idleTimer && _idleTimer->isActive(); }

bool QrScannerListener::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key event reaches the window first and then, through the same filter, the focused item:
    // only the window's delivery counts, so that each key counts once.
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || window->parent())
        return false;
    _window = window;
    return _handleKeyEvent(static_cast<QKeyEvent *>(event));
}

bool QrScannerListener::_handleKeyEvent(QKeyEvent *event)
{
    if (!CommonDataManager::instance().isLogin())
        return false;
    try {
        const QEvent::Type wanted = ShopManager::instance().useFrontCamera() ? QEvent::KeyRelease : QEvent::KeyPress;
        if (event->type() != wanted || event->isAutoRepeat())
            return false;
        const std::optional<QString> label = _getKeyLabel(event);
        // Passed on whole: the focused item decides, and a burst under way goes on around it.
        if (!label || carriesAControlCharacter(*label))
            return false;
        const FocusedInput focused = _focusedInput();
        // Keys belong to the field they were typed in: when the focus has moved since the burst
        // began, what was held is dropped and this key begins a new burst where it lands.
        if (!_buffer.isEmpty() && _focusItem() != _burstItem.data())
            _dropBurst();
        if (focused == FocusedInput::hidden) {
            // What is typed into a password field stays in it: nothing is gathered or logged.
            _dropBurst();
            return false;
        }
        const bool ends = *label == QLatin1String("\n") || *label == QLatin1String("\r");
        const qint64 nowMs = AppClock::monotonicMs();
        const bool slow = !_buffer.isEmpty() && nowMs - _lastKeyMs > scannerKeyGapMs;
        _lastKeyMs = nowMs;
        if (focused == FocusedInput::text && slow) {
            // A person typing into a field: what came before was the field's alone, and a key
            // typed now can at most begin a scanner's burst.
            _dropBurst();
            if (ends)
                return false;
        }
        _cancelIdleTimer();
        if (ends) {
            _completeScan();
        } else if (*label == QLatin1String("\b")) {
            _handleBackspace();
        } else if (_buffer.size() >= maxLength) {
            scanLog(QStringLiteral("扫码长度超限，忽略输入"));
        } else {
            if (_buffer.isEmpty()) {
                _burstItem = _focusItem();
                _burstInput = focused;
            }
            _buffer += *label;
            _startIdleTimer();
        }
        return focused == FocusedInput::none;
    } catch (const std::exception &e) {
        scanLog(QStringLiteral("处理键盘事件时发生错误: ") + listenerErrorText(e));
        return false;
    }
}

std::optional<QString> QrScannerListener::_getKeyLabel(QKeyEvent *event)
{
    try {
        if (!event->text().isEmpty())
            return event->text();
        const int key = event->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return)
            return QStringLiteral("\n");
        // Keys that carry no text keep their logical label ("Shift", "Left", "F1"...); a label of
        // one character is that character.
        const QString label = QKeySequence(key).toString(QKeySequence::PortableText);
        if (label.size() == 1)
            return label;
        if (key == Qt::Key_Backspace)
            return QStringLiteral("\b");
        if (key == Qt::Key_Tab)
            return QStringLiteral("\t");
        return std::nullopt;
    } catch (const std::exception &e) {
        scanLog(QStringLiteral("获取按键标签时发生错误: ") + listenerErrorText(e));
        return std::nullopt;
    }
}

void QrScannerListener::_startIdleTimer()
{
    if (!_idleTimer) {
        _idleTimer = std::make_unique<AppTimer>();
        _idleTimer->setSingleShot(true);
        connect(_idleTimer.get(), &AppTimer::timeout, this, [this] { _completeScan(); });
    }
    _idleTimer->start(scanIntervalMs);
}

void QrScannerListener::_dropBurst()
{
    _buffer.clear();
    _burstItem = nullptr;
    _burstInput = FocusedInput::none;
    _cancelIdleTimer();
}

void QrScannerListener::_handleBackspace()
{
    if (_buffer.isEmpty())
        return;
    _buffer.chop(1);
    scanLog(QStringLiteral("退格处理，当前长度: %1").arg(_buffer.size()));
}

void QrScannerListener::_completeScan()
{
    try {
        const QString text = _buffer.trimmed();
        // The burst is judged by the field its keys went to. One whose focus moved meanwhile (a
        // key typed in a field, then a tap on another one) was the old field's alone.
        if (!_buffer.isEmpty() && _focusItem() != _burstItem.data()) {
            _dropBurst();
            return;
        }
        // A few quick keys in a field are typing, not a code.
        if (_burstInput == FocusedInput::text && text.size() < minFieldScanLength) {
            _dropBurst();
            return;
        }
        if (!text.isEmpty()) {
            scanLog(QStringLiteral("扫码完成: ") + maskScanCode(text));
            _bus->emitScanResult(text);
        } else {
            scanLog(QStringLiteral("扫码结果为空，忽略发送"));
        }
    } catch (const std::exception &e) {
        scanLog(QStringLiteral("完成扫码时发生错误: ") + listenerErrorText(e));
    }
    _dropBurst();
}

void QrScannerListener::_cancelIdleTimer()
{
    if (_idleTimer)
        _idleTimer->stop();
}

QQuickItem *QrScannerListener::_focusItem() const
{
    auto *quick = qobject_cast<QQuickWindow *>(_window.data());
    if (!quick)
        quick = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    if (!quick)
        return nullptr;
    QQuickItem *focused = quick->activeFocusItem();
    if (!focused || focused == quick->contentItem() || !focused->window())
        return nullptr;
    return focused;
}

QrScannerListener::FocusedInput QrScannerListener::_focusedInput() const
{
    try {
        QQuickItem *focused = _focusItem();
        if (!focused)
            return FocusedInput::none;
        if (isHiddenTextField(focused))
            return FocusedInput::hidden;
        return isEditableItem(focused) ? FocusedInput::text : FocusedInput::none;
    } catch (...) {
        return FocusedInput::none;
    }
}

bool QrScannerListener::isEditableItem(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem())
        if (isTextEditor(it) || it->property("readsHardwareKeys").toBool())
            return true;
    return false;
}

QQuickItem *QrScannerListener::textEditorOf(QQuickItem *item)
{
    for (QQuickItem *it = item; it; it = it->parentItem())
        if (isTextEditor(it))
            return it;
    return nullptr;
}

#include "moc_qr_scanner_listener.cpp"
