import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A text field control of the screens, in the theme's family; `size` as AppText's (a role or
// design units).
TextField {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
