#include "content/Pictures.h"

#include <QImage>
#include <QtEndian>

#include "content/ResourceStore.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"

namespace {

// The decoders show the part of a JPEG or bitmap that arrived and grey for the rest; a picture
// cut short counts as undecodable instead, so the target keeps what it showed.
bool CutShort(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (bytes.startsWith("\xFF\xD8")) {
        // The end-of-image marker; in the coded data a 0xFF is never followed by 0xD9.
        const qsizetype end = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
        return end < 2 || end < size - 64;
    }
    if (bytes.startsWith("BM") && size >= 34) {
        const quint32 fileSize = qFromLittleEndian<quint32>(data + 2);
        const quint32 pixelOffset = qFromLittleEndian<quint32>(data + 10);
        const qint64 width = qFromLittleEndian<qint32>(data + 18);
        const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(data + 22)));
        const qint64 bits = qFromLittleEndian<quint16>(data + 28);
        const quint32 compression = qFromLittleEndian<quint32>(data + 30);
        if (fileSize > size)
            return true;
        if (compression == 0 && width > 0) {
            const qint64 stride = (width * bits + 31) / 32 * 4;
            return qint64(pixelOffset) + stride * height > size;
        }
    }
    return false;
}

} // namespace

std::optional<QPixmap> ResourcePicture(const QString& type, const QString& name)
{
    const std::optional<QByteArray> bytes = ResourceStore::Read(type, name);
    if (!bytes || CutShort(*bytes))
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
