/*
 * A widget that shows one picture, stretched over its whole area, and can act as a button. The
 * picture is held in one of three forms: a movie, a still pixmap, or the name of a built-in
 * resource not yet decoded; setting one form clears the other two. Painting asks for the current
 * picture, which is when a built-in one gets decoded. Mouse and keyboard presses both end in the
 * same click signal.
 */
#include "ui/widgets/PictureBox.h"

#include <QAccessible>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/PictureAccessible.h"

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&pictureAccessible);
        return true;
    }();
    (void)factoryInstalled;
}

PictureBox::~PictureBox() = default;

// The suffix alone picks the path, in either case: "A.GIF" becomes a movie, anything else is
// decoded as a JPEG. Decoding comes before the old picture is dropped, so an exception there
// leaves the old one showing.
void PictureBox::loadFromFile(const QString& path) {
    const QByteArray bytes = readPictureFile(path);
    const bool gif =
        QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
    if (gif) {
        startMovie(bytes, path);
        return;
    }
    const QImage image = decodeJpeg(bytes, pictureBox(), autoSize_, path);
    stopMovie();
    still_ = QPixmap::fromImage(image);
    builtIn_.clear();
    source_ = path;
    fitToPicture(still_.size());
    update();
}

// The new movie is built in locals and checked before any member changes, so a throw keeps the
// present picture. The movie only borrows its device, hence the buffer is declared first and
// outlives it.
void PictureBox::startMovie(const QByteArray& bytes, const QString& path) {
    const QSize declared = declaredGifSize(bytes);
    if (!declared.isValid()) {
        throw PictureError("cannot load animation " + path.toStdString());
    }
    const QSize size = decodeSize(declared, pictureBox(), autoSize_, path);
    auto device = std::make_unique<QBuffer>();
    device->setData(bytes);
    device->open(QIODevice::ReadOnly);
    auto movie = std::make_unique<QMovie>(device.get(), QByteArray("gif"));
    if (size != declared) {
        movie->setScaledSize(size);
    }
    // Every frame is decoded once, on the first pass, and then only drawn.
    movie->setCacheMode(QMovie::CacheAll);
    // Jumping to frame 0 decodes it now, which proves the data readable and gives fitToPicture a
    // size.
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull()) {
        throw PictureError("cannot load animation " + path.toStdString());
    }
    stopMovie();
    still_ = QPixmap();
    builtIn_.clear();
    movieBytes_ = bytes;
    movieDevice_ = std::move(device);
    movie_ = std::move(movie);
    source_ = path;
    connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
    fitToPicture(movie_->currentPixmap().size());
    movie_->start();
    update();
}

// The movie goes before the buffer it reads from.
void PictureBox::stopMovie() {
    if (movie_) {
        movie_->stop();
        movie_.reset();
    }
    movieDevice_.reset();
    movieBytes_.clear();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    // fitToPicture resizes the widget, so the box is remembered here; otherwise each picture's
    // limit would follow the size of the one before. Set the widget's size before calling this.
    autoSizeBox_ = size();
}

// The box in device pixels: 100 by 80 at a ratio of 1.5 gives 150 by 120.
QSize PictureBox::pictureBox() const {
    const QSize box = autoSize_ ? autoSizeBox_ : size();
    return (QSizeF(box) * devicePixelRatioF()).toSize();
}

void PictureBox::setPicture(const QPixmap& picture) {
    stopMovie();
    still_ = picture;
    builtIn_.clear();
    source_.clear();
    fitToPicture(still_.size());
    update();
}

void PictureBox::setBuiltInPicture(const QString& resource) {
    stopMovie();
    still_ = QPixmap();
    builtIn_ = resource;
    source_.clear();
    // The size is in the picture's header; QPixmap's loading reads it the same way.
    fitToPicture(QImageReader(resource).size());
    update();
}

// Decodes a built-in picture on first use and then forgets its name, so later calls return the
// kept pixmap.
const QPixmap& PictureBox::still() const {
    if (!builtIn_.isEmpty()) {
        still_ = QPixmap(builtIn_);
        builtIn_.clear();
    }
    return still_;
}

void PictureBox::assignPicture(const PictureBox& source) {
    // Assigning a movie to itself would have stopMovie clear the very bytes being passed in.
    if (&source == this) {
        return;
    }
    if (source.movie_) {
        startMovie(source.movieBytes_, source.source_);
    } else if (!source.builtIn_.isEmpty()) {
        setBuiltInPicture(source.builtIn_);
    } else {
        setPicture(source.still_);
    }
    // setPicture has cleared the path, so a still loaded from a file gets it back here.
    source_ = source.source_;
}

bool PictureBox::hasPicture() const {
    return movie_ != nullptr || !builtIn_.isEmpty() || !still_.isNull();
}

bool PictureBox::isAnimated() const {
    return movie_ != nullptr && movie_->state() == QMovie::Running;
}

QPixmap PictureBox::currentPicture() const {
    return movie_ ? movie_->currentPixmap() : still();
}

void PictureBox::fitToPicture(QSize size) {
    // An empty or invalid size, as from an unreadable header, leaves the widget as it is.
    if (autoSize_ && !size.isEmpty()) {
        resize(size);
    }
}

void PictureBox::setPictureRole(PictureRole role) {
    role_ = role;
    setFocusPolicy(role == PictureRole::Button ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::click() {
    Q_EMIT clicked(this);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap picture = currentPicture();
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    }
    paintFocusFrame(painter, *this);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
                           key == Qt::Key_Select;
    // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter still counts as
    // modified and goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (role_ != PictureRole::Button || !activates || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key clicks once.
    if (!event->isAutoRepeat()) {
        click();
    }
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held disarms the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (isClick) {
        click();
    }
}

// Qt delivers the second press here instead of to mousePressEvent; arming pressed_ makes a double
// click count as two clicks.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on a picture is the picture's own: it must not reach the
    // window, where a double click on the free area minimises it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

}  // namespace ui
