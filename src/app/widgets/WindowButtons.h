#pragma once
// The push buttons of a window's button bar, and the "Schließen" of a window that may sit in a
// frame of the main window's area.

#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

// A push button named `name`, with its caption and, where one is given, its tool tip, added to `l`.
QPushButton* Knopf(QWidget* parent, QBoxLayout* l, const char* name, const QString& caption, const QString& hint = {});

// Closes the window, together with its frame where it is a child of the main window.
void CloseWithFrame(QWidget* window);
