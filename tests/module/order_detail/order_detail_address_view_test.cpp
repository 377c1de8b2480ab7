// The delivery section of a takeaway order: its rows with "--" for what is missing, the notes'
// alignment, and the copy of name, phone and address that is said only once the clipboard has it.
#include "intl/messages.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace address_view {

const QByteArray kImports = "import QtQuick\nimport Cashier.Kit\nimport Cashier.OrderDetail\n";

struct AddressCase {
    const char *name;
    // Source text of a JavaScript object. It is placed in parentheses inside the QML, so that its
    // braces are read as an object and not as a block of statements.
    const char *detail;
    const char *customer, *phone, *address, *notes;
    bool notesLeft;
    const char *copied;
};

TEST(OrderDetailAddress, RowsAndTheCopiedText)
{
    Messages::install();
    // An empty string, a null, a missing field and a missing delivery object all end as "--". The
    // copied text uses the same placeholders, so it is never empty, and only a real note is
    // aligned left.
    const AddressCase cases[] = {
        {"everything known", R"({ remark: "少放辣", userDeliveryVO: { userName: "Li Lei", userPhone: "13800000000", address: "8 Harbour Road" } })",
         "Li Lei", "13800000000", "8 Harbour Road", "少放辣", true, "Li Lei 13800000000 8 Harbour Road"},
        {"empty and missing", R"({ remark: "", userDeliveryVO: { userName: "", address: null } })", "--", "--", "--", "--", false,
         "-- -- --"},
        {"no customer at all", "({})", "--", "--", "--", "--", false, "-- -- --"},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingToastPresenter toasts;
        // The clipboard outlives a case, and the last two cases copy the same text; without
        // clearing it, the last would pass on what the one before had left.
        QGuiApplication::clipboard()->clear();
        QmlHarness harness;
        harness.setWindowSize({400, 500});
        ASSERT_TRUE(harness.loadData(kImports + "Item { width: 400; height: 500\n AddressView { width: 400; detail: (" +
                                     QByteArray(c.detail) + ") } }\n"));
        // A row that is not found reads "<missing>", which no expected value equals, so it fails
        // as a plain mismatch instead of a null access.
        const auto value = [&](const char *row) {
            QQuickItem *r = harness.find(QStringLiteral("orderDetailAddress_") + QString::fromLatin1(row));
            return r ? r->property("shownValue").toString() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(value("customerName"), QString::fromUtf8(c.customer));
        EXPECT_EQ(value("contactNumber"), QString::fromUtf8(c.phone));
        EXPECT_EQ(value("deliveryAddress"), QString::fromUtf8(c.address));
        EXPECT_EQ(value("orderNotes"), QString::fromUtf8(c.notes));
        QQuickItem *notes = harness.find(QStringLiteral("orderDetailAddressValue_orderNotes"));
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->property("horizontalAlignment").toInt(), c.notesLeft ? int(Qt::AlignLeft) : int(Qt::AlignRight));
        EXPECT_EQ(notes->property("maximumLineCount").toInt(), 10);

        ASSERT_TRUE(harness.click(QStringLiteral("orderDetailAddressCopy")));
        // The toast comes only after the text is on the clipboard, so waiting for it first makes
        // the clipboard check below reliable.
        ASSERT_TRUE(harness.waitFor([&] { return !toasts.messages().isEmpty(); }));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text("copy_address_success")});
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace address_view
