import QtQuick
import Cashier.Options

// The option dialog of one cart line: the body fits the goods kind (weighed goods, a whole set
// meal, or variants, practices and add-ons); the close icon refuses while a required choice
// is missing and asks before closing a voucher line.
OptionsPanelFrame {
    id: main
    objectName: "optionsSpecificationPracticeMain"

    property QtObject session: null

    title: session ? session.title : ""
    onCloseTapped: if (session) session.closeRequested()

    Loader {
        id: body
        objectName: "optionsBody"
        anchors.fill: parent
        Component.onCompleted: if (main.session) setSource(main.session.bodyUrl, {"session": main.session})
    }
}
