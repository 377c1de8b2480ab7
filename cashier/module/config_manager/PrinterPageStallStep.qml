import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The last step of a printer page: the stalls of the printer's type it serves, and finishing.
Item {
    id: step
    required property PrinterPageLogic logic

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_setThePurposeOfThePrinter")
        onBack: step.logic.prevPage()
        onClose: step.logic.close()
    }
    Text {
        objectName: "noBindingSlots"
        anchors.centerIn: parent
        visible: step.logic.stallCount === 0
        text: qsTrId("print_noBindingSlotsAvailable")
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textHint
    }
    Flickable {
        id: scroller
        visible: step.logic.stallCount > 0
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: finishBtn.top
                  margins: ScreenScale.w(24) }
        contentHeight: stalls.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Loader {
            id: stalls
            width: scroller.width
            // Built from the stalls and ids held when the stalls are there.
            active: step.logic.stallCount > 0
            sourceComponent: PrinterChoiceStallPage {
                width: scroller.width
                Component.onCompleted: step.logic.buildStallRows(rowsState)
                onChanged: (ids) => step.logic.setStallIdListList(ids)
            }
        }
    }
    PrinterActionButton {
        id: finishBtn
        objectName: "finishBtn"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        primary: true
        text: qsTrId("wanCheng")
        onTapped: step.logic.finish()
    }
}
