// Requirement values of a variant from the proof results of its kernel building.

#include "calc/proofs/NachweisAuswertung.h"

#include "shared/Enums.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

#include <algorithm>

using kernel::TKernelObject;

namespace {

constexpr float kEps = 0.00001f;

// The credit for electricity from renewable sources (steps 8 to 11 of both routines).
void ReadCredit(const TKernelObject& credit, const kernel::TDIN18599Building& b, bool funding, float electricityFactor,
                TPCommonDaten& c) {
  c.bRegEnergyMonthly = credit.GetBool(QStringLiteral("bMonthly")) || funding;
  c.BRegEnergyIsExceedingMinimumRequirements = credit.GetBool(QStringLiteral("bExceedingMinimumRequirements"));
  c.bRegEnergyStorageIsConsidered = credit.GetBool(QStringLiteral("bStorageConsidered"));
  // Renewable electricity used in the building by the monthly balance (photovoltaics and wind).
  const TKernelObject& reg = b.Sub(QStringLiteral("RenewableResults"));
  float monthlyUsed = 0.0f;
  for (const char* list : {"afPV_credited", "afWind_credited"})
    for (float v : reg.GetArray(QString::fromLatin1(list))) monthlyUsed += v;
  c.Qp_pv = c.bRegEnergyMonthly ? monthlyUsed * electricityFactor : credit.GetSingle(QStringLiteral("fQ_p_credit"));
  if (c.Qp_pv > kEps && !c.bRegEnergyMonthly && !c.BRegEnergyIsExceedingMinimumRequirements)
    MOut(mmHint, Format(QStringLiteral("Die eingetragene PV-Anlage erreicht nicht die notwendige Nennleistung zur Anrechnung des "
                                       "zusätzlichen Bonus, erforderlich wären %.2f kWp."),
                        {credit.GetSingle(QStringLiteral("fRequiredNominalPower"))}));
  if (!b.Children(QStringLiteral("Bat_")).isEmpty() && c.Qp_pv > kEps && !c.bRegEnergyMonthly && !c.bRegEnergyStorageIsConsidered)
    MOut(mmHint, Format(QStringLiteral("Der eingetragene Stromspeicher ist für die Anrechnung nach GEG zu klein, erforderlich "
                                       "wären %.2f kWh."),
                        {credit.GetSingle(QStringLiteral("fRequiredStorage"))}));
}

// Whether the kernel could determine the permitted primary energy, and why not.
void ReadAvailability(const TKernelObject& law, TPCommonDaten& c) {
  c.zulQpVerfuegbar = law.GetBool(QStringLiteral("bQpAvailable"));
  c.zulQpGrund = c.zulQpVerfuegbar ? QString() : law.GetText(QStringLiteral("strNotAvailable"));
  if (!c.zulQpVerfuegbar && c.zulQpGrund.isEmpty())
    c.zulQpGrund = QStringLiteral("Der zulässige Jahres-Primärenergiebedarf ist nicht verfügbar.");
}

// Sum of a process value over the zones' service parts.
float ProcessSum(const kernel::TDIN18599Building& b, const QStringList& parts, const QString& value) {
  float sum = 0;
  for (const kernel::TKernelObjectPtr& z : b.Zones())
    for (const QString& part : parts) sum += z->Sub(part).GetSingle(value);
  return sum;
}

}  // namespace

TNachweisAuswertung::TNachweisAuswertung(const TProjektDaten& daten, TCalcStores& stores, std::function<TMemTable&()> projektRow)
    : mDaten(daten), mStores(stores), mProjektRow(std::move(projektRow)) {}

void TNachweisAuswertung::SetzeIn(TCalcSteps& steps) {
  steps.CalcAnforderung = [this](int V) { CalcAnforderung(V); };
  steps.CalcEEAnteile = [this](int V) { CalcEEAnteile(V); };
}

void TNachweisAuswertung::CalcAnforderung(int V) {
  if (mDaten.PrjMode == prjNWG) CalcAnforderungNWG(V);
  else if (mDaten.PrjMode == prjWG) CalcAnforderungWG(V);
}

void TNachweisAuswertung::CalcAnforderungWG(int V) {
  const kernel::TDIN18599Building& b = *mStores.m_Building[V];
  TPCommonDaten& c = mStores.PCommonDaten[V];
  const TOptions& o = mDaten.Optionen;
  const bool funding = mDaten.Modus == modeKfW;
  const TKernelObject& L = b.Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("Residential"));
  const TKernelObject& results = b.Sub(QStringLiteral("Results"));

  // 1. Geometry, then the law results.
  c.VolNet = L.GetSingle(QStringLiteral("fV"));
  c.Awohn = b.Sub(QStringLiteral("Geometry")).GetSingle(QStringLiteral("fA_Wohn"));
  c.A_NGF = results.GetSingle(QStringLiteral("fA_NGF"));
  c.A_NGF_Building = results.GetSingle(QStringLiteral("fA_NGF"));
  c.BRI_Building = results.GetSingle(QStringLiteral("fV_e"));
  c.An = L.GetSingle(QStringLiteral("fA_N"));
  c.VolBrut = L.GetSingle(QStringLiteral("fV_e"));
  c.AHuelle = L.GetSingle(QStringLiteral("fA"));
  c.Qp = L.GetSingle(QStringLiteral("fQ_p"));
  c.Qe = L.GetSingle(QStringLiteral("fQ_e"));
  // 2.
  const float htRef = L.GetSingle(QStringLiteral("fH_T_spec_Ref"));
  c.Ht = L.GetSingle(QStringLiteral("fH_T_spec")) * L.GetSingle(QStringLiteral("fA"));
  c.RefHt = htRef * results.GetSingle(QStringLiteral("fA_Shell"));
  // 3. to 5.
  const float factor = c.fFactorDirectElectricalHeating;
  c.zulHt = (L.GetSingle(QStringLiteral("fH_T_spec_Alteration")) + kEps) * factor;
  c.zulHtNeubau = (htRef + kEps) * factor;
  c.Ref_Qp_Faktor = o.GEGMode == 4 || o.GEGMode == 5 ? 0.55f : 0.75f;
  if (!o.Aenderung && !o.Anbau) c.zulHt = (htRef + kEps) * factor;
  // 6., 7.
  c.zulQp = L.GetSingle(QStringLiteral("fA_N")) > 0 ? L.GetSingle(QStringLiteral("fQ_p_max")) : 0.0f;
  ReadAvailability(L, c);
  if (o.Anbau) {
    c.zulHt = htRef * 1.2f + kEps;
    c.zulQp = 0;
    MOut(mmHint, QStringLiteral("Für einen Anbau/Erweiterung nach GEG wird ein Nachweis von Ht'' geführt, Qp ist nicht relevant. (GEG §51)"));
  }
  // 8. to 11.
  ReadCredit(L.Sub(QStringLiteral("Credit")), b, funding, mStores.CarrierFactors[V].fp[10], c);
  // 12. Generation values of heating and hot water: the generators' final energy.
  c.Qh_p_g = ProcessSum(b, {QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")}, QStringLiteral("ff"));
  c.Qtw_p_g = ProcessSum(b, {QStringLiteral("W")}, QStringLiteral("ff"));
  // 13.
  if (c.An > kEps) c.zulQA = c.zulQp / c.An;
  if (c.VolBrut > kEps) c.zulQV = c.zulQp / c.VolBrut;
  // 14. Restated for a new and an existing building.
  if (L.GetBool(QStringLiteral("bExistingBuilding"))) {
    c.zulQAAltbau = c.zulQA;
    c.zulQANeubau = funding ? c.zulQA / 1.4f : c.Ref_Qp_Faktor * c.zulQA / 1.4f;
    if (factor > 0.999f) c.zulHtNeubau = std::min(c.zulHt / 1.4f, htRef + kEps);
  } else if (funding) {
    c.zulQAAltbau = c.zulQA * 1.4f;
    c.zulQANeubau = c.zulQA;
    c.zulHtNeubau = c.zulHt;
    c.zulQp = c.zulQp * c.Ref_Qp_Faktor;
    if (c.An > kEps) c.zulQA = c.zulQp / c.An;
    if (c.VolBrut > kEps) c.zulQV = c.zulQp / c.VolBrut;
  } else {
    c.zulQAAltbau = c.zulQA / c.Ref_Qp_Faktor * 1.4f;
    c.zulQANeubau = c.zulQA;
    c.zulHtNeubau = c.zulHt;
  }
  // 15.
  c.Ref_Qp = 0;
  try {
    if (const kernel::TDIN18599BuildingPtr& ref = mStores.m_RefBuilding[V])
      c.Ref_Qp = ref->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fQ_p"));
  } catch (...) {
    c.Ref_Qp = 0;
  }
}

void TNachweisAuswertung::CalcAnforderungNWG(int V) {
  // Every failure is swallowed: the fields written so far keep their new values.
  try {
    const kernel::TDIN18599Building& b = *mStores.m_Building[V];
    TPCommonDaten& c = mStores.PCommonDaten[V];
    const TOptions& o = mDaten.Optionen;
    const bool funding = mDaten.Modus == modeKfW;
    const TKernelObject& N = b.Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
    const TKernelObject& results = b.Sub(QStringLiteral("Results"));
    // 1., 2.
    c.VolNet = N.GetSingle(QStringLiteral("fV"));
    c.zulHt = c.zulHtNeubau = c.zulQA = c.zulQV = c.zulQp = 0;
    c.An = c.A_NGF = N.GetSingle(QStringLiteral("fA_NGF"));
    c.A_NGF_Building = results.GetSingle(QStringLiteral("fA_NGF"));
    c.VolBrut = N.GetSingle(QStringLiteral("fV_e"));
    c.AHuelle = N.GetSingle(QStringLiteral("fA"));
    c.Qp = N.GetSingle(QStringLiteral("fQ_p"));
    c.Qe = N.GetSingle(QStringLiteral("fQ_e"));
    // 3.
    const float shell = results.GetSingle(QStringLiteral("fA_Shell"));
    c.Ht = shell * N.GetSingle(QStringLiteral("fH_T_spec"));
    c.RefHt = shell * N.GetSingle(QStringLiteral("fH_T_spec_Ref"));
    // 4., 5.
    if (o.Anbau)
      MOut(mmHint, QStringLiteral("Für einen Anbau/Erweiterung nach GEG wird ein Nachweis der mittleren U-Werte geführt, Qp ist "
                                  "nicht relevant. (GEG §51)"));
    const float allowed = N.GetSingle(QStringLiteral("fQ_p_max"));
    ReadAvailability(N, c);
    if (c.An > 0.001f) {
      c.zulQA = allowed / c.An;
      c.zulQV = allowed / c.VolBrut;
      if (!o.Anbau) c.zulQp = allowed;
    }
    // 6.
    ReadCredit(N.Sub(QStringLiteral("Credit")), b, funding, mStores.CarrierFactors[V].fp[10], c);
    // 7.
    const bool existing = N.GetBool(QStringLiteral("bExistingBuilding"));
    if (funding) {
      c.zulQAAltbau = existing ? c.zulQA : c.zulQA * 1.4f;
      c.zulQANeubau = existing ? c.zulQA / 1.4f : c.zulQA;
    } else if (c.An > 0.001f) {
      // (Without a floor area the division fails and the restated values keep what they held.)
      if (existing) {
        c.zulQAAltbau = c.zulQA;
        c.zulQANeubau = N.GetSingle(QStringLiteral("fQ_p_max_New")) / c.An;
      } else {
        c.zulQAAltbau = N.GetSingle(QStringLiteral("fQ_p_max_Existing")) / c.An;
        c.zulQANeubau = c.zulQA;
      }
    }
    // 8. The reference's Q_p as the proof counts it: without the half of its cooling that Anlage 2
    // Nr. 8 does not count, so that the allowed value stays factor × Ref_Qp.
    if (const kernel::TDIN18599BuildingPtr& ref = mStores.m_RefBuilding[V])
      c.Ref_Qp = ref->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fQ_p")) - N.GetSingle(QStringLiteral("fQ_p_Ref_CoolingUncounted"));
  } catch (...) {
  }
}
