// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GifView.h"

#include <QBuffer>
#include <QMovie>

#include "core/RegularFile.h"

namespace {

// Far more than any animation of the program; a larger file is not one of them.
constexpr qint64 kMaxGifBytes = 4 << 20;

} // namespace

GifView::GifView(QWidget* parent, const QString& objectName, const QRect& geometry) : QLabel(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void GifView::Navigate2(const QString& path)
{
    m_path = path;
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    clear();
    // Read here, as a regular file of bounded size: a FIFO or device named like a GIF must not
    // block the interface thread when the movie reads it.
    RegularFileRead file = readRegularFile(path, kMaxGifBytes);
    if (file.result != RegularFileRead::Result::Read)
        return;
    auto* buffer = new QBuffer(this);
    buffer->setData(std::move(file.bytes));
    auto* movie = new QMovie(buffer, "gif", this);
    buffer->setParent(movie);
    if (!movie->isValid()) {
        delete movie;
        return;
    }
    m_movie = movie;
    setMovie(movie);
    movie->start();
}
