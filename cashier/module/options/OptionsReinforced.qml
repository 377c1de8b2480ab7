import QtQuick
import Cashier.Options

// The add-on dialog of one cart line or set-meal item: the add-on groups only. Its close icon and
// confirm both refuse while the line lacks a required add-on.
OptionsPanelFrame {
    id: reinforced
    objectName: "optionsReinforced"

    property QtObject session: null

    title: qsTrId("flavouring")
    onCloseTapped: if (session) session.closeAttachDialog()

    OptionsSpecificationPracticeBody {
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
        session: reinforced.session
        attachOnly: true
    }
}
