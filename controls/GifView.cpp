#include "controls/GifView.h"

#include <QMovie>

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
    auto* movie = new QMovie(path, "gif", this);
    if (!movie->isValid()) {
        delete movie;
        return;
    }
    m_movie = movie;
    setMovie(movie);
    movie->start();
}
