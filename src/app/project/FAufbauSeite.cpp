#include "app/project/FAufbauSeite.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "app/project/BeschreibungDialog.h"
#include "app/project/FensterAssistentDialog.h"
#include "app/project/FensterUwDialoge.h"
#include "app/project/LCAFensterDialog.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenHelfer.h"
#include "dataui/DataGrid.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "app/project/ZonenDialoge.h"
#include "app/search/LexSearch.h"
#include "components/library/Datenmodul.h"
#include "components/library/FensterAustausch.h"
#include "dataui/DBControls.h"
#include "librarydb/LibTable.h"
#include "project/tables/PrjTables2.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

bool NameExists(TMemTable& t, const QString& name) {
  const TBookmark mark = t.GetBookmark();
  bool found = false;
  for (t.First(); !t.Eof() && !found; t.Next())
    found = t.FieldByName(QStringLiteral("Bauteilname")).AsString() == name;
  t.GotoBookmark(mark);
  return found;
}

void Set(TMemTable& t, const char* field, const QVariant& v) {
  if (TMemField* f = t.FindField(QLatin1String(field))) f->SetValue(v);
}

}  // namespace

int NeuerFensterAufbau(TMemTable& t, int id, const QString& name, const TFensterGeometrie& g, const TFAufbauZeile& werte) {
  QString unique = name;
  for (int k = 1; NameExists(t, unique); ++k) unique = name + QLatin1Char(' ') + QString::number(k);
  TFAufbauZeile a = werte;
  a.Bauteilname = unique;
  FensterAssistentAufbau(g, a);
  const TFensterAssistentLaengen l = FensterAssistentLaengen(g);
  // The wizard writes calculated values: the fields' change handlers stay away meanwhile.
  std::vector<std::pair<TMemField*, TFieldNotifyEvent>> detached;
  for (int i = 0; i < t.FieldCount(); ++i)
    if (t.Fields(i).OnChange) detached.emplace_back(&t.Fields(i), std::exchange(t.Fields(i).OnChange, nullptr));
  struct TReattach {
    std::vector<std::pair<TMemField*, TFieldNotifyEvent>>& d;
    ~TReattach() {
      for (auto& [f, h] : d) f->OnChange = std::move(h);
    }
  } reattach{detached};
  t.Append();
  Set(t, "ID", id);
  Set(t, "Bauteilname", unique);
  Set(t, "CalcFlaechenType", 2);
  Set(t, "G", a.G);
  Set(t, "Ug", a.Ug);
  Set(t, "Uf", a.Uf);
  Set(t, "Psig", a.Psig);
  Set(t, "Up", a.Up);
  Set(t, "Psip", a.Psip);
  Set(t, "dU", a.dU);
  Set(t, "tD65", a.tD65);
  Set(t, "ENEVGlazingType", 0);
  Set(t, "UwMemoUsed", true);
  Set(t, "Flaeche", a.Flaeche);
  Set(t, "FMemo", l.FMemo);
  Set(t, "MemoUsed", true);
  Set(t, "nRiegel", g.nR);
  Set(t, "nPfosten", g.nP);
  Set(t, "BFuge", a.BFuge);
  Set(t, "BBR", a.BBR);
  Set(t, "BRiegel", g.bRi / 100);
  Set(t, "BPfosten", g.bPf / 100);
  Set(t, "BRLaenge", a.BRLaenge);
  Set(t, "BRMemo", l.BRMemo);
  Set(t, "BRMemoUsed", true);
  Set(t, "BFR", a.BFR);
  Set(t, "FRLaenge", a.FRLaenge);
  Set(t, "FRMemo", l.FRMemo);
  Set(t, "FRMemoUsed", true);
  Set(t, "lg", a.lg);
  Set(t, "lgMemo", l.lgMemo);
  Set(t, "lgMemoUsed", true);
  Set(t, "lAF", a.lAF);
  Set(t, "AFMemo", l.AFMemo);
  Set(t, "AFMemoUsed", true);
  Set(t, "Paneelanteil", a.Paneelanteil);
  Set(t, "Rahmenanteil", a.Rahmenanteil);
  Set(t, "Uw", a.Uw);
  t.Post();
  return id;
}

const TRoofGeoTexte* RoofGeoTexte(int glazingType) {
  static const TRoofGeoTexte kuppel{{"h Lichtkuppel  [m]", "w", "as  [m]", "bs  [m]", "aRB  [m]", "bRB  [m]"},
                                    {"Höhe der Lichtkuppel/Lichtband", "Winkel der Lichtausbreitung des Oberlichtes",
                                     "Breite Oberlichtverglasung", "Länge Oberlichtverglasung", "Breite Rohbauöffnung Oberlicht",
                                     "Länge Rohbauöffnung Oberlicht"},
                                    "(siehe DIN V 18599 T4 Bild 11)"};
  static const TRoofGeoTexte shed{{"hw Shed  [m]", "w", "hg Shed  [m]", "", "", ""},
                                  {"Höhe der Shedkonstruktion", "Winkel der Shedflanke ohne Verglasung", "Höhe der Shedverglasung", "",
                                   "", ""},
                                  "(siehe DIN V 18599 T4 Bild 12)"};
  if (glazingType == 3) return &kuppel;
  if (glazingType == 4) return &shed;
  return nullptr;
}

namespace {

TMemTable* Current(TMemDataSource* s) {
  TMemTable* t = s ? s->DataSet() : nullptr;
  return t && t->Active() && (!t->IsEmpty() || t->State() == dsInsert) ? t : nullptr;
}

bool Frage(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// "Kopie in Datenbank" of the current construction.
void KopieInDatenbank(TfrmProjekt& w, TMemDataSource* source) {
  TMemTable* t = Current(source);
  TPrjTables2* s = w.Zustand().Slots.Slot(w.Zustand().AktiveVariante());
  if (!t || !s || !Data) return;
  if (!Frage(&w, QStringLiteral("Soll die angegebene Verglasung\nin die Fenster-Datenbank übernommen werden?"))) return;
  if (t->State() == dsEdit || t->State() == dsInsert) t->Post();
  if (t->FieldByName(QStringLiteral("Bauteilname")).AsString().isEmpty()) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Die Verglasung muss einen Namen haben!"));
    return;
  }
  FAufbauInBibliothek(*t, s->QNGFPositions, Data->FenstDBTabelle, Data->FensterQNGTabelle);
}

// "Datenbank": a library window into the current construction.
// On an empty list the library row becomes a new construction (editing an empty table appends).
void AusDatenbank(TfrmProjekt& w, TMemDataSource* source) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  TPrjTables2* s = w.Zustand().Slots.Slot(w.Zustand().AktiveVariante());
  if (!t || !t->Active() || !s || !SucheFensterInDatenbank(&w, QStringLiteral("Fensteraufbau:"))) return;
  FAufbauAusBibliothek(*t, s->QNGFPositions, Data->FenstDBTabelle, Data->FensterQNGTabelle, [&w] { return w.GetNewID(); });
  t->Post();
}

}  // namespace

bool SucheFensterInDatenbank(QWidget* parent, const QString& label) {
  if (!Data || !Data->FenstDBTabelle.Active()) return false;
  TLibTable& lib = Data->FenstDBTabelle;
  TMemTable copy(QStringLiteral("Fenster"));
  copy.SetFieldDefs({{QStringLiteral("Fenster"), ftString, 100}, {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  for (lib.First(); !lib.Eof(); lib.Next()) {
    copy.Append();
    copy.FieldByName(QStringLiteral("Fenster")).SetAsString(lib.AsString(QStringLiteral("Fenster")));
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(lib.Bookmark());
    copy.Post();
  }
  copy.First();
  TfrmLexSuch dlg(parent, copy, QStringLiteral("Fenster"), label);
  if (dlg.exec() != QDialog::Accepted || copy.IsEmpty()) return false;
  return lib.GotoBookmark(copy.FieldByName(QStringLiteral("Marke")).AsLargeInt());
}

QWidget* FAufbauSeite(TfrmProjekt& w, QWidget* gridPage, TMemDataSource* source, TFAufbauSeitenHost host) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  auto* btn = new QPushButton(QStringLiteral("Assistent Aufbau"), page);
  btn->setObjectName(QStringLiteral("btnFAufbauAssistent"));
  btn->setToolTip(QStringLiteral("Assistent zur Eingabe von Fensteraufbauten"));
  auto* holen = new QPushButton(QStringLiteral("Datenbank"), page);
  holen->setObjectName(QStringLiteral("btnFensterDB"));
  holen->setToolTip(QStringLiteral("Fensteraufbau aus Datenbank holen"));
  auto* kopie = new QPushButton(QStringLiteral("Kopie in Datenbank"), page);
  kopie->setObjectName(QStringLiteral("btnFensterKopieDB"));
  auto* beschr = new QPushButton(QStringLiteral("Beschreibung"), page);
  beschr->setObjectName(QStringLiteral("btnFAufbauBeschreibung"));
  beschr->setToolTip(QStringLiteral("Beschreibung des Fensteraufbaus"));
  auto* lca = new QPushButton(QStringLiteral("LCA-Daten..."), page);
  lca->setObjectName(QStringLiteral("btnLCAFenster"));
  lca->setToolTip(QStringLiteral("LCA-Daten des Fensteraufbaus bearbeiten"));
  for (QPushButton* b : {btn, holen, kopie, beschr, lca}) bar->addWidget(b);
  bar->addStretch(1);
  l->addLayout(bar);
  auto* split = new QSplitter(Qt::Horizontal, page);
  split->addWidget(gridPage);
  auto* scroll = new QScrollArea(split);
  scroll->setWidgetResizable(true);
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("DataFAufbauPanel"));
  scroll->setWidget(panel);
  split->addWidget(scroll);
  OpenPanelWidth(split, 1, kDetailPanelWidth);
  l->addWidget(split, 1);
  PanelPerDoppelklick(w.Grid(kindFAufbau), split, scroll);

  auto* form = new QFormLayout(panel);
  AddEdit(form, QStringLiteral("FAufbau"), QStringLiteral("Bezeichnung"), source, QStringLiteral("Bauteilname"));
  auto buttonEdit = [&](const char* name, const char* caption, const char* field, const char* hint) {
    auto* e = new TDBButtonEdit(panel);
    e->setObjectName(QStringLiteral("dbce") + QLatin1String(name));
    e->Edit->Bind(source, QLatin1String(field));
    e->Edit->setToolTip(QString::fromUtf8(hint));
    e->Button->setText(QStringLiteral("..."));
    form->addRow(QString::fromUtf8(caption), e);
    return e;
  };
  TDBButtonEdit* uw = buttonEdit("FAufbauUw", "Uw [W/(m²K)]", "Uw",
                                 "Standardwert für den Bemessungswert Uw (gesamtes Fenster)\n(zur Berechnung aus Einzelwerten Schaltfläche drücken)");
  TDBButtonEdit* gtot = buttonEdit("gtot", "gtot", "gtot", "Gesamtenergiedurchlassgrad einschließlich Sonnenschutzvorrichtung");
  gtot->Button->setToolTip(QStringLiteral("Berechnung von gtot"));
  // Both are computed by their dialogs: shown to two decimals, as the window chapters print them.
  uw->Edit->SetDisplayDecimals(2);
  gtot->Edit->SetDisplayDecimals(2);
  TDBLookupCombo* glazing =
      AddCombo(form, QStringLiteral("ENEVGlazingType"), QStringLiteral("Art der Verglasung"), source, QStringLiteral("ENEVGlazingType"),
               Items({"Zweifachverglasung", "Dreifachverglasung", "Sonnenschutzglas", "Oberlicht Lichtkuppel/-band",
                      "Oberlicht Sheddach", "Einfachverglasung"}))
          .Control;
  glazing->setToolTip(QStringLiteral("Art der Verglasung zur Bestimmung der Fenster\nfür das Referenzgebäude nach GEG/EnEV"));
  auto* geoLabel = new QLabel(QStringLiteral("Geometrieangaben Beleuchtung:"), panel);
  geoLabel->setObjectName(QStringLiteral("lblRoofGeo"));
  form->addRow(geoLabel);
  QList<TFeld<TDBEdit>> roof;
  for (int i = 1; i <= 6; ++i) {
    const QString f = QStringLiteral("RoofGeo") + QString::number(i);
    // Captioned by the kind of roof light (below); hidden until a construction is one.
    roof << AddEdit(form, f, QString(), source, f);
  }
  auto showRoof = [source, geoLabel, roof] {
    TMemTable* t = Current(source);
    const int typ = t ? t->FieldByName(QStringLiteral("ENEVGlazingType")).AsInteger() : 0;
    const TRoofGeoTexte* texte = RoofGeoTexte(typ);
    if (!texte && (!t || (typ >= 0 && typ <= 5) || roof[0].Label->text().isEmpty())) {
      geoLabel->setVisible(false);
      for (auto f : roof) f.SetVisible(false);
      return;
    }
    if (!texte) return;
    geoLabel->setVisible(true);
    for (int i = 0; i < 6; ++i) {
      const QString caption = QString::fromUtf8(texte->Caption[i]);
      const bool on = typ == 3 || i < 3;
      roof[i].SetVisible(on);
      roof[i].Label->setText(caption);
      roof[i].Control->setToolTip(texte->Hint[i][0] ? QString::fromUtf8(texte->Hint[i]) + QLatin1Char('\n') + QString::fromUtf8(texte->Bild)
                                                     : QString());
    }
  };
  QObject::connect(source, &TMemDataSource::DataChanged, panel, showRoof);
  QObject::connect(source, &TMemDataSource::DataSetChanged, panel, showRoof);
  showRoof();

  auto guarded = [&w](auto f) {
    return [&w, f] {
      try {
        f();
      } catch (const std::exception& e) {
        QMessageBox::critical(&w, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
      }
    };
  };
  auto post = [source] {
    if (TMemTable* t = Current(source); t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
  };
  QObject::connect(uw->Button, &QPushButton::clicked, page, guarded([&w, source, post] {
                     ShowUFenster(w, source);
                     post();
                   }));
  QObject::connect(gtot->Button, &QPushButton::clicked, page, guarded([&w, source, post] {
                     TMemTable* t = Current(source);
                     if (!t) return;
                     // The calculated value is written by the dialog, not typed.
                     TMemField& g = t->FieldByName(QStringLiteral("gtot"));
                     const TFieldNotifyEvent handler = std::exchange(g.OnChange, nullptr);
                     struct TBack {
                       TMemField& f;
                       TFieldNotifyEvent h;
                       ~TBack() { f.OnChange = std::move(h); }
                     } back{g, handler};
                     if (ShowGtot(w, source)) post();
                   }));
  QObject::connect(holen, &QPushButton::clicked, page, guarded([&w, source] { AusDatenbank(w, source); }));
  QObject::connect(kopie, &QPushButton::clicked, page, guarded([&w, source] { KopieInDatenbank(w, source); }));
  // The LCA button is blue while the current construction has life-cycle positions, red without.
  auto lcaFarbe = [&w, source, lca] {
    TMemTable* t = Current(source);
    TPrjTables2* s = w.Zustand().Slots.Slot(w.Zustand().AktiveVariante());
    if (!t || !s || !s->QNGFPositions.Active()) return;
    const QString filter = QStringLiteral("AufbauID = ") + QString::number(t->FieldByName(QStringLiteral("ID")).AsInteger());
    TMemTable& q = s->QNGFPositions;
    try {
      if (q.Filter() != filter || !q.Filtered()) {
        q.SetFilter(filter);
        q.SetFiltered(true);
      }
    } catch (const std::exception&) {
      return;
    }
    QPalette p = lca->palette();
    p.setColor(QPalette::ButtonText, q.IsEmpty() ? Qt::red : Qt::blue);
    lca->setPalette(p);
  };
  QObject::connect(source, &TMemDataSource::DataChanged, lca, lcaFarbe);
  QObject::connect(source, &TMemDataSource::DataSetChanged, lca, lcaFarbe);
  QObject::connect(lca, &QPushButton::clicked, page, guarded([&w, source, lcaFarbe] {
                     btnLCAFensterClick(w, source);
                     lcaFarbe();
                   }));
  QObject::connect(holen, &QPushButton::clicked, lca, lcaFarbe);
  QObject::connect(beschr, &QPushButton::clicked, page, guarded([&w, source, post] {
                     ShowDescription(&w, source);
                     post();
                   }));
  QObject::connect(btn, &QPushButton::clicked, page, [&w, page, source, host] {
    TMemTable* t = source ? source->DataSet() : nullptr;
    if (!t || !t->Active()) return;
    if (host.NurStammdaten && !host.NurStammdaten()) {
      QMessageBox::critical(page, QStringLiteral("Fehler"),
                            QStringLiteral("Es existieren Varianten in diesem Projekt.\nDer Assistent kann deshalb "
                                           "nicht mehr angewendet werden."));
      return;
    }
    int id = 0;
    bool& noUndo = w.Zustand().Daten.NoUndoFlag;
    noUndo = true;
    try {
      TfrmFensterAssistent2 dlg(page);
      TFAufbauZeile werte;
      if (dlg.exec() == QDialog::Accepted && dlg.Materialwerte(werte))
        id = NeuerFensterAufbau(*t, host.NewID ? host.NewID() : 0, dlg.Bezeichnung(), dlg.Geometrie(), werte);
    } catch (const std::exception& e) {
      QMessageBox::critical(page, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
    noUndo = false;
    // one undo step for the new construction
    if (id != 0) w.Undo().CreateUndoStream(QStringLiteral("Fensterassistent: neuer Fensteraufbau;0"));
    if (host.Danach) host.Danach(id);
    if (id != 0) t->Locate(QStringLiteral("ID"), id);
  });
  return page;
}
