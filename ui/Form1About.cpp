// The about menu, the custom cursors and the window commands.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include "ui/Form1.h"
#include "ui/Language.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

const char* const TForm1::kForumAddress = "https://vexasim.example/forum";
const char* const TForm1::kHomeAddress = "https://vexasim.example/";

namespace {

// The two custom cursors: the general pointer and the one over everything that
// chooses a tavern, hero, shop or item.
QCursor customCursor(const char* resource, int hotX, int hotY) {
    const QPixmap picture(QString::fromLatin1(resource));
    return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, hotX, hotY);
}

}  // namespace

void TForm1::btnCURClick(QObject*) {
    const QCursor general = customCursor(":/cursors/curCR.png", 2, 2);
    const QCursor choose = customCursor(":/cursors/curHD.png", 7, 3);

    QWidget* generalControls[] = {this,      gboxPub,   PageControl1, gboxItem,
                                  gboxShop,  TabSheet1, TabSheet2,    TabSheet3,
                                  TabSheet4, TabSheet5, TabSheet6,    StatusBar1};
    for (QWidget* control : generalControls) {
        control->setCursor(general);
    }
    for (int k = 0; k < 12; ++k) {
        bbtnPubs[k]->setCursor(choose);
        imgHeroFaces[k]->setCursor(choose);
        imgItemFaces[k]->setCursor(choose);
        bbtnShops[k]->setCursor(choose);
    }
    for (auto* slot : imgItems) {
        slot->setCursor(choose);
    }
    imgMyFace->setCursor(choose);
}

void TForm1::imgMyFaceClick(QObject*) {
    // Opened from the keyboard, the menu drops below the picture, not at the pointer.
    pop1->popup(imgMyFace->hasFocus() ? imgMyFace->mapToGlobal(QPoint(0, imgMyFace->height()))
                                      : QCursor::pos());
}

void TForm1::pop1no4Click(QObject*) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kForumAddress)));
}

void TForm1::pop1no5Click(QObject*) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomeAddress)));
}

void TForm1::pop1no6Click(QObject*) {
    endProgram(0);
}

void TForm1::pop1LanguageClick(QObject* Sender) {
    const display::Language chosen =
        Sender == pop1LangEn ? display::Language::English : display::Language::Chinese;
    (chosen == display::Language::English ? pop1LangEn : pop1LangZh)->setChecked(true);
    if (const std::optional<std::string> refused = ui::rememberLanguage(chosen)) {
        statusPanels[0]->setText(tr("无法保存界面语言: ") + QString::fromStdString(*refused));
        return;
    }
    // The windows keep the language they were built in until the next start.
    if (chosen != display::interfaceLanguage()) {
        statusPanels[0]->setText(chosen == display::Language::English
                                     ? tr("下次启动时界面将使用英文")
                                     : tr("下次启动时界面将使用中文"));
    }
}

void TForm1::FormDblClick(QObject*) {
    showMinimized();
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double clicks that controls leave unhandled travel up to the window; only one
    // on the window's own free area minimises it.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        FormDblClick(this);
    }
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, the skill list window with it.
    event->accept();
    endProgram(0);
}

void TForm1::endProgram(int exitCode) {
    if (endRequested_) {
        return;
    }
    endRequested_ = true;
    exitCode_ = exitCode;
    // The request takes effect once control is back in the event loop.
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}
