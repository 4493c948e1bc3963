#pragma once
// The "OK" and "Abbruch" buttons of a dialog, wired to accept and reject.

class QDialog;
class QDialogButtonBox;

QDialogButtonBox* OkAbbruchButtons(QDialog* dialog);
// The same buttons with tool tips saying what each does with the entries.
QDialogButtonBox* OkAbbruchButtonsWithTips(QDialog* dialog);
