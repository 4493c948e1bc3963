#include "app/tablelib/TabellenDB.h"

#include "app/widgets/RecordTreeChoice.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/settings/Einstellungen.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "report/tables/TablePreview.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/RichDocument.h"

namespace {

const QStringList& AlignmentCaptions() {
  static const QStringList c = {QStringLiteral("Links"), QStringLiteral("Mitte"), QStringLiteral("Rechts")};
  return c;
}

QComboBox* AlignmentBox(const QString& name, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (int i = 0; i < 3; ++i) c->addItem(AlignmentCaptions()[i], i);
  return c;
}

}  // namespace

TfrmTabellenDB::TfrmTabellenDB(TData& data, QWidget* parent) : QWidget(parent), data_(data) {
  setObjectName(QStringLiteral("frmTabellenDB"));
  setWindowTitle(QStringLiteral("Datenbank Tabellen"));
  setAttribute(Qt::WA_DeleteOnClose);
  entries_ = ReadTableValueEntries(data_.TabellenWerteTabelle);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  layout->addWidget(bar);
  auto add = [this, bar](const QString& name, const QString& caption, const QString& hint, std::function<void()> f) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    if (!hint.isEmpty()) a->setToolTip(hint);
    connect(a, &QAction::triggered, this, [f] { f(); });
    return a;
  };
  add(QStringLiteral("navPrior"), QStringLiteral("Vorheriger"), {}, [this] { Navigate(1); });
  add(QStringLiteral("navNext"), QStringLiteral("Nächster"), {}, [this] { Navigate(2); });
  add(QStringLiteral("navInsert"), QStringLiteral("Einfügen"), {}, [this] { Navigate(3); });
  add(QStringLiteral("navDelete"), QStringLiteral("Löschen"), {}, [this] { Navigate(4); });
  add(QStringLiteral("navPost"), QStringLiteral("Speichern"), {}, [this] { Navigate(5); });
  add(QStringLiteral("navCancel"), QStringLiteral("Abbrechen"), {}, [this] { Navigate(6); });
  bar->addSeparator();
  add(QStringLiteral("btnSuchen"), QStringLiteral("Suchen"), QStringLiteral("Tabelle suchen"), [this] { btnSuchenClick(); });
  add(QStringLiteral("btnKopieren"), QStringLiteral("Kopieren"), QStringLiteral("Tabelle kopieren"),
      [this] { btnKopierenClick(); });
  standard_ = add(QStringLiteral("btnStandard"), QStringLiteral("Standard"), QStringLiteral("Tabelle auf Standard zurücksetzen"),
                  [this] { btnStandardClick(); });

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  auto edit = [this, grid](const char* name, const QString& caption, int row, const QString& field) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(e, row, 1, 1, 7);
    connect(e, &QLineEdit::textEdited, this, [this, field](const QString& t) { SetField(field, t, false); });
    connect(e, &QLineEdit::editingFinished, this, [this] { dataChange(); });
    return e;
  };
  bezeichnung_ = edit("dbedtBezeichnung", QStringLiteral("Bezeichnung"), 0, QStringLiteral("Bezeichnung"));
  ueberschrift_ = edit("dbedtUeberschrift", QStringLiteral("Überschrift"), 1, QStringLiteral("Ueberschrift"));
  ueberschrift2_ = edit("dbedtUeberschrift2", QStringLiteral("Überschrift 2"), 2, QStringLiteral("Ueberschrift2"));
  for (int f = 1; f <= 3; ++f)
    footer_[f] = edit(QByteArray("dbedtFooter" + QByteArray::number(f)).constData(), QStringLiteral("Fußzeile %1").arg(f),
                      2 + f, QStringLiteral("Footer%1").arg(f));
  for (QLineEdit* e : {ueberschrift_, ueberschrift2_, footer_[1], footer_[2], footer_[3]}) e->installEventFilter(this);

  // Column 1: the row kind; columns 2 to 7: value, alignment, width, sum and footnote marks.
  int row = 6;
  grid->addWidget(new QLabel(QStringLiteral("Inhalt Spalte"), this), row, 1);
  grid->addWidget(new QLabel(QStringLiteral("Ausrichtung"), this), row, 2);
  grid->addWidget(new QLabel(QStringLiteral("Breite [cm]"), this), row, 3);
  grid->addWidget(new QLabel(QStringLiteral("Summe"), this), row, 4);
  grid->addWidget(new QLabel(QStringLiteral("Fußzeilen"), this), row, 5, 1, 3);
  ++row;
  rowType_ = new QComboBox(this);
  rowType_->setObjectName(QStringLiteral("dbcbColumn1"));
  rowType_->addItem(QString(), QVariant());
  for (int i = 0; i < TableRowTypeNames().size(); ++i) rowType_->addItem(TableRowTypeNames()[i], i);
  ori_[1] = AlignmentBox(QStringLiteral("dbcbOri1"), this);
  grid->addWidget(new QLabel(QStringLiteral("1"), this), row, 0);
  grid->addWidget(rowType_, row, 1);
  grid->addWidget(ori_[1], row, 2);
  connect(rowType_, &QComboBox::activated, this, [this] {
    SetField(QStringLiteral("Column1"), rowType_->currentData(), true);
    FillValueLists(rowType_->currentData().isValid() ? rowType_->currentData().toInt() : -1);
    dataChange();
  });
  for (int k = 2; k <= 7; ++k) {
    ++row;
    grid->addWidget(new QLabel(QString::number(k), this), row, 0);
    value_[k] = new QComboBox(this);
    value_[k]->setObjectName(QStringLiteral("dblcbColumn%1").arg(k));
    ori_[k] = AlignmentBox(QStringLiteral("dbcbOri%1").arg(k), this);
    width_[k] = new QDoubleSpinBox(this);
    width_[k]->setObjectName(QStringLiteral("dbseWidth%1").arg(k));
    width_[k]->setRange(1.5, 17);
    width_[k]->setSingleStep(0.1);
    width_[k]->setDecimals(1);
    width_[k]->setToolTip(QStringLiteral("Breite der Tabellenspalte\r\n(1. Spalte wird aus dem Rest berechnet)"));
    width_[k]->setKeyboardTracking(false);
    if (QLineEdit* le = width_[k]->findChild<QLineEdit*>()) le->setReadOnly(true);  // spin buttons only
    sum_[k] = new QCheckBox(this);
    sum_[k]->setObjectName(QStringLiteral("cbSum%1").arg(k));
    grid->addWidget(value_[k], row, 1);
    grid->addWidget(ori_[k], row, 2);
    grid->addWidget(width_[k], row, 3);
    grid->addWidget(sum_[k], row, 4);
    for (int f = 1; f <= 3; ++f) {
      foot_[f][k] = new QCheckBox(QString::number(f), this);
      foot_[f][k]->setObjectName(QStringLiteral("cbF%1%2").arg(f).arg(k));
      grid->addWidget(foot_[f][k], row, 4 + f);
      connect(foot_[f][k], &QCheckBox::toggled, this, [this, f, k](bool on) {
        SetField(QStringLiteral("F%1%2").arg(f).arg(k), on, true);
        dataChange();
      });
    }
    connect(value_[k], &QComboBox::activated, this, [this, k] {
      const int code = value_[k]->currentData().toInt();
      SetField(QStringLiteral("Column%1").arg(k), code > 0 ? QVariant(code) : QVariant(0), true);
      dataChange();
    });
    connect(width_[k], &QDoubleSpinBox::valueChanged, this, [this, k](double v) {
      SetField(QStringLiteral("Width%1").arg(k), v, true);
      dataChange();
    });
    connect(sum_[k], &QCheckBox::toggled, this, [this, k](bool on) {
      SetField(QStringLiteral("Sum%1").arg(k), on, true);
      dataChange();
    });
  }
  for (int k = 1; k <= 7; ++k)
    connect(ori_[k], &QComboBox::activated, this, [this, k] {
      SetField(QStringLiteral("Ori%1").arg(k), ori_[k]->currentData(), true);
      dataChange();
    });

  ++row;
  struct TBox {
    QCheckBox*& box;
    const char* caption;
    const char* field;
  } boxes[] = {{sValid_, "Tabelle gilt für Stammdaten", "SValid"},
               {vValid_, "Tabelle gilt für Varianten", "VValid"},
               {nwg_, "Tabelle gilt für NWG DIN 18599", "18599Valid"},
               {wg_, "Tabelle gilt für WG DIN 18599", "WG18599Valid"},
               {headline_, "Tabelle im Inhaltsverzeichnis aufnehmen", "Headline"}};
  for (int i = 0; i < 5; ++i) {
    TBox& b = boxes[i];
    b.box = new QCheckBox(QString::fromUtf8(b.caption), this);
    b.box->setObjectName(QStringLiteral("cb") + QString::fromLatin1(b.field));
    grid->addWidget(b.box, row + i / 2, 1 + (i % 2) * 3, 1, 3);
    const QString field = QString::fromLatin1(b.field);
    connect(b.box, &QCheckBox::toggled, this, [this, field](bool on) { SetField(field, on, true); });
  }
  update_ = new QCheckBox(QStringLiteral("Update sperren"), this);
  update_->setObjectName(QStringLiteral("DBCheckBox10"));
  grid->addWidget(update_, row + 2, 4, 1, 3);
  connect(update_, &QCheckBox::clicked, this, [this](bool on) {
    // Stored as chosen: the library's marking before-post handler is off for this post (its
    // after-post handler puts it back).
    if (!Table().Active() || Table().RecordCount() == 0) return;
    EditRecord();
    Table().BeforePost = nullptr;
    Table().SetValue(QStringLiteral("Update"), on ? 1 : 0);
    Table().Post();
  });

  layout->addWidget(new QLabel(QStringLiteral("Vorschau"), this));
  preview_ = new QTextEdit(this);
  preview_->setObjectName(QStringLiteral("Vorschau"));
  preview_->setReadOnly(true);
  preview_->setTextInteractionFlags(Qt::NoTextInteraction);
  preview_->setFocusPolicy(Qt::NoFocus);
  preview_->setMinimumHeight(260);
  layout->addWidget(preview_, 1);

  Table().AfterScroll = [this](TLibTable&) {
    if (!NoDataChange) TabellenDataSourceDataChange();
  };
  TabellenDataSourceDataChange();
}

TfrmTabellenDB::~TfrmTabellenDB() {
  NoDataChange = true;
  Table().AfterScroll = nullptr;
  preview_->setDocument(nullptr);
}

TLibTable& TfrmTabellenDB::Table() const { return data_.TabellenTabelle; }

TTableDefinition TfrmTabellenDB::Current() const {
  if (!Table().Active() || Table().RecordCount() == 0) return TTableDefinition();
  return ReadTableDefinition(Table());
}

void TfrmTabellenDB::EditRecord() {
  TLibTable& t = Table();
  if (t.State() == TLibState::Browse && t.RecordCount() > 0) t.Edit();
}

void TfrmTabellenDB::PostIfEditing() {
  TLibTable& t = Table();
  if (t.State() == TLibState::Edit || t.State() == TLibState::Insert) t.Post();
}

void TfrmTabellenDB::SetField(const QString& field, const QVariant& value, bool post) {
  if (loading_) return;
  EditRecord();
  TLibTable& t = Table();
  if (t.State() != TLibState::Edit && t.State() != TLibState::Insert) return;
  t.SetValue(field, value);
  if (post) t.Post();
}

void TfrmTabellenDB::FillValueLists(int rowType) {
  const bool was = loading_;
  loading_ = true;
  // The values offered for the row kind (all values without one), by name.
  QList<const TTableValueEntry*> offered;
  for (const TTableValueEntry& e : entries_)
    if (rowType < 0 || rowType > 9 || e.RowTypes[rowType]) offered.append(&e);
  std::sort(offered.begin(), offered.end(), [](const TTableValueEntry* a, const TTableValueEntry* b) {
    return QString::localeAwareCompare(a->Bezeichnung, b->Bezeichnung) < 0;
  });
  const TTableDefinition d = Current();
  for (int k = 2; k <= 7; ++k) {
    QComboBox* c = value_[k];
    c->clear();
    c->addItem(QString(), 0);
    for (const TTableValueEntry* e : offered) c->addItem(e->Bezeichnung, e->Wert);
    const int code = d.Column[k];
    if (code > 0 && c->findData(code) < 0)
      c->addItem(entries_.contains(code) ? entries_[code].Bezeichnung : QStringLiteral("(%1)").arg(code), code);
    c->setCurrentIndex(std::max(0, c->findData(code)));
  }
  loading_ = was;
}

void TfrmTabellenDB::TabellenDataSourceDataChange() {
  const TTableDefinition d = Current();
  const bool has = Table().Active() && Table().RecordCount() > 0;
  loading_ = true;
  bezeichnung_->setText(d.Bezeichnung);
  ueberschrift_->setText(d.Ueberschrift);
  ueberschrift2_->setText(d.Ueberschrift2);
  for (int f = 1; f <= 3; ++f) footer_[f]->setText(d.Footer[f]);
  rowType_->setCurrentIndex(d.RowTypeSet ? std::max(0, rowType_->findData(d.RowType)) : 0);
  for (int k = 1; k <= 7; ++k) ori_[k]->setCurrentIndex(std::clamp(d.Ori[k], 0, 2));
  for (int k = 2; k <= 7; ++k) {
    width_[k]->setValue(d.Width[k]);
    sum_[k]->setChecked(d.Sum[k]);
    for (int f = 1; f <= 3; ++f) foot_[f][k]->setChecked(d.FootMark[f][k]);
  }
  sValid_->setChecked(d.SValid);
  vValid_->setChecked(d.VValid);
  auto boolField = [&](const char* f, bool def) {
    const QString name = QString::fromLatin1(f);
    return has && Table().FindField(name) >= 0 && !Table().Value(name).isNull() ? Table().AsBoolean(name) : def;
  };
  nwg_->setChecked(boolField("18599Valid", true));
  wg_->setChecked(boolField("WG18599Valid", false));
  headline_->setChecked(boolField("Headline", false));
  update_->setChecked(has && (Table().AsInteger(QStringLiteral("Update")) & 1));
  // A delivered definition keeps its name, heading and row kind; it can be reset to the standard.
  const bool fix = boolField("Fix", false);
  for (QWidget* w : std::initializer_list<QWidget*>{bezeichnung_, ueberschrift_, rowType_}) w->setEnabled(!fix);
  standard_->setEnabled(fix);
  loading_ = false;
  FillValueLists(d.RowTypeSet ? d.RowType : -1);
  dataChange();
}

void TfrmTabellenDB::dbedtUeberschriftEnter() {
  TLibTable& t = Table();
  if (t.State() != TLibState::Edit && t.State() != TLibState::Insert) return;
  if (t.AsString(QStringLiteral("Ueberschrift")).isEmpty()) {
    t.SetValue(QStringLiteral("Ueberschrift"), t.AsString(QStringLiteral("Bezeichnung")));
    loading_ = true;
    ueberschrift_->setText(t.AsString(QStringLiteral("Ueberschrift")));
    loading_ = false;
  }
}

bool TfrmTabellenDB::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) dbedtUeberschriftEnter();
  return QWidget::eventFilter(watched, event);
}

void TfrmTabellenDB::dataChange() {
  if (NoDataChange || loading_) return;
  auto doc = std::make_unique<TAusgabeWriter>(outWP);
  if (frmEinstellungen) doc->Settings = frmEinstellungen->AusgabeSettings();
  doc->TextMemo().Page.LeftTw = doc->TextMemo().Page.RightTw = 1134;
  WriteTablePreview(*doc, Current(), entries_);
  preview_->setDocument(doc->TextMemo().Body());
  previewDoc_ = std::move(doc);
}

void TfrmTabellenDB::btnKopierenClick() {
  if (!Table().Active() || Table().RecordCount() == 0) return;
  PostIfEditing();
  data_.DoubleRecord(&Table(), true, true);
  if (Table().AsBoolean(QStringLiteral("Fix"))) {
    Table().Edit();
    Table().SetValue(QStringLiteral("Fix"), false);
    Table().Post();
  }
  TabellenDataSourceDataChange();
}

void TfrmTabellenDB::btnStandardClick() {
  PostIfEditing();
  NoDataChange = true;
  TLibTable& standard = data_.StandardTabellenTabelle;
  const QString name = Table().AsString(QStringLiteral("Bezeichnung"));
  const bool found = standard.Active() && standard.Locate(QStringLiteral("Bezeichnung"), {name});
  if (found) data_.CopyRecord(&standard, &Table(), true, QLatin1Char('E'));
  NoDataChange = false;
  if (found) TabellenDataSourceDataChange();
}

void TfrmTabellenDB::btnSaveStandardClick() {
  PostIfEditing();
  if (!Table().Active() || Table().RecordCount() == 0 || !Table().AsBoolean(QStringLiteral("Fix"))) return;
  TLibTable& standard = data_.StandardTabellenTabelle;
  if (!standard.Active()) return;
  const QString name = Table().AsString(QStringLiteral("Bezeichnung"));
  const bool known = standard.Locate(QStringLiteral("Bezeichnung"), {name});
  data_.CopyRecord(&Table(), &standard, false, known ? QLatin1Char('E') : QLatin1Char('A'));
}

void TfrmTabellenDB::btnSuchenClick() {
  // The definitions grouped by row kind ("Unbekannt" for any other), the heading beside each.
  QDialog dlg(this);
  dlg.setWindowTitle(QStringLiteral("Tabelle"));
  auto* tree = new QTreeWidget(&dlg);
  tree->setColumnCount(2);
  tree->setHeaderHidden(true);
  QList<QTreeWidgetItem*> nodes;
  for (const QString& g : TableRowTypeNames()) nodes.append(new QTreeWidgetItem(tree, {g}));
  nodes.append(new QTreeWidgetItem(tree, {QStringLiteral("Unbekannt")}));
  TLibTable& t = Table();
  if (!t.Active()) return;
  PostIfEditing();
  NoDataChange = true;
  const qint64 here = t.RecordCount() > 0 ? t.Bookmark() : -1;
  for (t.First(); !t.Eof(); t.Next()) {
    const QVariant kind = t.Value(QStringLiteral("Column1"));
    const int k = kind.isNull() ? -1 : kind.toInt();
    QTreeWidgetItem* parent = nodes[k >= 0 && k <= 9 ? k : 10];
    auto* item = new QTreeWidgetItem(parent, {t.AsString(QStringLiteral("Bezeichnung")), t.AsString(QStringLiteral("Ueberschrift"))});
    item->setData(0, Qt::UserRole, t.Bookmark());
  }
  if (here >= 0) t.GotoBookmark(here);
  NoDataChange = false;
  tree->expandAll();
  const std::optional<qint64> chosen = ChooseRecordInTree(dlg, tree);
  if (!chosen) return;
  t.GotoBookmark(*chosen);
  TabellenDataSourceDataChange();
}

void TfrmTabellenDB::Navigate(int how) {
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
  TabellenDataSourceDataChange();
}
