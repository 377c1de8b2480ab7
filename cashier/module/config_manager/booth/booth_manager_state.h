#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The stall tab's state: which kind of stall list is shown (0 cashier, 1 kitchen, 2 label) and
// the kind selectors on its left.
class BoothManagerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // One map per selector: "position", "titleKey", "descriptionKey". The label kind is left out
    // in the Pelkan edition.
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
public:
    explicit BoothManagerState(QObject *parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    QVariantList kinds() const;

    // A selector's report: switches to `position` only when `reported` is true.
    Q_INVOKABLE void changePage(bool reported, int position);
    // A tap on the selector of `position` that reported `reported`: switches as above, then
    // reloads that kind's list (the shown kind too).
    Q_INVOKABLE void selectorTapped(bool reported, int position);

Q_SIGNALS:
    void currentIndexChanged();

private:
    int _currentIndex = 0;
};
