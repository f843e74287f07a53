#pragma once

class QPlainTextEdit;

namespace ui {

// Gives `memo` a document that lays out its text only once the memo is first shown:
// a memo on a tab page that start-up leaves hidden then loads no font and shapes no
// text until the player opens the page. The text is the memo's at every moment
// (toPlainText, the accessible text); shown, it is laid out as any memo's.
// Call it on a memo just made, before any text or font is set.
void layOutWhenShown(QPlainTextEdit* memo);

}  // namespace ui
