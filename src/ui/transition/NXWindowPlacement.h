#pragma once

#include <functional>

class QDialog;
class QWidget;

// Where the windows the program keeps and opens again go: placed once, the first time they open
// (on the window they belong to), and from then on left where they were, where the user may have
// moved them. Placing such a window again at each opening would take the frame the window
// manager draws around it for the content it holds and move it down by a title bar's height each
// time; its window system keeps a hidden window's place by itself.
namespace NXWindowPlacement {

// Places window with place() unless it was placed so before: later calls leave it where it is.
void placeOnce(QWidget *window, const std::function<void()> &place);

// Forgets that window was placed: it is placed again at its next opening.
void forgetPlace(QWidget *window);

// Makes sheet a sheet of window, ready to open: window's own dialog, modal to it, centred on it
// the first time it opens on it and where it was left at every later opening. A sheet handed to
// another window is centred on that one at its first opening there. Without a window the sheet
// opens as it is, with its own modality.
void attachSheet(QDialog *sheet, QWidget *window);
// attachSheet, then opens the sheet.
void openSheet(QDialog *sheet, QWidget *window);

} // namespace NXWindowPlacement
