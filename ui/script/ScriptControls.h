#pragma once

class QTabWidget;
class QWidget;

// How the scripted mode sees a control's place in its window.
namespace ui {

// Hidden by the program (or by its page control, for a page not on top), as
// opposed to merely lying on a window that is not shown yet.
bool explicitlyHidden(const QWidget* control);

// The page control that holds `page` as one of its pages; null for any other widget.
QTabWidget* pageControlOf(const QWidget* page);

}  // namespace ui
