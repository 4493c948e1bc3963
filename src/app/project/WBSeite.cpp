#include "app/project/WBSeite.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project/SeitenDatensatz.h"
#include "app/project/WBDatenbank.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

bool Frage(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace

void UebernimmWB(TMemTable& row, const TLibTable& wb, float psi) {
  EditRecord(row);
  row.FieldByName(QStringLiteral("WBVFaktor")).SetAsFloat(psi);
  row.FieldByName(QStringLiteral("Typ1")).SetAsString(wb.AsString(QStringLiteral("Bezeichnung")));
  row.FieldByName(QStringLiteral("Typ2")).SetAsString(wb.AsString(QStringLiteral("Bezeichnung2")));
  row.FieldByName(QStringLiteral("Bild")).SetAsBytes(wb.Value(QStringLiteral("Bild")).toByteArray());
  row.FieldByName(QStringLiteral("Beschreibung")).SetAsString(wb.AsString(QStringLiteral("Beschreibung")));
  row.FieldByName(QStringLiteral("GUID")).SetAsString(QString());
  row.FieldByName(QStringLiteral("Verlust"))
      .SetAsFloat(row.FieldByName(QStringLiteral("Laenge")).AsFloat() * row.FieldByName(QStringLiteral("Anzahl")).AsFloat() *
                  psi);
}

bool KopiereWBInDatenbank(TMemTable& row, TLibTable& wb) {
  if (row.State() == dsEdit || row.State() == dsInsert) row.Post();
  if (row.FieldByName(QStringLiteral("Typ1")).AsString().trimmed().isEmpty()) return false;
  wb.Append();
  wb.SetValue(QStringLiteral("Psi22"), row.FieldByName(QStringLiteral("WBVFaktor")).AsFloat());
  for (const char* f : {"Beschreibung", "Bild", "WBData", "WBDataUsed"})
    wb.SetValue(QLatin1String(f), row.FieldByName(QLatin1String(f)).Value());
  wb.SetValue(QStringLiteral("Bezeichnung"), row.FieldByName(QStringLiteral("Typ1")).AsString());
  wb.SetValue(QStringLiteral("Bezeichnung2"), row.FieldByName(QStringLiteral("Typ2")).AsString());
  wb.Post();
  return true;
}

QWidget* WBSeite(QWidget* gridPage, TMemDataSource* source) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  auto* holen = new QPushButton(QStringLiteral("Datenbank Wärmebrücken"), page);
  holen->setObjectName(QStringLiteral("btnHoleWerteWB"));
  auto* kopie = new QPushButton(QStringLiteral("Kopie in Datenbank"), page);
  kopie->setObjectName(QStringLiteral("btnWBKopieDatenbank"));
  auto* planer = new QPushButton(QStringLiteral("Psi berechnen..."), page);
  planer->setObjectName(QStringLiteral("cxdbeditPsiButton"));
  planer->setToolTip(QStringLiteral("Wärmebrücke mit dem Wärmebrückenplaner berechnen"));
  buttons->addWidget(holen);
  buttons->addWidget(kopie);
  buttons->addWidget(planer);
  buttons->addStretch();
  l->addLayout(buttons);
  l->addWidget(gridPage, 1);

  auto row = [source]() -> TMemTable* {
    TMemTable* t = source ? source->DataSet() : nullptr;
    return t && t->Active() && !t->IsEmpty() && Data ? t : nullptr;
  };
  QObject::connect(holen, &QPushButton::clicked, page, [page, row] {
    TMemTable* t = row();
    if (!t) return;
    if (!t->FieldByName(QStringLiteral("GUID")).AsString().isEmpty() &&
        !Frage(page, QStringLiteral("Diese Wärmebrücke wurde aus dem Nuvex Brikolon importiert.\nSoll die Wärmebrücke "
                                    "überschrieben werden?")))
      return;
    TfrmWBDB dlg(Data->WBTabelle, page);
    if (dlg.exec() != QDialog::Accepted || !dlg.HasValue) return;
    try {
      UebernimmWB(*t, Data->WBTabelle, dlg.TakeValue);
      t->Post();
    } catch (const std::exception& e) {
      QMessageBox::critical(page, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  // The thermal-bridge planner is an outside program this system does not have.
  QObject::connect(planer, &QPushButton::clicked, page, [page, row] {
    if (!row()) return;
    QMessageBox::critical(page, QStringLiteral("Fehler"),
                          QStringLiteral("Der Nuvex Brikolon ist nicht installiert.\nBitte installieren Sie den Nuvex Brikolon für "
                                         "die Berechnung von Wärmebrücken."));
  });
  QObject::connect(kopie, &QPushButton::clicked, page, [page, row] {
    TMemTable* t = row();
    if (!t) return;
    if (!Frage(page, QStringLiteral("Soll die angegebene Wärmebrücke in die Wärmebrücken-Datenbank übernommen werden?")))
      return;
    try {
      if (!KopiereWBInDatenbank(*t, Data->WBTabelle))
        QMessageBox::critical(page, QStringLiteral("Fehler"),
                              QStringLiteral("Die Wärmebrücke muss einen Eintrag unter \"Beschreibung\" haben!"));
    } catch (const std::exception& e) {
      QMessageBox::critical(page, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  return page;
}
