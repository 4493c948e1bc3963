#include "app/project/AufbauEditor.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QComboBox>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fileio/SafeFile.h"
#include "app/project/AufbauDialoge.h"
#include "app/project/AufbauSchnitt.h"
#include "app/widgets/WindowButtons.h"
#include "cad/section/AufbauZeichner.h"
#include "components/physics/BaustoffSuche.h"
#include "components/physics/BauteilRechnung.h"
#include "shared/AppFolders.h"
#include "shared/NumberFormat.h"

namespace {
// The material cells: typing offers the library names that begin with (or contain) the text.
class TBaustoffDelegate : public QStyledItemDelegate {
public:
  TBaustoffDelegate(QObject* parent, std::function<QStringList()> namen) : QStyledItemDelegate(parent), namen_(std::move(namen)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("edBaustoff"));
    auto* model = new QStringListModel(e);
    auto* c = new QCompleter(model, e);
    c->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    e->setCompleter(c);
    const QStringList alle = namen_();
    QObject::connect(e, &QLineEdit::textEdited, e, [alle, model, c, e](const QString& text) {
      const QStringList liste = BaustoffVorschlaege(alle, text);
      model->setStringList(liste);
      if (liste.isEmpty()) {
        c->popup()->hide();
        return;
      }
      // The list is as wide as its longest name (the cell is narrow and many names share their
      // first words: "Holzfaserdämmplatte, WLS 038/040/045 ...").
      const QFontMetrics fm(c->popup()->font());
      int breite = 0;
      for (const QString& n : liste) breite = std::max(breite, fm.horizontalAdvance(n));
      breite += 2 * c->popup()->frameWidth() + c->popup()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
      // As a minimum: the line edit completes again after a typed key, with the cell's width.
      c->popup()->setMinimumWidth(std::max(breite, e->width()));
      c->complete(QRect(0, 0, std::max(breite, e->width()), e->height()));
    });
    return e;
  }

private:
  std::function<QStringList()> namen_;
};

enum { colBaustoff, colDicke, colTyp, colBaustoff2, colBreite, colAbstand, colVersatz, colLCA1, colLCA2, colCount };

QString Zahl(double v, int digits) { return FormatFloat(QStringLiteral("0.") + QString(digits, QLatin1Char('0')), v); }

// Limits of the dimensions in mm.
struct TMassGrenze {
  double Min, Max;
};
constexpr TMassGrenze kDicke{0.1, 999.9}, kBreite{1, 1000}, kAbstand{1, 9999}, kVersatz{0, 1000};
// In cm the minima follow the unit; the maxima keep their numbers.
constexpr TMassGrenze kDickeCM{0.01, 999.9}, kBreiteCM{0.1, 1000}, kAbstandCM{0.1, 9999}, kVersatzCM{0, 1000};

const char* const kKategorien[] = {"Neubau", "Altbau", "Sanierung", "Pauschalwert Altbau", "eigene Bauteile"};

// The library material grid's column heads after "Baustoff".
const char* const kBSTSpalten[] = {"λ [W/(m*K)]", "ρ [kg/m³]", "c [kJ/(kgK)]", "µ min.", "µ max.", "R verwenden", "R",
                                   "TWD", "gTWD", "Sd verwenden", "Sd (const.)", "Abkuerzung", "Kategorie", "Typ"};

const char* const kTypen[] = {"homogen", "keilförmig", "inhomogen senkrecht", "inhomogen waagrecht", "thermische Grenze"};

bool Inhomogen(TLayerTyp t) { return t == ltInhomogenSenkrecht || t == ltInhomogenWagrecht; }

QLabel* ErgebnisLabel(QWidget* parent, QBoxLayout* l, const char* name) {
  auto* lb = new QLabel(parent);
  lb->setObjectName(QLatin1String(name));
  l->addWidget(lb);
  return lb;
}

TLayerData NeueSchicht() {
  TLayerData l;
  l.Dicke = 10;
  l.Breite = 60;
  l.Abstand = 625;
  return l;
}
}  // namespace

TfrmBauteilBearbeiten::TfrmBauteilBearbeiten(const TAufbauZeile& zeile, const IBaustoffQuelle& baustoffe,
                                             std::vector<TBaustoffName> namen, QWidget* parent, const IQNGMaterialQuelle* qng)
    : QDialog(parent), zeile_(zeile), baustoffe_(baustoffe), namen_(std::move(namen)), qng_(qng) {
  // The editor calculates the construction from its layers, whatever the row held before (a new
  // row, or one whose U-value was typed, comes without the layer flag).
  zeile_.UMemoUsed = true;
  setObjectName(QStringLiteral("frmBauteilBearbeiten"));
  setWindowTitle(QStringLiteral("Bauteilaufbau bearbeiten"));
  auto* l = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  auto* lblName = new QLabel(QStringLiteral("Bauteil - &Aufbau"), this);
  kopf->addWidget(lblName);
  edtName_ = new QLineEdit(zeile_.Name, this);
  edtName_->setObjectName(QStringLiteral("edtName"));
  edtName_->setMaxLength(200);
  lblName->setBuddy(edtName_);
  kopf->addWidget(edtName_, 1);
  lblKategorie_ = new QLabel(QStringLiteral("Kategorie"), this);
  kopf->addWidget(lblKategorie_);
  cbKategorie_ = new QComboBox(this);
  cbKategorie_->setObjectName(QStringLiteral("cbKategorie"));
  for (const char* k : kKategorien) cbKategorie_->addItem(QString::fromUtf8(k));
  cbKategorie_->setCurrentIndex(std::clamp(zeile_.Kategorie, 0, 4));
  kopf->addWidget(cbKategorie_);
  btnDatenbank_ = new QPushButton(QStringLiteral("Datenbank"), this);
  btnDatenbank_->setObjectName(QStringLiteral("btnDatenbank"));
  btnDatenbank_->setToolTip(QStringLiteral("Bauteil in der Bauteil-Datenbank suchen und übernehmen"));
  kopf->addWidget(btnDatenbank_);
  btnKopieDB_ = new QPushButton(QStringLiteral("Kopie in DB"), this);
  btnKopieDB_->setObjectName(QStringLiteral("btnKopieDB"));
  btnKopieDB_->setToolTip(QStringLiteral("Kopie des aktuellen Bauteils in der Bauteil-Datenbank ablegen"));
  kopf->addWidget(btnKopieDB_);
  auto* autoname = new QPushButton(QStringLiteral("Autoname"), this);
  autoname->setObjectName(QStringLiteral("btnAutoname"));
  autoname->setToolTip(QStringLiteral("Bauteilnamen automatisch erzeugen"));
  kopf->addWidget(autoname);
  auto* neu = new QPushButton(QStringLiteral("neuer Baustoff"), this);
  neu->setObjectName(QStringLiteral("btnNeuerBaustoff"));
  neu->setToolTip(QStringLiteral("direkt neuen Baustoff anlegen"));
  kopf->addWidget(neu);
  auto* beschreibung = new QPushButton(QStringLiteral("Beschreibung"), this);
  beschreibung->setObjectName(QStringLiteral("btnBeschreibung"));
  btnBeschreibung_ = beschreibung;
  kopf->addWidget(beschreibung);
  l->addLayout(kopf);
  auto* werte = new QHBoxLayout;
  werte->addWidget(new QLabel(QStringLiteral("Bauteiltyp"), this));
  cbTyp_ = new QComboBox(this);
  cbTyp_->setObjectName(QStringLiteral("cbBauteiltyp"));
  werte->addWidget(cbTyp_);
  lblRsi_ = new QLabel(this);
  lblRsi_->setObjectName(QStringLiteral("lblRsi"));
  werte->addWidget(lblRsi_);
  lblRse_ = new QLabel(this);
  lblRse_->setObjectName(QStringLiteral("lblRse"));
  werte->addWidget(lblRse_);
  werte->addWidget(new QLabel(QStringLiteral("pausch. R"), this));
  edPauschal_ = new QLineEdit(FloatToStr(zeile_.RWertPauschal), this);
  edPauschal_->setObjectName(QStringLiteral("edRWertPauschal"));
  werte->addWidget(edPauschal_);
  lblKorrektur_ = new QLabel(QStringLiteral("Korrektur U-Wert"), this);
  lblKorrektur_->setObjectName(QStringLiteral("lblKorrektur"));
  werte->addWidget(lblKorrektur_);
  edKorrektur_ = new QLineEdit(FloatToStr(zeile_.kkorr), this);
  edKorrektur_->setObjectName(QStringLiteral("edKorrektur"));
  werte->addWidget(edKorrektur_);
  auto* korrektur = new QPushButton(QStringLiteral("..."), this);
  korrektur->setObjectName(QStringLiteral("btnKorrektur"));
  korrektur->setToolTip(QStringLiteral("Korrekturwert des Wärmedurchgangskoeffizienten berechnen"));
  werte->addWidget(korrektur);
  werte->addStretch(1);
  l->addLayout(werte);

  grid_ = new QTableWidget(0, colCount, this);
  grid_->setObjectName(QStringLiteral("gridSchichten"));
  // The long captions take two lines, so that the columns of the material names keep their room
  // at the editor's size; the short columns are as wide as caption and values need.
  grid_->setHorizontalHeaderLabels({QStringLiteral("Baustoffe\n(von innen nach außen)"), QStringLiteral("Dicke [mm]"),
                                    QStringLiteral("Typ"), QStringLiteral("Baustoff der\nRippe"), QStringLiteral("Breite"),
                                    QStringLiteral("Abstand"), QStringLiteral("V"), QStringLiteral("LCA"), QStringLiteral("LCA 2")});
  for (int c : {int(colDicke), int(colBreite), int(colAbstand), int(colVersatz), int(colLCA1), int(colLCA2)})
    grid_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  grid_->setColumnWidth(colTyp, grid_->fontMetrics().horizontalAdvance(QStringLiteral("inhomogen")) + 40);
  grid_->setColumnWidth(colBaustoff2, grid_->fontMetrics().horizontalAdvance(QStringLiteral("Baustoff der")) + 40);
  grid_->horizontalHeader()->setSectionResizeMode(colBaustoff, QHeaderView::Stretch);
  auto* materialZellen = new TBaustoffDelegate(grid_, [this] {
    QStringList n;
    for (const TBaustoffName& b : namen_) n << b.Name;
    return n;
  });
  grid_->setItemDelegateForColumn(colBaustoff, materialZellen);
  grid_->setItemDelegateForColumn(colBaustoff2, materialZellen);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(grid_);
  auto* bst = new QWidget(split);
  auto* bl = new QVBoxLayout(bst);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->addWidget(new QLabel(QStringLiteral("Baustoff-Datenbank: (Doppelklick zum Übernehmen)"), bst));
  bstGrid_ = new QTableWidget(0, 1 + int(std::size(kBSTSpalten)) + 1, bst);
  bstGrid_->setObjectName(QStringLiteral("gridBaustoffDB"));
  QStringList heads{QStringLiteral("Baustoff")};
  for (const char* h : kBSTSpalten) heads << QString::fromUtf8(h);
  heads << QStringLiteral("GUID");
  bstGrid_->setHorizontalHeaderLabels(heads);
  bstGrid_->setColumnHidden(bstGrid_->columnCount() - 1, true);
  bstGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bstGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  bstGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  bstGrid_->setFocusPolicy(Qt::NoFocus);  // the active material cell of the layers keeps the focus
  bl->addWidget(bstGrid_, 1);
  auto* fuss = new QLabel(bst);
  fuss->setObjectName(QStringLiteral("lblBaustoffAnzahl"));
  bl->addWidget(fuss);
  split->addWidget(bst);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 1);
  split->setSizes({2 * 1100 / 3, 1100 / 3});
  l->addWidget(split, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* add = Knopf(this, buttons, "btnAddLayer", "Neu", "Neue Schicht anfügen");
  QPushButton* ins = Knopf(this, buttons, "btnInsertLayer", "Einfügen", "Zeile oberhalb einfügen");
  QPushButton* del = Knopf(this, buttons, "btnDeleteLayer", "Löschen", "aktive Zeile löschen");
  QPushButton* up = Knopf(this, buttons, "btnLayerUp", "nach oben", "aktive Zeile nach oben");
  QPushButton* down = Knopf(this, buttons, "btnLayerDown", "nach unten", "aktive Zeile nach unten");
  QPushButton* grenzen = Knopf(this, buttons, "btnThGrenzen", "th. Grenzen", "thermische Grenzen einfügen");
  QPushButton* alles = Knopf(this, buttons, "btnAllesLoeschen", "Alles löschen");
  btnKeile_ = Knopf(this, buttons, "btnKeile", "...", "keilförmige Schichten bearbeiten");
  buttons->addStretch();
  l->addLayout(buttons);

  auto* results = new QHBoxLayout;
  auto* labels = new QVBoxLayout;
  lblUWert_ = ErgebnisLabel(this, labels, "lblUWert");
  lblRWert_ = ErgebnisLabel(this, labels, "lblRWert");
  lblFeuchte_ = ErgebnisLabel(this, labels, "lblFeuchte");
  lblVerdunstung_ = ErgebnisLabel(this, labels, "lblVerdunstung");
  lblTAV_ = ErgebnisLabel(this, labels, "lblTAV");
  lblPhase_ = ErgebnisLabel(this, labels, "lblPhase");
  lblGWP_ = ErgebnisLabel(this, labels, "lblGWP");
  lblQpne_ = ErgebnisLabel(this, labels, "lblQpne");
  lblFehler_ = ErgebnisLabel(this, labels, "lblFehler");
  lblFehler_->setStyleSheet(QStringLiteral("color: red"));
  lblFehler_->setWordWrap(true);
  labels->addStretch();
  results->addLayout(labels, 1);
  schnitt_ = new TAufbauSchnitt(this);
  results->addWidget(schnitt_, 1);
  l->addLayout(results);

  auto* ok = new QHBoxLayout;
  ok->addStretch();
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
  cancel->setObjectName(QStringLiteral("btnAbbruch"));
  ok->addWidget(btnOK_);
  ok->addWidget(cancel);
  l->addLayout(ok);
  // Enter finishes the input of a cell or field and presses no button: a dialog's first button
  // would otherwise be "Datenbank", whose choice replaces every layer.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(autoname, &QPushButton::clicked, this, [this] { Autoname(); });
  connect(beschreibung, &QPushButton::clicked, this, [this] {
    if (Beschreibung) Beschreibung();
  });
  connect(neu, &QPushButton::clicked, this, [this] {
    if (!NeuerBaustoff) return;
    const TBaustoffName n = NeuerBaustoff();
    // Typed by its full name from now on.
    if (!n.GUID.isEmpty()) namen_.push_back(n);
  });
  // The new row's material is typed next: the cursor stands in its cell, the focus goes there.
  connect(add, &QPushButton::clicked, this, [this] {
    if (AddLayer()) grid_->setFocus();
  });
  connect(ins, &QPushButton::clicked, this, [this] {
    if (InsertLayer()) grid_->setFocus();
  });
  connect(del, &QPushButton::clicked, this, [this] { DeleteLayer(); });
  connect(up, &QPushButton::clicked, this, [this] { MoveLayer(-1); });
  connect(down, &QPushButton::clicked, this, [this] { MoveLayer(1); });
  connect(grenzen, &QPushButton::clicked, this, [this] { ThermischeGrenzen(); });
  connect(alles, &QPushButton::clicked, this, [this] { AllesLoeschen(); });
  connect(btnKeile_, &QPushButton::clicked, this, [this] { KeileClick(); });
  connect(korrektur, &QPushButton::clicked, this, [this] { KorrekturClick(); });
  connect(edKorrektur_, &QLineEdit::editingFinished, this, [this] { KKorrChange(); });
  connect(edPauschal_, &QLineEdit::editingFinished, this, [this] {
    double r = 0;
    if (TryStrToFloat(edPauschal_->text().trimmed(), r) && r >= 0 && std::abs(r - zeile_.RWertPauschal) > 1e-12) {
      zeile_.RWertPauschal = r;
      CalcKWert();
    }
    edPauschal_->setText(FloatToStr(zeile_.RWertPauschal));
  });
  connect(btnOK_, &QPushButton::clicked, this, [this] {
    if (Schliessen()) accept();
  });
  connect(btnDatenbank_, &QPushButton::clicked, this, [this] { DatenbankClick(); });
  connect(btnKopieDB_, &QPushButton::clicked, this, [this] { KopieInDBClick(); });
  connect(bstGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row) { BaustoffUebernehmen(row); });
  connect(cbTyp_, &QComboBox::activated, this, [this](int index) { BauteiltypChange(cbTyp_->itemData(index).toInt()); });
  connect(cbKategorie_, &QComboBox::activated, this, [this](int index) { zeile_.Kategorie = index; });
  connect(edtName_, &QLineEdit::textEdited, this, [this](const QString& t) { zeile_.Name = t; });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(grid_, &QTableWidget::cellChanged, this, &TfrmBauteilBearbeiten::CellChanged);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (column == colLCA1 || column == colLCA2) LCAClick(row, column == colLCA1 ? 0 : 1);
  });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    btnKeile_->setEnabled(row >= 0 && row < int(layers_.size()) && layers_[size_t(row)].Typ == ltVariabel);
  });

  SetzeModus(modeProjekt);
  FillBaustoffGrid();
  // The material grid's columns as the user left them (a missing or broken file is ignored).
  if (!AppFolders().UserConfigPath.isEmpty()) {
    QFile f(QDir(AppFolders().UserConfigPath).filePath(QStringLiteral("BauteilBst.dat")));
    if (f.open(QIODevice::ReadOnly)) bstGrid_->horizontalHeader()->restoreState(f.read(64 * 1024));
  }
  connect(this, &QDialog::finished, this, [this] {
    if (AppFolders().UserConfigPath.isEmpty()) return;
    fileio::WriteFileSafely(QDir(AppFolders().UserConfigPath).filePath(QStringLiteral("BauteilBst.dat")),
                            bstGrid_->horizontalHeader()->saveState());
  });
  ShowTyp();
  LoadLayers();
  CalcKWert();
  resize(1100, 560);
}

void TfrmBauteilBearbeiten::SetzeModus(TModus modus) {
  modus_ = modus;
  const bool bibliothek = modus == modeBibliothek;
  btnDatenbank_->setVisible(!bibliothek);
  btnKopieDB_->setVisible(!bibliothek);
  btnBeschreibung_->setVisible(!bibliothek);
  lblKategorie_->setVisible(bibliothek);
  cbKategorie_->setVisible(bibliothek);
}

void TfrmBauteilBearbeiten::SetzeCMFaktor(int faktor) {
  cmFaktor_ = faktor == 10 ? 10 : 1;
  grid_->horizontalHeaderItem(colDicke)->setText(cmFaktor_ == 10 ? QStringLiteral("Dicke [cm]") : QStringLiteral("Dicke [mm]"));
  RebuildRows();
}

void TfrmBauteilBearbeiten::SetzeTypen(std::vector<TBauteilTyp> typen) {
  typen_ = std::move(typen);
  const QSignalBlocker block(cbTyp_);
  cbTyp_->clear();
  for (const TBauteilTyp& t : typen_) cbTyp_->addItem(t.Name, t.Nr);
  ShowTyp();
  // The record takes its type's resistances when they differ (project constructions).
  if (modus_ == modeProjekt) BauteiltypChange(zeile_.Bauteiltyp);
}

const TBauteilTyp* TfrmBauteilBearbeiten::Typ() const {
  for (const TBauteilTyp& t : typen_)
    if (t.Nr == zeile_.Bauteiltyp) return &t;
  return nullptr;
}

void TfrmBauteilBearbeiten::ShowTyp() {
  const QSignalBlocker block(cbTyp_);
  cbTyp_->setCurrentIndex(cbTyp_->findData(zeile_.Bauteiltyp));
  lblRsi_->setText(QStringLiteral("Rsi ") + FormatFloat(QStringLiteral("0.00"), zeile_.Ai));
  lblRse_->setText(QStringLiteral("Rse ") + FormatFloat(QStringLiteral("0.00"), zeile_.Aa));
  if (const TBauteilTyp* t = Typ()) autoname_.TypAbkuerzung = t->Abkuerzung;
}

void TfrmBauteilBearbeiten::BauteiltypChange(int nr) {
  zeile_.Bauteiltyp = nr;
  const TBauteilTyp* t = Typ();
  if (t && !(zeile_.Ai == t->Innen && zeile_.Aa == t->Aussen && zeile_.RDIN == t->RDIN)) {
    zeile_.Ai = t->Innen;
    zeile_.Aa = t->Aussen;
    zeile_.RDIN = t->RDIN;
    ShowTyp();
    CalcKWert();
    return;
  }
  ShowTyp();
}

void TfrmBauteilBearbeiten::FillBaustoffGrid() {
  bstGrid_->setRowCount(int(namen_.size()));
  auto ja = [](bool b) { return b ? QStringLiteral("Ja") : QStringLiteral("Nein"); };
  for (int r = 0; r < int(namen_.size()); ++r) {
    const TBaustoffName& n = namen_[size_t(r)];
    QStringList werte = n.Werte;
    TBaustoffZeile z;
    if (werte.isEmpty() && baustoffe_.LocateBSTGUID(n.GUID, z))
      werte = {FloatToStr(z.Waermeleitfaehigkeit), FloatToStr(z.Dichte), FloatToStr(z.Waermekapazitaet),
               QString::number(z.Diffusionmin), QString::number(z.Diffusionmax), ja(z.LAMverwenden), FloatToStr(z.Waermewiderstand),
               ja(z.TWD), FloatToStr(z.gTWD), ja(z.Sdverwenden), FloatToStr(z.Sdconst)};
    bstGrid_->setItem(r, 0, new QTableWidgetItem(n.Name));
    for (int c = 0; c < werte.size() && c < int(std::size(kBSTSpalten)); ++c) bstGrid_->setItem(r, c + 1, new QTableWidgetItem(werte[c]));
    bstGrid_->setItem(r, bstGrid_->columnCount() - 1, new QTableWidgetItem(n.GUID));
  }
  auto* fuss = findChild<QLabel*>(QStringLiteral("lblBaustoffAnzahl"));
  fuss->setText(namen_.empty() ? QStringLiteral("<Keine Baustoffe vorhanden>") : QStringLiteral("%1 Baustoffe").arg(namen_.size()));
}

void TfrmBauteilBearbeiten::BaustoffUebernehmen(int bibliotheksZeile) {
  const int row = CurrentLayer();
  const int col = grid_->currentColumn();
  if (row < 0 || bibliotheksZeile < 0 || bibliotheksZeile >= int(namen_.size())) return;
  if (col != colBaustoff && !(col == colBaustoff2 && Inhomogen(layers_[size_t(row)].Typ))) return;
  if (layers_[size_t(row)].Typ == ltThermischeGrenze) return;
  QTableWidgetItem* item = grid_->item(row, col);
  const QString name = namen_[size_t(bibliotheksZeile)].Name;
  if (!item || item->text() == name) return;
  item->setText(name);  // chosen as by its typed name; the cell change recalculates
}

void TfrmBauteilBearbeiten::CleanEmptyLayers() {
  const size_t vorher = layers_.size();
  std::erase_if(layers_, [](const TLayerData& l) { return l.Typ != ltThermischeGrenze && l.BSTData[0].GUID.isEmpty(); });
  if (layers_.size() != vorher) RebuildRows();
}

TBibliotheksBauteil TfrmBauteilBearbeiten::AlsBibliotheksBauteil() const {
  TBibliotheksBauteil b;
  const TAufbauZeile z = Zeile();
  b.Name = z.Name;
  b.Bauteiltyp = z.Bauteiltyp;
  b.UWert = z.UWert;
  b.HatRWertPauschal = true;
  b.RWertPauschal = z.RWertPauschal;
  b.Ai = z.Ai;
  b.Aa = z.Aa;
  b.RDIN = z.RDIN;
  b.kkorr = z.kkorr;
  b.BSTMemo = z.BSTMemo;
  b.Kategorie = z.Kategorie;
  return b;
}

void TfrmBauteilBearbeiten::DatenbankClick() {
  if (modus_ != modeProjekt || !SucheBauteil) return;
  const std::optional<TBibliotheksBauteil> b = SucheBauteil();
  if (!b) return;
  zeile_.UWert = b->UWert;
  zeile_.Bauteiltyp = b->Bauteiltyp;
  if (b->HatRWertPauschal) zeile_.RWertPauschal = b->RWertPauschal;
  zeile_.Ai = b->Ai;
  zeile_.Aa = b->Aa;
  zeile_.RDIN = b->RDIN;
  zeile_.kkorr = b->kkorr;
  zeile_.BSTMemo = b->BSTMemo;
  zeile_.UMemoUsed = true;
  zeile_.Name = b->Name;
  edtName_->setText(b->Name);
  edPauschal_->setText(FloatToStr(zeile_.RWertPauschal));
  edKorrektur_->setText(FloatToStr(zeile_.kkorr));
  BauteiltypChange(zeile_.Bauteiltyp);
  if (zeile_.RWertPauschal > 0.0001)
    QMessageBox::warning(this, QStringLiteral("Warnung"),
                         QStringLiteral("Es ist ein pauschaler R-Wert eingetragen.\r\nBitte überprüfen Sie, ob dieser Wert noch sinnvoll ist."));
  LoadLayers();
  CalcKWert();
}

void TfrmBauteilBearbeiten::KopieInDBClick() {
  if (modus_ != modeProjekt || !InBibliothek) return;
  if (QMessageBox::question(this, QStringLiteral("Bestätigung"),
                            QStringLiteral("Soll das angegebene Bauteil\r\nin die Bauteil-Datenbank übernommen werden?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // The library files its components by category ("eigene Bauteile" for the user's own); a
  // construction has none of its own to keep, so the user chooses, offered its stored one when set.
  QStringList kategorien;
  for (const char* k : kKategorien) kategorien << QString::fromUtf8(k);
  const int vorschlag = zeile_.Kategorie > 0 && zeile_.Kategorie < kategorien.size() ? zeile_.Kategorie : kKategorieEigene;
  bool ok = false;
  const QString gewaehlt = QInputDialog::getItem(this, QStringLiteral("Kategorie"), QStringLiteral("Kategorie in der Bauteil-Datenbank:"),
                                                 kategorien, vorschlag, false, &ok);
  if (!ok) return;
  const int kategorie = std::max<int>(0, kategorien.indexOf(gewaehlt));
  // pending input of the header fields
  for (QLineEdit* e : {edtName_, edPauschal_, edKorrektur_}) emit e->editingFinished();
  zeile_.Name = edtName_->text();
  CleanEmptyLayers();
  CalcKWert();
  if (autonameImmer_ && kategorie != kKategoriePauschalAltbau) Autoname();
  if (edtName_->text().trimmed().isEmpty()) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QStringLiteral("Das Bauteil muss einen Namen haben!"));
    return;
  }
  try {
    TBibliotheksBauteil b = AlsBibliotheksBauteil();
    b.Kategorie = kategorie;
    InBibliothek(b);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
}

bool TfrmBauteilBearbeiten::Schliessen() {
  btnOK_->setFocus();  // pending input is taken
  for (QLineEdit* e : {edPauschal_, edKorrektur_}) emit e->editingFinished();
  zeile_.Name = edtName_->text();
  CleanEmptyLayers();
  if (autonameImmer_ && zeile_.Kategorie != kKategoriePauschalAltbau) Autoname();
  CalcKWert();
  bool hasMaterial = zeile_.RWertPauschal >= 0.0001;
  for (const auto& l : layers_)
    if (!l.BSTData[0].GUID.isEmpty() && l.Dicke > 0) hasMaterial = true;
  if (hasMaterial && !berechnet_) {
    QMessageBox::critical(this, QStringLiteral("Fehler"),
                          lblFehler_->text().isEmpty() ? QStringLiteral("Der Bauteilaufbau kann nicht berechnet werden.") : lblFehler_->text());
    return false;
  }
  if (Speichern) {
    const QString fehler = Speichern(*this);
    if (!fehler.isEmpty()) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), fehler);
      return false;
    }
  }
  return true;
}

void TfrmBauteilBearbeiten::LoadLayers() {
  try {
    layers_ = GetLayersFromJSON(zeile_.BSTMemo);
  } catch (const std::exception&) {
    layers_.clear();
  }
  if (int(layers_.size()) > kMaxSchichten) layers_.resize(kMaxSchichten);
  RebuildRows();
}

void TfrmBauteilBearbeiten::RebuildRows() {
  const bool old = loading_;
  loading_ = true;
  grid_->setRowCount(int(layers_.size()));
  for (int r = 0; r < int(layers_.size()); ++r) ShowLayer(r);
  loading_ = old;
}


void TfrmBauteilBearbeiten::ShowLayer(int row) {
  const TLayerData& layer = layers_[size_t(row)];
  const bool old = loading_;
  loading_ = true;
  const bool grenze = layer.Typ == ltThermischeGrenze;
  const bool rippe = Inhomogen(layer.Typ);
  auto cell = [&](int col, const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (grenze) item->setBackground(palette().highlight());
    grid_->setItem(row, col, item);
  };
  cell(colBaustoff, grenze ? QStringLiteral("thermische Grenze") : NameOf(layer.BSTData[0].GUID), !grenze);
  const bool cm = cmFaktor_ == 10;
  auto mass = [&](double mm) { return cm ? FormatFloat(QStringLiteral("0.0"), mm / 10) : QString::number(qint64(mm)); };
  cell(colDicke, grenze ? QString() : cm ? FormatFloat(QStringLiteral("0.00"), layer.Dicke / 10.0) : FormatFloat(QStringLiteral("0.#"), layer.Dicke),
       !grenze);
  cell(colBaustoff2, rippe ? NameOf(layer.BSTData[1].GUID) : QString(), rippe);
  cell(colBreite, rippe ? mass(layer.Breite) : QString(), rippe);
  cell(colAbstand, rippe ? mass(layer.Abstand) : QString(), rippe);
  cell(colVersatz, rippe ? mass(layer.Versatz) : QString(), rippe);
  for (int k = 0; k < 2; ++k) {
    const bool sichtbar = !grenze && (k == 0 || rippe) && !layer.BSTData[size_t(k)].GUID.isEmpty();
    const QColor c = sichtbar ? LCAStatus(row, k) : QColor();
    // "B": an existing layer of the building that is altered.
    const bool bestand = sichtbar && c != QColor(Qt::red) && layer.BSTData[size_t(k)].QNG_ExistingLayer;
    cell(k == 0 ? colLCA1 : colLCA2, sichtbar ? (bestand ? QStringLiteral("LCA B") : QStringLiteral("LCA")) : QString(), false);
    if (sichtbar) {
      grid_->item(row, k == 0 ? colLCA1 : colLCA2)->setForeground(c);
      grid_->item(row, k == 0 ? colLCA1 : colLCA2)->setToolTip(bestand ? QStringLiteral("Schicht im Gebäudebestand")
                                                                       : QStringLiteral("Daten ÖkoBauDat bearbeiten"));
    }
  }
  auto* typ = qobject_cast<QComboBox*>(grid_->cellWidget(row, colTyp));
  if (!typ) {
    typ = new QComboBox(grid_);
    for (const char* t : kTypen) typ->addItem(QString::fromUtf8(t));
    grid_->setCellWidget(row, colTyp, typ);
    connect(typ, &QComboBox::activated, this, [this, typ](int index) {
      for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->cellWidget(r, colTyp) == typ && r < int(layers_.size())) {
          layers_[size_t(r)].Typ = static_cast<TLayerTyp>(index);
          ShowLayer(r);
          SetCurrentLayer(r);
          CalcKWert();
        }
    });
  }
  const QSignalBlocker block(typ);
  typ->setCurrentIndex(int(layer.Typ));
  loading_ = old;
}

QString TfrmBauteilBearbeiten::NameOf(const QString& guid) const {
  if (guid.isEmpty()) return {};
  for (const auto& n : namen_)
    if (n.GUID.compare(guid, Qt::CaseInsensitive) == 0) return n.Name;
  TBaustoffZeile z;
  if (baustoffe_.LocateBSTGUID(guid, z)) return z.Baustoff;
  return QStringLiteral("unbekannter Baustoff");
}

// The GUID of a typed name: an exact name first, else the only name that starts with the text.
QString TfrmBauteilBearbeiten::GuidOf(const QString& text) const {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const TBaustoffName* prefix = nullptr;
  int prefixCount = 0;
  for (const auto& n : namen_) {
    if (n.Name.compare(t, Qt::CaseInsensitive) == 0) return n.GUID;
    if (n.Name.startsWith(t, Qt::CaseInsensitive)) {
      prefix = &n;
      ++prefixCount;
    }
  }
  return prefixCount == 1 ? prefix->GUID : QString();
}

int TfrmBauteilBearbeiten::CurrentLayer() const {
  const int r = grid_->currentRow();
  return r >= 0 && r < int(layers_.size()) ? r : -1;
}

void TfrmBauteilBearbeiten::SetCurrentLayer(int row) {
  if (row >= 0 && row < grid_->rowCount()) grid_->setCurrentCell(row, colBaustoff);
  btnKeile_->setEnabled(row >= 0 && row < int(layers_.size()) && layers_[size_t(row)].Typ == ltVariabel);
}

bool TfrmBauteilBearbeiten::Full() {
  if (int(layers_.size()) < kMaxSchichten) return false;
  QMessageBox::warning(this, QStringLiteral("Warnung"),
                       QStringLiteral("Ein Aufbau kann höchstens %1 Schichten haben.").arg(kMaxSchichten));
  return true;
}

bool TfrmBauteilBearbeiten::AddLayer() {
  if (Full()) return false;
  layers_.push_back(NeueSchicht());
  RebuildRows();
  SetCurrentLayer(int(layers_.size()) - 1);
  CalcKWert();
  return true;
}

bool TfrmBauteilBearbeiten::InsertLayer() {
  const int r = CurrentLayer();
  if (r < 0 || Full()) return false;
  layers_.insert(layers_.begin() + r, NeueSchicht());
  RebuildRows();
  SetCurrentLayer(r);
  CalcKWert();
  return true;
}

void TfrmBauteilBearbeiten::DeleteLayer() {
  const int r = CurrentLayer();
  if (r < 0) return;
  layers_.erase(layers_.begin() + r);
  RebuildRows();
  SetCurrentLayer(std::min(r, int(layers_.size()) - 1));
  CalcKWert();
}

void TfrmBauteilBearbeiten::MoveLayer(int delta) {
  const int r = CurrentLayer();
  const int to = r + delta;
  if (r < 0 || to < 0 || to >= int(layers_.size())) return;
  std::swap(layers_[size_t(r)], layers_[size_t(to)]);
  RebuildRows();
  SetCurrentLayer(to);
  grid_->scrollToItem(grid_->item(to, colBaustoff));
  CalcKWert();
}

void TfrmBauteilBearbeiten::ThermischeGrenzen() {
  int n = 0;
  for (const TLayerData& l : layers_)
    if (l.Typ == ltThermischeGrenze) ++n;
  if (n >= 2) return;
  TLayerData grenze;
  grenze.Typ = ltThermischeGrenze;
  // The rows stay within the 20 the editor allows.
  const int neu = n == 0 ? 2 : 1;
  if (int(layers_.size()) + neu > kMaxSchichten) {
    QMessageBox::warning(this, QStringLiteral("Warnung"),
                         QStringLiteral("Ein Aufbau kann höchstens %1 Schichten haben.").arg(kMaxSchichten));
    return;
  }
  layers_.insert(layers_.begin(), grenze);
  if (n == 0) layers_.push_back(grenze);
  RebuildRows();
  SetCurrentLayer(int(layers_.size()) - 1);
  CalcKWert();
}

void TfrmBauteilBearbeiten::AllesLoeschen() {
  layers_.clear();
  RebuildRows();
  CalcKWert();
}

void TfrmBauteilBearbeiten::CellChanged(int row, int column) {
  if (loading_ || row < 0 || row >= int(layers_.size())) return;
  TLayerData& layer = layers_[size_t(row)];
  const QString text = grid_->item(row, column) ? grid_->item(row, column)->text() : QString();
  const bool cm = cmFaktor_ == 10;
  // the entered value in mm
  auto zahl = [&](TMassGrenze g, double& out) {
    double v = -1;
    if (TryStrToFloat(text.trimmed(), v) && v >= g.Min && v <= g.Max) {
      out = v * cmFaktor_;
      return true;
    }
    return false;
  };
  double v = 0;
  switch (column) {
    case colBaustoff:
    case colBaustoff2: {
      if (layer.Typ == ltThermischeGrenze) break;
      TBSTData& b = layer.BSTData[column == colBaustoff ? 0 : 1];
      const QString guid = GuidOf(text);
      // An unknown text keeps the material the layer has; the cell shows its name again.
      if ((!guid.isEmpty() || text.trimmed().isEmpty()) && guid.compare(b.GUID, Qt::CaseInsensitive) != 0) {
        b.GUID = guid;
        b.Anzeigename.clear();  // the abbreviation belonged to the old material
        // The material brings its life-cycle defaults of the project's version.
        const std::optional<TBSTLCAVorgabe> v = lca_.Vorgabe && !guid.isEmpty() ? lca_.Vorgabe(guid) : std::nullopt;
        const TBSTLCAVorgabe d = v.value_or(TBSTLCAVorgabe{});
        b.QNG_GUID1 = v ? d.GUID1 : QString();
        b.QNG_GUID2 = v ? d.GUID2 : QString();
        b.QNG_F1 = d.F1 < 0.0001 ? 1 : float(d.F1);
        b.QNG_F2 = d.F2 < 0.0001 ? 1 : float(d.F2);
        b.QNG_ND1 = d.ND1 > 0 ? d.ND1 : 50;
        b.QNG_ND2 = d.ND2 > 0 ? d.ND2 : 50;
        b.QNG_Fract = float(d.Fract);
      }
      break;
    }
    case colDicke:
      if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("0"))
        layer.Dicke = 0;
      else if (zahl(cm ? kDickeCM : kDicke, v))
        layer.Dicke = float(v);
      break;
    case colBreite:
      if (zahl(cm ? kBreiteCM : kBreite, v)) layer.Breite = std::int32_t(Round(v));
      break;
    case colAbstand:
      if (zahl(cm ? kAbstandCM : kAbstand, v)) layer.Abstand = std::int32_t(Round(v));
      break;
    case colVersatz:
      if (zahl(cm ? kVersatzCM : kVersatz, v)) layer.Versatz = std::int32_t(Round(v));
      break;
    default: break;
  }
  ShowLayer(row);
  CalcKWert();
}

QColor TfrmBauteilBearbeiten::LCAStatus(int row, int material) const {
  if (row < 0 || row >= int(layers_.size())) return {};
  const TBSTData& b = layers_[size_t(row)].BSTData[size_t(material)];
  if (b.QNG_GUID1.isEmpty()) return lca_.KeineLCADaten && lca_.KeineLCADaten(b.GUID) ? QColor(Qt::darkGreen) : QColor(Qt::red);
  const std::optional<TBSTLCAVorgabe> v = lca_.Vorgabe ? lca_.Vorgabe(b.GUID) : std::nullopt;
  if (v && (v->GUID1.compare(b.QNG_GUID1, Qt::CaseInsensitive) != 0 || v->GUID2.compare(b.QNG_GUID2, Qt::CaseInsensitive) != 0))
    return QColor(Qt::blue);
  return QColor(Qt::darkGreen);
}

void TfrmBauteilBearbeiten::LCAClick(int row, int material) {
  if (row < 0 || row >= int(layers_.size())) return;
  SetCurrentLayer(row);
  TLayerData& layer = layers_[size_t(row)];
  TBSTData& b = layer.BSTData[size_t(material)];
  TBaustoffZeile m;
  if (b.GUID.isEmpty() || !baustoffe_.LocateBSTGUID(b.GUID, m)) return;
  const QString heading = QStringLiteral("Schicht %1: ").arg(row + 1) + NameOf(layer.BSTData[0].GUID);
  std::optional<TBSTLCAVorgabe> vorgabe;
  TfrmBSTLCAData dlg(b, lca_.Prozesse, heading, lca_.Version,
                     [this, &vorgabe, guid = b.GUID]() -> const TBSTLCAVorgabe* {
                       vorgabe = lca_.Vorgabe ? lca_.Vorgabe(guid) : std::nullopt;
                       return vorgabe ? &*vorgabe : nullptr;
                     },
                     this);
  if (dlg.exec() != QDialog::Accepted) return;
  b = dlg.Daten();
  ShowLayer(row);
  CalcKWert();
}

bool TfrmBauteilBearbeiten::CheckKorrekturwert() {
  if (!zeile_.hasDeltaU) return false;
  const bool on = zeile_.UseDeltaUg || zeile_.UseDeltaUf || zeile_.UseDeltaUr;
  lblKorrektur_->setStyleSheet(on ? QStringLiteral("color: blue;") : QString());
  return on;
}

void TfrmBauteilBearbeiten::KKorrChange() {
  double k = 0;
  if (!TryStrToFloat(edKorrektur_->text().trimmed(), k)) {
    edKorrektur_->setText(FloatToStr(zeile_.kkorr));
    return;
  }
  if (std::abs(k - zeile_.kkorr) < 1e-12) return;
  if (CheckKorrekturwert() &&
      QMessageBox::question(this, QStringLiteral("Bestätigung"),
                            QStringLiteral("Es ist eine Berechnung des Korrekturwertes vorhanden. Soll diese Berechnung gelöscht werden?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    zeile_.UseDeltaUg = zeile_.UseDeltaUf = zeile_.UseDeltaUr = false;
  zeile_.kkorr = k;
  CalcKWert();
}

void TfrmBauteilBearbeiten::KorrekturClick() {
  if (bt_.R1 < 0) {
    QMessageBox::critical(this, QStringLiteral("Fehler"),
                          QStringLiteral("Die äußerste Schicht ist keine homogene Dämmung, ein Korrekturwert kann nicht berechnet werden."));
    return;
  }
  if (bt_.RWert < 0.5) {
    QMessageBox::critical(this, QStringLiteral("Fehler"),
                          QStringLiteral("Das Bauteil hat keinen ausreichenden R-Wert, ein Korrekturwert kann nicht berechnet werden."));
    return;
  }
  TfrmDeltaU dlg(zeile_, bt_.R1, bt_.R0, bt_.D0, this);
  dlg.exec();
  CalcKWert();
}

void TfrmBauteilBearbeiten::KeileClick() {
  const int r = CurrentLayer();
  if (r < 0 || layers_[size_t(r)].Typ != ltVariabel) return;
  TLayerData& layer = layers_[size_t(r)];
  TBaustoffZeile m;
  const double lam = !layer.BSTData[0].GUID.isEmpty() && baustoffe_.LocateBSTGUID(layer.BSTData[0].GUID, m) ? m.Waermeleitfaehigkeit : 0;
  if (lam > 0.0001 && layer.Dicke > 0.0001) {
    TfrmVariableIsolation dlg(bt_.R0, lam, layer.Dicke / cmFaktor_, cmFaktor_, this);
    dlg.SetKeile(layer.VariableInsolation);
    if (dlg.exec() == QDialog::Accepted) layer.VariableInsolation = dlg.Keile();
  }
  CalcKWert();
}

void TfrmBauteilBearbeiten::CalcKWert() {
  bt_ = TBTDaten{};
  TAufbauOptionen opt;
  // A row added but not filled yet (no material) is left out until it has one, as closing drops
  // it; it is no unknown material. A layer just turned inhomogeneous counts with its one material
  // until the rib's material is typed.
  for (const TLayerData& l : layers_) {
    if (l.Typ != ltThermischeGrenze && l.BSTData[0].GUID.isEmpty()) continue;
    opt.Layers.push_back(l);
    if (Inhomogen(l.Typ) && l.BSTData[1].GUID.isEmpty()) opt.Layers.back().Typ = ltHomogen;
  }
  opt.bGlaser = true;
  // The cross-section of every layer at the picture's size, without frame and labels.
  TQufAufbauZeichner zeichner;
  opt.Zeichner = &zeichner;
  opt.bDrawAll = alleSchichten_;
  opt.bBestand = bestand_;
  opt.LCAVersion = lcaVersion_;
  if (const TBauteilTyp* t = Typ()) opt.bDrawUp = t->DrawUp;
  opt.Width = std::max(schnitt_->width(), schnitt_->minimumWidth());
  opt.Height = std::max(schnitt_->height(), schnitt_->minimumHeight());
  lblFehler_->clear();
  berechnet_ = false;
  bool hasMaterial = zeile_.RWertPauschal >= 0.0001;
  for (const auto& l : layers_)
    if (!l.BSTData[0].GUID.isEmpty() && l.Dicke > 0) hasMaterial = true;
  if (hasMaterial) {
    try {
      zeile_.UWert = CalcAufbau(zeile_, bt_, opt, baustoffe_, qng_);
      berechnet_ = !bt_.bUngueltig;
      if (bt_.bUngueltig) lblFehler_->setText(bt_.Fehler);
    } catch (const std::exception& e) {
      lblFehler_->setText(QString::fromUtf8(e.what()));
    }
  }
  CheckKorrekturwert();
  for (QLabel* lb : {lblVerdunstung_, lblTAV_, lblPhase_, lblGWP_, lblQpne_}) lb->clear();
  if (berechnet_) {
    lblUWert_->setText(QStringLiteral("U-Wert: %1 W/(m²K)").arg(Zahl(bt_.UWert, 3)));
    lblRWert_->setText(QStringLiteral("R-Wert: %1 (m²K)/W").arg(Zahl(bt_.RWert, 3)));
    // The largest condensate of the calculation areas, with the evaporation of that area.
    int area = -1;
    float tau = 0;
    for (int r = 0; r <= bt_.BerAnz && r < int(bt_.TauW.size()); ++r)
      if (bt_.TauW[size_t(r)] > 0.0001f && bt_.TauW[size_t(r)] > tau) {
        tau = bt_.TauW[size_t(r)];
        area = r;
      }
    if (bt_.GlaserNichtBerechnet[0])
      lblFeuchte_->setText(QStringLiteral("Tauwasser: nicht berechnet"));
    else if (area < 0 || tau <= 0.001f)
      lblFeuchte_->setText(QStringLiteral("Tauwasser: kein Tauwasserausfall"));
    else {
      lblFeuchte_->setText(QStringLiteral("Tauwasser: ") + Format(QStringLiteral("%.0f g/m²"), {double(tau) * 1000}));
      const float ver = bt_.VerW[size_t(area)];
      if (ver > 0.001f) lblVerdunstung_->setText(QStringLiteral("Verdunstung: ") + Format(QStringLiteral("%.0f g/m²"), {double(ver) * 1000}));
    }
    if (bt_.TAD[0] > 0.001f) lblTAV_->setText(QStringLiteral("TAV: ") + Format(QStringLiteral("%.3f"), {1.0 / bt_.TAD[0]}));
    if (bt_.Phase[0] > 0.001f) lblPhase_->setText(QStringLiteral("Phase: ") + Format(QStringLiteral("%.1f h"), {double(bt_.Phase[0])}));
    if (qng_) {
      // 50 years of service life; module D left out.
      const double gwp = (bt_.SumQNGGWPA1_A3 + bt_.SumQNGGWPB4 + bt_.SumQNGGWPC3 + bt_.SumQNGGWPC4) / 50.0;
      const double penrt = (bt_.SumQNGPENRTA1_A3 + bt_.SumQNGPENRTB4 + bt_.SumQNGPENRTC3 + bt_.SumQNGPENRTC4) / 50.0;
      lblGWP_->setText(QStringLiteral("GWP: ") + Format(QStringLiteral("%.3f kg/(m²a)"), {gwp}));
      lblQpne_->setText(QStringLiteral("Qp,ne: ") + Format(QStringLiteral("%.3f kWh/(m²a)"), {penrt}));
      zeile_GWP_ = gwp;
      zeile_PENRT_ = penrt;
    }
    if (zeile_.hasDeltaU && (zeile_.UseDeltaUg || zeile_.UseDeltaUf || zeile_.UseDeltaUr)) {
      zeile_.kkorr = bt_.Kkor;
      edKorrektur_->setText(FloatToStr(zeile_.kkorr));
    }
    double total = 0;
    for (const auto& l : layers_) total += l.Dicke;
    schnitt_->Setze(DrawAufbauLayers(layers_, total), bt_.HasPNG ? zeichner.Picture : QImage());
  } else {
    lblUWert_->setText(QStringLiteral("U-Wert: -"));
    lblRWert_->clear();
    lblFeuchte_->clear();
    schnitt_->Setze({});
  }
}

void TfrmBauteilBearbeiten::SetzeAutoname(TAutonameQuelle quelle) {
  autoname_ = std::move(quelle);
  zeile_.Kategorie = autoname_.Kategorie;
  cbKategorie_->setCurrentIndex(std::clamp(zeile_.Kategorie, 0, 4));
  edtName_->setMaxLength(std::max(1, autoname_.MaxLength));
}

void TfrmBauteilBearbeiten::Autoname() {
  if (zeile_.Kategorie == kKategoriePauschalAltbau) return;
  const TAbkuerzungHolen holen = autoname_.Abkuerzung ? autoname_.Abkuerzung : TAbkuerzungHolen([](const QString&) { return QString(); });
  const QString name = AutoBauteilName(autoname_.TypAbkuerzung, layers_, holen, autoname_.MaxLength);
  if (name != edtName_->text()) edtName_->setText(name);
  zeile_.Name = edtName_->text();
}

QImage TfrmBauteilBearbeiten::Schnittbild() const { return schnitt_->Bild(); }

TAufbauZeile TfrmBauteilBearbeiten::Zeile() const {
  TAufbauZeile z = zeile_;
  z.Name = edtName_->text();
  z.BSTMemo = LayersToJSON(layers_);
  z.UMemoUsed = true;
  // Stored as the component calculation stores it: the double result rounded to two decimals
  // (the single-precision result record would carry its binary noise into the row).
  if (berechnet_) z.UWert = RoundUWert(zeile_.UWert);
  return z;
}
