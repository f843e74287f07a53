#include "ui/widgets/PictureBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

PictureBox::~PictureBox() = default;

void PictureBox::loadFromFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        throw PictureError("picture file not found: " + path.toStdString());
    }
    const bool gif =
        QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
    if (gif) {
        startMovie(path);
        return;
    }
    // The extension decides the decoder, as the file names promise a JPEG; a file
    // of another kind under a ".jpg" name is damaged for this program.
    QImageReader reader(path, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError("cannot load picture " + path.toStdString() + ": " +
                           reader.errorString().toStdString());
    }
    stopMovie();
    still_ = QPixmap::fromImage(image);
    source_ = path;
    fitToPicture(still_.size());
    update();
}

void PictureBox::startMovie(const QString& path) {
    auto movie = std::make_unique<QMovie>(path, QByteArray("gif"));
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull()) {
        throw PictureError("cannot load animation " + path.toStdString());
    }
    stopMovie();
    still_ = QPixmap();
    movie_ = std::move(movie);
    source_ = path;
    connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
    fitToPicture(movie_->currentPixmap().size());
    movie_->start();
    update();
}

void PictureBox::stopMovie() {
    if (movie_) {
        movie_->stop();
        movie_.reset();
    }
}

void PictureBox::setPicture(const QPixmap& picture) {
    stopMovie();
    still_ = picture;
    source_.clear();
    fitToPicture(still_.size());
    update();
}

void PictureBox::assignPicture(const PictureBox& source) {
    if (&source == this) {
        return;
    }
    if (source.movie_) {
        startMovie(source.movie_->fileName());
    } else {
        setPicture(source.still_);
    }
    source_ = source.source_;
}

bool PictureBox::hasPicture() const {
    return movie_ != nullptr || !still_.isNull();
}

bool PictureBox::isAnimated() const {
    return movie_ != nullptr && movie_->state() == QMovie::Running;
}

QPixmap PictureBox::currentPicture() const {
    return movie_ ? movie_->currentPixmap() : still_;
}

void PictureBox::fitToPicture(QSize size) {
    if (autoSize_ && !size.isEmpty()) {
        resize(size);
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap picture = currentPicture();
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        Q_EMIT clicked(this);
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on a picture is the picture's own: it must not reach the
    // window, where a double click on the free area minimises it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

}  // namespace ui
