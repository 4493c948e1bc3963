#include "app/project/FensterUwDialoge.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project/Projekt.h"
#include "app/project/SeitenDatensatz.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/SpreadsheetAufruf.h"
#include "components/library/Datenmodul.h"
#include "components/physics/FensterLCA.h"
#include "components/physics/FensterTabellen.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "shared/NumberFormat.h"

namespace {

bool Flag(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && f->AsBoolean();
}

double Wert(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

bool Locked(TfrmProjekt& w) {
  const TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
  const TMemField* f = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("EAWLocked")) : nullptr;
  return f && p.RowValue(0, f->Index()).toBool();
}

// The change handlers of `fields` stay away while the object lives.
class TOhneHandler {
public:
  TOhneHandler(TMemTable& t, std::initializer_list<const char*> fields) {
    for (const char* n : fields)
      if (TMemField* f = t.FindField(QLatin1String(n))) saved_.append({f, std::exchange(f->OnChange, nullptr)});
  }
  ~TOhneHandler() {
    for (auto& [f, h] : saved_) f->OnChange = std::move(h);
  }

private:
  QList<QPair<TMemField*, TFieldNotifyEvent>> saved_;
};

void Blau(QLabel* label, bool on) { ColorMengenLabel(label, on); }

QVariantList RecordValues(const TMemTable& t) {
  QVariantList v;
  for (int i = 0; i < t.FieldCount(); ++i) v << t.Fields(i).Value();
  return v;
}

bool SameValue(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) return std::abs(a.toDouble() - b.toDouble()) <= 1e-9;
  return a == b;
}

bool SameValues(const TMemTable& t, const QVariantList& values) {
  for (int i = 0; i < t.FieldCount() && i < values.size(); ++i)
    if (!SameValue(t.Fields(i).Value(), values[i])) return false;
  return true;
}

// Puts the values back without the fields' change rules (they would ask or recalculate).
void RestoreValues(TMemTable& t, const QVariantList& values) {
  for (int i = 0; i < t.FieldCount() && i < values.size(); ++i) {
    TMemField& f = t.Fields(i);
    if (SameValue(f.Value(), values[i])) continue;
    const TFieldNotifyEvent handler = std::exchange(f.OnChange, nullptr);
    f.SetValue(values[i]);
    f.OnChange = handler;
  }
}

// A quantity edit with its formula button.
struct TMengenZeile {
  QLabel* Label;
  TDBButtonEdit* Edit;
};

TMengenZeile AddMengenZeile(QFormLayout* form, TMemDataSource* src, const QString& name, const QString& caption,
                            const QString& field) {
  auto* label = new QLabel(caption, form->parentWidget());
  label->setObjectName(QStringLiteral("lbl") + name);
  auto* e = new TDBButtonEdit(form->parentWidget());
  e->setObjectName(QStringLiteral("dbce") + name);
  e->Edit->Bind(src, field);
  e->Button->setText(QStringLiteral("..."));
  form->addRow(label, e);
  return {label, e};
}

const QString kNurFlaeche = QStringLiteral("Bitte zuerst die Fensterfläche eintragen!");

// Shares computed from lengths and areas are shown to a tenth of a percent, Uw to two decimals,
// as the window chapters print them.
constexpr int kAnteilStellen = 1;
constexpr int kUStellen = 2;

}  // namespace

// ---- the window's Uw ----

TfrmUFenster2::TfrmUFenster2(TfrmProjekt& w, TMemDataSource* fenster, TMemTable& calcFAufbau)
    : QDialog(&w), w_(w), fenster_(fenster), calcFAufbau_(calcFAufbau) {
  setObjectName(QStringLiteral("frmUFenster2"));
  setWindowTitle(QStringLiteral("Berechnung Uw"));
  auto* l = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const TMengenZeile lg = AddMengenZeile(form, fenster, QStringLiteral("lg"), QStringLiteral("lg [m]"), QStringLiteral("lg"));
  const TMengenZeile lp = AddMengenZeile(form, fenster, QStringLiteral("lp"), QStringLiteral("lp [m]"), QStringLiteral("lp"));
  const TMengenZeile pa =
      AddMengenZeile(form, fenster, QStringLiteral("Paneelanteil"), QStringLiteral("Paneel-Anteil [%]"), QStringLiteral("Paneelanteil"));
  lblLg_ = lg.Label;
  lblLp_ = lp.Label;
  lblPA_ = pa.Label;
  pa.Edit->Edit->SetDisplayDecimals(kAnteilStellen);
  auto* uw = AddEdit(form, QStringLiteral("Uw"), QStringLiteral("Uw [W/(m²K)]"), fenster, QStringLiteral("Uw")).Control;
  uw->setReadOnly(true);
  uw->SetDisplayDecimals(kUStellen);
  l->addLayout(form);
  auto* note = new QLabel(QStringLiteral("Hinweis: Für die Berechnung des Uw-Wertes müssen die Materialeigenschaften des "
                                         "Fensters beim Fensteraufbau angegeben werden."),
                          this);
  note->setWordWrap(true);
  l->addWidget(note);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setToolTip(QStringLiteral("Berechnung U-Wert schließen"));
  ok->setDefault(true);
  l->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  for (TDBButtonEdit* e : {lg.Edit, lp.Edit, pa.Edit})
    connect(e->Edit, &TDBEdit::Left, this, [this] { Refresh(); });
  auto formel = [this](const TMengenFeld& f, QLabel* label) {
    try {
      CallSpreadsheet(w_, fenster_, f, label);
      Refresh();
    } catch (const std::exception& e) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  };
  connect(lg.Edit->Button, &QPushButton::clicked, this,
          [this, formel] { formel(MengenFeld(QStringLiteral("lg"), QStringLiteral("lgMemo"), QStringLiteral("lgMemoUsed"), 4), lblLg_); });
  connect(lp.Edit->Button, &QPushButton::clicked, this,
          [this, formel] { formel(MengenFeld(QStringLiteral("lp"), QStringLiteral("lpMemo"), QStringLiteral("lpMemoUsed"), 4), lblLp_); });
  connect(pa.Edit->Button, &QPushButton::clicked, this, [this] {
    TMemTable* t = ShownRecord(fenster_);
    if (!t) return;
    if (Wert(*t, "Flaeche") <= 0) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), kNurFlaeche);
      return;
    }
    try {
      if (CallSpreadsheet(w_, fenster_, MengenFeld(QStringLiteral("PAFlaeche"), QStringLiteral("PAMemo"), QStringLiteral("PAMemoUsed"), 1), lblPA_)) {
        TOhneHandler quiet(*t, {"Paneelanteil"});
        t->FieldByName(QStringLiteral("Paneelanteil")).SetAsFloat(CalcPA(*t));
      }
      Refresh();
    } catch (const std::exception& e) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    }
  });
  Refresh();
}

void TfrmUFenster2::Refresh() {
  TMemTable* t = ShownRecord(fenster_);
  if (!t) return;
  Blau(lblLg_, Flag(*t, "lgMemoUsed"));
  Blau(lblLp_, Flag(*t, "lpMemoUsed"));
  Blau(lblPA_, Flag(*t, "PAMemoUsed"));
  CalcUw();
}

void TfrmUFenster2::CalcUw() {
  TMemTable* t = ShownRecord(fenster_);
  if (!t) return;
  EditRecord(*t);
  UwBerechnung(*t, calcFAufbau_);
}

void TfrmUFenster2::done(int r) {
  QApplication::processEvents();
  for (TDBEdit* e : findChildren<TDBEdit*>()) emit e->returnPressed();
  CalcUw();
  QDialog::done(r);
}

void ShowUFenster2(TfrmProjekt& w, TMemDataSource* fenster) {
  TMemTable* t = ShownRecord(fenster);
  TMemTable* calc = w.Zustand().ActiveCalcTable(kindFAufbau);
  if (!t || !calc || Locked(w)) return;
  if (Wert(*t, "Flaeche") <= 0 || Wert(*t, "Rahmenanteil") <= 0) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Bitte zuerst die Fensterfläche und den Rahmenanteil eintragen!"));
    return;
  }
  TOhneHandler quiet(*t, {"Uw", "Rahmenanteil"});
  EditRecord(*t);
  TfrmUFenster2 dlg(w, fenster, *calc);
  dlg.exec();
}

// ---- the construction's standard Uw ----

TfrmUFenster::TfrmUFenster(TfrmProjekt& w, TMemDataSource* fAufbau) : QDialog(&w), w_(w), fAufbau_(fAufbau) {
  setObjectName(QStringLiteral("frmUFenster"));
  setWindowTitle(QStringLiteral("Materialwerte und Berechnung Uw Fenster-Aufbau"));
  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  outer->addLayout(row, 1);
  auto* links = new QWidget(this);
  links->setFixedWidth(384);
  auto* form = new QFormLayout(links);
  auto edit = [&](const char* name, const char* caption, const char* field) {
    TDBEdit* e = AddEdit(form, QLatin1String(name), QString::fromUtf8(caption), fAufbau, QLatin1String(field)).Control;
    connect(e, &TDBEdit::Left, this, [this] { Refresh(); });
    return e;
  };
  TDBEdit* du = edit("dU", "ΔU [W/(m²K)]", "dU");
  du->setToolTip(QStringLiteral("Zuschlag zum Nennwert des Uw-Wertes:\nSprossen zwischen den Scheiben +0,1 W/m²K\n"
                                "keine Fremdüberwachung des Herstellers +0,1 W/m²K"));
  // The material values are typed or chosen from their usual values; a choice is posted at once.
  auto werte = [&](double von, double bis, double schritt, const char* format) {
    QStringList l;
    const int n = int(std::lround((bis - von) / schritt));
    for (int i = 0; i <= n; ++i) l << Format(QString::fromLatin1(format), {von + i * schritt});
    return l;
  };
  const QStringList psi = werte(0.030, 0.060, 0.005, "%.3f");
  QStringList ug = werte(0.5, 1.8, 0.1, "%.1f");
  std::reverse(ug.begin(), ug.end());
  const std::pair<TDBEdit*, QStringList> auswahl[] = {
      {edit("Ug", "Ug [W/(m²K)]", "Ug"), ug},
      {edit("Psig", "Ψg [W/(mK)]", "Psig"), psi},
      {edit("Uf", "Uf,BW [W/(m²K)]", "Uf"), {"1,0", "1,4", "1,8", "2,2", "2,6", "3,0", "3,4", "3,8", "5,0"}},
      {edit("Up", "Up [W/(m²K)]", "Up"), werte(1.0, 2.0, 0.2, "%.1f")},
      {edit("Psip", "Ψp [W/(mK)]", "Psip"), psi}};
  for (const auto& [e, liste] : auswahl) {
    QAction* a = e->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    a->setObjectName(e->objectName() + QStringLiteral("Auswahl"));
    a->setToolTip(QStringLiteral("Wert auswählen"));
    connect(a, &QAction::triggered, this, [this, e = e, liste = liste] {
      QMenu menu(e);
      for (const QString& v : liste) menu.addAction(v);
      if (QAction* chosen = menu.exec(e->mapToGlobal(QPoint(0, e->height())))) WaehleWert(e, chosen->text());
    });
  }
  TDBLookupCombo* typ = AddCombo(form, QStringLiteral("CalcFlaechenType"), QStringLiteral("Ermittlung der Fensterfläche"), fAufbau,
                                 QStringLiteral("CalcFlaechenType"),
                                 Items({"Standardfläche 1,82 m²", "Standardfläche 3,23 m²", "berechnete Fläche"}))
                            .Control;
  connect(typ, &QComboBox::activated, this, [this](int i) { FlaechenTypChange(i); });
  struct TMenge {
    const char* name;
    const char* caption;
    const char* field;
    const char* memo;
    const char* used;
    bool brauchtFlaeche;
  };
  const TMenge mengen[] = {{"Flaeche", "Fläche Fenster [m²]", "Flaeche", "FMemo", "MemoUsed", false},
                           {"lg", "lg [m]", "lg", "lgMemo", "lgMemoUsed", false},
                           {"lp", "lp [m]", "lp", "lpMemo", "lpMemoUsed", false},
                           {"Paneelanteil", "Paneel-Anteil [%]", "Paneelanteil", "PAMemo", "PAMemoUsed", true},
                           {"BRLaenge", "l Blendrahmen [m]", "BRLaenge", "BRMemo", "BRMemoUsed", true},
                           {"FRLaenge", "l Flügelrahmen [m]", "FRLaenge", "FRMemo", "FRMemoUsed", true},
                           {"lAF", "Länge Fuge [m]", "lAF", "AFMemo", "AFMemoUsed", false}};
  for (const TMenge& m : mengen) {
    const TMengenZeile z = AddMengenZeile(form, fAufbau, QLatin1String(m.name), QString::fromUtf8(m.caption), QLatin1String(m.field));
    labels_.append({z.Label, m.used});
    const bool panel = QLatin1String(m.field) == QLatin1String("Paneelanteil");
    if (panel) z.Edit->Edit->SetDisplayDecimals(kAnteilStellen);
    connect(z.Edit->Edit, &TDBEdit::Left, this, [this] { Refresh(); });
    const TMengenFeld f = MengenFeld(panel ? QStringLiteral("PAFlaeche") : QLatin1String(m.field), QLatin1String(m.memo),
                                     QLatin1String(m.used), panel || QLatin1String(m.field) == QLatin1String("Flaeche") ? 1 : 4);
    connect(z.Edit->Button, &QPushButton::clicked, this, [this, f, m, panel, label = z.Label] {
      TMemTable* t = ShownRecord(fAufbau_);
      if (!t) return;
      if (m.brauchtFlaeche && Wert(*t, "Flaeche") <= 0) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), kNurFlaeche);
        return;
      }
      try {
        const bool ok = CallSpreadsheet(w_, fAufbau_, f, label);
        if (ok && panel) {
          TOhneHandler quiet(*t, {"Paneelanteil"});
          t->FieldByName(QStringLiteral("Paneelanteil")).SetAsFloat(CalcPA(*t));
        }
        Refresh();
      } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
      }
    });
  }
  edit("BBR", "b Blendrahmen [m]", "BBR");
  edit("BFR", "b Flügelrahmen [m]", "BFR");
  edit("BFuge", "b Fuge [m]", "BFuge");
  TDBEdit* ra = AddEdit(form, QStringLiteral("Rahmenanteil"), QStringLiteral("Rahmenanteil [%]"), fAufbau, QStringLiteral("Rahmenanteil")).Control;
  ra->setReadOnly(true);
  ra->SetDisplayDecimals(kAnteilStellen);
  TDBEdit* uw = AddEdit(form, QStringLiteral("Uw"), QStringLiteral("Uw [W/(m²K)]"), fAufbau, QStringLiteral("Uw")).Control;
  uw->setReadOnly(true);
  uw->SetDisplayDecimals(kUStellen);
  TDBCheckBox* calc = AddCheck(form, QStringLiteral("UwMemoUsed"), QStringLiteral("Uw aus den Fensterdaten berechnen"), fAufbau,
                               QStringLiteral("UwMemoUsed"))
                          .Control;
  connect(calc, &QCheckBox::clicked, this, [this] { Refresh(); });
  row->addWidget(links);

  // The life-cycle materials of the construction's parts.
  lca_ = new QWidget(this);
  auto* lf = new QFormLayout(lca_);
  lf->addRow(new QLabel(QStringLiteral("Für die LCA-Berechnung können hier die Materialien/Prozesse zugeordnet werden. "), lca_));
  struct TTeil {
    const char* caption;
    const char* guid;
    const char* nd;
    int typ;
  };
  const TTeil teile[] = {{"Material Verglasung", "LCAGlasGUID", "LCAGlasND", 22},
                         {"Material Blendrahmen", "LCAFrame1GUID", "LCAFrame1ND", 24},
                         {"Material Flügelrahmen", "LCAFrame2GUID", "LCAFrame2ND", 24},
                         {"Material Sonnenschutz", "LCASunprotectionGUID", "LCASunprotectionND", 23},
                         {"Material Beschlag", "LCABeschlagGUID", "LCABeschlagND", 25},
                         {"Material Fuge", "LCAFugeGUID", "LCAFugeND", 26}};
  for (const TTeil& t : teile) {
    auto* combo = new TDBLookupCombo(lca_);
    combo->setObjectName(QStringLiteral("dblcb") + QLatin1String(t.guid));
    if (Data && Data->QNGMaterialTabelle.Active()) {
      // Each list offers the materials of its part only.
      auto view = std::make_shared<TMemTable>(QStringLiteral("QNGMaterial") + QString::number(t.typ));
      view->AttachTo(Data->QNGMaterialTabelle);
      view->SetFilter(QStringLiteral("Typ = ") + QString::number(t.typ));
      view->SetFiltered(true);
      views_.push_back(view);
      combo->SetLookup(view.get(), QStringLiteral("GUID"), QStringLiteral("Bezeichnung"));
    }
    combo->Bind(fAufbau, QLatin1String(t.guid));
    auto* nd = new TDBEdit(lca_);
    nd->setObjectName(QStringLiteral("dbedt") + QLatin1String(t.nd));
    nd->Bind(fAufbau, QLatin1String(t.nd));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(combo, 1);
    zeile->addWidget(new QLabel(QStringLiteral("ND"), lca_));
    zeile->addWidget(nd);
    lf->addRow(QString::fromUtf8(t.caption), zeile);
    if (QLatin1String(t.guid) == QLatin1String("LCABeschlagGUID"))
      AddEdit(lf, QStringLiteral("LCAAnzBeschlag"), QStringLiteral("Anzahl"), fAufbau, QStringLiteral("LCAAnzBeschlag"));
    if (QLatin1String(t.guid) == QLatin1String("LCAFugeGUID"))
      AddEdit(lf, QStringLiteral("LCAFugeFaktor"), QStringLiteral("Faktor kg/m"), fAufbau, QStringLiteral("LCAFugeFaktor"));
    // A chosen material brings its service life.
    if (TMemTable* r = ShownRecord(fAufbau))
      if (TMemField* f = r->FindField(QLatin1String(t.guid))) {
        handlers_.append({f, std::exchange(f->OnChange, nullptr)});
        const QString ndField = QLatin1String(t.nd);
        f->OnChange = [ndField](TMemField& field) {
          if (!Data || field.AsString().isEmpty()) return;
          const QVariant nd = Data->QNGMaterialTabelle.Lookup(QStringLiteral("GUID"), {field.AsString()}, QStringLiteral("ND"));
          if (!nd.isNull())
            if (TMemField* n = field.DataSet().FindField(ndField)) n->SetValue(nd);
        };
      }
  }
  auto* hinweis = new QLabel(QStringLiteral("Bitte beachten: bestehende Einträge unter den LCA-Daten des Fensteraufbaus werden "
                                            "durch diese Angaben überschrieben!"),
                             lca_);
  hinweis->setWordWrap(true);
  lf->addRow(hinweis);
  row->addWidget(lca_, 1);

  auto* buttons = new QHBoxLayout;
  btnLCA_ = new QPushButton(this);
  btnLCA_->setObjectName(QStringLiteral("btnLCA"));
  connect(btnLCA_, &QPushButton::clicked, this, [this] { SetBreit(!breit_); });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(btnLCA_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  outer->addLayout(buttons);

  bool referenz = false;
  if (TMemTable* r = ShownRecord(fAufbau))
    for (const TTeil& t : teile)
      if (const TMemField* f = r->FindField(QLatin1String(t.guid)); f && !f->AsString().isEmpty()) referenz = true;
  SetBreit(referenz);
  // A construction on a standard window that has no area yet takes that window's dimensions, as
  // the area choice shows it; without them Uw could not be calculated from the window data.
  if (TMemTable* r = ShownRecord(fAufbau)) {
    const TMemField* typ = r->FindField(QStringLiteral("CalcFlaechenType"));
    const int t = typ && !typ->IsNull() ? typ->AsInteger() : 0;
    if ((t == 0 || t == 1) && Wert(*r, "Flaeche") <= 0) FlaechenTypChange(t);
  }
  Refresh();
}

TfrmUFenster::~TfrmUFenster() {
  delete lca_;  // its lists use the material views
  for (auto& [f, h] : handlers_) f->OnChange = std::move(h);
}

void TfrmUFenster::SetBreit(bool on) {
  breit_ = on;
  lca_->setVisible(on);
  btnLCA_->setText(on ? QStringLiteral("<< LCA") : QStringLiteral("LCA >>"));
  setFixedWidth(on ? 842 : 384 + 24);
}

void TfrmUFenster::Refresh() {
  TMemTable* t = ShownRecord(fAufbau_);
  if (!t || busy_) return;
  busy_ = true;
  for (auto& [label, used] : labels_) Blau(label, Flag(*t, used));
  struct TRelease {
    bool& b;
    ~TRelease() { b = false; }
  } release{busy_};
  EditRecord(*t);
  CalcAufbauRA(*t);
  CalcUw();
}

void TfrmUFenster::CalcUw() {
  TMemTable* t = ShownRecord(fAufbau_);
  if (!t || !Flag(*t, "UwMemoUsed")) return;
  UwAufbauBerechnung(*t);
}

void TfrmUFenster::FlaechenTypChange(int typ) {
  TMemTable* t = ShownRecord(fAufbau_);
  if (!t || typ < 0 || typ > 1) {
    Refresh();
    return;
  }
  EditRecord(*t);
  if (Flag(*t, "MemoUsed") || Flag(*t, "BRMemoUsed") || Flag(*t, "FRMemoUsed") || Flag(*t, "AFMemoUsed")) {
    if (QMessageBox::question(this, QStringLiteral("Hinweis"),
                              QStringLiteral("Es sind Daten in die Flächenberechnung und ggf. weitere Felder eingetragen. Sollen "
                                             "diese Daten gelöscht und mit den Werten des Standardfensters überschrieben werden?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
      t->FieldByName(QStringLiteral("CalcFlaechenType")).SetAsInteger(2);
      return;
    }
    for (const char* f : {"MemoUsed", "lgMemoUsed", "BRMemoUsed", "FRMemoUsed", "AFMemoUsed"})
      t->FieldByName(QLatin1String(f)).SetAsBoolean(false);
  }
  const TStandardFenster& s = StandardFenster(typ);
  TOhneHandler quiet(*t, {"Flaeche", "BRLaenge", "FRLaenge", "lAF", "lg"});
  const std::pair<const char*, double> werte[] = {{"Flaeche", s.Flaeche}, {"BRLaenge", s.BRLaenge}, {"FRLaenge", s.FRLaenge},
                                                  {"BBR", s.BBR},         {"BFR", s.BFR},           {"lAF", s.lAF},
                                                  {"lg", s.lg}};
  for (auto [f, v] : werte) t->FieldByName(QLatin1String(f)).SetAsFloat(v);
  Refresh();
}

void TfrmUFenster::done(int r) {
  QApplication::processEvents();
  for (TDBEdit* e : findChildren<TDBEdit*>()) emit e->returnPressed();
  try {
    Refresh();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
  }
  QDialog::done(r);
}

void ShowUFenster(TfrmProjekt& w, TMemDataSource* fAufbau) {
  TMemTable* t = ShownRecord(fAufbau);
  if (!t || Locked(w)) return;
  const bool wasEditing = t->State() == dsEdit || t->State() == dsInsert;
  const QVariantList before = RecordValues(*t);
  bool changed = true;
  {
    TOhneHandler quiet(*t, {"Uw"});
    EditRecord(*t);
    TfrmUFenster dlg(w, fAufbau);
    const QVariantList opened = RecordValues(*t);
    dlg.exec();
    changed = !SameValues(*t, opened);
  }
  // Opening fills a standard window's dimensions and recalculates the frame share and Uw. When
  // the user changed nothing after that, the construction stays as it was: posted, those values
  // made it differ from the variants holding it (and the life-cycle positions were made anew).
  if (!changed) {
    if (wasEditing) RestoreValues(*t, before);
    else t->Cancel();
    return;
  }
  TPrjTables2* s = w.Zustand().Slots.Slot(w.Zustand().AktiveVariante());
  if (!s || !Data) return;
  // The positions first: the post takes them into the variants with the construction.
  RegeneriereFensterLCA(*t, s->QNGFPositions, Data->QNGMaterialTabelle, [&w] { return w.GetNewID(); });
  if (t->State() == dsEdit || t->State() == dsInsert) t->Post();
}

void TfrmUFenster::WaehleWert(TDBEdit* e, const QString& wert) {
  e->setText(wert);
  e->setModified(true);  // taken as if typed
  emit e->returnPressed();
  if (TMemTable* t = fAufbau_ ? fAufbau_->DataSet() : nullptr; t && (t->State() == dsEdit || t->State() == dsInsert)) {
    try {
      t->Post();
      t->Edit();  // the dialog keeps the row in edit state
    } catch (const std::exception& ex) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(ex.what()));
    }
  }
  Refresh();
}
