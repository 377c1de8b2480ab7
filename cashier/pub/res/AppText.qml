import QtQuick
import Cashier.Kit

// A text of the screens, in the theme's family. `size` is a size role of the table below (the sizes
// the screens use most) or, for another size, its design units; a text whose size follows a formula
// of its own sets font.pixelSize instead. `face` picks another family where a text needs one: the
// design's family list of a few kit controls, the monospaced digits under a bar code, the icons.
Text {
    enum Size {
        Caption = 12,
        Body = 14,
        Emphasis = 16,
        Title = 18,
        Amount = 20,
        LargeAmount = 24
    }
    enum Face {
        Ui,
        Design,
        Mono,
        Icon
    }

    property int size: AppText.Body
    property int face: AppText.Ui

    font.family: face === AppText.Ui ? Theme.fontFamily
                 : face === AppText.Design ? Theme.designFontFamilies
                 : face === AppText.Mono ? Theme.monoFontFamily : ImageAssets.iconFontFamily
    font.pixelSize: ScreenScale.w(size)
}
