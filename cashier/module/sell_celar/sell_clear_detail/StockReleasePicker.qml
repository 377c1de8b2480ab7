import QtQuick
import Cashier.Kit

// The release-time wheel over a stock dialog's panel: year to hour on its controller's column
// pattern, nothing before the next whole hour; confirm hands the pick to the controller.
Rectangle {
    id: view
    objectName: "sellClearReleasePicker"
    property QtObject logic: null
    visible: logic !== null && logic.releasePickerShown
    radius: ScreenScale.w(8)
    color: Theme.white
    property string picked: ""
    // The wheel has the keys while it is shown: its Esc does what its cancel does, and the stock
    // dialog beneath stays (the dialog's own close mark, hidden under the wheel, would close both).
    // Put away, it gives them back to the dialog.
    onVisibleChanged: {
        if (visible)
            forceActiveFocus()
        else
            focus = false
    }
    Keys.onEscapePressed: view.logic.hideReleasePicker()
    Keys.onBackPressed: view.logic.hideReleasePicker()
    MouseArea { anchors.fill: parent }
    AppText {
        id: pickerTitle
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top; topMargin: ScreenScale.w(18) }
        text: qsTrId("sellClear_jieguTime")
        size: AppText.Title
        font.bold: true
        color: Theme.textDark
    }
    Loader {
        id: wheel
        active: parent.visible
        anchors { horizontalCenter: parent.horizontalCenter; top: pickerTitle.bottom; topMargin: ScreenScale.w(8) }
        sourceComponent: DatePickerView {
            width: ScreenScale.w(560)
            dateTime: view.logic.releasePickerStart
            columnPattern: view.logic.releasePattern
            firstYear: view.logic.releaseFirstYear
            lastYear: view.logic.releaseLastYear
            earliest: view.logic.releaseEarliest
            onPicked: function(moment) { wheel.parent.picked = moment }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "sellClearReleasePickerCancel"
            width: ScreenScale.w(120)
            text: qsTrId("cancel")
            onClicked: view.logic.hideReleasePicker()
        }
        DialogButton {
            objectName: "sellClearReleasePickerConfirm"
            width: ScreenScale.w(120)
            filled: true
            text: qsTrId("sellClear_makeSure")
            onClicked: {
                var picker = wheel.item ? wheel.item.pickerState.picked() : ""
                view.logic.pickReleaseTime(picker !== "" ? picker : wheel.parent.picked)
            }
        }
    }
}
