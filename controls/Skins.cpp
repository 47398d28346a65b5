// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Skins.h"

#include <QPainter>
#include <algorithm>

#include "controls/FirstFrame.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"

namespace {

// `face` `width` pixels wide, its ends kept and its middle stretched; `face` itself when
// `width` is 0 or the face is too narrow to cut.
QPixmap withWidth(const QPixmap& face, int width)
{
    // Half the shorter side, so the two ends together can't exceed the face's width. A face 144 by
    // 42 gives 21: at width 100 the ends take 42 pixels, and the source's 102-pixel middle is
    // squeezed into 58.
    const int cap = std::min(face.height(), face.width()) / 2;
    // At least one middle pixel must remain in both source and result. With a cap of 21 a width
    // below 43 returns the face uncut, so the result can be wider than was asked for.
    if (width <= 0 || width == face.width() || cap == 0 || width < 2 * cap + 1 || face.width() < 2 * cap + 1)
        return face;
    QPixmap out(width, face.height());
    // A new pixmap's pixels are uninitialised, and the face's transparent parts would otherwise
    // blend with them.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawPixmap(0, 0, face, 0, 0, cap, face.height());
    painter.drawPixmap(
        QRect(cap, 0, width - 2 * cap, face.height()), face, QRect(cap, 0, face.width() - 2 * cap, face.height()));
    painter.drawPixmap(width - cap, 0, face, face.width() - cap, 0, cap, face.height());
    return out;
}

// Both public skin loaders end here. The normal face is set in this call, while the other three
// are left to the callback, which captures its values by copy because this call's locals are gone
// if it runs later.
void loadSkin(picbtn* button, const QString& prefix, int width)
{
    if (!button)
        return;
    const QString skin = prefix.toUpper();
    // The faces the pointer or a disabled state bring are not needed for the first frame.
    afterFirstFrame(button, [button, skin, width] {
        if (auto picture = resourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("HL")))
            button->SetPictureHLight(withWidth(*picture, width));
        if (auto picture = resourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("PRESSED")))
            button->SetPicturePressed(withWidth(*picture, width));
        if (auto picture = resourcePicture(QStringLiteral("BITMAP"), skin + QStringLiteral("DISABLED")))
            button->SetPictureDisabled(withWidth(*picture, width));
    });
    const PictureId normal = buttonSkinPicture(prefix);
    if (auto picture = resourcePicture(normal.type, normal.name))
        button->SetPictureNormal(withWidth(*picture, width));
}

} // namespace

void ButtonSkinLoad(picbtn* button, const QString& prefix)
{
    // A width of 0 makes withWidth hand each face back at its own size.
    loadSkin(button, prefix, 0);
}

void buttonSkinLoadWidth(picbtn* button, const QString& prefix, int width)
{
    loadSkin(button, prefix, width);
}

void buttonFaceLoad(picbtn* button, const QString& face)
{
    if (!button)
        return;
    const QList<PictureId> faces = buttonFacePictures(face);
    // Read before the callback is set up because it serves twice: as the face shown at the end of
    // this call, and as the fallback the callback captures.
    const std::optional<QPixmap> normal = resourcePicture(faces[0].type, faces[0].name);
    // The faces the pointer or a disabled state bring are not needed for the first frame.
    afterFirstFrame(button, [button, faces, normal] {
        std::optional<QPixmap> highlighted = resourcePicture(faces[1].type, faces[1].name);
        std::optional<QPixmap> pressed = resourcePicture(faces[2].type, faces[2].name);
        std::optional<QPixmap> disabled = resourcePicture(faces[3].type, faces[3].name);
        // The order matters: highlighted is settled before pressed borrows it. With only _NORMAL
        // present, highlighted becomes normal and pressed then gets normal through it. With
        // nothing present the optionals stay empty and no setter is called.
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
    const PictureId background = formBackgroundPicture(name, resourceType);
    if (auto picture = resourcePicture(background.type, background.name))
        setFormPicture(form, *picture);
}

// loadSkin takes the normal face's name from here too, so a picture decoded ahead is the same one
// the button later asks for.
PictureId buttonSkinPicture(const QString& prefix)
{
    return { QStringLiteral("BITMAP"), prefix.toUpper() + QStringLiteral("NORMAL") };
}

PictureId formBackgroundPicture(const QString& name, const QString& resourceType)
{
    return { resourceType, name.toUpper() };
}

PictureId buttonFacePicture(const QString& face)
{
    return buttonFacePictures(face).constFirst();
}

QList<PictureId> buttonFacePictures(const QString& face)
{
    QList<PictureId> faces;
    // buttonFaceLoad indexes this list by position and buttonFacePicture takes its first entry, so
    // reordering the states would put pictures on the wrong faces.
    for (const char* state : { "_NORMAL", "_HL", "_PRESSED", "_DISABLED" })
        faces.append({ QStringLiteral("FACES"), face.toUpper() + QLatin1String(state) });
    return faces;
}
