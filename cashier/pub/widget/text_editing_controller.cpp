#include "text_editing_controller.h"

TextEditingController::TextEditingController(QObject *parent) : QObject(parent) {}

void TextEditingController::setText(const QString &text)
{
    setValue(text, int(text.size()), int(text.size()));
}

void TextEditingController::setValue(const QString &text, int selectionStart, int selectionEnd)
{
    if (text == _text && selectionStart == _selectionStart && selectionEnd == _selectionEnd)
        return;
    _text = text;
    _selectionStart = selectionStart;
    _selectionEnd = selectionEnd;
    Q_EMIT valueChanged();
}

void TextEditingController::setSelection(int selectionStart, int selectionEnd)
{
    setValue(_text, selectionStart, selectionEnd);
}

#include "moc_text_editing_controller.cpp"
