#include "kernel/core/KernelCalculation.h"

#include "kernel/core/EnergyBalance.h"
#include "kernel/core/Ground13370.h"

#include "kernel/core/ModelInput.h"
#include "kernel/core/ModelResults.h"
#include "kernel/model/KernelError.h"

namespace kernel::core {

namespace {

const QString kErrorId = QStringLiteral("P18599_Calculator_Error_%1");
const QString kWarningId = QStringLiteral("P18599_Calculator_Warning_%1");

QString Numbered(const QString& pattern, int n) { return pattern.arg(n, 4, 10, QLatin1Char('0')); }

// The carriers the program defined for this building that the balance does not hold itself.
std::vector<TCarrier> UserCarriers(const TDIN18599Building& building) {
  std::vector<TCarrier> list;
  for (const TKernelObjectPtr& e : building.GetList(QStringLiteral("lstEnergySources"))) {
    const std::string id = e->GetText(QStringLiteral("strID")).toStdString();
    if (id.empty() || FindCarrier(id)) continue;
    list.push_back({id, e->GetText(QStringLiteral("strDisplayName")).toStdString(), e->GetSingle(QStringLiteral("fFpNonRenewable")),
                    e->GetSingle(QStringLiteral("fHsHi")), e->GetSingle(QStringLiteral("fEmissionCO2")), false});
  }
  return list;
}

}  // namespace

QString MessageObject(const TDIN18599Building& building) {
  return building.Name().isEmpty() ? QStringLiteral("Gebäude") : building.Name();
}

bool RunMonthlyBalance(TDIN18599Building& building, TMethodEdition edition) {
  try {
    const TCalculationCarriers carriers(UserCarriers(building));
    TModelInput model = ReadBuildingModel(building);
    if (edition == edition2024CalculatedAs2018) model.warnings.prepend(QString::fromUtf8(kEdition2024Notice));
    building.Sub(QStringLiteral("Results")).SetResultInteger(QStringLiteral("iMethodEdition"), 2018);
    const TKernelEventSourcePtr events = building.Events();
    int n = 0;
    if (events)
      for (const QString& w : model.warnings) events->RaiseWarning(MessageObject(building), w, w, Numbered(kWarningId, ++n));
    if (!model.errors.isEmpty()) {
      TBuildingResult partial;
      for (const TBuildingZone& z : model.input.zones) partial.zones.push_back(CalculateZone(z.zone, model.input.climate));
      WriteResults(building, model, partial, false);
      n = 0;
      if (events)
        for (const QString& e : model.errors) events->RaiseError(MessageObject(building), e, e, Numbered(kErrorId, ++n));
      return false;
    }
    const TBuildingResult result = CalculateBuilding(model.input);
    WriteResults(building, model, result, true);
    return true;
  } catch (const ECoreError& e) {
    KernelFail(QString::fromUtf8(e.what()));
  }
}

void CalculateGroundDIN13370(TDIN18599Building& building) {
  try {
    for (const TKernelObjectPtr& z : building.Zones())
      for (const TKernelObjectPtr& e : z->Children(QStringLiteral("b_"))) {
        TKernelObject& r = e->Sub(QStringLiteral("Ground13370"));
        TGroundFloorInput in;
        if (!GroundInputDIN13370(building, *z, *e, in)) {
          r.SetResultBool(QStringLiteral("bCalculated"), false);
          r.SetResultSingle(QStringLiteral("fH"), 0.0);
          continue;
        }
        const TGroundFloorResult g = GroundFloor13370(in);
        r.SetResultBool(QStringLiteral("bCalculated"), true);
        r.SetResultSingle(QStringLiteral("fH"), g.h);
        r.SetResultSingle(QStringLiteral("fU"), g.uEquivalent);
        r.SetResultSingle(QStringLiteral("fU_0"), g.u);
        r.SetResultSingle(QStringLiteral("fDeltaPsi"), g.deltaPsi);
        r.SetResultSingle(QStringLiteral("fd_t"), g.dt);
        r.SetResultSingle(QStringLiteral("fB_strich"), in.bPrime);
        r.SetResultSingle(QStringLiteral("fP"), g.perimeter);
      }
  } catch (const ECoreError& e) {
    KernelFail(QString::fromUtf8(e.what()));
  }
}

void SettleDefaults(TDIN18599Building& building, const TKernelObjectPtr& referenceClimate) {
  if (!building.Climate() && referenceClimate) building.AssignClimate(referenceClimate);
  building.Sub(QStringLiteral("Results")).SetResultBool(QStringLiteral("bValid"), false);
}

}  // namespace kernel::core
