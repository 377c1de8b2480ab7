#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Where a Japanese line may break for its reader. Kana spell a word by its sounds: a line split
// between two of them splits the word ("キャンセ / ル"), so a plain text in Japanese breaks beside
// a kanji, a mark or a space instead. QML finds it as the singleton LineBreaks:
// `text: LineBreaks.keepKanaWhole(qsTrId("key"))`. A text without kana is returned as it is, so
// Chinese and Latin texts wrap as before.
class LineBreaks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // `text` with a word joiner (U+2060, drawn as nothing) wherever a break would split a word:
    // between two kana and inside a word of kanji, so that a line breaks only where a word of kanji
    // starts after kana ("調理票を / 再印刷"), beside a mark or at a space. A text without kana is
    // returned as it is.
    static QString kanaKeptWhole(const QString &text);
    Q_INVOKABLE QString keepKanaWhole(const QString &text) const { return kanaKeptWhole(text); }
};
