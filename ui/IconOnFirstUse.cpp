#include "ui/IconOnFirstUse.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace ui {

namespace {

// Answers every question with the icon of the file, which it reads on the first.
// The sizes it is given are device pixels, so the file's icon is asked at a device
// pixel ratio of 1.
class FileOnFirstUseEngine : public QIconEngine {
  public:
    explicit FileOnFirstUseEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("FileOnFirstUseEngine"); }
    QIconEngine* clone() const override { return new FileOnFirstUseEngine(*this); }

  private:
    const QIcon& icon() {
        if (!read_) {
            icon_ = QIcon(path_);
            read_ = true;
        }
        return icon_;
    }

    QString path_;
    bool read_ = false;
    QIcon icon_;
};

}  // namespace

QIcon iconOnFirstUse(const QString& path) {
    return QIcon(new FileOnFirstUseEngine(path));
}

}  // namespace ui
