#include "app/options/VerbrauchDialog.h"

#include "app/threads/ETRArrays.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/consumption/Verbrauch.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QList<QPair<QVariant, QString>> Items(bool first) {
  QList<QPair<QVariant, QString>> items;
  for (const TVerbrauchsETR& e : VerbrauchsETRListe(first)) items.append({e.Nr, QString::fromUtf8(e.Name)});
  return items;
}

QString Unit(int nr) { return nr > 0 && nr < kETRCount ? ETREinheit[size_t(nr)] : QString(); }

// A note below the inputs, broken into lines rather than widening the dialog.
QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TfrmVerbrauch::TfrmVerbrauch(TMemDataSource* projekt, bool residential, double aWohn, double an, QWidget* parent)
    : QDialog(parent), AWohn(aWohn), An(an), src_(projekt), nwg_(!residential) {
  setObjectName(QStringLiteral("frmVerbrauch"));
  setWindowTitle(QStringLiteral("Gemessener Energieverbrauch des Gebäudes"));
  // The inputs scroll when the screen is lower than they are (a non-residential building's
  // dialog is about 1000 px high); "OK" stays in view below them.
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrollVerbrauch"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  auto* l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll, 1);
  auto* hw = new QGroupBox(QStringLiteral("Verbrauch Heizung und Warmwasser"), this);
  auto* hwl = new QVBoxLayout(hw);
  auto* pages = new QTabWidget(hw);
  hwl->addWidget(pages);
  l->addWidget(hw);

  auto edit = [this](QWidget* parent, QFormLayout* f, const char* field, const QString& caption) {
    auto* e = new TDBEdit(parent);
    e->setObjectName(QStringLiteral("dbedt") + QLatin1String(field));
    e->Bind(src_, QLatin1String(field));
    auto* label = new QLabel(caption, parent);
    f->addRow(label, e);
    controls_.insert(QLatin1String(field), e);
    labels_.insert(QLatin1String(field), label);
    return e;
  };
  auto box = [this](QWidget* parent, QFormLayout* f, const char* field, const QString& caption) {
    auto* b = new TDBCheckBox(caption, parent);
    b->setObjectName(QStringLiteral("dbcb") + QLatin1String(field));
    b->Bind(src_, QLatin1String(field));
    f->addRow(b);
    controls_.insert(QLatin1String(field), b);
    return b;
  };
  auto combo = [this](QWidget* parent, QFormLayout* f, const char* field, const QString& caption,
                      const QList<QPair<QVariant, QString>>& items) {
    auto* c = new TDBLookupCombo(parent);
    c->setObjectName(QStringLiteral("dbcb") + QLatin1String(field));
    c->SetItems(items);
    c->Bind(src_, QLatin1String(field));
    auto* label = new QLabel(caption, parent);
    f->addRow(label, c);
    controls_.insert(QLatin1String(field), c);
    labels_.insert(QLatin1String(field), label);  // hidden with its choice (hide below)
    return c;
  };
  auto period = [this](QWidget* parent, QFormLayout* f, const char* field) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QStringLiteral("se") + QLatin1String(field));
    s->setRange(36, 96);
    s->setSuffix(QStringLiteral(" Monate"));
    if (auto* line = s->findChild<QLineEdit*>()) line->setReadOnly(true);  // changed by the spin buttons only
    s->setValue(std::clamp(Int(field), 36, 96));
    const QString name = QLatin1String(field);
    connect(s, &QSpinBox::valueChanged, this, [this, name](int v) {
      Set(name.toLatin1().constData(), v);
      if (name == QLatin1String("VModus4Dauer")) Schaetzung();
    });
    f->addRow(QStringLiteral("Dauer [Monate]"), s);
    controls_.insert(name, s);
  };
  auto date = [this](QWidget* parent, QFormLayout* f, const char* field, const QString& caption) {
    auto* d = new TDBDateEdit(parent);
    d->setObjectName(QStringLiteral("dbde") + QLatin1String(field));
    d->setMinimumDate(QDate(2008, 2, 1));
    d->Bind(src_, QLatin1String(field));
    f->addRow(caption, d);
  };
  const QList<QPair<QVariant, QString>> modus1 = {{1, QStringLiteral("Einheiten")}, {2, QStringLiteral("kWh (Heizwert Hi)")}};
  const QList<QPair<QVariant, QString>> modus2 = {{1, QStringLiteral("Einheiten")}, {2, QStringLiteral("kWh (Heizwert Hu)")}};

  auto* p1 = new QWidget;
  auto* f1 = new QFormLayout(p1);
  auto* etr1 = combo(p1, f1, "VETR1", QStringLiteral("1. überwiegender Energieträger"), Items(true));
  date(p1, f1, "VStart1", QStringLiteral("Abrechnung ab"));
  period(p1, f1, "VModus4Dauer");
  auto* m1 = combo(p1, f1, "VerbrauchModus", QStringLiteral("Art der Abrechnung"), modus1);
  edit(p1, f1, "VGes1", QStringLiteral("Verbrauch"));
  edit(p1, f1, "VTW1", QStringLiteral("Anteil WW"));
  edit(p1, f1, "VCooling1", QStringLiteral("Anteil Kälte"));
  edit(p1, f1, "VLeerH1", QStringLiteral("fleer H"));
  edit(p1, f1, "VLeerTW1", QStringLiteral("fleer TW + K"));
  edit(p1, f1, "WWDezentralAnteil", QStringLiteral("Anteil dezentrales WW [%]"));
  edit(p1, f1, "sonstETR", QStringLiteral("sonstiger 1. Energieträger"));
  edit(p1, f1, "Sonstfp", QStringLiteral("fp"));
  edit(p1, f1, "EmCOSonst", QStringLiteral("CO2 [g/kWh]"));
  auto* aprox = box(p1, f1, "VWWAprox", QStringLiteral("Warmwasserverbrauch gemäß HeizkostenV schätzen"));
  auto* solar = box(p1, f1, "VWWSolar", QStringLiteral("Solaranlage für TW vorhanden"));
  auto* dez = box(p1, f1, "VWWDezentral", QStringLiteral("Warmwasser dezentral mit Zuschlag 20 kWh/m²a berücksichtigen"));
  edit(p1, f1, "Awwdez", QStringLiteral("versorgte Fläche [m²]"));
  auto* etrDez = combo(p1, f1, "ETRWWDez", QStringLiteral("Energieträger dezentrales WW"),
                       {{0, QStringLiteral("bitte auswählen...")}, {2, QStringLiteral("Erdgas H")}, {13, QStringLiteral("Erdgas L")},
                        {3, QStringLiteral("Flüssiggas")}, {10, QStringLiteral("Strom")}, {18, QStringLiteral("Bio-Gas")},
                        {20, QStringLiteral("Bio-Flüssiggas")}});
  auto* kuehl = box(p1, f1, "VZuschlagKuehlung", QStringLiteral("vorhandene Kühlung mit Zuschlag 6 kWh/m²a berücksichtigen"));
  edit(p1, f1, "Anc", QStringLiteral("A N,c [m²]"));
  f1->addRow(Note(QStringLiteral("Der Leerstandsfaktor fleer wird aus den leerstehenden Flächen und Leerstandszeiten (bezogen auf "
                                       "den Abrechnungszeitraum) nach den Regeln für Energieverbrauchskennwerte ermittelt und gilt für "
                                       "beide Energieträger."),
                  p1));
  pages->addTab(p1, QStringLiteral("1. Energieträger"));

  auto* p2 = new QWidget;
  auto* f2 = new QFormLayout(p2);
  auto* etr2 = combo(p2, f2, "VETR2", QStringLiteral("2. zusätzlicher Energieträger"), Items(false));
  date(p2, f2, "VStart2", QStringLiteral("Abrechnung ab"));
  period(p2, f2, "VModus4Dauer2");
  auto* m2 = combo(p2, f2, "VerbrauchModus2", QStringLiteral("Art der Abrechnung"), modus2);
  edit(p2, f2, "VGes2", QStringLiteral("Verbrauch"));
  edit(p2, f2, "VTW2", QStringLiteral("Anteil WW"));
  edit(p2, f2, "VCooling2", QStringLiteral("Anteil Kälte"));
  f2->addRow(Note(QStringLiteral("Der Leerstand wird beim 1. Energieträger eingegeben und gilt für beide Energieträger und den "
                                       "gesamten Zeitraum."),
                  p2));
  pages->addTab(p2, QStringLiteral("2. Energieträger"));

  strom_ = new QGroupBox(QStringLiteral("Verbrauch Strom"), this);
  auto* fs = new QFormLayout(strom_);
  date(strom_, fs, "VStartStrom", QStringLiteral("Abrechnung ab"));
  period(strom_, fs, "VModus4StromDauer");
  edit(strom_, fs, "VStrom", QStringLiteral("Verbrauch Gesamt [kWh]"));
  edit(strom_, fs, "VLeerStrom", QStringLiteral("Fleer Strom"));
  edit(strom_, fs, "VStromCooling", QStringLiteral("Anteil Kälte [kWh]"));
  edit(strom_, fs, "KDezentralAnteil", QStringLiteral("Anteil Kälte ü. Strom [%]"));
  box(strom_, fs, "VStromAufzug", QStringLiteral("Im Stromverbrauch ist der Verbrauch für Aufzüge mit mehr als 3 Vollgeschossen enthalten"));
  auto* enthaelt = new QGroupBox(QStringLiteral("Stromverbrauch enthält"), strom_);
  auto* fe = new QFormLayout(enthaelt);
  box(enthaelt, fe, "VStromH", QStringLiteral("Zusatzheizung"));
  box(enthaelt, fe, "VStromWW", QStringLiteral("Warmwasser"));
  box(enthaelt, fe, "VStromL", QStringLiteral("Lüftung"));
  box(enthaelt, fe, "VStromB", QStringLiteral("Beleuchtung"));
  box(enthaelt, fe, "VStromK", QStringLiteral("Kühlung"));
  box(enthaelt, fe, "VStromSteam", QStringLiteral("Be-/Entfeuchtung"));
  box(enthaelt, fe, "VStromSonst", QStringLiteral("Sonstiges"));
  edit(enthaelt, fe, "sonstStrom", QStringLiteral("Zweck"));
  fs->addRow(enthaelt);
  l->addWidget(strom_);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setToolTip(QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  outer->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this, ok] {
    ok->setFocus();  // a value being typed is written first
    accept();
  });

  // Prepared by project kind.
  auto hide = [this](const char* name) {
    if (QWidget* w = controls_.value(QLatin1String(name))) w->setVisible(false);
    if (QLabel* lb = labels_.value(QLatin1String(name))) lb->setVisible(false);
  };
  if (residential) {
    for (const char* n : {"VCooling1", "VCooling2", "WWDezentralAnteil"}) hide(n);
    strom_->setVisible(false);
  } else {
    for (const char* n : {"VWWAprox", "VWWSolar", "VWWDezentral", "Awwdez", "ETRWWDez", "VZuschlagKuehlung", "Anc"}) hide(n);
    etrDez->setVisible(false);
  }
  scroll->setWidget(content);
  // As high as the inputs need, at most the screen's free height; as wide as they need.
  const QSize need = content->sizeHint();
  int height = need.height() + ok->sizeHint().height() + 3 * outer->spacing() + 2 * outer->contentsMargins().top();
  if (const QScreen* screen = parent ? parent->screen() : this->screen())
    height = std::min(height, screen->availableGeometry().height() - 60);
  resize(need.width() + 2 * outer->contentsMargins().left() + scroll->verticalScrollBar()->sizeHint().width(), height);

  connect(etr1, &TDBLookupCombo::Left, this, [this] { Carrier1Changed(); });
  connect(etrDez, &TDBLookupCombo::Left, this, [this] { Carrier1Changed(); });
  connect(etr2, &TDBLookupCombo::Left, this, [this] { Carrier2Changed(); });
  // The Delete key empties the second carrier.
  etr2->installEventFilter(this);
  connect(m1, &TDBLookupCombo::Left, this, [this] { Labels1(); });
  connect(m2, &TDBLookupCombo::Left, this, [this] { Labels2(); });
  connect(aprox, &TDBCheckBox::Left, this, [this] { Schaetzung(); });
  connect(solar, &TDBCheckBox::Left, this, [this] { Schaetzung(); });
  connect(kuehl, &TDBCheckBox::Left, this, [this] { Schaetzung(); });
  connect(dez, &TDBCheckBox::Left, this, [this] {
    // The decentral surcharge and the estimate exclude each other.
    if (Bool("VWWDezentral")) Set("VWWAprox", false);
  });
  Labels1();
  Labels2();
  Carrier1Changed();
  Carrier2Changed();
  Schaetzung();
}

bool TfrmVerbrauch::eventFilter(QObject* o, QEvent* e) {
  if (o == controls_.value(QStringLiteral("VETR2")) && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    Set("VETR2", 0);
    Carrier2Changed();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

TMemTable* TfrmVerbrauch::T() const { return src_ ? src_->DataSet() : nullptr; }

int TfrmVerbrauch::Int(const char* field) const {
  TMemTable* t = T();
  const TMemField* f = t ? t->FindField(QLatin1String(field)) : nullptr;
  return f && !t->IsEmpty() && !f->IsNull() ? f->AsInteger() : 0;
}

bool TfrmVerbrauch::Bool(const char* field) const {
  TMemTable* t = T();
  const TMemField* f = t ? t->FindField(QLatin1String(field)) : nullptr;
  return f && !t->IsEmpty() && f->AsBoolean();
}

void TfrmVerbrauch::Set(const char* field, const QVariant& v) {
  TMemTable* t = T();
  if (!t || t->IsEmpty()) return;
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  t->FieldByName(QLatin1String(field)).SetValue(v);
}

void TfrmVerbrauch::Carrier1Changed() {
  const int nr = Int("VETR1");
  const TETRFreigabe f = ETRFreigabe(nr);
  for (const char* n : {"sonstETR"}) {
    controls_.value(QLatin1String(n))->setEnabled(f.Name);
    labels_.value(QLatin1String(n))->setEnabled(f.Name);
  }
  controls_.value(QStringLiteral("Sonstfp"))->setEnabled(f.Fp);
  labels_.value(QStringLiteral("Sonstfp"))->setEnabled(f.Fp);
  auto* co2 = static_cast<TDBEdit*>(controls_.value(QStringLiteral("EmCOSonst")));
  co2->setEnabled(f.CO2);
  labels_.value(QStringLiteral("EmCOSonst"))->setEnabled(f.CO2);
  if (f.CO2) {
    co2->Bind(src_, f.CO2Feld);
    co2->setToolTip(f.CO2Hint);
  }
  strETREinheit = f.UnitEmpty || nr == 0 ? QString() : Unit(nr);
  Labels1();
}

void TfrmVerbrauch::Carrier2Changed() {
  strETREinheit2 = Unit(Int("VETR2"));
  Labels2();
}

void TfrmVerbrauch::Labels1() {
  const QStringList t = VerbrauchsLabels(Int("VerbrauchModus"), strETREinheit);
  labels_.value(QStringLiteral("VGes1"))->setText(t[0]);
  labels_.value(QStringLiteral("VTW1"))->setText(t[1]);
  labels_.value(QStringLiteral("VCooling1"))->setText(t[2]);
  Schaetzung();
}

void TfrmVerbrauch::Labels2() {
  const QStringList t = VerbrauchsLabels(Int("VerbrauchModus2"), strETREinheit2);
  labels_.value(QStringLiteral("VGes2"))->setText(t[0]);
  labels_.value(QStringLiteral("VTW2"))->setText(t[1]);
  labels_.value(QStringLiteral("VCooling2"))->setText(t[2]);
}

void TfrmVerbrauch::Schaetzung() {
  auto* vtw = static_cast<TDBEdit*>(controls_.value(QStringLiteral("VTW1")));
  if (!vtw) return;
  if (nwg_ || !Bool("VWWAprox")) {
    vtw->setReadOnly(false);
    return;
  }
  vtw->setReadOnly(true);
  Set("VWWDezentral", false);
  const TWWSchaetzung s = WarmwasserSchaetzung(Int("VETR1"), Int("VerbrauchModus"), std::clamp(Int("VModus4Dauer"), 36, 96),
                                               Bool("VWWSolar"), Int("AnzWE"), AWohn, An);
  if (s.KeineWohnflaeche || s.KeineNutzflaeche) {
    // Without the area there is no estimate: the share stays as it was, not 0.
    const QString text = s.KeineWohnflaeche
                             ? QStringLiteral("Die Wohnfläche ist (noch) nicht angegeben/berechnet, es kann kein Warmwasserverbrauch geschätzt werden.")
                             : QStringLiteral("Die Gebäudenutzfläche AN ist (noch) nicht berechnet, es kann kein Warmwasserverbrauch geschätzt werden.");
    if (gemeldet_ != text) {
      gemeldet_ = text;
      if (ShowError) ShowError(text);
      else QMessageBox::critical(this, QStringLiteral("Fehler"), text);
    }
    return;
  }
  Set("VTW1", s.VTW1);
}
