#include "app/project/SommerSeite.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QApplication>

#include "app/Main.h"
#include "app/project/DKChart.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/SoWSSimulationDialog.h"
#include "calc/summer/SoWSSimulation.h"
#include <QFileInfo>
#include "components/physics/Aufbau.h"
#include "components/physics/BauteilRechnung.h"
#include "os/PrivateTemp.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"
#include "shared/Globals.h"
#include <QMessageBox>
#include "calc/summer/SommerNachweis.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"

namespace {

constexpr const char* kGreen = "#33BB33";  // fulfilled (colour value 33BB33, red in the low byte)
constexpr const char* kRed = "#FF4444";    // not fulfilled (colour value 4444FF)

class TSommerPanel : public QObject {
public:
  TSommerPanel(QWidget* page, TMemDataSource* source, TSommerSeitenHost host)
      : QObject(page), page_(page), source_(source), host_(std::move(host)) {}

  QLabel *lblSoWSInfo = nullptr, *lblSoNachweis = nullptr, *lblSoError = nullptr, *lblSvorh1 = nullptr,
         *lblSvorh2 = nullptr, *lblSmax1 = nullptr, *lblSmax2 = nullptr;
  QLineEdit *edtSvorh = nullptr, *edtSmax = nullptr, *edtSONachweis = nullptr;
  TDBLookupCombo* dbcbSonnenschutz[4] = {};
  TDBEdit* dbedtFc[4] = {};

  bool Aktiv() const {
    if (host_.NoCalc && host_.NoCalc()) return false;
    if (!page_->isVisible()) return false;
    TMemTable* t = source_ ? source_->DataSet() : nullptr;
    return t && t->Active() && !t->IsEmpty() && host_.Tabellen && host_.Tabellen();
  }

  // RaumDataSourceDataChange: the proof of the current room.
  void RaumDataChange() {
    if (busy_ || !Aktiv()) return;
    busy_ = true;
    TPrjTables2* v = host_.Tabellen();
    const TSommerAnzeige a = SommerRaumAnzeige(*source_->DataSet(), v->CalcFlaechenTabelle, v->CalcFensterTabelle,
                                               v->CalcFAufbauTabelle, host_.PrjMode ? host_.PrjMode() : prjWG,
                                               host_.Klimaregion ? host_.Klimaregion() : 0);
    lblSoWSInfo->setText(a.Info);
    lblSoNachweis->setText(a.Nachweis);
    lblSoError->setText(a.Fehler);
    lblSvorh1->setText(a.Svorh1);
    lblSvorh2->setText(a.Svorh2);
    lblSmax1->setText(a.Smax1);
    lblSmax2->setText(a.Smax2);
    edtSvorh->setText(a.Svorh);
    edtSmax->setText(a.Smax);
    edtSONachweis->setText(a.Verdict);
    edtSONachweis->setStyleSheet(a.HasVerdict ? QStringLiteral("background-color: %1;").arg(QLatin1String(a.Erfuellt ? kGreen : kRed))
                                              : QString());
    for (int n = 1; n <= 4; ++n) SonnenschutzChange(n, false);
    busy_ = false;
  }

  // rxdbcbSonnenschutzChange: the kind of sun protection of slot n into its Fc and the lock.
  void SonnenschutzChange(int n, bool write) {
    if (!Aktiv()) return;
    try {
      TDBLookupCombo* cb = dbcbSonnenschutz[n - 1];
      int k = cb->currentIndex();
      if (k < 0) {
        QSignalBlocker block(cb);
        cb->setCurrentIndex(0);
        k = 0;
      }
      TPrjTables2* v = host_.Tabellen();
      TMemTable& raum = *source_->DataSet();
      bool lock = k != 1;
      if (write) lock = SonnenschutzGewaehlt(raum, n, k, v->CalcFensterTabelle, v->CalcFAufbauTabelle);
      dbedtFc[n - 1]->setReadOnly(lock);
      dbedtFc[n - 1]->setStyleSheet(lock ? QStringLiteral("background-color: palette(button);") : QString());
    } catch (const std::exception&) {
      // the field and the lock stay as they were
    }
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == page_ && e->type() == QEvent::Show) {
      // "thermische Simulation" is there while the simulation program's folder is.
      if (btnSimulation) btnSimulation->setEnabled(!host_.DKIInstalled || host_.DKIInstalled());
      RaumDataChange();
    }
    return false;
  }
  QPushButton* btnSimulation = nullptr;

  TSommerSeitenHost& Host() { return host_; }

private:
  QWidget* page_;
  TMemDataSource* source_;
  TSommerSeitenHost host_;
  bool busy_ = false;
};

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

QLineEdit* ResultEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(true);
  return e;
}

// The simulation program of this installation ("DKI/dki" beside the program); empty when none.
QString SoWSProgram() {
  const QString folder = AppFolders().AppPath + QStringLiteral("DKI/");
  for (const char* name : {"dki", "dki.exe"}) {
    const QFileInfo f(folder + QLatin1String(name));
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
  }
  return QString();
}

}  // namespace

void SommerRaumSpalten(TDataGrid& g, TPrjTables2& s) {
  const QString id = QStringLiteral("ID"), bn = QStringLiteral("Bauteilname");
  QHash<QString, QString> h{{bn, QStringLiteral("Raum")},
                            {QStringLiteral("Flaeche"), QStringLiteral("Nettogrundfläche [m²]")},
                            {QStringLiteral("Bauteiltyp"), QStringLiteral("Bauart")},
                            {QStringLiteral("NLuft2"), QStringLiteral("Nachtlüftung")},
                            {QStringLiteral("bPassiveCooling"), QStringLiteral("passive Kühlung")},
                            {QStringLiteral("FloorID"), QStringLiteral("Boden")},
                            {QStringLiteral("CeilingID"), QStringLiteral("Decke")},
                            {QStringLiteral("IW1ID"), QStringLiteral("Innenwand 1")},
                            {QStringLiteral("IW1A"), QStringLiteral("Fläche Innenwand 1 [m²]")},
                            {QStringLiteral("IW2ID"), QStringLiteral("Innenwand 2")},
                            {QStringLiteral("IW2A"), QStringLiteral("Fläche Innenwand 2 [m²]")}};
  QList<QPair<QVariant, QString>> schutz;
  for (int k = 0; k < kSonnenschutzArten; ++k) schutz.append({k + 1, QString::fromUtf8(SonnenschutzText(k))});
  for (int n = 1; n <= 4; ++n) {
    const QString i = QString::number(n);
    h.insert(QStringLiteral("FID") + i, QStringLiteral("Fenster ") + i);
    h.insert(QStringLiteral("Aw") + i, QStringLiteral("Fensterfläche ") + i + QStringLiteral(" [m²]"));
    h.insert(QStringLiteral("BID") + i, QStringLiteral("Außenbauteil ") + i);
    h.insert(QStringLiteral("A") + i, QStringLiteral("Fläche Außenbauteil ") + i + QStringLiteral(" [m²]"));
    h.insert(QStringLiteral("FcTyp") + i, QStringLiteral("Sonnenschutz ") + i);
    h.insert(QStringLiteral("Fc") + i, QStringLiteral("Fc ") + i);
    g.SetLookup(QStringLiteral("FID") + i, &s.FensterLookup, id, bn);
    g.SetLookup(QStringLiteral("BID") + i, &s.FlaechenLookup, id, bn);
    g.SetPickList(QStringLiteral("FcTyp") + i, schutz);
  }
  for (const char* f : {"FloorID", "CeilingID", "IW1ID", "IW2ID"}) g.SetLookup(QLatin1String(f), &s.FlaechenLookup, id, bn);
  g.SetPickList(QStringLiteral("Bauteiltyp"), {{1, QStringLiteral("leicht")}, {2, QStringLiteral("mittel")}, {3, QStringLiteral("schwer")}});
  g.SetPickList(QStringLiteral("NLuft2"), {{0, QStringLiteral("ohne")}, {1, QStringLiteral("erhöht")}, {2, QStringLiteral("hoch")}});
  g.SetHeaders(h);
  g.SetHiddenFields({QStringLiteral("GUID"), QStringLiteral("Variante"), QStringLiteral("SortOrder"), QStringLiteral("FMemo"),
                     QStringLiteral("FMemoUsed")});
}

bool CalcSoWSSimulation(TfrmProjekt& w, const QString& folder, const QString& raumName, double& Svorh, double& Smax, bool bShowDK,
                        bool bCreateGraph, bool bShowGraph) {
  TSoWSLauf lauf;
  lauf.Program = SoWSProgram();
  lauf.ShowProgram = bShowDK;
  QString text;
  bool ok = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    RunSoWSSimulation(lauf, folder, raumName, Svorh, Smax, &text);
    ok = true;
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    if (auto* memo = w.findChild<QPlainTextEdit*>(QStringLiteral("soWSMemo"))) memo->setPlainText(text);
    QMessageBox::critical(&w, QStringLiteral("Fehler"), ExceptionText(e));
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (auto* memo = w.findChild<QPlainTextEdit*>(QStringLiteral("soWSMemo"))) memo->setPlainText(text);
  if (frmDKChart) {
    const TProjektZustand& z = w.Zustand();
    const TMemTable& p = z.PTabellen.ProjektTabelle;
    frmDKChart->bNWG = z.PrjMode() == prjNWG;
    frmDKChart->imaxU = frmDKChart->bNWG ? 500 : 1200;
    frmDKChart->iKlimaregion = p.Active() && !p.IsEmpty() ? p.FieldByName(QStringLiteral("Klimaregion")).AsInteger() : 0;
    try {
      // The pictures go to the window's temporary folder, where the report looks for them.
      if (bCreateGraph) frmDKChart->Start(folder, w.TempDir());
    } catch (const std::exception& e) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), ExceptionText(e));
    }
    if (bShowGraph) frmDKChart->exec();
  }
  return ok;
}

bool RunRoomSimulation(TfrmProjekt& w, int V, const TMemTable& raum, double& vorh, double& max, bool createGraph) {
  TProjektZustand& z = w.Zustand();
  TPrjTables2* v = z.Slots.Slot(V);
  if (!v) return false;
  const QString name = raum.FieldByName(QStringLiteral("Bauteilname")).AsString();
  bool ok = false;
  QString folder;
  QString base = w.TempDir();
  try {
    // The room's calculation copy stands on the same record as the page's room.
    TMemTable& calcRaum = v->CalcRaumTabelle;
    if (!calcRaum.Locate(QStringLiteral("ID"), raum.FieldByName(QStringLiteral("ID")).AsInteger()))
      throw EGUIException(QStringLiteral("Raum ") + QLatin1Char('"') + name + QStringLiteral("\": nicht gefunden."));
    folder = os::CreatePrivateTempFolder(base, QStringLiteral("SoWS-"));
    if (folder.isEmpty()) throw EGUIException(QStringLiteral("Der Ordner für die Simulation kann nicht angelegt werden."));
    const TBauteilTabellen tabellen = z.BauteilTabellen(V);
    const TBauteilKontext& k = z.BauteilKontext;
    TAufbauOptionen opt;
    opt.DiffKlima = k.DiffKlima;
    opt.DiffKlima2 = k.DiffKlima2;
    opt.bBestand = z.Daten.Optionen.Aenderung;
    opt.LCAVersion = k.LCAVersion;
    TSoWSEingabe in;
    in.Raum = &calcRaum;
    in.Flaechen = &v->CalcFlaechenTabelle;
    in.Aufbauten = &v->CalcAufbauTabelle;
    in.Fenster = &v->CalcFensterTabelle;
    in.FAufbauten = &v->CalcFAufbauTabelle;
    in.PrjMode = z.PrjMode();
    const TMemTable& p = z.PTabellen.ProjektTabelle;
    in.Klimaregion = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("Klimaregion")).AsInteger();
    in.Debug = DebugMode;
    in.ElementAufbau = [&](TMemTable&, TBTDaten& bt) { CalcBTDaten(tabellen, bt, k, opt, false); };
    in.Aufbau = [&](TMemTable& au, TBTDaten& bt) {
      if (!k.Baustoffe) throw EGUIException(QStringLiteral("Die Baustoffdatenbank ist nicht geladen."));
      CalcAufbau(AufbauZeileFromTable(au), bt, opt, *k.Baustoffe, k.QNG);
    };
    PrepareSoWSSimulation(in, folder);
    ok = CalcSoWSSimulation(w, folder, name, vorh, max, false, createGraph, false);
  } catch (const std::exception& e) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), ExceptionText(e));
  }
  if (!folder.isEmpty()) os::RemovePrivateTempFolder(folder, base);
  return ok;
}

namespace {

// The command "thermische Simulation": the settings of the current room; "Simulation starten"
// prepares the input in a fresh folder of its own, runs the simulation program and stores the
// room's over-temperature degree hours and their limit with the room.
void SimulationBefehl(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  const int V = z.Daten.AktiveVariante;
  TPrjTables2* v = z.Slots.Slot(V);
  TMemDataSource* source = w.DataSource(kindRaum);
  TMemTable* raum = source ? source->DataSet() : nullptr;
  if (!v || !raum || !raum->Active() || raum->IsEmpty()) return;
  // The settings of the room; "Simulation starten" with the simulation chosen posts the room.
  const bool start = SoWSSimulationClick(w);
  w.SetModified(true);
  if (!start) return;
  double vorh = 0, max = 0;
  const bool ok = RunRoomSimulation(w, V, *raum, vorh, max, false);
  // A failed simulation leaves no result: the page then shows that none is there.
  if (raum->State() != dsEdit && raum->State() != dsInsert) raum->Edit();
  raum->FieldByName(QStringLiteral("OverTempExist")).SetValue(ok ? QVariant(vorh) : QVariant());
  raum->FieldByName(QStringLiteral("OverTempMax")).SetValue(ok ? QVariant(max) : QVariant());
  try {
    raum->Post();
  } catch (const std::exception& e) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), ExceptionText(e));
  }
}

}  // namespace

TSommerSeitenHost SommerSeitenHost(TfrmProjekt& w) {
  TSommerSeitenHost h;
  h.Tabellen = [&w]() -> TPrjTables2* {
    TProjektZustand& z = w.Zustand();
    return z.Slots.Slot(z.Daten.AktiveVariante);
  };
  h.PrjMode = [&w] { return w.Zustand().PrjMode(); };
  h.Klimaregion = [&w] {
    const TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
    const TMemField* f = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("Klimaregion")) : nullptr;
    return f ? f->AsInteger() : 0;
  };
  h.NoCalc = [&w] { return w.Zustand().Daten.NoCalcFlag; };
  h.Modified = [&w] { w.SetModified(true); };
  h.Simulation = [&w] { SimulationBefehl(w); };
  h.DKIInstalled = [] { return frmMain && frmMain->DKIInstalled; };
  return h;
}

void HookSommerRaumVorDemSpeichern(TfrmProjekt& w) {
  auto previous = w.Regeln().BeforePostPage;
  w.Regeln().BeforePostPage = [&w, previous](TMemTable& t) {
    if (previous) previous(t);
    TProjektZustand& z = w.Zustand();
    if (t.Tag != kindRaum) return;
    if (TPrjTables2* v = z.Slots.Slot(z.Daten.AktiveVariante)) SonnenschutzVorDemSpeichern(t, v->CalcFensterTabelle, v->CalcFAufbauTabelle);
  };
}

QWidget* SommerSeite(QWidget* gridPage, TMemDataSource* raumSource, TSommerSeitenHost host) {
  auto* page = new QWidget;
  auto* panel = new TSommerPanel(page, raumSource, std::move(host));
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  auto* sim = new QPushButton(QStringLiteral("thermische Simulation"), page);
  sim->setObjectName(QStringLiteral("btnsoWSSimulation"));
  sim->setToolTip(QStringLiteral("Daten zur thermischen Simulation des Raumes"));
  panel->btnSimulation = sim;
  buttons->addWidget(sim);
  buttons->addStretch();
  l->addLayout(buttons);
  l->addWidget(gridPage, 1);
  // The grid's own input button gives way to the command that also runs the simulation.
  if (auto* input = gridPage->findChild<QPushButton*>(QStringLiteral("btnSoWSSimulation"))) input->hide();

  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  panel->lblSoWSInfo = Label(box, "lblSoWSInfo");
  panel->lblSoWSInfo->setWordWrap(true);
  panel->lblSoNachweis = Label(box, "lblSoNachweis");
  panel->lblSoError = Label(box, "lblSoError");
  panel->lblSoError->setStyleSheet(QStringLiteral("color: #FF0000;"));
  panel->lblSoError->setWordWrap(true);
  panel->lblSvorh1 = Label(box, "lblSvorh1");
  panel->lblSvorh2 = Label(box, "lblSvorh2");
  panel->lblSmax1 = Label(box, "lblSmax1");
  panel->lblSmax2 = Label(box, "lblSmax2");
  for (QLabel* sub : {panel->lblSvorh2, panel->lblSmax2}) sub->setStyleSheet(QStringLiteral("font-size: 7pt;"));
  panel->edtSvorh = ResultEdit(box, "edtSvorh");
  panel->edtSmax = ResultEdit(box, "edtSmax");
  panel->edtSONachweis = ResultEdit(box, "edtSONachweis");
  g->addWidget(panel->lblSoWSInfo, 0, 0, 1, 6);
  g->addWidget(panel->lblSoNachweis, 1, 0, 1, 6);
  g->addWidget(panel->lblSvorh1, 2, 0);
  g->addWidget(panel->lblSvorh2, 2, 1, Qt::AlignBottom);
  g->addWidget(panel->edtSvorh, 2, 2);
  g->addWidget(panel->lblSmax1, 3, 0);
  g->addWidget(panel->lblSmax2, 3, 1, Qt::AlignBottom);
  g->addWidget(panel->edtSmax, 3, 2);
  g->addWidget(panel->edtSONachweis, 4, 0, 1, 3);
  g->addWidget(panel->lblSoError, 5, 0, 1, 6);
  QList<QPair<QVariant, QString>> kinds;
  for (int i = 0; i < kSonnenschutzArten; ++i) kinds.append({i + 1, QString::fromUtf8(SonnenschutzText(i))});
  for (int n = 1; n <= 4; ++n) {
    auto* cb = new TDBLookupCombo(box);
    cb->setObjectName(QStringLiteral("dbcbSonnenschutz%1").arg(n));
    cb->setToolTip(QStringLiteral("Art des Sonnenschutzes"));
    SetTag(cb, n);
    cb->SetItems(kinds);
    cb->Bind(raumSource, QStringLiteral("FcTyp%1").arg(n));
    auto* fc = new TDBEdit(box);
    fc->setObjectName(QStringLiteral("dbedtFc%1").arg(n));
    fc->Bind(raumSource, QStringLiteral("Fc%1").arg(n));
    panel->dbcbSonnenschutz[n - 1] = cb;
    panel->dbedtFc[n - 1] = fc;
    g->addWidget(new QLabel(QStringLiteral("Fenster %1").arg(n), box), 1 + n, 3);
    g->addWidget(cb, 1 + n, 4);
    g->addWidget(fc, 1 + n, 5);
    QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), panel, [panel, n] { panel->SonnenschutzChange(n, true); });
  }
  l->addWidget(box);
  // The text of the simulation's last result file.
  auto* memo = new QPlainTextEdit(page);
  memo->setObjectName(QStringLiteral("soWSMemo"));
  memo->setReadOnly(true);
  memo->setMaximumHeight(120);
  l->addWidget(memo);
  page->installEventFilter(panel);
  if (raumSource) QObject::connect(raumSource, &TMemDataSource::DataChanged, panel, [panel] { panel->RaumDataChange(); });
  QObject::connect(sim, &QPushButton::clicked, panel, [panel] {
    if (panel->Host().Simulation) panel->Host().Simulation();
  });
  return page;
}
