#include "app/project/AufbauSeite.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project/AufbauBibliothek.h"
#include "app/project/AufbauEditor.h"
#include "app/project/BSTAbkuerzungDialog.h"
#include "app/project/BeschreibungDialog.h"
#include "app/project/BaustoffNeuDialog.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenHelfer.h"
#include "dataui/DataGrid.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "app/project/SpreadsheetAufruf.h"
#include "components/physics/AufbauRegeln.h"
#include "dataui/DBControls.h"
#include "shared/Enums.h"
#include "components/library/Datenmodul.h"
#include "components/physics/BauteilRechnung.h"
#include "components/physics/DataBaustoffQuelle.h"
#include "components/physics/DataQNGMaterialQuelle.h"
#include "shared/NumberFormat.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

TLCAQuelle LCAQuelle(int version) {
  TLCAQuelle q;
  q.Version = QStringLiteral("zugrundeliegende QNG-Datenbank: ") + QString::number(version);
  if (!Data) return q;
  q.Prozesse = QNGProzesse(Data->QNGMaterialTabelle);
  q.Vorgabe = [version](const QString& guid) -> std::optional<TBSTLCAVorgabe> {
    const TMemTable& t = Data->BSTLCALookup3;
    const TMemField* g = t.Active() ? t.FindField(QStringLiteral("BSTGUID")) : nullptr;
    const TMemField* v = t.Active() ? t.FindField(QStringLiteral("VersionID")) : nullptr;
    if (!g || !v) return std::nullopt;
    for (int r = 0; r < t.RecordCount(); ++r) {
      if (t.RowValue(r, g->Index()).toString().compare(guid, Qt::CaseInsensitive) != 0 || t.RowValue(r, v->Index()).toInt() != version)
        continue;
      auto val = [&](const char* f) {
        const TMemField* x = t.FindField(QLatin1String(f));
        return x ? t.RowValue(r, x->Index()) : QVariant();
      };
      TBSTLCAVorgabe d;
      d.GUID1 = val("LCAUUID").toString();
      d.Einheit1 = val("LCAEinh1").toString();
      d.F1 = val("LCAF1").toDouble();
      d.ND1 = val("LCAND1").toInt();
      d.GUID2 = val("LCAUUID2").toString();
      d.Einheit2 = val("LCAEinh2").toString();
      d.F2 = val("LCAF2").toDouble();
      d.ND2 = val("LCAND2").toInt();
      d.Fract = val("LCAID2Fract").toDouble();
      return d;
    }
    return std::nullopt;
  };
  q.KeineLCADaten = [](const QString& guid) {
    return Data && !guid.isEmpty() && Data->LocateBSTGUID(guid) && Data->BSTLookup.AsBoolean(QStringLiteral("NoLCAData"));
  };
  return q;
}

bool BearbeiteAufbau(QWidget* parent, TMemDataSource* source, int lcaVersion, std::optional<bool> bestand,
                     std::optional<bool> alleSchichten) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  if (!t || !t->Active() || !Data) return false;
  // A construction still being typed (a row just added with "+") is posted first, as leaving the
  // row would post it; the editor then works on the stored row.
  if (t->State() == dsEdit || t->State() == dsInsert) t->Post();
  if (t->IsEmpty()) return false;
  TDataBaustoffQuelle baustoffe(*Data);
  TDataQNGMaterialQuelle qng(*Data);
  TfrmBauteilBearbeiten dlg(AufbauZeileFromTable(*t), baustoffe, BibliotheksBaustoffe(), parent, &qng);
  const TMemField* name = t->FindField(QStringLiteral("Name"));
  RichteEditorEin(dlg, name && name->Size() > 0 ? name->Size() : 120);
  dlg.SetzeLCA(LCAQuelle(lcaVersion));
  if (bestand || alleSchichten) dlg.SetzeRechnung(bestand.value_or(false), alleSchichten.value_or(true), lcaVersion);
  dlg.Beschreibung = [&dlg, source] { ShowDescription(&dlg, source); };
  if (dlg.exec() != QDialog::Accepted) return false;
  const TAufbauZeile z = dlg.Zeile();
  source->Edit();
  auto set = [t](const char* field, const QVariant& v) {
    if (TMemField* f = t->FindField(QLatin1String(field))) f->SetValue(v);
  };
  set("Name", z.Name);
  t->FieldByName(QStringLiteral("BSTMemo")).SetAsString(z.BSTMemo);
  if (TMemField* f = t->FindField(QStringLiteral("UMemoUsed"))) f->SetAsBoolean(true);
  // The type chosen in the editor with its resistances.
  if (TMemField* f = t->FindField(QStringLiteral("Bauteiltyp")); f && z.Bauteiltyp != 0 && f->AsInteger() != z.Bauteiltyp) {
    TFieldNotifyEvent handler = std::exchange(f->OnChange, nullptr);
    f->SetAsInteger(z.Bauteiltyp);
    f->OnChange = std::move(handler);
  }
  set("Ai", z.Ai);
  set("Aa", z.Aa);
  set("RDIN", z.RDIN);
  set("kkorr", z.kkorr);
  set("RWert pauschal", z.RWertPauschal);
  if (z.hasDeltaU) {
    set("UseDeltaUg", z.UseDeltaUg);
    set("UseDeltaUf", z.UseDeltaUf);
    set("UseDeltaUr", z.UseDeltaUr);
    set("DeltaUss", z.DeltaUss);
    set("LamdaF", z.lamdaf);
    set("Nf", int(Round(z.nf)));
    set("Af", z.Af);
    set("d1", z.D1);
  }
  if (dlg.Berechnet()) {
    TMemField& uf = t->FieldByName(QStringLiteral("UWert"));
    TFieldNotifyEvent handler = std::exchange(uf.OnChange, nullptr);
    uf.SetAsFloat(z.UWert);
    uf.OnChange = std::move(handler);
    set("RWert", dlg.Ergebnis().RWert);
    set("GWP", dlg.GWP());
    set("PENRT", dlg.PENRT());
  }
  t->Post();
  return true;
}

QWidget* AufbauSeite(TfrmProjekt& w, QWidget* gridPage, TMemDataSource* source) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QPushButton(QStringLiteral("Aufbau bearbeiten"), page);
  edit->setObjectName(QStringLiteral("btnAufbauBearbeiten"));
  edit->setToolTip(QStringLiteral("Bauteil-Aufbau bearbeiten"));
  l->addWidget(edit, 0, Qt::AlignLeft);
  auto* split = new QSplitter(Qt::Horizontal, page);
  split->addWidget(gridPage);
  auto* scroll = new QScrollArea(split);
  scroll->setWidgetResizable(true);
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("DataAufbauPanel"));
  scroll->setWidget(panel);
  split->addWidget(scroll);
  OpenPanelWidth(split, 1, kDetailPanelWidth);
  l->addWidget(split, 1);

  auto* form = new QFormLayout(panel);
  AddEdit(form, QStringLiteral("Aufbau"), QStringLiteral("Bezeichnung"), source, QStringLiteral("Bauteilname"));
  auto* typ = new TDBLookupCombo(panel);
  typ->setObjectName(QStringLiteral("rxdblcBauteiltyp"));
  if (Data) typ->SetLookup(&Data->BauteilTypTabelle, QStringLiteral("Nr."), QStringLiteral("Bauteiltyp"));
  typ->Bind(source, QStringLiteral("Bauteiltyp"));
  form->addRow(QStringLiteral("Bauteiltyp"), typ);
  auto* lblU = new TDBBooleanLabel(QStringLiteral("U [W/(m²K)]"), panel);
  lblU->setObjectName(QStringLiteral("lblUWert"));
  lblU->Bind(source, QStringLiteral("UMemoUsed"));
  auto* u = new TDBButtonEdit(panel);
  u->setObjectName(QStringLiteral("dbceUWert"));
  u->Edit->Bind(source, QStringLiteral("UWert"));
  u->Button->setText(QStringLiteral("..."));
  u->Edit->setToolTip(QStringLiteral("Bemessungswert U des Bauteils\r\n(zum Bearbeiten des Bauteilaufbaus Schaltfläche drücken)"));
  form->addRow(lblU, u);
  TFeld<TDBEdit> kg = AddEdit(form, QStringLiteral("KG"), QStringLiteral("Kostengruppe des Bauteilaufbaus"), source, QStringLiteral("KG"));
  auto* nachweis = new TDBLookupCombo(panel);
  nachweis->setObjectName(QStringLiteral("dblcBTNachweisTyp"));
  nachweis->setToolTip(QStringLiteral("Auswahl des zutreffenden Falles zum Bauteilnachweis in \r\nbestehenden und umgebauten Gebäuden "
                                      "nach EnEV Anlage 3"));
  if (Data) nachweis->SetLookup(&Data->Bauteilnachweis13Tabelle, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
  nachweis->Bind(source, QStringLiteral("BTNachweisTyp"));
  form->addRow(QStringLiteral("Bauteilnachweis"), nachweis);
  TDBCheckBox* drucken = AddCheck(form, QStringLiteral("Drucken"), QStringLiteral("Bauteil Dru&cken"), source, QStringLiteral("Drucken")).Control;
  drucken->setToolTip(QStringLiteral("Bauteilberechnung und Bauteilaufbau bei der Ausgabe drucken?"));
  QList<TDBCheckBox*> optionen;
  for (auto [f, c] : {std::pair{"Feuchte", "Diffusi&onsberechnung DIN 4108-3"}, {"Feuchte13788", "Diffusi&onsberechnung EN ISO 13788"},
                      {"DruckRmin", "Nachweis Mindestwärmeschutz"}, {"DruckTAV", "Berechnung TAV"}})
    optionen << AddCheck(form, QLatin1String(f), QString::fromUtf8(c), source, QLatin1String(f)).Control;
  AddCheck(form, QStringLiteral("Utypisch"), QStringLiteral("als typisches Bauteil im Bestand verwenden"), source, QStringLiteral("Utypisch"));

  // The requirement cases, the cost group and the print options of the current construction.
  auto zeige = [&w, source, kg, optionen] {
    TMemTable* t = source ? source->DataSet() : nullptr;
    if (!t || !t->Active() || (t->IsEmpty() && t->State() != dsInsert)) return;
    const bool druck = t->FieldByName(QStringLiteral("Drucken")).AsBoolean();
    for (TDBCheckBox* c : optionen) c->Link.SetAllowed(druck);
    if (!Data) return;
    const QVariant nr = t->FieldByName(QStringLiteral("Bauteiltyp")).Value();
    TMemTable& typen = Data->BauteilTypTabelle;
    if (nr.isNull() || typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("Nr.")).isNull()) return;
    kg.SetVisible(typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("DIN276")).toInt() == 999);
    const int modus = w.Zustand().Daten.Modus;
    const QString prefix = modus == modeGEGElements  ? QStringLiteral("ID < 100 and ")
                           : modus == modeElementsKfW ? QStringLiteral("ID > 100 and ")
                                                      : QString();
    const int nachweisTyp = typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("BTNachweisTyp")).toInt();
    // Both lists keep their filter; a list without the case column stays as it is.
    auto filtere = [](TMemTable& n, const QString& filter) {
      if (!n.Active() || !n.FindField(QStringLiteral("Typ")) || !n.FindField(QStringLiteral("ID"))) return;
      if (n.Filter() == filter && n.Filtered()) return;
      try {
        n.SetFilter(filter);
        n.SetFiltered(true);
      } catch (const std::exception&) {
      }
    };
    filtere(Data->Bauteilnachweis13Tabelle, prefix + QStringLiteral("Typ = ") + QString::number(nachweisTyp));
    filtere(Data->Bauteilnachweis13Tabelle2, prefix + QStringLiteral("Typ = 7"));
  };
  QObject::connect(source, &TMemDataSource::DataChanged, panel, zeige);
  QObject::connect(source, &TMemDataSource::DataSetChanged, panel, zeige);
  QObject::connect(drucken, &QCheckBox::clicked, panel, zeige);
  zeige();
  auto fehler = [page](const std::exception& e) { QMessageBox::critical(page, QStringLiteral("Fehler"), QString::fromUtf8(e.what())); };
  QObject::connect(typ, &QComboBox::activated, panel, [&w, source, zeige, fehler] {
    TMemTable* t = source ? source->DataSet() : nullptr;
    if (!t || !Data) return;
    try {
      w.Zustand().BauteilKontext.Aenderung = w.Zustand().Daten.Optionen.Aenderung;
      AufbauTypChange(*t, Data->BauteilTypTabelle, w.Zustand().BauteilKontext);
    } catch (const std::exception& e) {
      fehler(e);
    }
    zeige();
  });
  auto bearbeiten = [&w, page, source, fehler] {
    const TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
    const TMemField* locked = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("EAWLocked")) : nullptr;
    if (locked && p.RowValue(0, locked->Index()).toBool()) return;
    try {
      BearbeiteAufbau(page, source, w.Zustand().BauteilKontext.LCAVersion, w.Zustand().Daten.Optionen.Aenderung,
                      w.Zustand().Daten.Optionen.QNG_LCA);
    } catch (const std::exception& e) {
      fehler(e);
    }
  };
  QObject::connect(edit, &QPushButton::clicked, page, bearbeiten);
  QObject::connect(u->Button, &QPushButton::clicked, page, bearbeiten);
  PanelOhneQuerscrollen(panel);
  // A double click opens the editor beside an open detail panel, else the panel.
  PanelPerDoppelklick(w.Grid(kindAufbau), split, scroll, bearbeiten);
  return page;
}
