/*
 * Checks that closing the keyboard clears the focus of an object that reports input methods as
 * enabled, and leaves another object focused. A test window hands out the object under test as its
 * focus object, which works only while that window is active.
 */
#include "utils/key_board_utils.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Stands in for a focused item; `takesText` says whether it is an input field.
class FocusItem : public QObject {
public:
    // The class declares no "focus" property, so this creates a dynamic one, which other code can
    // clear by name.
    explicit FocusItem(bool takesText) : _takesText(takesText) { setProperty("focus", true); }
    bool focused() const { return property("focus").toBool(); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::InputMethodQuery) {
            auto *q = static_cast<QInputMethodQueryEvent *>(e);
            q->setValue(Qt::ImEnabled, _takesText);
            q->accept();
            return true;
        }
        return QObject::event(e);
    }

private:
    bool _takesText;
};

class Window : public QWindow {
public:
    QObject *item = nullptr;
    // Qt asks the active window for its focus object, so setting `item` is enough to move the
    // focus.
    QObject *focusObject() const override { return item ? item : QWindow::focusObject(); }
};
} // namespace

TEST(KeyBoardUtils, TakesTheFocusFromAnInputFieldOnly)
{
    Window window;
    window.resize(100, 100);
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "the platform gives no focus window";

    FocusItem label(false);
    window.item = &label;
    KeyBoardUtils::closeKeyBoard();
    EXPECT_TRUE(label.focused()) << "not an input field: left alone";

    FocusItem field(true);
    window.item = &field;
    KeyBoardUtils::closeKeyBoard();
    EXPECT_FALSE(field.focused());

    // This also drops the pointer to `field`, which is destroyed before the window.
    window.item = nullptr;
    KeyBoardUtils::closeKeyBoard(); // nothing focused: nothing happens
}
