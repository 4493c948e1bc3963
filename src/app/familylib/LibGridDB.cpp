#include "app/familylib/LibGridDB.h"
#include "app/familylib/LibRecordPanel.h"
#include "app/familylib/GridPrint.h"
#include "app/familylib/LibraryGrid.h"
#include "app/familylib/LibrarySearch.h"
#include "app/familylib/BaustoffDB.h"

#include <cmath>

#include <QCheckBox>
#include <QTime>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/search/LexSearch.h"
#include "app/widgets/FormPlacement.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/Datenmodul.h"
#include "components/library/NutzungStunden.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"

TfrmLibGridDB::TfrmLibGridDB(TLibTable& table, TLibGridDef def, QWidget* parent) : QWidget(parent), t_(table), def_(std::move(def)) {
  setObjectName(def_.ObjectName);
  setWindowTitle(def_.Caption);
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  QPushButton* neu = Knopf(this, bar, "btnNeu", QStringLiteral("Neu"), QStringLiteral("Datensatz einfügen"));
  QPushButton* del = Knopf(this, bar, "btnLoeschen", QStringLiteral("Löschen"), QStringLiteral("Datensatz löschen"));
  QPushButton* post = Knopf(this, bar, "btnSpeichern", QStringLiteral("Speichern"), QStringLiteral("Änderungen speichern"));
  QPushButton* cancel = Knopf(this, bar, "btnAbbrechen", QStringLiteral("Abbrechen"), QStringLiteral("Änderungen verwerfen"));
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", QStringLiteral("Suchen"));
  if (def_.Kopieren) {
    QPushButton* kopieren = Knopf(this, bar, "btnKopieren", QStringLiteral("Kopieren"));
    connect(kopieren, &QPushButton::clicked, this, &TfrmLibGridDB::Kopieren);
  }
  QPushButton* drucken = Knopf(this, bar, "btnDrucken", QStringLiteral("Drucken"));
  QPushButton* schliessen = Knopf(this, bar, "btnSchliessen", QStringLiteral("Schließen"));
  bar->addStretch(1);
  l->addLayout(bar);
  if (def_.ObjectName == QLatin1String("frmUserProfilesDB")) {
    // Own profiles, those of the standard, or all.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tcTyp"));
    for (const char* c : {"Eigene Profile", "DIN V 18599-10", "Alle Profile"}) tabs_->addTab(QString::fromUtf8(c));
    l->addWidget(tabs_);
    connect(tabs_, &QTabBar::currentChanged, this, [this] { ApplyTabFilter(); });
  }
  grid_ = new QTableWidget(0, int(def_.Spalten.size()), this);
  grid_->setObjectName(QStringLiteral("grid"));
  QStringList heads;
  for (const TLibGridSpalte& s : def_.Spalten) heads << s.Caption;
  grid_->setHorizontalHeaderLabels(heads);
  // Wide grids scroll: their name column starts wide enough to read.
  if (def_.Spalten.size() > 6) grid_->setColumnWidth(0, 240);
  else grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The sort column of a header click is kept with the grid's layout.
  EnableLibraryGridSort(grid_, [this] { SortRows(); });
  l->addWidget(grid_, 1);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblAnzahl"));
  l->addWidget(count_);
  panel_ = new TLibRecordPanel(t_, def_.EingabePaare, this);
  for (const TLibGridEingabe& e : def_.Eingaben) {
    const int idx = t_.FindField(e.Field);
    if (idx < 0) continue;
    if (t_.Field(idx).Type == TLibFieldType::Boolean) panel_->AddCheck(e.Caption, e.Field);
    else panel_->AddEdit(e.Caption, e.Field);
  }
  panel_->Changed = [this](const QString& f) {
    ApplyRules();
    if (def_.ObjectName == QLatin1String("frmUserProfilesDB") && (f == QLatin1String("UPBeginNutz") || f == QLatin1String("UPEndNutz")))
      UpdateDayNightHours();
  };
  l->addWidget(panel_);
  if (def_.Extend) def_.Extend(*this);
  connect(neu, &QPushButton::clicked, this, [this] { Navigate(3); });
  connect(del, &QPushButton::clicked, this, [this] { Navigate(4); });
  connect(post, &QPushButton::clicked, this, [this] { Navigate(5); });
  connect(cancel, &QPushButton::clicked, this, [this] { Navigate(6); });
  connect(suchen, &QPushButton::clicked, this, &TfrmLibGridDB::Suchen);
  connect(drucken, &QPushButton::clicked, this, [this] { ShowGridPrintPreview(this, *grid_, windowTitle()); });
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row < 0 || !grid_->item(row, 0)) return;
    PostIfEditing();
    t_.GotoBookmark(grid_->item(row, 0)->data(Qt::UserRole).toLongLong());
    ShowRecord();
  });
  if (tabs_) ApplyTabFilter();
  if (t_.Active()) t_.First();
  Fill();
  if (RestoreLibraryGridLayout(grid_, def_.LayoutFile)) {
    if (KeepRestoredSortColumn(grid_)) SortRows();
    else Fill();  // a layout stored before the list could be sorted: the table's order
  }
  ApplyLibraryStriping(grid_);
  resize(900, 620);
}

void TfrmLibGridDB::AddSection(QWidget* w) { layout()->addWidget(w); }

void TfrmLibGridDB::Closing() {
  if (closed_) return;
  closed_ = true;
  PostIfEditing();
  if (OnClosing) OnClosing();
  SaveLibraryGridLayout(grid_, def_.LayoutFile);
}

TfrmLibGridDB::~TfrmLibGridDB() {
  Closing();
  // The table is shared: the tab filter ends with the window.
  if (tabs_ && t_.Active()) {
    if (t_.State() != TLibState::Browse) t_.Cancel();
    t_.SetFiltered(false);
  }
}

QWidget* TfrmLibGridDB::Eingabe(const QString& field) const { return panel_->Input(field); }

void TfrmLibGridDB::Fill() {
  if (!t_.Active()) return;
  const qint64 mark = t_.IsEmpty() ? -1 : t_.Bookmark();
  {
    const QSignalBlocker block(grid_);
    grid_->setRowCount(0);
    grid_->setRowCount(t_.RecordCount());
    int row = 0;
    for (t_.First(); !t_.Eof(); t_.Next(), ++row)
      for (int c = 0; c < int(def_.Spalten.size()); ++c) {
        const TLibGridSpalte& s = def_.Spalten[size_t(c)];
        const int idx = t_.FindField(s.Field);
        const QVariant v = idx < 0 ? QVariant() : t_.Value(idx);
        const QString text = s.Text ? s.Text(v) : idx < 0 ? QString() : TLibRecordPanel::Shown(v, int(t_.Field(idx).Type));
        auto* item = new TLibraryGridItem(text, s.Text ? QVariant(text) : v);
        if (c == 0) item->setData(Qt::UserRole, t_.Bookmark());
        grid_->setItem(row, c, item);
      }
    count_->setText(row == 0 && !def_.Leer.isEmpty() ? def_.Leer
                                                     : (def_.Zaehler.isEmpty() ? QStringLiteral("%1 Einträge") : def_.Zaehler).arg(row));
    if (mark < 0 || !t_.GotoBookmark(mark)) t_.First();
  }
  SortRows();
  ShowRecord();
}

void TfrmLibGridDB::SortRows() {
  SortLibraryGrid(grid_);
  const QSignalBlocker block(grid_);
  // The current record keeps its row selected wherever it moved.
  const qint64 cur = !t_.Active() || t_.IsEmpty() ? -1 : t_.Bookmark();
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (grid_->item(r, 0) && grid_->item(r, 0)->data(Qt::UserRole).toLongLong() == cur) {
      grid_->setCurrentCell(r, 0);
      grid_->scrollToItem(grid_->item(r, 0));
    }
}

void TfrmLibGridDB::ShowRecord() {
  panel_->ShowRecord();
  ApplyRules();
  emit RecordShown();
}

void TfrmLibGridDB::ApplyTabFilter() {
  if (!tabs_ || !t_.Active()) return;
  PostIfEditing();
  const int tab = tabs_->currentIndex();
  t_.SetFiltered(false);
  if (tab == 0 || tab == 1) {
    t_.SetFilter(TLibTable::EqualsCondition(QStringLiteral("Typ")), {tab});
    t_.SetFiltered(true);
  }
  t_.First();
  Fill();
}

void TfrmLibGridDB::ApplyRules() {
  for (const TLibGridRegel& r : def_.Regeln) {
    const auto* s = qobject_cast<QCheckBox*>(Eingabe(r.Schalter));
    const bool on = s && s->isChecked();
    for (const QString& f : r.An)
      if (QWidget* w = Eingabe(f)) w->setEnabled(on);
    for (const QString& f : r.Aus)
      if (QWidget* w = Eingabe(f)) w->setEnabled(!on);
  }
}

// The annual day and night hours follow the daily use time (unchanged when the sun calculation
// fails).
void TfrmLibGridDB::UpdateDayNightHours() {
  auto hours = [this](const char* f) {
    const QVariant v = t_.Value(QLatin1String(f));
    const QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime::fromString(v.toString(), QStringLiteral("H:mm"));
    return t.isValid() ? t.hour() + t.minute() / 60.0 : 0.0;
  };
  const auto r = NutzungTagNachtStunden(t_.AsFloat(QStringLiteral("UPBreite")), hours("UPBeginNutz"), hours("UPEndNutz"),
                                        t_.AsFloat(QStringLiteral("UPAnnualOpDays")));
  if (!r) return;
  t_.SetValue(QStringLiteral("UPAnnualOpHoursDay"), int(std::nearbyint(r->first)));
  t_.SetValue(QStringLiteral("UPAnnualOpHoursNight"), int(std::nearbyint(r->second)));
  panel_->ShowRecord();
}

void TfrmLibGridDB::PostIfEditing() {
  if (t_.State() == TLibState::Edit || t_.State() == TLibState::Insert) {
    if (t_.Post()) Fill();
  }
}

void TfrmLibGridDB::Navigate(int how) {
  if (!t_.Active()) return;
  switch (how) {
    case 3:
      PostIfEditing();
      if (tabs_ && tabs_->currentIndex() != 0) tabs_->setCurrentIndex(0);  // a new profile is an own one
      t_.Append();
      ShowRecord();
      if (QWidget* w = Eingabe(def_.NameField)) w->setFocus();
      return;
    case 4:
      if (t_.State() == TLibState::Insert) t_.Cancel();
      else t_.Delete();
      break;
    case 5: PostIfEditing(); break;
    case 6: t_.Cancel(); break;
    default: break;
  }
  Fill();
}

void TfrmLibGridDB::Suchen() {
  if (!t_.Active()) return;
  PostIfEditing();
  if (def_.Search) {
    if (t_.State() == TLibState::Browse && def_.Search(*this)) Fill();
    return;
  }
  TMemTable copy(QStringLiteral("Suche"));
  copy.SetFieldDefs({{QStringLiteral("Name"), ftString, 255}, {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  const qint64 mark = t_.IsEmpty() ? -1 : t_.Bookmark();
  for (t_.First(); !t_.Eof(); t_.Next()) {
    copy.Append();
    copy.FieldByName(QStringLiteral("Name")).SetAsString(t_.AsString(def_.NameField));
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(t_.Bookmark());
    copy.Post();
  }
  t_.GotoBookmark(mark);
  TfrmLexSuch d(this, copy, QStringLiteral("Name"), def_.SuchLabel);
  if (d.exec() == QDialog::Accepted && !copy.IsEmpty()) t_.GotoBookmark(copy.FieldByName(QStringLiteral("Marke")).AsLargeInt());
  Fill();
}

void TfrmLibGridDB::Kopieren() {
  if (!Data || !t_.Active() || t_.IsEmpty()) return;
  PostIfEditing();
  try {
    Data->DoubleRecord(&t_, true, true);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  Fill();
}

namespace {

TLibGridSpalte Sp(const char* caption, const char* field) { return {QString::fromUtf8(caption), QString::fromUtf8(field), {}}; }
TLibGridEingabe In(const char* caption, const char* field) { return {QString::fromUtf8(caption), QString::fromUtf8(field)}; }

}  // namespace

TLibGridDef LibGridDefinition(int tag) {
  TLibGridDef d;
  switch (tag) {
    case 1: {
      d = {QStringLiteral("frmBaustoffDB"), QStringLiteral("Baustoffe"), QStringLiteral("Baustoff"), QStringLiteral("Baustoff:"),
           QStringLiteral("Baustoff"), {}, {}, {}, true, false, {}, 2, {}, {}, {}, {}};
      auto flag = [](const char* caption, const char* field) {
        return TLibGridSpalte{QString::fromUtf8(caption), QString::fromUtf8(field),
                              [](const QVariant& v) { return v.toBool() ? QStringLiteral("ja") : QString(); }};
      };
      d.Spalten = {Sp("Baustoff", "Baustoff"), Sp("ρ", "Dichte"), Sp("c", "Waermekapazitaet"), Sp("λ", "Waermeleitfaehigkeit"),
                   Sp("µ min.", "Diffusion min."), Sp("µ max.", "Diffusion max."), Sp("Sd", "Sd (const.)"), flag("Sd an", "Sd verwenden"),
                   Sp("R", "Waermewiderstand"), flag("R an", "LAM verwenden"), flag("TWD", "TWD"), Sp("g", "gTWD"),
                   {QStringLiteral("Kategorie"), QStringLiteral("Kategorie"), BaustoffKategorieText}, flag("Import", "IsImported"),
                   flag("nicht rel.", "ThermRelevant")};
      d.Spalten.push_back({QStringLiteral("Typ"), QStringLiteral("Typ"), [](const QVariant& v) {
                             switch (v.toInt()) {
                               case 1: return QStringLiteral("Nuvex (alt)");
                               case 2: return QStringLiteral("Nuvex (2023)");
                               default: return QStringLiteral("eigener Baustoff");
                             }
                           }});
      d.LayoutFile = QStringLiteral("dbbaustoff.ini");
      d.EingabePaare = 3;
      d.Extend = ErweitereBaustoffDB;
      d.Search = SucheBaustoff;
      d.Eingaben = {In("Baustoff", "Baustoff"), In("Abkürzung", "Abkuerzung"), In("λ", "Waermeleitfaehigkeit"), In("c", "Waermekapazitaet"),
                    In("ρ", "Dichte"), In("µ min.", "Diffusion min."), In("µ max.", "Diffusion max."), In("Sd", "Sd (const.)"),
                    In("k&onstantes Sd verwenden", "Sd verwenden"), In("R", "Waermewiderstand"), In("R verwenden", "LAM verwenden"),
                    In("g", "gTWD"), In("transparente WäDä", "TWD"), In("Beschreibung", "Beschreibung"),
                    In("Baustoff thermisch nicht relevant", "ThermRelevant"), In("keine LCA Daten erforderlich", "NoLCAData"),
                    In("Baustoff aus Projekt importiert", "IsImported")};
      d.Regeln = {{QStringLiteral("Sd verwenden"), {QStringLiteral("Sd (const.)")}, {QStringLiteral("Diffusion min."), QStringLiteral("Diffusion max.")}},
                  {QStringLiteral("LAM verwenden"), {QStringLiteral("Waermewiderstand")}, {QStringLiteral("Waermeleitfaehigkeit")}},
                  {QStringLiteral("TWD"), {QStringLiteral("gTWD")}, {}}};
      break;
    }
    case 5: {
      d = {QStringLiteral("frmWBDBLibrary"), QStringLiteral("Wärmebrücken-Datenbank"), QStringLiteral("Bezeichnung"), QStringLiteral("Wärmebrücke:"),
           QStringLiteral("WBDaten"), {}, {}, {}, true, false, {}, 3, {}, {}, {}, {}};
      d.Spalten = {Sp("Bezeichnung", "Bezeichnung"), Sp("Bezeichnung", "Bezeichnung2"),
                   {QStringLiteral("Kategorie"), QStringLiteral("Typ"), [](const QVariant& v) {
                      return Data && Data->WBTypTabelle.Active() ? Data->WBTypTabelle.Lookup(QStringLiteral("Nr"), {v.toInt()}, QStringLiteral("Typ")).toString()
                                                                 : QString();
                    }}};
      d.Zaehler = QStringLiteral("%1 Wärmebrücken");
      d.Leer = QStringLiteral("<Keine Wärmebrücken>");
      d.Eingaben = {In("Bezeichnung", "Bezeichnung"), In("Bezeichnung 2", "Bezeichnung2"), In("Parameter 1", "YText"), In("Parameter 2", "XText")};
      for (int k = 1; k <= 3; ++k) {
        d.Eingaben.push_back({QStringLiteral("Parameter 1, Wert %1").arg(k), QStringLiteral("Y%1").arg(k)});
        d.Eingaben.push_back({QStringLiteral("Parameter 2, Wert %1").arg(k), QStringLiteral("X%1").arg(k)});
      }
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) d.Eingaben.push_back({QStringLiteral("Ψ %1/%2 [W/mK]").arg(i).arg(j), QStringLiteral("Psi%1%2").arg(i).arg(j)});
      d.Eingaben.push_back(In("Beschreibung", "Beschreibung"));
      d.Extend = [](TfrmLibGridDB& w) {
        if (Data) w.Panel()->AddChoice(QStringLiteral("Kategorie"), QStringLiteral("Typ"), TLibRecordPanel::ChoicesOf(Data->WBTypTabelle, "Nr", "Typ"));
      };
      d.Search = [](TfrmLibGridDB& w) {
        TLibraryTreeSearch s{QStringLiteral("Wärmebrücke"), QStringLiteral("Typ"), QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung2"), {}, {}};
        if (Data) s.Groups = GruppenNachNummer(Data->WBTypTabelle, QStringLiteral("Nr"), QStringLiteral("Typ"));
        return LibraryTreeSearch(&w, w.Table(), s);
      };
      break;
    }
    case 6: {
      d = {QStringLiteral("frmTarifeDB"), QStringLiteral("Datenbank Energietarife"), QStringLiteral("Bezeichnung"),
           QStringLiteral("Energietarife:"), QString(), {Sp("Bezeichnung", "Bezeichnung"), Sp("Datum", "Datum")}, {}, {}, false, false, {}, 2, {}, {}, {}, {}};
      d.Eingaben = {In("Bezeichnung", "Bezeichnung"), In("Datum", "Datum")};
      const char* const carriers[][3] = {{"Erdgas H [€/kWh Hs]", "TGas", "PGas"}, {"Erdgas L [€/kWh Hs]", "TGasL", "PGasL"},
                                         {"Flüssiggas [€/l]", "TFGas", "PFGas"},   {"Heizöl EL [€/l]", "TOel", "POel"},
                                         {"Heizöl S [€/kg]", "TOelS", "POelS"},    {"Holz [€/m³]", "THolz", "PHolz"},
                                         {"Koks", "TKoks", "PKoks"},               {"Braunkohle", "TBraunkohle", "PBraunkohle"},
                                         {"Pellets", "TPellets", "PPellets"},      {"Hackschnitzel [€/Srm]", "TSchnitzel", "PSchnitzel"},
                                         {"Biogas [€/m³]", "TBiomass", "PBiomass"}, {"Bioöl", "TBiooel", "PBiooel"},
                                         {"Bio-Flüssiggas", "TBioFGas", "PBioFGas"}};
      for (const auto& c : carriers) {
        d.Eingaben.push_back({QString::fromUtf8(c[0]), QString::fromLatin1(c[1])});
        d.Eingaben.push_back({QString::fromUtf8(c[0]).section(QLatin1Char(' '), 0, 0) + QStringLiteral(" Steigerung [%]"), QString::fromLatin1(c[2])});
      }
      for (const char* f : {"GGrundpreis", "GLGrundpreis", "FGGrundpreis", "BGGrundpreis", "SGrundpHT", "SGrundpNT", "SLeistungspHT",
                            "SLeistungspNT", "SArbeitspHT", "SArbeitspNT", "PStrom", "FGrundpreis", "FArbeitspreis", "PFern"})
        d.Eingaben.push_back({QString::fromLatin1(f), QString::fromLatin1(f)});
      break;
    }
    case 10: {
      d = {QStringLiteral("frmUserProfilesDB"), QStringLiteral("Nutzungsprofile DIN V 18599"), QStringLiteral("Bezeichnung"),
           QStringLiteral("Nutzungsprofil:"), QStringLiteral("UserProfile"), {}, {}, {}, true, false, {}, 2, {}, {}, {}, {}};
      d.LayoutFile = QStringLiteral("dbnutzung.ini");
      d.Spalten = {Sp("Bezeichnung", "Bezeichnung"), Sp("Solltemp. H", "UPTempHSoll"), Sp("Solltemp. C", "UPTempCSoll"),
                   Sp("min. Temp. H", "UPTempHMin"), Sp("max. Temp. C", "UPTempCMax"), Sp("Mindestaußenluftvolumenstrom", "UPVa")};
      for (const char* f : {"Bezeichnung", "UPBeginNutz", "UPEndNutz", "UPAnnualOpDays", "UPAnnualOpHoursDay", "UPAnnualOpHoursNight",
                            "UPBeginV", "UPEndV", "UPAnnualOpDaysHVC", "UPBeginH", "UPEndH", "UPBreite", "UPTempHSoll", "UPTempCSoll",
                            "UPTempHMin", "UPTempCMax", "UPDeltaTempNA", "UPHumiRequ", "UPVa", "UPVaGeb", "UPEm", "UPHNe", "UPKa",
                            "UPCam", "UPk", "UPFtn", "UPkVB", "UPOccupancy", "UPQip", "UPQifac", "UPFRLT", "UPcRLT"})
        d.Eingaben.push_back({QString::fromLatin1(f), QString::fromLatin1(f)});
      break;
    }
    case 11: {
      d = {QStringLiteral("frmSondernachweisDB"), QStringLiteral("Sondernachweise"), QStringLiteral("Bezeichnung"),
           QStringLiteral("Sondernachweis:"), QStringLiteral("SondernachweisDB"), {}, {}, {}, false, true, {}, 2, {}, {}, {}, {}};
      d.LayoutFile = QStringLiteral("dbsondernachweis.dat");
      d.Spalten = {Sp("Sondernachweis", "Bezeichnung"), Sp("EH", "Typ"), Sp("kein ÖN", "SonderNoEnEV"), Sp("Qp\"", "SonderQp"),
                   Sp("Ht'", "SonderHt"), Sp("mittl. U-Wert", "SonderUmean")};
      d.Eingaben = {In("Bezeichnung", "Bezeichnung"), In("Date", "Date"), In("Comment", "Comment"), In("Begrenzung Ht'", "SonderHt"),
                    In("Ht' max. [W/m²K]", "SonderHtMax"), In("Ht' Referenz [%]", "SonderHtEnEV"),
                    In("mit Ht' Referenzgebäude vergleichen", "SonderHtRef"), In("Begrenzung Qp\"", "SonderQp"),
                    In("Qp max. [kWh/m²a]", "SonderQpMax"), In("Qp Referenz [%]", "SonderQpEnEV"),
                    In("Begrenzung der mittleren U-Werte (nur NWG)", "SonderUmean"),
                    In("öffentlich-rechtlichen Nachweis nicht führen (z. B. KfW Denkmal)", "SonderNoEnEV")};
      const char* const groups[] = {"opake Bauteile", "transparente Bauteile", "Vorhangfassaden", "Lichtband, Lichtkuppel"};
      for (int i = 0; i < 8; ++i)
        d.Eingaben.push_back({QString::fromUtf8(groups[i % 4]) + (i < 4 ? QStringLiteral(" Zonen >= 19°C") : QStringLiteral(" Zonen < 19°C")),
                              QStringLiteral("SonderU%1").arg(i + 1)});
      break;
    }
    default: break;
  }
  return d;
}

namespace {

TLibTable* TableOf(int tag) {
  if (!Data) return nullptr;
  switch (tag) {
    case 1: return &Data->BSTTabelle;
    case 5: return &Data->WBTabelle;
    case 6: return &Data->TarifTabelle;
    case 10: return &Data->NutzungTabelle;
    case 11: return &Data->SondernachweisTabelle;
    default: return nullptr;
  }
}

}  // namespace

void OpenLibGridDB(TfrmMain& main, int tag) {
  const TLibGridDef def = LibGridDefinition(tag);
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (auto* open = qobject_cast<TfrmLibGridDB*>(w->widget()); open && open->objectName() == def.ObjectName) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  TLibTable* t = TableOf(tag);
  if (!t || !t->Active()) return;
  auto* w = new TfrmLibGridDB(*t, def);
  QMdiSubWindow* sub = main.AddChild(w);
  if (!def.Placement.isEmpty()) TFormPlacement::Restore(sub, def.Placement);
  // Closing posts a pending edit and stores the layout; the special proofs are also posted on
  // leaving the window.
  CallOnClose(sub, [sub, w, section = def.Placement] {
    if (!section.isEmpty()) TFormPlacement::Save(sub, section);
    w->Closing();
  });
  if (def.PostOnLeave)
    QObject::connect(main.MdiArea(), &QMdiArea::subWindowActivated, w, [w, sub](QMdiSubWindow* now) {
      if (now != sub) w->PostIfEditing();
    });
}
