#include "app/services/TechnikSeite.h"

#include <algorithm>
#include "app/services/WertPositionLayout.h"

#include "app/Main.h"
#include "app/MainServices.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/ZonenDialoge.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "app/services/AnlagenAssistentDialog.h"
#include "app/services/AnlagenHolen.h"
#include "app/services/DIN1946Dialog.h"
#include "app/services/TechnikWidgets.h"
#include "app/services/WPDataDialog.h"
#include "app/threads/ETRArrays.h"
#include "components/library/Datenmodul.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "dataui/DataGrid.h"
#include "inilist/IniList.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/state/TabellenRegeln.h"
#include "services/AnlagenAssistent.h"
#include "services/ErzeugerBibliothek.h"
#include "services/Komponentenwerte.h"
#include "services/TechnikZeilen.h"
#include "shared/Abort.h"
#include "shared/AppFolders.h"
#include "shared/Globals.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace technikzeilen;

namespace {

int IntOf(const TMemTable* t, const char* f) {
  if (!t || !t->Active()) return 0;
  const TMemField* x = t->FindField(QString::fromLatin1(f));
  return x && !x->IsNull() ? x->AsInteger() : 0;
}

bool Editing(const TMemTable* t) { return t && (t->State() == dsEdit || t->State() == dsInsert); }

void Place(QWidget* c, int left, int top, int width, int height) {
  c->setGeometry(ScaleDPI(left), ScaleDPI(top), ScaleDPI(width), ScaleDPI(height));
}

QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  Place(l, left, top, width, 16);
  return l;
}

const QColor kGreen(0, 128, 0);

}  // namespace

TTechnikSeite::TTechnikSeite(TfrmProjekt& w, QWidget* gridPage, TMemDataSource* source) : QWidget(nullptr), w_(w), source_(source) {
  setObjectName(QStringLiteral("TPTechnik"));
  LibraryViews();
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  // Top: the navigator of the services grid, the wizard, the type filter, the ventilation concept.
  auto* bar = new QHBoxLayout;
  if (gridPage) {
    if (auto* grid = gridPage->findChild<TDataGrid*>()) grid->setVisible(false);
    // As high as its navigator and, in a variant, its "Synchronisieren" row need (a fixed 40 px
    // squeezed both into each other).
    gridPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    bar->addWidget(gridPage);
  }
  btnTechAss = new QPushButton(QStringLiteral("Assistent"), this);
  btnTechAss->setObjectName(QStringLiteral("btnTechAss"));
  btnTechAss->setToolTip(QStringLiteral("Assistent für Anlagentechnik starten"));
  bar->addWidget(btnTechAss);
  auto* din = new QPushButton(QStringLiteral("Lüftungskonzept"), this);
  din->setObjectName(QStringLiteral("tbDIN1946"));
  bar->addWidget(din);
  bar->addWidget(new QLabel(QStringLiteral("Filter Typ"), this));
  cbEFilter = new QComboBox(this);
  cbEFilter->setObjectName(QStringLiteral("cbEFilter"));
  cbEFilter->addItems({QStringLiteral("(kein)"), QStringLiteral("TW"), QStringLiteral("RLT"), QStringLiteral("Heizung"), QStringLiteral("Kälte"),
                       QStringLiteral("Regenerativ")});
  bar->addWidget(cbEFilter);
  bar->addStretch(1);
  l->addLayout(bar);

  cxSplitter6 = new QSplitter(Qt::Horizontal, this);
  cxSplitter6->setObjectName(QStringLiteral("cxSplitter6"));
  l->addWidget(cxSplitter6, 1);
  cxScrollBoxEnergie = new QScrollArea(cxSplitter6);
  cxScrollBoxEnergie->setObjectName(QStringLiteral("cxScrollBoxEnergie"));
  DataEnergiePanel = new QWidget;
  DataEnergiePanel->setObjectName(QStringLiteral("DataEnergiePanel"));
  DataEnergiePanel->setMinimumSize(ScaleDPI(660), ScaleDPI(wertposition::kBelow + 50));
  cxScrollBoxEnergie->setWidget(DataEnergiePanel);
  QWidget* p = DataEnergiePanel;

  // Fixed controls at their design places.
  Caption(p, QStringLiteral("Typ"), 8, 4, 60);
  cbTyp = new TDBLookupCombo(p);
  cbTyp->setObjectName(QStringLiteral("cbTyp"));
  cbTyp->SetItems({{1, QStringLiteral("TW")}, {2, QStringLiteral("L")}, {3, QStringLiteral("H")}, {4, QStringLiteral("K")}, {5, QStringLiteral("Reg")}});
  cbTyp->Bind(source_, QStringLiteral("Typ"));
  Place(cbTyp, 8, 20, 60, 22);
  cbFunktion = new TDBLookupCombo(p);
  cbFunktion->setObjectName(QStringLiteral("cbFunktion"));
  cbFunktion->SetItems({{1, QStringLiteral("Kreis")}, {2, QStringLiteral("Erzeugungseinheit")}, {3, QStringLiteral("Übergabe ce")},
                        {4, QStringLiteral("Verteilung d")}, {5, QStringLiteral("Speicherung s")}, {6, QStringLiteral("Erzeugung g")}});
  cbFunktion->Bind(source_, QStringLiteral("Funktion"));
  // Type and function are chosen only for a new row.
  cbTyp->Link.SetAllowed(false);
  cbFunktion->Link.SetAllowed(false);
  // The box is as wide as its longest function ("Erzeugungseinheit") needs in the font in use;
  // "Bezeichnung" gives up what it takes beyond the 130 pixels and keeps its right edge.
  const int funktionWidth = std::max(130, (cbFunktion->sizeHint().width() * 96 + CurrentScreenDPI() - 1) / CurrentScreenDPI());
  Caption(p, QStringLiteral("Funktion"), 76, 4, funktionWidth);
  Place(cbFunktion, 76, 20, funktionWidth, 22);
  const int nameLeft = 76 + funktionWidth + 8;
  Caption(p, QStringLiteral("Bezeichnung"), nameLeft, 4, 426 - nameLeft);
  dbeEnergieBezeichnung = new TDBEdit(p);
  dbeEnergieBezeichnung->setObjectName(QStringLiteral("dbeEnergieBezeichnung"));
  dbeEnergieBezeichnung->Bind(source_, QStringLiteral("Bezeichnung"));
  Place(dbeEnergieBezeichnung, nameLeft, 20, 426 - nameLeft, 22);
  nbTyp = new QLabel(p);
  nbTyp->setObjectName(QStringLiteral("nbTyp"));
  QFont bold = nbTyp->font();
  bold.setBold(true);
  nbTyp->setFont(bold);
  Place(nbTyp, 8, 48, 420, 20);
  lblStrKreis = Caption(p, QStringLiteral("Kreis"), 8, 72, 200);
  lblStrKreis->setObjectName(QStringLiteral("lblStrKreis"));
  dblcbStrKreis = new TStrKreisCombo(p);
  dblcbStrKreis->setObjectName(QStringLiteral("dblcbStrKreis"));
  dblcbStrKreis->setToolTip(QStringLiteral("zugehöriger Kreis"));
  dblcbStrKreis->Bind(source_, QStringLiteral("SBNr"));
  dblcbStrKreis->TypFunktion = [this] { return std::make_pair(cbTyp->currentData().toInt(), cbFunktion->currentData().toInt()); };
  Place(dblcbStrKreis, 8, 88, 200, 22);
  Caption(p, QStringLiteral("Komponente"), 214, 72, 212);
  dblcbEH = new TDBLookupCombo(p);
  dblcbEH->setObjectName(QStringLiteral("dblcbEH"));
  dblcbEH->setMaxVisibleItems(12);
  dblcbEH->Bind(source_, QStringLiteral("SubTyp"));
  Place(dblcbEH, 214, 88, 212, 22);
  lblBaujahr = Caption(p, QStringLiteral("Baujahr"), 8, 112, 90);
  dbedtBaujahr = new TDBSpin(p);
  dbedtBaujahr->setObjectName(QStringLiteral("dbedtBaujahr"));
  dbedtBaujahr->SetRange(1950, 2040);
  dbedtBaujahr->Bind(source_, QStringLiteral("Baujahr"));
  lblEnergieInvest = Caption(p, QStringLiteral("energetische Kosten [€]"), 440, 4, 150);
  dbceEnergieInvest = new TDBEdit(p);
  dbceEnergieInvest->setObjectName(QStringLiteral("dbceEnergieInvest"));
  dbceEnergieInvest->Bind(source_, QStringLiteral("Investition"));
  Place(dbceEnergieInvest, 440, 20, 150, 22);
  lblEnergieInvestG = Caption(p, QStringLiteral("Gesamtkosten [€]"), 440, 48, 150);
  dbceEnergieInvestG = new TDBEdit(p);
  dbceEnergieInvestG->setObjectName(QStringLiteral("dbceEnergieInvestG"));
  dbceEnergieInvestG->Bind(source_, QStringLiteral("InvestitionG"));
  Place(dbceEnergieInvestG, 440, 64, 150, 22);
  // Baujahr sits beside the owner lookup row.
  Place(lblBaujahr, 440, 92, 90, 16);
  Place(dbedtBaujahr, 440, 108, 90, 22);

  // The twelve value positions.
  using namespace wertposition;
  for (int i = 0; i < 12; ++i) {
    TPos& v = pos_[size_t(i)];
    v.pnl = new QWidget(p);
    v.pnl->setObjectName(QStringLiteral("pnlPos%1").arg(i + 1));
    Place(v.pnl, kLefts[i % 4], kTops[i / 4], kWidth, kHeight);
    v.lbl = new QLabel(v.pnl);
    v.lbl->setObjectName(QStringLiteral("wplblPos%1").arg(i + 1));
    v.lbl->setWordWrap(true);
    v.lbl->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Place(v.lbl, 0, 0, kWidth, kCaptionHeight);
    v.dbedt = new TDBEdit(v.pnl);
    v.dbedt->setObjectName(QStringLiteral("dbedtPos%1").arg(i + 1));
    Place(v.dbedt, 0, kEditTop, kEditWidth, kEditHeight);
    v.edt = new QLineEdit(v.pnl);
    v.edt->setObjectName(QStringLiteral("edtPos%1").arg(i + 1));
    v.edt->setReadOnly(true);
    QPalette pal = v.edt->palette();
    pal.setColor(QPalette::Text, kGreen);
    pal.setColor(QPalette::Base, palette().color(QPalette::Button));
    v.edt->setPalette(pal);
    Place(v.edt, 0, kEditTop, kEditWidth, kEditHeight);
    v.btn = new QToolButton(v.edt);
    v.btn->setText(QStringLiteral("…"));
    v.btn->setGeometry(ScaleDPI(kEditWidth - 20), 0, ScaleDPI(20), ScaleDPI(kEditHeight));
    v.btn->setVisible(false);
    v.edt->installEventFilter(this);
    connect(v.btn, &QToolButton::clicked, this, [this, i] { edtButtonClick(i + 1); });
    connect(v.dbedt, &TDBEdit::Left, this, [this, i](QWidget*) {
      TPos& x = pos_[size_t(i)];
      if (x.dbedt->text().isEmpty()) x.edt->setVisible(true);
    });
    v.pnl->setVisible(false);
  }
  lblInfoText = new QLabel(p);
  lblInfoText->setObjectName(QStringLiteral("lblInfoText"));
  lblInfoText->setWordWrap(true);
  lblInfoText->setFont(bold);
  Place(lblInfoText, 8, kBelow, 420, 40);
  cbMonthly = new TDBCheckBox(QString(), p);
  cbMonthly->setText(QStringLiteral("Monatswerte drucken"));
  cbMonthly->Bind(source_, QStringLiteral("bMonthlyValues"));
  Place(cbMonthly, 440, kChecks, 200, 22);
  dbcbUseWPData = new TDBCheckBox(QString(), p);
  dbcbUseWPData->setObjectName(QStringLiteral("dbcbUseWPData"));
  dbcbUseWPData->Bind(source_, QStringLiteral("UseWPData"));
  dbcbUseWPData->setAttribute(Qt::WA_TransparentForMouseEvents);
  dbcbUseWPData->setFocusPolicy(Qt::NoFocus);
  Place(dbcbUseWPData, 216, kChecks, 220, 22);
  cxDBCheckListBoxZones = new QListWidget(p);
  cxDBCheckListBoxZones->setObjectName(QStringLiteral("cxDBCheckListBoxZones"));
  cxDBCheckListBoxZones->setToolTip(QStringLiteral("Zuordnung der Komponente zu den Zonen zur Bestimmung der Umgebungstemperatur\n"
                                                   "und der internen Gewinne der Zonen. (Hinweis: Außenluft und Unbeheizt können nicht mit internen\n"
                                                   "Zonen kombiniert werden!)"));
  Place(cxDBCheckListBoxZones, 440, 156, 210, 190);
  cxDBCheckListBoxZones->setVisible(false);
  connect(cxDBCheckListBoxZones, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!fillingZones_) ZoneListClicked(cxDBCheckListBoxZones->row(item));
  });
  struct TBtn {
    QPushButton** b;
    const char* name;
    const char* caption;
    const char* hint;
  };
  const TBtn buttons[] = {{&btnCOP, "btnCOP", "COP WP", "COP-Werte der Wärmepumpe bearbeiten"},
                          {&btnSolar, "btnSolar", "Solarsimulation", "Erträge einer Solarsimulation eingeben"},
                          {&btnEnergieGeometrie, "btnEnergieGeometrie", "Geometrie", "eigene Geometriedaten des Kreises"},
                          {&btnGeneratorStore, "btnGeneratorStore", "Kopie in Datenbank", "Erzeuger in die Anlagen-Datenbank übernehmen"},
                          {&btnGeneratorFetch, "btnGeneratorFetch", "Datenbank", "Erzeuger aus der Anlagen-Datenbank übernehmen"}};
  int x = 8;
  for (const TBtn& b : buttons) {
    *b.b = new QPushButton(QString::fromUtf8(b.caption), p);
    (*b.b)->setObjectName(QLatin1String(b.name));
    (*b.b)->setToolTip(QString::fromUtf8(b.hint));
    Place(*b.b, x, 524, 120, 26);
    (*b.b)->setEnabled(false);
    x += 126;
  }

  // Right: the two trees.
  pcEnergie = new QTabWidget(cxSplitter6);
  pcEnergie->setObjectName(QStringLiteral("pcEnergie"));
  cxTreeListKreis = new TTechnikTree;
  cxTreeListKreis->setObjectName(QStringLiteral("cxTreeListKreis"));
  cxTreeListErzeuger = new TTechnikTree;
  cxTreeListErzeuger->setObjectName(QStringLiteral("cxTreeListErzeuger"));
  cxTreeListErzeuger->setColumnHidden(3, true);
  cxTreeListErzeuger->setColumnHidden(4, true);
  pcEnergie->addTab(cxTreeListKreis, QStringLiteral("gesamte Anlage"));
  pcEnergie->addTab(cxTreeListErzeuger, QStringLiteral("nur Erzeugungseinheiten"));
  // The input area opens as wide as a double click on the trees opens it: its fields show.
  OpenPanelWidth(cxSplitter6, 0, 680);

  // Events.
  ETreeRepaintTimer.setInterval(75);
  ETreeRepaintTimer.setSingleShot(true);
  connect(&ETreeRepaintTimer, &QTimer::timeout, this, [this] {
    if (!PageShown()) return;
    cxTreeListKreis->viewport()->update();
    cxTreeListErzeuger->viewport()->update();
    for (TTechnikTree* t : {cxTreeListKreis, cxTreeListErzeuger})
      for (QWidget* c : t->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) c->update();
  });
  syncTimer_.setSingleShot(true);
  syncTimer_.setInterval(0);
  connect(&syncTimer_, &QTimer::timeout, this, [this] { Sync(); });
  // Posts made while the table controls are disabled (the project window's after-post handling)
  // reach no data source: the page looks again at short intervals while it is shown.
  watchTimer_.setInterval(250);
  connect(&watchTimer_, &QTimer::timeout, this, [this] { Sync(); });
  connect(source_, &TMemDataSource::DataChanged, this, [this] { syncTimer_.start(); });
  connect(source_, &TMemDataSource::DataSetChanged, this, [this] {
    shownID_ = -1;
    treeSignature_.clear();
    syncTimer_.start();
  });
  // The component kinds offered follow the kind of building: the edit area is built anew.
  connect(&w_, &TfrmProjekt::PrjModeChanged, this, [this] {
    shownKind_.clear();
    syncTimer_.start();
  });
  connect(source_, &TMemDataSource::StateChanged, this, [this] {
    const bool inserting = source_->State() == dsInsert;
    // The data-aware boxes enable themselves again when they show a row: the program's own
    // enabling goes through their link.
    cbTyp->Link.SetAllowed(inserting);
    cbFunktion->Link.SetAllowed(inserting);
    syncTimer_.start();
  });
  connect(cbTyp, &TDBLookupCombo::Left, this, [this] { Guarded([&] { cbKomponentenChange(cbTyp); }); });
  connect(cbFunktion, &TDBLookupCombo::Left, this, [this] { Guarded([&] { cbKomponentenChange(cbFunktion); }); });
  connect(dblcbEH, &TDBLookupCombo::Left, this, [this] { Guarded([&] { cbKomponentenChange(dblcbEH); }); });
  connect(cbEFilter, &QComboBox::currentIndexChanged, this, [this] { Guarded([&] { eFilterChange(); }); });
  connect(btnTechAss, &QPushButton::clicked, this, [this] { Guarded([&] { btnTechAssClick(); }); });
  connect(din, &QPushButton::clicked, this, [this] { Guarded([&] { tbDIN1946Click(); }); });
  connect(btnCOP, &QPushButton::clicked, this, [this] { Guarded([&] { btnCOPClick(); }); });
  connect(btnSolar, &QPushButton::clicked, this, [this] { Guarded([&] { btnSolarClick(); }); });
  connect(btnEnergieGeometrie, &QPushButton::clicked, this, [this] { Guarded([&] { btnEnergieGeometrieClick(); }); });
  connect(btnGeneratorStore, &QPushButton::clicked, this, [this] { Guarded([&] { btnGeneratorStoreClick(); }); });
  connect(btnGeneratorFetch, &QPushButton::clicked, this, [this] { Guarded([&] { btnGeneratorFetchClick(); }); });
  for (TTechnikTree* t : {cxTreeListKreis, cxTreeListErzeuger}) {
    connect(t, &QTreeWidget::currentItemChanged, this, [this, t](QTreeWidgetItem* item) { TreeFocusChanged(t, item); });
    connect(t, &QTreeWidget::itemDoubleClicked, this, [this] {
      if (cxScrollBoxEnergie->width() < ScaleDPI(446)) cxSplitter6->setSizes({ScaleDPI(680), qMax(200, width() - ScaleDPI(680))});
    });
  }
  connect(pcEnergie, &QTabWidget::currentChanged, this, [this](int) {
    try {
      auto* tree = static_cast<TTechnikTree*>(pcEnergie->currentWidget());
      if (QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr; item && Table())
        Table()->Locate(QStringLiteral("ID"), item->text(5).toInt());
    } catch (const std::exception&) {
    }
    Guarded([&] { cbKomponentenChange(nullptr); });
  });
  InstallTableRules();
}

TTechnikSeite::~TTechnikSeite() = default;

void TTechnikSeite::InstallTableRules() {
  TTabellenRegeln& r = w_.Regeln();
  auto afterPost = r.AfterPostPage;
  r.AfterPostPage = [this, afterPost](TMemTable& t, int id) {
    if (afterPost) afterPost(t, id);
    if (&t == Table()) TabelleAfterPost(t, id);
  };
  auto beforeDelete = r.BeforeDeletePage;
  r.BeforeDeletePage = [this, beforeDelete](TMemTable& t) {
    if (beforeDelete) beforeDelete(t);
    if (&t == Table()) TabelleBeforeDelete();
  };
}

void TTechnikSeite::TabelleAfterPost(TMemTable& t, int id) {
  // A stored row keeps its type and function.
  cbTyp->Link.SetAllowed(false);
  cbFunktion->Link.SetAllowed(false);
  // The posted row through the calculation copy: the filtered table may no longer show it.
  TPrjTables2* s = Slot();
  if (!s || !s->CalcEnergieTabelle.Locate(QStringLiteral("ID"), id)) return;
  TMemTable& c = s->CalcEnergieTabelle;
  const int typ = IntOf(&c, "Typ"), fn = IntOf(&c, "Funktion"), sbnr = IntOf(&c, "SBNr");
  // A circuit, a transfer, or a distribution of a circuit shows in the tree of the whole plant.
  bool kreis = fn == 1 || fn == 3;
  if (fn == 4 && c.Locate(QStringLiteral("ID"), sbnr)) kreis = IntOf(&c, "Funktion") == 1;
  if (kreis && pcEnergie->currentIndex() != 0) {
    // Without the tab's handler, which would move the table to the tree's current node.
    const QSignalBlocker block(pcEnergie);
    pcEnergie->setCurrentIndex(0);
  }
  // A row outside the type filter would vanish from the page: the filter is lifted.
  const QString own = QStringLiteral("Typ=") + QString::number(typ);
  if (t.Filtered() && t.Filter() != own) {
    {
      const QSignalBlocker block(cbEFilter);
      cbEFilter->setCurrentIndex(0);
    }
    t.SetFiltered(false);
    t.SetFilter(QString());
    // Once the post has ended and the grid shows the whole table again.
    QTimer::singleShot(0, this, [this, id] {
      if (TMemTable* x = Table(); x && x->Active()) LocateByID(id, *x);
    });
  }
  // The trees and the edit area show the stored and calculated row.
  treeSignature_.clear();
  shownID_ = -1;
  syncTimer_.start();
}

void TTechnikSeite::TabelleBeforeDelete() {
  QTreeWidgetItem* node = pcEnergie->currentIndex() == 0 ? cxTreeListKreis->currentItem() : nullptr;
  if (!node || node->data(0, Qt::UserRole).toInt() != -1) return;
  QMessageBox::information(this, QStringLiteral("Hinweis"),
                           QStringLiteral("Der Kreis \"regenerativ\" ist automatisch angelegt und kann nicht gelöscht werden."));
  throw EAbort();
}

void TTechnikSeite::LibraryViews() {
  // The library is read once the database is open; until then the panel stays empty.
  if (!Data || Lib.Active() || !Data->Anlagen2Tabelle.Active() || !Data->AnlagenDetailTabelle.Active() || !Data->EnergieInputTabelle2.Active())
    return;
  PAnlagen2Lookup.AttachTo(Data->Anlagen2Tabelle);
  Lib.AttachTo(Data->Anlagen2Tabelle);
  Details.AttachTo(Data->AnlagenDetailTabelle);
  Inputs.AttachTo(Data->EnergieInputTabelle2);
}

TMemTable* TTechnikSeite::Table() const { return source_ ? source_->DataSet() : nullptr; }

TPrjTables2* TTechnikSeite::Slot() const { return w_.Zustand().Slots.Slot(w_.Zustand().AktiveVariante()); }

bool TTechnikSeite::PageShown() const { return isVisible(); }

QString TTechnikSeite::SeitenTitel() const { return nbTyp->text(); }

QString TTechnikSeite::DefaultText(int p) const { return p >= 1 && p <= 12 ? pos_[size_t(p - 1)].edt->text() : QString(); }

bool TTechnikSeite::DefaultVisible(int p) const {
  return p >= 1 && p <= 12 && pos_[size_t(p - 1)].pnl->isVisibleTo(DataEnergiePanel) && pos_[size_t(p - 1)].edt->isVisibleTo(DataEnergiePanel);
}

int TTechnikSeite::Ask2(const QString& caption, const QString& text) {
  if (Ask) return Ask(caption, text);
  return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No);
}

void TTechnikSeite::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  watchTimer_.stop();
}

void TTechnikSeite::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  watchTimer_.start();
  treeSignature_.clear();
  shownID_ = -1;
  Sync();
}

// ---- keeping trees and edit area with the rows ----

void TTechnikSeite::Sync() {
  if (!PageShown() || w_.Zustand().NoDetailFlag) return;
  TMemTable* t = Table();
  TPrjTables2* s = Slot();
  if (!t || !s) return;
  // The trees follow any change of the rows that they show.
  QString sig = cbEFilter->currentText();
  {
    TMemTable& look = s->EnergieLookup;
    const char* fields[] = {"ID", "Typ", "Funktion", "SubTyp", "SBNr", "UID", "EEH1ID", "EEH2ID", "EEH3ID", "Bezeichnung", "UDeckung", "Zone"};
    std::vector<int> idx;
    for (const char* f : fields)
      if (const TMemField* x = look.FindField(QString::fromLatin1(f))) idx.push_back(x->Index());
    for (int r = 0; r < look.RecordCount(); ++r)
      for (int i : idx) sig += look.RowValue(r, i).toString() + QLatin1Char('|');
  }
  if (t->State() == dsBrowse && sig != treeSignature_) {
    treeSignature_ = sig;
    BuildTechnikTree();
  }
  const int id = IntOf(t, "ID");
  const QString kind = QStringLiteral("%1/%2/%3/%4").arg(IntOf(t, "Typ")).arg(IntOf(t, "Funktion")).arg(IntOf(t, "SubTyp")).arg(int(t->State()));
  if (id != shownID_ || kind != shownKind_) {
    shownID_ = id;
    shownKind_ = kind;
    cbKomponentenChange(nullptr);
    SelectCurrentInTrees();
  }
}

void TTechnikSeite::SelectCurrentInTrees() {
  TMemTable* t = Table();
  const int id = IntOf(t, "ID");
  for (TTechnikTree* tree : {cxTreeListKreis, cxTreeListErzeuger}) {
    const QSignalBlocker block(tree);
    QTreeWidgetItem* item = tree->ItemOfID(id);
    tree->clearSelection();
    if (item) {
      tree->setCurrentItem(item);
      item->setSelected(true);
    }
  }
  ETreeRepaintTimer.start();
}

void TTechnikSeite::BuildTechnikTree() {
  TPrjTables2* s = Slot();
  TProjektZustand& z = w_.Zustand();
  const bool old = z.NoDetailFlag;
  z.NoDetailFlag = true;
  struct TReset {
    TProjektZustand& z;
    bool old;
    ~TReset() { z.NoDetailFlag = old; }
  } reset{z, old};
  if (!s) return;
  TMemTable* t = Table();
  const TTechnikBaeume b = ::BuildTechnikTree(s->EnergieLookup, t ? t->Filter() : QString(), s->CalcZonenTabelle);
  auto fill = [](TTechnikTree* tree, const std::vector<TTechnikKnoten>& nodes) {
    const QSignalBlocker block(tree);
    const int scroll = tree->verticalScrollBar()->value();
    tree->setUpdatesEnabled(false);
    tree->clear();
    std::function<void(QTreeWidgetItem*, const TTechnikKnoten&)> add = [&](QTreeWidgetItem* parent, const TTechnikKnoten& n) {
      auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
      item->setText(0, n.Bezeichnung);
      item->setText(1, n.Typ);
      item->setText(2, n.Funktion);
      item->setText(3, n.Deckung);
      item->setText(4, n.ZoneEinheit);
      item->setText(5, QString::number(n.ID));
      item->setText(6, QString::number(n.TypCode));
      item->setText(7, QString::number(n.Connect));
      item->setData(0, Qt::UserRole, n.ID);
      if (n.Funktion == QLatin1String("Fehlerhafter Eintrag!")) item->setForeground(2, QColor(255, 0, 0));
      for (const TTechnikKnoten& c : n.Kinder) add(item, c);
    };
    for (const TTechnikKnoten& n : nodes) add(nullptr, n);
    tree->expandAll();
    tree->setUpdatesEnabled(true);
    tree->verticalScrollBar()->setValue(scroll);
  };
  fill(cxTreeListKreis, b.Kreise);
  fill(cxTreeListErzeuger, b.Erzeuger);
  SelectCurrentInTrees();
}

void TTechnikSeite::TreeFocusChanged(TTechnikTree* tree, QTreeWidgetItem* item) {
  if (w_.Zustand().NoDetailFlag || !item) return;
  TMemTable* t = Table();
  if (!t) return;
  const int id = item->text(5).toInt();
  try {
    if (t->State() == dsBrowse) {
      t->Locate(QStringLiteral("ID"), id);
    } else {
      t->Post();
      t->Locate(QStringLiteral("ID"), id);
      treeSignature_.clear();
    }
  } catch (const std::exception&) {
    // A refused post keeps the row; the trees keep their state.
  }
  TTechnikTree* other = tree == cxTreeListKreis ? cxTreeListErzeuger : cxTreeListKreis;
  {
    const QSignalBlocker block(other);
    other->clearSelection();
    if (QTreeWidgetItem* o = other->ItemOfID(IntOf(t, "ID"))) {
      other->setCurrentItem(o);
      o->setSelected(true);
    }
  }
  syncTimer_.start();
  ETreeRepaintTimer.start();
}

void TTechnikSeite::eFilterChange() {
  TMemTable* t = Table();
  if (!t) return;
  static const char* const filters[] = {"", "Typ=1", "Typ=2", "Typ=3", "Typ=4", "Typ=5"};
  const int i = std::clamp(cbEFilter->currentIndex(), 0, 5);
  t->SetFiltered(false);
  t->SetFilter(QString::fromLatin1(filters[i]));
  if (i > 0) t->SetFiltered(true);
  if (PageShown()) {
    treeSignature_.clear();
    Sync();
  }
}

// ---- the edit area ----

void TTechnikSeite::cbKomponentenChange(QObject* sender) {
  TProjektZustand& z = w_.Zustand();
  if (!PageShown() || z.NoDetailFlag) return;
  if (auto* sw = qobject_cast<QWidget*>(sender); sw && !sw->isEnabled()) return;
  TMemTable* t = Table();
  if (!t || !t->Active()) return;
  LibraryViews();
  z.NoDetailFlag = true;
  struct TReset {
    TProjektZustand& z;
    ~TReset() { z.NoDetailFlag = false; }
  } reset{z};
  defaults_.fill(0);
  for (TPos& p : pos_) p.used = false;
  int s = IntOf(t, "SubTyp");
  // Typ and Funktion as the boxes show them, which is the row's value once written.
  const int typ = IntOf(t, "Typ"), f = IntOf(t, "Funktion");
  for (QPushButton* b : {btnCOP, btnSolar, btnEnergieGeometrie, btnGeneratorStore, btnGeneratorFetch}) b->setEnabled(false);
  dbcbUseWPData->setVisible(false);
  const bool editing = Editing(t);
  const QString prjFilter = z.PrjMode() == prjWG ? QStringLiteral("bForWG=1") : QStringLiteral("bForNWG=1");
  try {
    if (typ != 0 && f != 0) {
      dblcbEH->setVisible(true);
      nbTypPage_ = SeitenName(typ, f);
      nbTyp->setText(technikzeilen::SeitenTitel(nbTypPage_));
      const QString filter = prjFilter + QStringLiteral(" and Typ=%1 and Funktion=%2").arg(typ).arg(f);
      if (PAnlagen2Lookup.Active()) {
        if (PAnlagen2Lookup.Filter() != filter) {
          PAnlagen2Lookup.SetFiltered(false);
          PAnlagen2Lookup.SetFilter(filter);
        }
        PAnlagen2Lookup.SetFiltered(true);
        PAnlagen2Lookup.SetIndexFieldNames(QStringLiteral("OrderNr"));
        QList<QPair<QVariant, QString>> items;
        const int iS = PAnlagen2Lookup.FieldByName(QStringLiteral("SubTyp")).Index(), iB = PAnlagen2Lookup.FieldByName(QStringLiteral("Beschreibung")).Index();
        for (int r = 0; r < PAnlagen2Lookup.RecordCount(); ++r) items << qMakePair(PAnlagen2Lookup.RowValue(r, iS), PAnlagen2Lookup.RowValue(r, iB).toString());
        dblcbEH->SetItems(items);
        // Of two kinds the second is the start value of a row that has none of them yet. A kind the
        // row holds stays: overwritten on every refresh, the photovoltaic system the user picked in
        // a new "Reg" generator turned back into a wind turbine.
        const auto offered = [&items](int kind) {
          return std::any_of(items.begin(), items.end(), [kind](const auto& i) { return i.first.toInt() == kind; });
        };
        if (items.size() == 2 && editing && !offered(IntOf(t, "SubTyp"))) t->FieldByName(QStringLiteral("SubTyp")).SetValue(items.last().first);
      }
    } else {
      nbTypPage_ = QStringLiteral("00");
      nbTyp->clear();
      if (EnergieInputPanel) EnergieInputPanel->setVisible(false);
      dblcbEH->setVisible(false);
    }
    const bool userChangedKind = editing && (sender == cbTyp || sender == cbFunktion);
    if (userChangedKind) {
      const int n = PAnlagen2Lookup.Active() ? PAnlagen2Lookup.RecordCount() : 0;
      s = n == 1 || n == 2 ? 1 : 0;
      // With one kind offered it is that kind.
      if (n == 1) s = PAnlagen2Lookup.FieldByName(QStringLiteral("SubTyp")).AsInteger();
      t->FieldByName(QStringLiteral("SubTyp")).SetValue(s);
      if (typ != 0 && f != 0) {
        TPrjTables2* slot = Slot();
        if (t->FieldByName(QStringLiteral("Bezeichnung")).AsString().isEmpty() && slot)
          t->FieldByName(QStringLiteral("Bezeichnung")).SetAsString(NeuerKomponentenName(slot->EnergieLookup, typ, f));
        if (IntOf(t, "SBNr") == 0 && f > 2 && slot) {
          TMemTable& look = slot->EnergieLookup;
          look.SetFilter(OwnerFilter(typ, f));
          look.SetFiltered(true);
          if (look.RecordCount() == 1) {
            look.First();
            t->FieldByName(QStringLiteral("SBNr")).SetValue(look.FieldByName(QStringLiteral("ID")).AsInteger());
          }
          look.SetFiltered(false);
          look.SetFilter(QString());
        }
      }
    }
    const bool showBaujahr = f > 3;
    lblBaujahr->setVisible(showBaujahr);
    dbedtBaujahr->setVisible(showBaujahr);
    const bool owner = f > 2;
    lblStrKreis->setText(f == 3 ? QStringLiteral("Kreis") : f == 4 ? QStringLiteral("Kreis/Erzeugungseinheit") : QStringLiteral("Erzeugungseinheit"));
    for (QWidget* c : std::initializer_list<QWidget*>{lblStrKreis, dblcbStrKreis, lblEnergieInvest, dbceEnergieInvest, lblEnergieInvestG, dbceEnergieInvestG})
      c->setVisible(owner);
    if (TPrjTables2* slot = Slot()) {
      dblcbStrKreis->List = &slot->EnergieLookup;
      dblcbStrKreis->SetLookup(&slot->EnergieLookup, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
    }
    if (f == 1 || f == 2 || (dblcbEH->isVisible() && s != 0)) {
      bool found = false;
      if (Lib.Active()) {
        Lib.SetFiltered(false);
        Lib.SetFilter(prjFilter);
        Lib.SetFiltered(true);
        if (f == 2) {
          found = Lib.Locate(QStringLiteral("Name"), QStringLiteral("g") + TypSuffix(typ));
          // The unit's values are those of the kind found: a non-residential project's ventilation
          // unit is the air-handling unit (kind 2), not the residential one.
          s = found ? Lib.FieldByName(QStringLiteral("SubTyp")).AsInteger() : 1;
        } else {
          found = Lib.Locate(QStringLiteral("Typ;Funktion;SubTyp"), {typ, f, s});
        }
      }
      if (found) {
        lblInfoText->setText(Lib.FieldByName(QStringLiteral("GlobalHint")).AsString());
        QElapsedTimer timer;
        timer.start();
        BuildAnlagenInput(wertposition::kInputTop);
        LastPanelBuildMs = timer.nsecsElapsed() / 1e6;
        if (Lib.FieldByName(QStringLiteral("UseO")).AsBoolean()) {
          FillZoneList();
          cxDBCheckListBoxZones->move(cxDBCheckListBoxZones->x(), CurrentScreenDPI() * 156 / 96);
          cxDBCheckListBoxZones->setVisible(true);
        } else {
          cxDBCheckListBoxZones->setVisible(false);
        }
        if (sender == dblcbEH && editing) {
          for (int n = 1; n <= 15; ++n) t->FieldByName(QStringLiteral("W%1").arg(n)).SetValue(QVariant());
          for (int n = 1; n <= 8; ++n)
            if (const TMemField* x = Lib.FindField(QStringLiteral("I%1").arg(n)); x && !x->IsNull()) t->FieldByName(QStringLiteral("I%1").arg(n)).SetValue(x->Value());
          for (int n = 1; n <= 7; ++n)
            if (const TMemField* x = Lib.FindField(QStringLiteral("B%1").arg(n)); x && !x->IsNull()) t->FieldByName(QStringLiteral("B%1").arg(n)).SetValue(x->Value());
        }
        try {
          const TEResults d = GetEDefaultValues18599(*t, w_.Stores().m_Building[size_t(z.AktiveVariante())].get(), Slot() ? &Slot()->EnergieLookup : nullptr,
                                                     z.PrjMode() == prjNWG);
          for (size_t k = 0; k < 12; ++k) defaults_[k] = d[k];
        } catch (const std::exception&) {
        }
        ShowValuePositions(typ, f, s, false);
        const bool gen = f == 6;
        btnEnergieGeometrie->setEnabled(f == 1 && (typ == 1 || typ == 3));
        btnGeneratorStore->setEnabled(ErzeugerSpeicherbar(typ, f, s));
        btnGeneratorFetch->setEnabled(ErzeugerSpeicherbar(typ, f, s));
        if (gen && ((typ == 1 && s == 4) || (typ == 3 && s == 5))) {
          btnSolar->setEnabled(true);
          dbcbUseWPData->setText(QStringLiteral("Verwendung Solarsimulation"));
          dbcbUseWPData->setVisible(true);
        }
        if (gen && ((typ == 1 && s >= 12 && s <= 16) || (typ == 3 && ((s >= 8 && s <= 10) || s == 15 || s == 16 || (s >= 19 && s <= 23))))) {
          btnCOP->setEnabled(true);
          dbcbUseWPData->setText(QStringLiteral("Verwendung eigener COP-Werte"));
          dbcbUseWPData->setVisible(true);
        }
      } else {
        // A component type the library does not hold shows the empty panel.
        lblInfoText->clear();
        if (EnergieInputPanel) delete EnergieInputPanel;
        cxDBCheckListBoxZones->setVisible(false);
      }
    } else if (EnergieInputPanel) {
      EnergieInputPanel->setVisible(s != 0 && typ != 0 && f != 0);
    }
  } catch (const std::exception&) {
    nbTypPage_ = QStringLiteral("00");
    nbTyp->clear();
    if (EnergieInputPanel) EnergieInputPanel->setVisible(false);
  }
  for (TPos& p : pos_)
    if (!p.used) {
      p.pnl->setVisible(false);
      p.edt->setVisible(false);
      p.dbedt->setVisible(false);
      p.lbl->setText(QStringLiteral(" "));
    }
  PlaceLowerRows();
  if (Lib.Active()) Lib.SetFiltered(false);
}

// The value positions, the check boxes below them, the buttons and the info text follow straight
// below the component's inputs (and its zone list), not at fixed places under the tallest panel
// any component has: a heat pump's three lines of positions then show without scrolling on a
// 1360 × 850 screen, and the buttons never cover a line of positions.
void TTechnikSeite::PlaceLowerRows() {
  using namespace wertposition;
  const int dpi = CurrentScreenDPI();
  auto design = [dpi](int px) { return (px * 96 + dpi - 1) / dpi; };
  int bottom = kInputTop;
  auto take = [&](const QWidget* c) {
    if (c && c->isVisibleTo(DataEnergiePanel))
      bottom = std::max(bottom, design(c->mapTo(DataEnergiePanel, QPoint(0, c->height())).y()));
  };
  if (EnergieInputPanel && EnergieInputPanel->isVisibleTo(DataEnergiePanel))
    for (const QWidget* c : EnergieInputPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) take(c);
  take(cxDBCheckListBoxZones);
  int lines = 0;
  for (int i = 0; i < 12; ++i)
    if (pos_[size_t(i)].used) lines = i / 4 + 1;
  int y = bottom + kGap;
  for (int i = 0; i < 12; ++i) Place(pos_[size_t(i)].pnl, kLefts[i % 4], y + (i / 4) * kHeight, kWidth, kHeight);
  y += lines * kHeight + (lines > 0 ? kGap : 0);
  Place(dbcbUseWPData, 216, y, 220, 22);
  Place(cbMonthly, 440, y, 200, 22);
  y += 26;
  int x = 8;
  for (QPushButton* b : {btnCOP, btnSolar, btnEnergieGeometrie, btnGeneratorStore, btnGeneratorFetch}) {
    Place(b, x, y, 120, 26);
    x += 126;
  }
  y += 26 + kGap;
  Place(lblInfoText, 8, y, 420, 40);
  y += 40 + kGap;
  DataEnergiePanel->setMinimumHeight(ScaleDPI(y));
  DataEnergiePanel->resize(DataEnergiePanel->width(), ScaleDPI(y));
}

void TTechnikSeite::BuildAnlagenInput(int top) {
  if (EnergieInputPanel) delete EnergieInputPanel;
  const QString page = Lib.FieldByName(QStringLiteral("DataPage")).AsString();
  QStringList carriers;
  for (int n = 0; n < kETRCount; ++n) carriers << ETRName[size_t(n)];
  const TPanelLayout l = BuildPanelLayout(Inputs, page, Lib.FieldByName(QStringLiteral("ComboData")).AsString(), top, CurrentScreenDPI(), false,
                                          Lib.FieldByName(QStringLiteral("UseE")).AsBoolean(), Lib.FieldByName(QStringLiteral("ETR")).AsString(), carriers);
  TInputPanelSources src{source_, w_.ProjektDataSource, w_.VariantenDataSource, Slot(),
                         [this] { return std::make_pair(cbTyp->currentData().toInt(), cbFunktion->currentData().toInt()); },
                         [this](QWidget* s) { w_.ModifiedEvent(s); }};
  EnergieInputPanel = CreateInputPanel(DataEnergiePanel, l, src);
}

void TTechnikSeite::ShowValuePositions(int t, int f, int s, bool) {
  TMemTable* row = Table();
  const std::vector<TWertPosition> ps = WertPositionen(Details, t, f, s);
  for (const TWertPosition& w : ps) {
    if (w.Pos < 1 || w.Pos > 12) continue;
    TPos& p = pos_[size_t(w.Pos - 1)];
    p.used = true;
    p.WNr = w.WNr;
    p.edt->setText(Format(QStringLiteral("%.") + QString::number(w.Prec) + QStringLiteral("f"), {double(defaults_[size_t(w.WNr - 1)])}));
    p.pnl->setVisible(true);
    p.lbl->setText(BuildLabelText(w.Caption));
    QPalette pal = p.lbl->palette();
    pal.setColor(QPalette::WindowText, kGreen);
    p.lbl->setPalette(pal);
    const QString field = QStringLiteral("W%1").arg(w.WNr);
    const bool hasOwn = row && row->FindField(field) && !row->FieldByName(field).IsNull();
    if (w.Calc) {
      p.btn->setVisible(true);
      p.btn->setToolTip(w.Hint);
      p.edt->setVisible(true);
      p.edt->setText(hasOwn ? QStringLiteral("Werte...") : QString());
    } else {
      p.btn->setVisible(false);
      p.edt->setToolTip(w.Hint);
      p.edt->setVisible(!hasOwn);
    }
    p.dbedt->setToolTip(w.Hint);
    p.dbedt->Bind(source_, field);
    p.dbedt->setVisible(true);
    p.edt->raise();
  }
}

bool TTechnikSeite::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress)
    for (int i = 0; i < 12; ++i)
      if (o == pos_[size_t(i)].edt) {
        edtPosClick(i + 1);
        break;
      }
  return QWidget::eventFilter(o, e);
}

void TTechnikSeite::edtPosClick(int n) {
  TPos& p = pos_[size_t(n - 1)];
  try {
    if (p.WNr == 0) {
      p.edt->setVisible(false);
    } else {
      for (const TWertPosition& w : WertPositionen(Details, cbTyp->currentData().toInt(), cbFunktion->currentData().toInt(), IntOf(Table(), "SubTyp")))
        if (w.WNr == p.WNr && !w.Calc && !w.RO) p.edt->setVisible(false);
    }
    if (p.dbedt->isVisible() && p.dbedt->isEnabled() && !p.edt->isVisible()) p.dbedt->setFocus();
  } catch (const std::exception&) {
  }
}

void TTechnikSeite::edtButtonClick(int n) {
  TPos& p = pos_[size_t(n - 1)];
  TMemTable* t = Table();
  if (!t) return;
  for (const TWertPosition& w : WertPositionen(Details, cbTyp->currentData().toInt(), cbFunktion->currentData().toInt(), IntOf(t, "SubTyp"))) {
    if (w.WNr != p.WNr) continue;
    TIniList ini;
    ini.SetText(t->FieldByName(QStringLiteral("MonthlyValuesList")).AsString());
    TfrmInputMonthlyValues dlg(ini, QStringLiteral("W%1").arg(w.WNr), w.Text, this);
    dlg.setWindowTitle(w.Text);
    const int r = ProjektDialogAnswer ? ProjektDialogAnswer(dlg) : dlg.exec();
    if (r == QDialog::Accepted || r == TfrmInputMonthlyValues::Loeschen) {
      source_->Edit();
      t->FieldByName(QStringLiteral("MonthlyValuesList")).SetAsString(ini.Text());
      const QString field = QStringLiteral("W%1").arg(w.WNr);
      if (r == QDialog::Accepted) {
        t->FieldByName(field).SetValue(1);
        p.edt->setText(QStringLiteral("Werte..."));
      } else {
        t->FieldByName(field).SetValue(QVariant());
        p.edt->clear();
      }
    }
    return;
  }
}

// ---- zone check list ----

void TTechnikSeite::FillZoneList() {
  TPrjTables2* s = Slot();
  fillingZones_ = true;
  cxDBCheckListBoxZones->clear();
  zoneItems_ = s ? CheckZoneListItems(s->ZonenLookup1) : std::vector<TZonenEintrag>{};
  const TMemTable* t = Table();
  const QVariant v = t && t->FindField(QStringLiteral("ZoneList")) ? t->FieldByName(QStringLiteral("ZoneList")).Value() : QVariant();
  const std::vector<bool> states = ZoneListStates(zoneItems_, v.toString());
  for (size_t i = 0; i < zoneItems_.size(); ++i) {
    auto* item = new QListWidgetItem(zoneItems_[i].Text, cxDBCheckListBoxZones);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(!v.isNull() && states[i] ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, zoneItems_[i].Tag);
  }
  fillingZones_ = false;
}

void TTechnikSeite::ZoneListClicked(int row) {
  std::vector<bool> checked;
  for (int i = 0; i < cxDBCheckListBoxZones->count(); ++i) checked.push_back(cxDBCheckListBoxZones->item(i)->checkState() == Qt::Checked);
  // The click has toggled the item already; the rule works on the state before it.
  if (row >= 0 && row < int(checked.size())) checked[size_t(row)] = !checked[size_t(row)];
  ZoneListClick(checked, row);
  fillingZones_ = true;
  for (int i = 0; i < cxDBCheckListBoxZones->count(); ++i) cxDBCheckListBoxZones->item(i)->setCheckState(checked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  fillingZones_ = false;
  // Written only on the user's check or uncheck.
  if (TMemTable* t = Table()) {
    source_->Edit();
    t->FieldByName(QStringLiteral("ZoneList")).SetAsString(ZoneListValue(zoneItems_, checked));
  }
}

// ---- commands ----

void TTechnikSeite::btnTechAssClick() {
  TfrmProjekt& w = w_;
  TMemTable* t = Table();
  TPrjTables2* s = Slot();
  if (!t || !s) return;
  w.PostAllTables();
  TAssistentAuswahl a;
  for (int r = 0; r < t->RecordCount(); ++r) {
    switch (t->RowValue(r, t->FieldByName(QStringLiteral("Typ")).Index()).toInt()) {
      case 1: a.ETWIsEmpty = false; break;
      case 2: a.ERLTIsEmpty = false; break;
      case 3: a.EHIsEmpty = false; break;
      case 4: a.EKIsEmpty = false; break;
      case 5: a.EPVIsEmpty = false; break;
      default: break;
    }
  }
  a.Wohngebaeude = w.Zustand().PrjMode() == prjWG;
  w.DisableTableControls();
  const TDataSetNotifyEvent beforePost = t->BeforePost, afterPost = t->AfterPost;
  t->BeforePost = nullptr;
  t->AfterPost = nullptr;
  // The wizard's rows are one undo step: written with the table's events detached they pushed none,
  // so undoing the next edit went back to the state before the wizard and took its rows along.
  // Rows written before a failure stay and are a step as well.
  const QString undoText = QStringLiteral("Technik: Anlagenassistent;0");
  bool ok = false, writing = false;
  try {
    struct TRestore {
      TTechnikSeite& page;
      TMemTable& t;
      TDataSetNotifyEvent bp, ap;
      ~TRestore() {
        t.SetFiltered(false);
        {
          const QSignalBlocker block(page.cbEFilter);
          page.cbEFilter->setCurrentIndex(0);
        }
        page.w_.EnableTableControls();
        t.BeforePost = bp;
        t.AfterPost = ap;
        page.w_.Zustand().NoDetailFlag = false;
      }
    } restore{*this, *t, beforePost, afterPost};
    TfrmAnlagenAssistent2 dlg(this, a, *s, w.Zustand().Daten.Optionen.NWGVereinfacht);
    if (dlg.exec() == QDialog::Accepted) {
      writing = true;
      const TAssistentAuswahl chosen = dlg.Auswahl();
      TAssistentTabellen tables{*t, s->CalcEnergieTabelle, s->ZonenLookup1, IntOf(&w.Zustand().PTabellen.ProjektTabelle, "AnzWE"), 0,
                                [&w] { return w.GetNewID(); }, [this](const QString& q) {
                                  return Ask2(QStringLiteral("Warnung"), q) == QMessageBox::Yes;
                                }};
      ErzeugeKomponenten(chosen, tables);
      // The rows were written with the table's events detached: the next post of one of them is
      // compared with them as written. Left as rows inserted since the last check point, the
      // first edit of a row listed no changed field, so it was neither calculated nor carried
      // into the variants (an aperture area typed in stayed unused until a second edit).
      t->CheckPoint();
      ok = true;
      w.SetModified(true);
    }
  } catch (...) {
    if (writing) w.Undo().CreateUndoStream(undoText);
    throw;
  }
  if (!ok) return;
  w.Undo().CreateUndoStream(undoText);
  treeSignature_.clear();
  if (PageShown()) BuildTechnikTree();
  w.Zustand().CalcProjekt(w.Zustand().AktiveVariante(), calcEnergie);
  shownID_ = -1;
  Sync();
}

void TTechnikSeite::btnCOPClick() {
  TMemTable* t = Table();
  if (!t) return;
  EditWPData(this, *t, source_, Slot() ? t->FieldByName(QStringLiteral("Bezeichnung")).AsString() : QString());
  syncTimer_.start();
}

void TTechnikSeite::btnSolarClick() {
  TMemTable* t = Table();
  if (!t) return;
  // The row counts as edited however the dialog was closed; the yields are written on OK.
  source_->Edit();
  ShowSolarData(this, source_, DebugMode, AppFolders().TempDir);
}

void TTechnikSeite::btnEnergieGeometrieClick() {
  TMemTable* t = Table();
  if (!t) return;
  ShowZoneGeometry(w_, source_, true);
}

void TTechnikSeite::btnGeneratorStoreClick() {
  TMemTable* t = Table();
  if (!t || !Data) return;
  if (Ask2(QStringLiteral("Bestätigung"), QStringLiteral("Soll der angegebene Erzeuger\r\nin die Anlagen-Datenbank übernommen werden?")) != QMessageBox::Yes)
    return;
  if (Editing(t)) t->Post();
  if (t->FieldByName(QStringLiteral("Bezeichnung")).AsString().isEmpty()) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QStringLiteral("Der Erzeuger muss einen Namen haben!"));
    return;
  }
  SpeichereErzeuger(*t, Data->AnlagenDBTabelle);
}

void TTechnikSeite::btnGeneratorFetchClick() {
  TMemTable* t = Table();
  if (!t || !Data) return;
  const int typ = IntOf(t, "Typ");
  if (typ == 0 || typ == 5 || IntOf(t, "Funktion") != 6 || dblcbStrKreis->currentText().isEmpty()) return;
  struct TOff {
    ~TOff() {
      if (Data) Data->AnlagenDBTabelle.SetFiltered(false);
    }
  } off;
  TfrmAnlagenHolen dlg(this, *t, Inputs, Details, Lib);
  if (dlg.exec() == QDialog::Accepted) {
    if (t->State() == dsBrowse) t->Edit();
    HoleErzeuger(Data->AnlagenDBTabelle, *t);
  }
  shownID_ = -1;
  cbKomponentenChange(nullptr);
  treeSignature_.clear();
  Sync();
  w_.SetModified(true);
}

void TTechnikSeite::tbDIN1946Click() {
  TfrmDIN1946 dlg(&w_, w_.ProjektDataSource, w_.Stores());
  dlg.exec();
}

QWidget* TechnikSeite(TfrmProjekt& window, QWidget* gridPage, TMemDataSource* source) { return new TTechnikSeite(window, gridPage, source); }
