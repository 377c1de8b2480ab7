import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The phone row of the credit customer form: a red "*" and "phoneNumber", the country selector
// showing "+" and the dial code, then the number (digits only, at most `maxLength`). Disabled, the
// row shows both grey and neither the country nor the number can change.
Item {
    id: view
    property string dialCode: "86"
    property string number: ""
    property int maxLength: 11
    property real labelWidth: ScreenScale.w(130)
    signal countryChosen(var country)
    signal numberEdited(string text)

    width: parent ? parent.width : 0
    height: ScreenScale.w(40)

    Row {
        id: labelBox
        width: view.labelWidth
        height: parent.height
        layoutDirection: Qt.RightToLeft
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("phoneNumber") + ":"
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "*"
            size: AppText.Body
            color: Theme.negativeSoft
        }
    }
    AreaSelectViewNew {
        id: countries
        x: labelBox.width + ScreenScale.w(10)
        width: view.width - x
        row: phoneRow
        onSelected: (country) => { if (view.enabled) view.countryChosen(country) }
        Item {
            id: phoneRow
            signal leadTapped()
            width: countries.width
            height: view.height
            Rectangle {
                id: dialBox
                objectName: view.objectName + "DialCode"
                width: ScreenScale.w(86)
                height: parent.height
                radius: ScreenScale.w(4)
                color: view.enabled ? Theme.white : Theme.disabledFill
                border.width: 1
                border.color: Theme.borderLight
                Row {
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(4)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+" + view.dialCode
                        size: AppText.Body
                        color: view.enabled ? Theme.textPrimary : Theme.textPlaceholder
                    }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/member_dial_code_arrow.png" }
                }
                // Editing offers no countries: the list never opens.
                TapHandler { onTapped: if (view.enabled) phoneRow.leadTapped() }
            }
            Rectangle {
                x: dialBox.width + ScreenScale.w(8)
                width: parent.width - x
                height: parent.height
                radius: ScreenScale.w(4)
                color: view.enabled ? Theme.white : Theme.disabledFill
                border.width: 1
                border.color: numberInput.activeFocus ? Theme.accentBright : Theme.borderLight
                AppTextInput {
                    id: numberInput
                    objectName: view.objectName + "Input"
                    anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                    verticalAlignment: TextInput.AlignVCenter
                    enabled: view.enabled
                    maximumLength: view.maxLength
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    size: AppText.Body
                    color: view.enabled ? Theme.textPrimary : Theme.textPlaceholder
                    clip: true
                    Component.onCompleted: text = view.number
                    onTextEdited: view.numberEdited(text)
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        elide: Text.ElideRight
                        visible: numberInput.text.length === 0
                        text: qsTrId("phoneNumberHint")
                        font: numberInput.font
                        color: Theme.textPlaceholder
                    }
                }
            }
        }
    }
    onNumberChanged: if (numberInput.text !== view.number) numberInput.text = view.number
}
