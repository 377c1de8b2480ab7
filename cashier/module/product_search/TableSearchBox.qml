import QtQuick
import Cashier.Kit
import Cashier.ProductSearch

// The table screen's middle control: a hint box that switches the table search on when tapped,
// then the search field itself.
Item {
    id: box
    objectName: "tableSearchBox"
    property QtObject logic: Controllers.find("TableSearchBoxLogic")
    // Without the table screen's logic the box keeps its own mode.
    property bool _localSearch: false
    readonly property bool searching: box.logic && box.logic.searchMode !== undefined ? box.logic.searchMode
                                                                                     : box._localSearch

    implicitHeight: ScreenScale.w(36)

    Rectangle {
        objectName: "tableSearchHint"
        visible: !box.searching
        anchors.fill: parent
        radius: height / 2
        color: Theme.white20
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: ScreenScale.w(12)
            spacing: ScreenScale.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/search_icon.png"
                tint: Theme.white
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("pleaseEnterTheTableNameAndNumberOfDiners")
                color: Theme.selectedMuted
                font.pixelSize: ScreenScale.w(13)
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (box.logic)
                    box.logic.switchState(true)
                box._localSearch = true
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: box.searching
        sourceComponent: ProductSearch {
            logic: box.logic
            onCleared: if (!box.logic) box._localSearch = false
        }
    }
    Connections {
        target: box.logic
        ignoreUnknownSignals: true
        function onSearchModeChanged() { box._localSearch = box.logic.searchMode }
    }
}
