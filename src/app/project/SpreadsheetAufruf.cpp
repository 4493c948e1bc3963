#include "app/project/SpreadsheetAufruf.h"

#include <QLabel>

#include "app/project/Projekt.h"
#include "app/project/SpreadsheetDialog.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

void ColorMengenLabel(QLabel* label, bool used) {
  if (label) label->setStyleSheet(used ? QStringLiteral("color: blue;") : QString());
}

bool CallSpreadsheet(TfrmProjekt& w, TMemDataSource* source, const TMengenFeld& f, QLabel* label) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  if (!t || !t->Active() || (t->IsEmpty() && t->State() != dsInsert)) return false;
  TMemField& wert = t->FieldByName(f.Wert);
  TMemField& memo = t->FieldByName(f.Memo);
  TMemField& used = t->FieldByName(f.Used);
  const bool intField = f.Modus == 7;
  const QVariant shown = wert.IsNull() ? QVariant(0) : wert.Value();
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  const bool wasUsed = used.AsBoolean();
  // Quiet while the dialog writes its sums.
  used.SetAsBoolean(false);
  QString text = memo.AsString();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  TfrmSpreadsheet dlg(&w, intField ? &wert : nullptr, f.Modus, intField ? nullptr : &wert, &lines,
                      w.Zustand().BauteilKontext.ParameterListe, w.Zustand().Daten.MeinFile);
  dlg.Projekt2 = w.Projekt2DataSource ? w.Projekt2DataSource->DataSet() : nullptr;
  QString title = f.Titel.isEmpty() ? QStringLiteral("Berechnung") : f.Titel;
  if (!f.NameFeld.isEmpty()) title += t->FieldByName(f.NameFeld).AsString();
  dlg.setWindowTitle(title);
  const bool ok = dlg.exec() == QDialog::Accepted;
  if (ok) {
    memo.SetAsString(lines.join(QStringLiteral("\r\n")));
    if (wert.AsFloat() < 0.001) {
      wert.SetValue(0);
      memo.SetAsString(QString());
      used.SetAsBoolean(false);
    } else {
      used.SetAsBoolean(true);
    }
  } else {
    wert.SetValue(shown);
    used.SetAsBoolean(wasUsed);
  }
  ColorMengenLabel(label, used.AsBoolean());
  return ok;
}
