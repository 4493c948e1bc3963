#include "app/project/ZonenDialoge.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantList>

#include "app/project/GeometrieDialoge.h"
#include "components/physics/FensterTabellen.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenDatensatz.h"
#include "app/project/SeitenHelfer.h"
#include "components/library/Datenmodul.h"
#include "dataui/DBControls.h"
#include "inilist/IniList.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/zonen/Geschosse.h"
#include "project/zonen/ZonenDialogRegeln.h"
#include "shared/NumberFormat.h"

namespace {

QDialogButtonBox* OkBox(QDialog* dlg, bool cancel = false) {
  auto* box = new QDialogButtonBox(dlg);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  if (cancel) box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
  QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
  return box;
}

// Only digits, backspace, tab and return can be typed.
class TDigitFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    return t.size() == 1 && t[0].isPrint() && !t[0].isDigit();
  }
};

class TDelegateFilter : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(p, o, i);
    w->installEventFilter(new TDigitFilter(w));
    return w;
  }
};

}  // namespace

bool ShowObstruction(QWidget* parent, TMemDataSource* fenster) {
  TMemTable* t = ShownRecord(fenster);
  if (!t) return false;
  const bool wasEditing = t->State() == dsEdit || t->State() == dsInsert;
  static const char* const kFelder[] = {"GammaLV",    "UseGammaLV",    "GammaLEFT", "UseGammaLeft",  "GammaRIGHT",
                                        "UseGammaRight", "GammaHA", "UseGammaHA", "UseObstruction"};
  const auto werte = [](const TMemTable& r) {
    QVariantList v;
    for (const char* f : kFelder) v << r.FieldByName(QLatin1String(f)).Value();
    return v;
  };
  const QVariantList vorher = werte(*t);
  EditRecord(*t);
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("frmObstruction"));
  dlg.setWindowTitle(QStringLiteral("Verschattung und Verbauung"));
  auto* l = new QVBoxLayout(&dlg);
  struct TGruppe {
    const char* caption;
    const char* schnitt;
    std::initializer_list<std::pair<const char*, const char*>> rows;  // angle, flag / check caption
  };
  QList<TDBCheckBox*> checks;
  auto group = [&](const char* caption, const char* schnitt,
                   std::initializer_list<std::tuple<const char*, const char*, const char*>> rows) {
    auto* g = new QGroupBox(QString::fromUtf8(caption), &dlg);
    auto* form = new QFormLayout(g);
    form->addRow(new QLabel(QString::fromUtf8(schnitt), g));
    for (auto [angle, flag, text] : rows) {
      auto* c = new TDBCheckBox(QString::fromUtf8(text), g);
      c->setObjectName(QStringLiteral("cb") + QLatin1String(flag));
      c->Bind(fenster, QLatin1String(flag));
      auto* e = new TDBEdit(g);
      e->setObjectName(QStringLiteral("dbedt") + QLatin1String(angle));
      e->setToolTip(QStringLiteral("Winkel 0 bis 60°"));
      e->Bind(fenster, QLatin1String(angle));
      form->addRow(c, e);
      checks << c;
    }
    l->addWidget(g);
  };
  group("horizontal lineare Verbauung", "vertikaler Schnitt", {{"GammaLV", "UseGammaLV", "Winkel lineare Verbauung"}});
  group("vertikal seitliche Verschattung", "horizontaler Schnitt",
        {{"GammaLEFT", "UseGammaLeft", "Winkel seitliche Verbauung links"},
         {"GammaRIGHT", "UseGammaRight", "Winkel seitliche Verbauung rechts"}});
  group("horizontaler Überhang", "vertikaler Schnitt", {{"GammaHA", "UseGammaHA", "Winkel horizontaler Überhang"}});
  QDialogButtonBox* box = OkBox(&dlg);
  box->buttons().first()->setToolTip(QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  l->addWidget(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    TMemTable* r = ShownRecord(fenster);
    if (r) {
      EditRecord(*r);
      auto on = [r](const char* f) { return r->FieldByName(QLatin1String(f)).AsBoolean(); };
      r->FieldByName(QStringLiteral("UseObstruction"))
          .SetAsBoolean(ObstructionUsed(on("UseGammaHA"), on("UseGammaLeft"), on("UseGammaRight"), on("UseGammaLV")));
    }
    dlg.accept();
  });
  const bool ok = dlg.exec() == QDialog::Accepted;
  TMemTable* r = ShownRecord(fenster);
  if (!r || wasEditing) return ok;
  if (werte(*r) == vorher) {
    if (r->State() == dsEdit) r->Cancel();
    return false;
  }
  return ok;
}

bool ShowSolarData(QWidget* parent, TMemDataSource* energie, bool debugMode, const QString& tempDir) {
  TMemTable* t = ShownRecord(energie);
  if (!t) return false;
  TIniList ini;
  ini.SetText(t->FieldByName(QStringLiteral("WPData")).AsString());
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("frmSolarData"));
  dlg.setWindowTitle(QStringLiteral("Erträge Solarsimulation"));
  auto* l = new QVBoxLayout(&dlg);
  auto* use = new TDBCheckBox(QStringLiteral("Für die Berechnung der Solaranlage diese Daten verwenden"), &dlg);
  use->Bind(energie, QStringLiteral("UseWPData"));
  l->addWidget(use);
  auto* note = new QLabel(QStringLiteral("Die Erträge einer externen Simulation der Solaranlage ersetzen die berechneten solaren "
                                         "Erträge Qw,sol (Trinkwarmwasser) und Qh,sol (Heizung)."),
                          &dlg);
  note->setWordWrap(true);
  l->addWidget(note);
  auto* grid = new QTableWidget(13, 3, &dlg);
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->setHorizontalHeaderLabels({QStringLiteral("Monat"), QStringLiteral("Ertrag TW [kWh]"), QStringLiteral("Ertrag H [kWh]")});
  grid->verticalHeader()->hide();
  grid->setColumnWidth(1, 132);
  grid->setColumnWidth(2, 132);
  static const char* const months[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",     "Juli",
                                       "August", "September", "Oktober", "November", "Dezember", "Gesamt"};
  bool filling = true;
  for (int r = 0; r < 13; ++r) {
    auto* m = new QTableWidgetItem(QString::fromUtf8(months[r]));
    m->setFlags(Qt::ItemIsEnabled);
    grid->setItem(r, 0, m);
    for (int c = 1; c <= 2; ++c) {
      auto* item = new QTableWidgetItem;
      if (r == 12) item->setFlags(Qt::ItemIsEnabled);
      grid->setItem(r, c, item);
    }
  }
  const QString sections[] = {QStringLiteral("DHW"), QStringLiteral("H")};
  auto sums = [&] {
    for (int c = 1; c <= 2; ++c) {
      int s = 0;
      for (int r = 0; r < 12; ++r) s += StrToIntDef(grid->item(r, c)->text(), 0);
      grid->item(12, c)->setText(QString::number(s));
    }
  };
  for (int c = 1; c <= 2; ++c) {
    const QList<int> values = SolarErtraege(ini, sections[c - 1]);
    for (int r = 0; r < values.size(); ++r) grid->item(r, c)->setText(QString::number(values[r]));
  }
  sums();
  filling = false;
  QObject::connect(grid, &QTableWidget::itemChanged, &dlg, [&] {
    if (filling) return;
    filling = true;
    sums();
    filling = false;
  });
  grid->setItemDelegate(new TDelegateFilter(grid));
  l->addWidget(grid, 1);
  auto* clear = new QPushButton(QStringLiteral("Alle Werte löschen"), &dlg);
  clear->setToolTip(QStringLiteral("alle Werte aus Tabelle löschen"));
  l->addWidget(clear);
  QObject::connect(clear, &QPushButton::clicked, &dlg, [&] {
    if (QMessageBox::question(&dlg, QStringLiteral("Frage"), QStringLiteral("Sollen alle Einträge der Solarsimulation gelöscht werden?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      return;
    ini.SetText(QString());
    filling = true;
    for (int r = 0; r < 13; ++r)
      for (int c = 1; c <= 2; ++c) grid->item(r, c)->setText(QStringLiteral("0"));
    filling = false;
  });
  QDialogButtonBox* box = OkBox(&dlg);
  l->addWidget(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    if (debugMode && !tempDir.isEmpty()) {
      QFile f(tempDir + QStringLiteral("/solar.ini"));
      if (f.open(QIODevice::WriteOnly)) f.write(ini.Text().toUtf8());
    }
    // An empty cell is stored as 0.
    for (int c = 1; c <= 2; ++c) {
      QList<int> values;
      for (int r = 0; r < 12; ++r) values << StrToIntDef(grid->item(r, c)->text(), 0);
      SetSolarErtraege(ini, sections[c - 1], values);
    }
    dlg.accept();
  });
  if (dlg.exec() != QDialog::Accepted) return false;
  if (TMemTable* r = ShownRecord(energie)) {
    EditRecord(*r);
    r->FieldByName(QStringLiteral("WPData")).SetAsString(ini.Text());
  }
  return true;
}

bool ShowGebaeudetyp(QWidget* parent, TMemDataSource* projekt) {
  TMemTable* t = ShownRecord(projekt);
  if (!t) return false;
  EditRecord(*t);
  for (const char* f : {"Gebaeudetyp", "Gebaeudetyp2", "Gebaeudetyp3"})
    if (t->FieldByName(QLatin1String(f)).AsString().isEmpty()) t->FieldByName(QLatin1String(f)).SetAsString(QStringLiteral("0"));
  QDialog dlg(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dlg.setObjectName(QStringLiteral("frmGebaeudetyp"));
  dlg.setWindowTitle(QStringLiteral("Gebäudetypen und Anteile"));
  auto* form = new QFormLayout(&dlg);
  form->addRow(new QLabel(QStringLiteral("Gebäudetypen/Hauptnutzung"), &dlg), new QLabel(QStringLiteral("Anteil (Summe 100%)"), &dlg));
  QList<TDBEdit*> shares;
  const char* const types[] = {"Gebaeudetyp", "Gebaeudetyp2", "Gebaeudetyp3"};
  for (int i = 0; i < 3; ++i) {
    auto* type = new TDBLookupCombo(&dlg);
    type->setObjectName(QStringLiteral("dblcb") + QLatin1String(types[i]));
    if (Data && Data->NWGTypTabelleGEG.Active()) type->SetLookup(&Data->NWGTypTabelleGEG, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
    type->Bind(projekt, QLatin1String(types[i]));
    auto* share = new TDBEdit(&dlg);
    share->setObjectName(QStringLiteral("dbedtGTypAnteil%1").arg(i + 1));
    share->Bind(projekt, QStringLiteral("GTypAnteil%1").arg(i + 1));
    shares << share;
    form->addRow(type, share);
  }
  auto* summe = new QLineEdit(&dlg);
  summe->setObjectName(QStringLiteral("edtSumme"));
  summe->setReadOnly(true);
  summe->setToolTip(QStringLiteral("Summe Anteile\n(muss immer 100% sein!)"));
  form->addRow(QStringLiteral("Summe"), summe);
  auto* bath = new TDBCheckBox(QStringLiteral("Nutzung Schwimmbad mit Zuschlag Warmwasser"), &dlg);
  bath->setToolTip(QStringLiteral("Bei Hauptnutzung Schwimmhalle (Typ 32): Zuschlag von 90 kWh/(m²a) auf den Vergleichswert Warmwasser"));
  bath->Bind(projekt, QStringLiteral("WWBathIncluded"));
  form->addRow(bath);
  auto value = [&](int i) {
    double v = 0;
    return TryStrToFloat(shares[i]->text(), v) ? v : 0.0;
  };
  auto update = [&] { summe->setText(QString::number(Round(value(0) + value(1) + value(2)))); };
  for (TDBEdit* s : shares) QObject::connect(s, &QLineEdit::textChanged, &dlg, update);
  update();
  QDialogButtonBox* box = OkBox(&dlg);
  form->addRow(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    for (TDBEdit* s : shares) emit s->editingFinished();
    if (!GebaeudetypSummeOk(value(0), value(1), value(2))) {
      QMessageBox::critical(&dlg, QStringLiteral("Fehler"), GebaeudetypSummeFehler());
      return;
    }
    dlg.accept();
  });
  return dlg.exec() == QDialog::Accepted;
}

bool ShowZoneDichtheit(QWidget* parent, TMemDataSource* zonen) {
  if (!ShownRecord(zonen)) return false;
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("frmZoneDichtheit"));
  dlg.setWindowTitle(QStringLiteral("Dichtheit Zone"));
  auto* form = new QFormLayout(&dlg);
  TFeld<TDBCheckBox> use = AddCheck(form, QStringLiteral("ZoneUseDichtheit"), QStringLiteral("eigene Dichtheitsdaten in der Zone verwenden:"),
                                    zonen, QStringLiteral("ZoneUseDichtheit"));
  TFeld<TDBLookupCombo> kat = AddCombo(form, QStringLiteral("ZoneDKategorie"), QStringLiteral("Kategorie der Gebäudedichtheit"), zonen,
                                       QStringLiteral("ZoneDKategorie"),
                                       {{2, QStringLiteral("Kategorie II")},
                                        {3, QStringLiteral("Kategorie III")},
                                        {4, QStringLiteral("Kategorie IV")},
                                        {5, QStringLiteral("Dichtheitsprüfung wurde durchgeführt")}});
  TFeld<TDBEdit> n50 = AddEdit(form, QStringLiteral("ZoneN50"), QStringLiteral("n50 [1/h]"), zonen, QStringLiteral("ZoneN50"));
  n50.Control->setToolTip(QStringLiteral("gemessener oder zu erreichender Dichtheitswert n50"));
  auto apply = [&] {
    const TDichtheitFreigabe f = DichtheitFreigabe(use.Control->isChecked(), DichtheitKategorie(kat.Control->currentIndex()));
    kat.SetEnabled(f.Kategorie);
    n50.SetEnabled(f.N50);
  };
  QObject::connect(use.Control, &QCheckBox::toggled, &dlg, apply);
  QObject::connect(kat.Control, QOverload<int>::of(&QComboBox::currentIndexChanged), &dlg, apply);
  apply();
  QDialogButtonBox* box = OkBox(&dlg);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    emit n50.Control->returnPressed();
    dlg.accept();
  });
  form->addRow(box);
  return dlg.exec() == QDialog::Accepted;
}

bool ShowZoneGeometry(TfrmProjekt& w, TMemDataSource* source, bool services) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  if (!t || !t->Active()) return false;
  if (t->IsEmpty() && t->State() != dsInsert) {
    t->Append();
    t->Post();
  }
  QDialog dlg(&w);
  dlg.setObjectName(QStringLiteral("frmZoneGeometry"));
  dlg.setWindowTitle(QStringLiteral("Geometrie"));
  auto* form = new QFormLayout(&dlg);
  TFeld<TDBCheckBox> use = AddCheck(form, QStringLiteral("UseGeometry"),
                                    services ? QStringLiteral("für Kreis eigene Geometriedaten verwenden")
                                             : QStringLiteral("für Zone eigene Geometriedaten verwenden"),
                                    source, QStringLiteral("UseGeometry"));
  auto lb = [&](const char* field, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), &dlg);
    auto* e = new TDBButtonEdit(&dlg);
    e->setObjectName(QStringLiteral("dbce") + QLatin1String(field));
    e->Edit->Bind(source, QLatin1String(field));
    e->Button->setText(QStringLiteral("..."));
    form->addRow(label, e);
    return std::pair{label, e};
  };
  auto [lblL, edL] = lb("L", "charakt. Länge L [m]");
  auto [lblB, edB] = lb("B", "charakt. Breite B [m]");
  TFeld<TDBEdit> hg = AddEdit(form, QStringLiteral("hg"), QStringLiteral("Geschosshöhe hg"), source, QStringLiteral("hg"));
  TFeld<TDBEdit> ng = AddEdit(form, QStringLiteral("ng"), QStringLiteral("Anzahl Geschosse ng"), source, QStringLiteral("ng"));
  TFeld<TDBEdit> i1 = AddEdit(form, QStringLiteral("I1"), QStringLiteral("Raumhöhe"), source, QStringLiteral("I1"));
  TFeld<TDBEdit> angf;
  if (services) angf = AddEdit(form, QStringLiteral("ANGF"), QStringLiteral("A NGF [m²]"), source, QStringLiteral("ANGF"));
  i1.SetVisible(!services);
  const int ngVariante = AnzahlGeschosse(w.Zustand().PTabellen, w.Zustand().AktiveVariante());
  auto colour = [&] {
    const TMemTable* r = ShownRecord(source);
    const bool used = r && r->FieldByName(QStringLiteral("GeoMemoUsed")).AsBoolean();
    for (QLabel* l : {lblL, lblB}) l->setStyleSheet(used ? QStringLiteral("color: blue;") : QString());
  };
  auto enable = [&] {
    const bool on = use.Control->isChecked();
    for (QWidget* wdg : {static_cast<QWidget*>(lblL), static_cast<QWidget*>(edL), static_cast<QWidget*>(lblB),
                         static_cast<QWidget*>(edB)})
      wdg->setEnabled(on);
    hg.SetEnabled(on);
    ng.SetEnabled(on);
    i1.SetEnabled(on);
    if (services) angf.SetEnabled(on);
  };
  QObject::connect(use.Control, &QCheckBox::toggled, &dlg, enable);
  enable();
  colour();
  bool watching = true;
  auto calc = [&] {
    TMemTable* r = ShownRecord(source);
    if (!r) return;
    QString memo = r->FieldByName(QStringLiteral("GeoMemo")).AsString();
    memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TfrmCalcGeo geo(&dlg, w.ProjektDataSource, ngVariante, memo.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    if (geo.exec() != QDialog::Accepted) return;
    watching = false;
    EditRecord(*r);
    r->FieldByName(QStringLiteral("GeoMemo")).SetAsString(geo.ALines.join(QStringLiteral("\r\n")));
    r->FieldByName(QStringLiteral("L")).SetAsFloat(geo.L);
    r->FieldByName(QStringLiteral("B")).SetAsFloat(geo.B);
    r->FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(true);
    watching = true;
    colour();
  };
  QObject::connect(edL->Button, &QPushButton::clicked, &dlg, calc);
  QObject::connect(edB->Button, &QPushButton::clicked, &dlg, calc);
  // A length or width typed over the calculation asks whether the calculation is dropped.
  auto typed = [&] {
    TMemTable* r = ShownRecord(source);
    if (!watching || !r || !r->FieldByName(QStringLiteral("GeoMemoUsed")).AsBoolean()) return;
    watching = false;
    const bool drop = QMessageBox::question(&dlg, QStringLiteral("Bestätigung"),
                                            QStringLiteral("Es sind Daten in die Berechnung von L und B eingetragen.\nSollen diese Daten "
                                                           "wirklich gelöscht werden ?"),
                                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (drop) {
      EditRecord(*r);
      r->FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(false);
    } else {
      RecalcGeoFromMemo(source, ngVariante, QStringLiteral("L"), QStringLiteral("B"));
    }
    watching = true;
    colour();
  };
  QObject::connect(edL->Edit, &TDBEdit::Left, &dlg, [&](QWidget*) { typed(); });
  QObject::connect(edB->Edit, &TDBEdit::Left, &dlg, [&](QWidget*) { typed(); });
  QDialogButtonBox* box = OkBox(&dlg);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    TGeometrieEingabe e{edL->Edit->text(), edB->Edit->text(), hg.Control->text(), ng.Control->text(), i1.Control->text(),
                        services ? angf.Control->text() : QString(), !services, services};
    if (use.Control->isChecked() && !GeometrieVollstaendig(e)) {
      QMessageBox::critical(&dlg, QStringLiteral("Fehler"), QStringLiteral("Die Daten müssen vollständig angegeben werden."));
      return;
    }
    dlg.accept();
  });
  form->addRow(box);
  const bool ok = dlg.exec() == QDialog::Accepted;
  watching = false;
  return ok;
}

// The dialog's calculation is the one the change handler runs on "No".
void GtotOK(TfrmProjekt&, TMemTable& t) {
  QApplication::processEvents();
  GtotBerechnung(t);
}

bool ShowGtot(TfrmProjekt& w, TMemDataSource* fAufbau) {
  TMemTable* t = ShownRecord(fAufbau);
  const TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
  if (!t || (p.Active() && !p.IsEmpty() && p.RowValue(0, p.FieldByName(QStringLiteral("EAWLocked")).Index()).toBool())) return false;
  EditRecord(*t);
  QDialog dlg(&w);
  dlg.setObjectName(QStringLiteral("frmgtot"));
  dlg.setWindowTitle(QStringLiteral("Berechnung gtot"));
  auto* l = new QVBoxLayout(&dlg);
  auto* glass = new QGroupBox(QStringLiteral("Verglasung"), &dlg);
  auto* gf = new QFormLayout(glass);
  QList<QPair<QVariant, QString>> ug;
  for (int i = 18; i >= 5; --i) ug.append({i / 10.0, Format(QStringLiteral("%.1f"), {i / 10.0})});
  AddEdit(gf, QStringLiteral("Ug"), QStringLiteral("Ug [W/m²K]"), fAufbau, QStringLiteral("Ug"));
  AddEdit(gf, QStringLiteral("G"), QStringLiteral("g"), fAufbau, QStringLiteral("G"));
  AddEdit(gf, QStringLiteral("tD65"), QStringLiteral("τv"), fAufbau, QStringLiteral("tD65"));
  AddEdit(gf, QStringLiteral("rhov"), QStringLiteral("ρv"), fAufbau, QStringLiteral("rhov"));
  AddEdit(gf, QStringLiteral("rhovs"), QStringLiteral("ρ'v"), fAufbau, QStringLiteral("rhovs"));
  l->addWidget(glass);
  auto* shade = new QGroupBox(QStringLiteral("Sonnenschutz"), &dlg);
  auto* sf = new QFormLayout(shade);
  AddCombo(sf, QStringLiteral("OpeningShading"), QStringLiteral("Oberfläche Sonnenschutz"), fAufbau, QStringLiteral("OpeningShading"),
           Items({"geschlossene Oberfläche", "Lamellen 45° geneigt"}));
  AddCombo(sf, QStringLiteral("PosShading"), QStringLiteral("Lage Sonnenschutz"), fAufbau, QStringLiteral("PosShading"),
           Items({"außen vor der Scheibe", "innen vor der Scheibe", "im Scheibenzwischenraum"}));
  for (auto [f, c] : {std::pair{"taueB", "τe,B"}, {"tauvB", "τv,B"}, {"rhoeB", "ρe,B"}, {"rhovB", "ρv,B"}, {"rhoeBs", "ρ'e,B"},
                      {"rhovBs", "ρ'v,B"}})
    AddEdit(sf, QLatin1String(f), QString::fromUtf8(c), fAufbau, QLatin1String(f));
  l->addWidget(shade);
  auto* result = new QFormLayout;
  AddEdit(result, QStringLiteral("gtot"), QStringLiteral("gtot"), fAufbau, QStringLiteral("gtot"))
      .Control->setReadOnly(true);
  l->addLayout(result);
  QDialogButtonBox* box = OkBox(&dlg);
  l->addWidget(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
    for (QLineEdit* e : dlg.findChildren<TDBEdit*>()) emit e->returnPressed();
    if (TMemTable* r = ShownRecord(fAufbau)) GtotOK(w, *r);
    dlg.accept();
  });
  // Escape closes like "OK".
  QObject::connect(&dlg, &QDialog::rejected, &dlg, [&] {
    if (TMemTable* r = ShownRecord(fAufbau)) GtotOK(w, *r);
  });
  return dlg.exec() == QDialog::Accepted || ShownRecord(fAufbau) != nullptr;
}
