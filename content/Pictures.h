// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures from the program's resources, decoded straight from the resource bytes: button
// skins, window backgrounds, word photos, the faces designed with the forms and the hand
// pointer. A missing or undecodable resource leaves the target showing what it showed before.
// controls/Skins puts skins, faces and backgrounds on buttons and forms.

#include <QCursor>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>

// Shows the photo of `word` (resource type "CUSTOM", name in capitals) in the picture box from
// its top-left corner, and makes the word the picture box's accessible name; "0" does nothing.
void WordPictureLoad(QLabel* pictureBox, const QString& word);

// Drops the word photos kept decoded for showing again; a photo shown after this is decoded anew.
// Pictures in use stay as they are.
void forgetWordPhotos();

// A resource of any type decoded as a picture, or nothing when it is missing or undecodable.
// A skin bitmap ("BITMAP") comes with the filled area around its rounded shape transparent.
std::optional<QPixmap> resourcePicture(const QString& type, const QString& name);

// A picture among the resources: its type and name.
struct PictureId {
    QString type;
    QString name;
};

// Starts decoding `pictures` on a thread of its own while the window that shows them is being
// made: resourcePicture then takes each from there (waiting for one not decoded yet) instead of
// decoding it on the interface thread.
void decodeAhead(const QList<PictureId>& pictures);

// A face designed with the forms (resources/FACES), e.g. "TILE_A_NORMAL", "FLAG_KOREAN_HL".
std::optional<QPixmap> facePicture(const QString& name);

// The hand pointer of cursor resource 101 with its hot spot at (6, 0); the default arrow when
// the resource cannot be read.
QCursor handCursor();
