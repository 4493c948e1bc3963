#include "app/project/BauteilDB.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "app/Main.h"
#include "app/familylib/GridPrint.h"
#include "app/familylib/LibraryGrid.h"
#include "app/widgets/FormPlacement.h"
#include "app/project/AufbauBibliothek.h"
#include "app/project/AufbauSchnitt.h"
#include "cad/section/AufbauZeichner.h"
#include "app/settings/Einstellungen.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/BauteilAustausch.h"
#include "components/library/Datenmodul.h"
#include "components/physics/DataBaustoffQuelle.h"
#include "components/physics/LayerData.h"
#include "librarydb/LibTable.h"
#include "shared/NumberFormat.h"

namespace {

const char* const kKategorien[] = {"Neubau", "Altbau", "Sanierung", "Pauschalwerte Altbau", "eigene Bauteile"};

QString TypName(int nr) {
  if (!Data) return {};
  for (const TBauteilTyp& t : BauteilTypen(Data->BauteilTypTabelle))
    if (t.Nr == nr) return t.Name;
  return {};
}

QString BaustoffName(const QString& guid) {
  if (!Data || guid.isEmpty() || !Data->LocateBSTGUID(guid)) return {};
  return Data->BSTLookup.AsString(QStringLiteral("Baustoff"));
}

}  // namespace

TfrmBauteilDB::TfrmBauteilDB(TLibTable& bauteile, QWidget* parent) : QWidget(parent), t_(bauteile) {
  setObjectName(QStringLiteral("frmBauteilDB"));
  setWindowTitle(QStringLiteral("Datenbank Bauteile"));
  if (frmEinstellungen && frmEinstellungen->Bool(eixUseCMInLayer)) cmFaktor_ = 10;
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  QPushButton* neu = Knopf(this, bar, "btnNeu", "Neu", "neues Bauteil anlegen");
  QPushButton* bearbeiten = Knopf(this, bar, "btnBearbeiten", "Bearbeiten", "Bauteilaufbau bearbeiten");
  QPushButton* kopieren = Knopf(this, bar, "btnKopieren", "Kopieren", "Bauteil in der Datenbank kopieren");
  QPushButton* loeschen = Knopf(this, bar, "btnLoeschen", "Löschen", "Bauteil aus der Datenbank löschen");
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", "Suchen", "Bauteil in der Datenbank suchen");
  QPushButton* drucken = Knopf(this, bar, "btnDrucken", "Drucken", "Bauteilliste drucken");
  QPushButton* schliessen = Knopf(this, bar, "btnSchliessen", "Schließen", "Fenster schließen");
  bar->addStretch(1);
  l->addLayout(bar);
  grid_ = new QTableWidget(0, 4, this);
  grid_->setObjectName(QStringLiteral("gridBauteile"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Bauteil"), QStringLiteral("U [W/(m²/K)]"), QStringLiteral("Bauteiltyp"),
                                    QStringLiteral("Kategorie")});
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  EnableLibraryGridSort(grid_, [this] { Select(t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1); });
  l->addWidget(grid_, 2);
  lblTyp_ = new QLabel(this);
  lblTyp_->setObjectName(QStringLiteral("lblBauteiltyp"));
  l->addWidget(lblTyp_);
  layers_ = new QTableWidget(0, 7, this);
  layers_->setObjectName(QStringLiteral("gridSchichten"));
  const QString unit = cmFaktor_ == 10 ? QStringLiteral(" [cm]") : QStringLiteral(" [mm]");
  layers_->setHorizontalHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Baustoffe (von innen nach außen)"), QStringLiteral("Baustoff der Rippe"),
                                      QStringLiteral("Dicke") + unit, QStringLiteral("Breite"), QStringLiteral("Abstand"), QStringLiteral("Versatz")});
  layers_->resizeColumnsToContents();  // as wide as their headings, the materials the rest
  layers_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layers_->verticalHeader()->hide();  // the layer's number stands in "Nr"
  layers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* unten = new QHBoxLayout;
  unten->addWidget(layers_, 3);
  schnitt_ = new TAufbauSchnitt(this);
  schnitt_->NeuZeichnen = [this] {
    if (!t_.Active() || t_.IsEmpty()) return;
    try {
      ShowSchnitt(GetLayersFromJSON(t_.AsString(QStringLiteral("BSTMemo")).trimmed()));
    } catch (const std::exception&) {
    }
  };
  unten->addWidget(schnitt_, 1);
  l->addLayout(unten, 1);
  connect(neu, &QPushButton::clicked, this, &TfrmBauteilDB::Neu);
  connect(bearbeiten, &QPushButton::clicked, this, &TfrmBauteilDB::Bearbeiten);
  connect(kopieren, &QPushButton::clicked, this, &TfrmBauteilDB::Kopieren);
  connect(loeschen, &QPushButton::clicked, this, &TfrmBauteilDB::Loeschen);
  connect(suchen, &QPushButton::clicked, this, &TfrmBauteilDB::Suchen);
  connect(drucken, &QPushButton::clicked, this, [this] { ShowGridPrintPreview(this, *grid_, windowTitle()); });
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { Bearbeiten(); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row < 0 || !grid_->item(row, 0)) return;
    t_.GotoBookmark(grid_->item(row, 0)->data(Qt::UserRole).toLongLong());
    ShowLayers();
  });
  t_.First();
  Fill();
  RestoreSortedLibraryGrid(grid_, QStringLiteral("dbbauteil.dat"), [this] { Fill(); },
                           [this] { Select(t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1); });
  ApplyLibraryStriping(grid_);
}

TfrmBauteilDB::~TfrmBauteilDB() { SaveLibraryGridLayout(grid_, QStringLiteral("dbbauteil.dat")); }

void TfrmBauteilDB::Fill() {
  const qint64 mark = t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1;
  const QSignalBlocker block(grid_);
  grid_->setRowCount(0);
  if (!t_.Active()) return;
  // U as the library lists it everywhere: from the layers (the delivered components store 0), to
  // two decimals as a construction stores it.
  std::optional<TDataBaustoffQuelle> baustoffe;
  if (Data) baustoffe.emplace(*Data);
  int row = 0;
  grid_->setRowCount(t_.RecordCount());
  for (t_.First(); !t_.Eof(); t_.Next(), ++row) {
    const QString name = t_.AsString(QStringLiteral("Name"));
    auto* first = new TLibraryGridItem(name, name);
    first->setData(Qt::UserRole, t_.Bookmark());
    grid_->setItem(row, 0, first);
    const double u = baustoffe ? BibliotheksUWert(t_, *baustoffe) : t_.AsFloat(QStringLiteral("UWert"));
    grid_->setItem(row, 1, new TLibraryGridItem(FormatFloat(QStringLiteral("0.00"), u), u));
    const QString typ = TypName(t_.AsInteger(QStringLiteral("Bauteiltyp")));
    grid_->setItem(row, 2, new TLibraryGridItem(typ, typ));
    const int k = t_.AsInteger(QStringLiteral("Kategorie"));
    const QString kategorie = k >= 0 && k <= 4 ? QString::fromUtf8(kKategorien[k]) : QString();
    grid_->setItem(row, 3, new TLibraryGridItem(kategorie, kategorie));
  }
  SortLibraryGrid(grid_);
  Select(mark);
}

void TfrmBauteilDB::Select(qint64 bookmark) {
  SelectLibraryGridRecord(t_, grid_, bookmark);
  ShowLayers();
}

void TfrmBauteilDB::ShowLayers() {
  layers_->setRowCount(0);
  if (!t_.Active() || t_.IsEmpty()) {
    lblTyp_->clear();
    schnitt_->Setze({});
    return;
  }
  lblTyp_->setText(TypName(t_.AsInteger(QStringLiteral("Bauteiltyp"))));
  TLayerList layers;
  try {
    layers = GetLayersFromJSON(t_.AsString(QStringLiteral("BSTMemo")).trimmed());
  } catch (const std::exception&) {
  }
  const bool cm = cmFaktor_ == 10;
  auto dicke = [&](double mm) { return cm ? FormatFloat(QStringLiteral("0.00"), mm / 10) : FormatFloat(QStringLiteral("0.0"), mm); };
  auto mass = [&](double mm) { return cm ? FormatFloat(QStringLiteral("0.0"), mm / 10) : FormatFloat(QStringLiteral("0"), mm); };
  layers_->setRowCount(int(layers.size()));
  for (int r = 0; r < int(layers.size()); ++r) {
    const TLayerData& x = layers[size_t(r)];
    const bool grenze = x.Typ == ltThermischeGrenze;
    const bool rippe = x.Typ == ltInhomogenSenkrecht || x.Typ == ltInhomogenWagrecht;
    const QStringList cells{QString::number(r + 1) + QLatin1Char('.'),
                            grenze ? QStringLiteral("thermische Grenze") : BaustoffName(x.BSTData[0].GUID),
                            rippe ? BaustoffName(x.BSTData[1].GUID) : QString(),
                            grenze ? QString() : dicke(x.Dicke),
                            rippe ? mass(x.Breite) : QString(),
                            rippe ? mass(x.Abstand) : QString(),
                            rippe ? mass(x.Versatz) : QString()};
    for (int c = 0; c < cells.size(); ++c) layers_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  ShowSchnitt(layers);
}

void TfrmBauteilDB::ShowSchnitt(const TLayerList& layers) {
  // The cross-section as the build-up editor draws it (white ground, the type's drawing direction);
  // one band per layer when the build-up cannot be drawn.
  double total = 0;
  for (const TLayerData& x : layers) total += x.Dicke;
  QImage bild;
  if (Data && !layers.empty()) {
    TAufbauOptionen opt;
    opt.Layers = layers;
    TQufAufbauZeichner zeichner;
    opt.Zeichner = &zeichner;
    const int typ = t_.AsInteger(QStringLiteral("Bauteiltyp"));
    for (const TBauteilTyp& bt : BauteilTypen(Data->BauteilTypTabelle))
      if (bt.Nr == typ) opt.bDrawUp = bt.DrawUp;
    opt.Width = std::max(schnitt_->width(), schnitt_->minimumWidth());
    opt.Height = std::max(schnitt_->height(), schnitt_->minimumHeight());
    TBTDaten bt;
    try {
      const TDataBaustoffQuelle baustoffe(*Data);
      CalcAufbau(AufbauZeileFromLibTable(t_), bt, opt, baustoffe);
      if (bt.HasPNG) bild = zeichner.Picture;
    } catch (const std::exception&) {
    }
  }
  schnitt_->Setze(DrawAufbauLayers(layers, total), bild);
}

void TfrmBauteilDB::Bearbeiten() {
  if (!t_.Active() || t_.IsEmpty()) return;
  const qint64 mark = t_.Bookmark();
  BearbeiteBibliotheksBauteil(this, t_);
  Fill();
  Select(mark);
}

void TfrmBauteilDB::Neu() {
  if (!t_.Active() || !t_.Append()) return;
  t_.SetValue(QStringLiteral("Kategorie"), 4);  // the user's own component
  if (BearbeiteBibliotheksBauteil(this, t_)) {
    const qint64 mark = t_.Bookmark();
    Fill();
    Select(mark);
    return;
  }
  if (t_.State() != TLibState::Browse) t_.Cancel();
  Fill();
}

void TfrmBauteilDB::Kopieren() {
  if (!Data || !t_.Active() || t_.IsEmpty()) return;
  try {
    Data->DoubleRecord(&t_, true, true);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  const qint64 mark = t_.Bookmark();
  Fill();
  Select(mark);
}

void TfrmBauteilDB::Loeschen() {
  if (!t_.Active() || t_.IsEmpty()) return;
  const QString frage = QStringLiteral("Soll das Bauteil \"%1\" endgültig gelöscht werden?").arg(t_.AsString(QStringLiteral("Name")));
  if (QMessageBox::question(this, QStringLiteral("Bestätigung"), frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
      QMessageBox::Yes)
    return;
  try {
    if (t_.State() != TLibState::Browse) t_.Cancel();
    t_.Delete();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  Fill();
}

void TfrmBauteilDB::Suchen() {
  if (!t_.Active()) return;
  if (!SucheBibliotheksBauteil(this, t_, QString())) return;
  Select(t_.Bookmark());
}

void OpenBauteilDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmBauteilDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->BauteilTabelle.Active()) return;
  auto* w = new TfrmBauteilDB(Data->BauteilTabelle);
  QMdiSubWindow* sub = main.AddChild(w);
  TFormPlacement::Restore(sub, QStringLiteral("BauteilDB"), QSize(900, 640));
  CallOnClose(sub, [sub, w] {
    TFormPlacement::Save(sub, QStringLiteral("BauteilDB"));
    SaveLibraryGridLayout(w->Grid(), QStringLiteral("dbbauteil.dat"));
  });
}
