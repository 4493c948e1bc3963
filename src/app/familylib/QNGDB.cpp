#include "app/familylib/QNGDB.h"
#include "app/familylib/LibraryGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/search/LexSearch.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

struct TCol {
  const char* caption;
  const char* field;
};
const TCol kCols[] = {{"Code", "Code"},
                      {"Bezeichnung", "Bezeichnung"},
                      {"Einheit", "Einheit"},
                      {"Masse", "Masse"},
                      {"Dichte", "Dichte"},
                      {"Flächengewicht", "Flaechengewicht"},
                      {"Längengewicht", "Laengengewicht"},
                      {"Faktor", "Faktor"},
                      {"Nutzungsd.", "ND"},
                      {"PENRT A1-A3", "PENRT_A1-A3"},
                      {"PENRT C3", "PENRT_C3"},
                      {"PENRT C4", "PENRT_C4"},
                      {"PENRT D1", "PENRT_D1"},
                      {"GWP A1-A3", "GWP_A1-A3"},
                      {"GWP C3", "GWP_C3"},
                      {"GWP C4", "GWP_C4"},
                      {"GWP D1", "GWP_D1"},
                      {"Suchwort1", "Suchwort1"},
                      {"Suchwort2", "Suchwort2"},
                      {"Suchwort3", "Suchwort3"},
                      {"Typ", "Typ"},
                      {"nachwachsend", "bRenewable"},
                      {"eLCA_GUID", "eLCA_GUID"}};

}  // namespace

QStringList QNGTypGruppen(const TMemTable& types) {
  QStringList g;
  for (int i = 0; i <= 100; ++i) g << QStringLiteral("Unbekannt");
  if (!types.Active() || !types.FindField(QStringLiteral("Typ")) || !types.FindField(QStringLiteral("Bezeichnung"))) return g;
  for (int r = 0; r < types.RecordCount(); ++r) {
    const int t = types.RowValue(r, QStringLiteral("Typ")).toInt();
    if (t >= 0 && t <= 100) g[t] = types.RowValue(r, QStringLiteral("Bezeichnung")).toString();
  }
  return g;
}

namespace {
const QSize kSize(1000, 600);
}  // namespace

TfrmQNGDB::TfrmQNGDB(TMemTable& processes, TMemTable& types, QWidget* parent) : QWidget(parent), p_(processes), types_(types) {
  setObjectName(QStringLiteral("frmQNGDB"));
  setWindowTitle(QStringLiteral("QNG Prozess-Datenbank"));
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* suchen = new QPushButton(QStringLiteral("Suchen"), this);
  suchen->setObjectName(QStringLiteral("btnSuchen"));
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  bar->addWidget(suchen);
  bar->addWidget(schliessen);
  bar->addStretch(1);
  l->addLayout(bar);
  const int n = int(std::size(kCols));
  grid_ = new QTableWidget(0, n, this);
  grid_->setObjectName(QStringLiteral("gridQNG"));
  QStringList heads;
  for (const TCol& c : kCols) heads << QString::fromUtf8(c.caption);
  grid_->setHorizontalHeaderLabels(heads);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  l->addWidget(grid_, 1);
  const QStringList groups = QNGTypGruppen(types_);
  if (p_.Active()) {
    grid_->setRowCount(p_.RecordCount());
    for (int r = 0; r < p_.RecordCount(); ++r)
      for (int c = 0; c < n; ++c) {
        const QString f = QString::fromLatin1(kCols[c].field);
        QVariant v = p_.FindField(f) ? p_.RowValue(r, f) : QVariant();
        QString text = v.toString();
        if (f == QLatin1String("Typ")) text = groups.value(v.toInt());
        else if (v.typeId() == QMetaType::Double) text.replace(QLatin1Char('.'), QLatin1Char(','));
        grid_->setItem(r, c, new QTableWidgetItem(text));
      }
  }
  connect(suchen, &QPushButton::clicked, this, &TfrmQNGDB::Suchen);
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  ApplyLibraryStriping(grid_);
  resize(kSize);
}

void TfrmQNGDB::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (framed_) return;
  framed_ = true;
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (sub && !sub->isMaximized()) sub->resize(sub->size() - size() + kSize);
}

void TfrmQNGDB::Suchen() {
  if (!p_.Active()) return;
  TMemTable copy(QStringLiteral("QNG"));
  copy.SetFieldDefs({{QStringLiteral("Bezeichnung"), ftString, 255}, {QStringLiteral("Typ"), ftInteger, 0},
                     {QStringLiteral("Code"), ftString, 255}, {QStringLiteral("Zeile"), ftInteger, 0}});
  copy.CreateTable();
  copy.Open();
  for (int r = 0; r < p_.RecordCount(); ++r) {
    copy.Append();
    copy.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(p_.RowValue(r, QStringLiteral("Bezeichnung")).toString());
    copy.FieldByName(QStringLiteral("Typ")).SetAsInteger(p_.RowValue(r, QStringLiteral("Typ")).toInt());
    copy.FieldByName(QStringLiteral("Code")).SetAsString(p_.RowValue(r, QStringLiteral("Code")).toString());
    copy.FieldByName(QStringLiteral("Zeile")).SetAsInteger(r);
    copy.Post();
  }
  copy.First();
  TLexTreeLogic logic(copy);
  logic.RootStrings = QNGTypGruppen(types_);
  logic.RootFieldName = QStringLiteral("Typ");
  logic.SearchFieldName = QStringLiteral("Bezeichnung");
  logic.DisplayFieldName = QStringLiteral("Code");
  TfrmLexTree d(this, logic, false);
  d.setWindowTitle(QStringLiteral("QNG-Prozess"));
  if (d.exec() != QDialog::Accepted || copy.IsEmpty()) return;
  grid_->setCurrentCell(copy.FieldByName(QStringLiteral("Zeile")).AsInteger(), 0);
}

void OpenQNGDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmQNGDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->QNGMaterialTabelle.Active()) return;
  main.AddChild(new TfrmQNGDB(Data->QNGMaterialTabelle, Data->QNGTypesTabelle));
}
