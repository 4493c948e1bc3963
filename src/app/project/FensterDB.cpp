#include "app/project/FensterDB.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/familylib/LibRecordPanel.h"
#include "app/familylib/LibrarySearch.h"
#include "app/familylib/GridPrint.h"
#include "app/familylib/LibraryGrid.h"
#include "app/widgets/FormPlacement.h"
#include "app/project/LCAFensterDialog.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {

QString Kategorie(int nr) {
  if (!Data || !Data->FensterTypTabelle.Active()) return {};
  const QVariant v = Data->FensterTypTabelle.Lookup(QStringLiteral("Nr"), {nr}, QStringLiteral("Typ"));
  return v.isNull() ? QString() : v.toString();
}

}  // namespace

QStringList FensterKategorieGruppen(const TMemTable& k) { return GruppenNachNummer(k, QStringLiteral("Nr"), QStringLiteral("Typ")); }

TfrmFensterDB::TfrmFensterDB(TLibTable& fenster, TLibTable& positionen, QWidget* parent) : QWidget(parent), t_(fenster), qng_(positionen) {
  setObjectName(QStringLiteral("frmFensterDB"));
  setWindowTitle(QStringLiteral("Fenster-Datenbank"));
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  QPushButton* neu = Knopf(this, bar, "btnNeu", "Neu", "Fenster einfügen");
  QPushButton* del = Knopf(this, bar, "btnLoeschen", "Löschen", "Fenster löschen");
  QPushButton* post = Knopf(this, bar, "btnSpeichern", "Speichern", "Änderungen speichern");
  QPushButton* cancel = Knopf(this, bar, "btnAbbrechen", "Abbrechen", "Änderungen verwerfen");
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", "Suchen", "Fenster in der Datenbank suchen");
  QPushButton* kopieren = Knopf(this, bar, "btnKopieren", "Kopieren", "Fenster in der Datenbank kopieren");
  QPushButton* drucken = Knopf(this, bar, "btnDrucken", "Drucken", "Fensterliste drucken");
  btnLCA_ = Knopf(this, bar, "btnLCADaten", "LCA-Daten...", "Angaben für die Berechnung LCA/QNG der Fensteraufbauten");
  QPushButton* schliessen = Knopf(this, bar, "btnSchliessen", "Schließen", "Fenster schließen");
  bar->addStretch(1);
  l->addLayout(bar);
  grid_ = new QTableWidget(0, 10, this);
  grid_->setObjectName(QStringLiteral("gridFenster"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Fenster"), QStringLiteral("Ug"), QStringLiteral("PSIg"), QStringLiteral("g"),
                                    QStringLiteral("Uf"), QStringLiteral("Up"), QStringLiteral("PSIp"), QStringLiteral("dU"),
                                    QStringLiteral("Tau D65"), QStringLiteral("Kategorie")});
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  EnableLibraryGridSort(grid_, [this] { Select(t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1); });
  l->addWidget(grid_, 1);
  lblAnzahl_ = new QLabel(this);
  lblAnzahl_->setObjectName(QStringLiteral("lblAnzahl"));
  l->addWidget(lblAnzahl_);
  panel_ = new TLibRecordPanel(t_, 2, this);
  panel_->setObjectName(QStringLiteral("pnlFenster"));
  const QString psiHint = QStringLiteral("Holz- und Kunststoffrahmen  0,06 W/mK\nMetallrahmen mit thermischer Trennung  0,08 W/mK\n"
                                         "spezielle Abstandshalter \"warme Kante\" 0,04 W/mK");
  panel_->AddEdit(QStringLiteral("&Bezeichnung"), QStringLiteral("Fenster"), QStringLiteral("Bezeichnung des Fensters"));
  panel_->AddChoice(QStringLiteral("Kategorie"), QStringLiteral("Typ"),
                    Data ? TLibRecordPanel::ChoicesOf(Data->FensterTypTabelle, "Nr", "Typ") : TLibRecordPanel::TChoices{});
  panel_->AddEdit(QStringLiteral("Ug"), QStringLiteral("Ug"), QStringLiteral("U Verglasung [W/m²K]"));
  panel_->AddEdit(QStringLiteral("Ψg"), QStringLiteral("Psig"), psiHint);
  panel_->AddEdit(QStringLiteral("g⊥"), QStringLiteral("g"), QStringLiteral("Gesamtenergiedurchlassgrad bei senkrechter Einstrahlung"));
  panel_->AddEdit(QStringLiteral("τD65"), QStringLiteral("tD65"));
  panel_->AddEdit(QStringLiteral("Uf,BW"), QStringLiteral("Uf"), QStringLiteral("U Rahmen [W/m²K]"));
  panel_->AddEdit(QStringLiteral("ΔU"), QStringLiteral("dU"), QStringLiteral("Zuschlag zu Uw (z.B. bei Fenstersprossen)"));
  panel_->AddEdit(QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("U Paneele [W/m²K]"));
  panel_->AddEdit(QStringLiteral("Ψp"), QStringLiteral("Psip"), psiHint);
  l->addWidget(panel_);
  connect(neu, &QPushButton::clicked, this, [this] { Navigate(3); });
  connect(del, &QPushButton::clicked, this, [this] { Navigate(4); });
  connect(post, &QPushButton::clicked, this, [this] { Navigate(5); });
  connect(cancel, &QPushButton::clicked, this, [this] { Navigate(6); });
  connect(suchen, &QPushButton::clicked, this, &TfrmFensterDB::Suchen);
  connect(kopieren, &QPushButton::clicked, this, &TfrmFensterDB::Kopieren);
  connect(drucken, &QPushButton::clicked, this, [this] { ShowGridPrintPreview(this, *grid_, windowTitle()); });
  connect(btnLCA_, &QPushButton::clicked, this, &TfrmFensterDB::LCADaten);
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row < 0 || !grid_->item(row, 0)) return;
    PostIfEditing();
    if (t_.State() != TLibState::Browse) return;
    t_.GotoBookmark(grid_->item(row, 0)->data(Qt::UserRole).toLongLong());
    panel_->ShowRecord();
    ShowLCAFarbe();
  });
  if (t_.Active()) t_.First();
  Fill();
  const bool restored = RestoreSortedLibraryGrid(grid_, QStringLiteral("dbfenster.dat"), [this] { Fill(); },
                                                  [this] { Select(t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1); });
  if (!restored) grid_->resizeColumnsToContents();  // the values as wide as they need, the name the rest
  ApplyLibraryStriping(grid_);
  resize(860, 640);
}

TfrmFensterDB::~TfrmFensterDB() { Closing(); }

void TfrmFensterDB::Closing() {
  PostIfEditing();
  SaveLibraryGridLayout(grid_, QStringLiteral("dbfenster.dat"));
}

void TfrmFensterDB::PostIfEditing() {
  if (!t_.Active() || t_.State() == TLibState::Browse) return;
  // A refused post keeps the record in its edit state; a window that closes drops it.
  if (!t_.Post() && !isVisible()) t_.Cancel();
}

void TfrmFensterDB::Navigate(int how) {
  if (!t_.Active()) return;
  try {
    switch (how) {
      case 3:
        PostIfEditing();
        if (t_.State() != TLibState::Browse) return;
        t_.Append();
        panel_->ShowRecord();
        if (QWidget* w = panel_->Input(QStringLiteral("Fenster"))) w->setFocus();
        ShowLCAFarbe();
        return;
      case 4:
        if (t_.State() == TLibState::Insert) t_.Cancel();
        else if (!t_.IsEmpty()) {
          if (t_.State() == TLibState::Edit) t_.Cancel();
          t_.Delete();
        }
        break;
      case 5: PostIfEditing(); break;
      case 6:
        if (t_.State() != TLibState::Browse) t_.Cancel();
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  Fill();
}

void TfrmFensterDB::Fill() {
  if (t_.Active() && t_.State() != TLibState::Browse) {  // a refused post keeps its row
    panel_->ShowRecord();
    return;
  }
  const qint64 mark = t_.Active() && !t_.IsEmpty() ? t_.Bookmark() : -1;
  const QSignalBlocker block(grid_);
  grid_->setRowCount(0);
  if (!t_.Active()) return;
  grid_->setRowCount(t_.RecordCount());
  int row = 0;
  auto zahl = [&](const char* f, const char* format) {
    const double v = t_.AsFloat(QLatin1String(f));
    return new TLibraryGridItem(FormatFloat(QLatin1String(format), v), v);
  };
  for (t_.First(); !t_.Eof(); t_.Next(), ++row) {
    const QString fenster = t_.AsString(QStringLiteral("Fenster"));
    auto* name = new TLibraryGridItem(fenster, fenster);
    name->setData(Qt::UserRole, t_.Bookmark());
    grid_->setItem(row, 0, name);
    const QString kategorie = Kategorie(t_.AsInteger(QStringLiteral("Typ")));
    const QList<QTableWidgetItem*> werte{zahl("Ug", "0.00"), zahl("Psig", "0.000"), zahl("g", "0.00"), zahl("Uf", "0.00"),
                                         zahl("Up", "0.00"), zahl("Psip", "0.000"), zahl("dU", "0.00"), zahl("tD65", "0.00"),
                                         new TLibraryGridItem(kategorie, kategorie)};
    for (int c = 0; c < werte.size(); ++c) grid_->setItem(row, c + 1, werte[c]);
  }
  SortLibraryGrid(grid_);
  lblAnzahl_->setText(row == 0 ? QStringLiteral("<Keine Fenster vorhanden>") : QStringLiteral("%1 Fenster").arg(row));
  Select(mark);
  panel_->ShowRecord();
}

void TfrmFensterDB::Select(qint64 bookmark) {
  SelectLibraryGridRecord(t_, grid_, bookmark);
  panel_->ShowRecord();
  ShowLCAFarbe();
}

void TfrmFensterDB::ShowLCAFarbe() {
  const bool leer = !t_.Active() || t_.IsEmpty() || t_.State() == TLibState::Insert;
  const int n = leer ? 0 : BibliotheksFensterLCAAnzahl(t_, qng_, t_.AsString(QStringLiteral("GUID")));
  btnLCA_->setStyleSheet(n > 0 ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
  btnLCA_->setProperty("Positionen", n);
}

void TfrmFensterDB::Suchen() {
  if (!t_.Active()) return;
  PostIfEditing();
  if (t_.State() != TLibState::Browse) return;
  TLibraryTreeSearch s{QStringLiteral("Fenster"), QStringLiteral("Typ"), QStringLiteral("Fenster"), QStringLiteral("Ug"), {}, QStringLiteral("0.00")};
  if (Data) s.Groups = FensterKategorieGruppen(Data->FensterTypTabelle);
  const qint64 mark = t_.IsEmpty() ? -1 : t_.Bookmark();
  if (!LibraryTreeSearch(this, t_, s)) return;
  const qint64 chosen = t_.Bookmark();
  if (chosen != mark) Select(chosen);
}

void TfrmFensterDB::Kopieren() {
  if (!Data || !t_.Active() || t_.IsEmpty()) return;
  PostIfEditing();
  try {
    Data->DoubleRecord(&t_, true, true);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  const qint64 mark = t_.Bookmark();
  Fill();
  Select(mark);
}

void TfrmFensterDB::LCADaten() {
  PostIfEditing();
  if (!t_.Active() || t_.IsEmpty() || t_.State() != TLibState::Browse) return;
  const qint64 mark = t_.Bookmark();
  try {
    BearbeiteBibliotheksFensterLCA(this, t_, qng_);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  t_.GotoBookmark(mark);
  ShowLCAFarbe();
}

void OpenFensterDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmFensterDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->FenstDBTabelle.Active()) return;
  QMdiSubWindow* sub = main.AddChild(new TfrmFensterDB(Data->FenstDBTabelle, Data->FensterQNGTabelle));
  TFormPlacement::Restore(sub, QStringLiteral("Fenster"), QSize(980, 660));
  auto* w = qobject_cast<TfrmFensterDB*>(sub->widget());
  CallOnClose(sub, [sub, w] {
    TFormPlacement::Save(sub, QStringLiteral("Fenster"));
    w->Closing();
  });
}
