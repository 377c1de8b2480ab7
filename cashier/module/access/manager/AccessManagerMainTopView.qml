import QtQuick
import Cashier.Access
import Cashier.Kit

// The filter bar of the storage-management tab, 90 units high, two rows: the search box, the
// time range, the status and the location (2 : 2 : 1 : 1), then the query, reset, location
// management and settings buttons. Every choice goes to the manager.
Rectangle {
    id: bar
    objectName: "accessManagerMainTopView"
    required property AccessManagerMainLogic manager
    color: Theme.white
    height: ScreenScale.w(90)

    property int revision: 0
    readonly property real _gap: ScreenScale.w(10)
    readonly property real _boxH: ScreenScale.w(32)
    readonly property real _unit: (width - 2 * ScreenScale.w(16) - 3 * _gap) / 6

    Connections {
        target: bar.manager
        function onUpdated(id) {
            if (id === "AccessManagerMainTop")
                bar.revision++
        }
        function onSearchTextChanged() {
            if (searchInput.text !== bar.manager.searchText)
                searchInput.text = bar.manager.searchText
        }
    }

    // The date kinds measured, never shown.
    Column {
        id: kindWidths
        opacity: 0
        enabled: false
        Repeater {
            model: bar.manager ? bar.manager.dateKindTitles : []
            AppText {
                required property string modelData
                text: modelData
                size: AppText.Caption
            }
        }
    }

    component Box: Rectangle {
        height: bar._boxH
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
    }

    Row {
        id: firstRow
        x: ScreenScale.w(16)
        y: ScreenScale.w(8)
        spacing: bar._gap
        Box {
            objectName: "accessSearchBox"
            width: 2 * bar._unit
            SelectedMenuDropView {
                id: searchType
                objectName: "accessSearchType"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                defaultText: qsTrId("quanBu")
                textStyle: ({ pixelSize: ScreenScale.w(12) })
                menuItems: bar.manager ? bar.manager.searchTypeTitles : []
                controller: bar.manager ? bar.manager.statusController : null
                selectedAction: function(i) { bar.manager.changeQueryType(i) }
            }
            Rectangle {
                id: searchDivider
                anchors { left: searchType.right; verticalCenter: parent.verticalCenter }
                width: 1
                height: parent.height - ScreenScale.w(12)
                color: Theme.borderLight
            }
            AppTextInput {
                id: searchInput
                objectName: "accessSearchInput"
                anchors { left: searchDivider.right; leftMargin: ScreenScale.w(10); right: parent.right
                          rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                clip: true
                size: AppText.Caption
                color: Theme.textPrimary
                onTextEdited: bar.manager.searchText = text
                Text {
                    objectName: "accessSearchHint"
                    anchors.fill: parent
                    visible: searchInput.text.length === 0
                    text: bar.revision >= 0 && bar.manager ? bar.manager.hintText() : ""
                    elide: Text.ElideRight
                    font: searchInput.font
                    color: Theme.textHint
                }
            }
        }
        Box {
            objectName: "accessTimeBox"
            width: 2 * bar._unit
            SelectedMenuDropView {
                id: dateKind
                objectName: "accessDateKind"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                // As wide as the longest kind needs, so that no kind is cut.
                width: Math.max(implicitWidth, kindWidths.implicitWidth + ScreenScale.w(36))
                defaultText: qsTrId("access_saveTime")
                textStyle: ({ pixelSize: ScreenScale.w(12) })
                menuItems: bar.manager ? bar.manager.dateKindTitles : []
                controller: bar.manager ? bar.manager.dateStatusController : null
                selectedAction: function(i) { bar.manager.changeDateTimeType(i) }
            }
            Rectangle {
                id: timeDivider
                anchors { left: dateKind.right; verticalCenter: parent.verticalCenter }
                width: 1
                height: parent.height - ScreenScale.w(12)
                color: Theme.borderLight
            }
            AppText {
                objectName: "accessTimeRange"
                anchors { left: timeDivider.right; leftMargin: ScreenScale.w(10); right: parent.right
                          rightMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
                text: bar.revision >= 0 && bar.manager ? bar.manager.getAccessSaveTime() : ""
                elide: Text.ElideRight
                size: AppText.Caption
                color: Theme.textPrimary
                TapHandler {
                    onTapped: {
                        KeyboardProviders.visibility.hide()
                        bar.manager.openDateSelect()
                    }
                }
            }
        }
        SelectedMenu {
            objectName: "accessStatusMenu"
            width: bar._unit
            fieldWidth: bar._unit
            fieldHeight: bar._boxH
            fieldBorderWidth: 1
            textColor: Theme.textPrimary
            initialText: qsTrId("access_allStatus")
            menuItems: bar.manager ? bar.manager.statusTitles : []
            controller: bar.manager ? bar.manager.orderStatusMenuController : null
            indexAction: function(i) { bar.manager.changeQueryStatusType(i) }
        }
        SelectedMenu {
            objectName: "accessLocationMenu"
            width: bar._unit
            fieldWidth: bar._unit
            fieldHeight: bar._boxH
            fieldBorderWidth: 1
            textColor: Theme.textPrimary
            initialText: qsTrId("access_allStorageLocations")
            menuItems: bar.manager ? bar.manager.locationTitles : []
            controller: bar.manager ? bar.manager.locationMenuController : null
            indexAction: function(i) { bar.manager.changeLocationType(i) }
        }
    }

    component BarButton: Rectangle {
        id: button
        property string key: ""
        property bool filled: false
        signal tapped()
        width: Math.max(ScreenScale.w(80), label.implicitWidth + ScreenScale.w(28))
        height: ScreenScale.w(30)
        radius: ScreenScale.w(4)
        color: filled ? Theme.accent : Theme.white
        border.width: filled ? 0 : 1
        border.color: Theme.accent
        AppText {
            id: label
            anchors.centerIn: parent
            text: qsTrId(button.key)
            size: 13
            color: button.filled ? Theme.white : Theme.accent
        }
        TapHandler { onTapped: button.tapped() }
    }

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); top: firstRow.bottom; topMargin: ScreenScale.w(8) }
        spacing: bar._gap
        BarButton {
            objectName: "accessQueryButton"
            key: "query"
            filled: true
            onTapped: {
                KeyboardProviders.visibility.hide()
                bar.manager.query()
            }
        }
        BarButton {
            objectName: "accessResetButton"
            key: "reset"
            onTapped: {
                KeyboardProviders.visibility.hide()
                bar.manager.resetCondition()
            }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); top: firstRow.bottom; topMargin: ScreenScale.w(8) }
        spacing: bar._gap
        BarButton {
            objectName: "accessLocationManageButton"
            key: "access_locationManage"
            onTapped: {
                KeyboardProviders.visibility.hide()
                bar.manager.openLocationManager()
            }
        }
        BarButton {
            objectName: "accessSettingButton"
            key: "access_setting"
            onTapped: bar.manager.openSettings()
        }
    }
}
