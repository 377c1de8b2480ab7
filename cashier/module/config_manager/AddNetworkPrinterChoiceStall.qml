import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 3: the stalls the printer serves, and the finish button.
Item {
    id: step
    objectName: "addNetworkPrinterChoiceStall"
    required property AddNetworkPrinterState page
    required property PrinterFormState form

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_setThePurposeOfThePrinter")
        onBack: step.page.previousPage()
        onClose: step.page.close()
    }
    Text {
        objectName: "noBindingSlots"
        anchors.centerIn: parent
        visible: step.form.stallCount === 0
        text: qsTrId("print_noBindingSlotsAvailable")
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textHint
    }
    Flickable {
        id: scroller
        visible: step.form.stallCount > 0
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: finishBtn.top
                  margins: ScreenScale.w(24) }
        contentHeight: stalls.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Loader {
            id: stalls
            width: scroller.width
            // Built each time the step shows, from the stalls and ids the form holds then.
            active: step.page.step === 3 && step.form.stallCount > 0
            sourceComponent: PrinterChoiceStallPage {
                width: scroller.width
                Component.onCompleted: rowsState.buildFromForm()
                onChanged: (ids) => step.form.setStallIds(ids)
            }
        }
    }
    PrinterActionButton {
        id: finishBtn
        objectName: "finishBtn"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        primary: true
        text: qsTrId("wanCheng")
        onTapped: step.page.finish()
    }
}
