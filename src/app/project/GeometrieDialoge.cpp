#include "app/project/GeometrieDialoge.h"

#include <QApplication>
#include <memory>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenDatensatz.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/Geschosse.h"
#include "settings/RegIniFile.h"
#include "shared/AppFolders.h"
#include "shared/NumberFormat.h"

namespace {

TRegIniFile* Ini() { return frmMain ? frmMain->RegIniFile : nullptr; }

// "." typed becomes ","; `blocked` characters cannot be typed.
class TWertFilter : public QObject {
public:
  TWertFilter(QObject* parent, QString blocked) : QObject(parent), blocked_(std::move(blocked)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().size() != 1) return false;
    const QChar c = k->text()[0];
    if (blocked_.contains(c)) return true;
    if (c != QLatin1Char('.')) return false;
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QStringLiteral(","));
    QApplication::sendEvent(o, &comma);
    return true;
  }

private:
  QString blocked_;
};

class TWertDelegate : public QStyledItemDelegate {
public:
  TWertDelegate(QObject* parent, QString blocked) : QStyledItemDelegate(parent), blocked_(std::move(blocked)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    w->installEventFilter(new TWertFilter(w, blocked_));
    return w;
  }

private:
  QString blocked_;
};

QTableWidgetItem* Fixed(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

// ---- TfrmParameter ----

TfrmParameter::TfrmParameter(QWidget* parent, const QList<TParameterZeile>& katalog, const QStringList& werte)
    : QDialog(parent), grid_(new QTableWidget(int(katalog.size()), 5, this)) {
  setObjectName(QStringLiteral("frmParameter"));
  setWindowTitle(QStringLiteral("Projektparameter"));
  resize(560, 480);
  grid_->setObjectName(QStringLiteral("StringGrid"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Bezeichnung"), QStringLiteral("Parameter"),
                                    QStringLiteral("Wert"), QStringLiteral("Einheit")});
  grid_->verticalHeader()->hide();
  grid_->setItemDelegateForColumn(3, new TWertDelegate(grid_, QStringLiteral(";=")));
  grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  for (int i = 0; i < katalog.size(); ++i) {
    grid_->setItem(i, 0, Fixed(QString::number(i + 1)));
    grid_->setItem(i, 1, Fixed(katalog[i].Bezeichnung));
    grid_->setItem(i, 2, Fixed(katalog[i].Name));
    grid_->setItem(i, 3, new QTableWidgetItem(i < werte.size() ? werte[i] : QString()));
    grid_->setItem(i, 4, Fixed(katalog[i].Einheit));
  }
  static const int defaults[] = {150, 150, 50, 50};
  for (int c = 1; c <= 4; ++c)
    grid_->setColumnWidth(c, Ini() ? Ini()->ReadInteger(QStringLiteral("Parameter"), QStringLiteral("ColW%1").arg(c), defaults[c - 1])
                                   : defaults[c - 1]);
  if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 3);
  auto* l = new QVBoxLayout(this);
  l->addWidget(grid_, 1);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setToolTip(QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  QPushButton* cancel = box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
  cancel->setToolTip(QStringLiteral("Eingaben verwerfen und Fenster schließen"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(box);
}

QStringList TfrmParameter::Werte() const {
  QStringList out;
  for (int r = 0; r < grid_->rowCount(); ++r) out << (grid_->item(r, 3) ? grid_->item(r, 3)->text() : QString());
  return out;
}

void TfrmParameter::done(int r) {
  if (TRegIniFile* ini = Ini())
    for (int c = 1; c <= 4; ++c) ini->WriteInteger(QStringLiteral("Parameter"), QStringLiteral("ColW%1").arg(c), grid_->columnWidth(c));
  QDialog::done(r);
}

// ---- TfrmCalcGeo ----

TfrmCalcGeo::TfrmCalcGeo(QWidget* parent, TMemDataSource* source, int ng, const QStringList& lines)
    : QDialog(parent), grid_(new QTableWidget(29, 4, this)), ng_(ng) {
  setObjectName(QStringLiteral("frmCalcGeo"));
  setWindowTitle(QStringLiteral("Berechnung charakteristische Länge und Breite"));
  resize(520, 560);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Bereich"), QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("Faktor")});
  grid_->setItemDelegate(new TWertDelegate(grid_, QString()));
  grid_->setColumnWidth(0, 220);
  for (int c = 1; c <= 3; ++c) grid_->setColumnWidth(c, 81);
  auto* l = new QVBoxLayout(this);
  l->addWidget(grid_, 1);
  auto* results = new QHBoxLayout;
  lblL_ = new QLabel(this);
  lblL_->setObjectName(QStringLiteral("lblL"));
  lblB_ = new QLabel(this);
  lblB_->setObjectName(QStringLiteral("lblB"));
  results->addWidget(new QLabel(QStringLiteral("L [m]:"), this));
  results->addWidget(lblL_);
  results->addWidget(new QLabel(QStringLiteral("B [m]:"), this));
  results->addWidget(lblB_);
  results->addStretch();
  l->addLayout(results);
  alleGeschosse_ = new TDBCheckBox(QStringLiteral("alle Geschosse eingegeben"), this);
  alleGeschosse_->setObjectName(QStringLiteral("cbUseNgForLandB"));
  alleGeschosse_->setToolTip(QStringLiteral(
      "Alle Geschosse sind einzeln eingegeben: L und B werden auf ein Geschoss gemittelt (DIN V 18599-1, 8.2.4).\n"
      "Dazu muss die Anzahl der Geschosse in den Grundlagen richtig angegeben sein."));
  alleGeschosse_->Bind(source, QStringLiteral("UseNgForLandB"));
  connect(alleGeschosse_, &QCheckBox::toggled, this, [this] { CalcSum(); });
  l->addWidget(alleGeschosse_);
  auto* box = new QDialogButtonBox(this);
  box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(box);
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_) return;
    // A row edited without a factor counts once.
    if (item->column() < 3 && !item->text().isEmpty()) {
      QTableWidgetItem* f = grid_->item(item->row(), 3);
      if (!f || f->text().isEmpty()) {
        filling_ = true;
        grid_->setItem(item->row(), 3, new QTableWidgetItem(QStringLiteral("1")));
        filling_ = false;
      }
    }
    CalcSum();
  });
  FillGrid(lines);
  CalcSum();
}

void TfrmCalcGeo::FillGrid(const QStringList& lines) {
  filling_ = true;
  grid_->clearContents();
  const QList<TGeoZeile> rows = FillGeoGrid(lines);
  for (int r = 0; r < rows.size() && r < grid_->rowCount(); ++r) {
    grid_->setItem(r, 0, new QTableWidgetItem(rows[r].Bereich));
    grid_->setItem(r, 1, new QTableWidgetItem(rows[r].L));
    grid_->setItem(r, 2, new QTableWidgetItem(rows[r].B));
    grid_->setItem(r, 3, new QTableWidgetItem(rows[r].Faktor));
  }
  filling_ = false;
}

void TfrmCalcGeo::CalcSum() {
  QList<TGeoZeile> rows;
  auto text = [this](int r, int c) { return grid_->item(r, c) ? grid_->item(r, c)->text() : QString(); };
  for (int r = 0; r < grid_->rowCount(); ++r) rows << TGeoZeile{text(r, 0), text(r, 1), text(r, 2), text(r, 3)};
  const TGeoMasse m = CalcGeoSum(rows, alleGeschosse_->isChecked(), ng_);
  L = m.L;
  B = m.B;
  ALines = m.Lines;
  lblL_->setText(Format(QStringLiteral("%.2f"), {L}));
  lblB_->setText(Format(QStringLiteral("%.2f"), {B}));
}

// ---- commands ----

void btnParameterClick(TfrmProjekt& w, const QStringList* wizardValues) {
  TProjektZustand& z = w.Zustand();
  const QString res = AppFolders().ResPath;
  const QList<TParameterZeile> katalog = ParseParameterKatalog(LadeParameterKatalog(res));
  QString stored = ParameterWerte(z);
  stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  TfrmParameter dlg(&w, katalog, stored.split(QLatin1Char('\n')));
  if (wizardValues) {
    for (int r = 0; r < katalog.size(); ++r)
      for (const QString& kv : *wizardValues)
        if (kv.section(QLatin1Char('='), 0, 0) == katalog[r].Name)
          dlg.StringGrid()->item(r, 3)->setText(kv.section(QLatin1Char('='), 1));
  } else if (dlg.exec() != QDialog::Accepted) {
    return;
  }
  w.PostAllTables();
  if (SetParameterWerte(z, res, dlg.Werte())) w.SetModified(true);
}

void RecalcGeoFromMemo(TMemDataSource* source, int ng, const QString& lField, const QString& bField) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  if (!t || !t->Active() || t->IsEmpty()) return;
  const TMemField* useNg = t->FindField(QStringLiteral("UseNgForLandB"));
  QString memo = t->FieldByName(QStringLiteral("GeoMemo")).AsString();
  memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const TGeoMasse m = CalcGeoSum(FillGeoGrid(memo.split(QLatin1Char('\n'))), useNg && useNg->AsBoolean(), ng);
  EditRecord(*t);
  t->FieldByName(lField).SetAsFloat(m.L);
  t->FieldByName(bField).SetAsFloat(m.B);
  t->FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(true);
  t->Post();
}

void CalcGeoClick(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  TMemTable& v = z.PTabellen.VariantenTabelle;
  if (!v.Active() || !v.Locate(QStringLiteral("Nr"), z.AktiveVariante())) return;
  TMemDataSource* src = w.VariantenDataSource;
  QString memo = v.FieldByName(QStringLiteral("GeoMemo")).AsString();
  memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  TfrmCalcGeo dlg(&w, src, AnzahlGeschosse(z.PTabellen, z.AktiveVariante()), memo.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  if (dlg.exec() != QDialog::Accepted) return;
  EditRecord(v);
  if (dlg.ALines.isEmpty()) {
    v.FieldByName(QStringLiteral("GeoMemo")).SetAsString(QString());
    v.FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(false);
  } else {
    v.FieldByName(QStringLiteral("GeoMemo")).SetAsString(dlg.ALines.join(QStringLiteral("\r\n")));
    v.FieldByName(QStringLiteral("LK")).SetAsFloat(dlg.L);
    v.FieldByName(QStringLiteral("Bk")).SetAsFloat(dlg.B);
    v.FieldByName(QStringLiteral("GeoMemoUsed")).SetAsBoolean(true);
  }
  v.Post();
  w.SetModified(true);
}

TfrmBBer* frmBBer = nullptr;

TfrmBBer::TfrmBBer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBBer"));
  setWindowTitle(QStringLiteral("Berechnung B´"));
  auto* form = new QFormLayout(this);
  dbedtABoden = new TDBEdit(this);
  dbedtABoden->setObjectName(QStringLiteral("dbedtABoden"));
  dbedtABoden->setToolTip(QStringLiteral("Anzusetzende Grundfläche der Bodenplatte"));
  dbedtPBoden = new TDBEdit(this);
  dbedtPBoden->setObjectName(QStringLiteral("dbedtPBoden"));
  dbedtPBoden->setToolTip(QStringLiteral("Umfang/Perimeter der Bodenplatte gegen Erdreich"));
  form->addRow(QStringLiteral("Grundfläche Bodenplatte [m²]"), dbedtABoden);
  form->addRow(QStringLiteral("Perimeter Bodenplatte [m]"), dbedtPBoden);
  auto* box = new QDialogButtonBox(this);
  box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
  QObject::connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(box);
}

void TfrmBBer::Bind(TMemDataSource* source) {
  dbedtABoden->Bind(source, source ? QStringLiteral("ABoden") : QString());
  dbedtPBoden->Bind(source, source ? QStringLiteral("PBoden") : QString());
}

void BBodenClick(TfrmProjekt& w, TMemDataSource* zonen, const QString& ziel) {
  TMemTable* t = zonen ? zonen->DataSet() : nullptr;
  if (!t || !t->Active() || t->IsEmpty()) return;
  std::unique_ptr<TfrmBBer> own;
  if (!frmBBer) own = std::make_unique<TfrmBBer>(&w);
  TfrmBBer& dlg = own ? *own : *frmBBer;
  dlg.Bind(zonen);
  const int result = dlg.exec();
  dlg.Bind(nullptr);
  if (result != QDialog::Accepted) return;
  double b = 0;
  if (!BStrich(t->FieldByName(QStringLiteral("ABoden")).AsFloat(), t->FieldByName(QStringLiteral("PBoden")).AsFloat(), b)) return;
  EditRecord(*t);
  t->FieldByName(ziel).SetAsFloat(b);
}
