#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/options/OptionenSeite.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/SpreadsheetAufruf.h"
#include "app/project/ZonenSeite.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/ZonenSteuerung.h"
#include "project/state/TabellenRegeln.h"
#include "kernel/model/KernelBuilding.h"
#include "shared/NumberFormat.h"

namespace {

// A list whose items are refreshed when it opens and which reports opening and closing.
class TPopupCombo : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> OnPopup, OnCloseUp;
  void showPopup() override {
    if (OnPopup) OnPopup();
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (OnCloseUp) OnCloseUp();
  }
};

class TPopupLookup : public TDBLookupCombo {
public:
  using TDBLookupCombo::TDBLookupCombo;
  std::function<void()> OnPopup, OnCloseUp;
  void showPopup() override {
    if (OnPopup) OnPopup();
    TDBLookupCombo::showPopup();
  }
  void hidePopup() override {
    TDBLookupCombo::hidePopup();
    if (OnCloseUp) OnCloseUp();
  }
};

const QString kKein = QStringLiteral("(kein)");

class TBeleuchtungSeite : public QWidget {
public:
  TBeleuchtungSeite(TfrmProjekt& w, QWidget* gridPage);

protected:
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    ApplyModus();
    BuildBeleuchtungTree();
    ShowEm();
  }

private:
  void BuildBeleuchtungTree();
  void ZFilterDropDown();
  void ZFilterChange();
  void OperationModeChange(bool force);
  void ArtificialLightingModeChange();
  void ZoneRoomValueChanged();
  // "Wartungsfaktor" is entered for free calculations only.
  void ApplyModus();
  // The maintained illuminance the calculation took for the current area.
  void ShowEm();
  void TabelleAfterPost(TMemTable& t, int id);
  TPrjTables2* Slot() const { return w_.Zustand().Slots.Slot(w_.Zustand().AktiveVariante()); }
  int FilterZone() const;

  TfrmProjekt& w_;
  TMemDataSource* src_;
  TDataTree* tree_ = nullptr;
  TPopupCombo* filter_ = nullptr;
  QSplitter* split_ = nullptr;
  QScrollArea* panel_ = nullptr;
  TFeld<TDBLookupCombo> operationMode_, artificial_, lampType_, lightingType_, lampReading_;
  TFeld<TDBEdit> atl_, hR_, hBr_, hSt_, flaeche_, pExtern_;
  QLabel* atl2_ = nullptr;
  QLabel* hR2_ = nullptr;
  QLabel* hBr2_ = nullptr;
  QLabel* hSt2_ = nullptr;
  QLabel* pExtern2_ = nullptr;
  QLabel* lblZoneRoom_ = nullptr;
  TPopupLookup* zoneRoom_ = nullptr;
  QLineEdit* flaecheRoom_ = nullptr;
  QLineEdit* edtEM_ = nullptr;
  TDBButtonEdit* flaecheBox_ = nullptr;
  QLabel* lblWF_ = nullptr;
  QComboBox* wf_ = nullptr;
  TDBEdit* wfEdit_ = nullptr;
  int lastMode_ = -2;
  void* lastSlot_ = nullptr;
};

// The index part of a symbol ("a" with "TL" below) beside the field's caption, in the caption's
// place of the field's row.
QLabel* Index(QFormLayout* form, QLabel* caption, QWidget* field, const QString& name, const QString& text) {
  auto* box = new QWidget(form->parentWidget());
  auto* bl = new QHBoxLayout(box);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->setSpacing(0);
  auto* l = new QLabel(text, box);
  l->setObjectName(name);
  QFont small = l->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  l->setFont(small);
  l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  int row = -1;
  QFormLayout::ItemRole role;
  form->getWidgetPosition(field, &row, &role);
  form->removeWidget(caption);
  caption->setParent(box);
  bl->addWidget(caption);
  bl->addWidget(l, 0, Qt::AlignBottom);
  bl->addStretch();
  form->setWidget(row, QFormLayout::LabelRole, box);
  return l;
}

// The caption with its index shows and hides with its field.
void ShowIndex(QLabel* index, bool on) {
  index->setVisible(on);
  index->parentWidget()->setVisible(on);
}

TBeleuchtungSeite::TBeleuchtungSeite(TfrmProjekt& w, QWidget* gridPage) : w_(w), src_(w.DataSource(kindBeleuchtung)) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  split_ = new QSplitter(Qt::Horizontal, this);
  split_->setObjectName(QStringLiteral("cxSplitter5"));
  l->addWidget(split_);

  auto* left = new QWidget(split_);
  auto* ll = new QVBoxLayout(left);
  ll->setContentsMargins(0, 0, 0, 0);
  auto* fl = new QHBoxLayout;
  fl->addWidget(new QLabel(QStringLiteral("Filter Zone"), left));
  filter_ = new TPopupCombo(left);
  filter_->setObjectName(QStringLiteral("cbFilterBeleuchtung"));
  filter_->addItem(kKein);
  filter_->OnPopup = [this] { ZFilterDropDown(); };
  connect(filter_, &QComboBox::currentTextChanged, this, [this] { ZFilterChange(); });
  fl->addWidget(filter_, 1);
  ll->addLayout(fl);
  tree_ = new TDataTree(left);
  tree_->setObjectName(QStringLiteral("treeBeleuchtung"));
  tree_->SetColumns({{QStringLiteral("tlLightBezeichnung"), QStringLiteral("Bezeichnung")},
                     {QStringLiteral("tlLightOri"), QStringLiteral("Ausrichtung")},
                     {QStringLiteral("tlLightFlaeche"), QStringLiteral("Fläche")},
                     {QStringLiteral("tlLightID"), QStringLiteral("ID"), TDataTree::ckInteger, false},
                     {QStringLiteral("tlLightIntTyp"), QStringLiteral("Typ"), TDataTree::ckInteger, false}});
  tree_->Tree()->setColumnWidth(tlLightBezeichnung, 220);
  tree_->SetShowRoot(false);
  tree_->CellTextColor = [this](const QTreeWidgetItem* n, int) {
    return TDataTree::Value(n, tlLightIntTyp).toInt() != lkBauteil ? palette().color(QPalette::Disabled, QPalette::Text)
                                                                    : QColor();
  };
  connect(tree_, &TDataTree::FocusedNodeChanged, this, [this](QTreeWidgetItem* node) {
    const QVariant id = TDataTree::NodeData(node);
    TMemTable* t = src_ ? src_->DataSet() : nullptr;
    if (!id.isValid() || !t || !t->Active()) return;
    try {
      t->Locate(QStringLiteral("ID"), id);
    } catch (const std::exception&) {
    }
  });
  connect(tree_, &TDataTree::NodeDoubleClicked, this, [this](QTreeWidgetItem* node) {
    // A narrow edit panel is opened to show the area's record; a wide one offers the area's
    // elements for assignment.
    if (panel_->width() <= 445) {
      QList<int> sizes = split_->sizes();
      if (sizes.size() == 2) split_->setSizes({sizes[0] / 2, sizes[1] + sizes[0] / 2});
      return;
    }
    if (!node || TDataTree::Value(node, tlLightIntTyp).toInt() != lkBereich) return;
    Guarded([this] { btnBeleuchtungZuordClick(w_); });
  });
  ll->addWidget(tree_, 1);

  auto* right = new QSplitter(Qt::Vertical, split_);
  right->addWidget(gridPage);
  panel_ = new QScrollArea(right);
  panel_->setObjectName(QStringLiteral("cxScrollBoxBeleuchtung"));
  panel_->setWidgetResizable(true);
  auto* editor = new QWidget;
  auto* form = new QFormLayout(editor);
  {
    auto* name = new TDBEdit(editor);
    name->setObjectName(QStringLiteral("dbedtBeleuchtung"));
    name->Bind(src_, QStringLiteral("Bezeichnung"));
    form->addRow(QStringLiteral("Bezeichnung"), name);
  }
  operationMode_ = AddCombo(form, QStringLiteral("OperationMode"), QStringLiteral("Berechnungs&modus"), src_,
                            QStringLiteral("OperationMode"),
                            Items({"Näherung Fensterband", "Näherung Einzelfenster", "rechteckiger Typraum", "raumweise Berechnung"}));
  operationMode_.Label->setBuddy(operationMode_.Control);
  connect(operationMode_.Control, QOverload<int>::of(&QComboBox::activated), this, [this] {
    // The mode is posted at once.
    if (TMemTable* t = src_->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) {
      try {
        t->Post();
      } catch (const std::exception&) {
      }
    }
    OperationModeChange(true);
  });
  lblZoneRoom_ = new QLabel(QStringLiteral("Zone"), editor);
  lblZoneRoom_->setObjectName(QStringLiteral("lblZoneRoom"));
  zoneRoom_ = new TPopupLookup(editor);
  zoneRoom_->setObjectName(QStringLiteral("dblcbBeleuchtungZoneRoom"));
  form->addRow(lblZoneRoom_, zoneRoom_);
  zoneRoom_->OnPopup = [this] {
    if (lastMode_ != 3) return;
    if (TPrjTables2* s = Slot()) {
      // Only rooms whose elements come from their drawing can be chosen.
      s->RoomLookup.SetFilter(QStringLiteral("UseConstructions=1"));
      s->RoomLookup.SetFiltered(true);
      zoneRoom_->Reload();
    }
  };
  zoneRoom_->OnCloseUp = [this] {
    if (TPrjTables2* s = Slot(); s && s->RoomLookup.Filtered()) {
      s->RoomLookup.SetFiltered(false);
      zoneRoom_->Reload();
    }
  };
  connect(zoneRoom_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (TMemTable* t = src_->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) {
      try {
        t->Post();
      } catch (const std::exception&) {
      }
    }
    ZoneRoomValueChanged();
  });
  {
    // The area with its calculation table.
    auto* label = new QLabel(QStringLiteral("Fläche [m²]"), editor);
    flaecheBox_ = new TDBButtonEdit(editor);
    flaecheBox_->setObjectName(QStringLiteral("dbceBeleuchtungFlaeche"));
    flaecheBox_->Edit->Bind(src_, QStringLiteral("Flaeche"));
    flaecheBox_->Button->setText(QStringLiteral("..."));
    form->addRow(label, flaecheBox_);
    flaeche_ = {label, flaecheBox_->Edit};
    connect(flaecheBox_->Button, &QPushButton::clicked, this, [this, label] {
      try {
        CallSpreadsheet(w_, src_,
                        {QStringLiteral("Flaeche"), QStringLiteral("FMemo"), QStringLiteral("MemoUsed"), 1,
                         QStringLiteral("Flächenberechnung Beleuchtungsbereich "), QStringLiteral("Bezeichnung")},
                        label);
        if (TMemTable* t = src_->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
      } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
      }
    });
    connect(src_, &TMemDataSource::DataChanged, label, [this, label] {
      TMemTable* t = src_->DataSet();
      const TMemField* used = t && t->Active() && !t->IsEmpty() ? t->FindField(QStringLiteral("MemoUsed")) : nullptr;
      ColorMengenLabel(label, used && used->AsBoolean());
    });
  }
  flaecheRoom_ = new QLineEdit(editor);
  flaecheRoom_->setObjectName(QStringLiteral("edtBeleuchtungFlaecheRoom"));
  flaecheRoom_->setReadOnly(true);
  form->addRow(flaecheRoom_);
  auto indexed = [&](TFeld<TDBEdit>& f, QLabel*& index, const char* name, const char* caption, const char* idx,
                     const char* field) {
    f = AddEdit(form, QLatin1String(name), QString::fromUtf8(caption), src_, QLatin1String(field));
    f.Label->setObjectName(QStringLiteral("lbl") + QLatin1String(name) + QStringLiteral("1"));
    index = Index(form, f.Label, f.Control, QStringLiteral("lbl") + QLatin1String(name) + QStringLiteral("2"),
                  QString::fromUtf8(idx));
  };
  indexed(atl_, atl2_, "ATL", "Tiefe a", "TL [m]", "ATL");
  indexed(hR_, hR2_, "hR", "Raumhöhe h", "R [m]", "hR");
  indexed(hBr_, hBr2_, "hBr", "Brüstungshöhe h", "Br [m]", "hBr");
  indexed(hSt_, hSt2_, "hSt", "Sturzhöhe h", "St [m]", "hSt");
  artificial_ = AddCombo(form, QStringLiteral("ArtificialLightingMode"), QStringLiteral("Berechnung Bewertungsleistung"), src_,
                         QStringLiteral("ArtificialLightingMode"),
                         {{1, QStringLiteral("Tabellenverfahren")},
                          {0, QStringLiteral("externe Fachplanung")},
                          {3, QStringLiteral("Bestandsleuchten")}});
  connect(artificial_.Control, QOverload<int>::of(&QComboBox::activated), this, [this] { ArtificialLightingModeChange(); });
  pExtern_ = AddEdit(form, QStringLiteral("PExtern"), QStringLiteral("Bewertungsleistung p"), src_, QStringLiteral("PExtern"));
  pExtern2_ = Index(form, pExtern_.Label, pExtern_.Control, QStringLiteral("lblPExtern2"), QStringLiteral("ext"));
  lampType_ = AddCombo(form, QStringLiteral("LampType"), QStringLiteral("Lampenart Kunstlicht"), src_, QStringLiteral("Lamp"),
                       Items({"Glühlampen", "Halogenglühlampen", "Leuchtstofflampen stabförmig, konventionelles Vorschaltgerät",
                              "Leuchtstofflampen stabförmig, verlustarmes Vorschaltgerät",
                              "Leuchtstofflampen stabförmig, elektronisches Vorschaltgerät",
                              "Leuchtstofflampen kompakt, konventionelles externes Vorschaltgerät",
                              "Leuchtstofflampen kompakt, verlustarmes externes Vorschaltgerät",
                              "Leuchtstofflampen kompakt, elektronisches externes Vorschaltgerät",
                              "Metallhalogendampf-Hochdrucklampen", "Natriumdampf-Hochdrucklampen",
                              "Quecksilberdampf-Hochdrucklampen", "Leuchtstofflampen kompakt, integriertes Vorschaltgerät",
                              "Metallhalogendampf-Hochdrucklampen, elektronisches Vorschaltgerät",
                              "LED-Lampen (kolbenförmig) in Retrofit-Bauart", "LED-Lampen in LED-Leuchten",
                              "LED-Lampen (stabförmig) in Retrofit-Bauart", "LED-Lampen in LED-Leuchten als Lichtbänder"}));
  lightingType_ = AddCombo(form, QStringLiteral("LightingType"), QStringLiteral("Beleuchtungsart Kunstlicht"), src_,
                           QStringLiteral("Lighting"), Items({"direkt", "direkt/indirekt", "indirekt"}));
  lampReading_ = AddCombo(form, QStringLiteral("LampReading"), QStringLiteral("Art der bestehenden Leuchten"), src_,
                          QStringLiteral("LampType"),
                          Items({"Niedervolt-Halogenlampen mit Transformator", "Leuchtstofflampen (stabförmig oder kompakt) mit EVG",
                                 "Leuchtstofflampen (stabförmig oder kompakt) mit KVG", "Metallhalogendampf-Hochdrucklampen mit KVG",
                                 "Natriumdampf-Hochdrucklampen mit KVG", "Quecksilberdampf-Hochdrucklampe mit KVG",
                                 "Lampen ohne Zuschlag zur Leistungsaufnahme"}));
  {
    // The maintenance factor: typed, or one of the reference values of lighting design (0,8 for
    // short use or little soiling, 0,67 otherwise).
    lblWF_ = new QLabel(QStringLiteral("Wartungsfaktor"), editor);
    lblWF_->setObjectName(QStringLiteral("lblWartungsfaktor"));
    wf_ = new QComboBox(editor);
    wf_->setObjectName(QStringLiteral("dbcbWartungsfaktor"));
    wf_->setEditable(true);
    wf_->setInsertPolicy(QComboBox::NoInsert);
    wf_->addItems({QStringLiteral("0,8"), QStringLiteral("0,67")});
    wfEdit_ = new TDBEdit(wf_);
    wfEdit_->setObjectName(QStringLiteral("dbedtWartungsfaktor"));
    wf_->setLineEdit(wfEdit_);
    wf_->setCurrentIndex(-1);
    wfEdit_->Bind(src_, QStringLiteral("fWF"));
    form->addRow(lblWF_, wf_);
    connect(wf_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
      if (i < 0 || !wfEdit_->Link.Write(wf_->itemText(i))) return;
      if (TMemTable* t = src_->DataSet(); t && (t->State() == dsEdit || t->State() == dsInsert)) {
        try {
          t->Post();
        } catch (const std::exception&) {
        }
      }
    });
  }
  edtEM_ = new QLineEdit(editor);
  edtEM_->setObjectName(QStringLiteral("edtEM"));
  edtEM_->setReadOnly(true);
  edtEM_->setToolTip(QStringLiteral("Wartungswert der Beleuchtungsstärke aus der Berechnung"));
  form->addRow(QStringLiteral("Wartungswert Beleuchtungsstärke Em [lx]"), edtEM_);
  panel_->setWidget(editor);
  right->addWidget(panel_);
  split_->addWidget(left);
  split_->addWidget(right);
  split_->setStretchFactor(0, 2);
  split_->setStretchFactor(1, 3);

  QList<TMemDataSource*> watched;
  for (int kind : {kindBeleuchtung, kindFlaechen, kindZonen, kindRoom})
    if (TMemDataSource* s = w_.DataSource(kind)) watched << s;
  new TTabellenWaechter(this, watched, [this] {
    if (isVisible()) BuildBeleuchtungTree();
  });
  if (TOptionenSeite* o = OptionenSeiteOf(w_)) connect(o, &TOptionenSeite::WirkungChanged, this, [this] { ApplyModus(); });
  connect(src_, &TMemDataSource::DataChanged, this, [this] {
    OperationModeChange(false);
    ArtificialLightingModeChange();
    ZoneRoomValueChanged();
    ShowEm();
  });
  auto afterPost = w_.Regeln().AfterPostPage;
  w_.Regeln().AfterPostPage = [this, afterPost](TMemTable& t, int id) {
    if (afterPost) afterPost(t, id);
    if (&t == src_->DataSet()) TabelleAfterPost(t, id);
  };
}

void TBeleuchtungSeite::TabelleAfterPost(TMemTable& t, int id) {
  // An area moved to another zone than the filter's would vanish: the filter is lifted. The posted
  // row is read through the calculation copy, since the filtered table may no longer show it.
  TPrjTables2* s = Slot();
  QString own = QStringLiteral("Zone=");
  if (s && s->CalcBeleuchtungTabelle.Locate(QStringLiteral("ID"), id))
    if (const TMemField* zone = s->CalcBeleuchtungTabelle.FindField(QStringLiteral("Zone")); zone && !zone->IsNull())
      own += QString::number(zone->AsInteger());
  if (t.Filtered() && t.Filter() != own) {
    {
      const QSignalBlocker block(filter_);
      filter_->setCurrentIndex(0);
    }
    ZFilterChange();
    // Once the post has ended and the grid shows the whole table again.
    QTimer::singleShot(0, this, [this, id] {
      if (TMemTable* x = src_->DataSet(); x && x->Active()) LocateByID(id, *x);
    });
  } else if (isVisible()) {
    BuildBeleuchtungTree();
  }
  ShowEm();
}

void TBeleuchtungSeite::ShowEm() {
  TMemTable* t = src_ ? src_->DataSet() : nullptr;
  TPrjTables2* s = Slot();
  if (!isVisible() || !t || !s || t != &s->BeleuchtungTabelle || !t->Active() || t->IsEmpty() || t->State() != dsBrowse) return;
  // Any failure on the way leaves the display as it was.
  try {
    const int v = w_.Zustand().AktiveVariante();
    const kernel::TDIN18599Building* b = v >= 0 && v < TCalcStores::kSlots ? w_.Stores().m_Building[size_t(v)].get() : nullptr;
    if (!b) return;
    const kernel::TKernelObjectPtr z = b->FindZone(QStringLiteral("z_") + t->FieldByName(QStringLiteral("Zone")).AsString());
    const kernel::TKernelObjectPtr ld =
        z ? z->Find(QStringLiteral("ld_"), QStringLiteral("ld_") + t->FieldByName(QStringLiteral("ID")).AsString()) : nullptr;
    if (!ld || !ld->HasSub(QStringLiteral("Results"))) return;
    edtEM_->setText(Format(QStringLiteral("%.0f"), {double(ld->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fE_m")))}));
  } catch (const std::exception&) {
  }
}

void TBeleuchtungSeite::ApplyModus() {
  TOptionenSeite* o = OptionenSeiteOf(w_);
  if (!o || !o->Wirkung().Changed) return;
  const bool on = o->Wirkung().Wartungsfaktor;
  lblWF_->setEnabled(on);
  wf_->setEnabled(on);
  wfEdit_->Link.SetAllowed(on);
}

int TBeleuchtungSeite::FilterZone() const {
  TPrjTables2* s = Slot();
  const QString text = filter_->currentText();
  if (!s || text.isEmpty() || text == kKein) return 0;
  const QVariant id = s->ZonenLookup1.Lookup(QStringLiteral("Bezeichnung"), {text}, QStringLiteral("ID"));
  return id.isValid() && !id.isNull() ? id.toInt() : 0;
}

void TBeleuchtungSeite::BuildBeleuchtungTree() {
  TPrjTables2* s = Slot();
  if (!s) {
    tree_->Clear();
    return;
  }
  FillTree(*tree_, ::BuildBeleuchtungTree(*s, FilterZone()));
  tree_->ExpandAll();
}

void TBeleuchtungSeite::ZFilterDropDown() {
  TPrjTables2* s = Slot();
  QSignalBlocker block(filter_);
  const QString current = filter_->currentText();
  filter_->clear();
  filter_->addItem(kKein);
  if (s && s->ZonenLookup1.Active()) {
    const TMemField& f = s->ZonenLookup1.FieldByName(QStringLiteral("Bezeichnung"));
    for (int r = 0; r < s->ZonenLookup1.RecordCount(); ++r) filter_->addItem(s->ZonenLookup1.RowValue(r, f.Index()).toString());
  }
  filter_->setCurrentIndex(std::max(0, filter_->findText(current)));
}

void TBeleuchtungSeite::ZFilterChange() {
  TMemTable* t = src_ ? src_->DataSet() : nullptr;
  if (!t || !t->Active()) return;
  const int zone = FilterZone();
  try {
    t->SetFiltered(false);
    if (zone > 0) {
      t->SetFilter(QStringLiteral("Zone=") + QString::number(zone));
      t->SetFiltered(true);
    } else {
      t->SetFilter(QString());
    }
  } catch (const std::exception&) {
  }
  if (isVisible()) BuildBeleuchtungTree();
}

void TBeleuchtungSeite::OperationModeChange(bool force) {
  const int pos = operationMode_.Control->currentIndex();
  TPrjTables2* s = Slot();
  if (!force && pos == lastMode_ && s == lastSlot_) return;
  lastMode_ = pos;
  lastSlot_ = s;
  const TLichtModusFreigabe f = ::OperationModeChange(pos);
  zoneRoom_->setEnabled(false);
  zoneRoom_->Bind(nullptr, QString());
  atl_.SetVisible(f.Tiefe);
  ShowIndex(atl2_, f.Tiefe);
  hR_.SetVisible(f.Raumhoehe);
  ShowIndex(hR2_, f.Raumhoehe);
  for (auto* e : {&hBr_, &hSt_}) e->SetVisible(f.SturzBruestung);
  ShowIndex(hBr2_, f.SturzBruestung);
  ShowIndex(hSt2_, f.SturzBruestung);
  flaeche_.SetVisible(f.Flaeche);
  flaecheBox_->setVisible(f.Flaeche);
  flaecheRoom_->setVisible(!f.Flaeche);
  if (s) {
    if (f.RaumLookup) {
      lblZoneRoom_->setText(QStringLiteral("Raum"));
      zoneRoom_->SetLookup(&s->RoomLookup, QStringLiteral("ID"), QStringLiteral("Bauteilname"));
      zoneRoom_->Bind(src_, QStringLiteral("RoomID"));
    } else {
      lblZoneRoom_->setText(QStringLiteral("Zone"));
      zoneRoom_->SetLookup(&s->ZonenLookup1, QStringLiteral("ID"), QStringLiteral("Bezeichnung"));
      zoneRoom_->Bind(src_, QStringLiteral("Zone"));
    }
  }
  zoneRoom_->setEnabled(true);
  ZoneRoomValueChanged();
}

void TBeleuchtungSeite::ArtificialLightingModeChange() {
  const TKunstlichtFreigabe f = ::ArtificialLightingModeChange(artificial_.Control->currentIndex());
  if (!f.Aendern) return;
  pExtern_.SetVisible(f.Extern);
  ShowIndex(pExtern2_, f.Extern);
  if (f.Extern) {
    pExtern_.Control->setToolTip(f.PExternHint);
    pExtern2_->setText(f.PExternIndex);
  }
  lampType_.SetVisible(f.LampType);
  lightingType_.SetVisible(f.LampType);
  lampReading_.SetVisible(f.LampReading);
}

void TBeleuchtungSeite::ZoneRoomValueChanged() {
  TPrjTables2* s = Slot();
  TMemTable* t = src_ ? src_->DataSet() : nullptr;
  flaecheRoom_->clear();
  if (!s || !t || !t->Active() || t->IsEmpty() || !s->CalcRoomTabelle.Active()) return;
  const TMemField* rid = t->FindField(QStringLiteral("RoomID"));
  if (!rid || rid->IsNull()) return;
  const QVariant angf = s->CalcRoomTabelle.Lookup(QStringLiteral("ID"), {rid->AsInteger()}, QStringLiteral("ANGF"));
  if (angf.isValid()) flaecheRoom_->setText(Format(QStringLiteral("%.2f"), {angf.toDouble()}));
}

}  // namespace

QWidget* BeleuchtungSeite(TfrmProjekt& w, QWidget* gridPage) { return new TBeleuchtungSeite(w, gridPage); }
