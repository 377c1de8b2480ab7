#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <memory>

class AppTimer;

// The rules behind the goods search box of the title bar: the search 500 ms after the last change
// (codes are left to the scanner), adding the first match on Enter or the on-screen keyboard's
// confirm key behind the staff permission gate, and keeping the input focus (800 ms after a
// request, checked every 500 ms after a focus change unless a dialog is open or another field was
// focused last). The view tells it what happens to the field and does what it asks.
class IsDishesLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The box is shown (false once the view goes away).
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // The shared search state (queryName, results, count, addGoodAt).
    Q_PROPERTY(QObject *searchState READ searchState CONSTANT)
public:
    static constexpr int debounceMs = 500;
    static constexpr int refocusMs = 800;
    static constexpr int focusKeepMs = 500;

    explicit IsDishesLogic(QObject *parent = nullptr);
    ~IsDishesLogic() override;

    bool shown() const { return _shown; }
    void setShown(bool shown);
    QString searchText() const { return _searchText; }
    QObject *searchState() const;

    // Start of the box: the scanner callback, a first focus request, and a search state left by
    // an earlier box cleared.
    Q_INVOKABLE void start();
    // The field's text changed (typed, or set by the on-screen keyboard).
    Q_INVOKABLE void handleTextChanged(const QString &text);
    Q_INVOKABLE void handleSubmit();
    Q_INVOKABLE void handleKeyboardConfirm();
    // The "clear" button.
    Q_INVOKABLE void clearInput();
    Q_INVOKABLE void requestFocus(bool cancelRestoreTimer = true);
    // The field's focus changed; `fieldHasFocus` is its focus now, `otherFocusedLast` whether
    // another input took the focus last.
    Q_INVOKABLE void onFocusChange(bool fieldHasFocus);
    Q_INVOKABLE void setOtherFocusedLast(bool other) { _otherFocusedLast = other; }
    Q_INVOKABLE void setFieldHasFocus(bool focus) { _fieldHasFocus = focus; }
    // The window's bottom inset changed (a system keyboard opened or closed).
    Q_INVOKABLE void didChangeMetrics(qreal bottomInset);
    // A dialog or pop-up is open, or the selling screen of the shop is not the current route.
    Q_INVOKABLE bool isDialogOpen() const;
    static bool _isNavigatorDialogOpen();

    bool restoreTimerActive() const;

Q_SIGNALS:
    void shownChanged();
    void searchTextChanged();
    // Asks the view to focus the field.
    void focusRequested();
    // Asks the view to empty the field.
    void clearFieldRequested();
    // Asks the view to show the on-screen keyboard.
    void showKeyboardRequested();

private:
    QCoro::Task<> _submit(bool fromKeyboard);
    void _search();
    void _onQueryChanged();
    void _restoreTick();

    bool _shown = true;
    bool _fieldHasFocus = false;
    bool _otherFocusedLast = false;
    QString _searchText;
    QString _lastQuery;
    qreal _lastBottomInset = 0;
    std::unique_ptr<AppTimer> _debounce;
    std::unique_ptr<AppTimer> _refocus;
    std::unique_ptr<AppTimer> _restore;
};
