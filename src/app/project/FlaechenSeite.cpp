#include "app/project/FlaechenSeite.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/project/GeometrieDialoge.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenDatensatz.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/SpreadsheetAufruf.h"
#include "components/library/Datenmodul.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/FlaechenZuordnung.h"
#include "project/state/TabellenRegeln.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/Globals.h"

namespace {

QLabel* Label(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QStringLiteral("lbl") + name);
  return l;
}

TFeld<TDBLookupCombo> Lookup(QFormLayout* form, const QString& name, const QString& caption, TMemDataSource* src,
                             const QString& field, const QString& hint) {
  TFeld<TDBLookupCombo> f{Label(form->parentWidget(), name, caption), new TDBLookupCombo(form->parentWidget())};
  f.Control->setObjectName(QStringLiteral("dblcb") + name);
  f.Control->setToolTip(hint);
  f.Control->Bind(src, field);
  form->addRow(f.Label, f.Control);
  return f;
}

const QString kEntf = QStringLiteral("\n(mit der Entf-Taste wird die Zuordnung entfernt)");

// An assignment list filtered while it is open.
void Filtern(TDBLookupCombo* box, TMemTable* (*table)(TfrmProjekt&), TfrmProjekt& w, TMemDataSource* src,
             QString (*filter)(const TMemTable&)) {
  box->DeleteClears = true;
  box->BeforePopup = [&w, src, table, filter] {
    TMemTable* t = ShownRecord(src);
    TMemTable* l = table(w);
    if (!t || !l) return;
    const QString f = filter(*t);
    if (f.isEmpty()) return;
    l->SetFilter(f);
    l->SetFiltered(true);
  };
  box->AfterPopup = [&w, table] {
    if (TMemTable* l = table(w)) {
      l->SetFiltered(false);
      l->SetFilter(QString());
    }
  };
}

TPrjTables2* Aktiv(TfrmProjekt& w) { return w.Zustand().Slots.Slot(w.Zustand().AktiveVariante()); }
TMemTable* FlaechenLookupOf(TfrmProjekt& w) { return Aktiv(w) ? &Aktiv(w)->FlaechenLookup : nullptr; }
TMemTable* BeleuchtungLookupOf(TfrmProjekt& w) { return Aktiv(w) ? &Aktiv(w)->BeleuchtungLookup : nullptr; }
TMemTable* RoomLookupOf(TfrmProjekt& w) { return Aktiv(w) ? &Aktiv(w)->RoomLookup : nullptr; }

}  // namespace

QWidget* FlaechenSeite(TfrmProjekt& w, QWidget* gridPage) {
  TMemDataSource* src = w.DataSource(kindFlaechen);
  auto* split = new QSplitter(Qt::Horizontal);
  split->setObjectName(QStringLiteral("cxSplitterFlaechen"));
  split->addWidget(gridPage);
  auto* scroll = new QScrollArea(split);
  scroll->setObjectName(QStringLiteral("cxScrollBoxFlaechen"));
  scroll->setWidgetResizable(true);
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("DataFlaechenPanel"));
  scroll->setWidget(panel);
  split->addWidget(scroll);
  OpenPanelWidth(split, 1, kDetailPanelWidth);
  auto* l = new QVBoxLayout(panel);
  auto* form = new QFormLayout;
  l->addLayout(form);

  TFeld<TDBEdit> name = AddEdit(form, QStringLiteral("Bauteil"), QStringLiteral("Bezeichnung"), src, QStringLiteral("Bauteilname"));
  TFeld<TDBLookupCombo> aufbau = Lookup(form, QStringLiteral("Bauteilaufbau"), QStringLiteral("Bauteilaufbau"), src,
                                        QStringLiteral("AufbauID"), QStringLiteral("Bauteilaufbau für dieses Bauteil"));
  auto* lblFlaeche = Label(panel, QStringLiteral("FlaechenFlaeche"), QStringLiteral("Fläche [m²]"));
  auto* flaeche = new TDBButtonEdit(panel);
  flaeche->setObjectName(QStringLiteral("dbceFlaechenFlaeche"));
  flaeche->Edit->Bind(src, QStringLiteral("Flaeche"));
  // A formula's or the room drawing's result, to the decimals of areas.
  flaeche->Edit->SetDisplayDecimals(2);
  flaeche->Edit->setToolTip(QStringLiteral("Fläche des Bauteils\n(zum Bearbeiten Schaltfläche drücken)"));
  flaeche->Button->setText(QStringLiteral("..."));
  form->addRow(lblFlaeche, flaeche);
  QList<QPair<QVariant, QString>> richtungen;
  for (int i = 0; i <= 9; ++i) richtungen.append({i, AusrichtungKurz(i)});
  TFeld<TDBLookupCombo> ausrichtung = AddCombo(form, QStringLiteral("Ausrichtung"), QStringLiteral("Ausrichtung"), src,
                                               QStringLiteral("Ausrichtung"), richtungen);
  TFeld<TDBEdit> neigung = AddEdit(form, QStringLiteral("FlaechenNeigung"), QStringLiteral("Neigung [°]"), src, QStringLiteral("Neigung"));
  TFeld<TDBLookupCombo> zoneVon = Lookup(form, QStringLiteral("FlaechenZoneVon"), QStringLiteral("Zone innen"), src,
                                         QStringLiteral("Zone innen"), QStringLiteral("Zone auf der Innenseite des Bauteils"));
  TFeld<TDBLookupCombo> zoneZu = Lookup(form, QStringLiteral("FlaechenZoneZu"), QStringLiteral("Zone außen"), src,
                                        QStringLiteral("Zone aussen"), QStringLiteral("Zone auf der Außenseite des Bauteils"));
  TFeld<TDBLookupCombo> abzug = Lookup(form, QStringLiteral("FlaechenzugBauteil"), QStringLiteral("zug. Bauteil"), src,
                                       QStringLiteral("BauteilNr"),
                                       QStringLiteral("zugehöriges Bauteil zur Berechnung der Bauteilfläche (Abzug des Bauteils)") + kEntf);
  TFeld<TDBLookupCombo> licht = Lookup(form, QStringLiteral("ZugBeleuchtung"), QStringLiteral("zugeordneter Beleuchtungsbereich"), src,
                                       QStringLiteral("BeleuchtungID"),
                                       QStringLiteral("zugehöriger Beleuchtungsbereich, in dem das Bauteil mit den\r\nzugeordneten "
                                                      "Fenstern zur Tageslichtversorgung herangezogen wird") + kEntf);
  TFeld<TDBLookupCombo> raum = Lookup(form, QStringLiteral("ZugRoom"), QStringLiteral("zugeordneter Raum/Raumgruppe"), src, QStringLiteral("RoomID"),
                                      QStringLiteral("dem Bauteil zugeordneter Raum") + kEntf);
  Filtern(abzug.Control, &FlaechenLookupOf, w, src, &FilterAbzugsbauteil);
  Filtern(licht.Control, &BeleuchtungLookupOf, w, src, &FilterBeleuchtungsbereich);
  Filtern(raum.Control, &RoomLookupOf, w, src, &FilterRaum);

  // B' for elements against the ground.
  auto* lblB = Label(panel, QStringLiteral("BStrich"), QStringLiteral("B´ [m]"));
  auto* bStrich = new TDBButtonEdit(panel);
  bStrich->setObjectName(QStringLiteral("cxDBButtonEdit1"));
  bStrich->Edit->Bind(src, QStringLiteral("BStrich"));
  bStrich->Button->setText(QStringLiteral("..."));
  bStrich->setToolTip(QStringLiteral("B' = Ag/(0,5*P) nach DIN EN ISO 13370, wobei Ag \r\ndie Fläche und P der Umfang der "
                                     "Bodenplatte ist.\r\nWenn hier kein Wert eingetragen ist, wird der Wert \r\naus der "
                                     "zugeordneten Zone verwendet.\r\n(zum Bearbeiten Schaltfläche drücken)"));
  form->addRow(lblB, bStrich);
  TFeld<TDBEdit> a5m = AddEdit(form, QStringLiteral("A5m"), QStringLiteral("Fläche > 5 m vom Rand [m²]"), src, QStringLiteral("A5m"));
  a5m.Control->setToolTip(QStringLiteral("Fläche der Bodenplatte, die mehr als 5 m vom Rand entfernt ist"));
  TFeld<TDBEdit> uRand = AddEdit(form, QStringLiteral("URand"), QStringLiteral("U Randdämmung [W/(m²K)]"), src, QStringLiteral("URand"));
  uRand.Control->setToolTip(QStringLiteral("U-Wert des gedämmten Randstreifens (bis 5 m vom Rand)"));
  TFeld<TDBCheckBox> tuer = AddCheck(form, QStringLiteral("DoorAsRooflight"), QStringLiteral("Tür/Tor als Oberlicht berücksichtigen"), src,
                                     QStringLiteral("bConsiderDoorAsRooflight"));
  l->addStretch(1);

  // Lookups of the active variant and what the current element allows and shows.
  auto refresh = [&w, src, aufbau, zoneVon, zoneZu, abzug, licht, raum, name, flaeche, lblFlaeche, ausrichtung, neigung, lblB,
                  bStrich, a5m, uRand, tuer] {
    TPrjTables2* s = Aktiv(w);
    if (!s) return;
    const QString id = QStringLiteral("ID"), bn = QStringLiteral("Bauteilname"), bz = QStringLiteral("Bezeichnung");
    aufbau.Control->SetLookup(&s->AufbauLookupTabelle, id, bn);
    zoneVon.Control->SetLookup(&s->ZonenLookup1, id, bz);
    // Outside lies outside air, the ground or a neighbouring building as well as another zone.
    zoneZu.Control->SetLookup(&s->ZonenLookup2, id, bz);
    abzug.Control->SetLookup(&s->FlaechenLookup, id, bn);
    licht.Control->SetLookup(&s->BeleuchtungLookup, id, bz);
    raum.Control->SetLookup(&s->RoomLookup, id, bn);
    const bool nwg = w.Zustand().PrjMode() == prjNWG;
    licht.SetVisible(nwg);
    raum.SetVisible(nwg);
    TMemTable* t = ShownRecord(src);
    if (!t) {
      for (QWidget* c : std::initializer_list<QWidget*>{lblB, bStrich, a5m.Label, a5m.Control, uRand.Label, uRand.Control, tuer.Control})
        c->setVisible(false);
      return;
    }
    ColorMengenLabel(lblFlaeche, t->FieldByName(QStringLiteral("MemoUsed")).AsBoolean());
    const TElementPanel p = ElementPanel(*s, *t, w.Zustand().Daten.Modus);
    for (const TFeld<TDBEdit>& f : {name, neigung}) f.SetEnabled(!p.RaumEigen);
    flaeche->Edit->Link.SetAllowed(!p.RaumEigen);
    flaeche->Button->setEnabled(!p.RaumEigen);
    ausrichtung.SetEnabled(!p.RaumEigen);
    licht.SetEnabled(!p.RaumEigen);
    if (p.RaumEigen) zoneVon.SetEnabled(false);
    else if (p.ZoneWahl) zoneVon.SetEnabled(*p.ZoneWahl);
    a5m.SetVisible(p.Rand5m);
    uRand.SetVisible(p.Rand5m);
    tuer.Control->setVisible(p.TuerAlsOberlicht);
    // B' belongs to elements against the ground (component-type categories 4, 6, 7 and 9).
    bool boden = false;
    const QVariant typ = s->CalcAufbauTabelle.Active()
                             ? s->CalcAufbauTabelle.Lookup(id, {t->FieldByName(QStringLiteral("AufbauID")).Value()}, QStringLiteral("Bauteiltyp"))
                             : QVariant();
    if (!typ.isNull() && Data && !Data->BauteilTypTabelle.Lookup(QStringLiteral("Nr."), {typ}, QStringLiteral("Nr.")).isNull()) {
      const int kategorie = Data->BauteilTypTabelle.Lookup(QStringLiteral("Nr."), {typ}, QStringLiteral("Typ")).toInt();
      boden = kategorie == 4 || kategorie == 6 || kategorie == 7 || kategorie == 9;
    }
    lblB->setVisible(boden);
    bStrich->setVisible(boden);
  };
  QObject::connect(src, &TMemDataSource::DataChanged, panel, refresh);
  QObject::connect(src, &TMemDataSource::DataSetChanged, panel, refresh);
  QObject::connect(&w, &TfrmProjekt::PrjModeChanged, panel, refresh);
  refresh();

  // The room chosen: the element and its windows move to the room's zone.
  QObject::connect(raum.Control, &TDBLookupCombo::Left, panel, [&w, src, zoneVon, refresh] {
    TPrjTables2* s = Aktiv(w);
    TMemTable* t = ShownRecord(src);
    if (!s || !t) return;
    try {
      zoneVon.SetEnabled(ElementRaumGewaehlt(*s, *t));
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
    refresh();
  });
  QObject::connect(flaeche->Button, &QPushButton::clicked, &w, [&w, src, lblFlaeche] {
    if (!ShownRecord(src)) return;
    try {
      CallSpreadsheet(w, src, MengenFeld(QStringLiteral("Flaeche"), QStringLiteral("FMemo"), QStringLiteral("MemoUsed"), 1), lblFlaeche);
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  QObject::connect(bStrich->Button, &QPushButton::clicked, &w, [&w, src] {
    if (ShownRecord(src)) BBodenClick(w, src, QStringLiteral("BStrich"));
  });

  // A double click opens the collapsed detail panel.
  PanelPerDoppelklick(w.Grid(kindFlaechen), split, scroll);
  return split;
}
