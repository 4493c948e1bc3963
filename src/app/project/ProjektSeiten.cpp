// The pages of the project window, the grids bound while their page is visible, the page menu,
// and the binding of the main window's project commands on activation.
#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/StartHooks.h"
#include "app/cad/RoomPage.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/project/AufbauSeite.h"
#include "app/project/BerichtSeite.h"
#include "app/project/BaustoffErsetzenDialog.h"
#include "app/certificate/EAWArchivFenster.h"
#include "app/project/FAufbauSeite.h"
#include "app/project/FensterSeite.h"
#include "app/project/FlaechenRaster.h"
#include "app/project/FlaechenSeite.h"
#include "app/project/LCAPositionenSpalten.h"
#include "app/project/Projekt.h"
#include "app/project/SpaltenTitel.h"
#include "app/project/SpaltenTitelTabellen.h"
#include "app/options/GebaeudeAngaben.h"
#include "app/project/WBSeite.h"
#include "app/project/ZonenBefehle.h"
#include "app/project/ZonenSeite.h"
#include "app/services/TechnikSeite.h"
#include "app/project/SommerSeite.h"
#include "app/legacy/AppLegacyHost.h"
#include "app/options/OekonomieSeite.h"
#include "app/options/OptionenSeite.h"
#include "app/project/ProjektFensterZustand.h"
#include "app/project/ProjektImporte.h"
#include "app/results/ProjektErgebnisse.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "app/variants/VarDiffAnzeige.h"
#include "app/variants/VariantenKommandos.h"
#include "dataui/DataGrid.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "project/legacy/LegacyOpen.h"
#include "project/storage/ProjektBackup.h"
#include "project/storage/ProjektDatei.h"
#include "project/zonen/ZonenSteuerung.h"
#include "shared/AppFolders.h"
#include "app/report/AusgabeBefehle.h"
#include "shared/Exceptions.h"
#include "shared/Globals.h"
#include "shared/MessageOutput.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct TPage {
  const char* name;
  const char* caption;
  int helpContext;
};

constexpr TPage kPages[] = {
    {"TPProjekt", "Projekt", 2010},        {"TPGrundlagen", "Grundlagen", 2048}, {"TPGebaeude", "Gebäude", 2070},
    {"TPZonen", "Zonen", 2014},            {"TPRoom", "Räume", 2632},            {"TPBeleuchtung", "Beleuchtung", 2500},
    {"TPBauteile", "Bauteile", 2009},      {"TPFenster", "Fenster", 2011},       {"TPTechnik", "Technik", 2006},
    {"TPWB", "Wärmebrücken", 2013},        {"TPOekonomie", "Ökonomie", 1079},    {"TPSoWS", "sommerlicher WS", 1080},
    {"TPLCA", "LCA", 1091},                {"TPBericht", "Bericht", 1001},
};
enum { pgProjekt, pgGrundlagen, pgGebaeude, pgZonen, pgRoom, pgBeleuchtung, pgBauteile, pgFenster, pgTechnik, pgWB,
       pgOekonomie, pgSoWS, pgLCA, pgBericht };

// Page of a tag of the page menu (13, the LCA entry, selects the LCA page).
int PageOfTag(int tag) {
  static const int pages[] = {pgProjekt, pgGrundlagen, pgGebaeude, pgZonen,     pgRoom, pgBauteile, pgFenster,
                              pgBeleuchtung, pgTechnik, pgWB, pgOekonomie, pgSoWS, pgBericht, pgLCA};
  return tag >= 0 && tag < int(std::size(pages)) ? pages[tag] : -1;
}

const QList<QPair<QVariant, QString>>& Ausrichtungen() {
  static const QList<QPair<QVariant, QString>> items = {
      {0, QStringLiteral("hori.")}, {1, QStringLiteral("S")},  {2, QStringLiteral("SO")}, {3, QStringLiteral("SW")},
      {4, QStringLiteral("O")},     {5, QStringLiteral("W")},  {6, QStringLiteral("NW")}, {7, QStringLiteral("NO")},
      {8, QStringLiteral("N")},     {9, QStringLiteral("keine")}};
  return items;
}

// The record "ID" of the current row of a table, shown read-only beside the navigator in debug
// mode only.
QWidget* DebugIDEdit(int kind, TMemDataSource* source, QWidget* parent) {
  static const QPair<int, const char*> names[] = {{kindFlaechen, "dbedtID"},     {kindFenster, "dbedtID2"},  {kindZonen, "dbedtID3"},
                                                  {kindBeleuchtung, "dbedtID4"}, {kindEnergie, "dbedtID5"},  {kindAufbau, "dbedtID6"},
                                                  {kindRoom, "dbedtID7"},        {kindFAufbau, "dbedtID8"},  {kindRaum, "dbedtID9"}};
  const char* name = nullptr;
  for (const auto& n : names)
    if (n.first == kind) name = n.second;
  if (!name) return nullptr;
  auto* box = new QWidget(parent);
  box->setObjectName(QLatin1String(name) + QStringLiteral("Panel"));
  auto* l = new QHBoxLayout(box);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("ID"), box));
  auto* edit = new TDBEdit(box);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  edit->setMaximumWidth(90);
  edit->Bind(source, QStringLiteral("ID"));
  l->addWidget(edit);
  box->setVisible(DebugMode);
  return box;
}

// The grids that are bound only while their page shows them.
constexpr int kPageGrids[] = {kindFlaechen, kindAufbau, kindFenster, kindFAufbau, kindWBruecken, kindRaum, kindRoom};

}  // namespace

// ---- pages ----

void TfrmProjekt::BuildPages() {
  ProjektDataSource = new TMemDataSource(this);
  Projekt2DataSource = new TMemDataSource(this);
  VariantenDataSource = new TMemDataSource(this);
  BerichtDataSource = new TMemDataSource(this);
  for (int kind : {kindZonen, kindFlaechen, kindFenster, kindEnergie, kindWBruecken, kindRaum, kindBeleuchtung, kindAufbau,
                   kindRoom, kindFAufbau, kindQNG, kindQNGF})
    sources_.insert(kind, new TMemDataSource(this));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ProjektNotebook = new QTabWidget(this);
  ProjektNotebook->setObjectName(QStringLiteral("ProjektNotebook"));
  layout->addWidget(ProjektNotebook);

  auto subPages = [&](const char* name, std::initializer_list<std::pair<const char*, QWidget*>> pages) {
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QLatin1String(name));
    for (auto [caption, w] : pages) tabs->addTab(w, QString::fromUtf8(caption));
    return tabs;
  };
  QWidget* pages[std::size(kPages)] = {};
  pages[pgProjekt] = ProjektPage();
  pages[pgGrundlagen] = new TOptionenSeite(*this, GridPage(kGridProjekt2, Projekt2DataSource, QStringLiteral("GridGrundlagen")));
  pages[pgGebaeude] = GebaeudeSeite(*this, GridPage(kGridVarianten, VariantenDataSource, QStringLiteral("GridVarianten")));
  pages[pgZonen] = ZonenSeite(*this, GridPage(kindZonen, sources_[kindZonen], QStringLiteral("GridZonenDBTableView")));
  pages[pgRoom] = RoomSeite(*this, GridPage(kindRoom, sources_[kindRoom], QStringLiteral("GridRoomDBTableView")));
  pages[pgBeleuchtung] =
      BeleuchtungSeite(*this, GridPage(kindBeleuchtung, sources_[kindBeleuchtung], QStringLiteral("GridBeleuchtungDBTableView")));
  auto* bauteile = subPages("PageControlBauteil",
                            {{"Aufbauten", AufbauSeite(*this, GridPage(kindAufbau, sources_[kindAufbau], QStringLiteral("GridAufbauDBTableView")),
                                                        sources_[kindAufbau])},
                             {"Flächen", FlaechenSeite(*this, GridPage(kindFlaechen, sources_[kindFlaechen],
                                                                       QStringLiteral("gridFlaechenDBTableView")))}});
  // The construction wizard runs on the master data of a project without variants, with the
  // tables posted and the calculation held until the new construction is in.
  TFAufbauSeitenHost fAufbauHost;
  fAufbauHost.NurStammdaten = [this] {
    const auto& d = Zustand().Daten;
    if (d.AktiveVariante != 0 || d.VariantenListe.size() > 1) return false;
    PostAllTables();
    DisableTableControls();
    Zustand().Daten.NoCalcFlag = true;
    return true;
  };
  fAufbauHost.NewID = [this] { return GetNewID(); };
  fAufbauHost.Danach = [this](int) {
    EnableTableControls();
    Zustand().Daten.NoCalcFlag = false;
    Zustand().CalcBauteileVar(0);
    Zustand().CalcProjekt(0, calcAll);
  };
  auto* fenster = subPages("PageControlFenster",
                           {{"Aufbauten", FAufbauSeite(*this, GridPage(kindFAufbau, sources_[kindFAufbau], QStringLiteral("GridFAufbauDBTableView")),
                                                        sources_[kindFAufbau], fAufbauHost)},
                            {"Flächen", FensterSeite(*this, GridPage(kindFenster, sources_[kindFenster], QStringLiteral("GridFensterDBTableView")))}});
  pages[pgBauteile] = bauteile;
  pages[pgFenster] = fenster;
  pages[pgTechnik] = TechnikSeite(*this, GridPage(kindEnergie, sources_[kindEnergie], QStringLiteral("GridEnergieDBTableView")), sources_[kindEnergie]);
  pages[pgWB] = WBSeite(GridPage(kindWBruecken, sources_[kindWBruecken], QStringLiteral("GridWBDBTableView")),
                        sources_[kindWBruecken]);
  pages[pgOekonomie] = new TOekonomieSeite(*this, GridPage(kGridOekonomie, ProjektDataSource, QStringLiteral("GridOekonomie")));
  pages[pgSoWS] = SommerSeite(GridPage(kindRaum, sources_[kindRaum], QStringLiteral("GridRaumDBTableView")),
                              sources_[kindRaum], SommerSeitenHost(*this));
  HookSommerRaumVorDemSpeichern(*this);
  pages[pgLCA] = subPages("pcLCA", {{"Bauteile", GridPage(kindQNG, sources_[kindQNG], QStringLiteral("GridQNGDBTableView"))},
                                    {"Fenster", GridPage(kindQNGF, sources_[kindQNGF], QStringLiteral("GridQNGFDBTableView"))}});
  pages[pgBericht] = BerichtSeite(*this, GridPage(kindBericht, BerichtDataSource, QStringLiteral("cxGridBerichtDBTableView1")));
  for (size_t i = 0; i < std::size(kPages); ++i) {
    pages[i]->setObjectName(QLatin1String(kPages[i].name));
    pages[i]->setProperty("HelpContext", kPages[i].helpContext);
    ProjektNotebook->addTab(pages[i], QString::fromUtf8(kPages[i].caption));
  }
  // Once every page is in the window, its controls are found beside the grids.
  for (TDataGrid* grid : std::as_const(grids_)) SpaltenTitelDerSteuerelemente(*grid, *this);
  const bool nwg = z_->PrjMode() == prjNWG;
  ProjektNotebook->setTabVisible(pgRoom, nwg);
  ProjektNotebook->setTabVisible(pgBeleuchtung, nwg);
  ProjektNotebook->setTabVisible(pgLCA, z_->Daten.Optionen.QNG_LCA);

  // Leaving a page posts its tables; a refused post keeps the page.
  int current = 0;
  connect(ProjektNotebook, &QTabWidget::currentChanged, this, [this, current](int index) mutable {
    if (index == current) return;
    try {
      PostAllTables();
    } catch (const std::exception&) {
      QSignalBlocker block(ProjektNotebook);
      ProjektNotebook->setCurrentIndex(current);
      return;
    }
    if (current == pgBericht) SaveBerichtAuswahl(*this, true);
    current = index;
    AttachGrids();
    setProperty("HelpContext", kPages[size_t(index)].helpContext);
    // The backup setting decides whether this change writes a backup (always, or once the
    // backup timer has ticked).
    try {
      TProjektBackup(*z_, z_->Daten).BackupProjekt();
    } catch (const std::exception& e) {
      MOut(2, ExceptionText(e));
    }
    if (index == pgBericht) BerichtSeiteBetreten(*this);
  });
  for (QTabWidget* sub : {bauteile, fenster})
    connect(sub, &QTabWidget::currentChanged, this, [this] {
      try {
        PostAllTables();
      } catch (const std::exception&) {
      }
      AttachGrids();
    });
  InstallFlaechenRaster(*this);
  ConnectTavikSelection(*this);
  InstallVarDiff(*this);
  ApplyPrjMode();
}

QWidget* TfrmProjekt::ProjektPage() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  struct TField {
    const char* field;
    const char* caption;
    int tag;
  };
  // The building project on the left, its client (the customer) on the right.
  const TField bau[] = {{"Projektbezeichnung", "Projektbezeichnung", 0}, {"Straße", "Straße", 0}, {"PLZ", "PLZ", 2},
                        {"Ort", "Ort", 0}, {"Bearbeiter", "Bearbeiter", 0}, {"Baujahr", "Baujahr", 1}};
  // Postcode and place, phone and fax share a row: the client takes no more height than the project.
  const TField kunde[] = {{"BHAnrede", "Anrede", 0},       {"BHVorname", "Vorname", 0}, {"BHName", "Name", 0},
                          {"BHBüro", "Firma", 0},          {"BHStraße", "Straße", 0},   {"BHPLZ", "PLZ, Ort", 3},
                          {"BHOrt", nullptr, 0},           {"BHTelefon", "Telefon, Fax", 0},
                          {"BHFax", nullptr, 0},           {"BHEMail", "E-Mail", 0}};
  auto addFields = [this, page](QFormLayout* into, const auto& fields) {
    QHBoxLayout* row = nullptr;
    for (const TField& f : fields) {
      auto* e = new TDBEdit(page);
      e->setObjectName(QStringLiteral("dbedt") + QString::fromUtf8(f.field));
      SetTag(e, f.tag);
      e->Bind(ProjektDataSource, QString::fromUtf8(f.field));
      connect(e, &TDBEdit::Left, this, [this](QWidget* s) { ModifiedEvent(s); });
      connect(&e->Link, &TDBLink::Refused, this, [this](const QString& t) { ShowRefusal(t); });
      if (!f.caption && row) {
        row->addWidget(e, 3);  // the second edit of a shared row
        row = nullptr;
        continue;
      }
      const bool shared = &f + 1 != std::end(fields) && !(&f + 1)->caption;
      if (!shared) {
        into->addRow(QString::fromUtf8(f.caption), e);
        continue;
      }
      row = new QHBoxLayout;
      row->addWidget(e, 2);
      into->addRow(QString::fromUtf8(f.caption), row);
    }
  };
  auto* groups = new QHBoxLayout;
  auto* bauBox = new QGroupBox(QStringLiteral("Bauvorhaben"), page);
  bauBox->setObjectName(QStringLiteral("gbBauvorhaben"));
  auto* form = new QFormLayout(bauBox);
  addFields(form, bau);
  auto* kundeBox = new QGroupBox(QStringLiteral("Kunde"), page);
  kundeBox->setObjectName(QStringLiteral("gbKunde"));
  auto* kundeForm = new QFormLayout(kundeBox);
  addFields(kundeForm, kunde);
  groups->addWidget(bauBox, 1);
  groups->addWidget(kundeBox, 1);
  auto* date = new TDBDateEdit(page);
  date->setObjectName(QStringLiteral("dbedtErsDatum"));
  date->Bind(ProjektDataSource, QStringLiteral("Ers_Datum"));
  connect(date, &TDBDateEdit::Left, this, [this](QWidget* s) { ModifiedEvent(s); });
  form->addRow(QStringLiteral("Erstellt am"), date);
  auto* memo = new TDBMemo(page);
  memo->setObjectName(QStringLiteral("dbmemoProjektbeschreibung"));
  memo->setMaximumHeight(80);
  memo->Bind(ProjektDataSource, QStringLiteral("Projektbeschreibung"));
  connect(memo, &TDBMemo::Left, this, [this](QWidget* s) { ModifiedEvent(s); });
  form->addRow(QStringLiteral("Projektbeschreibung"), memo);
  l->addLayout(groups);
  // The control file of the certificate registry and the life-cycle validation export are debug
  // commands of outputs this system does not write: shown in debug mode, not available.
  {
    auto* row = new QHBoxLayout;
    for (const auto& [name, caption] : {std::pair{"btnKontrollXML", "Kontroll-XML"}, std::pair{"btnLCAVAlidierung", "LCA-Validierung"}}) {
      auto* b = new QPushButton(QString::fromUtf8(caption), page);
      b->setObjectName(QLatin1String(name));
      b->setEnabled(false);
      b->setToolTip(QStringLiteral("Auf diesem System nicht verfügbar"));
      b->setVisible(DebugMode);
      row->addWidget(b);
    }
    row->addStretch();
    l->addLayout(row);
  }
  l->addWidget(GebaeudeAngaben(*this, page));
  l->addWidget(ProjektDialogKnoepfe(*this, 0));
  ProjektGeometrieBefehle(*this, l);
  l->addWidget(GridPage(kGridProjekt, ProjektDataSource, QStringLiteral("GridProjekt")), 1);
  return page;
}

QWidget* TfrmProjekt::GridPage(int kind, TMemDataSource* source, const QString& name) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  auto* nav = new TDBNavigator(page);
  nav->setObjectName(QStringLiteral("nav") + name);
  nav->Kind = kind;
  auto* grid = new TDataGrid(page);
  grid->setObjectName(name);
  StandardSpalten(*grid, kind, [this] { return z_->PrjMode() == prjWG; });
  if (kind == kindQNG || kind == kindQNGF) LCAPositionenSpalten(*grid);  // bound at once: its columns before the binding
  grid->SetReadOnlyFields({QStringLiteral("ID")});
  if (QWidget* id = DebugIDEdit(kind, source, page)) {
    auto* row = new QHBoxLayout;
    row->addWidget(nav, 1);
    row->addWidget(id);
    l->addLayout(row);
  } else {
    l->addWidget(nav);
  }
  if (QWidget* buttons = kind > 0 && kind < 100 ? ProjektDialogKnoepfe(*this, kind) : nullptr) l->addWidget(buttons);
  l->addWidget(grid, 1);
  if (QWidget* diff = VarDiffPanel(*this, kind)) l->addWidget(diff);
  const bool project = kind > 100;
  if (project) {
    // The single project records and the variant rows are never appended or deleted here.
    nav->setVisible(false);
  }
  nav->SetDataSource(source);
  grids_.insert(kind, grid);
  navigators_.insert(kind, nav);
  ConnectGrid(kind, grid, nav);
  // Grids of pages that are not bound only while visible follow their data source at once.
  if (std::find(std::begin(kPageGrids), std::end(kPageGrids), kind) == std::end(kPageGrids)) grid->SetDataSource(source);
  grid->setProperty("PageSource", QVariant::fromValue<QObject*>(source));
  return page;
}

void TfrmProjekt::ConnectGrid(int kind, TDataGrid* grid, TDBNavigator* nav) {
  connect(grid, &TDataGrid::EditRefused, this, [this](const QString& t) { ShowRefusal(t); });
  connect(nav, &TDBNavigator::Refused, this, [this](const QString& t) { ShowRefusal(t); });
  if (kind <= kindQNGF) {
    connect(grid, &TDataGrid::ColumnHeaderClicked, this, [this, kind](int, const QString& f) { ColumnHeaderClick(kind, f); });
    connect(grid, &TDataGrid::RowDropped, this, [this, kind](int s, int d) { ReorderRows(kind, s, d); });
    grid->SetRowDragging(true);
    nav->ConfirmDelete = [this] {
      return QMessageBox::question(this, QStringLiteral("Bestätigung"), QStringLiteral("Datensatz löschen?"),
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
  }
  // In a variant, values that differ from the master data show in the difference colour.
  if (kind >= kindZonen && kind <= kindQNG)
    grid->CellColor = [this, kind, grid](int row, const QString& field) -> QColor {
      TProjektZustand& z = *z_;
      if (z.AktiveVariante() <= 0 || kind == kindQNG) return {};
      TMemTable* v = grid->DataSet();
      TMemTable* m = z.Slots.GetCalcTable(0, kind);
      if (!v || !m || !v->FindField(QStringLiteral("ID"))) return {};
      const QVariant id = v->RowValue(row, v->FieldByName(QStringLiteral("ID")).Index());
      const TMemField* mf = m->FindField(field);
      const TMemField* vf = v->FindField(field);
      if (!mf || !vf) return {};
      if (!m->Lookup(QStringLiteral("ID"), {id}, QStringLiteral("ID")).isValid()) return QColor(0xFE, 0x50, 0x00);
      const QVariant a = m->Lookup(QStringLiteral("ID"), {id}, field);
      const QVariant b = v->RowValue(row, vf->Index());
      if (vf->DataType() == ftFloat) {
        if (a.isValid() && b.isValid() && std::abs(a.toDouble() - b.toDouble()) > 0.00001) return QColor(0xFE, 0x50, 0x00);
        return {};
      }
      return a == b || (!a.isValid() && !b.isValid()) ? QColor() : QColor(0xFE, 0x50, 0x00);
    };
  // After the append button the name of the new row is typed first: without the cursor on its
  // cell the keys went to the read-only ID, and the nameless row was refused when posted.
  connect(nav, &TDBNavigator::ButtonClicked, this, [grid, kind](int button) {
    if (button != TDBNavigator::nbAppend || !grid->Model()) return;
    if (kind > kindFAufbau || (!grid->FocusField(QStringLiteral("Bezeichnung")) && !grid->FocusField(QStringLiteral("Bauteilname"))))
      grid->setFocus();
  });
}

namespace {
// The choice lists of the variant's grids.
void ApplyGridLookups(TfrmProjekt& w, TPrjTables2& s) {
  const QString id = QStringLiteral("ID"), bn = QStringLiteral("Bauteilname"), bz = QStringLiteral("Bezeichnung");
  if (TDataGrid* g = w.Grid(kindFlaechen)) {
    g->SetLookup(QStringLiteral("AufbauID"), &s.AufbauLookupTabelle, id, bn);
    g->SetLookup(QStringLiteral("BauteilNr"), &s.FlaechenLookup, id, bn);
    g->SetLookup(QStringLiteral("Zone innen"), &s.ZonenLookup1, id, bz);
    // The outer side may be one of the four boundary zones (outside air, ground, neighbours).
    g->SetLookup(QStringLiteral("Zone aussen"), &s.ZonenLookup2, id, bz);
    g->SetPickList(QStringLiteral("Ausrichtung"), Ausrichtungen());
    g->SetLookup(QStringLiteral("BeleuchtungID"), &s.BeleuchtungLookup, id, bz);
    g->SetLookup(QStringLiteral("RoomID"), &s.RoomLookup, id, bn);
  }
  if (TDataGrid* g = w.Grid(kindFenster)) {
    g->SetLookup(QStringLiteral("AufbauID"), &s.FAufbauLookupTabelle, id, bn);
    g->SetLookup(QStringLiteral("BauteilNr"), &s.FlaechenLookup, id, bn);
    g->SetLookup(QStringLiteral("Zone Von"), &s.ZonenLookup1, id, bz);
    g->SetLookup(QStringLiteral("Zone Zu"), &s.ZonenLookup2, id, bz);
    g->SetPickList(QStringLiteral("Ausrichtung"), Ausrichtungen());
    g->SetLookup(QStringLiteral("RoomID"), &s.RoomLookup, id, bn);
  }
  if (TDataGrid* g = w.Grid(kindWBruecken)) g->SetLookup(QStringLiteral("Zone"), &s.FlaechenLookup, id, bn);
  if (TDataGrid* g = w.Grid(kindZonen)) {
    g->SetPickList(QStringLiteral("WBZuschlag"), WBZuschlagAuswahl());
    // The zone pages offer the same zones for these links.
    g->SetLookup(QStringLiteral("AirZoneLink"), &s.ZonenLookup1, id, bz);
    g->SetLookup(QStringLiteral("DHWIsCoveredID"), &s.ZonenLookup2, id, bz);
  }
  // A lighting area or room lies in a zone; a lighting area may be given by its room instead.
  if (TDataGrid* g = w.Grid(kindBeleuchtung)) {
    g->SetLookup(QStringLiteral("Zone"), &s.ZonenLookup1, id, bz);
    g->SetLookup(QStringLiteral("RoomID"), &s.RoomLookup, id, bn);
  }
  if (TDataGrid* g = w.Grid(kindRoom)) g->SetLookup(QStringLiteral("Zone"), &s.ZonenLookup3, id, bz);
  // A services row's zone may also be one of the boundary zones (the place of a unit).
  if (TDataGrid* g = w.Grid(kindEnergie)) g->SetLookup(QStringLiteral("Zone"), &s.ZonenLookup2, id, bz);
  if (TDataGrid* g = w.Grid(kindQNGF)) {
    LCAPositionenSpalten(*g);
    g->SetLookup(QStringLiteral("AufbauID"), &s.FAufbauLookupTabelle, id, bn);
  }
  if (TDataGrid* g = w.Grid(kindRaum)) SommerRaumSpalten(*g, s);
  if (TDataGrid* g = w.Grid(kindQNG)) LCAPositionenSpalten(*g);
}
}  // namespace

// ---- grid attachment and page selection ----

void TfrmProjekt::DetachGrids() {
  for (int kind : kPageGrids)
    if (TDataGrid* g = grids_.value(kind)) g->SetDataSource(nullptr);
}

void TfrmProjekt::AttachGrids() {
  DetachGrids();
  if (TPrjTables2* s = z_->Slots.Slot(z_->AktiveVariante())) ApplyGridLookups(*this, *s);
  auto attach = [this](int kind) {
    TMemDataSource* src = sources_.value(kind);
    TMemTable* t = src ? src->DataSet() : nullptr;
    if (!t) return;
    // Binding the grid runs no after-scroll handling.
    const TDataSetNotifyEvent scroll = t->AfterScroll;
    t->AfterScroll = nullptr;
    grids_.value(kind)->SetDataSource(src);
    t->AfterScroll = scroll;
  };
  const int page = ProjektNotebook->currentIndex();
  switch (page) {
    case pgBauteile: {
      auto* t = qobject_cast<QTabWidget*>(ProjektNotebook->widget(page));
      attach(t && t->currentIndex() == 0 ? kindAufbau : kindFlaechen);
      break;
    }
    case pgFenster: {
      auto* t = qobject_cast<QTabWidget*>(ProjektNotebook->widget(page));
      attach(t && t->currentIndex() == 0 ? kindFAufbau : kindFenster);
      break;
    }
    case pgWB: attach(kindWBruecken); break;
    case pgSoWS: attach(kindRaum); break;
    case pgRoom: attach(kindRoom); break;
    default: break;
  }
}

void TfrmProjekt::ShowPage(int index) {
  if (index < 0 || index >= ProjektNotebook->count()) return;
  ProjektNotebook->setCurrentIndex(index);
  AttachGrids();
}

void TfrmProjekt::PageSelectPMClick(int tag) {
  const int page = PageOfTag(tag);
  if (page >= 0) ProjektNotebook->setCurrentIndex(page);
}

void TfrmProjekt::ShowUndoTarget(const QString& kind, int id) {
  struct TTarget {
    const char* kind;
    int page;
    int subPage;  // the tab of a page made of tabs
    int table;  // -1: no record to locate
  };
  static const TTarget targets[] = {
      {"Bauteil", pgBauteile, 1, kindFlaechen},
      {"Fenster", pgFenster, 1, kindFenster},
      {"Technik", pgTechnik, 0, kindEnergie},
      {"Zone", pgZonen, 0, kindZonen},
      {"Wärmebrücke", pgWB, 0, kindWBruecken},
      {"sommerlicher Wärmeschutz", pgSoWS, 0, kindRaum},
      {"Bauteilaufbau", pgBauteile, 0, kindAufbau},
      {"Fensteraufbau", pgFenster, 0, kindFAufbau},
      {"Prozess LCA", pgLCA, 0, kindQNG},
      {"Raum", pgRoom, 0, kindRoom},
      {"Beleuchtungsbereich", pgBeleuchtung, 0, kindBeleuchtung},
      {"Projektdaten", pgProjekt, 0, -1},
      {"Grundlagen", pgGrundlagen, 0, -1},
      {"Variante", pgGebaeude, 0, -1},
      {"Verbrauchswerte", pgGebaeude, 0, -1},
      {"Bericht", pgBericht, 0, -1}};
  for (const TTarget& t : targets) {
    if (kind != QString::fromUtf8(t.kind)) continue;
    if (!ProjektNotebook->isTabVisible(t.page)) return;
    ProjektNotebook->setCurrentIndex(t.page);
    if (ProjektNotebook->currentIndex() != t.page) return;  // a refused post kept the page
    if (auto* tabs = qobject_cast<QTabWidget*>(ProjektNotebook->widget(t.page))) tabs->setCurrentIndex(t.subPage);
    if (id > 0 && t.table >= 0)
      if (TMemDataSource* source = DataSource(t.table); source && source->DataSet() && source->DataSet()->Active())
        source->DataSet()->Locate(QStringLiteral("ID"), id);
    return;
  }
}

// ---- activation and command binding ----

void TfrmProjekt::WMMDIActivate(bool gaining) {
  if (!main_ || main_ != frmMain || z_->CloseFlag || closed_) return;
  if (!gaining) {
    DisableProjektCommands();
    return;
  }
  TfrmMain& m = *main_;
  // The messages panel shows this project's lines again (another project's calculation cleared it).
  if (TMessagePanel* messages = m.MessagePanel()) messages->Claim(this);
  const bool nwg = z_->PrjMode() == prjNWG;
  if (QLabel* l = m.StatusPanel(3)) l->setText(nwg ? QStringLiteral("Nichtwohngebäude") : QStringLiteral("Wohngebäude"));
  if (QLabel* l = m.StatusPanel(4)) l->setText(QStringLiteral("DIN V 18599:2018-09"));
  if (QLabel* l = m.StatusPanel(5)) l->setText(QStringLiteral("GEG 2023"));
  m.BindCommand(QStringLiteral("btnPSave"), [this] { Save(); }, Modified());
  m.BindCommand(QStringLiteral("mmSpeichernProjekt"), [this] { Save(); }, Modified());
  m.BindCommand(QStringLiteral("mmSpeichernUnterProjekt"), [this] { SaveAsClick(); }, true);
  m.BindCommand(QStringLiteral("btnUndo"), [this] { undo_->UndoClick(); }, undo_->CanUndo());
  m.BindCommand(QStringLiteral("btnRedo"), [this] { undo_->RedoClick(); }, undo_->CanRedo());
  BindImportExportCommands(*this);
  // Bound without a handler and never shown.
  m.BindCommand(QStringLiteral("mmKernelINI"), [] {}, true);
  if (QMenu* auswertung = m.findChild<QMenu*>(QStringLiteral("mmAuswertung"))) auswertung->setEnabled(true);
  if (TIndicatorPanels* p = m.Indicators()) nwg ? p->ResetMeanUValues() : p->InactiveMeanUValues();
  if (QMenu* menu = m.ProjektMenu()) {
    menu->setEnabled(true);
    for (QAction* a : menu->actions()) {
      if (!a->property("Tag").isValid()) continue;  // not a page entry
      const int tag = a->property("Tag").toInt();
      bool enabled = true;
      if (tag == 7 || tag == 4) enabled = nwg;  // lighting and rooms
      if (tag == 13) enabled = z_->Daten.Optionen.QNG_LCA;
      m.BindCommand(a->objectName(), [this, tag] { PageSelectPMClick(tag); }, enabled);
    }
  }
  FillVarCombo();
  if (QComboBox* c = m.VarCombo()) {
    c->setEnabled(true);
    disconnect(c, nullptr, this, nullptr);
    connect(c, &QComboBox::textActivated, this, [this](const QString& name) {
      Guarded([&] {
        const int nr = z_->VNrOf(name);
        if (nr == z_->AktiveVariante()) return;
        PostAllTables();
        SetAktiveVariante(nr);
      });
    });
  }
  if (QLabel* l = m.StatusPanel(1)) l->setText(Modified() ? QStringLiteral("M") : QString());
  BindResultCommands(*this);
  BindAuswertungCommands(*this);
  BindVariantenCommands(*this);
  BindBaustoffCommands(*this);
  BindEAWArchivCommands(*this);
  if (TOptionenSeite* o = OptionenSeiteOf(*this)) o->ApplyToMain();
}

void TfrmProjekt::DisableProjektCommands() {
  if (!main_ || main_ != frmMain) return;  // the frame is being destroyed
  TfrmMain& m = *main_;
  for (const char* name : {"btnPSave", "mmSpeichernProjekt", "mmSpeichernUnterProjekt", "btnUndo", "btnRedo", "btnEnergieausweis",
                           "mmEnergieausweis"})
    m.UnbindCommand(QLatin1String(name), true);
  UnbindImportExportCommands(m);
  m.UnbindCommand(QStringLiteral("mmKernelINI"), true);
  if (QMenu* auswertung = m.findChild<QMenu*>(QStringLiteral("mmAuswertung"))) auswertung->setEnabled(false);
  // No project: the renovation-roadmap colours of the efficiency classes are empty.
  if (TIndicatorPanels* p = m.Indicators()) {
    p->FiSFPEH.clear();
    p->FiSFPEE.clear();
    p->FiSFPEColors = {};
    p->SetiSFPEColors();
  }
  if (QMenu* menu = m.ProjektMenu()) {
    menu->setEnabled(false);
    for (QAction* a : menu->actions())
      if (a->property("Tag").isValid()) m.UnbindCommand(a->objectName(), false);
  }
  if (QComboBox* c = m.VarCombo()) {
    disconnect(c, nullptr, this, nullptr);
    QSignalBlocker block(c);
    c->setCurrentIndex(-1);
    c->clear();
    c->setEnabled(false);
  }
  // The status bar and the proof panel no longer name this project's law edition. A free
  // calculation proves no law: they stay as while it is active (no edition, "Nachweise").
  const TMemTable& pt = z_->PTabellen.ProjektTabelle;
  const TMemField* modus = pt.Active() && !pt.IsEmpty() ? pt.FindField(QStringLiteral("Modus")) : nullptr;
  const bool free = modus && !modus->IsNull() && modus->AsInteger() == modeFree;
  if (QLabel* l = m.StatusPanel(5)) l->setText(free ? QString() : QStringLiteral("GEG"));
  if (QDockWidget* d = m.Dock(QStringLiteral("dxDockPanelNachweise"))) d->setWindowTitle(free ? QStringLiteral("Nachweise") : QStringLiteral("GEG"));
  UnbindResultCommands(*this);
  UnbindAuswertungCommands(m);
  UnbindVariantenCommands(m);
  UnbindBaustoffCommands(*this);
  UnbindEAWArchivCommands(m);
}

// ---- the frame's hooks ----

namespace {

QPointer<TfrmProjekt> boundWindow;

// The window gaining activation binds the commands after the one losing it has unbound them.
void TrackActivation(TfrmMain* m) {
  if (!m || m->property("projektTracking").toBool()) return;
  m->setProperty("projektTracking", true);
  QObject::connect(m->MdiArea(), &QMdiArea::subWindowActivated, m, [](QMdiSubWindow* sub) {
    if (!frmMain) return;  // the frame is being destroyed
    auto* w = sub ? qobject_cast<TfrmProjekt*>(sub->widget()) : nullptr;
    if (boundWindow && boundWindow != w) boundWindow->WMMDIActivate(false);
    boundWindow = w;
    if (w) w->WMMDIActivate(true);
  });
}

// `projektFile`: the name the window saves under when it differs from the file read (a
// converted project of the earlier generation). A window that was saved under a new name while
// it opened (the question after reading a file of an earlier version) keeps that name: its later
// saves must not go back to the file the user chose to keep.
TfrmProjekt* CreateProjektWindow(const QString& file, TPrjMode mode, bool tavik, const QString& projektFile = {}) {
  TrackActivation(frmMain);
  auto* w = new TfrmProjekt(frmMain, file, AppFolders().TempDir, mode, tavik);
  if (!w->FormCreate()) {
    delete w;
    return nullptr;
  }
  const QString held = w->Zustand().Daten.MeinFile;
  if (!projektFile.isEmpty() && projektFile != held && IsSameProjektFile(held, file)) {
    w->Zustand().Daten.SetFileName(projektFile);
    w->setProperty("PrjFileName", w->Zustand().Daten.MeinFile);
    w->setProperty("MeinID", w->Zustand().Daten.MeinID);
    w->setWindowTitle(w->CaptionText());
  }
  return w;
}

}  // namespace

void InstallProjektWindowHooks() {
  TStartHooks& h = StartHooks();
  h.NewProjekt = [](TPrjMode mode, bool tavik) -> QWidget* { return CreateProjektWindow(QString(), mode, tavik); };
  h.OpenProjekt = [](const QString& fileName) {
    const QString file = QFileInfo(fileName).absoluteFilePath();
    if (QFileInfo(file).suffix().toLower() != QLatin1String("prj") || !QFileInfo(file).isFile()) return;
    TAppLegacyHost host(frmMain);
    const TOpenDecision d = CheckOpenProjekt(file, host);
    if (!d.Open || (d.Mode != prjNWG && d.Mode != prjWG)) return;
    if (TfrmProjekt* w = CreateProjektWindow(d.File, d.Mode, false, d.ProjektFile)) frmMain->AddChild(w);
  };
  h.Sondernachweis = [](QWidget* w) {
    if (auto* p = qobject_cast<TfrmProjekt*>(w)) AuswSondernachweisClick(*p);
  };
  h.ActivateProjectWindow = [](QWidget* w) {
    if (auto* p = qobject_cast<TfrmProjekt*>(w)) p->WMMDIActivate(true);
  };
}
