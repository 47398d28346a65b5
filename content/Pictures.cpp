// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Pictures.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "content/ResourceStore.h"

namespace {

// The decoders show the part of a JPEG or bitmap that arrived and grey for the rest; a picture
// cut short counts as undecodable instead, so the target keeps what it showed.
bool cutShort(const QByteArray& bytes)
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

// The format by the first bytes: named, the decoder alone is loaded, where a format left to be
// found out loads and asks every image plugin Qt has.
const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("BM"))
        return "bmp";
    return nullptr;
}

// A null image when the bytes are no picture or one cut short. Safe on any thread.
QImage decodeImage(const QByteArray& bytes)
{
    QImage image;
    if (cutShort(bytes) || !image.loadFromData(bytes, formatOf(bytes)))
        return QImage();
    return image;
}

QString keyOf(const QString& type, const QString& name)
{
    return type.toUpper() + QLatin1Char('/') + name.toUpper();
}

// The pictures that decodeAhead decodes on threads of their own: one for every eight pictures,
// up to four and one fewer than the processors, so the interface thread keeps one (a thread
// started costs the interface thread more than a few small pictures take). Only the interface
// thread reads or changes the table; each thread is handed the resource bytes of its share, in
// the order asked, and fulfils their promises.
constexpr std::size_t kPicturesPerThread = 8;

class AheadDecoder {
public:
    ~AheadDecoder() { finish(); }

    void start(const QList<PictureId>& pictures)
    {
        finish();
        if (m_generation != ResourceStore::generation())
            m_images.clear();
        m_generation = ResourceStore::generation();
        std::vector<Job> jobs;
        for (const PictureId& picture : pictures) {
            const QString key = keyOf(picture.type, picture.name);
            const std::optional<QByteArray> bytes = ResourceStore::read(picture.type, picture.name);
            if (!bytes || m_images.contains(key))
                continue;
            Job job { *bytes, {} };
            m_images.insert(key, job.image.get_future().share());
            jobs.push_back(std::move(job));
        }
        if (jobs.empty())
            return;
        const std::size_t threads = std::min<std::size_t>((jobs.size() + kPicturesPerThread - 1) / kPicturesPerThread,
            std::clamp(QThread::idealThreadCount() - 1, 1, 4));
        std::vector<std::vector<Job>> shares(threads);
        for (std::size_t i = 0; i < jobs.size(); ++i)
            shares[i % threads].push_back(std::move(jobs[i]));
        for (std::vector<Job>& share : shares) {
            const auto decodeShare = [owned = std::make_shared<std::vector<Job>>(std::move(share))] {
                for (Job& job : *owned)
                    job.image.set_value(decodeImage(job.bytes));
            };
            try {
                m_workers.emplace_back(decodeShare);
            } catch (const std::system_error&) {
                decodeShare(); // no thread to be had: this share is decoded here, now
            }
        }
    }

    // The picture decoded ahead under `key`, once it is ready; nothing when there is none (or the
    // resources were replaced since).
    std::optional<QImage> take(const QString& key)
    {
        const auto it = m_images.constFind(key);
        if (it == m_images.cend())
            return std::nullopt;
        const QImage image = it->get();
        m_images.erase(it);
        if (m_images.isEmpty())
            finish();
        if (m_generation != ResourceStore::generation())
            return std::nullopt;
        return image;
    }

private:
    struct Job {
        QByteArray bytes;
        std::promise<QImage> image;
    };

    void finish()
    {
        for (std::thread& worker : m_workers)
            worker.join();
        m_workers.clear();
    }

    QHash<QString, std::shared_future<QImage>> m_images;
    std::vector<std::thread> m_workers;
    quint64 m_generation = 0;
};

AheadDecoder& aheadDecoder()
{
    static AheadDecoder decoder;
    return decoder;
}

std::optional<QPixmap> decode(const QString& type, const QString& name)
{
    std::optional<QImage> image = aheadDecoder().take(keyOf(type, name));
    if (!image) {
        const std::optional<QByteArray> bytes = ResourceStore::read(type, name);
        if (!bytes)
            return std::nullopt;
        image = decodeImage(*bytes);
    }
    if (image->isNull())
        return std::nullopt;
    return QPixmap::fromImage(std::move(*image));
}

// A skin bitmap has no transparency: the area outside its rounded shape is filled with one
// colour. That area (the corner colour, reached from the corners) becomes transparent so the
// window's background shows around the button.
std::optional<QPixmap> withTransparentSurround(std::optional<QPixmap> picture)
{
    if (!picture)
        return picture;
    QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb outside = image.pixel(0, 0);
    QList<QPoint> todo { { 0, 0 }, { image.width() - 1, 0 }, { 0, image.height() - 1 },
        { image.width() - 1, image.height() - 1 } };
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!image.rect().contains(p) || image.pixel(p) != outside)
            continue;
        image.setPixel(p, qRgba(0, 0, 0, 0));
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return QPixmap::fromImage(image);
}

bool isSkin(const QString& type)
{
    return type.compare(QLatin1String("BITMAP"), Qt::CaseInsensitive) == 0;
}

// The pictures that every form dresses itself with (letter tiles and other faces, skins,
// backgrounds) are decoded once and kept; of the word photos, the last few shown are kept, so a
// pair of cards or a photo shown again is not decoded twice.
constexpr int kKeptPhotos = 12;

bool keptForGood(const QString& type)
{
    return type.compare(QLatin1String("FACES"), Qt::CaseInsensitive) == 0 || isSkin(type)
        || type.compare(QLatin1String("DIALOG"), Qt::CaseInsensitive) == 0;
}

// The decoded pictures: faces, skins and backgrounds for good, the most recent photos in a
// bounded cache; emptied whenever the resources are replaced.
class PictureCache {
public:
    void forgetPhotos() { m_recentPhotos.clear(); }

    // Whether the picture is decoded already (and so not worth decoding ahead).
    bool holds(const QString& type, const QString& name) const
    {
        const QString key = keyOf(type, name);
        return m_generation == ResourceStore::generation()
            && (keptForGood(type) ? m_kept.contains(key) : m_recentPhotos.contains(key));
    }

    std::optional<QPixmap> picture(const QString& type, const QString& name)
    {
        if (m_generation != ResourceStore::generation()) {
            m_kept.clear();
            m_recentPhotos.clear();
            m_generation = ResourceStore::generation();
        }
        const QString key = keyOf(type, name);
        if (keptForGood(type)) {
            auto it = m_kept.find(key);
            if (it == m_kept.end())
                it =
                    m_kept.insert(key, isSkin(type) ? withTransparentSurround(decode(type, name)) : decode(type, name));
            return *it;
        }
        if (const std::optional<QPixmap>* photo = m_recentPhotos.object(key))
            return *photo;
        std::optional<QPixmap> photo = decode(type, name);
        m_recentPhotos.insert(key, new std::optional<QPixmap>(photo));
        return photo;
    }

private:
    QHash<QString, std::optional<QPixmap>> m_kept;
    QCache<QString, std::optional<QPixmap>> m_recentPhotos { kKeptPhotos };
    quint64 m_generation = 0;
};

// One cache for the process, as the content it decodes is (it starts again when that changes).
PictureCache& pictureCache()
{
    static PictureCache cache;
    return cache;
}

} // namespace

std::optional<QPixmap> resourcePicture(const QString& type, const QString& name)
{
    return pictureCache().picture(type, name);
}

void forgetWordPhotos()
{
    pictureCache().forgetPhotos();
}

void decodeAhead(const QList<PictureId>& pictures)
{
    QList<PictureId> undecoded;
    for (const PictureId& picture : pictures)
        if (!pictureCache().holds(picture.type, picture.name))
            undecoded << picture;
    aheadDecoder().start(undecoded);
}

void WordPictureLoad(QLabel* pictureBox, const QString& word)
{
    if (!pictureBox || word == QStringLiteral("0"))
        return;
    if (auto picture = resourcePicture(QStringLiteral("CUSTOM"), word.toUpper())) {
        pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pictureBox->setPixmap(*picture);
    }
}

std::optional<QPixmap> facePicture(const QString& name)
{
    return resourcePicture(QStringLiteral("FACES"), name.toUpper());
}

QCursor handCursor()
{
    static const QCursor hand = [] {
        if (auto picture = resourcePicture(QStringLiteral("CURSOR"), QStringLiteral("101")))
            return QCursor(*picture, 6, 0);
        return QCursor(Qt::ArrowCursor);
    }();
    return hand;
}
