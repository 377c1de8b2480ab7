import QtQuick
import Cashier.Options

// The ordinary body between two empty margins (40 : 348 : 40).
Item {
    id: ordinary
    objectName: "optionsSpecificationPracticeOrdinary"
    property QtObject session: null

    OptionsSpecificationPracticeBody {
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
        session: ordinary.session
    }
}
