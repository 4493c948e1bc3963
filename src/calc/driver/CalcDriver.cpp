#include "calc/driver/CalcDriver.h"

#include "calc/driver/DriverText.h"
#include "calc/results/ReadResults.h"
#include "shared/Exceptions.h"
#include "shared/Globals.h"
#include "shared/MessageOutput.h"

namespace {

// Restores a flag to the value it had when the guard was made.
class TFlagRestore {
public:
  explicit TFlagRestore(bool& flag) : mFlag(flag), mSaved(flag) {}
  ~TFlagRestore() { mFlag = mSaved; }
  TFlagRestore(const TFlagRestore&) = delete;
  TFlagRestore& operator=(const TFlagRestore&) = delete;

private:
  bool& mFlag;
  bool mSaved;
};

}  // namespace

TCalcDriver::TCalcDriver(TCalcContext context) : mC(std::move(context)) {}

TCalcDriver::~TCalcDriver() = default;

TMemTable& TCalcDriver::VariantRow(int V) {
  if (!mVarianten.Active()) mVarianten.AttachTo(mC.PTabellen.VariantenTabelle);
  if (!mVarianten.Locate(QStringLiteral("Nr"), V))
    throw EInternException(QStringLiteral("Interner Fehler! Die Variante %1 fehlt in der Variantentabelle.").arg(V));
  return mVarianten;
}

TMemTable& TCalcDriver::ProjektRow() {
  TMemTable& t = mC.PTabellen.ProjektTabelle;
  if (t.Bof() || t.Eof()) t.First();
  return t;
}

TMemTable& TCalcDriver::Projekt2Row() {
  TMemTable& t = mC.PTabellen.ProjektTabelle2;
  if (t.Bof() || t.Eof()) t.First();
  return t;
}

QString TCalcDriver::VariantName(int V) const {
  const QStringList& list = mC.Daten.VariantenListe;
  for (int i = 0; i < list.size(); ++i) {
    try {
      if (mC.Daten.VarNrAt(i) == V) return list[i];
    } catch (const std::exception&) {
    }
  }
  if (V == 0) return QStringLiteral("Stammdaten");
  throw EInternException(QStringLiteral("Interner Fehler! VIndexOf findet keinen Eintrag!"));
}

// The kinds of proof that use the kernel.
bool TCalcDriver::KernelCalculationModus() const {
  const auto m = static_cast<TBerechnungsModus>(mC.Daten.Modus);
  return m == modeGEG || m == modeFree || m == modeKfW || (m == modeExistingBuilding && mC.Daten.Optionen.EAWBedarf);
}

int TCalcDriver::ReferenceVariant(int V) {
  const QString name = VariantRow(V).FieldByName(QStringLiteral("VReferenz")).AsString();
  if (name.trimmed().isEmpty()) return 0;
  const int nr = mC.Daten.VNrOf(name);
  return nr < 0 ? 0 : nr;
}

void TCalcDriver::CalcProjekt(int V, TCalcMode CalcMode) {
  TCalcStores& s = mC.Stores;
  TCalcFlags& f = mC.Flags;
  if (mC.Daten.NoCalcFlag) return;
  if (V < 0 || V >= TCalcStores::kSlots) throw EInternException(QStringLiteral("Interner Fehler! Variantennummer %1 ungültig.").arg(V));
  f.CalcRunning = true;
  mC.Host.BeginCalculation();
  struct TEnd {
    TCalcDriver& d;
    ~TEnd() {
      d.mC.Flags.CalcRunning = false;
      d.mC.Host.EnableTableControls();
      d.mC.Host.EndCalculation();
    }
  } end{*this};
  mC.Host.PostAllTables();
  if (V == mC.Daten.AktiveVariante && !DebugMode) ClearMessages();
  MOut(mmPlain, QStringLiteral("Berechnung ") + s.strDINVersion + QStringLiteral(": ") + VariantName(V));
  VariantRow(V);
  // This calculation's carrier factors: a copy of the loaded table, grid electricity at 1,8.
  s.CarrierFactors[V] = mC.Host.BaseCarrierFactors();
  s.CarrierFactors[V].fp[10] = 1.8f;

  s.OekoDaten[V].RefVariante = 0;
  mC.Host.DisableTableControls();
  if (V > 0) {
    const int R = ReferenceVariant(V);
    s.OekoDaten[V].RefVariante = R;
    const QString refName = VariantRow(V).FieldByName(QStringLiteral("VReferenz")).AsString();
    if (R >= 1 && !VariantIsActive(mC.PTabellen.VariantenTabelle, R))
      MOut(mmWarning, ObjectMessage(QStringLiteral("Variante"), VariantName(V),
                                    QStringLiteral("Die angegebene Referenzvariante ") + Quoted(refName) +
                                        QStringLiteral(" ist ausgeschaltet!")));
    if (R != V && !f.NoRefCalcFlag && f.VarIsDirty[R]) {
      f.VarIsDirty[V] = false;
      CalcProjekt(R, calcAll);
      f.CalcRunning = true;
      mC.Host.BeginCalculation();
      mC.Host.DisableTableControls();
    }
  }
  f.VarIsDirty[V] = true;
  try {
    RunSteps(V, CalcMode);
    const TPCommonDaten& c = s.PCommonDaten[V];
    if (!s.ResultsInvalid[V] && c.An > 0.001f) s.LetzteFlaechen[V] = {c.Awohn, c.An};
  } catch (const std::exception& e) {
    // What the records hold now is partly this run's and partly cleared: no result to show.
    s.ResultsInvalid[V] = true;
    if (V == mC.Daten.AktiveVariante) mC.Host.ResetIndicators();
    MOut(mmError, ExceptionText(e));
    if (f.OnCalcExceptionRaise) throw;
  }
}

void TCalcDriver::RunSteps(int V, TCalcMode CalcMode) {
  TCalcStores& s = mC.Stores;
  TCalcFlags& f = mC.Flags;
  const auto modus = [this] { return static_cast<TBerechnungsModus>(mC.Daten.Modus); };
  LogTiming(QString());
  if (CalcMode < calcOeko) CheckEEAusnahme(V);
  LogTiming(QStringLiteral("Calc 1"));
  if (modus() == modeGEGElements || modus() == modeElementsKfW) {
    f.VarIsDirty[V] = false;
    if (V == mC.Daten.AktiveVariante) mC.Host.ShowResults(V);
    return;
  }
  if (CalcMode < calcOeko) CalcProjektZonen(V);
  LogTiming(QStringLiteral("Calc 2"));
  if (KernelCalculationModus()) {
    if (CalcMode < calcOeko) CalcProjektBauteile(V);
    LogTiming(QStringLiteral("Calc 3"));
    if (CalcMode < calcOeko) CalcProjektTechnik(V);
    LogTiming(QStringLiteral("Calc 4"));
    if (CalcMode < calcOeko) CalcProjektKernel(V);
    LogTiming(QStringLiteral("Calc 5"));
    if (CalcMode < calcTool) CalcProjektAuswertung(mC, V);
    LogTiming(QStringLiteral("Calc Ökonomie"));
    if (mC.Host.QNGInstalled() && mC.Daten.Optionen.QNG_LCA && (CalcMode < calcOeko || CalcMode == calcLCA))
      RunOptionalStep(mC.Steps.CheckLCAData, V, QStringLiteral("LCA-Berechnung"));
    LogTiming(QStringLiteral("Calc LCA"));
  } else {
    TMemTable& p = ProjektRow();
    if (mC.Daten.PrjMode == prjWG && p.FieldByName(QStringLiteral("Baujahr")).AsInteger() < 1978)
      MOut(mmHint, QStringLiteral("Für Wohngebäude mit Bauantrag vor 1. November 1977 darf u. U. kein Verbrauchsausweis "
                                  "ausgestellt werden, bitte GEG §80 (3) prüfen!"));
    TPCommonDaten& c = s.PCommonDaten[V];
    c.strRegEnergieArt = p.FieldByName(QStringLiteral("EAWErneuerbareEnergie")).AsString();
    c.strRegEnergieVerwendung = p.FieldByName(QStringLiteral("EAWErneuerbareVerwendung")).AsString();
    c.bPassiveCooling = Projekt2Row().FieldByName(QStringLiteral("bPassiveCooling")).AsBoolean();
    if (modus() == modeExistingBuilding)
      MOut(mmHint, QStringLiteral("Berechnungsmodus Verbrauchsausweis; es wird kein Energiebedarf berechnet."));
  }
  f.VarIsDirty[V] = false;
  if (V == mC.Daten.AktiveVariante) mC.Host.ShowResults(V);
}

void TCalcDriver::CalcAllVariants(bool RaiseCalcErrors, bool RaiseConsumptionErrors, bool OnlyActive) {
  if (mC.Daten.VariantenListe.size() <= 1) return;
  TCalcFlags& f = mC.Flags;
  TFlagRestore r1(mC.Daten.NoCalcFlag), r2(f.NoRefCalcFlag), r3(f.OnCalcExceptionRaise), r4(f.OnVerbrauchExceptionRaise);
  mC.Daten.NoCalcFlag = false;
  f.NoRefCalcFlag = true;
  f.OnCalcExceptionRaise = RaiseCalcErrors;
  f.OnVerbrauchExceptionRaise = RaiseConsumptionErrors;
  for (int i = 0; i < mC.Daten.VariantenListe.size(); ++i) {
    const int nr = mC.Daten.VarNrAt(i);
    if (OnlyActive && nr > 0 && !VariantIsActive(mC.PTabellen.VariantenTabelle, nr)) continue;
    mC.Host.CalcBauteile(nr);
    CalcProjekt(nr, calcAll);
  }
}

void TCalcDriver::CheckEEAusnahme(int V) {
  CheckProjektDaten(V);
  TCalcStores& s = mC.Stores;
  TPCommonDaten& c = s.PCommonDaten[V];
  const TOptions& o = mC.Daten.Optionen;
  s.Modernisierungszeilen.clear();
  if (mC.Daten.PrjMode == prjNWG) c.strGebaeudetyp = mC.Host.GebaeudetypNWGText();
  c.AnzWE = ProjektRow().FieldByName(QStringLiteral("AnzWE")).AsInteger();
  s.m_Building[V]->Sub(QStringLiteral("LawInput")).SetInteger(QStringLiteral("iBuildingType"), o.GEGGebaeudeType);
  c.b65EERequired = !(o.EEAusnahme || (o.Aenderung && !o.HeizungNeu) ||
                      static_cast<TBerechnungsModus>(mC.Daten.Modus) == modeExistingBuilding);
  c.fFactorDirectElectricalHeating = 1.0f;
  if (o.GEGMode == 5 && o.EEAusnahme) {
    const int reason = Projekt2Row().FieldByName(QStringLiteral("GEG24Exception")).AsInteger();
    if (o.Aenderung && reason == 6)
      throw EGUIException(QStringLiteral("Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den "
                                         "65%-EE-Nachweis ist für Umbauten nicht zutreffend."));
    if (!o.Aenderung && (reason == 0 || reason == 3 || reason == 4 || reason == 5 || reason == 7))
      throw EGUIException(QStringLiteral("Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den "
                                         "65%-EE-Nachweis ist für Neubauten nicht zutreffend."));
  }
}

void TCalcDriver::CalcProjektTechnik(int V) {
  RunOptionalStep(mC.Steps.CalcProjektTechnik, V, QStringLiteral("Übergabe der Anlagentechnik an den Rechenkern"));
}
