import QtQuick
import Cashier.Kit

// The frame of the three stall editors: the header with the back arrow and the title, the form's
// fields in three columns wrapped onto further lines, the page's lower part, and the buttons. The
// values all live in the shared stall editor controller, whose texts follow its updates. Opening
// the page loads the stall (or a new one's choices); a tap outside the controls closes the
// keyboard; Esc does what the back arrow does.
Item {
    id: page
    property QtObject logic: Controllers.find("BoothCashierEditLogic")
    // The stall kind's title key ("print_cashierSlot", "print_kitchenSlot", "print_labelSlot").
    property string kindKey: ""
    // The fields, in screen order.
    default property alias fields: flow.data
    // The part below the form: it fills the rest of the page.
    property Component lower: null
    // The part below the form scrolls with it (the cashier editor's receipts).
    property bool lowerInForm: false
    readonly property real fieldWidth: Math.floor((flow.width - 2 * flow.spacing) / 3)

    function closeKeyboard() {
        // Only a text field being edited lets go of the focus (the keyboard follows it).
        var window = page.Window.window
        var editing = window ? window.activeFocusItem : null
        if (editing && editing.cursorPosition !== undefined)
            editing.focus = false
    }

    // Without its controller (a route opened outside the program's wiring) the page still leads back.
    function leave() {
        if (logic)
            logic.back()
        else
            Navigator.pop()
    }

    focus: true
    Keys.onEscapePressed: page.leave()
    Component.onCompleted: if (logic) logic.load()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    MouseArea {
        anchors.fill: parent
        onClicked: page.closeKeyboard()
    }

    BoothEditHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: (page.logic ? page.logic.titlePrefix : "") + " " + qsTrId(page.kindKey)
        onBack: page.leave()
    }

    Flickable {
        id: form
        objectName: "boothEditForm"
        anchors { left: parent.left; right: parent.right; top: header.bottom
                  bottom: page.lowerInForm ? buttons.top : undefined }
        height: page.lowerInForm ? undefined : formColumn.height
        clip: true
        interactive: page.lowerInForm && contentHeight > height
        contentHeight: formColumn.height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: formColumn
            x: ScreenScale.w(20)
            width: form.width - 2 * ScreenScale.w(20)
            topPadding: ScreenScale.w(12)
            bottomPadding: ScreenScale.w(12)
            spacing: ScreenScale.w(14)
            Flow {
                id: flow
                width: parent.width
                spacing: ScreenScale.w(14)
            }
            Loader {
                width: parent.width
                active: page.lowerInForm
                sourceComponent: page.lower
            }
        }
    }
    Loader {
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); right: parent.right; rightMargin: ScreenScale.w(20)
                  top: form.bottom; bottom: buttons.top; bottomMargin: ScreenScale.w(12) }
        active: !page.lowerInForm
        sourceComponent: page.lower
    }

    BoothEditButtons {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        onCancel: if (page.logic) page.logic.cancel()
        onDetermine: if (page.logic) page.logic.determine()
    }
}
