#include "app/serviceslib/AnlagenDB.h"
#include "app/familylib/LibraryGrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/MainServices.h"
#include "app/search/LexSearch.h"
#include "app/services/TechnikWidgets.h"
#include "app/services/WPDataDialog.h"
#include "app/threads/ETRArrays.h"
#include "app/widgets/FormPlacement.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/AnlagenDBLogik.h"
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "dataui/DBControls.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "services/EingabePanel.h"
#include "services/TechnikZeilen.h"
#include "shared/SharedHelpers.h"

namespace {

const QStringList kTypText{QStringLiteral("keiner"), QStringLiteral("TW"), QStringLiteral("RLT"), QStringLiteral("H"), QStringLiteral("K")};
const QStringList kFunktionText{QStringLiteral("keine"),       QStringLiteral("Kreis"),       QStringLiteral("Erzeugungseinheit"),
                                QStringLiteral("Übergabe"),    QStringLiteral("Verteilung"),  QStringLiteral("Speicherung"),
                                QStringLiteral("Erzeugung")};

QString TextAt(const QStringList& l, int i) { return i >= 0 && i < l.size() ? l[i] : QString(); }

int ChoiceOf(const TDBLookupCombo* c) {
  bool ok = false;
  const int v = c->currentIndex() < 0 ? 0 : c->currentData().toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

TfrmAnlagenDB::TfrmAnlagenDB(TData& data, QWidget* parent) : QWidget(parent), data_(data) {
  setObjectName(QStringLiteral("frmAnlagenDB"));
  setWindowTitle(QStringLiteral("Erzeuger-Datenbank DIN 18599"));
  bNoChange = false;
  buf_.SetFieldDefs(MemFieldDefsOf(Table().Layout(), true));
  buf_.CreateTable();
  buf_.Open();
  src_.SetDataSet(&buf_);
  if (data_.Anlagen2Tabelle.Active()) PAnlagen2Lookup.AttachTo(data_.Anlagen2Tabelle);
  if (data_.AnlagenDetailTabelle.Active()) details_.AttachTo(data_.AnlagenDetailTabelle);
  if (data_.EnergieInputTabelle2.Active()) inputs_.AttachTo(data_.EnergieInputTabelle2);

  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  QPushButton* neu = Knopf(this, bar, "btnNeu", "Neu", "Datensatz einfügen");
  QPushButton* del = Knopf(this, bar, "btnLoeschen", "Löschen", "Datensatz löschen");
  QPushButton* post = Knopf(this, bar, "btnSpeichern", "Speichern", "Änderungen speichern");
  QPushButton* cancel = Knopf(this, bar, "btnAbbrechen", "Abbrechen", "Änderungen verwerfen");
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", "Suchen", "Erzeuger in der Datenbank suchen");
  QPushButton* kopieren = Knopf(this, bar, "btnKopieren", "Kopieren", "Erzeuger in der Datenbank kopieren");
  QPushButton* schliessen = Knopf(this, bar, "btnSchliessen", "Schließen");
  bar->addStretch(1);
  l->addLayout(bar);

  auto* body = new QHBoxLayout;
  grid_ = new QTableWidget(0, 3, this);
  grid_->setObjectName(QStringLiteral("gridAnlagen"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Typ"), QStringLiteral("Funktion")});
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  body->addWidget(grid_, 1);

  // Fixed inputs above the run-time panel (which starts at 137 pixels).
  host_ = new QWidget(this);
  host_->setObjectName(QStringLiteral("pnlEingabe"));
  const int dpi = CurrentScreenDPI();
  auto at = [dpi](int v) { return ScaleAt(v, dpi); };
  host_->setMinimumSize(at(440), at(137 + 213 + 4));
  title_ = new QLabel(host_);
  title_->setObjectName(QStringLiteral("lblSeite"));
  title_->setGeometry(at(7), at(2), at(427), at(18));
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  auto caption = [&](const QString& text, int left, int top, int width) {
    auto* c = new QLabel(text, host_);
    c->setGeometry(at(left), at(top), at(width), at(16));
    return c;
  };
  caption(QStringLiteral("Bezeichnung"), 7, 22, 200);
  bezeichnung_ = new TDBEdit(host_);
  bezeichnung_->setObjectName(QStringLiteral("dbedtBezeichnung"));
  bezeichnung_->setGeometry(at(7), at(38), at(427), at(22));
  bezeichnung_->Bind(&src_, QStringLiteral("Bezeichnung"));
  caption(QStringLiteral("Typ"), 7, 64, 100);
  cbTyp_ = new TDBLookupCombo(host_);
  cbTyp_->setObjectName(QStringLiteral("dbcbTyp"));
  cbTyp_->setGeometry(at(7), at(80), at(100), at(22));
  cbTyp_->SetItems({{1, QStringLiteral("TW")}, {3, QStringLiteral("H")}, {4, QStringLiteral("K")}, {5, QStringLiteral("Reg")}, {0, QStringLiteral("kein")}});
  cbTyp_->Bind(&src_, QStringLiteral("Typ"));
  caption(QStringLiteral("Funktion"), 114, 64, 130);
  cbFunktion_ = new TDBLookupCombo(host_);
  cbFunktion_->setObjectName(QStringLiteral("dbcbFunktion"));
  cbFunktion_->setGeometry(at(114), at(80), at(130), at(22));
  cbFunktion_->SetItems({{1, QStringLiteral("Kreis")},
                         {2, QStringLiteral("Erzeugungseinheit")},
                         {3, QStringLiteral("Übergabe ce")},
                         {4, QStringLiteral("Verteilung d")},
                         {5, QStringLiteral("Speicherung s")},
                         {6, QStringLiteral("Erzeugung g")}});
  cbFunktion_->Bind(&src_, QStringLiteral("Funktion"));
  lblSubTyp_ = caption(QStringLiteral("Anlagenart"), 251, 64, 183);
  cbSubTyp_ = new TDBLookupCombo(host_);
  cbSubTyp_->setObjectName(QStringLiteral("dblcbSubTyp"));
  cbSubTyp_->setGeometry(at(251), at(80), at(183), at(22));
  cbSubTyp_->Bind(&src_, QStringLiteral("SubTyp"));
  lblBaujahr_ = caption(QStringLiteral("Baujahr"), 7, 104, 80);
  baujahr_ = new TDBSpin(host_);
  baujahr_->setObjectName(QStringLiteral("dbseBaujahr"));
  baujahr_->setGeometry(at(60), at(106), at(70), at(22));
  baujahr_->SetRange(1950, 2040);
  baujahr_->Bind(&src_, QStringLiteral("Baujahr"));
  useWPData_ = new TDBCheckBox(QStringLiteral("Verwendung eigener COP-Werte"), host_);
  useWPData_->setObjectName(QStringLiteral("dbcbUseWPData"));
  useWPData_->setGeometry(at(140), at(106), at(190), at(22));
  useWPData_->Bind(&src_, QStringLiteral("UseWPData"));
  useWPData_->setAttribute(Qt::WA_TransparentForMouseEvents);
  useWPData_->setFocusPolicy(Qt::NoFocus);
  btnCOP_ = new QPushButton(QStringLiteral("COP Wärmepumpe"), host_);
  btnCOP_->setObjectName(QStringLiteral("btnCOP"));
  btnCOP_->setGeometry(at(334), at(106), at(100), at(24));
  auto* right = new QVBoxLayout;
  right->addWidget(host_);
  auto* werte = new QGridLayout;
  for (int i = 0; i < 12; ++i) {
    TZeile& z = rows_[size_t(i)];
    z.lbl = new QLabel(QStringLiteral(" "), this);
    z.lbl->setObjectName(QStringLiteral("lblW%1").arg(i + 1));
    QPalette pal = z.lbl->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 128, 0));
    z.lbl->setPalette(pal);
    z.edt = new TDBEdit(this);
    z.edt->setObjectName(QStringLiteral("dbedtW%1").arg(i + 1));
    werte->addWidget(z.lbl, i / 2, (i % 2) * 2);
    werte->addWidget(z.edt, i / 2, (i % 2) * 2 + 1);
  }
  right->addLayout(werte);
  info_ = new QLabel(this);
  info_->setObjectName(QStringLiteral("lblGlobalHint"));
  info_->setWordWrap(true);
  right->addWidget(info_);
  right->addStretch(1);
  body->addLayout(right);
  l->addLayout(body, 1);

  connect(neu, &QPushButton::clicked, this, &TfrmAnlagenDB::Neu);
  connect(del, &QPushButton::clicked, this, &TfrmAnlagenDB::Loeschen);
  connect(post, &QPushButton::clicked, this, [this] { Speichern(); });
  connect(cancel, &QPushButton::clicked, this, &TfrmAnlagenDB::Abbrechen);
  connect(suchen, &QPushButton::clicked, this, &TfrmAnlagenDB::Suchen);
  connect(kopieren, &QPushButton::clicked, this, &TfrmAnlagenDB::Kopieren);
  connect(btnCOP_, &QPushButton::clicked, this, &TfrmAnlagenDB::COPClick);
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  for (TDBLookupCombo* c : {cbTyp_, cbFunktion_, cbSubTyp_})
    connect(c, &TDBLookupCombo::Left, this, [this](QWidget* s) { ShowComponentValues(s); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row < 0 || !grid_->item(row, 0)) return;
    if (Editing() && !Speichern()) return;
    Table().GotoBookmark(grid_->item(row, 0)->data(Qt::UserRole).toLongLong());
    LoadRecord();
  });
  if (Table().Active()) Table().First();
  Fill();
  ApplyLibraryStriping(grid_);
  resize(980, 620);
}

TfrmAnlagenDB::~TfrmAnlagenDB() {
  bNoChange = true;  // events of the closing start no further update
  src_.SetDataSet(nullptr);
}

TLibTable& TfrmAnlagenDB::Table() const { return data_.AnlagenDBTabelle; }

// The buffer holds the record (a new one is not counted before it is posted).
bool TfrmAnlagenDB::HasRecord() const { return !buf_.IsEmpty() || buf_.State() == dsInsert; }

bool TfrmAnlagenDB::Editing() const { return buf_.State() == dsEdit || buf_.State() == dsInsert || inserting_; }

void TfrmAnlagenDB::Fill() {
  TLibTable& t = Table();
  const qint64 mark = t.Active() && !t.IsEmpty() ? t.Bookmark() : -1;
  const QSignalBlocker block(grid_);
  grid_->setRowCount(0);
  if (!t.Active()) return;
  grid_->setRowCount(t.RecordCount());
  int row = 0;
  for (t.First(); !t.Eof(); t.Next(), ++row) {
    auto* name = new QTableWidgetItem(t.AsString(QStringLiteral("Bezeichnung")));
    name->setData(Qt::UserRole, t.Bookmark());
    grid_->setItem(row, 0, name);
    grid_->setItem(row, 1, new QTableWidgetItem(TextAt(kTypText, t.AsInteger(QStringLiteral("Typ")))));
    grid_->setItem(row, 2, new QTableWidgetItem(TextAt(kFunktionText, t.AsInteger(QStringLiteral("Funktion")))));
  }
  Select(mark);
}

void TfrmAnlagenDB::Select(qint64 bookmark) {
  SelectLibraryGridRecord(Table(), grid_, bookmark);
  LoadRecord();
}

// The current library record into the edit buffer the controls are bound to.
void TfrmAnlagenDB::LoadRecord() {
  TLibTable& t = Table();
  const bool empty = !t.Active() || t.IsEmpty();
  buf_.EmptyTable();
  if (!empty || inserting_) {
    buf_.Append();
    for (int i = 0; i < t.FieldCount(); ++i)
      if (TMemField* f = buf_.FindField(t.Field(i).Name)) f->SetValue(t.Value(i));
    if (!inserting_) buf_.Post();
  }
  Enable();
  ShowComponentValues(nullptr);
}

void TfrmAnlagenDB::Enable() {
  // The kind of a stored component is fixed: kind and function are chosen only for a new one.
  cbTyp_->Link.SetAllowed(inserting_);
  cbFunktion_->Link.SetAllowed(inserting_);
  cbTyp_->setEnabled(inserting_);
  cbFunktion_->setEnabled(inserting_);
}

void TfrmAnlagenDB::ShowComponentValues(QWidget* changed) {
  if (bNoChange) return;
  bNoChange = true;
  for (TZeile& z : rows_) z.field.clear();
  try {
    const bool editing = Editing();
    int sub = !HasRecord() ? 0 : buf_.FieldByName(QStringLiteral("SubTyp")).AsInteger();
    const int typ = ChoiceOf(cbTyp_), funk = ChoiceOf(cbFunktion_);
    btnCOP_->setEnabled(false);
    useWPData_->setVisible(false);
    info_->clear();
    QList<QPair<int, QString>> subTypen;
    bool panelShown = true, subShown = false;
    if (typ != 0 && funk != 0) {
      subTypen = anlagendb::SubTypen(PAnlagen2Lookup, typ, funk);
      QList<QPair<QVariant, QString>> items;
      for (const auto& [s, text] : subTypen) items.append({s, text});
      cbSubTyp_->SetItems(items);
      cbSubTyp_->setVisible(true);
      subShown = true;
      lblSubTyp_->setVisible(true);
      page_ = typ == 5 ? QStringLiteral("00") : technikzeilen::SeitenName(typ, funk);
      if (subTypen.size() == 2 && editing) buf_.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(1);
    } else {
      page_ = QStringLiteral("00");
      panelShown = false;
      cbSubTyp_->setVisible(false);
      lblSubTyp_->setVisible(false);
    }
    if (editing && (changed == cbTyp_ || changed == cbFunktion_)) {
      sub = subTypen.size() == 1 || subTypen.size() == 2 ? 1 : 0;
      buf_.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(sub);
      panelShown = panelShown && sub == 1;
    }
    title_->setText(technikzeilen::SeitenTitel(page_));
    baujahr_->setVisible(funk > 3);
    lblBaujahr_->setVisible(funk > 3);
    delete eInputPanel;
    eInputPanel = nullptr;
    if (panelShown && (funk == 1 || funk == 2 || (subShown && sub != 0))) {
      if (funk == 2) sub = 1;
      if (!anlagendb::LocateBeschreibung(PAnlagen2Lookup, typ, funk, sub)) throw std::runtime_error("no description");
      info_->setText(PAnlagen2Lookup.FieldByName(QStringLiteral("GlobalHint")).AsString());
      QStringList carriers;
      for (int n = 0; n < kETRCount; ++n) carriers << ETRName[size_t(n)];
      const TPanelLayout layout =
          BuildPanelLayout(inputs_, PAnlagen2Lookup.FieldByName(QStringLiteral("DataPage")).AsString(),
                           PAnlagen2Lookup.FieldByName(QStringLiteral("ComboData")).AsString(), 137, CurrentScreenDPI(), true,
                           PAnlagen2Lookup.FieldByName(QStringLiteral("UseE")).AsBoolean(),
                           PAnlagen2Lookup.FieldByName(QStringLiteral("ETR")).AsString(), carriers);
      TInputPanelSources sources;
      sources.Row = &src_;
      eInputPanel = CreateInputPanel(host_, layout, sources);
      if (changed == cbSubTyp_ && editing) anlagendb::SubTypVorgaben(PAnlagen2Lookup, buf_);
      int p = 0;
      for (const TWertPosition& w : WertPositionen(details_, typ, funk, sub)) {
        if (!w.DB || p >= 12) continue;
        TZeile& z = rows_[size_t(p++)];
        z.field = QStringLiteral("W%1").arg(w.WNr);
        z.lbl->setText(BuildLabelText(w.Caption));
        z.edt->setToolTip(w.Hint);
        z.edt->Bind(&src_, z.field);
      }
      if (anlagendb::COPMoeglich(typ, funk, sub)) {
        btnCOP_->setEnabled(true);
        useWPData_->setVisible(true);
      }
    }
  } catch (const std::exception&) {
    page_ = QStringLiteral("00");
    title_->clear();
    if (eInputPanel) eInputPanel->setVisible(false);
  }
  for (TZeile& z : rows_) {
    const bool used = !z.field.isEmpty();
    z.lbl->setVisible(used);
    z.edt->setVisible(used);
    if (!used) {
      z.lbl->setText(QStringLiteral(" "));
      z.edt->Bind(nullptr, QString());
    }
  }
  bNoChange = false;
}

TfrmAnlagenDB::TWertZeile TfrmAnlagenDB::Wertzeile(int pos) const {
  const TZeile& z = rows_[size_t(pos - 1)];
  return {!z.field.isEmpty(), z.lbl->text(), z.field};
}

void TfrmAnlagenDB::Neu() {
  TLibTable& t = Table();
  if (!t.Active()) return;
  if (Editing() && !Speichern()) return;
  if (!t.Append()) return;  // the record's defaults and its fresh "GUID" come from the table
  inserting_ = true;
  LoadRecord();
  // Until a kind is chosen the new record shows the empty page.
  page_ = QStringLiteral("00");
  title_->clear();
  if (eInputPanel) eInputPanel->setVisible(false);
  cbTyp_->setFocus();
}

bool TfrmAnlagenDB::Speichern() {
  TLibTable& t = Table();
  if (!Editing()) return true;
  try {
    if (buf_.State() != dsBrowse) buf_.Post();
    if (t.State() == TLibState::Browse && !t.Edit()) return false;
    for (int i = 0; i < t.FieldCount(); ++i)
      if (const TMemField* f = buf_.FindField(t.Field(i).Name)) {
        if (t.Value(i) != f->Value()) t.SetValue(i, f->Value());
      }
    if (!t.Post()) return false;
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    return false;
  }
  inserting_ = false;
  const qint64 mark = t.Bookmark();
  Fill();
  Select(mark);
  return true;
}

void TfrmAnlagenDB::Abbrechen() {
  TLibTable& t = Table();
  if (t.State() != TLibState::Browse) t.Cancel();
  if (buf_.State() != dsBrowse) buf_.Cancel();
  inserting_ = false;
  Fill();
}

void TfrmAnlagenDB::Loeschen() {
  TLibTable& t = Table();
  if (inserting_) return Abbrechen();
  if (!t.Active() || t.IsEmpty()) return;
  if (QMessageBox::question(this, QStringLiteral("Löschen"), QStringLiteral("Datensatz löschen?")) != QMessageBox::Yes) return;
  t.Delete();
  Fill();
}

void TfrmAnlagenDB::Kopieren() {
  TLibTable& t = Table();
  if (!t.Active() || t.IsEmpty()) return;
  if (Editing() && !Speichern()) return;
  try {
    data_.DoubleRecord(&t, true, true);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  const qint64 mark = t.Bookmark();
  Fill();
  Select(mark);
}

void TfrmAnlagenDB::Suchen() {
  TLibTable& t = Table();
  if (!t.Active()) return;
  if (Editing() && !Speichern()) return;
  const qint64 mark = t.IsEmpty() ? -1 : t.Bookmark();
  TMemTable copy(QStringLiteral("Anlagen"));
  copy.SetFieldDefs({{QStringLiteral("Bezeichnung"), ftString, 255}, {QStringLiteral("Typ"), ftInteger, 0}, {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  for (t.First(); !t.Eof(); t.Next()) {
    copy.Append();
    copy.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(t.AsString(QStringLiteral("Bezeichnung")));
    copy.FieldByName(QStringLiteral("Typ")).SetAsInteger(t.AsInteger(QStringLiteral("Typ")));
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(t.Bookmark());
    copy.Post();
  }
  copy.First();
  TLexTreeLogic logic(copy);
  logic.RootStrings = {QStringLiteral("unbekannt"), QStringLiteral("TW"), QStringLiteral("RLT"), QStringLiteral("H"), QStringLiteral("K")};
  logic.RootFieldName = QStringLiteral("Typ");
  logic.SearchFieldName = QStringLiteral("Bezeichnung");
  TfrmLexTree d(this, logic, false);
  d.setWindowTitle(QStringLiteral("Erzeuger DIN 18599"));
  const bool chosen = d.exec() == QDialog::Accepted && !copy.IsEmpty();
  Select(chosen ? copy.FieldByName(QStringLiteral("Marke")).AsLargeInt() : mark);
}

void TfrmAnlagenDB::COPClick() {
  if (!HasRecord()) return;
  EditWPData(this, buf_, &src_, buf_.FieldByName(QStringLiteral("Bezeichnung")).AsString());
}

void OpenAnlagenDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmAnlagenDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->AnlagenDBTabelle.Active()) return;
  QMdiSubWindow* sub = main.AddChild(new TfrmAnlagenDB(*Data));
  TFormPlacement::Restore(sub, QStringLiteral("AnlagenDB"));
  struct TPlaceOnClose : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Close) TFormPlacement::Save(static_cast<QWidget*>(o), QStringLiteral("AnlagenDB"));
      return false;
    }
  };
  sub->installEventFilter(new TPlaceOnClose(sub));
}
