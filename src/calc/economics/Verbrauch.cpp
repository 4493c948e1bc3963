// The evaluation of the measured consumption (the consumption part of CalcVerbrauch).

#include <algorithm>
#include <cmath>

#include "calc/driver/DriverText.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "memtable/MemField.h"
#include "shared/Exceptions.h"
#include "shared/KernelObjects.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace {

QString MonatJahr(const QDate& d) { return d.toString(QStringLiteral("MM.yyyy")); }
QDate Monatserster(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// The project record of the consumption data, edited through its own cursor (no table events):
// the hot-water estimate is posted when the evaluation succeeds and cancelled when it fails.
class TProjektSchreiber {
public:
  explicit TProjektSchreiber(TMemTable& p) : t_(QStringLiteral("VerbrauchProjekt")) {
    t_.AttachTo(p);
    t_.First();
  }
  ~TProjektSchreiber() {
    if (editing_) t_.Cancel();
  }
  void Set(const QString& field, const QVariant& v) {
    if (!editing_) {
      t_.Edit();
      editing_ = true;
    }
    t_.FieldByName(field).SetValue(v);
  }
  void Post() {
    if (editing_) t_.Post();
    editing_ = false;
  }

private:
  TMemTable t_;
  bool editing_ = false;
};

}  // namespace

bool TVerbrauchRechnung::Verbrauch(int V, float& f) {
  TCalcContext& C = mDriver.Context();
  TCalcStores& s = C.Stores;
  TPCommonDaten& c = s.PCommonDaten[V];
  TOekoDaten& o = s.OekoDaten[V];
  TMemTable& p = Projekt();
  const bool nwg = C.Daten.PrjMode == prjNWG;
  // 1.
  c.EVK = c.EVKWW = c.EVKH = c.EVKP = c.EVKWWP = c.EVKHP = c.EVKS = 0;
  c.VEVK = {};
  c.VEVKS = {};
  c.NoKEVK = c.NoKEVKH = c.NoKEVKWW = c.EVCO2 = 0;
  if (V == 0) EVFaktor = 1.0f;
  EVerbrauch = TEVerbrauchListe{};
  ESVerbrauch = TESVerbrauchListe{};
  // 2.
  const bool eaw = C.Daten.Optionen.EAWVerbrauch;
  if (!eaw && !Bo(p, "UseEVFaktor") && !Bo(p, "UseISFP") && Fl(p, "VGes1") <= 0.01 && Fl(p, "VGes2") <= 0.01) {
    EVFaktor = 1.0f;
    c.iSFP_fv = 1.0f;
    return false;
  }
  // 3.
  bool plzOk = false;
  const int plz = St(p, "PLZ").trimmed().toInt(&plzOk);
  if (!plzOk) throw EGUIException(QStringLiteral("Die eingegebene Postleitzahl ist ungültig."));
  // 4.
  for (int i = 1; i <= 2; ++i)
    if (p.FieldByName(QStringLiteral("VETR%1").arg(i)).AsInteger() > 0 && p.FieldByName(QStringLiteral("VGes%1").arg(i)).AsFloat() < 0.01)
      throw EGUIException(QStringLiteral("Energieträger %1: Für die angegebene Verbrauchsperiode ab ").arg(i) +
                          MonatJahr(p.FieldByName(QStringLiteral("VStart%1").arg(i)).AsDateTime().date()) +
                          QStringLiteral(" wurde kein Energieverbrauch eingegeben."));
  // 5.
  TMemTable klima(QStringLiteral("VerbrauchKlima"));
  bool klimaOk = false;
  if (mQ.KlimaTabelle && mQ.KlimaTabelle->Active()) {
    klima.AttachTo(*mQ.KlimaTabelle);
    klimaOk = klima.Locate(QStringLiteral("PLZ"), plz);
  }
  TProjektSchreiber schreiber(p);
  if (!klimaOk) {
    const QString text = QStringLiteral("Für die angegebene Postleitzahl existieren keine Klimafaktoren, es können keine Verbrauchswerte "
                                        "verwendet werden.");
    // Sound behaviour: a consumption certificate without climate-corrected values would show a
    // consumption of 0; at issue the missing factors refuse it, as old billing data do.
    if (eaw && static_cast<TBerechnungsModus>(C.Daten.Modus) == modeExistingBuilding && C.Flags.OnVerbrauchExceptionRaise)
      throw EGUIException(text);
    MOut(mmHint, text);
  } else {
    // 6.
    const bool first = In(p, "VETR1") > 0 && Fl(p, "VGes1") > 0.01;
    if (!first && In(p, "VETR2") > 0 && Fl(p, "VGes2") > 0.01)
      throw EGUIException(QStringLiteral("Verbrauch: Es kann kein 2. Energieträger verwendet werden, wenn die Daten für den 1. "
                                         "Energieträger nicht vollständig sind."));
    // 7.
    bool evaluated = false;
    mTW1 = -1;
    for (int i = 1; i <= 2; ++i) {
      if (p.FieldByName(QStringLiteral("VETR%1").arg(i)).AsInteger() <= 0 || p.FieldByName(QStringLiteral("VGes%1").arg(i)).AsFloat() <= 0.01)
        continue;
      // 7.5 the hot-water estimate is written into the record
      if (i == 1 && C.Daten.PrjMode == prjWG && Bo(p, "VWWAprox")) {
        if (c.Awohn < 0.0001f)
          throw EGUIException(QStringLiteral("Die Wohnfläche ist nicht angegeben, es kann kein Warmwasserverbrauch geschätzt werden."));
        double A = c.Awohn, spez = 32;
        if (In(p, "AnzWE") < 3) {
          A = c.An;
          spez = 20;
        }
        const double sol = Bo(p, "VWWSolar") ? 0.6 : 1.0;
        double tw = In(p, "VModus4Dauer") * A * sol * spez / 12;
        if (In(p, "VerbrauchModus") == 1) {
          const float hi = s.CarrierFactors[V].Hi[std::clamp(In(p, "VETR1"), 0, 22)];
          if (hi > 0.0f) tw /= hi;
        }
        mTW1 = static_cast<double>(Round(tw));
        schreiber.Set(QStringLiteral("VTW1"), static_cast<int>(mTW1));
      }
      Verbrauchstraeger(V, i, evaluated);
    }
    if (!evaluated) {
      // 8.
      if (Bo(p, "UseISFP")) {
        EVFaktor = s.PCommonDaten[0].iSFP_fv;
        if (V == 0)
          MOut(mmWarning, Format(QStringLiteral("Es wurden keine Verbrauchswerte eingegeben, daher wird der \"typische Verbrauch\" "
                                                "nach dem Verfahren iSFP/IWU berechnet. Der Korrekturfaktor für den Istzustand beträgt "
                                                "%.3f."),
                                 {double(EVFaktor)}));
      } else {
        EVFaktor = 1.0f;
        c.iSFP_fv = 1.0f;
      }
    } else {
      Leerstand(V);  // 9. to 11.
      Zuschlaege(V);  // 12. and 13.
    }
    // 14. Consumption/demand factor.
    if (V == 0 && (Bo(p, "UseEVFaktor") || Bo(p, "UseISFP")) && c.Qhe > 0 && c.EVK > 0) {
      const TOekoDaten& o0 = s.OekoDaten[0];
      double D = 0;
      for (int k = 1; k <= 22; ++k) D += o0.QeETR_H[k] + (c.NoKEVKWW > 0 ? o0.QeETR_TW[k] : 0.0f);
      // No carrier with heating (a component procedure): the master data's final energy of heating
      // (and hot water) as a whole.
      if (D <= 0.0001) D = c.Qhe + (c.NoKEVKWW > 0 ? c.Qtwe : 0.0f);
      if (D > 0.0001)
        EVFaktor = static_cast<float>(c.An * double(Bo(p, "UseKlimaEVFaktor") || Bo(p, "UseISFP") ? c.EVK : c.NoKEVK) / D);
      if (c.Qp > 0.01f && std::fabs(EVFaktor - 1.0f) > 0.001f) {
        MOut(mmHint, Format(QStringLiteral("Bei der Berechnung der Wirtschaftlichkeit und der Emissionen wird ein Korrekturfaktor "
                                           "Verbrauch/Bedarf = %.3f angesetzt."),
                            {double(EVFaktor)}));
        if (EVFaktor < 0.5f || EVFaktor > 2.0f)
          MOut(mmWarning, QStringLiteral("Der Angesetzte Korrekturfaktor Verbrauch/Bedarf liegt außerhalb sinnvoller Grenzen und sollte "
                                         "überprüft werden!"));
      }
    }
    // 15.
    if (!Bo(p, "UseISFP")) c.iSFP_fv = EVFaktor;
    f = EVFaktor;
    if (Bo(p, "UseISFP") && V > 0) {
      const float f0 = s.PCommonDaten[0].iSFP_fv;
      if (f0 > 0.00001f) f = EVFaktor / f0 * c.iSFP_fv;
      c.iSFP_fv = f;
      MOut(mmHint, Format(QStringLiteral("Der Korrekturfaktor Verbrauch/Bedarf für die Variante ") + Quoted(VariantName(V)) +
                              QStringLiteral(" beträgt %.3f."),
                          {double(f)}));
    }
  }
  // 16.
  if (nwg) {
    StromNWG(V);
    Vergleichswerte(V);
  }
  schreiber.Post();
  (void)o;
  return klimaOk;
}

void TVerbrauchRechnung::Verbrauchstraeger(int V, int i, bool& evaluated) {
  TCalcContext& C = mDriver.Context();
  TCalcStores& s = C.Stores;
  TPCommonDaten& c = s.PCommonDaten[V];
  TOekoDaten& o = s.OekoDaten[V];
  const TCarrierFactors& cf = s.CarrierFactors[V];
  TMemTable& p = Projekt();
  const bool nwg = C.Daten.PrjMode == prjNWG;
  const bool kernelError = KernelErrorFlag;
  if (EVerbrauch.Count >= 7) return;
  TEVerbrauch& e = EVerbrauch.E[size_t(++EVerbrauch.Count)];
  const auto fld = [&](const char* name) -> TMemField& { return p.FieldByName(QString::fromLatin1(name) + QString::number(i)); };
  const int etr = std::clamp(fld("VETR").AsInteger(), 0, 22);
  // 7.1
  e.EtrNr = etr;
  e.Etr = (mQ.CarrierName ? mQ.CarrierName(etr) : QString::number(etr)).left(60);
  e.EVfp = o.fpETR[etr] > 0.0f ? o.fpETR[etr] : cf.fp[etr];
  e.aEVCO2 = cf.CO2[etr];
  e.fHsHi = cf.fHsHi[etr] > 0.0f ? cf.fHsHi[etr] : 1.0f;
  // 7.2 heat networks
  if (etr >= 6 && etr <= 9) {
    e.Etr = QStringLiteral("Nah-/Fernwärme");
    const double sfp = Fl(p, "Sonstfp");
    if (sfp > 0.001) {
      e.EVfp = static_cast<float>(sfp);
      if (sfp < 0.1999999)
        throw EGUIException(QStringLiteral("Verbrauch: Der eingetragene Primärenergiefaktor für \"Nah-/Fernwärme\" ist zu klein. Der "
                                           "kleinste mögliche Wert nach GEG §22 ist fp = 0,2."));
    } else if (etr == 9) {
      throw EGUIException(QStringLiteral("Verbrauch: Für den Energieträger \"Heizwerk regenerativ\" steht kein Standardwert fp zur "
                                         "Verfügung, der Wert fp muss immer eingegeben werden."));
    }
    if ((etr == 6 || etr == 7) && Fl(p, "EmCOExtern") > 0) e.aEVCO2 = static_cast<float>(Fl(p, "EmCOExtern"));
  }
  // 7.3 self-defined carrier
  if (etr == 14) {
    if (Fl(p, "Sonstfp") < 0.1999999)
      MOut(mmWarning, QStringLiteral("Der in den Verbrauchswerten eingegebene Primärenergiefaktor für den selbst definierten "
                                     "Energieträger ist sehr klein (<0,20)."));
    if (Fl(p, "EmCOSonst") < 10)
      MOut(mmWarning, QStringLiteral("Der in den Verbrauchswerten eingegebene CO2-Emissionsfaktor für den selbst definierten "
                                     "Energieträger ist sehr klein (<10 g/kWh)."));
    if (St(p, "sonstETR").trimmed().isEmpty())
      throw EGUIException(QStringLiteral("Für den Energieträger \"Sonstige/Kombination\" bei den Verbrauchsdaten muss eine Bezeichnung "
                                         "eingegeben werden."));
    e.Etr = St(p, "sonstETR");
    e.EVfp = static_cast<float>(Fl(p, "Sonstfp"));
    e.aEVCO2 = static_cast<float>(Fl(p, "EmCOSonst"));
    c.strSonderETR = St(p, "sonstETR");
  }
  // 7.4 billing start
  const QDate vstart = fld("VStart").AsDateTime().date();
  const QDate start = Monatserster(vstart);
  if (!start.isValid() || start < QDate(2008, 2, 1))
    throw EGUIException(QStringLiteral("Ab 1. Mai 2014 werden die Klimafaktoren des GEG (Referenzklima Potsdam) verwendet. Diese stehen "
                                       "erst für Verbrauchsabrechnungen ab 1. Februar 2008 zur Verfügung."));
  e.VonDate = start;
  e.Von = DateToStr(start);
  // 7.6 quantities
  const int modus = i == 1 ? In(p, "VerbrauchModus") : In(p, "VerbrauchModus2");
  const double hi = cf.Hi[etr];
  // The hot-water estimate of this run, before it is posted.
  const double tw = i == 1 && mTW1 >= 0 ? mTW1 : fld("VTW").AsFloat();
  if (modus == 1) {
    e.EVerbrauchG = static_cast<float>(fld("VGes").AsFloat() * hi);
    e.EVerbrauchWW = static_cast<float>(tw * hi);
    if (nwg) e.EVerbrauchK = static_cast<float>(fld("VCooling").AsFloat() * hi);
  } else {
    e.EVerbrauchG = static_cast<float>(fld("VGes").AsFloat());
    e.EVerbrauchWW = static_cast<float>(tw);
    if (nwg) e.EVerbrauchK = static_cast<float>(fld("VCooling").AsFloat());
  }
  if (nwg && e.EVerbrauchK > 0.00001f) {
    if (etr >= 6 && etr <= 9) c.bDistrictCooling = true;
    else if (etr == 10) c.bElectricCooling = true;
    else c.bAbsorptionCooling = true;
  }
  // 7.7
  e.NoKEVerbrauchG = e.EVerbrauchG;
  e.EVerbrauchH = e.NoKEVerbrauchH = e.EVerbrauchG - e.EVerbrauchWW - e.EVerbrauchK;
  if (e.EVerbrauchH < 0)
    throw EGUIException(Format(QStringLiteral("Die eingetragenen Verbrauchswerte (Energieträger %s) sind nicht sinnvoll (Verbrauch Heizung < 0)."),
                               {e.Etr}));
  if (e.EVerbrauchH < e.EVerbrauchWW)
    MOut(mmWarning, Format(QStringLiteral("Der eingetragenen Verbrauch für Heizung (Energieträger %s) ist kleiner als der "
                                          "Warmwasserverbrauch, bitte die Eingaben prüfen."),
                           {e.Etr}));
  if (C.Daten.PrjMode == prjWG && i == 1 && e.EVerbrauchWW < 0.1f)
    MOut(mmWarning, Format(QStringLiteral("Der eingetragenen Verbrauch für Warmwasser (Energieträger %s) ist Null, bitte die Eingaben "
                                          "prüfen."),
                           {e.Etr}));
  // 7.8 period
  const int M = i == 1 ? In(p, "VModus4Dauer") : In(p, "VModus4Dauer2");
  if (M < 36)
    throw EGUIException(QStringLiteral("Die Dauer der Verbrauchsabrechnung muss mindestens 36 Monate betragen. (Energieträger ") + e.Etr +
                        QStringLiteral(")"));
  const QDate end = start.addMonths(M);
  const int n = (M + 6) / 12;
  const double a = 12.0 / M;
  const QDate heute = Monatserster(mQ.Heute());
  if (end.daysTo(heute) > 549) {
    const QString text = Format(QStringLiteral("Die eingetragenen Verbrauchsdaten (Energieträger %s) sind älter als 18 Monate und können "
                                               "daher für den Energieausweis/iSFP nicht verwendet werden."),
                                {e.Etr});
    if (C.Flags.OnVerbrauchExceptionRaise) throw EGUIException(text);
    MOut(mmHint, text);
  }
  e.BisDate = end.addDays(-1);
  e.Bis = DateToStr(e.BisDate);
  e.EVMonth = M;
  // 7.9 climate factor
  TMemTable klima(QStringLiteral("VerbrauchKlimafaktor"));
  klima.AttachTo(*mQ.KlimaTabelle);
  double sum = 0;
  const int plz = St(p, "PLZ").trimmed().toInt();
  for (int k = 1; k <= n; ++k) {
    const QDate month = end.addMonths(-12 * k);
    if (!klima.Locate(QStringLiteral("PLZ;VonDatum"), {plz, month.toString(QStringLiteral("yyMM"))}))
      throw EGUIException(QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(month) +
                          QStringLiteral(" kann kein Klimakorrekturfaktor gefunden werden."));
    sum += Fl(klima, "Faktor");
  }
  e.KlimaF = static_cast<float>(sum / n);
  e.EVerbrauchH *= e.KlimaF;
  e.EVerbrauchG = e.EVerbrauchH + e.EVerbrauchWW;
  // 7.10 vacancy
  e.fleer = static_cast<float>(Fl(p, "VLeerH1"));
  e.fleerTW = static_cast<float>(Fl(p, "VLeerTW1"));
  if (!kernelError) {
    for (auto [share, tw] : {std::pair<float*, bool>{&e.fleer, false}, {&e.fleerTW, true}}) {
      if (*share > 0.3001f)
        throw EGUIException(QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                            QStringLiteral(" wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)"));
      if (*share > 0.001f && *share < 0.0501f) {
        *share = 0;
        MOut(mmHint, QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                         (tw ? QStringLiteral(" wurde der Leerstand TW/K vernachlässigt (< 5%).")
                             : QStringLiteral(" wurde der Leerstand Heizung vernachlässigt (< 5%).")));
      }
    }
  }
  if (i <= 2) {
    e.fleer14 = e.fleer;
    e.fleer14TW = e.fleerTW;
  }
  // 7.11 specific values
  if (c.An < 0.0001f) {
    if (kernelError) return;
    throw EGUIException(QStringLiteral("Die Nettogrundfläche ist Null, es kann kein flächenbezogener Verbrauch berechnet werden."));
  }
  e.aEVKH = static_cast<float>(e.EVerbrauchH * a / c.An);
  e.aEVKWW = static_cast<float>(e.EVerbrauchWW * a / c.An);
  e.aEVK = e.aEVKH + e.aEVKWW;
  e.aEVKHP = e.aEVKH * e.EVfp;
  e.aEVKWWP = e.aEVKWW * e.EVfp;
  e.aEVKP = e.aEVK * e.EVfp;
  // 7.12 sums
  c.EVKH += e.aEVKH;
  c.EVKWW += e.aEVKWW;
  c.EVK += e.aEVK;
  c.EVK_Hs += e.aEVK * e.fHsHi;
  c.EVKHP += e.aEVKHP;
  c.EVKWWP += e.aEVKWWP;
  c.EVKP += e.aEVKP;
  c.EVCO2 += static_cast<float>(double(e.aEVK) * e.aEVCO2 * c.An / 1000);
  c.NoKEVKH += static_cast<float>(e.NoKEVerbrauchH * a / c.An);
  c.NoKEVKWW += static_cast<float>(e.EVerbrauchWW * a / c.An);
  c.NoKEVK = c.NoKEVKH + c.NoKEVKWW;
  o.EKostenVerbrauch += static_cast<float>(e.EVerbrauchG * double(o.PreisETR[etr]) * a);
  if (static_cast<TBerechnungsModus>(C.Daten.Modus) == modeExistingBuilding && C.Daten.Optionen.EAWVerbrauch) {
    o.ETRUsed[etr] = true;
    o.ETRUsedH[etr] = true;
    if (e.EVerbrauchWW > 0.001f) o.ETRUsedTW[etr] = true;
  }
  evaluated = true;
}

void TVerbrauchRechnung::Leerstand(int V) {
  TCalcContext& C = mDriver.Context();
  TPCommonDaten& c = C.Stores.PCommonDaten[V];
  if (c.An < 0.0001f) return;
  TEVerbrauchListe& L = EVerbrauch;
  const bool wg = C.Daten.PrjMode == prjWG;
  // 9. vacancy correction factor of the heating consumption
  double h = 0;
  for (int k = 1; k <= std::min(2, L.Count); ++k)
    if (L.E[size_t(k)].EVerbrauchH > 0.1f && L.E[size_t(k)].EVMonth > 0) h += L.E[size_t(k)].EVerbrauchH * 12.0 / L.E[size_t(k)].EVMonth;
  L.E_vhb_12mth = static_cast<float>(h / c.An);
  L.f_evhb = std::clamp(static_cast<float>(wg ? L.E_vhb_12mth * -0.0028 + 0.9147 : L.E_vhb_12mth * -0.0083 + 1.3982), 0.25f, 1.0f);
  for (int k = 1; k <= L.Count; ++k) {
    const TEVerbrauch& e = L.E[size_t(k)];
    if (e.fleer > 0.05f || e.fleerTW > 0.05f) {
      L.Eleer14H += e.EVerbrauchH * e.fleer * L.f_evhb;
      L.NoKELeer14H += e.NoKEVerbrauchH * e.fleer * L.f_evhb;
      L.Eleer14WW += e.EVerbrauchWW * e.fleerTW;
      L.Eleer14K += e.EVerbrauchK * e.fleerTW;
    }
  }
}

void TVerbrauchRechnung::Zuschlaege(int V) {
  TCalcContext& C = mDriver.Context();
  TCalcStores& s = C.Stores;
  TPCommonDaten& c = s.PCommonDaten[V];
  const TCarrierFactors& cf = s.CarrierFactors[V];
  TMemTable& p = Projekt();
  TEVerbrauchListe& L = EVerbrauch;
  if (L.Count < 1 || c.An < 0.0001f) return;
  // 10. the dominant carrier gives the factors of the surcharges
  float fp = L.E[1].EVfp, co2 = L.E[1].aEVCO2, hs = L.E[1].fHsHi;
  if (c.EVK > 0.01f) {
    float best = -1;
    for (int k = 1; k <= L.Count; ++k)
      if (L.E[size_t(k)].aEVK / c.EVK > best) {
        best = L.E[size_t(k)].aEVK / c.EVK;
        fp = L.E[size_t(k)].EVfp;
        co2 = L.E[size_t(k)].aEVCO2;
        hs = L.E[size_t(k)].fHsHi;
      }
  }
  const TEVerbrauch first = L.E[1];
  const TEVerbrauch last = L.E[size_t(L.Count)];
  const int M = first.EVMonth;
  auto add = [&](const QString& name) -> TEVerbrauch& {
    TEVerbrauch& e = L.E[size_t(std::min(++L.Count, 7))];
    e = TEVerbrauch{};
    e.Etr = name;
    e.EVfp = fp;
    e.aEVCO2 = co2;
    e.fHsHi = hs;
    e.VonDate = first.VonDate;
    e.Von = first.Von;
    e.BisDate = last.BisDate;
    e.Bis = last.Bis;
    e.EVMonth = M;
    return e;
  };
  // 11. vacancy surcharge
  if (L.Eleer14H > 0.1f || L.Eleer14WW > 0.1f || L.Eleer14K > 0.1f) {
    TEVerbrauch& e = add(QStringLiteral("Leerstandszuschlag Wärme"));
    e.fleer = first.fleer;
    e.fleerTW = first.fleerTW;
    e.EVerbrauchH = L.Eleer14H;
    e.EVerbrauchWW = L.Eleer14WW;
    e.EVerbrauchK = L.Eleer14K;
    e.EVerbrauchG = e.NoKEVerbrauchG = L.Eleer14H + L.Eleer14WW + L.Eleer14K;
    e.NoKEVerbrauchH = L.Eleer14H;
    e.KlimaF = L.NoKELeer14H > 0.1f ? L.Eleer14H / L.NoKELeer14H : first.KlimaF;
    e.aEVK = static_cast<float>(e.EVerbrauchG / (M * double(c.An) / 12));
    e.aEVKP = e.aEVK * fp;
    c.EVK += e.aEVK;
    c.EVK_Hs += e.aEVK * hs;
    c.EVKP += e.aEVKP;
    c.NoKEVK += static_cast<float>(e.NoKEVerbrauchG / (M * double(c.An) / 12));
    c.EVCO2 += static_cast<float>(double(e.aEVK) * co2 * c.An / 1000);
  }
  // 12. decentral hot water
  if (Bo(p, "VWWDezentral")) {
    const double awwdez = Fl(p, "Awwdez");
    double area = c.An;
    if (awwdez >= 0.01 && awwdez <= c.An) {
      area = awwdez;
      MOut(mmHint, Format(QStringLiteral("Verbrauch WW dezentral: es wird die beim Verbrauch eingegebene Fläche (%.1f m²) für die "
                                         "Berechnung des WW-Verbrauchs angesetzt."),
                          {awwdez}));
      if (awwdez < 0.7 * c.An)
        MOut(mmHint, QStringLiteral("Verbrauch WW dezentral: die eingegebene Fläche für den dezentral anfallenden WW-Verbrauch ist "
                                    "relativ klein. Ggf. muss der Verbrauch WW zentral noch gesondert beim Verbrauch eingegeben "
                                    "werden!"));
    } else {
      MOut(mmHint, QStringLiteral("Verbrauch WW dezentral: es wird die gesamte Gebäudenutzfläche An für die Berechnung des "
                                  "WW-Verbrauchs angesetzt."));
    }
    TEVerbrauch& e = add(QStringLiteral("Warmwasserzuschlag"));
    e.KlimaF = 1;
    e.EVerbrauchWW = e.EVerbrauchG = e.NoKEVerbrauchG = static_cast<float>(area * 20 * M / 12);
    e.aEVKWW = e.aEVK = static_cast<float>(area * 20 / c.An);
    e.aEVKWWP = e.aEVKP = e.aEVK * fp;
    c.EVKWW += e.aEVKWW;
    c.EVK += e.aEVK;
    c.EVK_Hs += e.aEVK * hs;
    c.EVKWWP += e.aEVKWWP;
    c.EVKP += e.aEVKP;
    c.NoKEVKWW += e.aEVKWW;
    c.NoKEVK += e.aEVK;
    c.EVCO2 += static_cast<float>(double(e.aEVK) * co2 * c.An / 1000);
  }
  // 13. cooling surcharge
  if (Bo(p, "VZuschlagKuehlung")) {
    const double anc = Fl(p, "Anc");
    if (anc < 0.0001) throw EGUIException(QStringLiteral("Die gekühlte Fläche des Gebäudes für die Verbrauchsberechnung wurde nicht angegeben."));
    TEVerbrauch& e = add(QStringLiteral("Kühlungszuschlag"));
    e.EVfp = cf.fp[10];
    e.aEVCO2 = cf.CO2[10];
    e.EVerbrauchK = e.EVerbrauchG = e.NoKEVerbrauchG = static_cast<float>(anc * 6 * M / 12);
    e.aEVK = static_cast<float>(e.EVerbrauchG / (M * double(c.An) / 12));
    e.aEVKP = e.aEVK * e.EVfp;
    c.EVK += e.aEVK;
    c.EVK_Hs += e.aEVK * cf.fHsHi[10];
    c.EVKP += e.aEVKP;
    c.NoKEVK += e.aEVK;
    c.EVCO2 += static_cast<float>(double(e.aEVK) * e.aEVCO2 * c.An / 1000);
    c.bElectricCooling = true;
  }
}

void TVerbrauchRechnung::StromNWG(int V) {
  TCalcContext& C = mDriver.Context();
  TCalcStores& s = C.Stores;
  TPCommonDaten& c = s.PCommonDaten[V];
  TOekoDaten& o = s.OekoDaten[V];
  TMemTable& p = Projekt();
  TESVerbrauchListe& L = ESVerbrauch;
  const QDate vstart = p.FieldByName(QStringLiteral("VStartStrom")).AsDateTime().date();
  const double strom = Fl(p, "VStrom");
  if (c.EVK > 0.001f && strom < 0.1)
    throw EGUIException(QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                        QStringLiteral(" wurde kein Stromverbrauch eingegeben."));
  if (strom < 0.0001 && Fl(p, "VStromCooling") < 0.00001 && !Bo(p, "VStromK")) return;
  TESVerbrauch& e = L.E[1];
  L.Count = 1;
  e.ESVerbrauch = static_cast<float>(strom);
  e.ESVerbrauchK = static_cast<float>(Fl(p, "VStromCooling"));
  if (Bo(p, "VStromK") || e.ESVerbrauchK > 0.00001f) c.bElectricCooling = true;
  const int M = In(p, "VModus4StromDauer");
  // Sound behaviour: a billing period below one month cannot be annualised.
  if (M < 1)
    throw EGUIException(QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                        QStringLiteral(" wurde keine gültige Dauer der Stromabrechnung (in Monaten) eingegeben."));
  e.VonDate = Monatserster(vstart);
  e.Von = DateToStr(e.VonDate);
  const QDate end = e.VonDate.addMonths(M);
  e.BisDate = end.addDays(-1);
  e.Bis = DateToStr(e.BisDate);
  if (strom > 0.0001 && end.daysTo(Monatserster(mQ.Heute())) > 549) {
    const QString text = QStringLiteral("Die eingetragenen Verbrauchsdaten für den Stromverbrauch sind älter als 18 Monate und können daher "
                                        "für den Energieausweis nicht verwendet werden.");
    if (C.Flags.OnVerbrauchExceptionRaise) throw EGUIException(text);
    MOut(mmHint, text);
  }
  for (auto [f, flag] : {std::pair<const char*, std::array<bool, kCarrierSlots>*>{"VStromH", &o.ETRUsedH},
                         {"VStromWW", &o.ETRUsedTW},
                         {"VStromK", &o.ETRUsedC}})
    if (Bo(p, f)) {
      o.ETRUsed[10] = true;
      (*flag)[10] = true;
    }
  e.fleers = static_cast<float>(Fl(p, "VLeerStrom"));
  if (!KernelErrorFlag) {
    if (e.fleers > 0.3001f)
      throw EGUIException(QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                          QStringLiteral(" wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)"));
    if (e.fleers > 0.001f && e.fleers < 0.0501f) {
      e.fleers = 0;
      MOut(mmHint, QStringLiteral("Für die angegebene Verbrauchsperiode ab ") + MonatJahr(vstart) +
                       QStringLiteral(" wurde der Leerstand vernachlässigt (< 5%)."));
    }
  }
  L.fleer14Strom += e.fleers;
  L.ESLeer14 += e.ESVerbrauch * e.fleers;
  if (c.An < 0.0001f) return;
  const float fpStrom = s.CarrierFactors[V].fp[10];
  e.aEVK = static_cast<float>(e.ESVerbrauch / c.An * 12 / M);
  e.aEVKP = e.aEVK * fpStrom;
  c.EVCO2 += static_cast<float>(double(e.aEVK) * 560 * c.An / 1000);
  c.EVKS += e.aEVK;
  c.EVKP += e.aEVKP;
  if (L.ESLeer14 > 0.01f) {
    TESVerbrauch& z = L.E[2];
    L.Count = 2;
    z = e;
    z.fleers = -1.0f;
    z.ESVerbrauch = L.ESLeer14;
    z.ESVerbrauchK = 0;
    z.aEVK = static_cast<float>(z.ESVerbrauch / c.An * 12 / M);
    z.aEVKP = z.aEVK * fpStrom;
    c.EVCO2 += static_cast<float>(double(z.aEVK) * 560 * c.An / 1000);
    c.EVKS += z.aEVK;
    c.EVKP += z.aEVKP;
  }
}

void TVerbrauchRechnung::Vergleichswerte(int V) {
  TCalcContext& C = mDriver.Context();
  TPCommonDaten& c = C.Stores.PCommonDaten[V];
  TMemTable& p = Projekt();
  const int a1 = In(p, "GTypAnteil1"), a2 = In(p, "GTypAnteil2"), a3 = In(p, "GTypAnteil3");
  if (a1 + a2 + a3 != 100) throw EGUIException(QStringLiteral("Die Summe der Anteile an den Hauptnutzungen ergibt nicht 100%."));
  TMemTable typ(QStringLiteral("VerbrauchNWGTyp"));
  const QString missing = QStringLiteral("Für das Gebäude muss noch ein passender Gebäudetyp ausgewählt werden.");
  if (!mQ.NWGTypTabelle || !mQ.NWGTypTabelle->Active()) throw EGUIException(missing);
  typ.AttachTo(*mQ.NWGTypTabelle);
  const double An = c.An;
  const double fA = An < 500 ? 1.46 : An > 50000 ? 0.71 : std::pow(An, -0.215) * 4.53 + 0.27;
  const double fWW = c.EVKWW > 0.00001f ? 1 - Fl(p, "WWDezentralAnteil") / 100 : 0;
  const bool stromK = Bo(p, "VStromK");
  const double fK = stromK ? 1 - Fl(p, "KDezentralAnteil") / 100 : 1;
  if (stromK && Fl(p, "KDezentralAnteil") == 0)
    MOut(mmWarning, QStringLiteral("Für das Gebäude wurde Strombedarf Kälte angegeben aber kein Anteil der stromerzeugten Kälte."));
  bool cooling = false;
  for (int k = 1; k <= EVerbrauch.Count; ++k)
    if (EVerbrauch.E[size_t(k)].EVerbrauchK > 0.0001f) cooling = true;
  if (ESVerbrauch.E[1].ESVerbrauchK > 0.0001f) cooling = true;
  const double cW = cooling ? 4 : 0;
  const auto on = [&](const char* f) { return Bo(p, f) ? 1.0 : 0.0; };
  const char* typen[] = {"Gebaeudetyp", "Gebaeudetyp2", "Gebaeudetyp3"};
  const int anteile[] = {a1, a2, a3};
  c.VEVK[0] = c.VEVKS[0] = 0;
  for (int j = 1; j <= 3; ++j) {
    const QString id = St(p, typen[j - 1]).trimmed();
    if (j > 1 && id.isEmpty()) continue;
    // Sound behaviour: only the failed lookup of a type raises the building-type text.
    if (!typ.Locate(QStringLiteral("ID"), id)) {
      if (j == 1) throw EGUIException(missing);
      continue;
    }
    const double B = j == 1 && id == QStringLiteral("32") && Bo(p, "WWBathIncluded") ? 90 : 0;
    const double waerme = Fl(typ, "TEK_H") * fA + (Fl(typ, "TEK_WW") + B) * fWW + Fl(typ, "TEK_K") * cW * fK;
    const double strom = (Fl(typ, "TEK_WW") * 0.9 + B) * (1 - fWW) + Fl(typ, "TEK_Lighting") + Fl(typ, "TEK_RLT") * on("VStromL") +
                         Fl(typ, "TEK_K") * (1 - fK) + Fl(typ, "TEK_K_HE") * (stromK || cooling ? 1 : 0) +
                         Fl(typ, "TEK_K_Steam") * on("VStromSteam") + Fl(typ, "TEK_Div") * on("VStromSonst") + 2 * on("VStromAufzug");
    c.VEVK[size_t(j)] = static_cast<float>(waerme);
    c.VEVKS[size_t(j)] = static_cast<float>(strom);
    c.VEVK[0] += static_cast<float>(waerme * anteile[j - 1] / 100);
    c.VEVKS[0] += static_cast<float>(strom * anteile[j - 1] / 100);
  }
}
