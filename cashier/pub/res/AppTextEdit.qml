import QtQuick
import Cashier.Kit

// An editable text of the screens, in the theme's family; `size` as AppText's (a role or design
// units).
TextEdit {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
