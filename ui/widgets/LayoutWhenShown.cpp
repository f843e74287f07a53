#include "ui/widgets/LayoutWhenShown.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace ui {

namespace {

// The plain text layout of the memo, which until the memo's first show event lays
// out nothing: a change of the text or of its font is only recorded, and a block
// asked for its extent has none. The show event comes before the first paint;
// from then on the layout is QPlainTextDocumentLayout's own, starting from the
// whole document as a font change does.
class LayoutWhenShownEngine : public QPlainTextDocumentLayout {
  public:
    LayoutWhenShownEngine(QTextDocument* document, QWidget* memo)
        : QPlainTextDocumentLayout(document) {
        memo->installEventFilter(this);
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        return waiting_ ? QRectF() : QPlainTextDocumentLayout::blockBoundingRect(block);
    }

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        if (!waiting_) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (waiting_ && event->type() == QEvent::Show) {
            waiting_ = false;
            watched->removeEventFilter(this);
            QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
        }
        return false;
    }

  private:
    bool waiting_ = true;
};

}  // namespace

void layOutWhenShown(QPlainTextEdit* memo) {
    // As QPlainTextEdit sets up its own document: no page size until the memo lays
    // out, the viewport's metrics, the memo's font.
    auto* document = new QTextDocument(memo);
    document->setDocumentLayout(new LayoutWhenShownEngine(document, memo));
    document->setTextWidth(-1);
    document->documentLayout()->setPaintDevice(memo->viewport());
    document->setDefaultFont(memo->font());
    memo->setDocument(document);
}

}  // namespace ui
