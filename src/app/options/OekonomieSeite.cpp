#include "app/options/OekonomieSeite.h"

#include "app/Main.h"
#include "app/options/OptionenSeite.h"
#include "app/options/TarifDialoge.h"
#include "app/options/VerbrauchDialog.h"
#include "app/project/Projekt.h"
#include "calc/economics/OekoParameter.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/options/InvestLoeschen.h"
#include "project/tables/PrjTables.h"
#include "project/tables/PrjTables2.h"

#include <QAction>
#include <QFormLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The reference-variant choice lists the project's variants when it drops down.
class TReferenzCombo : public TDBLookupCombo {
public:
  TReferenzCombo(TfrmProjekt& w, QWidget* parent) : TDBLookupCombo(parent), w_(w) {}
  void showPopup() override {
    dbcbReferenzDropDown();
    TDBLookupCombo::showPopup();
  }
  void dbcbReferenzDropDown() {
    QList<QPair<QVariant, QString>> items;
    for (const QString& name : w_.Zustand().Daten.VariantenListe) items.append({name, name});
    SetItems(items);
  }

private:
  TfrmProjekt& w_;
};

}  // namespace

TOekonomieSeite* OekonomieSeiteOf(const TfrmProjekt& w) { return w.findChild<TOekonomieSeite*>(); }

namespace {

// "Investitionen dieser Variante löschen" in the variants menu of the main window: it acts on
// the active project window and is enabled while one is active.
void InstallVarDeleteInvestCommand(TfrmMain* m) {
  if (!m || m->findChild<QAction*>(QStringLiteral("mmVarDeleteInvest"))) return;
  QMenu* menu = m->findChild<QMenu*>(QStringLiteral("mmProjektVarianten"));
  if (!menu) return;
  auto* a = new QAction(QStringLiteral("Investitionen dieser Variante löschen"), m);
  a->setObjectName(QStringLiteral("mmVarDeleteInvest"));
  auto active = [m]() -> TfrmProjekt* { return qobject_cast<TfrmProjekt*>(m->ActiveChild()); };
  a->setEnabled(active() != nullptr);
  QObject::connect(a, &QAction::triggered, m, [active] {
    if (TfrmProjekt* w = active())
      if (TOekonomieSeite* s = OekonomieSeiteOf(*w)) Guarded([s] { s->VarDeleteInvest(true); });
  });
  QObject::connect(m->MdiArea(), &QMdiArea::subWindowActivated, a, [a, active] { a->setEnabled(active() != nullptr); });
  menu->addSeparator();
  menu->addAction(a);
}

}  // namespace

TOekonomieSeite::TOekonomieSeite(TfrmProjekt& w, QWidget* weitere) : QWidget(&w), w_(w) {
  setObjectName(QStringLiteral("OekonomieSeite"));
  auto* l = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  l->addLayout(top);
  auto edit = [this](QFormLayout* form, TMemDataSource* source, const char* field, const char* caption) {
    auto* e = new TDBEdit(this);
    e->setObjectName(QStringLiteral("dbedt") + QString::fromUtf8(field).remove(QLatin1Char(' ')));
    SetTag(e, 1);  // the economics take part in the calculation
    e->Bind(source, QString::fromUtf8(field));
    connect(e, &TDBEdit::Left, this, [this](QWidget* s) {
      w_.ModifiedEvent(s);
      CalkOeko();
    });
    connect(&e->Link, &TDBLink::Refused, this, [this](const QString& t) { QMessageBox::critical(this, QStringLiteral("Fehler"), t); });
    form->addRow(QString::fromUtf8(caption), e);
    return e;
  };

  auto* projekt = new QGroupBox(QStringLiteral("Annahmen"), this);
  auto* pf = new QFormLayout(projekt);
  for (auto [field, caption] : {std::pair{"Kapitalzins", "Kredit-&Zins [%]"}, {"KalkZins", "kalkulatorischer Zins [%]"},
                                 {"Eigenkapital", "Eigenkapital [€]"}, {"MWEnergie", "Preissteigerung Energie [%/a]"},
                                 {"MWWartung", "Preissteigerung Wartung [%/a]"}, {"MWTechnik", "Preissteigerung Technik [%/a]"},
                                 {"Nutzung1", "Nutzungsdauer Bau [a]"}, {"Nutzung2", "Nutzungsdauer Technik [a]"},
                                 {"Kreditlaufzeit", "Kreditlaufzeit [a]"}}) {
    TDBEdit* e = edit(pf, w.ProjektDataSource, field, caption);
    (QLatin1String(field) == QLatin1String("Nutzung1") ? nurStammdaten_ : annahmen_) << &e->Link;
  }
  // On two lines, so that the group keeps the width of its fields on a small screen.
  auto* simple = new TDBCheckBox(QStringLiteral("vereinfachte Wirtschaftlichkeitsberechnung\nohne Dynamisierung verwenden"), projekt);
  simple->setObjectName(QStringLiteral("dbcbUseSimpleOeko"));
  SetTag(simple, 1);
  simple->Bind(w.ProjektDataSource, QStringLiteral("UseSimpleOeko"));
  nurStammdaten_ << &simple->Link;
  connect(simple, &TDBCheckBox::Left, this, [this](QWidget* s) {
    w_.ModifiedEvent(s);
    CalkOeko();
  });
  pf->addRow(simple);
  top->addWidget(projekt);

  auto* variante = new QGroupBox(QStringLiteral("Investitionen der Variante"), this);
  auto* vf = new QFormLayout(variante);
  TDBEdit* gesamt = edit(vf, w.VariantenDataSource, "SanBWInvest", "Gesamtkosten [€]");
  gesamt->setToolTip(QStringLiteral("Gesamtkosten der Maßnahme einschließlich der Sowieso-Kosten"));
  variante_ << &gesamt->Link;
  for (auto [field, caption] : {std::pair{"Investition", "Investition Bau [€]"}, {"Investition Technik", "Investition Technik [€]"},
                                 {"Wartungsanteil", "Wartungskosten [€/a]"}, {"Zuschuss einmalig", "Zuschuss einmalig [€]"},
                                 {"Zuschuss jaehrlich", "Zuschuss jährlich [€/a]"}, {"Zuschuss Laufzeit", "Laufzeit Zuschuss [a]"}})
    variante_ << &edit(vf, w.VariantenDataSource, field, caption)->Link;
  auto* ref = new TReferenzCombo(w, variante);
  ref->setObjectName(QStringLiteral("dbcbReferenz"));
  ref->setToolTip(QStringLiteral("Variante, auf die sich der Vergleich Energieeinsparung beziehen soll"));
  ref->dbcbReferenzDropDown();
  ref->Bind(w.VariantenDataSource, QStringLiteral("VReferenz"));
  SetTag(ref, 1);
  connect(ref, &TDBLookupCombo::Left, this, [this](QWidget* s) { w_.ModifiedEvent(s); });
  vf->addRow(QStringLiteral("Referenzvariante "), ref);
  variante_ << &ref->Link;
  auto* del = new QPushButton(QStringLiteral("Investitionen dieser Variante löschen"), variante);
  del->setObjectName(QStringLiteral("btnVarDeleteInvest"));
  connect(del, &QPushButton::clicked, this, [this] { Guarded([this] { VarDeleteInvest(true); }); });
  loeschen_ = del;
  vf->addRow(del);
  top->addWidget(variante);
  auto* dialoge = new QVBoxLayout;
  auto dialog = [this, dialoge](const char* name, const char* caption, void (TOekonomieSeite::*f)(const std::function<void(QDialog&)>&)) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, [this, f] { Guarded([this, f] { (this->*f)({}); }); });
    dialoge->addWidget(b, 0, Qt::AlignLeft);
  };
  dialog("btnEnergie", "Energietarife", &TOekonomieSeite::btnEnergieClick);
  // "Schadstoff-Emissionen Energieträger" sits on the basics page and "Verbrauchswerte" on the project page;
  // both run the handlers of this page.
  dialoge->addStretch(1);

  auto* werte = new QGroupBox(QStringLiteral("berechnete Werte"), this);
  auto* wf = new QFormLayout(werte);
  auto out = [&](const char* name, const char* caption) {
    auto* e = new QLineEdit(werte);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    // Wide enough for a factor with four decimals; the input groups beside it take the rest.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000,0000")) + 20);
    wf->addRow(QString::fromUtf8(caption), e);
    return e;
  };
  edtMWE = out("edtMWE", "Mittelwertfaktor Energie");
  edtMWW = out("edtMWW", "Mittelwertfaktor Wartung");
  edtFakTech = out("edtFakTech", "Reinvestitionsfaktor Technik");
  edtapn = out("edtapn", "Annuitätsfaktor Kreditzins");
  edtepn = out("edtepn", "Annuitätsfaktor Kalk.-Zins");
  // The variant's costs as its calculation found them (filled by the result display).
  auto* kosten = new QGroupBox(QStringLiteral("Kosten der Variante"), this);
  auto* kf = new QFormLayout(kosten);
  auto result = [&](const char* name, const char* caption) {
    auto* e = new QLineEdit(kosten);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000")) + 20);
    kf->addRow(QString::fromUtf8(caption), e);
  };
  result("edtGesamtkosten", "Gesamtkosten [€]");
  result("edtInvestSumme", "Investition gesamt [€]");
  result("edtInvestBau", "Mehrkosten Bau [€]");
  result("edtInvestTechnik", "Mehrkosten Technik [€]");
  result("edtSowiesoiSFP", "Sowieso-Kosten [€]");
  result("edtKorrekturfaktor", "Korrekturfaktor Verbrauch/Bedarf");
  // The dialog buttons stand below the calculated values, so that the page keeps its three groups
  // side by side at the project window's smallest width.
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(werte);
  rechts->addWidget(kosten);
  rechts->addLayout(dialoge, 1);
  top->addLayout(rechts);
  if (weitere) l->addWidget(weitere, 1);
  if (TOptionenSeite* o = OptionenSeiteOf(w)) connect(o, &TOptionenSeite::OptionsChanged, this, [this] { CalkOeko(); });
  // Activating a variant positions the variant table on its row.
  connect(w.VariantenDataSource, &TMemDataSource::DataSetChanged, this, [this] { SetOekoControls(); });
  connect(w.VariantenDataSource, &TMemDataSource::DataChanged, this, [this] { SetOekoControls(); });
  InstallVarDeleteInvestCommand(w.MainForm());
}

void TOekonomieSeite::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  CalkOeko();
}

void TOekonomieSeite::SetOekoControls() {
  const TProjektZustand& z = w_.Zustand();
  const bool master = z.AktiveVariante() <= 0;
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  auto flag = [&p](const char* f) {
    const TMemField* field = p.Active() && !p.IsEmpty() ? p.FindField(QLatin1String(f)) : nullptr;
    return field && !field->IsNull() && field->AsBoolean();
  };
  const bool rates = master && !flag("UseSimpleOeko") && !flag("UseISFP");
  for (TDBLink* l : annahmen_) l->SetAllowed(rates);
  for (TDBLink* l : nurStammdaten_) l->SetAllowed(master);
  for (TDBLink* l : variante_) l->SetAllowed(!master);
  if (loeschen_) loeschen_->setEnabled(!master);
}

void TOekonomieSeite::CalkOeko() {
  SetOekoControls();
  const TMemTable& p = w_.Zustand().PTabellen.ProjektTabelle;
  if (!p.Active() || p.IsEmpty()) return;
  const TOekoWerte v = CalcOekoWerte(p);
  edtMWE->setText(v.MWEText);
  edtMWW->setText(v.MWWText);
  edtFakTech->setText(v.FakTechText);
  edtapn->setText(v.apnText);
  edtepn->setText(v.epnText);
}

void TOekonomieSeite::VarDeleteInvest(bool ask) {
  TProjektZustand& z = w_.Zustand();
  const int V = z.AktiveVariante();
  if (V <= 0) return;
  if (ask) {
    const bool yes = ConfirmDelete ? ConfirmDelete()
                                   : QMessageBox::question(this, QStringLiteral("Bestätigung"),
                                                           QStringLiteral("Sollen alle Investitionen in dieser Variante wirklich gelöscht werden?"),
                                                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!yes) return;
  }
  TPrjTables2* s = z.Slots.Slot(V);
  TMemTable& var = z.PTabellen.VariantenTabelle;
  if (!s || !var.Locate(QStringLiteral("Nr"), V)) return;
  w_.PostAllTables();
  ::VarDeleteInvest(var, *s);
  z.SetModified(true);
  z.CalcProjekt(V, calcAll);
}

void TOekonomieSeite::btnEnergieClick(const std::function<void(QDialog&)>& run) {
  TProjektZustand& z = w_.Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  if (p.Modified()) z.SetModified(true);
  w_.PostAllTables();
  if (p.IsEmpty()) return;
  p.Edit();
  const int V = z.AktiveVariante();
  TCalcStores& st = w_.Stores();
  TfrmTarife dlg(w_.ProjektDataSource, [&st, V](int nr) { return double(st.OekoDaten[V].CO2Faktor[size_t(nr)]); }, &w_);
  if (run) run(dlg);
  else dlg.exec();
  if (p.Modified()) z.SetModified(true);
  z.CalcProjekt(V, calcAll);
  CalkOeko();
}

void TOekonomieSeite::btnSchadstoffeClick(const std::function<void(QDialog&)>& run) {
  TProjektZustand& z = w_.Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  if (p.IsEmpty()) return;
  if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
  TfrmSchadstoff dlg(w_.ProjektDataSource, &w_);
  if (run) run(dlg);
  else dlg.exec();
  if (p.Modified()) z.SetModified(true);
  z.CalcProjekt(z.AktiveVariante(), calcAll);
}

void TOekonomieSeite::btnVerbrauchClick(const std::function<void(QDialog&)>& run) {
  TProjektZustand& z = w_.Zustand();
  const int modus = z.Daten.Modus;
  if (modus == modeGEGElements || modus == modeElementsKfW) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QStringLiteral("Im Bauteilverfahren können keine Verbrauchswerte eingegeben werden."));
    return;
  }
  TMemTable& p = z.PTabellen.ProjektTabelle;
  if (p.IsEmpty()) return;
  const int V = z.AktiveVariante();
  // After a failed calculation the results hold no areas: the last ones calculated stand in.
  const TCalcStores::TBezugsflaechen f = w_.Stores().Bezugsflaechen(V);
  TfrmVerbrauch dlg(w_.ProjektDataSource, z.PrjMode() == prjWG, f.AWohn, f.An, &w_);
  if (run) run(dlg);
  else dlg.exec();
  z.SetModified(true);
  w_.PostAllTables();
  w_.Undo().CreateUndoStream(QStringLiteral("Verbrauchswerte: Änderung;0"));
  z.CalcProjekt(V, calcAll);
}
