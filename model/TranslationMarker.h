#pragma once

// Marks a fixed text for the interface's catalogue where it is written, for a window to
// translate where it shows it (context, then the text), like Qt's QT_TRANSLATE_NOOP.
// The text stays as written: machines (keys, files, the command line) read it so.
#define VEXA_TRANSLATE_NOOP(context, text) text
