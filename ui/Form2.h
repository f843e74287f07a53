#pragma once

#include <array>
#include <string>

#include <QWidget>

class QPlainTextEdit;

namespace ui {
class PictureBox;
class StaticLabel;

struct Form2Options {
    // The folder that stands for the executable's folder; empty for the real one.
    std::string appDir;
};

}  // namespace ui

// The skill list window: the ten spells that hero 39 combines, as pictures; a click
// on one shows its description from the spell text file
// Data/Image/Hero/39/<n>.txt, n being the picture's tag. Created hidden at
// start-up, shown by the main window's "技能列表" button; closing only hides it.
class TForm2 : public QWidget {
    Q_OBJECT
  public:
    using Options = ui::Form2Options;

    explicit TForm2(Options options = {}, QWidget* parent = nullptr);

    // Handler of all ten spell pictures; Sender is the picture clicked.
    void Image2Click(QObject* Sender);

    // The window's size with its frame, as the layout gives it.
    static constexpr int kOuterWidth = 367;
    static constexpr int kOuterHeight = 420;
    // Shown in place of a spell text that cannot be read.
    static const char* const kFileNotFoundLine;

    ui::PictureBox* Image1 = nullptr;
    ui::StaticLabel* StaticText1 = nullptr;
    ui::StaticLabel* StaticText2 = nullptr;
    // Image2 … Image11 in name order (not in tag order).
    std::array<ui::PictureBox*, 10> spellImages{};
    QPlainTextEdit* Memo1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildLayout();
    void buildSpellPictures();
    // The path of spell n's text file under the executable's folder.
    std::string spellTextPath(int spell) const;

    Options options_;
    bool outerSizeApplied_ = false;
};

// The one skill list window, set by the start-up code.
extern TForm2* Form2;
