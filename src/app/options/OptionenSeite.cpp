#include "app/options/OptionenSeite.h"

#include "app/Main.h"
#include "app/certificate/EnergieausweisFenster.h"
#include "app/options/BauteilnachweisGruppe.h"
#include "app/options/EESeite.h"
#include "app/options/EnergieausweisSeite.h"
#include "app/options/LCADatenNWGDialog.h"
#include "app/options/OekonomieSeite.h"
#include "app/options/ProjektBefehle.h"
#include "app/options/SondernachweisSeite.h"
#include "app/options/StandortSeite.h"
#include "app/project/Projekt.h"
#include "components/library/Datenmodul.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "project/tables/ProjektTabellenKinds.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLCAPage = 12;  // index of the page "LCA" in the project notebook

struct TProofButton {
  const char* name;
  const char* caption;
  TNachweisWahl wahl;
};

constexpr TProofButton kProofButtons[] = {
    {"rbModusGEGNeubau", "GEG-Nachweis/Energieausweis für einen Neubau nach §10 GEG", nwGEGNeubau},
    {"rbModusGEGUmbau", "GEG-Nachweis/Energieausweis mit Bilanz bei Änderungen von Gebäuden nach §50 GEG", nwGEGUmbau},
    {"rbModusGEGAnbau", "GEG-Nachweis für einen Anbau/Erweiterung nach §51 GEG", nwGEGAnbau},
    {"rbModusGEGExisting", "GEG-Berechnung für einen Energieausweis Bestandsgebäude bei Vermietung, Verkauf nach §80 GEG ",
     nwGEGExisting},
    {"rbModusGEGBauteil", "GEG-Nachweis im Bauteilverfahren für Änderung bestehender Gebäude §48 GEG", nwGEGBauteil},
    {"rbModusiSFP", "individueller Sanierungsfahrplan (iSFP)", nwISFP},
    {"rbModusBEGNeubau", "BEG-Nachweis für einen Neubau mit Ökobilanz/LCA nach QNG", nwBEGNeubau},
    {"rbModusBEGSanierung", "BEG-Nachweis für einen Umbau zum Effizienzhaus", nwBEGSanierung},
    {"rbModusBEGEinzel", "BEG-Nachweis für Einzelmaßnahmen", nwBEGEinzel},
    {"rbModusFree", "freie Berechnung", nwFree},
};

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

int IntField(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f && !t.IsEmpty() && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

TOptionenSeite* OptionenSeiteOf(const TfrmProjekt& w) { return w.findChild<TOptionenSeite*>(); }

TOptionenSeite::TOptionenSeite(TfrmProjekt& w, QWidget* weitere) : QWidget(&w), w_(w) {
  setObjectName(QStringLiteral("OptionenSeite"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  sheets_ = new QTabWidget(this);
  sheets_->setObjectName(QStringLiteral("pcGrundlagen"));
  l->addWidget(sheets_);

  auto radio = [this](QWidget* parent, QLayout* layout, QButtonGroup* group, const char* name, const QString& caption,
                      TOptionenControl sender) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    layout->addWidget(b);
    if (group) group->addButton(b);
    buttons_.insert(b->objectName(), b);
    connect(b, &QAbstractButton::clicked, this, [this, sender] { ConfigItemChange(sender); });
    return b;
  };
  auto box = [this](QWidget* parent, QLayout* layout, const char* name, const QString& caption, TOptionenControl sender) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    layout->addWidget(b);
    buttons_.insert(b->objectName(), b);
    connect(b, &QAbstractButton::clicked, this, [this, sender] { ConfigItemChange(sender); });
    return b;
  };

  // "Berechnungsgrundlage": the law edition, the kind of residential building, the synchronisation.
  auto* basis = new QWidget;
  auto* bl = new QVBoxLayout(basis);
  auto* law = new QGroupBox(QStringLiteral("Gesetzliche Grundlage"), basis);
  law->setObjectName(QStringLiteral("gbLaw"));
  auto* lawL = new QVBoxLayout(law);
  auto* lawGroup = new QButtonGroup(this);
  radio(law, lawL, lawGroup, "rbLawGEG20", QStringLiteral("GEG 2020"), ocLaw);
  radio(law, lawL, lawGroup, "rbLawGEG23", QStringLiteral("GEG 2023 / BEG-Förderung"), ocLaw);
  radio(law, lawL, lawGroup, "rbLawGEG24", QStringLiteral("GEG 2024"), ocLaw);
  bl->addWidget(law);
  auto* geb = new QGroupBox(QStringLiteral("Art des Wohngebäudes"), basis);
  geb->setObjectName(QStringLiteral("gbGebaeude"));
  auto* gebL = new QVBoxLayout(geb);
  auto* gebGroup = new QButtonGroup(this);
  radio(geb, gebL, gebGroup, "rbGebaeude1", QStringLiteral("freistehendes Wohngebäude"), ocGebaeude);
  radio(geb, gebL, gebGroup, "rbGebaeude2", QStringLiteral("einseitig angebautes Wohngebäude"), ocGebaeude);
  radio(geb, gebL, gebGroup, "rbGebaeude3", QStringLiteral("alle anderen Wohngebäude"), ocGebaeude);
  gebaeudeGroup_ = geb;
  bl->addWidget(geb);
  // The synchronisation has a sheet of its own.
  auto* syncPage = new QWidget;
  auto* syncL0 = new QVBoxLayout(syncPage);
  auto* sync = new QGroupBox(QStringLiteral("Synchronisation mit den Varianten"), syncPage);
  sync->setObjectName(QStringLiteral("gbSync"));
  auto* syncL = new QVBoxLayout(sync);
  auto* syncGroup = new QButtonGroup(this);
  const char* syncCaptions[] = {"Änderungen werden nicht in die Varianten übertragen",
                                "bei Änderungen wird jedesmal nachgefragt, wie die Übertragung erfolgen soll",
                                "Änderungen werden immer in die Varianten übertragen"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(syncCaptions[i]), sync);
    b->setObjectName(QStringLiteral("rbSync%1").arg(i + 1));
    syncL->addWidget(b);
    syncGroup->addButton(b);
    buttons_.insert(b->objectName(), b);
    // The synchronisation choice only reads the options; it changes no result.
    connect(b, &QAbstractButton::clicked, this, [this] {
      if (bNoConfigChange) return;
      w_.SetModified(true);
      ReadOptionen();
    });
  }
  syncL0->addWidget(sync);
  syncL0->addStretch(1);
  // The kind of building comes from the project's creation and is shown, not chosen.
  auto* typ = new QGroupBox(QStringLiteral("Gebäudetyp"), basis);
  typ->setObjectName(QStringLiteral("gbGebaeudetyp"));
  auto* typL = new QHBoxLayout(typ);
  auto* wg = new QRadioButton(QStringLiteral("Wohngebäude"), typ);
  wg->setObjectName(QStringLiteral("rbWohngebaeude"));
  auto* nwgButton = new QRadioButton(QStringLiteral("Nichtwohngebäude"), typ);
  nwgButton->setObjectName(QStringLiteral("rbNichtwohngebaeude"));
  typL->addWidget(wg);
  typL->addWidget(nwgButton);
  (w.Zustand().PrjMode() == prjNWG ? nwgButton : wg)->setChecked(true);
  typ->setEnabled(false);
  // gbGebaeudetypClick: a changed kind of building is stored and calculated.
  for (QRadioButton* b : {wg, nwgButton})
    connect(b, &QAbstractButton::clicked, this, [this, wg] {
      const TPrjMode mode = wg->isChecked() ? prjWG : prjNWG;
      if (mode == w_.Zustand().PrjMode()) return;
      w_.SetPrjMode(mode);
      w_.SetModified(true);
      w_.Zustand().CalcProjekt(w_.Zustand().AktiveVariante(), calcAll);
    });
  bl->insertWidget(0, typ);
  auto* nwg = box(basis, bl, "cbNWGVereinfacht", QStringLiteral("vereinfachtes Verfahren für Nichtwohngebäude"), ocNWGVereinfacht);
  enevSimplified_ = new QPushButton(QStringLiteral("Angaben vereinfachtes Verfahren"), basis);
  enevSimplified_->setObjectName(QStringLiteral("btnEnEVSimplified"));
  bl->addWidget(enevSimplified_);
  auto* schadstoffe = new QPushButton(QStringLiteral("Schadstoff-Emissionen Energieträger"), basis);
  schadstoffe->setObjectName(QStringLiteral("btnSchadstoffe"));
  connect(schadstoffe, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      if (TOekonomieSeite* s = OekonomieSeiteOf(w_)) s->btnSchadstoffeClick();
    });
  });
  bl->addWidget(schadstoffe);
  const bool isNwg = w.Zustand().PrjMode() == prjNWG;
  nwg->setVisible(isNwg);
  enevSimplified_->setVisible(isNwg);
  geb->setVisible(!isNwg);
  bl->addStretch(1);
  sheets_->addTab(basis, QStringLiteral("Berechnungsgrundlage"));

  // "Nachweis": the proof buttons with their sub-options.
  auto* proof = new QWidget;
  auto* pl = new QVBoxLayout(proof);
  auto* proofGroup = new QButtonGroup(this);
  auto* freeGroup = new QButtonGroup(this);
  for (const TProofButton& p : kProofButtons) {
    QAbstractButton* b = radio(proof, pl, proofGroup, p.name, QString::fromUtf8(p.caption), ocNachweis);
    b->setProperty("Nachweis", int(p.wahl));
    auto* sub = new QVBoxLayout;
    sub->setContentsMargins(24, 0, 0, 0);
    pl->addLayout(sub);
    switch (p.wahl) {
      case nwGEGUmbau: box(proof, sub, "cbHeizungNeu", QStringLiteral("Einbau einer neuen Heizungsanlage (GEG 2024)"), ocHeizungNeu); break;
      case nwISFP: {
        auto* row = new QHBoxLayout;
        lblISFPLueft_ = new QLabel(QStringLiteral("Effizienzangabe Lüftungsanlage (nur für iSFP)"), proof);
        lblISFPLueft_->setObjectName(QStringLiteral("lblISFPLueft"));
        isfpLueft_ = new TDBLookupCombo(proof);
        isfpLueft_->setObjectName(QStringLiteral("dbcbISFPLueft"));
        QList<QPair<QVariant, QString>> classes;
        for (int i = 0; i <= 7; ++i) classes.append({i, QString::number(i)});
        isfpLueft_->SetItems(classes);
        isfpLueft_->Bind(w.VariantenDataSource, QStringLiteral("iSFPLueft_eff_Klasse"));
        SetTag(isfpLueft_, 5);
        connect(isfpLueft_, &TDBLookupCombo::Left, this, [this](QWidget* s) { w_.ModifiedEvent(s); });
        row->addWidget(lblISFPLueft_);
        row->addWidget(isfpLueft_);
        row->addStretch(1);
        sub->addLayout(row);
        break;
      }
      case nwGEGExisting:
        box(proof, sub, "cbModusExistingBedarf", QStringLiteral("bedarfsorientierter Energieausweis mit Berechnung des Gebäudes"),
            ocExistingBedarf);
        box(proof, sub, "cbModusExistingVerbrauch",
            QStringLiteral("verbrauchsorientierter Energieausweis mit Verbrauchswerten des Gebäudes"), ocExistingVerbrauch);
        break;
      case nwBEGSanierung:
        box(proof, sub, "cbModusBEGSanierungLCA", QStringLiteral("mit Ökobilanz/LCA nach QNG"), ocBEGSanierungLCA);
        box(proof, sub, "cbModusBEGSanierungEE", QStringLiteral("Erneuerbare-Energien-Klasse (EE)"), ocBEGSanierungEE);
        break;
      case nwFree:
        radio(proof, sub, freeGroup, "rbModusFree2018", QStringLiteral("DIN 18599:2018-09"), ocFree2018);
        radio(proof, sub, freeGroup, "rbModusFree2025", QStringLiteral("DIN 18599:2025-10"), ocFree2025);
        break;
      default: break;
    }
  }
  auto* qngRow = new QHBoxLayout;
  auto* qngLabel = new QLabel(QStringLiteral("Nachweisniveau für QNG-Nachweise"), proof);
  qngLabel->setObjectName(QStringLiteral("lblQNGModus"));
  auto* qng = new TDBLookupCombo(proof);
  qng->setObjectName(QStringLiteral("dbcbQNGModus"));
  qng->SetItems({{0, QStringLiteral("KfN")},
                 {1, QStringLiteral("QNG PLUS")},
                 {2, QStringLiteral("QNG PREMIUM")},
                 {3, QStringLiteral("kein LCA-Nachweis")},
                 {4, QStringLiteral("KNN")}});
  qng->Bind(w.Projekt2DataSource, QStringLiteral("QNGModus"));
  connect(qng, &TDBLookupCombo::Left, this, [this](QWidget* s) {
    w_.ModifiedEvent(s);
    ConfigItemChange(ocNone);
  });
  qngLabel_ = qngLabel;
  qngCombo_ = qng;
  qngRow->addWidget(qngLabel);
  qngRow->addWidget(qng, 1);
  pl->addLayout(qngRow);
  pl->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(proof);
  sheets_->addTab(scroll, QStringLiteral("Nachweis"));
  sheets_->addTab(new TStandortSeite(w), QStringLiteral("Standortdaten"));
  ee_ = new TEESeite(w);
  TDBCheckBox* ee = ee_->Ausnahme();
  buttons_.insert(ee->objectName(), ee);
  connect(ee, &TDBCheckBox::Left, this, [this] {
    if (bNoConfigChange) return;
    w_.SetModified(true);
    ReadOptionen();
    w_.Zustand().CalcProjekt(w_.Zustand().AktiveVariante(), calcAll);
  });
  sheets_->addTab(ee_, QStringLiteral("erneuerbare Energie"));
  eaw_ = new TEnergieausweisSeite(w);
  sheets_->addTab(eaw_, QStringLiteral("Energieausweis"));
  sheets_->addTab(new TSondernachweisSeite(w), QStringLiteral("Sondernachweise"));
  sheets_->addTab(syncPage, QStringLiteral("Synchronisation Varianten"));
  if (weitere) sheets_->addTab(weitere, QStringLiteral("weitere Angaben"));
  connect(enevSimplified_, &QPushButton::clicked, this, [this] { Guarded([this] { btnEnEVSimplifiedClick(w_); }); });
}

void TOptionenSeite::AddSheet(QWidget* page, const QString& caption) { sheets_->insertTab(2, page, caption); }

QAbstractButton* TOptionenSeite::B(const char* name) const { return buttons_.value(QLatin1String(name)); }

TOptionenAuswahl TOptionenSeite::Auswahl() const {
  TOptionenAuswahl a;
  for (int i = 1; i <= 3; ++i)
    if (buttons_.value(QStringLiteral("rbSync%1").arg(i))->isChecked()) a.Sync = i;
  for (int i = 0; i < 3; ++i)
    if (buttons_.value(QStringLiteral("rbGebaeude%1").arg(i + 1))->isChecked()) a.Gebaeude = i;
  if (B("rbLawGEG20")->isChecked()) a.Law = 3;
  if (B("rbLawGEG23")->isChecked()) a.Law = 4;
  if (B("rbLawGEG24")->isChecked()) a.Law = 5;
  for (const TProofButton& p : kProofButtons)
    if (B(p.name)->isChecked()) a.Nachweis = p.wahl;
  a.ExistingBedarf = B("cbModusExistingBedarf")->isChecked();
  a.ExistingVerbrauch = B("cbModusExistingVerbrauch")->isChecked();
  a.BEGSanierungLCA = B("cbModusBEGSanierungLCA")->isChecked();
  a.BEGSanierungEE = B("cbModusBEGSanierungEE")->isChecked();
  a.HeizungNeu = B("cbHeizungNeu")->isChecked();
  a.NWGVereinfacht = B("cbNWGVereinfacht")->isChecked();
  a.Free2018 = B("rbModusFree2018")->isChecked();
  a.Free2025 = B("rbModusFree2025")->isChecked();
  a.EEAusnahme = B("dbcbEEAusnahme")->isChecked();
  return a;
}

void TOptionenSeite::SetAuswahl(const TOptionenAuswahl& a) {
  const bool guard = bNoConfigChange;
  bNoConfigChange = true;
  // Radio buttons of a group can only be cleared all together with exclusivity off.
  auto setRadio = [this](const QString& name, bool on) {
    QAbstractButton* b = buttons_.value(name);
    if (b->isChecked() == on) return;
    if (!on && b->group()) {
      b->group()->setExclusive(false);
      b->setChecked(false);
      b->group()->setExclusive(true);
    } else {
      b->setChecked(on);
    }
  };
  for (int i = 1; i <= 3; ++i) setRadio(QStringLiteral("rbSync%1").arg(i), a.Sync == i);
  for (int i = 0; i < 3; ++i) setRadio(QStringLiteral("rbGebaeude%1").arg(i + 1), a.Gebaeude == i);
  setRadio(QStringLiteral("rbLawGEG20"), a.Law == 3);
  setRadio(QStringLiteral("rbLawGEG23"), a.Law == 4);
  setRadio(QStringLiteral("rbLawGEG24"), a.Law == 5);
  for (const TProofButton& p : kProofButtons) setRadio(QLatin1String(p.name), a.Nachweis == p.wahl);
  setRadio(QStringLiteral("rbModusFree2018"), a.Free2018);
  setRadio(QStringLiteral("rbModusFree2025"), a.Free2025);
  B("cbModusExistingBedarf")->setChecked(a.ExistingBedarf);
  B("cbModusExistingVerbrauch")->setChecked(a.ExistingVerbrauch);
  B("cbModusBEGSanierungLCA")->setChecked(a.BEGSanierungLCA);
  B("cbModusBEGSanierungEE")->setChecked(a.BEGSanierungEE);
  B("cbHeizungNeu")->setChecked(a.HeizungNeu);
  B("cbNWGVereinfacht")->setChecked(a.NWGVereinfacht);
  bNoConfigChange = guard;
}

void TOptionenSeite::ApplyFreigabe(const TOptionenFreigabe& f) {
  B("cbHeizungNeu")->setEnabled(f.HeizungNeu);
  B("cbModusExistingBedarf")->setEnabled(f.ExistingBoxes);
  B("cbModusExistingVerbrauch")->setEnabled(f.ExistingBoxes);
  B("cbModusBEGSanierungLCA")->setEnabled(f.BEGSanierungBoxes);
  B("cbModusBEGSanierungEE")->setEnabled(f.BEGSanierungBoxes);
  B("rbModusFree2018")->setEnabled(f.FreeEditions);
  B("rbModusFree2025")->setEnabled(f.FreeEditions);
  qngLabel_->setEnabled(f.QNGModus);
  qngCombo_->setEnabled(f.QNGModus);
  enevSimplified_->setEnabled(f.EnEVSimplified);
  B("rbModusiSFP")->setEnabled(w_.Zustand().PrjMode() == prjWG);
  ee_->SetSheet(f.EESheet);
}

void TOptionenSeite::ReadOptionen() {
  TProjektZustand& z = w_.Zustand();
  TPrjTables& p = z.PTabellen;
  bool useISFP = false;
  ::ReadOptionen(Auswahl(), z.PrjMode() == prjNWG, IntField(p.ProjektTabelle2, "QNGModus"), z.Daten.Optionen, useISFP);
  TMemTable& pt = p.ProjektTabelle;
  if (!pt.IsEmpty() && pt.FieldByName(QStringLiteral("UseISFP")).AsBoolean() != useISFP) {
    if (!Editing(pt)) pt.Edit();
    pt.FieldByName(QStringLiteral("UseISFP")).SetAsBoolean(useISFP);
  }
  SetBauteilnachweisOptions();
}

void TOptionenSeite::WriteOptionen() {
  TProjektZustand& z = w_.Zustand();
  const TMemTable& pt = z.PTabellen.ProjektTabelle;
  const bool useISFP = !pt.IsEmpty() && pt.FieldByName(QStringLiteral("UseISFP")).AsBoolean();
  bNoConfigChange = true;
  SetAuswahl(::WriteOptionen(z.Daten.Optionen, IntField(pt, "Modus"), useISFP, z.PrjMode() == prjWG));
  bNoConfigChange = false;
  eaw_->Reload();
  ConfigItemChange(ocNone);
  SetBauteilnachweisOptions();
  // The climate of the loaded project and the commands the other pages get from here.
  if (TStandortSeite* k = StandortSeiteOf(w_)) {
    k->Reload();
    k->KlimaComboBoxChange();
  }
  AddZonenKnoepfe(w_);
  AddBauteilnachweisGruppen(w_);
  AddLCADatenNWG(w_);
  PLZKeyPress(w_);
  dbedtPrjBaujahrExit(w_);
  AddProjektLock(w_);
  ApplyProjektLock(w_);
  OrtLookups(w_);
  HelpShortcut(w_);
}

void TOptionenSeite::ConfigItemChange(TOptionenControl sender) {
  TProjektZustand& z = w_.Zustand();
  if (bNoConfigChange || !z.Slots.Slot(z.AktiveVariante())) return;
  {
    bNoConfigChange = true;
    struct TClear {
      bool& f;
      ~TClear() { f = false; }
    } clear{bNoConfigChange};
    TOptionenAuswahl a = Auswahl();
    const TOptionenFreigabe f = ::ConfigItemChange(a, sender, z.PrjMode() == prjNWG,
                                                   IntField(z.PTabellen.ProjektTabelle2, "calcBuildingAirVolume"));
    SetAuswahl(a);
    ApplyFreigabe(f);
    w_.SetModified(true);
  }
  TMemTable& pt = z.PTabellen.ProjektTabelle;
  OldModus = IntField(pt, "Modus");
  OldGEG = z.Daten.Optionen.GEGMode;
  const int modus = RewrittenModus(OldModus, OldGEG, Auswahl());
  if (!pt.IsEmpty() && modus != OldModus) {
    if (!Editing(pt)) pt.Edit();
    pt.FieldByName(QStringLiteral("Modus")).SetAsInteger(modus);
  }
  z.Daten.Modus = modus;
  ReadOptionen();
  emit OptionsChanged();
  z.CalcProjekt(z.AktiveVariante(), calcAll);
}

TModusKontext TOptionenSeite::Kontext() const {
  const TProjektZustand& z = w_.Zustand();
  TModusKontext k;
  k.nwg = z.PrjMode() == prjNWG;
  k.Aenderung = z.Daten.Optionen.Aenderung;
  k.NWGVereinfacht = z.Daten.Optionen.NWGVereinfacht;
  k.QNG_LCA = z.Daten.Optionen.QNG_LCA;
  const TMemTable& pt = z.PTabellen.ProjektTabelle;
  if (const TMemField* f = pt.FindField(QStringLiteral("DENAMode")); f && !pt.IsEmpty()) k.DENAMode = f->AsString();
  if (const TMemTable* zonen = z.ActiveTable(1); zonen && !zonen->IsEmpty()) {
    auto on = [zonen](const char* name) {
      const TMemField* f = zonen->FindField(QString::fromLatin1(name));
      return f && !f->IsNull() && f->AsInteger() != 0;
    };
    k.ZoneUserProfile = on("UseUserProfile");
    k.NWGConditioning = on("StaticSystem") || on("AirConditioning");
    k.WGConditioning = on("StaticSystem") || on("VentilationType");
  }
  return k;
}

void TOptionenSeite::SetBauteilnachweisOptions() {
  const TProjektZustand& z = w_.Zustand();
  const TModusWirkung w = ::SetBauteilnachweisOptions(IntField(z.PTabellen.ProjektTabelle, "Modus"),
                                                      LawVersionText(z.Daten.Optionen.GEGMode), Kontext());
  if (!w.Changed) return;
  wirkung_ = w;
  if (QTabWidget* nb = w_.ProjektNotebook; nb && nb->count() > kLCAPage) nb->setTabVisible(kLCAPage, w.LCA);
  eaw_->SetFreigabe(w.EAWSheet, w.DENAMode, w.DENAKurz);
  // The component-wise proofs offer the cases of their own catalogue: the law's below 100, the
  // funding's above.
  if (w.ElementProof && Data) {
    // The cases of the current construction's element type, as the construction page offers them.
    QString filter = w.CaseFilter;
    if (const TMemTable* a = z.ActiveTable(kindAufbau); a && a->Active() && !a->IsEmpty())
      if (const TMemField* typ = a->FindField(QStringLiteral("Bauteiltyp")); typ && !typ->IsNull()) {
        const QVariant n = Data->BauteilTypTabelle.Active()
                               ? Data->BauteilTypTabelle.Lookup(QStringLiteral("Nr."), {typ->AsInteger()}, QStringLiteral("BTNachweisTyp"))
                               : QVariant();
        if (n.isValid() && !n.isNull()) filter += QStringLiteral(" and Typ = ") + QString::number(n.toInt());
      }
    Data->Bauteilnachweis13Tabelle.SetFilter(filter);
    Data->Bauteilnachweis13Tabelle.SetFiltered(true);
    Data->Bauteilnachweis13Tabelle2.SetFilter(w.CaseFilterTyp7);
    Data->Bauteilnachweis13Tabelle2.SetFiltered(true);
  }
  ISFPLueftung();
  ApplyToMain();
  emit WirkungChanged();
}

void TOptionenSeite::ISFPLueftung() {
  // The ventilation class of the renovation roadmap belongs to the variants, not the master data.
  const TProjektZustand& z = w_.Zustand();
  const bool show = B("rbModusiSFP")->isChecked() && z.PrjMode() == prjWG && z.AktiveVariante() != 0;
  lblISFPLueft_->setVisible(show);
  isfpLueft_->setVisible(show);
}

void TOptionenSeite::ApplyToMain() {
  TfrmMain* m = w_.MainForm();
  if (!m || m != frmMain || m->ActiveChild() != &w_) return;
  const TOptions& o = w_.Zustand().Daten.Optionen;
  const bool free = IntField(w_.Zustand().PTabellen.ProjektTabelle, "Modus") == modeFree;
  if (QLabel* l = m->StatusPanel(4))
    l->setText(free && o.FreeVersion == 1 ? QStringLiteral("DIN V 18599:2024-09") : QStringLiteral("DIN V 18599:2018-09"));
  if (wirkung_.StatusTexts)
    if (QLabel* l = m->StatusPanel(5)) l->setText(wirkung_.StatusPanel5);
  if (QDockWidget* d = m->Dock(QStringLiteral("dxDockPanelNachweise")); d && wirkung_.StatusTexts)
    d->setWindowTitle(wirkung_.RequirementsCaption.isEmpty() ? QStringLiteral("Nachweise") : wirkung_.RequirementsCaption);
  for (const char* name : {"btnEnergieausweis", "mmEnergieausweis"})
    m->BindCommand(QLatin1String(name), [this] { ShowEnergieausweis(w_); }, wirkung_.EAWCommand);
  if (QAction* a = m->Action(QStringLiteral("mmProjekt14"))) a->setEnabled(wirkung_.LCA);
}
