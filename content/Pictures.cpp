#include "content/Pictures.h"

#include <QImage>

#include "content/ResourceStore.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"

std::optional<QPixmap> ResourcePicture(const QString& type, const QString& name)
{
    const std::optional<QByteArray> bytes = ResourceStore::Read(type, name);
    if (!bytes)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(*bytes) || image.isNull())
        return std::nullopt;
    return QPixmap::fromImage(image);
}

void ButtonSkinLoad(picbtn* button, const QString& prefix)
{
    if (!button)
        return;
    const QString skin = prefix.toUpper();
    const QString bitmap = QStringLiteral("BITMAP");
    if (auto picture = ResourcePicture(bitmap, skin + QStringLiteral("HL")))
        button->SetPictureHLight(*picture);
    if (auto picture = ResourcePicture(bitmap, skin + QStringLiteral("NORMAL")))
        button->SetPictureNormal(*picture);
    if (auto picture = ResourcePicture(bitmap, skin + QStringLiteral("PRESSED")))
        button->SetPicturePressed(*picture);
    if (auto picture = ResourcePicture(bitmap, skin + QStringLiteral("DISABLED")))
        button->SetPictureDisabled(*picture);
}

void FormBackgroundLoad(const QString& name, const QString& resourceType, QWidget* form)
{
    if (!form)
        return;
    if (auto picture = ResourcePicture(resourceType, name.toUpper()))
        SetFormPicture(form, *picture);
}

void WordPictureLoad(QLabel* pictureBox, const QString& word)
{
    if (!pictureBox || word == QStringLiteral("0"))
        return;
    if (auto picture = ResourcePicture(QStringLiteral("CUSTOM"), word.toUpper())) {
        pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pictureBox->setPixmap(*picture);
    }
}

std::optional<QPixmap> FacePicture(const QString& name)
{
    return ResourcePicture(QStringLiteral("FACES"), name.toUpper());
}

QCursor HandCursor()
{
    static const QCursor hand = [] {
        if (auto picture = ResourcePicture(QStringLiteral("CURSOR"), QStringLiteral("101")))
            return QCursor(*picture, 6, 0);
        return QCursor(Qt::ArrowCursor);
    }();
    return hand;
}
