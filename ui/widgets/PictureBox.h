#pragma once

#include <memory>
#include <stdexcept>

#include <QPixmap>
#include <QWidget>

class QMovie;

namespace ui {

// A picture file that is missing or cannot be decoded as its extension says.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A picture control: shows a still picture or an animated GIF, stretched to its
// size (or, with auto-size on, sizes itself to the picture), and reports a left
// click. An empty picture draws nothing, so the container shows through.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Loads by the file's extension: ".gif" as an animation that starts playing,
    // anything else as a JPEG still. On failure throws PictureError and keeps the
    // previous picture.
    void loadFromFile(const QString& path);
    void setPicture(const QPixmap& picture);
    // Takes over another control's picture, animation included.
    void assignPicture(const PictureBox& source);

    bool hasPicture() const;
    bool isAnimated() const;
    // The still picture, or the animation's current frame.
    QPixmap currentPicture() const;
    // Where the picture came from ("" for a built-in or copied picture).
    QString sourcePath() const { return source_; }

    void setAutoSize(bool on) { autoSize_ = on; }

  Q_SIGNALS:
    void clicked(QObject* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void startMovie(const QString& path);
    void stopMovie();
    void fitToPicture(QSize size);

    QPixmap still_;
    std::unique_ptr<QMovie> movie_;
    QString source_;
    bool autoSize_ = false;
    bool pressed_ = false;
};

}  // namespace ui
