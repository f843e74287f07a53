// A memo whose text is laid out when it is first shown: nothing laid out while it
// is hidden, and once shown the same memo as one laid out all along.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include <memory>

#include "ui/widgets/LayoutWhenShown.h"

namespace {

// A hidden page with a memo on it, as the skill pages are at start-up.
struct Page {
    explicit Page(bool whenShown) {
        page->resize(300, 200);
        memo = new QPlainTextEdit(page.get());
        if (whenShown) {
            ui::layOutWhenShown(memo);
        }
        memo->setGeometry(10, 10, 241, 153);
        // Neither memo takes the focus, which would show one memo's caret.
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    void show() {
        page->show();
        QCoreApplication::processEvents();
    }
    bool anyBlockLaidOut() const {
        for (QTextBlock block = memo->document()->firstBlock(); block.isValid();
             block = block.next()) {
            if (block.layout()->lineCount() > 0) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    QPlainTextEdit* memo = nullptr;
};

QFont songFont() {
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(12);
    return font;
}

void expectSameMemo(const Page& plain, const Page& whenShown) {
    EXPECT_EQ(whenShown.memo->toPlainText(), plain.memo->toPlainText());
    EXPECT_EQ(whenShown.memo->verticalScrollBar()->maximum(),
              plain.memo->verticalScrollBar()->maximum());
    EXPECT_EQ(whenShown.memo->cursorRect(), plain.memo->cursorRect());
    EXPECT_EQ(whenShown.memo->grab().toImage(), plain.memo->grab().toImage());
}

}  // namespace

TEST(LayoutWhenShownTest, HiddenLaysOutNothingAndShownIsTheSameMemo) {
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"empty", QString()},
        {"one line", QStringLiteral("Memo2")},
        {"one wrapped paragraph",
         QString::fromUtf8("如果您看到此段文字，说明程序出现了问题，请到我的空间重新下载。")
             .repeated(4)},
        {"more lines than the box holds",
         QString::fromUtf8("技能\n等级 1\n等级 2\n等级 3\n").repeated(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page plain(false);
        Page whenShown(true);
        for (Page* page : {&plain, &whenShown}) {
            page->page->setFont(songFont());
            page->memo->setPlainText(c.text);
        }
        EXPECT_EQ(whenShown.memo->toPlainText(), c.text);
        EXPECT_FALSE(whenShown.anyBlockLaidOut());
        plain.show();
        whenShown.show();
        EXPECT_TRUE(whenShown.anyBlockLaidOut());
        expectSameMemo(plain, whenShown);
    }
}

TEST(LayoutWhenShownTest, ChangesWhileHiddenAndAfterShowingMatchAPlainMemo) {
    Page plain(false);
    Page whenShown(true);
    for (Page* page : {&plain, &whenShown}) {
        page->memo->setPlainText(QStringLiteral("first\ntext"));
        // The font changes after the text, as the first skill memo's does.
        page->memo->setFont(songFont());
        page->memo->setReadOnly(true);
    }
    plain.show();
    whenShown.show();
    expectSameMemo(plain, whenShown);
    for (Page* page : {&plain, &whenShown}) {
        page->memo->setPlainText(QString::fromUtf8("显示以后的文字\n").repeated(20));
        QCoreApplication::processEvents();
    }
    expectSameMemo(plain, whenShown);
    // Hidden again and changed: laid out as a plain memo is.
    for (Page* page : {&plain, &whenShown}) {
        page->page->hide();
        page->memo->setPlainText(QStringLiteral("hidden again"));
        page->show();
    }
    expectSameMemo(plain, whenShown);
}
