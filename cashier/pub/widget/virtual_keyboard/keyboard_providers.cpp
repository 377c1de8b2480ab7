#include "keyboard_providers.h"

#include "pinyin_service.h"

void AutoDisposeNotifier::unwatch()
{
    if (_watchers <= 0)
        return;
    if (--_watchers == 0)
        resetState();
}

void VirtualKeyboardVisibleNotifier::show()
{
    _state = _state.copyWith(true);
    Q_EMIT stateChanged();
}

void VirtualKeyboardVisibleNotifier::hide()
{
    _state = _state.copyWith(false);
    Q_EMIT stateChanged();
}

void SearchKeyboardBindingNotifier::bind(QObject *focusNode, std::function<void()> onConfirm,
                                         TextEditingController *controller)
{
    _state = _state.copyWith(focusNode, std::move(onConfirm), controller);
    Q_EMIT stateChanged();
}

void SearchKeyboardBindingNotifier::bind(QObject *focusNode, const QJSValue &onConfirm,
                                         TextEditingController *controller)
{
    std::function<void()> confirm;
    if (onConfirm.isCallable())
        confirm = [onConfirm] { QJSValue(onConfirm).call(); };
    bind(focusNode, std::move(confirm), controller);
}

void SearchKeyboardBindingNotifier::confirm() const
{
    if (_state.onConfirm)
        _state.onConfirm();
}

void UseSystemKeyboardNotifier::setUseSystemKeyboard()
{
    if (!_state)
        return;
    _state = false;
    Q_EMIT stateChanged();
}

KeyboardMode::Mode KeyboardModeNotifier::toggle()
{
    _state = _state == KeyboardMode::english ? KeyboardMode::chinese : KeyboardMode::english;
    Q_EMIT stateChanged();
    return _state;
}

void KeyboardModeNotifier::resetState()
{
    if (_state == KeyboardMode::english)
        return;
    _state = KeyboardMode::english;
    Q_EMIT stateChanged();
}

bool ShiftStateNotifier::toggle()
{
    _state = !_state;
    Q_EMIT stateChanged();
    return _state;
}

void ShiftStateNotifier::reset()
{
    if (!_state)
        return;
    _state = false;
    Q_EMIT stateChanged();
}

void PinyinInputNotifier::append(const QString &letter)
{
    set(_state + letter);
}

void PinyinInputNotifier::removeLast()
{
    if (!_state.isEmpty())
        set(_state.chopped(1));
}

void PinyinInputNotifier::clear()
{
    set(QString());
}

void PinyinInputNotifier::set(const QString &composition)
{
    if (composition == _state)
        return;
    _state = composition;
    _candidates = _state.isEmpty() ? QStringList() : PinyinService::instance().getCandidates(_state);
    Q_EMIT stateChanged();
}

KeyboardProviders &KeyboardProviders::instance()
{
    static KeyboardProviders *providers = new KeyboardProviders;
    return *providers;
}

KeyboardProviders *KeyboardProviders::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

#include "moc_keyboard_providers.cpp"
