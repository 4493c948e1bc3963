#include "app/costlib/Kosten.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/costlib/Karte.h"
#include "app/search/LexSearch.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/Datenmodul.h"
#include "components/library/KostenKatalog.h"
#include "memtable/MemField.h"
#include "os/ProcessStart.h"
#include "services/EingabePanel.h"
#include "shared/AppFolders.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace {

QString Euro(double v) { return FormatFloat(QStringLiteral(",0"), v) + QStringLiteral(" €"); }

}  // namespace

TfrmKosten::TfrmKosten(QWidget* parent, int mode) : QDialog(parent), Mode(mode) {
  setObjectName(QStringLiteral("frmKosten"));
  setWindowTitle(QStringLiteral("Datenbank Nuvex Kostenkennwerte"));
  if (Data && Data->KostenTabelle.Active()) view_.AttachTo(Data->KostenTabelle);
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto nav = [&](const char* name, const char* caption, auto move) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setMaximumWidth(32);
    bar->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, move] {
      const int n = Grid->rowCount();
      if (n == 0) return;
      Grid->setCurrentCell(std::clamp(move(Grid->currentRow(), n), 0, n - 1), 0);
    });
  };
  nav("btnFirst", "|<", [](int, int) { return 0; });
  nav("btnPrior", "<", [](int r, int) { return r - 1; });
  nav("btnNext", ">", [](int r, int) { return r + 1; });
  nav("btnLast", ">|", [](int, int n) { return n - 1; });
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", "Suchen", "Kostendaten in der Datenbank suchen");
  QPushButton* karte = Knopf(this, bar, "btnKarte", "Karte Regionalfaktoren", "Deutschland-Karte mit Regionalfaktoren anzeigen");
  bar->addSpacing(12);
  bar->addWidget(new QLabel(QStringLiteral("Filter Kostengruppe"), this));
  cbKGFilter = new QComboBox(this);
  cbKGFilter->setObjectName(QStringLiteral("cbKGFilter"));
  cbKGFilter->setMinimumWidth(260);
  bar->addWidget(cbKGFilter);
  bar->addWidget(new QLabel(QStringLiteral("Filter Anwendungsbereich"), this));
  cbTypFilter = new QComboBox(this);
  cbTypFilter->setObjectName(QStringLiteral("cbTypFilter"));
  cbTypFilter->addItems(kosten::Anwendungsbereiche());
  bar->addWidget(cbTypFilter);
  bar->addStretch(1);
  l->addLayout(bar);

  Grid = new QTableWidget(0, 7, this);
  Grid->setObjectName(QStringLiteral("cxGrid"));
  Grid->setHorizontalHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Text"), QStringLiteral("Einh."), QStringLiteral("Mengenbezeichnung"),
                                   QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("Typ")});
  Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  Grid->horizontalHeader()->setSectionsMovable(false);
  Grid->setSortingEnabled(false);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  l->addWidget(Grid, 1);
  l->addWidget(new QLabel(QStringLiteral("Kosten-Stand der Datenbank ist Q2/2023 (Basisjahr 2015: BPI 160,2%)"), this));

  // The cost calculation (mode 1 only).
  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("pnlBottom"));
  auto* form = new QFormLayout(bottom);
  auto* track = new QHBoxLayout;
  cxTrackBar = new QSlider(Qt::Horizontal, bottom);
  cxTrackBar->setObjectName(QStringLiteral("cxTrackBar"));
  cxTrackBar->setRange(0, 100);
  cxTrackBar->setValue(50);
  lblPosition = new QLabel(QStringLiteral("50%"), bottom);
  lblPosition->setObjectName(QStringLiteral("lblPosition"));
  track->addWidget(cxTrackBar, 1);
  track->addWidget(lblPosition);
  form->addRow(QStringLiteral("Auswahl Kostenbereich (0% = von; 100% = bis)"), track);
  auto* indexRow = new QHBoxLayout;
  edtIndex = new QDoubleSpinBox(bottom);
  edtIndex->setObjectName(QStringLiteral("edtIndex"));
  edtIndex->setRange(50.0, 300.0);
  edtIndex->setDecimals(1);
  edtIndex->setValue(169.9);
  auto* lblIndex = new QLabel(QStringLiteral("<a href=\"bpi\">Infos zum Baupreisindex</a>"), bottom);
  lblIndex->setObjectName(QStringLiteral("lblIndex"));
  connect(lblIndex, &QLabel::linkActivated, this, [] { os::OpenLink(QUrl(QStringLiteral("https://www.nuvex.example/baupreisindex"))); });
  indexRow->addWidget(edtIndex);
  indexRow->addWidget(lblIndex);
  indexRow->addStretch(1);
  form->addRow(QStringLiteral("aktueller BPI [%]"), indexRow);
  edtRegion = new QDoubleSpinBox(bottom);
  edtRegion->setObjectName(QStringLiteral("edtRegion"));
  edtRegion->setRange(0.1, 3.0);
  edtRegion->setDecimals(3);
  edtRegion->setSingleStep(0.01);
  edtRegion->setValue(1.0);
  edtRegion->setToolTip(QStringLiteral("Faktor für regionale Preisanpassung,\nsiehe auch Karte der Regionalfaktoren.\n (1,0 für Bundesdurchschnitt)"));
  form->addRow(QStringLiteral("Regionalfaktor [-]"), edtRegion);
  edtBPIFaktor = new QLineEdit(bottom);
  edtBPIFaktor->setObjectName(QStringLiteral("edtBPIFaktor"));
  edtBPIFaktor->setReadOnly(true);
  form->addRow(QStringLiteral("Baupreisfaktor [-]"), edtBPIFaktor);
  auto* kostenRow = new QHBoxLayout;
  edtKosten = new QLineEdit(bottom);
  edtKosten->setObjectName(QStringLiteral("edtKosten"));
  edtKosten->setReadOnly(true);
  edtKosten->setToolTip(QStringLiteral("ausgewählte Kosten (brutto)\nmit Baupreisfaktor und Regionalfaktor"));
  kostenRow->addWidget(edtKosten);
  kostenRow->addWidget(new QLabel(QStringLiteral("Brutto inkl. 19% MwSt."), bottom));
  form->addRow(QStringLiteral("ausgewählte Kosten"), kostenRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* ok = Knopf(bottom, buttons, "btnOK", "OK", "Fenster schliessen und ausgewählte Kostenwerte übernehmen");
  QPushButton* abort = Knopf(bottom, buttons, "btnAbort", "Abbruch", "Eingabe abbrechen, keine Werte übernehmen");
  form->addRow(buttons);
  l->addWidget(bottom);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  connect(suchen, &QPushButton::clicked, this, &TfrmKosten::btnSuchenClick);
  connect(karte, &QPushButton::clicked, this, &TfrmKosten::btnKarteClick);
  connect(cbKGFilter, QOverload<int>::of(&QComboBox::activated), this, [this] { ApplyFilter(); });
  connect(cbTypFilter, QOverload<int>::of(&QComboBox::activated), this, [this] { ApplyFilter(); });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] { CalcKosten(); });
  connect(cxTrackBar, &QSlider::valueChanged, this, [this](int v) {
    lblPosition->setText(QStringLiteral("%1%").arg(v));
    CalcKosten();
  });
  connect(edtIndex, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] { CalcKosten(); });
  connect(edtRegion, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] { CalcKosten(); });

  if (Data) cbKGFilter->addItems(kosten::KostengruppenListe(Data->KGTabelle, view_));
  else cbKGFilter->addItem(QStringLiteral("(kein)"));
  cbKGFilter->setCurrentIndex(0);
  if (view_.Active()) view_.SetFiltered(false);
  Fill();
  if (Mode == 0) {
    bottom->setVisible(false);
    resize(1000, ScaleAt(545, CurrentScreenDPI()));
  } else {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(1000, 680);
  }
}

void TfrmKosten::Fill() {
  const QSignalBlocker block(Grid);
  Grid->setRowCount(0);
  if (!view_.Active()) return;
  int row = 0;
  for (view_.First(); !view_.Eof(); view_.Next(), ++row) {
    Grid->insertRow(row);
    auto text = [&](const char* f) { return view_.FieldByName(QLatin1String(f)).AsString(); };
    auto num = [&](const char* f) { return view_.FieldByName(QLatin1String(f)).AsFloat(); };
    auto* nr = new QTableWidgetItem(kosten::NummerText(view_.FieldByName(QStringLiteral("Nummer")).AsInteger()));
    nr->setData(Qt::UserRole, num("von"));
    nr->setData(Qt::UserRole + 1, num("bis"));
    Grid->setItem(row, 0, nr);
    Grid->setItem(row, 1, new QTableWidgetItem(text("Text")));
    Grid->setItem(row, 2, new QTableWidgetItem(text("Einheit")));
    Grid->setItem(row, 3, new QTableWidgetItem(text("Mengenbezeichnung")));
    Grid->setItem(row, 4, new QTableWidgetItem(Euro(num("von"))));
    Grid->setItem(row, 5, new QTableWidgetItem(Euro(num("bis"))));
    Grid->setItem(row, 6, new QTableWidgetItem(text("Typ")));
  }
  if (row > 0) Grid->setCurrentCell(0, 0);
  CalcKosten();
}

void TfrmKosten::ApplyFilter() {
  if (!view_.Active() || !Data) return;
  view_.SetFiltered(false);
  const QString filter = kosten::Filter(Data->KGTabelle, cbKGFilter->currentText(), cbTypFilter->currentIndex());
  view_.SetFilter(filter);
  view_.SetFiltered(!filter.isEmpty());
  Fill();
}

QString TfrmKosten::SelectedText() const {
  const int r = Grid->currentRow();
  return r >= 0 && Grid->item(r, 1) ? Grid->item(r, 1)->text() : QString();
}

void TfrmKosten::CalcKosten() {
  const int r = Grid->currentRow();
  if (r < 0 || !Grid->item(r, 0)) {
    KGErg = 0;
    edtKosten->setText(Euro(0));
    return;
  }
  KGvon = Grid->item(r, 0)->data(Qt::UserRole).toDouble();
  KGbis = Grid->item(r, 0)->data(Qt::UserRole + 1).toDouble();
  f1 = kosten::BaupreisFaktor(edtIndex->value());
  f2 = edtRegion->value();
  KGErg = std::round(kosten::Kosten(KGvon, KGbis, cxTrackBar->value(), edtIndex->value(), f2) * 100.0) / 100.0;
  edtKosten->setText(Euro(KGErg));
  edtBPIFaktor->setText(FormatFloat(QStringLiteral("0.000"), f1));
}

void TfrmKosten::btnSuchenClick() {
  if (!view_.Active()) return;
  TfrmLexSuch d(this, view_, QStringLiteral("Text"), QStringLiteral("Ausführungsart:"));
  if (d.exec() != QDialog::Accepted) return;
  const QString text = view_.FieldByName(QStringLiteral("Text")).AsString();
  for (int r = 0; r < Grid->rowCount(); ++r)
    if (Grid->item(r, 1)->text() == text) {
      Grid->setCurrentCell(r, 0);
      break;
    }
}

void TfrmKosten::btnKarteClick() {
  TfrmKarte2 k(this, KarteRegionalfaktorenDatei(AppFolders().ResPath));
  k.exec();
}

void OpenKosten(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmKosten*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->KostenTabelle.Active()) return;
  auto* k = new TfrmKosten(nullptr, 0);
  QMdiSubWindow* sub = main.AddChild(k);
  // The dialog's own buttons are hidden; closing the child window ends it.
  QObject::connect(k, &QDialog::finished, sub, &QMdiSubWindow::close);
}
