// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dresses buttons and forms with pictures from the program's resources. A missing or
// undecodable resource leaves the target showing what it showed before.

#include <QString>

#include "content/Pictures.h"

class picbtn;
class QWidget;

// Gives `button` the four faces of a skin: bitmaps prefix + "HL", "NORMAL", "PRESSED" and
// "DISABLED" (names in capitals), each step on its own; a missing bitmap leaves that face.
void ButtonSkinLoad(picbtn* button, const QString& prefix);
// The same skin made `width` pixels wide, for a button that must be narrower than the skin's
// bitmaps: each face keeps its rounded ends (half its height each) and stretches its middle.
void buttonSkinLoadWidth(picbtn* button, const QString& prefix, int width);

// Makes resource `resourceType`/`name` (name in capitals) the window's own background picture.
void FormBackgroundLoad(const QString& name, const QString& resourceType, QWidget* form);

// Gives `button` the faces designed with its form: FACES `face` + "_HL", "_PRESSED", "_DISABLED"
// and "_NORMAL". A face that is not delivered falls back: pressed to highlighted, highlighted and
// disabled to normal; a face that cannot be read leaves the button's face as it was.
void buttonFaceLoad(picbtn* button, const QString& face);

// The one picture of each of the above that a first frame shows (a skin's and a designed face's
// normal face, a form's background), for decodeAhead.
PictureId buttonSkinPicture(const QString& prefix);
PictureId formBackgroundPicture(const QString& name, const QString& resourceType);
PictureId buttonFacePicture(const QString& face);
// Its faces for every state: normal, highlighted, pressed, disabled, in that order.
QList<PictureId> buttonFacePictures(const QString& face);
