import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The birthday picker: year, month and day wheels. It closes with "yyyy-MM-dd" or, from the
// close icon, without a result. Opened as a modal dialog that a tap outside does not close.
Rectangle {
    id: dialog
    objectName: "dateSelectDialog"

    required property string dateStr
    // Also told when the dialog closes, for a host that embeds the view itself.
    signal finished(bool hasResult, string result)

    width: ScreenScale.w(420)
    height: ScreenScale.w(330)
    radius: ScreenScale.w(8)
    color: Theme.white

    DateSelectDialogState { id: wheels }
    Component.onCompleted: {
        wheels.setDateInfo(dateStr)
        _live = true
    }

    // The wheels follow the state: their item lists and selected items are set from it, never
    // bound, so that the state's changes (a month change shortening the day list) reach the
    // wheels without looping back into it as if the user had turned them.
    property bool _live: false
    property bool _syncing: false
    function _sync() {
        _syncing = true
        yearWheel.show(wheels.yearList, wheels.yearIndex)
        monthWheel.show(wheels.monthList, wheels.monthIndex)
        dayWheel.show(wheels.dayList, wheels.dayIndex)
        _syncing = false
    }
    Connections {
        target: wheels
        function onListsChanged() { dialog._sync() }
        function onIndexesChanged() { dialog._sync() }
    }

    // Opened through the dialog kind, the view stands in a dialog route and closes it with the
    // date (or with no value); standing on its own it only reports.
    function _standsInDialog() {
        for (var p = dialog.parent; p; p = p.parent)
            if (p.dialogHandle !== undefined && p.dialogHandle > 0)
                return true
        return false
    }
    function close(hasResult, value) {
        finished(hasResult, hasResult ? value : "")
        if (_standsInDialog())
            Dialogs.closeSelf(dialog, hasResult ? value : undefined)
    }

    // Title bar.
    Item {
        id: titleBar
        width: parent.width
        height: ScreenScale.w(48)
        AppText {
            anchors.centerIn: parent
            text: qsTrId("dateSelect")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "dateSelectClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(14)
            anchors.verticalCenter: parent.verticalCenter
            size: 16
            touchMargin: 8
            onTapped: dialog.close(false, "")
        }
    }

    component Wheel: Tumbler {
        id: wheel
        property string unitKey
        property var scrollRule
        property var labels: []
        function show(list, index) {
            if (labels.length !== list.length || labels[0] !== list[0]) {
                labels = list
                model = list.length
            }
            if (currentIndex !== index)
                currentIndex = index
            // A wheel whose item list has just been made stands at its first item until it is
            // put at the selected one once laid out.
            Qt.callLater(function() { wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center) })
        }
        model: 0
        visibleItemCount: 5
        width: dialog.width / 3 - ScreenScale.w(12)
        height: ScreenScale.w(200)
        delegate: Component {
            AppText {
                required property int index
                text: (wheel.labels[index] !== undefined ? wheel.labels[index] : "") + qsTrId(wheel.unitKey)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: 15
                color: index === wheel.currentIndex ? Theme.accentBright : Theme.textSecondary
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
            }
        }
        // The one-step rule, for turns of the wheel only: it moves one item from where it stood.
        onCurrentIndexChanged: {
            if (!dialog._live || dialog._syncing || typeof scrollRule !== "function")
                return
            var target = scrollRule(currentIndex)
            if (target >= 0 && target !== currentIndex)
                Qt.callLater(function() { wheel.currentIndex = target })
        }
    }

    Row {
        y: titleBar.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenScale.w(12)
        Wheel {
            id: yearWheel
            objectName: "yearWheel"
            wrap: false
            unitKey: QT_TRID_NOOP("year")
            scrollRule: function(i) { return wheels.manageYearScroll(i) }
        }
        Wheel {
            id: monthWheel
            objectName: "monthWheel"
            unitKey: QT_TRID_NOOP("month")
            scrollRule: function(i) { return wheels.manageMounthScroll(i) }
        }
        Wheel {
            id: dayWheel
            objectName: "dayWheel"
            unitKey: QT_TRID_NOOP("day")
            scrollRule: function(i) { return wheels.manageDayScroll(i) }
        }
    }

    Rectangle {
        objectName: "dateSelectConfirm"
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenScale.w(50)
        radius: dialog.radius
        color: Theme.accentBright
        AppText {
            anchors.centerIn: parent
            text: qsTrId("determine")
            size: AppText.Emphasis
            color: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: dialog.close(true, wheels.result()) }
    }
}
