#include "virtual_keyboard_state.h"

#include "utils/app_toast.h"

#include <QRegularExpression>

VirtualKeyboardState::VirtualKeyboardState(QObject *parent) : QObject(parent)
{
    KeyboardProviders::instance().keyboardMode()->watch();
    KeyboardProviders::instance().shiftState()->watch();
}

VirtualKeyboardState::~VirtualKeyboardState()
{
    KeyboardProviders::instance().shiftState()->unwatch();
    KeyboardProviders::instance().keyboardMode()->unwatch();
}

void VirtualKeyboardState::setController(TextEditingController *controller)
{
    if (_controller == controller)
        return;
    _controller = controller;
    Q_EMIT controllerChanged();
}

void VirtualKeyboardState::setConfirmAction(const QJSValue &action)
{
    _confirmJs = action;
    Q_EMIT actionsChanged();
}

void VirtualKeyboardState::setCollapseAction(const QJSValue &action)
{
    _collapseJs = action;
    Q_EMIT actionsChanged();
}

QVariantList VirtualKeyboardState::rowsVariant() const
{
    QVariantList rows;
    for (const KeyboardRow &row : SharedKeyboardLayout::rows()) {
        QVariantList keys;
        for (const KeyDef &key : row.keys)
            keys.append(key.toVariant());
        rows.append(QVariant(keys));
    }
    return rows;
}

bool VirtualKeyboardState::hasConfirm() const
{
    return bool(_onConfirm) || _confirmJs.isCallable();
}

void VirtualKeyboardState::runConfirm()
{
    if (_onConfirm)
        _onConfirm();
    else if (_confirmJs.isCallable())
        _confirmJs.call();
}

void VirtualKeyboardState::runCollapse()
{
    if (_onCollapse)
        _onCollapse();
    else if (_collapseJs.isCallable())
        _collapseJs.call();
}

void VirtualKeyboardState::onKeyTap(int row, int index)
{
    const QList<KeyboardRow> rows = SharedKeyboardLayout::rows();
    if (row < 0 || row >= rows.size() || index < 0 || index >= rows[row].keys.size())
        return;
    onKeyTap(rows[row].keys[index]);
}

void VirtualKeyboardState::onKeyTap(const KeyDef &key)
{
    KeyboardProviders &providers = KeyboardProviders::instance();
    KeyboardModeNotifier &mode = *providers.keyboardMode();
    PinyinInputNotifier &pinyin = *providers.pinyinInput();
    // The handler reads the composition once; with no view watching it (the login keyboard) it
    // is discarded again after this key.
    ScopedWatch readPinyin(pinyin);
    const bool chinese = mode.isChinese();

    switch (key.type) {
    case KeyType::character: {
        QString text = key.value.value_or(QString());
        if (chinese && isLetter(text)) {
            pinyin.append(text);
            return;
        }
        ShiftStateNotifier &shift = *providers.shiftState();
        const bool shiftOn = shift.state();
        if (shiftOn)
            text = text.toUpper();
        insertText(text);
        if (shiftOn)
            shift.reset();
        return;
    }
    case KeyType::deleteKey:
        if (chinese && !pinyin.state().isEmpty())
            pinyin.removeLast();
        else
            deleteText();
        return;
    case KeyType::modeSwitch:
        mode.toggle();
        pinyin.clear();
        return;
    case KeyType::confirm: {
        const QStringList candidates = pinyin.candidates();
        if (!candidates.isEmpty()) {
            insertText(candidates.first());
            pinyin.clear();
        }
        if (hasConfirm())
            runConfirm();
        return;
    }
    case KeyType::systemKeyboard:
        switchToSystemKeyboard();
        return;
    case KeyType::collapse:
        runCollapse();
        return;
    case KeyType::shift:
        providers.shiftState()->toggle();
        return;
    }
}

void VirtualKeyboardState::insertText(const QString &text)
{
    if (!_controller)
        return;
    const QString old = _controller->text();
    const int start = _controller->selectionStart();
    const int end = _controller->selectionEnd();
    if (start >= 0 && end >= 0) {
        const int from = std::min({start, end, int(old.size())});
        const int to = std::min(std::max(start, end), int(old.size()));
        const QString updated = old.left(from) + text + old.mid(to);
        const int cursor = std::min(from + int(text.size()), int(updated.size()));
        _controller->setValue(updated, cursor, cursor);
    } else {
        const QString updated = old + text;
        _controller->setValue(updated, int(updated.size()), int(updated.size()));
    }
}

void VirtualKeyboardState::deleteText()
{
    if (!_controller)
        return;
    const QString old = _controller->text();
    const int start = std::min(_controller->selectionStart(), _controller->selectionEnd());
    const int end = std::max(_controller->selectionStart(), _controller->selectionEnd());
    if (start >= 0 && end >= 0 && start > 0) {
        const int from = std::min(start - 1, int(old.size()));
        const QString updated = old.left(from) + old.mid(std::min(end, int(old.size())));
        const int cursor = std::min(start - 1, int(updated.size()));
        _controller->setValue(updated, cursor, cursor);
        return;
    }
    if (old.isEmpty())
        return;
    const QString updated = old.chopped(1);
    _controller->setValue(updated, int(updated.size()), int(updated.size()));
}

bool VirtualKeyboardState::isLetter(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("^[a-zA-Z]$"));
    return letter.match(text).hasMatch();
}

void VirtualKeyboardState::switchToSystemKeyboard()
{
    AppToast::showToast(QStringLiteral("请插键盘输入"));
}

SearchVirtualKeyboardState::SearchVirtualKeyboardState(QObject *parent) : VirtualKeyboardState(parent)
{
    KeyboardProviders::instance().pinyinInput()->watch();
}

SearchVirtualKeyboardState::~SearchVirtualKeyboardState()
{
    KeyboardProviders::instance().pinyinInput()->unwatch();
}

void SearchVirtualKeyboardState::onCandidateSelected(const QString &candidate)
{
    insertText(candidate);
    KeyboardProviders::instance().pinyinInput()->clear();
}

#include "moc_virtual_keyboard_state.cpp"
