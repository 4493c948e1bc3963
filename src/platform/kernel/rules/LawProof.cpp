#include "kernel/rules/LawProof.h"

#include "kernel/core/KernelCalculation.h"
#include "kernel/core/EnergyBalance.h"
#include "kernel/core/ModelInput.h"
#include "kernel/model/KernelError.h"
#include "kernel/rules/NonResidentialReference.h"
#include "kernel/rules/ReferenceBuilding.h"
#include "kernel/rules/ReferenceValues.h"
#include "kernel/rules/RenewableObligation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace kernel::rules {

namespace {

// A requirement equal to its limit is met: the limit carries this tolerance.
constexpr double kLimitTolerance = 1e-5;

QString NotAvailableText(const QStringList& missing, const QString& what) {
  return QStringLiteral("%1 ist nicht verfügbar: dieser Rechenkern berechnet %2 noch nicht.").arg(what, missing.join(QStringLiteral(", ")));
}

void Warn(TDIN18599Building& b, const QString& text, int& n) {
  if (const TKernelEventSourcePtr ev = b.Events())
    ev->RaiseWarning(core::MessageObject(b), text, text, QStringLiteral("GEG_Warning_%1").arg(++n, 4, 10, QLatin1Char('0')));
}


// The credit for electricity from renewable sources (§ 23 (1) and (2) of GEG 2023 and 2024, and the
// monthly balance of GEG 2020 § 23): the monthly yield set against the month's electricity demand
// of the services (with lighting in a non-residential building), the credited electricity deducted
// from the primary energy with the factor of grid electricity. The flat-rate credit GEG 2020 offered
// residential buildings besides it is not calculated.
double WriteCredit(TKernelObject& credit, const core::TBuildingResult& r) {
  double credited = 0;
  QVector<float> monthly(12);
  for (int m = 0; m < 12; ++m) {
    credited += r.pvCredited[m];
    monthly[m] = static_cast<float>(r.pvCredited[m]);
  }
  credit.SetArray(QStringLiteral("afCredited"), monthly);
  const core::TCarrier* electricity = core::FindCarrier("id_Electrical");
  const double qp = credited * (electricity ? electricity->fp : 0.0);
  credit.SetResultBool(QStringLiteral("bMonthly"), true);
  credit.SetResultBool(QStringLiteral("bExceedingMinimumRequirements"), false);
  credit.SetResultBool(QStringLiteral("bStorageConsidered"), false);
  credit.SetResultSingle(QStringLiteral("fQ_p_credit"), qp);
  credit.SetResultSingle(QStringLiteral("fRequiredNominalPower"), 0.0);
  credit.SetResultSingle(QStringLiteral("fRequiredStorage"), 0.0);
  return qp;
}

bool IsExtensionZone(const TKernelObject& zone) {
  return zone.Sub(QStringLiteral("RelatedInput")).GetBool(QStringLiteral("bExtension"));
}

// The maximum mean U-value of a group (0 to 3) in the zones at or above 19 °C (warm) or below.
using TMeanUMaximum = double (*)(int group, bool warm);

// Writes the mean U-values by group against their maxima; returns the largest ratio of a group's
// mean to its maximum (0 without elements). With extensionOnly only the zones of the new rooms
// (their extension flag set) are taken.
double WriteMeanU(TKernelObject& n, TKernelObject& lawInput, const core::TModelInput& model, TMeanUMaximum maximum,
                  bool extensionOnly = false) {
  TMeanUGroup groups[8];
  for (std::size_t zi = 0; zi < model.zones.size(); ++zi) {
    const core::TZoneInput& zone = model.input.zones[zi].zone;
    if (!zone.heated && !zone.cooled) continue;
    if (extensionOnly && !IsExtensionZone(*model.zones[zi].object)) continue;
    if (zone.profile.thetaHeat < 12.0) continue;  // zones below 12 °C carry no requirement
    const int base = zone.profile.thetaHeat >= 19.0 ? 0 : 4;
    const core::TModelZone& mz = model.zones[zi];
    for (const core::TModelElement& e : mz.elements) {
      if (e.opaqueIndex < 0) continue;
      const int tcKind = e.object->GetInteger(QStringLiteral("iTemperatureCorrectionKind"));
      double area = e.area;
      if (e.adjacencyKind == 3 && core::IsFloorKind(tcKind)) {
        // The exposed perimeter from B' = A / (0,5 P) of the slab.
        const double bPrime = e.object->Sub(QStringLiteral("TemperatureCorrection")).GetSingle(QStringLiteral("fB_strich"));
        if (bPrime > 0.0) area = MeanUFloorArea(e.area, 2.0 * e.area / bPrime);
      }
      TMeanUGroup& g = groups[base];
      g.weightedUA += e.u * area * MeanUWeight(e.adjacencyKind, tcKind);
      g.area += area;
      ++g.count;
    }
    for (const core::TModelWindow& w : mz.windows) {
      if (w.windowIndex < 0) continue;
      const core::TWindowElement& win = zone.windows[static_cast<std::size_t>(w.windowIndex)];
      int group = MeanUGroupOfOpening(w.object->GetInteger(QStringLiteral("iReferenceKind")));
      if (group < 0) group = 1;
      const core::TModelElement* host = w.element >= 0 ? &mz.elements[static_cast<std::size_t>(w.element)] : nullptr;
      const int adjacency = host ? host->adjacencyKind : 1;
      const int tcKind = host ? host->object->GetInteger(QStringLiteral("iTemperatureCorrectionKind")) : 0;
      TMeanUGroup& g = groups[base + group];
      g.weightedUA += win.uw * win.area * MeanUWeight(adjacency, tcKind);
      g.area += win.area;
      ++g.count;
    }
  }
  QVector<float> mean(8), max(8), count(8);
  bool ok = true;
  double worst = 0;
  for (int i = 0; i < 8; ++i) {
    mean[i] = static_cast<float>(groups[i].Mean());
    max[i] = static_cast<float>(maximum(i % 4, i < 4));
    count[i] = static_cast<float>(groups[i].count);
    if (groups[i].count > 0 && mean[i] > max[i] + kLimitTolerance) ok = false;
    if (groups[i].count > 0 && max[i] > 0.0f) worst = std::max(worst, groups[i].Mean() / max[i]);
  }
  n.SetArray(QStringLiteral("afMeanU"), mean);
  n.SetArray(QStringLiteral("afMeanUMax"), max);
  n.SetArray(QStringLiteral("afMeanUCount"), count);
  n.SetResultBool(QStringLiteral("bMeanUProofOK"), ok);
  lawInput.SetResultSingle(QStringLiteral("fMeanUProofOK"), ok ? 1.0 : 0.0);
  return worst;
}

// Anlage 2 Nr. 8: the primary energy of the reference's room cooling and of the cooling function of
// its air-handling units counts only half in the zones of the uses CoolingCountsHalf names; the
// half that does not count, kWh/a (the reference's chillers run on grid electricity).
double UncountedReferenceCooling(const TDIN18599Building& ref) {
  const core::TCarrier* electricity = core::FindCarrier("id_Electrical");
  if (!electricity) return 0.0;
  double finalEnergy = 0;
  for (const TKernelObjectPtr& z : ref.Zones()) {
    if (!CoolingCountsHalf(UseNumberOfZone(*z))) continue;
    const TKernelObject& r = z->Sub(QStringLiteral("Results"));
    finalEnergy += z->Sub(QStringLiteral("K1")).GetSingle(QStringLiteral("ff")) + z->Sub(QStringLiteral("K2")).GetSingle(QStringLiteral("ff")) +
                   r.GetSingle(QStringLiteral("fY1")) + r.GetSingle(QStringLiteral("fY2"));
  }
  return 0.5 * finalEnergy * electricity->fp;
}

// The CHP generators of the building that are fuel-cell heaters.
std::set<std::string> FuelCells(const TDIN18599Building& b) {
  std::set<std::string> names;
  for (const TKernelObjectPtr& unit : b.Children(QStringLiteral("unitH_")))
    for (const TKernelObjectPtr& g : unit->Children(QStringLiteral("hgen7_")))
      if (g->Kind().Property(QStringLiteral("iCHPKind")) && g->GetInteger(QStringLiteral("iCHPKind")) == 4)
        names.insert(g->Name().toStdString());
  return names;
}

}  // namespace

bool MeetsRenewableHeatShare(double share) { return share >= kRenewableHeatShare2024 - kLimitTolerance; }

double ExtensionMeanUMaximum(double newBuildingMaximum) { return std::round(newBuildingMaximum * 1.25 * 10.0) / 10.0; }

double ExistingMeanUMaximum(double newBuildingMaximum) {
  return ExtensionMeanUMaximum(newBuildingMaximum) * kExistingBuildingSurcharge;
}

TDIN18599BuildingPtr CalculateLawProof(TDIN18599Building& b, int edition, TProofKind kind) {
  if (!core::RunMonthlyBalance(b))
    KernelFail(QStringLiteral("Der Nachweis kann nicht geführt werden: das Gebäude konnte nur teilweise berechnet werden."));
  const core::TModelInput model = core::ReadBuildingModel(b);
  const core::TBuildingResult result = core::CalculateBuilding(model.input);
  const bool residential = model.input.residential;
  QStringList warmZones;
  for (std::size_t i = 0; i < model.zones.size(); ++i)
    if (model.input.zones[i].zone.profile.thetaHeat >= 19.0) warmZones << model.zones[i].object->Name();

  QStringList missing, standIns;
  TDIN18599BuildingPtr ref = BuildReferenceBuilding(b, residential, warmZones, missing, edition, &standIns);
  core::CalculateGroundDIN13370(*ref);
  if (!core::RunMonthlyBalance(*ref))
    KernelFail(QStringLiteral("Das Referenzgebäude konnte nicht vollständig berechnet werden."));

  const TKernelObject& br = b.Sub(QStringLiteral("Results"));
  const TKernelObject& rr = ref->Sub(QStringLiteral("Results"));
  TKernelObject& lawInput = b.Sub(QStringLiteral("LawInput"));
  const bool existing = lawInput.GetBool(QStringLiteral("bChangeOfExistingBuilding"));
  const bool extension = lawInput.GetBool(QStringLiteral("bExtension1"));
  TKernelObject& gr = b.Sub(QStringLiteral("GEGResults"));
  gr.SetResultInteger(QStringLiteral("iRuleSet"), edition);
  gr.SetResultBool(QStringLiteral("bFunding"), kind == proofFunding);
  const double uncountedCooling = residential ? 0.0 : UncountedReferenceCooling(*ref);
  const double qpRef = rr.GetSingle(QStringLiteral("fQ_p")) - uncountedCooling;
  const bool qpAvailable = missing.isEmpty();
  const QString reason = qpAvailable ? QString() : NotAvailableText(missing, QStringLiteral("Der zulässige Jahres-Primärenergiebedarf"));
  int warnings = 0;
  double belowRequirements = 0;  // § 45
  double netVolume = 0;
  for (const core::TBuildingZone& z : model.input.zones) netVolume += z.zone.volume;

  if (residential) {
    TKernelObject& w = gr.Sub(QStringLiteral("Residential"));
    const double aN = br.GetSingle(QStringLiteral("fA_N"));
    w.SetResultBool(QStringLiteral("bExistingBuilding"), existing);
    w.SetResultSingle(QStringLiteral("fA_N"), aN);
    w.SetResultSingle(QStringLiteral("fV_e"), br.GetSingle(QStringLiteral("fV_e")));
    w.SetResultSingle(QStringLiteral("fV"), netVolume);
    w.SetResultSingle(QStringLiteral("fA"), br.GetSingle(QStringLiteral("fA_Shell")));
    w.SetResultSingle(QStringLiteral("fQ_p"), br.GetSingle(QStringLiteral("fQ_p")) - WriteCredit(w.Sub(QStringLiteral("Credit")), result));
    w.SetResultSingle(QStringLiteral("fQ_e"), br.GetSingle(QStringLiteral("fQ_f_Hi")));
    w.SetResultSingle(QStringLiteral("fQ_p_Ref"), qpRef);
    // § 50 (1) Nr. 1 a: an altered building may exceed the reference building by 40 % (also the
    // basis of a funding proof for an alteration); § 15 (1) by edition; a funding proof of a new
    // building compares with the reference building itself.
    const double factor = existing ? kExistingBuildingSurcharge : kind == proofFunding ? 1.0 : NewBuildingPrimaryEnergyFactor(edition);
    w.SetResultSingle(QStringLiteral("fQ_p_Factor"), factor);
    w.SetResultBool(QStringLiteral("bQpAvailable"), qpAvailable);
    w.SetResultSingle(QStringLiteral("fQ_p_max"), qpAvailable ? factor * qpRef : 0.0);
    w.SetText(QStringLiteral("strNotAvailable"), reason);
    w.SetText(QStringLiteral("strReferenceStandIns"), standIns.join(QLatin1Char('\n')));
    const double htRef = rr.GetSingle(QStringLiteral("fH_T_spec"));
    const double htAlteration = kExistingBuildingSurcharge * ExistingResidentialHTMaximum(lawInput.GetInteger(QStringLiteral("iBuildingType")), aN);
    w.SetResultSingle(QStringLiteral("fH_T_spec"), br.GetSingle(QStringLiteral("fH_T_spec")));
    w.SetResultSingle(QStringLiteral("fH_T_spec_Ref"), htRef);
    w.SetResultSingle(QStringLiteral("fH_T_spec_Alteration"), htAlteration);
    // § 16: 1,0 × H'T,ref; § 51 (1) Nr. 1: an extension 1,2 ×; § 50 (1) Nr. 1 b: alteration.
    const double htMax = extension ? kExtensionHTFactor * htRef : existing ? htAlteration : htRef;
    w.SetResultSingle(QStringLiteral("fH_T_spec_max"), htMax);
    if (htMax > 0.0) belowRequirements = 1.0 - br.GetSingle(QStringLiteral("fH_T_spec")) / htMax;
    w.SetResultBool(QStringLiteral("bCalculated"), true);
  } else {
    TKernelObject& n = gr.Sub(QStringLiteral("NonResidential"));
    n.SetResultBool(QStringLiteral("bExistingBuilding"), existing);
    n.SetResultSingle(QStringLiteral("fA_NGF"), br.GetSingle(QStringLiteral("fA_N")));
    n.SetResultSingle(QStringLiteral("fV_e"), br.GetSingle(QStringLiteral("fV_e")));
    n.SetResultSingle(QStringLiteral("fV"), netVolume);
    n.SetResultSingle(QStringLiteral("fA"), br.GetSingle(QStringLiteral("fA_Shell")));
    n.SetResultSingle(QStringLiteral("fQ_p"), br.GetSingle(QStringLiteral("fQ_p")) - WriteCredit(n.Sub(QStringLiteral("Credit")), result));
    n.SetResultSingle(QStringLiteral("fQ_e"), br.GetSingle(QStringLiteral("fQ_f_Hi")));
    n.SetResultSingle(QStringLiteral("fQ_p_Ref"), qpRef);
    n.SetResultSingle(QStringLiteral("fH_T_spec"), br.GetSingle(QStringLiteral("fH_T_spec")));
    n.SetResultSingle(QStringLiteral("fH_T_spec_Ref"), rr.GetSingle(QStringLiteral("fH_T_spec")));
    // § 18 (1) by edition, as for a residential building; § 50 (1) Nr. 2 a: an altered building may
    // exceed the reference building by 40 %. A funding proof compares with the reference itself.
    const double newFactor = kind == proofFunding ? 1.0 : NewBuildingPrimaryEnergyFactor(edition);
    n.SetResultBool(QStringLiteral("bQpAvailable"), qpAvailable);
    n.SetResultSingle(QStringLiteral("fQ_p_Factor"), existing ? kExistingBuildingSurcharge : newFactor);
    n.SetResultSingle(QStringLiteral("fQ_p_max_New"), qpAvailable ? newFactor * qpRef : 0.0);
    n.SetResultSingle(QStringLiteral("fQ_p_max_Existing"), qpAvailable ? kExistingBuildingSurcharge * qpRef : 0.0);
    n.SetResultSingle(QStringLiteral("fQ_p_max"), !qpAvailable ? 0.0 : (existing ? kExistingBuildingSurcharge : newFactor) * qpRef);
    n.SetText(QStringLiteral("strNotAvailable"), reason);
    n.SetResultSingle(QStringLiteral("fQ_p_Ref_CoolingUncounted"), uncountedCooling);
    n.SetText(QStringLiteral("strReferenceStandIns"), standIns.join(QLatin1Char('\n')));
    const TMeanUMaximum maximum = existing ? [](int group, bool warm) { return ExistingMeanUMaximum(MeanUMaximum(group, warm)); }
                                           : &MeanUMaximum;
    const double worst = WriteMeanU(n, lawInput, model, maximum);
    if (worst > 0.0) belowRequirements = 1.0 - worst;
    n.SetResultBool(QStringLiteral("bCalculated"), true);
  }
  TObligationContext context;
  context.residential = residential;
  context.aN = br.GetSingle(QStringLiteral("fA_N"));
  context.dwellings = b.Sub(QStringLiteral("Geometry")).GetInteger(QStringLiteral("iNumberOfDwellings"));
  for (double v : result.pvCredited) context.pvCredited += v;
  context.heatRecovered = HeatRecovered(model.input);
  context.includeCold = edition != lawGEG2024;
  context.belowRequirements = std::max(0.0, belowRequirements);
  context.fuelCells = FuelCells(b);
  WriteObligation(gr.Sub(QStringLiteral("Obligation")), model.input, result, context);
  if (!qpAvailable) Warn(b, reason, warnings);
  for (const QString& line : standIns) Warn(b, QStringLiteral("Referenzgebäude: ") + line, warnings);
  return ref;
}

void CalculateExtensionMeanU(TDIN18599Building& b) {
  TKernelObject& gr = b.Sub(QStringLiteral("GEGResults"));
  const bool lawProofDone = gr.HasSub(QStringLiteral("NonResidential")) && gr.Sub(QStringLiteral("NonResidential")).GetBool(QStringLiteral("bCalculated"));
  if (!lawProofDone)
    KernelFail(QStringLiteral("Die mittleren U-Werte des Anbaus setzen den Nachweis eines Nichtwohngebäudes voraus, der für dieses Gebäude "
                              "nicht berechnet wurde."));
  const core::TModelInput model = core::ReadBuildingModel(b);
  if (std::none_of(model.zones.begin(), model.zones.end(), [](const core::TModelZone& z) { return IsExtensionZone(*z.object); }))
    KernelFail(QStringLiteral("Keine Zone des Gebäudes ist als Teil des Anbaus gekennzeichnet: die mittleren U-Werte des Anbaus "
                              "können nicht berechnet werden."));
  // § 51 (1) Nr. 2: the envelope of the new rooms against the 1,25fache of Anlage 3, rounded to one
  // decimal. The same wording stands in GEG 2020 (bundestag/gesetze g/geg/index.md at 5710c0a6) and
  // in the text as amended on 16.10.2023 (thunderquack/bundestag_gesetze g/geg/index.md at 1bfb3e7d).
  WriteMeanU(gr.Sub(QStringLiteral("NonResidential")), b.Sub(QStringLiteral("LawInput")), model,
             [](int group, bool warm) { return ExtensionMeanUMaximum(MeanUMaximum(group, warm)); }, true);
}

}  // namespace kernel::rules
