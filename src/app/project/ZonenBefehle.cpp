#include "app/project/ZonenBefehle.h"
#include "app/project/dialogs/ProjektDialoge.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QMessageBox>

#include "app/project/GeoAssiBefehl.h"
#include "app/project/GeometrieDialoge.h"
#include "app/project/ZonenDialoge.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/Geschosse.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include "app/project/Projekt.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/SpreadsheetAufruf.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

// A quantity with its calculation table: a text field with a button, its label blue while the
// table supplies the value.
// The group sits beside the zone's sheets, which take the width they need; without a minimum its
// edits shrink to three digits ("780" of a volume of 3780 m³).
void KeepQuantityReadable(TDBButtonEdit* edit) {
  edit->Edit->setMinimumWidth(edit->Edit->fontMetrics().horizontalAdvance(QStringLiteral("000.000,000")) + 12);
}

void AddMenge(TfrmProjekt& w, QFormLayout* form, TMemDataSource* src, const char* name, const char* caption,
              const TMengenFeld& f) {
  auto* label = new QLabel(QString::fromUtf8(caption), form->parentWidget());
  label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
  auto* edit = new TDBButtonEdit(form->parentWidget());
  edit->setObjectName(QStringLiteral("dbce") + QLatin1String(name));
  edit->Edit->Bind(src, f.Wert);
  edit->Button->setText(QStringLiteral("..."));
  KeepQuantityReadable(edit);
  form->addRow(label, edit);
  QObject::connect(edit->Button, &QPushButton::clicked, &w, [&w, src, f, label] {
    try {
      CallSpreadsheet(w, src, f, label);
      if (TMemTable* t = src->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  QObject::connect(src, &TMemDataSource::DataChanged, label, [src, f, label] {
    TMemTable* t = src->DataSet();
    const TMemField* used = t && t->Active() && !t->IsEmpty() ? t->FindField(f.Used) : nullptr;
    ColorMengenLabel(label, used && used->AsBoolean());
  });
}

}  // namespace

namespace {
// A command button whose failure shows the error box.
QPushButton* Befehl(TfrmProjekt& w, QWidget* parent, QBoxLayout* layout, const char* name, const char* caption,
                    const char* hint, std::function<void()> f) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QLatin1String(name));
  if (hint) b->setToolTip(QString::fromUtf8(hint));
  layout->addWidget(b);
  QObject::connect(b, &QPushButton::clicked, &w, [&w, f = std::move(f)] {
    try {
      f();
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  return b;
}

void PostIfEditing(TMemDataSource* s) {
  if (TMemTable* t = s ? s->DataSet() : nullptr; t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
}
}  // namespace

void ZonenBefehle(TfrmProjekt& w, QWidget* parent, QBoxLayout* buttons) {
  TMemDataSource* z = w.DataSource(kindZonen);
  Befehl(w, parent, buttons, "cxButton5", "Assistent Geometrie", "Assistent zur Eingabe der Gebäudegeometrie",
         [&w] { btnGeoAssiClick(w); });
  Befehl(w, parent, buttons, "btnZoneDichtheit", "Dichtheit...", "Dichtheit der Zone", [&w, z] {
    if (ShowZoneDichtheit(&w, z)) PostIfEditing(z);
  });
  Befehl(w, parent, buttons, "btnZoneGeometry", "Geometrie...", "eigene Geometriedaten der Zone", [&w, z] {
    if (ShowZoneGeometry(w, z, false)) PostIfEditing(z);
  });
}

void ProjektGeometrieBefehle(TfrmProjekt& w, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  QWidget* parent = layout->parentWidget();
  Befehl(w, parent, row, "btnParameter", "Parameter", "Definition von Parametern zur Gebäudegeometrie", [&w] { btnParameterClick(w); });
  // Shown for non-residential projects only (the kind of building decides).
  Befehl(w, parent, row, "btnGebaeudetyp", "Gebäudetypen...", "Gebäudetypen und Anteile", [&w] {
      const bool ok = ShowGebaeudetyp(&w, w.ProjektDataSource);
      PostIfEditing(w.ProjektDataSource);
      if (ok) {
        w.SetModified(true);
        w.Zustand().CalcProjekt(w.Zustand().AktiveVariante(), calcAll);
      }
    });
  row->addStretch();
  layout->addLayout(row);
}

QWidget* GebaeudeSeite(TfrmProjekt& w, QWidget* gridPage) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(QStringLiteral("Geometrie"), page);
  auto* form = new QFormLayout(group);
  TMemDataSource* v = w.VariantenDataSource;
  TFeld<TDBEdit> ng = AddEdit(form, QStringLiteral("NG"), QStringLiteral("Anzahl beheizter Geschosse"), v, QStringLiteral("NG"));
  QList<QLabel*> labels;
  QList<TDBButtonEdit*> edits;
  for (auto [field, name, caption] : {std::tuple{"LK", "dbcePL", "charakt. Länge L [m]"}, {"Bk", "dbcePB", "charakt. Breite B [m]"}}) {
    auto* label = new QLabel(QString::fromUtf8(caption), group);
    auto* e = new TDBButtonEdit(group);
    e->setObjectName(QLatin1String(name));
    e->Edit->Bind(v, QLatin1String(field));
    e->Button->setText(QStringLiteral("..."));
    form->addRow(label, e);
    labels << label;
    edits << e;
    QObject::connect(e->Button, &QPushButton::clicked, &w, [&w] {
      try {
        CalcGeoClick(w);
      } catch (const std::exception& ex) {
        QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(ex.what()));
      }
    });
  }
  auto colour = [v, labels] {
    TMemTable* t = v->DataSet();
    const TMemField* used = t && t->Active() && !t->IsEmpty() ? t->FindField(QStringLiteral("GeoMemoUsed")) : nullptr;
    for (QLabel* label : labels) ColorMengenLabel(label, used && used->AsBoolean());
  };
  QObject::connect(v, &TMemDataSource::DataChanged, group, colour);
  // A typed length or width over the calculation asks whether it is dropped; leaving the storey
  // count recomputes both from the table.
  auto geoChange = [&w, v] {
    TMemTable* t = v->DataSet();
    if (!t || !t->Active() || t->IsEmpty() || !t->FieldByName(QStringLiteral("GeoMemoUsed")).AsBoolean()) return;
    const int ng = AnzahlGeschosse(w.Zustand().PTabellen, w.Zustand().AktiveVariante());
    if (QMessageBox::question(&w, QStringLiteral("Bestätigung"),
                              QStringLiteral("Es sind Daten in die Berechnung von L und B eingetragen.\r\nSollen diese Daten "
                                             "wirklich gelöscht werden?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
      if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
      t->FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(false);
      t->FieldByName(QStringLiteral("GeoMemo")).SetAsString(QString());
      t->Post();
    } else {
      RecalcGeoFromMemo(v, ng, QStringLiteral("LK"), QStringLiteral("Bk"));
    }
  };
  for (TDBButtonEdit* e : edits) QObject::connect(e->Edit, &TDBEdit::Left, &w, [geoChange](QWidget*) { geoChange(); });
  QObject::connect(ng.Control, &TDBEdit::Left, &w, [&w, v](QWidget*) {
    TMemTable* t = v->DataSet();
    if (t && t->Active() && !t->IsEmpty() && t->FieldByName(QStringLiteral("GeoMemoUsed")).AsBoolean())
      RecalcGeoFromMemo(v, AnzahlGeschosse(w.Zustand().PTabellen, w.Zustand().AktiveVariante()), QStringLiteral("LK"), QStringLiteral("Bk"));
  });
  // Storey height and the clear room height (the latter only for non-residential buildings).
  for (auto [name, caption, field] : {std::tuple{"HG", "Geschosshöhe hg [m]", "hg"}, {"HRoom", "Raumhöhe [m]", "HRoom"}}) {
    TFeld<TDBEdit> e = AddEdit(form, QLatin1String(name), QString::fromUtf8(caption), v, QLatin1String(field));
    SetTag(e.Control, 6);
    QObject::connect(e.Control, &TDBEdit::Left, &w, [&w](QWidget* s) { w.ModifiedEvent(s); });
  }
  l->addWidget(group);
  l->addWidget(GebaeudeDialogKnoepfe(w));
  l->addWidget(gridPage, 1);
  return page;
}

void ZonenMengen(TfrmProjekt& w, QFormLayout* form, TMemDataSource* z) {
  const QString bz = QStringLiteral("Bezeichnung");
  AddMenge(w, form, z, "ZoneVolumen", "beheiztes Volumen Ve [m³]",
           {QStringLiteral("Volumen"), QStringLiteral("VMemo"), QStringLiteral("VMemoUsed"), 2, QStringLiteral("beh. Volumen Zone "), bz});
  AddMenge(w, form, z, "ZoneLVolumen", "Luftvolumen V [m³]",
           {QStringLiteral("LVolumen"), QStringLiteral("LMemo"), QStringLiteral("LMemoUsed"), 2, QStringLiteral("Luftvolumen Zone "), bz});
  AddMenge(w, form, z, "ZoneAWohn", "Wohnfläche [m²]",
           {QStringLiteral("Wohnflaeche"), QStringLiteral("FMemo"), QStringLiteral("FMemoUsed"), 3, QStringLiteral("Wohnfläche Zone "), bz});
  AddMenge(w, form, z, "ZoneANGF", "Nettogrundfläche ANGF [m²]",
           {QStringLiteral("ANGF"), QStringLiteral("ANGFMemo"), QStringLiteral("ANGFMemoUsed"), 3,
            QStringLiteral("Ermittlung der Nettogeschossfläche"), QString()});
  auto* bLabel = new QLabel(QStringLiteral("B´ [m]"), form->parentWidget());
  auto* b = new TDBButtonEdit(form->parentWidget());
  b->setObjectName(QStringLiteral("cxDBButtonEditBBoden"));
  b->setToolTip(QStringLiteral("charakteristisches Bodenplattenmaß B´ nach DIN EN ISO 13370"));
  b->Edit->Bind(z, QStringLiteral("BBoden"));
  b->Button->setText(QStringLiteral("..."));
  KeepQuantityReadable(b);
  form->addRow(bLabel, b);
  QObject::connect(b->Button, &QPushButton::clicked, &w, [&w, z] {
    try {
      BBodenClick(w, z);
      if (TMemTable* t = z->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
}
