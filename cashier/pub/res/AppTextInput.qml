import QtQuick
import Cashier.Kit

// A one-line text field of the screens, in the theme's family; `size` as AppText's (a role or
// design units).
TextInput {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
