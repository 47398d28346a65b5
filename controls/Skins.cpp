#include "controls/Skins.h"

#include "controls/FirstFrame.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"

void ButtonSkinLoad(picbtn* button, const QString& prefix)
{
    if (!button)
        return;
    const QString skin = prefix.toUpper();
    // The faces the pointer or a disabled state bring are not needed for the first frame.
    AfterFirstFrame(button, [button, skin] {
        if (auto picture = ResourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("HL")))
            button->SetPictureHLight(*picture);
        if (auto picture = ResourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("PRESSED")))
            button->SetPicturePressed(*picture);
        if (auto picture = ResourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("DISABLED")))
            button->SetPictureDisabled(*picture);
    });
    if (auto picture = ResourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("NORMAL")))
        button->SetPictureNormal(*picture);
}

void ButtonFaceLoad(picbtn* button, const QString& face)
{
    if (!button)
        return;
    const QString prefix = face.toUpper() + QLatin1Char('_');
    const std::optional<QPixmap> normal = FacePicture(prefix + QStringLiteral("NORMAL"));
    // The faces the pointer or a disabled state bring are not needed for the first frame.
    AfterFirstFrame(button, [button, prefix, normal] {
        std::optional<QPixmap> highlighted = FacePicture(prefix + QStringLiteral("HL"));
        std::optional<QPixmap> pressed = FacePicture(prefix + QStringLiteral("PRESSED"));
        std::optional<QPixmap> disabled = FacePicture(prefix + QStringLiteral("DISABLED"));
        if (!highlighted)
            highlighted = normal;
        if (!pressed)
            pressed = highlighted;
        if (!disabled)
            disabled = normal;
        if (highlighted)
            button->SetPictureHLight(*highlighted);
        if (pressed)
            button->SetPicturePressed(*pressed);
        if (disabled)
            button->SetPictureDisabled(*disabled);
    });
    if (normal)
        button->SetPictureNormal(*normal);
}

void FormBackgroundLoad(const QString& name, const QString& resourceType, QWidget* form)
{
    if (!form)
        return;
    if (auto picture = ResourcePicture(resourceType, name.toUpper()))
        SetFormPicture(form, *picture);
}
