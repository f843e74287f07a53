#pragma once

#include <memory>

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

#include "ui/widgets/PictureDecode.h"

class QBuffer;
class QMovie;

namespace ui {

// What a picture is to the keyboard and to assistive technology.
enum class PictureRole {
    Decoration,    // shows only what the window says elsewhere: no focus, no name
    Illustration,  // tells something of its own: a named graphic, no focus
    Button,        // acts on a click: Tab reaches it, Enter or Space clicks it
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
    // anything else as a JPEG still, decoded at no more than the box's size (see
    // decodeSize). On failure throws PictureError and keeps the previous picture.
    void loadFromFile(const QString& path);
    void setPicture(const QPixmap& picture);
    // A built-in picture, the program's resource `resource`, decoded when it is
    // first drawn or asked for instead of now: start-up replaces some of them from
    // the data folder before they are ever shown, and the skill list window, made
    // hidden, may never be opened. Until then the box has its picture all the same
    // (hasPicture, an auto-sized box takes its size); drawn or asked for, it is the
    // picture setPicture(QPixmap(resource)) gives.
    void setBuiltInPicture(const QString& resource);
    // Takes over another control's picture, animation included.
    void assignPicture(const PictureBox& source);

    bool hasPicture() const;
    bool isAnimated() const;
    // The still picture, or the animation's current frame.
    QPixmap currentPicture() const;
    // Where the picture came from ("" for a built-in or copied picture).
    QString sourcePath() const { return source_; }

    // The box of an auto-sized control, for the picture size limit, is its size
    // when auto-size is switched on.
    void setAutoSize(bool on);

    PictureRole pictureRole() const { return role_; }
    // A button takes the focus by Tab (not by a click, so that the mouse leaves the
    // focus where it was).
    void setPictureRole(PictureRole role);
    // Does what a left click does.
    void click();

  Q_SIGNALS:
    void clicked(QObject* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void startMovie(const QByteArray& bytes, const QString& path);
    void stopMovie();
    void fitToPicture(QSize size);
    // The box a picture is decoded for, in device pixels.
    QSize pictureBox() const;

    // The still picture, decoding a built-in one that waits.
    const QPixmap& still() const;

    // A built-in picture waiting in builtIn_ is decoded into still_ when first used.
    mutable QPixmap still_;
    mutable QString builtIn_;
    // The animation's file and the device it plays from, declared before the movie
    // so that the movie goes first.
    QByteArray movieBytes_;
    std::unique_ptr<QBuffer> movieDevice_;
    std::unique_ptr<QMovie> movie_;
    QString source_;
    bool autoSize_ = false;
    QSize autoSizeBox_;
    bool pressed_ = false;
    PictureRole role_ = PictureRole::Decoration;
};

}  // namespace ui
