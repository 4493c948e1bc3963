/*
 * Builds the zone page of the project window: a tree of the zones beside the grid page handed in,
 * and below that grid a set of sheets for the current zone. The bound controls work on the current
 * record of the zone data source, and a change there runs the rule methods that enable, hide or
 * fill controls. Picking a node moves that record, while posted rows rebuild the tree or, on a
 * hidden page, just mark it stale. The kind of building picks the sheets first; the kind of proof
 * and the zone's own conditioning then refine what is shown and editable.
 */
#include "app/project/ZonenSeite.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "app/Main.h"
#include "app/options/OptionenSeite.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/ZonenBefehle.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/Geschosse.h"
#include "project/zonen/ZonenSteuerung.h"
#include "shared/NumberFormat.h"

namespace {

// Small symbols of the conditioning columns: 1 heating, 2 hot water, 3 ventilation, 4 cooling,
// 5 hot water covered by another zone.
QList<QIcon> KonditionierungsSymbole() {
  struct TSym {
    QColor c;
    const char* t;
  };
  // The position in this array is the number an image column holds, so the order is fixed: cooling
  // has to stay at 4, and a further symbol belongs at the end. Entry 0 has an empty letter and
  // stays a blank picture, which is how "not conditioned" appears.
  const TSym syms[] = {{Qt::transparent, ""},      {QColor(0xC0, 0x30, 0x20), "H"}, {QColor(0x20, 0x50, 0xC0), "W"},
                       {QColor(0x20, 0x90, 0x40), "L"}, {QColor(0x10, 0x90, 0xB0), "K"}, {QColor(0x80, 0xA0, 0xE0), "w"}};
  QList<QIcon> icons;
  for (const TSym& s : syms) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    if (*s.t) {
      // The painter lives just for this block, so it has let go of the pixmap before the icon is
      // made from it below.
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(s.c);
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(1, 1, 14, 14, 3, 3);
      p.setPen(Qt::white);
      QFont f = p.font();
      f.setBold(true);
      // A size in pixels, not points, keeps the letter inside the 16 pixel square whatever the
      // font scaling of the desktop.
      f.setPixelSize(11);
      p.setFont(f);
      p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(s.t));
    }
    icons << QIcon(pm);
  }
  return icons;
}

// Reads a stored choice as a number from 0 to count - 1, or -1 when there is none: no open table,
// no record, field missing or null, or a value out of range. An empty table in insert state is
// still read, because its new record can already hold a choice. With count 3 a stored 2 gives 2,
// while a stored 3 gives -1.
int Pos(const TMemTable* t, const char* field, int count) {
  if (!t || !t->Active() || (t->IsEmpty() && t->State() != dsInsert)) return -1;
  const TMemField* f = t->FindField(QLatin1String(field));
  if (!f || f->IsNull()) return -1;
  const int v = f->AsInteger();
  return v >= 0 && v < count ? v : -1;
}

// The fields point at controls that belong to their Qt parents; they are kept because the rule
// methods switch them long after they were built. The controls for both kinds of building exist
// side by side, several of them bound to the same record field.
class TZonenSeite : public QWidget {
public:
  TZonenSeite(TfrmProjekt& w, QWidget* gridPage);

protected:
  // Catches up on what could not be done earlier: profile lists that had to wait for the library,
  // and tree rebuilds that were just noted in dirty_. Qt already counts the widget as visible at
  // this point, so BuildZonenTree gets past its own visibility test.
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    FillProfile();
    ApplyModus();
    if (dirty_) BuildZonenTree();
  }

private:
  void BuildZonenTree();
  void ZoneConditionChange();
  // What the project's kind of proof switches on the page; the current zone's own rules follow.
  void ApplyModus();
  void NutzungFreigabe();
  void dbceZoneVolumenPropertiesChange();
  void dbedtnmechExit();
  bool eventFilter(QObject* o, QEvent* e) override;
  QWidget* KonditionierungTab(bool nwg);
  // The sheets of one kind of building only.
  void ApplyKind();
  QWidget* EigenschaftenTab();
  QWidget* RLTTab();
  QWidget* WarmwasserTab();
  QWidget* MengenGruppe();
  void FillProfile();

  // Borrowed, not owned. Slots and rule methods go through the window and its data source as long
  // as the page lives, so the window has to outlive the page.
  TfrmProjekt& w_;
  TMemDataSource* src_;
  TDataTree* tree_ = nullptr;
  QTabWidget* pcZonen_ = nullptr;
  QWidget* tabCondition_ = nullptr;    // non-residential conditioning
  QWidget* tabConditionWG_ = nullptr;  // residential conditioning
  QWidget* tabRLT_ = nullptr;
  QWidget* tabEigenschaften_ = nullptr;
  QWidget* tabWarmwasser_ = nullptr;
  // Starts true so that the first showing builds the tree; BuildZonenTree sets it again when it is
  // called on a hidden page.
  bool dirty_ = true;
  // True while ZoneConditionChange runs, so that calls it triggers itself return at once.
  bool inCondition_ = false;
  QTimer repaintTimer_;
  // Conditioning
  TFeld<TDBLookupCombo> staticSystem_, airConditioning_, staticSystemWG_, ventilationTypeWG_, ventilationType_;
  TFeld<TDBEdit> typeUnconditioned_, din12831_, opTime_, nonOpTime_, adaptive_, sensor_, automation_;
  TFeld<TDBCheckBox> coolingDemandDep_, summer_, coolingOff_;
  TFeld<TDBEdit> typeUnconditionedWG_, opTimeWG_, ancZone_, ak_;
  TFeld<TDBCheckBox> calcWLAHeating_;
  TFeld<TDBEdit> rvContrib_;
  // Ventilation
  TFeld<TDBEdit> vzul_, nmechzul_, vabl_;
  TFeld<TDBLookupCombo> airZoneLink_;
  QLineEdit* edtnmech_ = nullptr;  // the default over an empty mechanical air change
  // Properties and hot water (non-residential)
  TFeld<TDBLookupCombo> nutzung_, nutzungWW_, dhwCovered_;
  TFeld<TDBCheckBox> niedrig_;
  // The standard profile of a residential zone, on its conditioning sheet
  TFeld<TDBLookupCombo> nutzungWG_;
  QLineEdit* cbedtV_ = nullptr;  // the net volume of a residential zone, read-only
};

// The order of building matters. All five sheets have to be in pcZonen_ before ApplyKind, which
// finds them by index and runs ZoneConditionChange over their controls. The slots that run the
// rule methods on changes of record, options or project kind are connected after that and so meet
// a complete page.
TZonenSeite::TZonenSeite(TfrmProjekt& w, QWidget* gridPage) : w_(w), src_(w.DataSource(kindZonen)) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Horizontal, this);
  l->addWidget(split);

  tree_ = new TDataTree(split);
  tree_->setObjectName(QStringLiteral("cxTreeListZonen"));
  tree_->SetImages(KonditionierungsSymbole());
  auto n1 = [](const QVariant& v) { return Format(QStringLiteral("%.1n"), {v.toDouble()}); };
  tree_->SetColumns({{QStringLiteral("tlBezeichnung"), QStringLiteral("Bezeichnung")},
                     {QStringLiteral("tlInfo"), QString()},
                     {QStringLiteral("tlVe"), QStringLiteral("Ve [m³]"), TDataTree::ckFloat, true, n1},
                     {QStringLiteral("tlV"), QStringLiteral("V [m³]"), TDataTree::ckFloat, true, n1},
                     {QStringLiteral("tlAngf"), QStringLiteral("Angf [m²]"), TDataTree::ckFloat, true, n1},
                     {QStringLiteral("tlAWohn"), QStringLiteral("AWohn [m²]"), TDataTree::ckFloat, true, n1},
                     {QStringLiteral("tlUserProfile"), QStringLiteral("Nutzungsprofil")},
                     {QStringLiteral("tlH"), QStringLiteral("H"), TDataTree::ckImage},
                     {QStringLiteral("tlTW"), QStringLiteral("TW"), TDataTree::ckImage},
                     {QStringLiteral("tlRLT"), QStringLiteral("RLT"), TDataTree::ckImage},
                     {QStringLiteral("tlK"), QStringLiteral("K"), TDataTree::ckImage},
                     {QStringLiteral("tlIsZone"), QStringLiteral("Z"), TDataTree::ckInteger, false}});
  for (int c : {int(tlH), int(tlTW), int(tlRLT), int(tlK)}) tree_->Tree()->setColumnWidth(c, 34);
  tree_->Tree()->setColumnWidth(tlBezeichnung, 200);
  // A node counts in the footer when its tlIsZone value is 1. Other nodes are listed but stay out
  // of the zone count and the sums, so a figure shown on a grouping node is not added on top of
  // those of its zones.
  tree_->SummaryFilter = [](const QTreeWidgetItem* n) { return TDataTree::Value(n, tlIsZone).toInt() == 1; };
  tree_->SetFooter(tlBezeichnung, TDataTree::skCount,
                   [](double v) { return FormatFloat(QStringLiteral("0\" Zonen\""), v); });
  for (int c : {int(tlVe), int(tlV)})
    tree_->SetFooter(c, TDataTree::skSum, [](double v) { return FormatFloat(QStringLiteral("0\" m³\""), v); });
  tree_->SetFooter(tlAngf, TDataTree::skSum, [](double v) { return FormatFloat(QStringLiteral("0\" m²\""), v); });
  // Makes the zone behind the focused node the current record, which in turn refreshes the sheets.
  // A node without a valid ID leaves the record where it is. Exceptions from Locate end here,
  // since Qt does not support throwing out of a slot; the selection then simply has no effect.
  connect(tree_, &TDataTree::FocusedNodeChanged, this, [this](QTreeWidgetItem* node) {
    const QVariant id = TDataTree::NodeData(node);
    TMemTable* t = src_ ? src_->DataSet() : nullptr;
    if (!id.isValid() || !t || !t->Active()) return;
    try {
      t->Locate(QStringLiteral("ID"), id);
    } catch (const std::exception&) {
    }
  });

  auto* right = new QWidget(split);
  auto* rl = new QVBoxLayout(right);
  rl->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  ZonenBefehle(w_, right, buttons);
  // Collapsing and expanding every node of the tree.
  for (auto [name, text, hint, expand] : {std::tuple{"cxButton9", "−", "Ansicht kollabieren", false},
                                          std::tuple{"cxButton8", "+", "Ansicht expandieren", true}}) {
    auto* b = new QPushButton(QString::fromUtf8(text), right);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setFixedWidth(28);
    // A plain copy, because a lambda in C++17 cannot portably capture a structured binding.
    const bool on = expand;
    connect(b, &QPushButton::clicked, this, [this, on] { on ? tree_->Tree()->expandAll() : tree_->Tree()->collapseAll(); });
    buttons->addWidget(b);
  }
  buttons->addStretch();
  rl->addLayout(buttons);
  auto* vsplit = new QSplitter(Qt::Vertical, right);
  // The splitter becomes the parent of the grid page, so from here on the page is destroyed
  // together with this widget.
  vsplit->addWidget(gridPage);
  auto* scroll = new QScrollArea(vsplit);
  scroll->setObjectName(QStringLiteral("cxScrollBoxZonen"));
  scroll->setWidgetResizable(true);
  auto* editor = new QWidget;
  auto* el = new QHBoxLayout(editor);
  pcZonen_ = new QTabWidget(editor);
  pcZonen_->setObjectName(QStringLiteral("pcZonen"));
  // The sheets of both kinds of building are built; the kind shows its own (it can change while
  // the window is open).
  tabCondition_ = KonditionierungTab(true);
  tabConditionWG_ = KonditionierungTab(false);
  tabRLT_ = RLTTab();
  tabEigenschaften_ = EigenschaftenTab();
  tabWarmwasser_ = WarmwasserTab();
  pcZonen_->addTab(tabCondition_, QStringLiteral("Konditionierung"));
  pcZonen_->addTab(tabEigenschaften_, QStringLiteral("Eigenschaften"));
  pcZonen_->addTab(tabRLT_, QStringLiteral("Konfiguration RLT"));
  pcZonen_->addTab(tabWarmwasser_, QStringLiteral("Warmwasserbedarf"));
  pcZonen_->addTab(tabConditionWG_, QStringLiteral("Konditionierung"));
  ApplyKind();
  el->addWidget(pcZonen_, 2);
  QWidget* mengen = MengenGruppe();
  el->addWidget(mengen, 1);
  PanelOhneQuerscrollen(editor);
  // The quantities stand under their captions: a form that wraps only its long rows gives the row
  // above a hidden one (the residential living area, the air-volume display) no height, and the air
  // volume of a non-residential zone could not be seen or typed.
  if (auto* form = qobject_cast<QFormLayout*>(mengen->layout())) form->setRowWrapPolicy(QFormLayout::WrapAllRows);
  scroll->setWidget(editor);
  vsplit->addWidget(scroll);
  rl->addWidget(vsplit, 1);
  // Both children already entered the splitter through their parent argument; adding them again
  // fixes the order, tree on the left and editor on the right. The stretch factors below go by
  // these positions and share extra width 2 to 3.
  split->addWidget(tree_);
  split->addWidget(right);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);

  // The tree follows every posted or deleted row of the building model.
  QList<TMemDataSource*> watched;
  // A kind for which the window has no data source is left out of the list instead of being
  // watched as null.
  for (int kind : {kindZonen, kindFlaechen, kindFenster, kindEnergie, kindRoom, kindBeleuchtung})
    if (TMemDataSource* s = w_.DataSource(kind)) watched << s;
  // On a hidden page the callback costs next to nothing, because BuildZonenTree then just sets
  // dirty_ and leaves the work to the next showing.
  new TTabellenWaechter(this, watched, [this] { BuildZonenTree(); });
  if (src_)
    connect(src_, &TMemDataSource::DataChanged, this, [this] {
      ZoneConditionChange();
      NutzungFreigabe();
      dbceZoneVolumenPropertiesChange();
    });
  // If there is no options page yet, nothing is connected here; ApplyModus looks the page up anew
  // whenever it runs, also on each showing.
  if (TOptionenSeite* o = OptionenSeiteOf(w_)) connect(o, &TOptionenSeite::WirkungChanged, this, [this] { ApplyModus(); });
  // The lists have to be emptied first, because FillProfile fills a combo only while it has no
  // items. ApplyKind follows to swap the sheets, and ApplyModus comes last because it refines the
  // visibility and enabling that ApplyKind leaves behind.
  connect(&w_, &TfrmProjekt::PrjModeChanged, this, [this] {
    // The usage profiles of the other kind of building.
    for (TDBLookupCombo* c : {nutzung_.Control, nutzungWW_.Control, nutzungWG_.Control})
      if (c) c->SetItems({});
    FillProfile();
    ApplyKind();
    ApplyModus();
  });

  // The first showing of the page repaints its tree once, shortly after.
  repaintTimer_.setInterval(75);
  // The timer repeats every 75 ms until the page is visible, then stops itself. It is stopped
  // before processEvents, as that call runs pending timers and could otherwise enter this slot
  // again. Handling the pending events first lets the layout settle before the tree is painted
  // directly.
  connect(&repaintTimer_, &QTimer::timeout, this, [this] {
    if (!isVisible()) return;
    repaintTimer_.stop();
    QApplication::processEvents();
    tree_->Tree()->viewport()->repaint();
  });
  repaintTimer_.start();
}

// Shows the sheets of the current kind of building. Air handling and hot water are hidden here for
// a residential building but not shown for a non-residential one: the first depends on the zone
// (ZoneConditionChange), the second on the kind of proof (ApplyModus).
void TZonenSeite::ApplyKind() {
  const bool nwg = w_.Zustand().PrjMode() == prjNWG;
  auto show = [this](QWidget* tab, bool on) { pcZonen_->setTabVisible(pcZonen_->indexOf(tab), on); };
  show(tabCondition_, nwg);
  show(tabConditionWG_, !nwg);
  show(tabEigenschaften_, nwg);
  if (!nwg) {
    show(tabRLT_, false);
    show(tabWarmwasser_, false);
  }
  // If the sheet in front has just been hidden, the conditioning sheet of the current kind takes
  // its place, as that one is visible for either kind.
  if (!pcZonen_->isTabVisible(pcZonen_->currentIndex())) pcZonen_->setCurrentWidget(nwg ? tabCondition_ : tabConditionWG_);
  NurSichtbareSeitenZaehlen(pcZonen_);
  ZoneConditionChange();
}

// Called once per kind; each call fills just the fields of its own kind. Both sheets stay alive,
// so object names that would otherwise occur twice carry the suffix "WG" on the residential one.
QWidget* TZonenSeite::KonditionierungTab(bool nwg) {
  auto* tab = new QWidget;
  tab->setObjectName(nwg ? QStringLiteral("TabSheetCondition") : QStringLiteral("TabSheetConditionWG"));
  auto* form = new QFormLayout(tab);
  if (nwg) {
    // Four entries, in step with the count 4 that ZoneConditionChange passes to Pos for this
    // field. A fifth entry needs that count raised too, or choosing it would read as -1, no
    // choice. The same holds for "AirConditioning" below.
    staticSystem_ = AddCombo(form, QStringLiteral("StaticSystem"), QStringLiteral("statische Heizung/Kühlung"), src_,
                             QStringLiteral("StaticSystem"),
                             Items({"keine Beheizung/Kühlung", "Zone wird nur beheizt", "Zone wird nur gekühlt",
                                    "Zone wird beheizt und gekühlt"}));
    airConditioning_ = AddCombo(form, QStringLiteral("AirConditioning"), QStringLiteral("Luftaufbereitung"), src_,
                                QStringLiteral("AirConditioning"),
                                Items({"keine Luftaufbereitung vorhanden", "einfache RLT mit ungeregeltem/ohne Wärmetauscher",
                                       "RLT mit temperaturgeregelter Aufbereitung, Heizung",
                                       "RLT mit temperaturgeregelter Aufbereitung, Heizung und Kühlung"}));
    typeUnconditioned_ = AddEdit(form, QStringLiteral("TypeUnconditioned"), QStringLiteral("Art der unkonditionierten Zone"),
                                 src_, QStringLiteral("TypeUnconditioned"));
    typeUnconditioned_.Control->setObjectName(QStringLiteral("dbcbTypeUnconditioned"));
    din12831_ = AddEdit(form, QStringLiteral("DIN12831Temp"), QStringLiteral("Innentemperatur DIN EN 12831 [°C]"), src_,
                        QStringLiteral("DIN12831InsideTemp"));
    opTime_ = AddEdit(form, QStringLiteral("OpTimeModus"), QStringLiteral("Betrieb Nutzungszeit"), src_, QStringLiteral("ModeOpTime"));
    nonOpTime_ = AddEdit(form, QStringLiteral("NonOpTimeModus"), QStringLiteral("Betrieb außerhalb der Nutzungszeit"), src_,
                         QStringLiteral("ModeNonOpTime"));
    coolingDemandDep_ = AddCheck(form, QStringLiteral("CoolingDemandDep"), QStringLiteral("Kühlung bedarfsabhängig"), src_,
                                 QStringLiteral("CoolingDemandDep"));
    summer_ = AddCheck(form, QStringLiteral("SummerHeatProtection"), QStringLiteral("sommerlicher Wärmeschutz eingehalten"),
                       src_, QStringLiteral("SommerWSOK"));
    coolingOff_ = AddCheck(form, QStringLiteral("CoolingOff"), QStringLiteral("Kühlung außerhalb der Nutzungszeit aus"), src_,
                           QStringLiteral("CoolingOff"));
    adaptive_ = AddEdit(form, QStringLiteral("AdaptiveTemperatureSetback"), QStringLiteral("adaptive Absenkung"), src_,
                        QStringLiteral("AdaptiveTemperatureSetback"));
    adaptive_.Label->setObjectName(QStringLiteral("lblAdaptiveTemp"));
    sensor_ = AddEdit(form, QStringLiteral("SensorType"), QStringLiteral("Sensorart"), src_, QStringLiteral("VentilationDemandSensor"));
    automation_ = AddEdit(form, QStringLiteral("AutomationClass"), QStringLiteral("Automatisierungsklasse"), src_,
                          QStringLiteral("AutomationClass"));
  } else {
    // Created without source and items: the binding follows below, and FillProfile supplies the
    // list once the library is open.
    nutzungWG_ = AddCombo(form, QStringLiteral("ZoneNutzungWG"), QStringLiteral("Nutzungsprofil"), nullptr, QString(), {});
    nutzungWG_.Control->setObjectName(QStringLiteral("dblcbNutzungWG"));
    nutzungWG_.Control->setToolTip(QStringLiteral("Standard-Nutzungsprofil DIN V 18599-10 der Wohnzone"));
    nutzungWG_.Control->Bind(src_, QStringLiteral("UserProfile"));
    // Works on the same field as the non-residential combo but offers just the values 0, 1 and 3.
    // Stored value and list position therefore differ: 3 is the third entry, at index 2.
    // ZoneConditionChange converts the value before it applies the residential rules.
    staticSystemWG_ = AddCombo(form, QStringLiteral("StaticSystemWG"), QStringLiteral("Beheizung/Kühlung"), src_,
                               QStringLiteral("StaticSystem"),
                               {{0, QStringLiteral("keine Beheizung/Kühlung")},
                                {1, QStringLiteral("Zone wird beheizt")},
                                {3, QStringLiteral("Zone wird beheizt und gekühlt")}});
    // The first number of each pair is what the record stores, not its place in the list: a stored
    // 4 is the first entry and a stored 3 the last. Reordering the list is harmless to saved
    // records, changing the numbers is not.
    ventilationTypeWG_ = AddCombo(form, QStringLiteral("VentilationTypeWG"), QStringLiteral("Wohnungslüftungsanlage"), src_,
                                  QStringLiteral("VentilationType"),
                                  {{4, QStringLiteral("keine WLA vorhanden")},
                                   {0, QStringLiteral("reine Abluftanlage")},
                                   {1, QStringLiteral("Zu-/Abluftanlage ohne Heizfunktion")},
                                   {2, QStringLiteral("Zu-/Abluftanlage mit Heizfunktion")},
                                   {3, QStringLiteral("reine Zuluftanlage")}});
    typeUnconditionedWG_ = AddEdit(form, QStringLiteral("TypeUnconditionedWG"), QStringLiteral("Art der unkonditionierten Zone"),
                                   src_, QStringLiteral("TypeUnconditioned"));
    typeUnconditionedWG_.Control->setObjectName(QStringLiteral("dbcbTypeUnconditionedWG"));
    opTimeWG_ = AddEdit(form, QStringLiteral("OpTimeModusWG"), QStringLiteral("Betrieb Nutzungszeit"), src_, QStringLiteral("ModeOpTime"));
    opTimeWG_.Control->setObjectName(QStringLiteral("dbcbOpTimeModusWG"));
    ancZone_ = AddEdit(form, QStringLiteral("AncZone"), QStringLiteral("gekühlte Fläche Anc [m²]"), src_, QStringLiteral("Anc"));
    ak_ = AddEdit(form, QStringLiteral("Ak"), QStringLiteral("Fläche Ak [m²]"), src_, QStringLiteral("Ak"));
    calcWLAHeating_ = AddCheck(form, QStringLiteral("CalcWLAHeating"), QStringLiteral("Deckung Luftheizung berechnen"), src_,
                               QStringLiteral("bCalculateContribution"));
    calcWLAHeating_.Label = new QLabel(QStringLiteral("Beitrag Luftheizung"), tab);
    calcWLAHeating_.Label->setObjectName(QStringLiteral("lblRVContrib"));
    // Inserting at rowCount - 1 puts the caption directly above the row added last. With nine rows
    // it takes index 8, and the check box moves on to 9.
    form->insertRow(form->rowCount() - 1, calcWLAHeating_.Label);
    // Whether the share can be typed depends on this box, so the rules run again when it is
    // toggled.
    connect(calcWLAHeating_.Control, &QCheckBox::toggled, this, [this] { ZoneConditionChange(); });
    // The share of the heating the ventilation system covers, while it is not calculated.
    rvContrib_ = AddEdit(form, QStringLiteral("RVContrib"), QStringLiteral("Anteil Luftheizung [%]"), src_, QStringLiteral("Vabl"));
    rvContrib_.Control->setObjectName(QStringLiteral("cxDBSpinEditRVContrib"));
  }
  for (auto* c : {staticSystem_.Control, airConditioning_.Control, staticSystemWG_.Control, ventilationTypeWG_.Control})
    if (c) connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { ZoneConditionChange(); });
  return tab;
}

QWidget* TZonenSeite::RLTTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheetRLT"));
  auto* form = new QFormLayout(tab);
  ventilationType_ = AddCombo(form, QStringLiteral("VentilationType"), QStringLiteral("Art der Anlage"), src_,
                              QStringLiteral("VentilationType"),
                              Items({"reine Zuluftanlage", "reine Abluftanlage", "Zu- und Abluftanlage"}));
  // Qt sends activated just for a choice made by the user. Values that change because another
  // record is loaded reach ZoneConditionChange through the DataChanged connection of the
  // constructor.
  connect(ventilationType_.Control, QOverload<int>::of(&QComboBox::activated), this, [this] { ZoneConditionChange(); });
  // The design supply and exhaust air flows, which the calculation takes. "Vmechmin" is a zone value
  // of old files that their conversion moves into the air-handling unit, "Vabl" the air-heating
  // share of a residential ventilation system.
  vzul_ = AddEdit(form, QStringLiteral("Vzul"), QStringLiteral("Zuluftvolumenstrom [m³/h]"), src_, QStringLiteral("VZULd"));
  {
    // The real edit and, over it while the field is empty, the default the calculation takes.
    auto* label = new QLabel(QStringLiteral("Luftwechsel Zuluft [1/h]"), tab);
    label->setObjectName(QStringLiteral("lblnmechzul"));
    auto* box = new QWidget(tab);
    auto* bl = new QHBoxLayout(box);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* edit = new TDBEdit(box);
    edit->setObjectName(QStringLiteral("dbedtnmechzul"));
    edit->Bind(src_, QStringLiteral("nmechzul"));
    edtnmech_ = new QLineEdit(box);
    edtnmech_->setObjectName(QStringLiteral("edtnmech"));
    edtnmech_->setReadOnly(true);
    edtnmech_->setToolTip(QStringLiteral("Vorgabewert; zum Eingeben eines eigenen Wertes anklicken"));
    // QLineEdit has no signal for a click, so the press that swaps the default for the real edit
    // is caught in eventFilter.
    edtnmech_->installEventFilter(this);
    bl->addWidget(edit);
    bl->addWidget(edtnmech_);
    form->addRow(label, box);
    // Pairs the caption with the real edit so that ZoneConditionChange can switch them like a
    // field made by AddEdit. The default is not part of the pair and copies the enabled state in
    // dbedtnmechExit.
    nmechzul_ = {label, edit};
    // Leaving the edit empty brings the default back; leaving it with a value keeps the edit.
    connect(edit, &TDBEdit::Left, this, [this] { dbedtnmechExit(); });
  }
  vabl_ = AddEdit(form, QStringLiteral("Vabl"), QStringLiteral("Abluftvolumenstrom [m³/h]"), src_, QStringLiteral("VABLd"));
  vabl_.Label->setObjectName(QStringLiteral("lblVAbl"));
  auto* link = new TDBLookupCombo(tab);
  link->setObjectName(QStringLiteral("dblcbAirZoneLink"));
  airZoneLink_ = {new QLabel(QStringLiteral("Luftüberströmung von Zone"), tab), link};
  airZoneLink_.Label->setObjectName(QStringLiteral("lblAirZoneLink"));
  link->Bind(src_, QStringLiteral("AirZoneLink"));
  form->addRow(airZoneLink_.Label, link);
  // The lookup table lives in the slot of the active variant, so the combo is pointed at it each
  // time the data set changes instead of once at building time. Without a slot the previous lookup
  // stays. With the combo as context the connection ends when it is destroyed.
  connect(src_, &TMemDataSource::DataSetChanged, link, [this, link] {
    if (TPrjTables2* s = w_.Zustand().Slots.Slot(w_.Zustand().AktiveVariante()))
      link->SetLookup(&s->ZonenLookup1, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
  });
  return tab;
}

QWidget* TZonenSeite::EigenschaftenTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheetEigenschaften"));
  auto* form = new QFormLayout(tab);
  nutzung_ = AddCombo(form, QStringLiteral("ZoneNutzung"), QStringLiteral("Nutzung"), nullptr, QString(), {});
  nutzung_.Control->setObjectName(QStringLiteral("dblcbNutzung"));
  nutzung_.Control->Bind(src_, QStringLiteral("UserProfile"));
  niedrig_ = AddCheck(form, QStringLiteral("NiedrigBeheizt"), QStringLiteral("niedrig beh. (17°C)"), src_, QStringLiteral("DIN"));
  niedrig_.Control->setObjectName(QStringLiteral("cxdbcbNiedrigBeheizt"));
  niedrig_.Control->setToolTip(QStringLiteral("niedrig beheizte Zone: Standardprofil mit 17 °C Solltemperatur"));
  // Not kept in a member, because none of the rule methods switches this combo.
  AddCombo(form, QStringLiteral("ZoneLocation"), QStringLiteral("Lage innerhalb des Gebäudes"), src_, QStringLiteral("Location"),
           {{0, QStringLiteral("außen")}, {1, QStringLiteral("außen, keine Fenster")}, {2, QStringLiteral("innen")}});
  return tab;
}

QWidget* TZonenSeite::WarmwasserTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheetWarmwasser"));
  auto* form = new QFormLayout(tab);
  nutzungWW_ = AddCombo(form, QStringLiteral("ZoneNutzungWW"), QStringLiteral("Nutzung Warmwasser"), nullptr, QString(), {});
  nutzungWW_.Control->setObjectName(QStringLiteral("dblcbNutzungWW"));
  nutzungWW_.Control->Bind(src_, QStringLiteral("DHWProfile"));
  AddEdit(form, QStringLiteral("DHWReferenceAerea"), QStringLiteral("Bezugsfläche Warmwasser [m²]"), src_,
          QStringLiteral("DHWReferenceAerea"));
  AddEdit(form, QStringLiteral("DHWMultiplier"), QStringLiteral("Multiplikator"), src_, QStringLiteral("DHWMultiplier"));
  auto* covered = new TDBLookupCombo(tab);
  covered->setObjectName(QStringLiteral("dblcbDHWIsCovered"));
  dhwCovered_ = {new QLabel(QStringLiteral("Warmwasser wird bereitgestellt von Zone"), tab), covered};
  covered->Bind(src_, QStringLiteral("DHWIsCoveredID"));
  form->addRow(dhwCovered_.Label, covered);
  // Same scheme as the air link on the ventilation sheet, but with the second lookup table of the
  // slot, so the two combos do not share one.
  connect(src_, &TMemDataSource::DataSetChanged, covered, [this, covered] {
    if (TPrjTables2* s = w_.Zustand().Slots.Slot(w_.Zustand().AktiveVariante()))
      covered->SetLookup(&s->ZonenLookup2, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
  });
  return tab;
}

// The library's usage profiles of the project's kind and the hot-water profiles, once the library
// is open.
void TZonenSeite::FillProfile() {
  if (!Data) return;
  const bool nwg = w_.Zustand().PrjMode() == prjNWG;
  // Collects pairs of ID and name by row index. A closed table or a missing ID or name column
  // gives an empty list. Without a filter column, or with an empty filter name as for the
  // hot-water profiles, all rows are taken.
  auto items = [](const TMemTable& t, const QString& filterField, bool filterValue) {
    QList<QPair<QVariant, QString>> list;
    const TMemField* id = t.Active() ? t.FindField(QStringLiteral("strObjectID")) : nullptr;
    const TMemField* name = t.Active() ? t.FindField(QStringLiteral("strName")) : nullptr;
    const TMemField* filter = filterField.isEmpty() || !t.Active() ? nullptr : t.FindField(filterField);
    if (!id || !name) return list;
    for (int r = 0; r < t.RecordCount(); ++r) {
      if (filter) {
        const QString v = t.RowValue(r, filter->Index()).toString();
        // "true" in any letter case and "1" count as set, everything else, also an empty value, as
        // not set. For filterValue true a row with "True" is kept and one with "0" skipped; for
        // false it is the other way round.
        const bool on = v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
        if (on != filterValue) continue;
      }
      list.append({t.RowValue(r, id->Index()), t.RowValue(r, name->Index()).toString()});
    }
    return list;
  };
  // Only an empty combo is filled, so the repeated calls from showEvent do not rebuild a list in
  // use. If the library table was still closed, the count stays 0 and the next showing tries
  // again.
  if (nutzung_.Control && nutzung_.Control->count() == 0) nutzung_.Control->SetItems(items(Data->tblUserProfiles, QStringLiteral("IsNWG"), nwg));
  if (nutzungWG_.Control && nutzungWG_.Control->count() == 0)
    nutzungWG_.Control->SetItems(items(Data->tblUserProfiles, QStringLiteral("IsNWG"), false));
  if (nutzungWW_.Control && nutzungWW_.Control->count() == 0) {
    // The entry for no hot-water demand is not a row of the library and is put in front of its
    // profiles.
    QList<QPair<QVariant, QString>> ww = {{NoDHWDemandProfile(), NoDHWDemandName()}};
    ww += items(Data->tblDHWProfiles, QString(), true);
    nutzungWW_.Control->SetItems(ww);
  }
}

QWidget* TZonenSeite::MengenGruppe() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  ZonenMengen(w_, form, src_);
  cbedtV_ = new QLineEdit(box);
  cbedtV_->setObjectName(QStringLiteral("cbedtV"));
  cbedtV_->setReadOnly(true);
  cbedtV_->setToolTip(QStringLiteral("Luftvolumen aus dem beheizten Volumen"));
  // The display takes the place of the air-volume edit while that is not entered per zone.
  if (auto* lv = box->findChild<QWidget*>(QStringLiteral("dbceZoneLVolumen"))) {
    int row = -1;
    QFormLayout::ItemRole role;
    // The read-only display goes into the row after the edit, so the two stand in the same place
    // when one of them is hidden: an edit in row 4 puts the display in row 5.
    form->getWidgetPosition(lv, &row, &role);
    form->insertRow(row + 1, QStringLiteral("Luftvolumen V [m³]"), cbedtV_);
  } else {
    form->addRow(QStringLiteral("Luftvolumen V [m³]"), cbedtV_);
  }
  return box;
}

// Applies what the options page worked out for the kind of proof. Without that page, or while its
// result is not marked as changed, the controls keep their state.
void TZonenSeite::ApplyModus() {
  TOptionenSeite* o = OptionenSeiteOf(w_);
  if (!o) return;
  const TModusWirkung& m = o->Wirkung();
  if (!m.Changed) return;
  const bool nwg = w_.Zustand().PrjMode() == prjNWG;
  pcZonen_->setVisible(m.ZoneTabs);
  // The proof alone cannot bring up the hot-water sheet; the building has to be non-residential as
  // well.
  pcZonen_->setTabVisible(pcZonen_->indexOf(tabWarmwasser_), nwg && m.WarmwasserTab);
  NurSichtbareSeitenZaehlen(pcZonen_);
  staticSystem_.SetEnabled(m.StaticSystem);
  staticSystemWG_.SetEnabled(m.StaticSystem);
  if (auto* b = w_.findChild<QWidget*>(QStringLiteral("btnUserProfile"))) b->setEnabled(m.UserProfileButton);
  // The operating modes of heating by the kind of proof; free calculations and certificates of
  // existing buildings follow the zone's conditioning below.
  opTime_.SetEnabled(m.Betriebsweise);
  nonOpTime_.SetEnabled(m.Betriebsweise);
  opTimeWG_.SetEnabled(m.Betriebsweise);
  // The zone's rules have to run after the general switches above, because they may override the
  // operating modes just set. In the other order the zone's own decision would be lost.
  ZoneConditionChange();
  NutzungFreigabe();
  dbceZoneVolumenPropertiesChange();
}

// Decides which usage combos can be changed for the current zone. The simplified procedure locks
// the non-residential usage and the low-heating box, but not the hot-water usage or the
// residential profile, which depend just on the zone's own flags.
void TZonenSeite::NutzungFreigabe() {
  const TMemTable* t = src_ ? src_->DataSet() : nullptr;
  // Without an open table, a record or the field the flag counts as not set, so such a case does
  // not lock a combo by itself.
  auto on = [t](const char* field) {
    const TMemField* f = t && t->Active() && !t->IsEmpty() ? t->FindField(QLatin1String(field)) : nullptr;
    return f && f->AsBoolean();
  };
  // A zone with its own profile, or the simplified procedure, takes no usage from the list.
  const bool frei = !on("UseUserProfile") && !w_.Zustand().Daten.Optionen.NWGVereinfacht;
  nutzung_.SetEnabled(frei);
  niedrig_.SetEnabled(frei);
  nutzungWW_.SetEnabled(!on("UseDHWProfile"));
  nutzungWG_.SetEnabled(!on("UseUserProfile"));
}

// Switches between the editable air volume and its read-only display; exactly one of them is meant
// for use. Non-residential zones are always typed, residential ones only if
// "CalcBuildingAirVolume" is not 0. For a residential project with 0 there the edit is locked and
// cbedtV_ appears.
void TZonenSeite::dbceZoneVolumenPropertiesChange() {
  if (!cbedtV_) return;
  TProjektZustand& z = w_.Zustand();
  const bool nwg = z.PrjMode() == prjNWG;
  const TMemTable& p2 = z.PTabellen.ProjektTabelle2;
  const TMemField* cb = p2.Active() && !p2.IsEmpty() ? p2.FindField(QStringLiteral("CalcBuildingAirVolume")) : nullptr;
  const bool perZone = cb && cb->AsInteger() != 0;
  // The air volume is typed per zone, or shown from the gross volume.
  if (auto* lv = findChild<TDBButtonEdit*>(QStringLiteral("dbceZoneLVolumen"))) {
    lv->Edit->Link.SetAllowed(nwg || perZone);
    lv->Button->setEnabled(nwg || perZone);
  }
  cbedtV_->setVisible(!(nwg || perZone));
  // Its caption goes with it, else the form shows "Luftvolumen V" twice, once without a value.
  if (auto* form = qobject_cast<QFormLayout*>(cbedtV_->parentWidget()->layout()))
    if (QWidget* caption = form->labelForField(cbedtV_)) caption->setVisible(!(nwg || perZone));
  // The text is worked out from the zone's "Volumen" and the number of storeys of the active
  // variant. If that throws, the display is emptied so that the figure of the previous zone does
  // not remain.
  try {
    const TMemTable* t = src_ ? src_->DataSet() : nullptr;
    const TMemField* v = t && t->Active() && !t->IsEmpty() ? t->FindField(QStringLiteral("Volumen")) : nullptr;
    cbedtV_->setText(v ? NettoVolumenAnzeige(nwg, perZone, AnzahlGeschosse(z.PTabellen, z.AktiveVariante()), v->AsFloat())
                       : QString());
  } catch (const std::exception&) {
    cbedtV_->clear();
  }
}

// Chooses between the real edit and the default laid over it, and refreshes the default's text. It
// runs when the edit is left and at the end of each ZoneConditionChange, hence also after a change
// of record.
void TZonenSeite::dbedtnmechExit() {
  if (!edtnmech_) return;
  const TMemTable* t = src_ ? src_->DataSet() : nullptr;
  try {
    const TMemField* n = t && t->Active() && !t->IsEmpty() ? t->FindField(QStringLiteral("nmechzul")) : nullptr;
    const TMemField* d = n ? t->FindField(QStringLiteral("bRVIsDemandDepending")) : nullptr;
    // The focus test keeps the real edit in place while the user is about to type in it: the field
    // is still null then, and a refresh in between would put the default back over it. Without a
    // record the result is false and the real edit shows.
    const bool empty = n && n->IsNull() && !nmechzul_.Control->hasFocus();
    edtnmech_->setVisible(empty);
    nmechzul_.Control->setVisible(!empty);
    // A non-residential zone's air handling (the only one this sheet shows) takes the outdoor air
    // of its use, a residential system its standard air change.
    TPrjTables2* s = w_.Zustand().Slots.Slot(w_.Zustand().AktiveVariante());
    // The non-residential default needs both the field and the slot of the active variant, whose
    // room table it is taken from; if one is missing, the text is empty.
    edtnmech_->setText(w_.Zustand().PrjMode() == prjNWG ? (n && s ? NmechVorgabeRLT(*t, s->CalcRoomTabelle) : QString())
                                                        : NmechVorgabe(d && d->AsBoolean()));
    edtnmech_->setEnabled(nmechzul_.Control->isEnabled());
  } catch (const std::exception&) {
  }
}

bool TZonenSeite::eventFilter(QObject* o, QEvent* e) {
  // A click on the default gives the real edit the focus.
  if (o == edtnmech_ && e->type() == QEvent::MouseButtonPress && edtnmech_->isEnabled()) {
    // The default is hidden and the edit shown before the focus is set, since a hidden widget
    // cannot take it. Returning true uses up the press, so it does not go on to the line edit that
    // has just disappeared. A disabled default is not opened by a click.
    edtnmech_->hide();
    nmechzul_.Control->show();
    nmechzul_.Control->setFocus();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

// Collects the project-wide inputs, has the tree computed from the tables of the active variant
// and fills the widget with the result. A variant without a slot gives an empty tree.
void TZonenSeite::BuildZonenTree() {
  if (!isVisible()) {
    dirty_ = true;
    return;
  }
  dirty_ = false;
  TProjektZustand& z = w_.Zustand();
  TPrjTables2* s = z.Slots.Slot(z.AktiveVariante());
  if (!s) {
    tree_->Clear();
    return;
  }
  TZonenBaumEingabe in;
  in.PrjMode = z.PrjMode();
  in.NWGVereinfacht = z.Daten.Optionen.NWGVereinfacht;
  in.NG = AnzahlGeschosse(z.PTabellen, z.AktiveVariante());
  const TMemTable& p2 = z.PTabellen.ProjektTabelle2;
  if (const TMemField* f = p2.Active() ? p2.FindField(QStringLiteral("CalcBuildingAirVolume")) : nullptr)
    in.CalcBuildingAirVolume = p2.RecordCount() > 0 && p2.RowValue(0, f->Index()).toInt() != 0;
  // Falls back to the ID itself when the library is closed or has no name for it, so a zone with
  // an unknown profile still shows something to identify it by.
  in.ProfilName = [](const QString& id) -> QString {
    if (!Data || !Data->tblUserProfiles.Active()) return id;
    const QVariant name = Data->tblUserProfiles.Lookup(QStringLiteral("strObjectID"), {id}, QStringLiteral("strName"));
    return name.isValid() && !name.isNull() ? name.toString() : id;
  };
  // Qt stacks override cursors, so each set needs its restore. The catch block restores it and
  // passes the exception on; otherwise the wait cursor would stay for the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The leading :: calls the free function; the member of the same name would hide it.
    // Afterwards the top level is expanded, so the nodes directly below it are visible after each
    // rebuild.
    FillTree(*tree_, ::BuildZonenTree(*s, in));
    for (int i = 0; i < tree_->Tree()->topLevelItemCount(); ++i) tree_->Tree()->topLevelItem(i)->setExpanded(true);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
}

// Gathers the zone's choices into wahl, lets the free function of the same name decide, and
// carries its answer over to the controls. The rules themselves are not here: this method just
// reads the record and switches widgets.
void TZonenSeite::ZoneConditionChange() {
  // Enabling and hiding controls moves the focus, which posts edits and comes back here.
  if (inCondition_) return;
  inCondition_ = true;
  // Resets the flag on every way out, also when an exception leaves the method; a flag left true
  // would turn all later calls into no-ops.
  struct TReset {
    bool& b;
    ~TReset() { b = false; }
  } reset{inCondition_};
  TProjektZustand& z = w_.Zustand();
  TMemTable* t = src_ ? src_->DataSet() : nullptr;
  // Noted before anything is switched, because Qt moves the focus away from a control that gets
  // disabled or hidden. The end of the method uses it to put the focus back.
  QWidget* active = QApplication::focusWidget();
  TZonenWahl wahl;
  wahl.PrjMode = z.PrjMode();
  wahl.Modus = z.Daten.Modus;
  wahl.StaticSystem = Pos(t, "StaticSystem", 4);
  wahl.AirConditioning = Pos(t, "AirConditioning", 4);
  wahl.VentilationType = Pos(t, "VentilationType", 3);
  // Both fields are read a second time for the residential lists. "VentilationType" has five
  // values there instead of three, so a stored 4 is -1 for the non-residential rules but valid
  // here. A missing choice stays -1 and is not converted.
  const int st = Pos(t, "StaticSystem", 4), vt = Pos(t, "VentilationType", 5);
  wahl.StaticSystemWG = st < 0 ? -1 : StaticSystemWGPosition(st);
  wahl.VentilationTypeWG = vt < 0 ? -1 : VentilationTypeWGPosition(vt);
  if (t && t->Active() && !t->IsEmpty())
    if (const TMemField* f = t->FindField(QStringLiteral("bCalculateContribution"))) wahl.CalcWLAHeating = f->AsBoolean();
  const TZonenFreigabe f = ::ZoneConditionChange(wahl);

  typeUnconditioned_.SetEnabled(f.TypeUnconditioned);
  din12831_.SetEnabled(f.Conditioned);
  // The operating modes are touched only when the rules make a statement about them; otherwise the
  // state set by ApplyModus stands. The residential mode further down is handled in the same way.
  if (f.OpTimeModesSet) {
    opTime_.SetEnabled(f.Conditioned);
    nonOpTime_.SetEnabled(f.Conditioned);
  }
  for (auto* c : {&coolingDemandDep_, &summer_, &coolingOff_}) c->SetEnabled(f.Conditioned);
  for (auto* e : {&adaptive_, &sensor_, &automation_}) e->SetEnabled(f.Conditioned);
  const int rlt = pcZonen_->indexOf(tabRLT_);
  // Hiding the sheet in front makes Qt choose another one by itself, so the change to the
  // conditioning sheet comes after this line.
  pcZonen_->setTabVisible(rlt, f.TabRLTVisible);
  NurSichtbareSeitenZaehlen(pcZonen_);
  if (f.SwitchToCondition) pcZonen_->setCurrentWidget(tabCondition_);
  vzul_.SetEnabled(f.Zuluft);
  nmechzul_.SetEnabled(f.Zuluft);
  vabl_.SetEnabled(f.Abluft);
  airZoneLink_.SetEnabled(f.AirZoneLink);
  // The caption depends on the zone's choices and is replaced only while the link can be used; a
  // locked link keeps its last caption.
  if (f.AirZoneLink) airZoneLink_.Label->setText(f.AirZoneLinkCaption);
  typeUnconditionedWG_.SetEnabled(f.TypeUnconditionedWG);
  if (f.OpTimeModusWGSet) opTimeWG_.SetEnabled(f.OpTimeModusWG);
  ancZone_.SetEnabled(f.AncZone);
  ak_.SetEnabled(f.Ak);
  if (calcWLAHeating_.Label) calcWLAHeating_.Label->setEnabled(f.RVContrib);
  if (calcWLAHeating_.Control) calcWLAHeating_.Control->Link.SetAllowed(f.CalcWLAHeating);
  rvContrib_.SetEnabled(f.RVContribSpin);
  // Has to follow the switching of nmechzul_, as it copies the enabled state of the real edit to
  // the default.
  dbedtnmechExit();
  // Gives the focus back to the control that had it, but only on the ventilation sheet and if that
  // control is still visible. Someone typing air flows there is thus not thrown out of the field
  // by a refresh.
  if (pcZonen_->currentWidget() == tabRLT_ && active && active->isVisible() && QApplication::focusWidget() != active)
    active->setFocus();
}

}  // namespace

// The page comes back without a parent, so the caller has to put it into a layout or delete it;
// the grid page passed in then belongs to it.
QWidget* ZonenSeite(TfrmProjekt& w, QWidget* gridPage) { return new TZonenSeite(w, gridPage); }
