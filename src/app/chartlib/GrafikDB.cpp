#include "app/chartlib/GrafikDB.h"

#include "app/widgets/RecordTreeChoice.h"
#include "chart/ChartEditor.h"
#include "chart/ChartText.h"
#include "chart/ChartView.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "report/chart/ChartLibraryLogic.h"
#include "report/chart/ChartModule.h"
#include "report/chart/ChartPreview.h"
#include "shared/NumberFormat.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kPreviewWidth = 700;

const QStringList& WertetypCaptions() {
  static const QStringList c = {QStringLiteral("Jahreswerte"), QStringLiteral("Monatswerte"),
                                QStringLiteral("sonstige Reihen"), QStringLiteral("Nutzungsdauer")};
  return c;
}
const QStringList& VartypCaptions() {
  static const QStringList c = {QStringLiteral("kein Variantenvergleich"), QStringLiteral("zwei Varianten vergleichen"),
                                QStringLiteral("alle Varianten vergleichen"),
                                QStringLiteral("alle Varianten ohne Stammdaten vergleichen")};
  return c;
}

// A choice box whose first entry (no choice) is empty; item data are the stored values.
QComboBox* ChoiceBox(const QString& name, const QStringList& captions, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItem(QString(), 0);
  for (int i = 0; i < captions.size(); ++i) c->addItem(captions[i], i + 1);
  return c;
}

// Deletes the selection of a value selector on the Delete key.
class TDeleteKeyFilter : public QObject {
 public:
  TDeleteKeyFilter(QObject* parent, std::function<void()> onDelete) : QObject(parent), onDelete_(std::move(onDelete)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
      onDelete_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> onDelete_;
};

}  // namespace

TfrmGrafikDB::TfrmGrafikDB(TData& data, const QList<QColor>& colours, QWidget* parent)
    : QWidget(parent), data_(data), colours_(colours) {
  setObjectName(QStringLiteral("frmGrafikDB"));
  setWindowTitle(QStringLiteral("Datenbank Grafiken"));
  setAttribute(Qt::WA_DeleteOnClose);
  entries_ = ReadChartValueEntries(data_.GrafikwerteTabelle);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  layout->addWidget(bar);
  auto add = [this, bar](const QString& name, const QString& caption, std::function<void()> f) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [f] { f(); });
    return a;
  };
  add(QStringLiteral("navPrior"), QStringLiteral("Vorheriger"), [this] { Navigate(1); });
  add(QStringLiteral("navNext"), QStringLiteral("Nächster"), [this] { Navigate(2); });
  add(QStringLiteral("navInsert"), QStringLiteral("Einfügen"), [this] { Navigate(3); });
  add(QStringLiteral("navDelete"), QStringLiteral("Löschen"), [this] { Navigate(4); });
  add(QStringLiteral("navPost"), QStringLiteral("Speichern"), [this] { Navigate(5); });
  add(QStringLiteral("navCancel"), QStringLiteral("Abbrechen"), [this] { Navigate(6); });
  bar->addSeparator();
  add(QStringLiteral("btnSuchen"), QStringLiteral("Suchen"), [this] { btnSuchenClick(); });
  add(QStringLiteral("btnKopieren"), QStringLiteral("Kopieren"), [this] { btnKopierenClick(); });
  add(QStringLiteral("btnWorkOnChart"), QStringLiteral("Bearbeiten"), [this] { btnWorkOnChartClick(); });
  standard_ = add(QStringLiteral("btnStandard"), QStringLiteral("Standard"), [this] { btnStandardClick(); });

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  bezeichnung_ = new QLineEdit(this);
  bezeichnung_->setObjectName(QStringLiteral("dbedtBezeichnung"));
  update_ = new QCheckBox(QStringLiteral("Update sperren"), this);
  update_->setObjectName(QStringLiteral("DBCheckBox10"));
  grid->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 0);
  grid->addWidget(bezeichnung_, 0, 1, 1, 3);
  grid->addWidget(update_, 0, 4);
  ueberschrift_ = new QLineEdit(this);
  ueberschrift_->setObjectName(QStringLiteral("dbedtUeberschrift"));
  hoehe_ = new QLineEdit(this);
  hoehe_->setObjectName(QStringLiteral("dbedtHoehe"));
  hoehe_->setMaximumWidth(70);
  auto* down = new QToolButton(this);
  down->setObjectName(QStringLiteral("spbtnHoeheDown"));
  down->setArrowType(Qt::DownArrow);
  auto* up = new QToolButton(this);
  up->setObjectName(QStringLiteral("spbtnHoeheUp"));
  up->setArrowType(Qt::UpArrow);
  grid->addWidget(new QLabel(QStringLiteral("Überschrift"), this), 1, 0);
  grid->addWidget(ueberschrift_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Höhe"), this), 1, 2);
  auto* hbox = new QHBoxLayout;
  hbox->addWidget(hoehe_);
  hbox->addWidget(down);
  hbox->addWidget(up);
  grid->addLayout(hbox, 1, 3);
  wertetyp_ = ChoiceBox(QStringLiteral("dbcbWertetyp"), WertetypCaptions(), this);
  vartyp_ = ChoiceBox(QStringLiteral("dbcbVartyp"), VartypCaptions(), this);
  grid->addWidget(new QLabel(QStringLiteral("Art der Werte"), this), 2, 0);
  grid->addWidget(wertetyp_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Variantenvergleich"), this), 2, 2);
  grid->addWidget(vartyp_, 2, 3, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("verfügbare Werte"), this), 3, 0);
  for (int n = 0; n < kChartValueLines; ++n) {
    selectors_[n] = new QComboBox(this);
    selectors_[n]->setObjectName(QStringLiteral("dblcbW%1").arg(n + 1));
    selectors_[n]->setEnabled(false);
    selectors_[n]->installEventFilter(new TDeleteKeyFilter(selectors_[n], [this, n] {
      if (!selectors_[n]->isEnabled()) return;
      selectors_[n]->setCurrentIndex(0);
    }));
    negs_[n] = new QCheckBox(QStringLiteral("Neg."), this);
    negs_[n]->setObjectName(QStringLiteral("dbcbNeg%1").arg(n + 1));
    negs_[n]->setToolTip(QStringLiteral("Reihe negativ darstellen"));
    grid->addWidget(selectors_[n], 3 + n, 1, 1, 3);
    grid->addWidget(negs_[n], 3 + n, 4);
  }
  struct TBox {
    QCheckBox*& box;
    const char* caption;
    const char* field;
  } boxes[] = {{oneSerie_, "nur eine Serie verwenden", "OneSerie"},
               {wg18599_, "Grafik gilt für WG DIN 18599", "WG18599Valid"},
               {sValid_, "Grafik gilt für Stammdaten", "SValid"},
               {nwg18599_, "Grafik gilt für NWG DIN 18599", "18599Valid"},
               {vValid_, "Grafik gilt für Varianten", "VValid"},
               {headline_, "Grafik im Inhaltsverzeichnis aufnehmen", "Headline"}};
  int row = 3 + kChartValueLines;
  for (int i = 0; i < 6; ++i) {
    TBox& b = boxes[i];
    b.box = new QCheckBox(QString::fromUtf8(b.caption), this);
    b.box->setObjectName(QStringLiteral("cb") + QString::fromLatin1(b.field));
    grid->addWidget(b.box, row + i / 2, 1 + (i % 2) * 2, 1, 2);
    const QString field = QString::fromLatin1(b.field);
    connect(b.box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (!loading_) SetField(field, on);
    });
  }

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("Vorschau"));
  view_ = new chart::TChartView(scroll);
  view_->setObjectName(QStringLiteral("chartPreview"));
  scroll->setWidget(view_);
  layout->addWidget(new QLabel(QStringLiteral("Vorschau"), this));
  layout->addWidget(scroll, 1);

  // Edits of the controls.
  connect(bezeichnung_, &QLineEdit::textEdited, this, [this](const QString& t) { SetField(QStringLiteral("Bezeichnung"), t); });
  connect(ueberschrift_, &QLineEdit::textEdited, this, [this](const QString& t) { SetField(QStringLiteral("Ueberschrift"), t); });
  connect(ueberschrift_, &QLineEdit::editingFinished, this, [this] {
    // The heading becomes the first title line of the stored chart.
    if (loading_ || Table().State() == TLibState::Browse) return;
    if (preview_.Title.Lines.isEmpty()) preview_.Title.Lines.append(QString());
    preview_.Title.Lines[0] = ueberschrift_->text();
    StoreChartData();
  });
  connect(hoehe_, &QLineEdit::textEdited, this, [this](const QString& t) {
    view_->resize(kPreviewWidth, TypedPreviewHeight(t, kPreviewWidth));
    double v = 0;
    if (TryStrToFloat(t, v) && v >= 0.1 && v <= 2.0) SetField(QStringLiteral("Hoehe"), v);
  });
  connect(down, &QToolButton::clicked, this, [this] { spbtnHoeheDownClick(); });
  connect(up, &QToolButton::clicked, this, [this] { spbtnHoeheUpClick(); });
  connect(update_, &QCheckBox::clicked, this, [this](bool on) {
    // The user's choice is stored as it is: the library's before-post handler (which marks every
    // post as an update) is taken off for this post; its after-post handler puts it back.
    EditChartRecord();
    Table().BeforePost = nullptr;
    Table().SetValue(QStringLiteral("Update"), on ? 1 : 0);
    Table().Post();
  });
  connect(wertetyp_, &QComboBox::activated, this, [this] { dbcbWertetypChange(); });
  connect(vartyp_, &QComboBox::activated, this, [this] { dbcbVartypChange(); });
  for (int n = 0; n < kChartValueLines; ++n) {
    connect(selectors_[n], &QComboBox::currentIndexChanged, this, [this, n] {
      if (!loading_) dblcbWChange(n);
    });
    connect(negs_[n], &QCheckBox::toggled, this, [this, n](bool on) {
      if (loading_) return;
      SetField(QStringLiteral("Neg%1").arg(n + 1), on);
      PostIfEditing();
    });
  }

  // While the window is open the table tells it about every move.
  Table().AfterScroll = [this](TLibTable&) { GrafikDataSourceDataChange(); };
  GrafikDataSourceDataChange();
}

TfrmGrafikDB::~TfrmGrafikDB() { Table().AfterScroll = nullptr; }

TLibTable& TfrmGrafikDB::Table() const { return data_.GrafikTabelle; }

TChartDefinition TfrmGrafikDB::Current() const {
  if (!Table().Active() || Table().RecordCount() == 0) return TChartDefinition();
  return ReadChartDefinition(Table());
}

void TfrmGrafikDB::EditChartRecord() {
  TLibTable& t = Table();
  if (t.State() == TLibState::Browse && t.RecordCount() > 0) t.Edit();
}

void TfrmGrafikDB::PostIfEditing() {
  TLibTable& t = Table();
  if (t.State() == TLibState::Edit || t.State() == TLibState::Insert) t.Post();
}

void TfrmGrafikDB::SetField(const QString& field, const QVariant& value) {
  if (loading_) return;
  EditChartRecord();
  if (Table().State() == TLibState::Edit || Table().State() == TLibState::Insert) Table().SetValue(field, value);
}

void TfrmGrafikDB::GrafikDataSourceDataChange() {
  const TChartDefinition d = Current();
  loading_ = true;
  bezeichnung_->setText(d.Bezeichnung);
  update_->setChecked(Table().Active() && Table().RecordCount() > 0 && (Table().AsInteger(QStringLiteral("Update")) & 1));
  ueberschrift_->setText(d.Ueberschrift);
  hoehe_->setText(FloatToStr(d.Hoehe));
  wertetyp_->setCurrentIndex(std::clamp(d.Wertetyp, 0, 4));
  vartyp_->setCurrentIndex(std::clamp(d.Vartyp, 0, 4));
  for (int n = 0; n < kChartValueLines; ++n) negs_[n]->setChecked(d.Neg[n]);
  oneSerie_->setChecked(d.OneSerie);
  wg18599_->setChecked(d.ValidWG18599);
  sValid_->setChecked(d.SValid);
  nwg18599_->setChecked(d.Valid18599);
  vValid_->setChecked(d.VValid);
  headline_->setChecked(d.Headline);
  const TChartLibraryControls c = ChartLibraryControls(d);
  for (QWidget* w : std::initializer_list<QWidget*>{bezeichnung_, ueberschrift_, wertetyp_, vartyp_}) w->setEnabled(c.Definition);
  for (QCheckBox* b : negs_) b->setEnabled(c.Definition);
  standard_->setEnabled(c.Standard);
  UpdateValueSelectors(d);
  loading_ = false;
  ChartDataMemoChange();
}

void TfrmGrafikDB::FillSelector(int n, const TChartDefinition& d) {
  QComboBox* s = selectors_[n];
  s->clear();
  s->addItem(QString(), 0);
  for (int code : OfferedCodes(entries_, d.Wertetyp)) s->addItem(entries_.value(code).Bezeichnung, code);
  const int at = s->findData(d.Wert[n]);
  if (at < 0 && d.Wert[n] > 0) s->addItem(QStringLiteral("(%1)").arg(d.Wert[n]), d.Wert[n]);  // a code the kind does not offer
  s->setCurrentIndex(std::max(0, s->findData(d.Wert[n])));
}

void TfrmGrafikDB::UpdateValueSelectors(const TChartDefinition& d) {
  const bool was = loading_;
  loading_ = true;
  const TChartLibraryControls c = ChartLibraryControls(d);
  for (int n = 0; n < kChartValueLines; ++n) {
    FillSelector(n, d);
    selectors_[n]->setEnabled(c.Selector[n]);
  }
  oneSerie_->setEnabled(c.OneSerie);
  loading_ = was;
}

void TfrmGrafikDB::dbcbWertetypChange() {
  EditChartRecord();
  if (Table().State() == TLibState::Browse) return;
  Table().SetValue(QStringLiteral("Wertetyp"), wertetyp_->currentData().toInt());
  if (Table().AsInteger(QStringLiteral("Wert1")) > 0) Table().SetValue(QStringLiteral("Wert1"), QVariant());
  dblcbWClick();
  preview_.Series.clear();
  StoreChartData();
  PostIfEditing();
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::dbcbVartypChange() {
  EditChartRecord();
  if (Table().State() == TLibState::Browse) return;
  Table().SetValue(QStringLiteral("Vartyp"), vartyp_->currentData().toInt());
  const int kind = Table().AsInteger(QStringLiteral("Wertetyp"));
  if ((kind == cwtMonatswerte || kind == cwtReihen || kind == cwtNutzungsdauer) && vartyp_->currentData().toInt() > 0 &&
      Table().AsInteger(QStringLiteral("Wert2")) > 0)
    Table().SetValue(QStringLiteral("Wert2"), QVariant());
  dblcbWClick();
  BuildPreview();
  StoreChartData();
  PostIfEditing();
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::dblcbWChange(int n) {
  const int chosen = selectors_[n]->currentData().toInt();
  if (chosen == Current().Wert[n]) return;
  SetField(QStringLiteral("Wert%1").arg(n + 1), chosen > 0 ? QVariant(chosen) : QVariant());
  dblcbWClick();
  BuildPreview();
  StoreChartData();
  UpdateValueSelectors(Current());
}

void TfrmGrafikDB::dblcbWClick() {
  TChartDefinition d = Current();
  const TChartDefinition before = d;
  if (ChainValueLines(d)) {
    EditChartRecord();
    for (int n = 0; n < kChartValueLines; ++n)
      if (d.Wert[n] != before.Wert[n]) Table().SetValue(QStringLiteral("Wert%1").arg(n + 1), QVariant());
  }
  UpdateValueSelectors(d);
}

void TfrmGrafikDB::BuildPreview() { ::BuildPreview(preview_, Current(), entries_, colours_); }

void TfrmGrafikDB::StoreChartData() {
  EditChartRecord();
  if (Table().State() == TLibState::Browse) return;
  Table().SetValue(QStringLiteral("ChartData"), chart::ChartToText(preview_));
  ChartDataMemoChange();
}

void TfrmGrafikDB::ChartDataMemoChange() {
  const TChartDefinition d = Current();
  preview_ = EmptyChartTemplate();
  if (!d.ChartData.trimmed().isEmpty()) {
    chart::TChart stored = preview_;
    if (chart::ChartFromText(d.ChartData, stored)) preview_ = stored;
  }
  // A stored chart without points (as delivered) shows the example values of its definition.
  bool points = false;
  for (const chart::TChartSeries& s : preview_.Series) points = points || !s.Points.isEmpty();
  if (!points && !preview_.Series.isEmpty()) ::BuildPreview(preview_, d, entries_, colours_);
  // Whatever the stored text held, the preview keeps its place and size.
  preview_.Width = kPreviewWidth;
  preview_.Height = static_cast<int>(std::lround(std::clamp(d.Hoehe, 0.1, 2.0) * kPreviewWidth));
  ShowPreview();
}

void TfrmGrafikDB::ShowPreview() {
  preview_.Border = true;
  view_->SetChart(preview_);
  view_->move(4, 4);
  view_->resize(preview_.Width, preview_.Height);
}

void TfrmGrafikDB::spbtnHoeheDownClick() {
  EditChartRecord();
  if (Table().State() == TLibState::Browse) return;
  Table().SetValue(QStringLiteral("Hoehe"), HoeheDown(Current().Hoehe));
  StoreChartData();
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::spbtnHoeheUpClick() {
  EditChartRecord();
  if (Table().State() == TLibState::Browse) return;
  Table().SetValue(QStringLiteral("Hoehe"), HoeheUp(Current().Hoehe));
  StoreChartData();
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::btnWorkOnChartClick() {
  EditChartRecord();
  chart::TChartEditor editor(preview_, this);
  if (editor.exec() == QDialog::Accepted) preview_ = editor.Result();
  StoreChartData();
}

void TfrmGrafikDB::btnKopierenClick() {
  if (!Table().Active() || Table().RecordCount() == 0) return;
  PostIfEditing();
  data_.DoubleRecord(&Table(), true, true);
  if (Table().AsBoolean(QStringLiteral("Fix"))) {
    Table().Edit();
    Table().SetValue(QStringLiteral("Fix"), false);
    Table().Post();
  }
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::btnStandardClick() {
  PostIfEditing();
  TLibTable& standard = data_.StandardGrafikenTabelle;
  const QString name = Table().AsString(QStringLiteral("Bezeichnung"));
  if (standard.Active() && standard.Locate(QStringLiteral("Bezeichnung"), {name}))
    data_.CopyRecord(&standard, &Table(), true, QLatin1Char('E'));
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::btnSaveStandardClick() {
  PostIfEditing();
  if (!Table().Active() || Table().RecordCount() == 0 || !Table().AsBoolean(QStringLiteral("Fix"))) return;
  TLibTable& standard = data_.StandardGrafikenTabelle;
  if (!standard.Active()) return;
  const QString name = Table().AsString(QStringLiteral("Bezeichnung"));
  const bool known = standard.Locate(QStringLiteral("Bezeichnung"), {name});
  data_.CopyRecord(&Table(), &standard, false, known ? QLatin1Char('E') : QLatin1Char('A'));
}

void TfrmGrafikDB::btnSuchenClick() {
  // The charts grouped by value kind; choosing one makes it the current record.
  QDialog dlg(this);
  dlg.setWindowTitle(QStringLiteral("Grafik"));
  auto* tree = new QTreeWidget(&dlg);
  tree->setHeaderHidden(true);
  QStringList groups = {QStringLiteral("Unbekannt")};
  groups += WertetypCaptions();
  QList<QTreeWidgetItem*> nodes;
  for (const QString& g : groups) nodes.append(new QTreeWidgetItem(tree, {g}));
  TLibTable& t = Table();
  const qint64 here = t.Bookmark();
  for (t.First(); !t.Eof(); t.Next()) {
    const int kind = t.AsInteger(QStringLiteral("Wertetyp"));
    QTreeWidgetItem* parent = nodes[kind >= 1 && kind <= 4 ? kind : 0];
    auto* item = new QTreeWidgetItem(parent, {t.AsString(QStringLiteral("Ueberschrift")).isEmpty()
                                                  ? t.AsString(QStringLiteral("Bezeichnung"))
                                                  : t.AsString(QStringLiteral("Ueberschrift"))});
    item->setData(0, Qt::UserRole, t.Bookmark());
  }
  t.GotoBookmark(here);
  tree->expandAll();
  const std::optional<qint64> chosen = ChooseRecordInTree(dlg, tree);
  if (!chosen) return;
  t.GotoBookmark(*chosen);
  GrafikDataSourceDataChange();
}

void TfrmGrafikDB::Navigate(int how) {
  TLibTable& t = Table();
  if (!t.Active()) return;
  switch (how) {
    case 1: PostIfEditing(); t.Prior(); break;
    case 2: PostIfEditing(); t.Next(); break;
    case 3: PostIfEditing(); t.Append(); break;
    case 4: t.Delete(); break;
    case 5: PostIfEditing(); break;
    case 6: t.Cancel(); break;
    default: break;
  }
  GrafikDataSourceDataChange();
}
