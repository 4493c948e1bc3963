#include "kernel/core/ModelInput.h"
#include "kernel/core/StorageStandardVolume.h"

#include "kernel/model/KernelError.h"
#include "kernel/model/KernelOperations.h"
#include "kernel/model/ReferenceClimateId.h"

#include <QHash>
#include <cmath>
#include <functional>
#include <optional>

namespace kernel::core {

namespace {

const QStringList kOpeningKinds = {QStringLiteral("f_"), QStringLiteral("_RooflightDomeOpening"), QStringLiteral("_SawtoothRooflightOpening")};

TKernelObjectPtr Linked(const TKernelObject& o, const char* property) {
  const QString p = QString::fromLatin1(property);
  const TPropertyDef* d = o.Kind().Property(p);
  if (!d || d->Type != TValueType::Link || o.GetLink(p).isEmpty()) return nullptr;
  return o.LinkTarget(p);
}

QString Label(const TKernelObject& o) { return o.Description().isEmpty() ? o.Name() : o.Description(); }

// A storage without an entered volume and standby loss: the standard's volume for a store of
// unknown size (its sizing rules) is not public, so the loss is that of a store without volume.
// The consultant is told, every calculation, instead of a silent 0 l.
void WarnOfStorageWithoutVolume(const TKernelObject& storage, double volume, bool lossGiven, QStringList& warnings) {
  if (volume > 0.0 || lossGiven) return;
  warnings << QStringLiteral("Speicher \"%1\": Es wurde kein Speichervolumen eingegeben. Ein Standardvolumen für einen Speicher "
                             "unbekannter Größe steht in diesem Rechenkern nicht zur Verfügung; der Speicher wird ohne Volumen "
                             "gerechnet (Bereitschaftsverlust eines Speichers von 0 l). Bitte das Speichervolumen eingeben.")
                  .arg(Label(storage));
}

// A hot-water storage whose volume and standby loss were not entered, in unit `unit`.
struct TPendingStorage {
  int unit = -1;
  TKernelObjectPtr storage;
  int kind = 0;  // the type's kind code
};

// Storages without volume once the zones know their units: a residential unit's indirectly or
// gas-heated storage takes the table method's standard volume for the net floor area it supplies
// (named in the protocol); any other is calculated without volume and named as before.
void StandardVolumesOfStorages(const std::vector<TPendingStorage>& storages, TBuildingInput& in, QStringList& warnings) {
  for (const TPendingStorage& p : storages) {
    double area = 0;
    bool residential = true;
    for (const TBuildingZone& bz : in.zones)
      for (const TSupply& s : bz.hotWater)
        if (s.unit == p.unit) {
          area += bz.zone.aNGF * s.share;
          residential = residential && bz.zone.profile.residential;
        }
    const double volume = residential ? StandardHotWaterStorageVolume(p.kind, area) : -1.0;
    if (volume <= 0.0) {
      WarnOfStorageWithoutVolume(*p.storage, 0.0, false, warnings);
      continue;
    }
    THotWaterChainInput& chain = in.hotWaterUnits[size_t(p.unit)];
    chain.storageVolume = volume;
    chain.storageVolumeStandard = true;
    warnings << StandardHotWaterStorageText(Label(*p.storage), p.kind, area, volume);
  }
}

[[noreturn]] void FailZone(const TKernelObject& zone, const QString& text) {
  KernelFail(QStringLiteral("Zone \"%1\": %2").arg(Label(zone), text));
}

// Lump-sum thermal-bridge surcharge of a zone's thermal-bridge kind, W/(m²K).
double SurchargeOfKind(int kind, const TKernelObject& zone) {
  switch (kind) {
    case 1: return 0.10;
    case 2: return 0.15;
    case 3: return 0.05;
    case 4: return zone.GetSingle(QStringLiteral("fThermalBridgeSurcharge"));
    case 5: return 0.0;  // detailed: the bridges are entered one by one
    case 7: return 0.03;
    default: return 0.0;
  }
}

TUseProfile ReadUserProfile(const TKernelObject& o, bool residential) {
  TUseProfile p;
  p.name = o.Name().toStdString();
  p.description = o.Description().toStdString();
  p.residential = residential;
  p.usageBegin = o.GetSingle(QStringLiteral("fUsageBegin"));
  p.usageEnd = o.GetSingle(QStringLiteral("fUsageEnd"));
  p.dailyUsageHours = o.GetSingle(QStringLiteral("fDailyUsageHours"));
  p.annualUsageDays = o.GetSingle(QStringLiteral("fAnnualUsageDays"));
  p.annualDayHours = o.GetSingle(QStringLiteral("fAnnualDayHours"));
  p.annualNightHours = o.GetSingle(QStringLiteral("fAnnualNightHours"));
  p.hvacBegin = o.GetSingle(QStringLiteral("fHVACBegin"));
  p.hvacEnd = o.GetSingle(QStringLiteral("fHVACEnd"));
  p.dailyHvacHours = o.GetSingle(QStringLiteral("fDailyHVACHours"));
  p.heatingBegin = o.GetSingle(QStringLiteral("fHeatingBegin"));
  p.heatingEnd = o.GetSingle(QStringLiteral("fHeatingEnd"));
  p.dailyHeatingHours = o.GetSingle(QStringLiteral("fDailyHeatingHours"));
  p.annualHvacDays = o.GetSingle(QStringLiteral("fAnnualOpDaysHVAC"));
  p.thetaHeat = o.GetSingle(QStringLiteral("fTheta_H_soll"));
  p.thetaCool = o.GetSingle(QStringLiteral("fTheta_C_soll"));
  p.thetaHeatMin = o.GetSingle(QStringLiteral("fTheta_H_min"));
  p.thetaCoolMax = o.GetSingle(QStringLiteral("fTheta_C_max"));
  p.setback = o.GetSingle(QStringLiteral("fDeltaTheta_NA"));
  p.humidityRequirement = o.GetInteger(QStringLiteral("iHumidityRequirement"));
  p.em = o.GetSingle(QStringLiteral("fE_m"));
  p.hNe = o.GetSingle(QStringLiteral("fh_Ne"));
  p.qIp = std::max(0.0f, o.GetSingle(QStringLiteral("fq_I_p")));
  if (residential) {
    p.annualUsageDays = 365;
    p.va = o.GetSingle(QStringLiteral("fn_nutz1"));
    p.qIfac = 0;
    p.userElectricity = o.GetSingle(QStringLiteral("fUserElectricity"));
    p.dhwDemandArea = o.GetSingle(QStringLiteral("fDHWDemand"));
    p.atb = o.GetSingle(QStringLiteral("fa_tb"));
  } else {
    p.va = o.GetSingle(QStringLiteral("fV_A"));
    p.vaGeb = std::max(0.0f, o.GetSingle(QStringLiteral("fV_A_Geb")));
    p.qIfac = std::max(0.0f, o.GetSingle(QStringLiteral("fq_I_fac")));
    p.kA = o.GetSingle(QStringLiteral("fk_A"));
    p.cA = o.GetSingle(QStringLiteral("fC_A"));
    p.roomIndex = o.GetSingle(QStringLiteral("fk_room"));
    p.ft = o.GetSingle(QStringLiteral("fF_t"));
    p.lightingFactorsGiven = true;
  }
  return p;
}

TUseProfile ReadProfile(const TKernelObject& zone, bool residential) {
  const TKernelObject& bc = zone.Sub(QStringLiteral("BoundaryCondition"));
  const QString name = bc.GetLink(QStringLiteral("refProfile"));
  if (name.isEmpty()) FailZone(zone, QStringLiteral("Der Zone ist kein Nutzungsprofil zugeordnet."));
  const TKernelObjectPtr target = bc.LinkTarget(QStringLiteral("refProfile"));
  TUseProfile p;
  if (!target || target->GetBool(QStringLiteral("bStandardProfile"))) {
    const TUseProfile* standard = FindStandardProfile(name.toStdString());
    if (!standard) FailZone(zone, QStringLiteral("Das Nutzungsprofil \"%1\" wird von diesem Rechenkern noch nicht berechnet.").arg(name));
    p = *standard;
  } else {
    p = ReadUserProfile(*target, residential);
  }
  if (bc.GetBool(QStringLiteral("bLowHeating"))) p = LowHeated(p);
  return p;
}

// Hot-water demand objects of a zone, added to the zones that cover them.
void ReadHotWater(const TKernelObject& zone, const TUseProfile& profile, double aNGF, QHash<QString, TMonthly>& covered) {
  const TKernelObject& bc = zone.Sub(QStringLiteral("BoundaryCondition"));
  for (const TKernelObjectPtr& d : bc.Children(QStringLiteral("dhw_"))) {
    const QString coveringName = d->GetLink(QStringLiteral("refCoveringZone"));
    if (coveringName.isEmpty()) FailZone(zone, QStringLiteral("Für den Trinkwarmwasserbedarf \"%1\" ist keine deckende Zone angegeben.").arg(Label(*d)));
    const TKernelObjectPtr param = d->LinkTarget(QStringLiteral("refProfile"));
    if (!param) FailZone(zone, QStringLiteral("Der Trinkwarmwasserbedarf \"%1\" hat kein Profil.").arg(Label(*d)));
    double perArea = 0, perUnit = 0;
    if (param->GetBool(QStringLiteral("bStandardProfile"))) {
      const TDHWProfile* standard = FindDHWProfile(param->Name().toStdString());
      if (!standard) FailZone(zone, QStringLiteral("Das Trinkwarmwasserprofil \"%1\" wird von diesem Rechenkern noch nicht berechnet.").arg(param->Name()));
      perArea = standard->perArea;
      perUnit = standard->perUnit;
    } else {
      perArea = param->GetSingle(QStringLiteral("fq_w_b_area"));
      perUnit = param->GetSingle(QStringLiteral("fq_w_b_use"));
    }
    const int basis = d->GetInteger(QStringLiteral("iDemandBasis"));
    TMonthly demand{};
    if (basis == 1) {
      const double area = d->GetSingle(QStringLiteral("fReferenceArea")) > 0.01 ? d->GetSingle(QStringLiteral("fReferenceArea")) : aNGF;
      demand = NonResidentialHotWaterDemand(perArea, area, profile.annualUsageDays);
    } else {
      demand = UseRelatedHotWaterDemand(perUnit, d->GetSingle(QStringLiteral("fMultiplier")), profile.annualUsageDays);
    }
    TMonthly& sum = covered[coveringName];
    for (int m = 0; m < kMonths; ++m) sum[m] += demand[m];
  }
}

// A characteristic value of a generator: its own value when entered, else the type's when set.
double CharacteristicValue(const TKernelObject& gen, const TKernelObjectPtr& type, int i) {
  const QString p = QStringLiteral("fValue%1").arg(i);
  if (gen.Kind().Property(p) && !gen.UsesStandard(p)) return gen.GetSingle(p);
  if (type && type->Kind().Property(p) && type->IsSet(p)) return type->GetSingle(p);
  return -1;
}

// Efficiencies and losses are entered in per cent or as fractions.
// A value of 0 or less counts as not given.
double Fraction(double v, double percentFrom) { return v <= 0 ? -1 : v > percentFrom ? v / 100.0 : v; }

QString CarrierOf(const TKernelObject& gen, const char* fallback) {
  const QString own = gen.Kind().Property(QStringLiteral("refEnergyCarrier")) ? gen.GetLink(QStringLiteral("refEnergyCarrier")) : QString();
  return own.isEmpty() ? QString::fromLatin1(fallback) : own;
}

// A boiler generator ("hgen1_" … "hgen27_"): W1 standby loss q_B,70, W3 part-load and W4 full-load
// efficiency, W8 rated output.
TGeneratorInput Boiler(const TKernelObject& g, int number) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  const TKernelObjectPtr type = Linked(g, "refType");
  in.kind = number == 3 || number == 18 ? genCondensingBoiler : number == 2 || number == 17 ? genLowTemperatureBoiler : genStandardBoiler;
  in.carrier = CarrierOf(g, number == 4 ? "id_WoodPellets" : "id_NaturalGas").toStdString();
  in.qP0 = Fraction(CharacteristicValue(g, type, 1), 0.2);
  in.eta30 = Fraction(CharacteristicValue(g, type, 3), 2.0);
  in.eta100 = Fraction(CharacteristicValue(g, type, 4), 2.0);
  in.nominalPower = std::max(0.0, CharacteristicValue(g, type, 8));
  in.position = g.GetInteger(QStringLiteral("iPosition"));
  in.sequence = g.GetBool(QStringLiteral("bSequence"));
  return in;
}

// An electric heat pump ("hgen8_"): heat source of the type (0 outdoor air, 1 outdoor air to room
// air, 2 ground, 3 water), the test COP from the type's performance point nearest the test point.
TGeneratorInput HeatPump(const TKernelObject& g) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  in.carrier = CarrierOf(g, "id_Electrical").toStdString();
  const TKernelObjectPtr type = Linked(g, "refType");
  const int source = type ? type->GetInteger(QStringLiteral("iHeatSourceKind")) : 0;
  in.kind = source == 2 ? genHeatPumpBrine : source == 3 ? genHeatPumpWater : genHeatPumpAir;
  in.nominalPower = g.GetSingle(QStringLiteral("fP_n")) > 0 ? g.GetSingle(QStringLiteral("fP_n")) : (type ? type->GetSingle(QStringLiteral("fP_n")) : 0.0);
  in.thetaBivalent = g.GetSingle(QStringLiteral("fTheta_biv"));
  if (g.UsesStandard(QStringLiteral("fTheta_biv"))) in.thetaBivalent = -5.0;
  in.backupHeater = g.GetBool(QStringLiteral("bBackupHeaterHeating")) || g.GetBool(QStringLiteral("bIntegratedBackupHeater"));
  // Air from inside the building instead of outdoor air: the extract air of exhaust-air heat pumps
  // (plant code 21) at room temperature, the cellar air at the temperature of the source.
  if (g.Kind().Property(QStringLiteral("bSourceOutside")) && !g.GetBool(QStringLiteral("bSourceOutside")) && in.kind == genHeatPumpAir)
    in.sourceTemperature = g.GetText(QStringLiteral("strPlantCode")) == QStringLiteral("21")
                               ? 20.0
                               : static_cast<double>(g.Sub(QStringLiteral("Source")).GetSingle(QStringLiteral("fTemperature")));
  // Bivalent with a second generator of the unit (not the integrated heater).
  in.secondGenerator = g.GetBool(QStringLiteral("bSecondGeneratorHeating")) && !in.backupHeater;
  in.bivalenceMode = g.GetInteger(QStringLiteral("iBivalenceMode"));
  if (!g.UsesStandard(QStringLiteral("fTheta_cutoff"))) in.thetaCutoff = g.GetSingle(QStringLiteral("fTheta_cutoff"));
  if (type) {
    const double testSource = HeatPumpSource(in.kind, 2.0);
    double best = 1e9;
    for (const TKernelObjectPtr& point : PerformancePoints(*type, stSingleStage)) {
      const double src = point->GetSingle(QStringLiteral("fTheta_Source")), sink = point->GetSingle(QStringLiteral("fTheta_Sink"));
      const double distance = std::fabs(src - testSource) + std::fabs(sink - 35.0);
      if (distance >= best) continue;
      best = distance;
      // Scale the point's COP to the test point with the Carnot factors.
      TGeneratorInput probe = in;
      probe.copTest = 1.0;
      in.copTest = point->GetSingle(QStringLiteral("fCOP")) / HeatPumpCOP(probe, src, sink);
    }
  }
  return in;
}

// A sorption gas heat pump ("hgen23_"): its heating points, or its hot-water point for the water.
// Without entered points (the type's standard data) there is nothing to calculate with.
TGeneratorInput SorptionHeatPump(const TKernelObject& g, bool hotWater) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  in.kind = genSorptionHeatPump;
  in.carrier = CarrierOf(g, "id_NaturalGas").toStdString();
  if (!g.UsesStandard(QStringLiteral("fP_n"))) in.nominalPower = g.GetSingle(QStringLiteral("fP_n"));
  if (const TKernelObjectPtr type = Linked(g, "refType"))
    for (const TKernelObjectPtr& p : type->Children(hotWater ? QStringLiteral("_SorptionDHWPoint") : QStringLiteral("heat_")))
      in.sorptionPoints.push_back({p->GetSingle(QStringLiteral("fTheta_VL")), p->GetSingle(QStringLiteral("fETA")),
                                   p->GetSingle(QStringLiteral("fPB")), p->GetSingle(QStringLiteral("fPS"))});
  return in;
}

// A gas-engine heat pump ("hgen15_"): an outdoor-air heat pump driven by its fuel, its map the
// entered performance points (heating: the single-stage points, else those of the first stage
// that has any; hot water: its hot-water points, else the heating ones), the entered power of the
// primary and secondary circuits as its auxiliary power. Without points (the type's standard data)
// there is nothing to calculate with.
TGeneratorInput GasEngineHeatPump(const TKernelObject& g, bool hotWater) {
  TGeneratorInput in = HeatPump(g);
  in.kind = genGasEngineHeatPump;
  in.carrier = CarrierOf(g, "id_NaturalGas").toStdString();
  in.backupHeater = false;
  in.copTest = -1;
  const TKernelObjectPtr type = Linked(g, "refType");
  if (!type) return in;
  QList<int> stages = {stSingleStage, stMultiStageOptimal, stMultiStageMax, stMultiStageMin, stCombined};
  if (hotWater) stages.prepend(stDHW);
  for (int stage : stages) {
    for (const TKernelObjectPtr& p : PerformancePoints(*type, stage))
      in.gasPoints.push_back({p->GetSingle(QStringLiteral("fTheta_Source")), p->GetSingle(QStringLiteral("fTheta_Sink")), p->GetSingle(QStringLiteral("fCOP"))});
    if (!in.gasPoints.empty()) break;
  }
  double aux = 0;
  for (const char* p : {"fP_primary", "fP_secondary"})
    if (!type->UsesStandard(QString::fromLatin1(p))) aux += std::max(0.0f, type->GetSingle(QString::fromLatin1(p)));
  in.auxFull = aux;
  return in;
}

// A CHP generator ("hgen7_", "wgen8_"): power-to-heat ratio, overall efficiency and the share κ of
// the unit's heat it produces. The fuel cell (CHP kind 4) is not calculated by this kernel.
TGeneratorInput CHP(const TKernelObject& g) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  in.kind = genCHP;
  in.carrier = CarrierOf(g, "id_NaturalGas").toStdString();
  if (!g.UsesStandard(QStringLiteral("fSigma"))) in.sigma = g.GetSingle(QStringLiteral("fSigma"));
  if (g.IsSet(QStringLiteral("feta_CHP"))) in.etaCHP = Fraction(g.GetSingle(QStringLiteral("feta_CHP")), 2.0);
  in.share = g.UsesStandard(QStringLiteral("fKappa")) ? 1.0 : g.GetSingle(QStringLiteral("fKappa"));
  // Without κ the CHP runs up to its thermal power: the entered one, or (CHP above 20 kW) the one
  // that follows from its firing power, Q_th = Q_f · η / (1 + σ), the firing power read on the
  // calorific value of the efficiency.
  if (!g.IsSet(QStringLiteral("fKappa")) || g.UsesStandard(QStringLiteral("fKappa"))) {
    const double thermal = g.UsesStandard(QStringLiteral("fValue6")) ? 0.0 : g.GetSingle(QStringLiteral("fValue6"));
    const double firing = g.GetSingle(QStringLiteral("fP_firing"));
    if (thermal > 0.0) in.nominalPower = thermal;
    else if (g.GetInteger(QStringLiteral("iCHPKind")) == 0 && firing > 0.0 && in.sigma >= 0.0 && in.etaCHP > 0.0)
      in.nominalPower = firing * in.etaCHP / (1.0 + in.sigma);
    in.limitedByPower = in.nominalPower > 0.0;
  }
  return in;
}

bool IsFuelCell(const TKernelObject& g) {
  return g.Kind().Property(QStringLiteral("iCHPKind")) && g.GetInteger(QStringLiteral("iCHPKind")) == 4;
}

// A CHP covers its share κ of the unit's heat; the other generators share the rest equally.
void ApplyCHPShares(std::vector<TGeneratorInput>& list) {
  double kappa = 0;
  int others = 0;
  for (const TGeneratorInput& g : list) {
    if (g.kind == genCHP) kappa += g.share;
    else ++others;
  }
  if (kappa <= 0.0 || others == 0) return;
  kappa = std::min(kappa, 1.0);
  for (TGeneratorInput& g : list)
    if (g.kind != genCHP) g.share = (1.0 - kappa) / others;
}

TGeneratorInput DirectGenerator(const TKernelObject& g, int kind, const char* carrier) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  in.kind = kind;
  in.carrier = CarrierOf(g, carrier).toStdString();
  return in;
}

// The generators of a unit that the balance calculates; the others are reported.
// What the heat transfers of a circuit share: its flow and return temperatures, its distribution's
// pipe system and hydraulic balancing. Read once per circuit: a circuit serving every zone has a
// transfer for each.
TTransferSetting CircuitTransferSetting(const TKernelObject& circuit) {
  TTransferSetting setting;
  setting.thetaFlow = circuit.GetSingle(QStringLiteral("fTheta_VL"));
  setting.thetaReturn = circuit.GetSingle(QStringLiteral("fTheta_RL"));
  for (const TKernelObjectPtr& d : circuit.Children(QStringLiteral("distH_"))) {
    setting.onePipe = d->GetInteger(QStringLiteral("iPipeSystem")) == 0;
    setting.hydraulicBalancing = d->GetInteger(QStringLiteral("iHydraulicBalancing"));
  }
  return setting;
}

// A heat transfer ("emisH…") from its type record and its circuit's setting: the temperature
// deviation Δθ_ce and the actuators' auxiliary energy; a kind without confirmed values is reported.
THeatTransfer ReadHeatTransfer(const TKernelObject& t, TTransferSetting setting, QStringList& errors) {
  setting.kind = QStringView(t.KindKey()).mid(5, t.KindKey().size() - 6).toInt();
  if (const TKernelObjectPtr type = Linked(t, "refType")) {
    const TKernelObject& y = *type;
    setting.control = y.GetInteger(QStringLiteral("iControlKind"));
    setting.certified = y.GetBool(QStringLiteral("bCertified"));
    setting.location = y.GetInteger(QStringLiteral("iLocation"));
    setting.onePipeNotRenovated = y.GetBool(QStringLiteral("bOnePipeNotRenovated"));
    setting.system = y.GetInteger(QStringLiteral("iSystem"));
    setting.insulation = y.GetInteger(QStringLiteral("iInsulation"));
    setting.intermittent = y.GetBool(QStringLiteral("bIntermittent"));
    setting.singleRoomControl = y.GetInteger(QStringLiteral("iSingleRoomControl"));
    setting.actuator = y.GetInteger(QStringLiteral("iActuator"));
    setting.transfers = y.GetInteger(QStringLiteral("in_Transfers"));
    setting.electricKind = y.GetInteger(QStringLiteral("iElectricHeatingKind"));
    setting.electricLocation = y.GetInteger(QStringLiteral("iKindValue"));
    setting.airHeatingKind = y.GetInteger(QStringLiteral("iHeatingKind"));
    setting.controlQuality = y.GetInteger(QStringLiteral("iControlQuality"));
  }
  const TTransferEvaluation e = EvaluateTransfer(setting);
  if (!e.available) errors << QStringLiteral("Wärmeübergabe \"%1\": %2").arg(Label(t), QString::fromStdString(e.reason));
  return {e.terms.Sum(), e.auxPerYear};
}

std::vector<TGeneratorInput> ReadHeatGenerators(const TKernelObject& unit, QStringList& errors) {
  std::vector<TGeneratorInput> list;
  for (const TKernelObjectPtr& g : unit.Children()) {
    const QString key = g->KindKey();
    if (!key.startsWith(QStringLiteral("hgen"))) continue;
    const int number = QStringView(key).mid(4, key.size() - 5).toInt();
    if (number == 1 || number == 2 || number == 3 || number == 4 || number == 17 || number == 18 || number == 27) {
      list.push_back(Boiler(*g, number));
    } else if (number == 6) {
      list.push_back(DirectGenerator(*g, genElectricDirect, "id_Electrical"));
    } else if (number == 11) {
      // District heat: the heat delivered at the transfer station is the final energy.
      list.push_back(DirectGenerator(*g, genDistrictHeat, "id_HeatPlant_Fossil"));
    } else if (number == 7 && !IsFuelCell(*g)) {
      list.push_back(CHP(*g));
    } else if (number == 8) {
      list.push_back(HeatPump(*g));
    } else if (number == 23) {
      TGeneratorInput sorption = SorptionHeatPump(*g, false);
      if (sorption.sorptionPoints.empty())
        errors << QStringLiteral("Erzeuger \"%1\": Ohne eingegebene Betriebspunkte berechnet dieser Rechenkern die Sorptions-Gaswärmepumpe nicht "
                                 "(die Standarddaten sind nicht hinterlegt).").arg(Label(*g));
      else
        list.push_back(sorption);
    } else if (number == 15) {
      TGeneratorInput engine = GasEngineHeatPump(*g, false);
      if (engine.gasPoints.empty())
        errors << QStringLiteral("Erzeuger \"%1\": Ohne eingegebene Leistungsdaten berechnet dieser Rechenkern die gasmotorische Wärmepumpe nicht "
                                 "(die Standarddaten sind nicht hinterlegt).").arg(Label(*g));
      else
        list.push_back(engine);
    } else if (number == 25) {
      // The compact exhaust-air heat pump: an air heat pump whose source is the extract air at room
      // temperature, with its integrated heater.
      TGeneratorInput hp = HeatPump(*g);
      hp.kind = genHeatPumpAir;
      hp.sourceTemperature = 20.0;
      hp.backupHeater = g->GetBool(QStringLiteral("bIntegratedBackupHeater"));
      hp.secondGenerator = !hp.backupHeater;
      list.push_back(hp);
    } else if (number == 5) {
      // The combined solar system is calculated with the hot water it heats.
    } else {
      errors << QStringLiteral("Erzeuger \"%1\": Diese Erzeugerart wird von diesem Rechenkern noch nicht berechnet.").arg(Label(*g));
    }
  }
  ApplyCHPShares(list);
  return list;
}

// The collector field of a solar generator ("wgen4_", "hgen5_") with its type and storage.
TSolarCollector SolarCollector(const TKernelObject& g) {
  TSolarCollector c;
  c.name = Label(g).toStdString();
  const TKernelObjectPtr type = Linked(g, "refType");
  if (!g.UsesStandard(QStringLiteral("fA_aperture"))) c.area = g.GetSingle(QStringLiteral("fA_aperture"));
  if (g.Kind().Property(QStringLiteral("fQ_sol_Table")) && !g.UsesStandard(QStringLiteral("fQ_sol_Table")))
    c.tabulatedYield = g.GetSingle(QStringLiteral("fQ_sol_Table"));
  auto typeValue = [&](const char* p, double def) {
    const QString name = QString::fromLatin1(p);
    return type && !type->UsesStandard(name) ? static_cast<double>(type->GetSingle(name)) : def;
  };
  // The type's values 5 to 7: zero-loss efficiency, first- and second-order loss coefficients.
  c.eta0 = typeValue("fValue5", -1);
  c.a1 = typeValue("fValue6", -1);
  c.a2 = typeValue("fValue7", 0);
  // Orientation as entered: south 0°, east −90°; the balance counts west positive as well.
  c.azimuth = g.GetSingle(QStringLiteral("fOrientation"));
  c.tilt = g.GetSingle(QStringLiteral("fTilt"));
  if (const TKernelObjectPtr st = Linked(g, "refStorage")) {
    const TKernelObjectPtr stType = Linked(*st, "refType");
    c.storageVolume = !st->UsesStandard(QStringLiteral("fV_S")) ? st->GetSingle(QStringLiteral("fV_S")) : stType ? stType->GetSingle(QStringLiteral("fV_S")) : 0.0;
  }
  if (type && !type->GetBool(QStringLiteral("bStandardSolarPump"))) {
    c.pumpPower = g.GetSingle(QStringLiteral("fP_solarpump"));
    const TKernelObject& hours = g.Sub(QStringLiteral("PumpRunningTime"));
    for (int m = 0; m < kMonths; ++m) c.pumpHours[m] = hours.Item(m);
  }
  return c;
}

// A hot-water heat pump ("wgen6_", "wgen17_"): the type's hot-water point when entered, the kind's
// standard test COP otherwise; exhaust air is taken at the room temperature, basement air at the
// temperature of the generator's second source.
TGeneratorInput HotWaterHeatPump(const TKernelObject& g) {
  TGeneratorInput in;
  in.name = g.Name().toStdString();
  in.carrier = CarrierOf(g, "id_Electrical").toStdString();
  in.backupHeater = false;
  const TKernelObjectPtr type = Linked(g, "refType");
  const int source = type ? type->GetInteger(QStringLiteral("iHeatSourceKind")) : 0;
  in.kind = source == 2 ? genHeatPumpBrine : source == 3 ? genHeatPumpWater : genHeatPumpAir;
  // An entered rated output; without one the chain sizes it.
  if (!g.UsesStandard(QStringLiteral("fP_n"))) in.nominalPower = g.GetSingle(QStringLiteral("fP_n"));
  if (g.KindKey() == QStringLiteral("wgen6_")) {
    // Up to its maximum flow temperature; a lift above it is left to the unit's other generators.
    in.hotWaterLift = true;
    in.sinkMax = g.GetSingle(QStringLiteral("fTheta_VL_max"));
  }
  if (g.KindKey() == QStringLiteral("wgen17_")) {
    in.sourceTemperature = 20.0;
    // Heats to its sink temperature; the lift above it by its integrated reheater when it has one.
    in.hotWaterLift = true;
    in.backupHeater = g.GetBool(QStringLiteral("bReheating"));
  } else if (!g.GetBool(QStringLiteral("bStandardSource"))) {
    in.sourceTemperature = g.Sub(QStringLiteral("Source")).GetInteger(QStringLiteral("iKind")) == 1
                               ? static_cast<double>(g.Sub(QStringLiteral("Source2")).GetSingle(QStringLiteral("fTemperature")))
                               : 20.0;
  }
  if (type && !type->GetBool(QStringLiteral("bStandardData"))) {
    for (const TKernelObjectPtr& point : PerformancePoints(*type, stDHW)) {
      TGeneratorInput probe = in;
      probe.copTest = 1.0;
      in.copTest = point->GetSingle(QStringLiteral("fCOP")) /
                   HeatPumpCOP(probe, point->GetSingle(QStringLiteral("fTheta_Source")), point->GetSingle(QStringLiteral("fTheta_Sink")));
      break;
    }
  }
  return in;
}

// Pipes of a distribution: entered lengths and U-values, the rest from the building geometry. The
// insulation standards of the pipe types by PipeUValue; a standard without confirmed values is
// reported.
std::vector<TPipeRun> ReadPipes(const TKernelObject& distribution, const std::vector<TPipeRun>& derived, const QStringList& kinds,
                                double netFloorArea, QStringList& errors) {
  std::vector<TPipeRun> pipes = derived;
  for (int i = 0; i < kinds.size() && i < static_cast<int>(pipes.size()); ++i) {
    for (const TKernelObjectPtr& p : distribution.Children(kinds[i])) {
      if (!p->UsesStandard(QStringLiteral("fLength"))) pipes[i].length = p->GetSingle(QStringLiteral("fLength"));
      if (!p->UsesStandard(QStringLiteral("fU"))) {
        pipes[i].uPerLength = p->GetSingle(QStringLiteral("fU"));
      } else if (const TKernelObjectPtr t = Linked(*p, "refType")) {
        const double u = PipeUValue(t->GetInteger(QStringLiteral("iInsulationStandard")), i, netFloorArea);
        if (u > 0.0)
          pipes[i].uPerLength = u;
        else
          errors << QStringLiteral("Leitung \"%1\": Der Wärmedurchgang dieser Dämmung ist nicht verfügbar (kein Wert aus bestätigter Quelle); "
                                   "bitte den U-Wert der Leitung eingeben.").arg(Label(*p));
      }
      pipes[i].inHeatedSpace = p->Sub(QStringLiteral("Location")).GetInteger(QStringLiteral("iLocation")) != 1;
    }
  }
  return pipes;
}

// η of the heat recovery of a residential ventilation unit: the entered value, else the standard
// value 0,6 or, for units with the improved standard value, 0,8.
double ResidentialHeatRecovery(const TKernelObject& unit) {
  if (!unit.GetBool(QStringLiteral("bHeatRecovery"))) return 0.0;
  if (!unit.UsesStandard(QStringLiteral("feta_HR"))) return unit.GetSingle(QStringLiteral("feta_HR"));
  return unit.GetBool(QStringLiteral("bImprovedHeatRecoveryDefault")) ? 0.8 : 0.6;
}

// Frost protection of a residential unit's heat recovery: an electric preheater when the unit has
// one; otherwise by its frost-protection mode: the supply air shut off (1), preheating by a heating
// register (3), or preheating in the ground or by solar air collectors (2), which needs nothing.
int ResidentialFrostProtection(const TKernelObject& unit) {
  if (unit.GetBool(QStringLiteral("bElectricPreheating"))) return frostElectric;
  switch (unit.GetInteger(QStringLiteral("iFrostProtection1"))) {
    case 1: return frostSupplyOff;
    case 3: return frostRegister;
    default: return frostNone;
  }
}

// An exhaust-air heat pump in the building: the compact unit (hgen25_) or an air heat pump on the
// extract air (plant code 21).
bool HasExhaustAirHeatPump(const TDIN18599Building& building) {
  for (const TKernelObjectPtr& unit : building.Children()) {
    if (!unit->KindKey().startsWith(QStringLiteral("unitH_")) && !unit->KindKey().startsWith(QStringLiteral("unitDHW_"))) continue;
    for (const TKernelObjectPtr& g : unit->Children()) {
      if (g->KindKey() == QStringLiteral("hgen25_")) return true;
      if (g->Kind().Property(QStringLiteral("bSourceOutside")) && !g->GetBool(QStringLiteral("bSourceOutside")) &&
          g->Kind().Property(QStringLiteral("strPlantCode")) && g->GetText(QStringLiteral("strPlantCode")) == QStringLiteral("21"))
        return true;
    }
  }
  return false;
}

// Fans of the unit for the zone's share of the circuit: the unit's specific power (value 1,
// W/(m³/h)) or the power of the fans below the circuit's distribution (W each, split over the zones
// by their share of the air flow: here by the zone's air-transfer share); without either, the
// standard specific fan power of the system: central when the circuit has a distribution, the
// zone's system kind, the unit's heat recovery and fan type (0 AC, 1 DC/EC).
void ResidentialFansOfZone(const TKernelObject& unit, const TKernelObject& circuit, TBuildingZone& bz, double share, bool exhaustAirHeatPump) {
  TResidentialFans& f = bz.residentialFans;
  f.present = true;
  f.unit = unit.Name().toStdString();
  f.volumeFlow += bz.zone.nMech * bz.zone.volume * share;
  f.allYear = unit.GetInteger(QStringLiteral("iOperationAllYear")) == 2;
  if (!unit.UsesStandard(QStringLiteral("fValue1"))) f.specificPower = unit.GetSingle(QStringLiteral("fValue1"));
  double power = -1;
  for (const TKernelObjectPtr& d : circuit.Children(QStringLiteral("distACH_")))
    for (const TKernelObjectPtr& fans : d->Children(QStringLiteral("pumpWLA_")))
      if (!fans->UsesStandard(QStringLiteral("fValue")))
        power = std::max(0.0, power) + fans->GetSingle(QStringLiteral("fValue")) * std::max(1, fans->GetInteger(QStringLiteral("in_Fans")));
  if (power >= 0.0) f.fanPower = std::max(0.0, f.fanPower) + power * share;
  if (f.specificPower < 0.0 && f.fanPower < 0.0) {
    const bool central = !circuit.Children(QStringLiteral("distACH_")).isEmpty();
    const bool recovery = unit.GetBool(QStringLiteral("bHeatRecovery"));
    TResidentialSystemKind kind = rskOther;
    if (bz.zone.exhaustOnly) kind = central ? rskCentralExhaust : rskOther;
    else if (!bz.zone.supplyOnly && central && exhaustAirHeatPump) kind = rskCentralExhaustHeatPump;
    else if (!bz.zone.supplyOnly && recovery) kind = central ? rskCentralBalancedRecovery : rskDecentralBalanced;
    const double spi = StandardResidentialFanPower(kind, unit.GetInteger(QStringLiteral("iFanType")) == 1);
    if (spi >= 0.0) f.specificPower = spi;
  }
}

// Air heating of a zone through the heating register of a residential ventilation unit: the heat
// transfers ("emisH8_") of the register circuits that name the unit, with the heating units that
// supply those circuits; the zone's entered share of air heating, its supply air and the unit's
// design supply-air temperature.
void ResidentialAirHeatingOfZone(const TDIN18599Building& building, const TKernelObject& unit,
                                 const std::function<int(const TKernelObjectPtr&, const TKernelObject&)>& heatingUnit,
                                 const TKernelObject& zone, TBuildingZone& bz) {
  if (!bz.airHeating.empty()) return;
  for (const TKernelObjectPtr& circuit : building.Children()) {
    if (circuit->KindKey() != QStringLiteral("_ResidentialRegisterCircuit")) continue;
    for (const TKernelObjectPtr& t : circuit->Children()) {
      const TPropertyDef* d = t->Kind().Property(QStringLiteral("refUnit"));
      if (!d || d->Type != TValueType::Link || t->GetLink(QStringLiteral("refUnit")) != unit.Name()) continue;
      const double unitShare = t->GetSingle(QStringLiteral("fUnitShare"));
      for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
        const TKernelObjectPtr hu = s.Unit.lock();
        if (hu && hu->KindKey().startsWith(QStringLiteral("unitH_")) && s.Fraction * unitShare > 0.0)
          bz.airHeating.push_back({heatingUnit(hu, *circuit), s.Fraction * unitShare});
      }
    }
  }
  if (bz.airHeating.empty()) return;
  bz.airHeatingCoverage = zone.Sub(QStringLiteral("Ventilation")).GetSingle(QStringLiteral("fAirHeatingCoverage"));
  bz.airHeatingFlow = bz.zone.nMech * bz.zone.volume;
  bz.airHeatingSupplyTemperature = unit.GetSingle(QStringLiteral("fTheta_supply_design"));
}

}  // namespace

// Design values of DIN V 18599-2 by airtightness category; category I is 1 h⁻¹ for a zone with a
// ventilation system and 2 h⁻¹ without.
double CategoryN50(int category, bool mechanical) {
  switch (category) {
    case 1: return mechanical ? 1.0 : 2.0;
    case 2: return 4.0;
    case 3: return 6.0;
    default: return 10.0;
  }
}

bool IsFloorKind(int kind) { return kind == 8 || (kind >= 10 && kind <= 13) || kind == 19; }

double CorrectionFactorOfKind(int kind, double bPrime, double rFloor) {
  switch (kind) {
    case 0: case 1: return 1.0;             // outside air
    case 2: case 3: return 0.8;             // top ceiling, walls to unheated roof space
    case 4: case 22: return 0.5;            // to unheated spaces
    // Walls and windows to an unheated sunspace, by the sunspace's glazing (DIN V 18599-2, table of
    // the temperature-correction factors): single glazing 0,8, double glazing 0,7, heat-protection
    // glazing 0,5. Sources agreeing: the Korean transcription of DIN V 18599-2 in
    // github.com/solarview/zeb, zeroLibrary/table.vb `table2_5` rows 6-8 (commit
    // bc4b04fb566f97f7b9aace3e5ee0c502414ff473), and the table "Temperaturkorrekturfaktoren F x
    // (aus DIN V 18599-2 bzw. DIN V 4108-6)" of the brochure "Kalksandstein – Wärmeschutz" V 01/2009,
    // Tafel 12 rows 7-9 (yumpu.com/de/document/view/27580207/pdf-download-kalksandstein/30).
    // The input hands over 5 for single glazing (and a sunspace without windows), 6 for double
    // glazing and 7 for triple and the other kinds of glazing.
    case 5: return 0.8;
    case 6: return 0.7;
    case 7: return 0.5;
    case 8: return HeatedBasementFloorFactor(bPrime, rFloor);  // floor of a heated basement
    case 9: return GroundCorrectionFactor(bPrime, rFloor, true);
    case 14: return 0.55;                   // to an unheated basement, with perimeter insulation
    case 15: return 0.7;                    // to an unheated basement
    case 16: return 0.9;                    // raised floor over ventilated crawl space
    default:
      if (IsFloorKind(kind)) return GroundCorrectionFactor(bPrime, rFloor, false);
      return 1.0;
  }
}

bool GroundInputDIN13370(const TDIN18599Building& building, const TKernelObject& zone, const TKernelObject& e,
                         TGroundFloorInput& in) {
  if (e.GetInteger(QStringLiteral("iBoundaryKind")) != 3) return false;
  const TKernelObject& tc = e.Sub(QStringLiteral("TemperatureCorrection"));
  if (tc.GetBool(QStringLiteral("bMethodFlag1")) || !IsFloorKind(e.GetInteger(QStringLiteral("iTemperatureCorrectionKind")))) return false;
  in.area = e.GetSingle(QStringLiteral("fA"));
  in.bPrime = tc.GetSingle(QStringLiteral("fB_strich"));
  if (in.bPrime <= 0.0) KernelFail(QStringLiteral("Bauteil \"%1\": Für die Berechnung nach DIN EN ISO 13370 fehlt B'.").arg(Label(e)));
  in.rFloor = tc.GetSingle(QStringLiteral("fR"));
  in.lambda = building.Sub(QStringLiteral("GroundProperties")).GetSingle(QStringLiteral("fLambda"));
  const TKernelObject& gd = zone.Sub(QStringLiteral("GroundData"));
  if (gd.GetSingle(QStringLiteral("fW_FloorToGround")) > 0.0) in.wallThickness = gd.GetSingle(QStringLiteral("fW_FloorToGround"));
  in.perimeter = gd.GetSingle(QStringLiteral("fP_FloorToGround"));
  if (gd.GetBool(QStringLiteral("bEdgeInsulation"))) {
    const bool vertical = gd.GetInteger(QStringLiteral("iEdgeInsulationKind")) == 2;
    in.edge = vertical ? edgeVertical : edgeHorizontal;
    in.edgeWidth = gd.GetSingle(vertical ? QStringLiteral("fD_vert") : QStringLiteral("fD_horz"));
    in.edgeThickness = gd.GetSingle(vertical ? QStringLiteral("fB_vert") : QStringLiteral("fB_horz"));
    in.edgeResistance = gd.GetSingle(vertical ? QStringLiteral("fR_vert") : QStringLiteral("fR_horz"));
  }
  return true;
}

TClimate ReadClimate(const TDIN18599Building& building) {
  const TKernelObjectPtr c = building.Climate();
  if (!c || c->Name() == kReferenceClimateId || c->GetText(QStringLiteral("strID")) == kReferenceClimateId) return ReferenceClimatePotsdam();
  if (const TClimate* region = FindClimateRegion(c->Name().toStdString())) return *region;
  const QVector<TKernelObjectPtr> rows = c->GetList(QStringLiteral("lstRadiation"));
  if (rows.isEmpty())
    KernelFail(QStringLiteral("Die Klimadaten der Klimazone \"%1\" sind in diesem Rechenkern nicht hinterlegt.").arg(c->Name()));
  TClimate climate;
  climate.id = c->GetText(QStringLiteral("strID")).toStdString();
  climate.name = c->GetText(QStringLiteral("strName")).toStdString();
  const QVector<float> t = c->GetArray(QStringLiteral("afTemperature"));
  for (int m = 0; m < kMonths; ++m) climate.thetaE[m] = t[m];
  climate.thetaEDesign = c->Sub(QStringLiteral("Design1")).GetSingle(QStringLiteral("fTemperature"));
  bool complete = true;
  std::array<bool, kRadiationRows> have{};
  for (const TKernelObjectPtr& r : rows) {
    const int index = r->GetInteger(QStringLiteral("iIndex"));
    const QVector<float> v = r->GetArray(QStringLiteral("afMonthly"));
    for (int m = 0; m < kMonths; ++m) climate.radiation[index][m] = v[m];
    have[index] = true;
  }
  if (!have[0]) KernelFail(QStringLiteral("Der Klimazone \"%1\" fehlt die Strahlung auf die Horizontale.").arg(c->Name()));
  for (bool h : have) complete = complete && h;
  if (!complete) DeriveTiltedRows(climate);
  return climate;
}

TModelInput ReadBuildingModel(const TDIN18599Building& building) {
  TModelInput out;
  TBuildingInput& in = out.input;
  in.name = building.GetText(QStringLiteral("strName")).toStdString();
  in.climate = ReadClimate(building);
  const TKernelObject& bg = building.Sub(QStringLiteral("Geometry"));
  in.geometry.length = bg.GetSingle(QStringLiteral("fL_char"));
  in.geometry.width = bg.GetSingle(QStringLiteral("fB_char"));
  in.geometry.storeyHeight = bg.GetSingle(QStringLiteral("fh_G"));
  in.geometry.storeys = std::max(1, bg.GetInteger(QStringLiteral("in_G")));

  const QVector<TKernelObjectPtr> zones = building.Zones();
  QHash<QString, int> zoneIndex;
  zoneIndex.reserve(zones.size());
  QHash<QString, TMonthly> coveredHotWater;
  bool anyResidential = false;
  double areaSum = 0, grossSum = 0;
  in.zones.reserve(zones.size());
  out.zones.reserve(zones.size());

  for (const TKernelObjectPtr& zp : zones) {
    const TKernelObject& z = *zp;
    TModelZone mz;
    mz.object = zp;
    TBuildingZone bz;
    TZoneInput& zi = bz.zone;
    zi.name = Label(z).toStdString();
    const TKernelObject& status = z.Sub(QStringLiteral("Status"));
    const TKernelObject& vent = z.Sub(QStringLiteral("Ventilation"));
    const TKernelObject& geo = z.Sub(QStringLiteral("Geometry"));
    mz.residential = vent.GetBool(QStringLiteral("bResidentialZone"));
    zi.heated = status.GetBool(QStringLiteral("bHeated"));
    zi.cooled = status.GetBool(QStringLiteral("bCooled"));
    // A standard profile says itself whether it is residential; a user profile follows the zone.
    zi.profile = ReadProfile(z, mz.residential);
    mz.residential = zi.profile.residential;
    anyResidential = anyResidential || mz.residential;

    zi.aNGF = geo.GetSingle(QStringLiteral("fA_NGF"));
    const double gross = geo.GetSingle(QStringLiteral("fV_e"));
    zi.volume = geo.GetSingle(QStringLiteral("fV"));
    if (zi.volume <= 0.0) zi.volume = gross * (geo.GetInteger(QStringLiteral("in_G")) <= 3 ? 0.76 : 0.8);
    if ((zi.heated || zi.cooled) && zi.aNGF <= 0.0) FailZone(z, QStringLiteral("Die Nettogrundfläche der Zone fehlt."));
    if ((zi.heated || zi.cooled) && zi.volume <= 0.0) FailZone(z, QStringLiteral("Das Luftvolumen der Zone fehlt."));
    areaSum += zi.aNGF;
    grossSum += gross;

    // Airtightness and mechanical ventilation.
    const int category = vent.GetInteger(QStringLiteral("iAirtightnessCategory"));
    zi.eWind = vent.GetSingle(QStringLiteral("fWind_e"));
    zi.fWind = vent.GetSingle(QStringLiteral("fWind_f"));
    const QVector<TKernelObjectPtr> domains = vent.Children(QStringLiteral("RVDomain_"));
    if (!domains.isEmpty()) {
      const TKernelObject& d = *domains.first();
      zi.mechanical = true;
      zi.nMech = d.GetSingle(QStringLiteral("fn_mech1"));
      // Without an entered air change the system delivers the hygienic air change of the use.
      if (zi.nMech <= 0.0) zi.nMech = zi.profile.va;
      const int system = d.GetInteger(QStringLiteral("iSystemType"));
      zi.exhaustOnly = system == 0;
      zi.supplyOnly = system == 3;
    } else {
      const TKernelObject& air = vent.Sub(QStringLiteral("AirHandling"));
      if (air.GetInteger(QStringLiteral("iAirConditioning")) > 0 && air.GetSingle(QStringLiteral("fn_mech")) > 0.0) {
        zi.mechanical = true;
        zi.nMech = air.GetSingle(QStringLiteral("fn_mech"));
      }
    }
    zi.n50 = category == 0 ? vent.GetSingle(QStringLiteral("fn50")) : CategoryN50(category, zi.mechanical);

    // Heat capacity and reduced operation.
    switch (z.GetInteger(QStringLiteral("iHeatCapacityMode"))) {
      case 1: zi.cWirkSpecific = 50; break;
      case 2: zi.cWirkSpecific = 90; break;
      case 3: zi.cWirkSpecific = 130; break;
      default:
        zi.cWirkSum = z.GetSingle(QStringLiteral("fC_eff_Sum"));
        if (zi.cWirkSum <= 0.0) {
          zi.cWirkSpecific = 50;
          out.warnings << QStringLiteral("Zone \"%1\": Die wirksame Wärmespeicherfähigkeit wird berechnet, es ist aber keine eingetragen; es wird 50 Wh/(m²K) angesetzt.").arg(Label(z));
        }
    }
    zi.reducedOperation = z.GetInteger(QStringLiteral("iHeatingModeNonOpTime"));

    // Thermal bridges.
    const int bridgeKind = z.GetInteger(QStringLiteral("iThermalBridgeKind"));
    zi.deltaUWB = SurchargeOfKind(bridgeKind, z);
    mz.zoneBridges = bridgeKind == 5 ? z.GetSingle(QStringLiteral("fThermalBridgeSum")) : 0.0;
    zi.psiL = mz.zoneBridges;

    zoneIndex.insert(z.Name(), static_cast<int>(in.zones.size()));
    ReadHotWater(z, zi.profile, zi.aNGF, coveredHotWater);
    in.zones.push_back(std::move(bz));
    out.zones.push_back(std::move(mz));
  }

  // Elements and windows. An element between a conditioned and an unconditioned zone belongs to the
  // balance of the conditioned zone, which the boundary names first.
  for (std::size_t zi = 0; zi < out.zones.size(); ++zi) {
    const TKernelObject& z = *out.zones[zi].object;
    for (const TKernelObjectPtr& ep : z.Children(QStringLiteral("b_"))) {
      const TKernelObject& e = *ep;
      const int kind = e.GetInteger(QStringLiteral("iBoundaryKind"));
      std::size_t target = zi;
      if (kind == 2 && !in.zones[zi].zone.heated && !in.zones[zi].zone.cooled) {
        const QString first = e.GetLink(QStringLiteral("refBoundaryZone1"));
        if (zoneIndex.contains(first)) target = static_cast<std::size_t>(zoneIndex.value(first));
      }
      TModelZone& mz = out.zones[target];
      TZoneInput& zone = in.zones[target].zone;
      const TKernelObjectPtr construction = Linked(e, "refConstruction");
      if (!construction) KernelFail(QStringLiteral("Bauteil \"%1\": Dem Bauteil ist kein Bauteilaufbau zugeordnet.").arg(Label(e)));
      TModelElement me;
      me.object = ep;
      me.adjacencyKind = kind;
      TOpaqueElement o;
      o.name = Label(e).toStdString();
      o.area = e.GetSingle(QStringLiteral("fA"));
      o.u = construction->GetSingle(QStringLiteral("fU"));
      const double absorption = e.GetSingle(QStringLiteral("fAbsorption"));
      o.absorption = absorption < 0 ? construction->GetSingle(QStringLiteral("fAbsorption")) : absorption;
      o.absorption = std::max(0.0, o.absorption);
      o.emissivity = e.GetSingle(QStringLiteral("fEmissivity"));
      o.rse = construction->GetSingle(QStringLiteral("fR_se"));
      o.orientation = e.GetInteger(QStringLiteral("iOrientation"));
      o.tilt = e.GetSingle(QStringLiteral("fTilt"));
      o.shading = e.Sub(QStringLiteral("Shading")).GetSingle(QStringLiteral("fReduction1"));
      const TKernelObject& tc = e.Sub(QStringLiteral("TemperatureCorrection"));
      const int tcKind = e.GetInteger(QStringLiteral("iTemperatureCorrectionKind"));
      double bPrime = tc.GetSingle(QStringLiteral("fB_strich"));
      const double rFloor = tc.GetSingle(QStringLiteral("fR"));
      switch (kind) {
        case 1: o.boundary = bndOutside; o.fx = CorrectionFactorOfKind(tcKind, bPrime, rFloor); break;
        case 3:
          o.boundary = bndGround;
          if (TGroundFloorInput g; GroundInputDIN13370(building, z, e, g)) {
            o.u = GroundFloor13370(g).uEquivalent;
            o.groundAfter13370 = true;
            o.fx = 1.0;
          } else {
            o.fx = CorrectionFactorOfKind(tcKind == 0 ? 10 : tcKind, bPrime, rFloor);
          }
          break;
        case 2: case 4: o.boundary = bndUnconditionedZone; o.fx = CorrectionFactorOfKind(tcKind == 0 ? 4 : tcKind, bPrime, rFloor); break;
        default: o.boundary = kind == 0 ? bndZone : bndAdiabatic; o.fx = 0.0; break;
      }
      me.fx = o.fx;
      me.u = o.u;
      me.area = o.area;
      const bool shell = o.boundary == bndOutside || o.boundary == bndGround || o.boundary == bndUnconditionedZone;
      double psi = 0, windowArea = 0;
      for (const TKernelObjectPtr& wb : e.GetList(QStringLiteral("lstLinearThermalBridges")))
        psi += wb->GetSingle(QStringLiteral("fLength")) * wb->GetSingle(QStringLiteral("fPsi"));
      if (shell) {
        me.opaqueIndex = static_cast<int>(zone.elements.size());
        zone.elements.push_back(o);
        zone.psiL += psi;
      }
      const int elementIndex = static_cast<int>(mz.elements.size());
      for (const TKernelObjectPtr& wp : ep->Children()) {
        if (!kOpeningKinds.contains(wp->KindKey())) continue;
        const TKernelObject& w = *wp;
        TModelWindow mw;
        mw.object = wp;
        mw.element = elementIndex;
        const TKernelObjectPtr type = Linked(w, "refWindowType");
        if (!type) KernelFail(QStringLiteral("Fenster \"%1\": Dem Fenster ist kein Fenstertyp zugeordnet.").arg(Label(w)));
        TWindowElement win;
        win.name = Label(w).toStdString();
        win.area = w.GetSingle(QStringLiteral("fA"));
        win.uw = type->GetSingle(QStringLiteral("fU"));
        win.gPerp = type->GetSingle(QStringLiteral("fg"));
        win.frameFactor = type->GetSingle(QStringLiteral("ff_glazing"));
        win.fw = type->GetSingle(QStringLiteral("fFactor09"));
        // F_V of the opening (its declared default is the standard's 0,9).
        win.fv = w.GetSingle(QStringLiteral("fF_v"));
        win.fx = o.fx;
        win.orientation = o.orientation;
        win.tilt = o.tilt;
        if (wp->KindKey() == QStringLiteral("_SawtoothRooflightOpening")) {
          win.orientation = w.GetInteger(QStringLiteral("iOrientation"));
          win.tilt = w.GetSingle(QStringLiteral("fTilt"));
        }
        // F_S: the element's entered reduction, else the standard's default for windows.
        win.shading = e.Sub(QStringLiteral("Shading")).IsSet(QStringLiteral("fReduction1")) ? o.shading : kDefaultWindowShading;
        windowArea += win.area;
        if (shell) {
          mw.windowIndex = static_cast<int>(zone.windows.size());
          zone.windows.push_back(win);
        }
        mz.windows.push_back(mw);
      }
      me.hWB = shell ? zone.deltaUWB * (o.area + windowArea) + psi : 0.0;
      mz.elements.push_back(me);
    }
  }

  // Hot-water demand: residential zones by their net floor area, the others by their demand objects.
  in.residential = anyResidential;
  for (std::size_t i = 0; i < in.zones.size(); ++i) {
    TBuildingZone& bz = in.zones[i];
    if (out.zones[i].residential) {
      if (bz.zone.heated) {
        double perArea = bz.zone.profile.dhwDemandArea;
        if (bz.zone.profile.dhwByDwellingArea) {
          const TKernelObject& geo = out.zones[i].object->Sub(QStringLiteral("Geometry"));
          const int dwellings = std::max(1, geo.GetInteger(QStringLiteral("iNumberOfDwellings")));
          const double perDwelling = geo.GetSingle(QStringLiteral("fA_PerDwelling")) > 0 ? geo.GetSingle(QStringLiteral("fA_PerDwelling"))
                                                                                          : bz.zone.aNGF / dwellings;
          perArea = ResidentialHotWaterDemandPerArea(perDwelling);
        }
        bz.hotWaterDemand = ResidentialHotWaterDemand(perArea, bz.zone.aNGF);
      }
    } else {
      bz.hotWaterDemand = coveredHotWater.value(out.zones[i].object->Name());
    }
  }
  in.grossVolume = bg.GetSingle(QStringLiteral("fV_e")) > 0 ? bg.GetSingle(QStringLiteral("fV_e")) : grossSum;
  if (anyResidential && in.grossVolume > 0 && in.geometry.storeyHeight > 0)
    in.aN = ReferenceAreaAN(in.grossVolume, in.geometry.storeyHeight);
  else
    in.aN = areaSum;
  if (in.geometry.length <= 0 || in.geometry.width <= 0) {
    // Without a characteristic geometry the pipes run in a square plan of the net floor area.
    const double side = std::sqrt(std::max(1.0, areaSum / in.geometry.storeys));
    in.geometry.length = in.geometry.width = side;
  }
  if (in.geometry.storeyHeight <= 0) in.geometry.storeyHeight = 3.0;
  in.geometry.netFloorArea = bg.GetSingle(QStringLiteral("fA_NGF")) > 0 ? bg.GetSingle(QStringLiteral("fA_NGF")) : areaSum;

  // Heating: transfers into the zones ("emisH…" with zone links) below space-heating circuits,
  // the circuits supplied by heat generation units.
  QHash<QString, int> unitIndex;
  auto heatingUnit = [&](const TKernelObjectPtr& unit, const TKernelObject& circuit) {
    auto it = unitIndex.find(unit->Name());
    if (it != unitIndex.end()) return it.value();
    THeatingChainInput chain;
    chain.geometry = in.geometry;
    chain.generators = ReadHeatGenerators(*unit, out.errors);
    chain.distribution.thetaFlow = circuit.GetSingle(QStringLiteral("fTheta_VL"));
    chain.distribution.thetaReturn = circuit.GetSingle(QStringLiteral("fTheta_RL"));
    if (!circuit.GetBool(QStringLiteral("bUseBuildingGeometry"))) {
      const TKernelObject& cg = circuit.Sub(QStringLiteral("Geometry"));
      chain.geometry = {cg.GetSingle(QStringLiteral("fL_char")), cg.GetSingle(QStringLiteral("fB_char")),
                        cg.GetSingle(QStringLiteral("fh_G")), std::max(1, cg.GetInteger(QStringLiteral("in_G")))};
    }
    for (const TKernelObjectPtr& d : circuit.Children(QStringLiteral("distH_"))) {
      chain.distribution.pipes = ReadPipes(*d, HeatingPipes(chain.geometry, false), {QStringLiteral("pipeHV_"), QStringLiteral("pipeHS_"), QStringLiteral("pipeHA_")},
                                           chain.geometry.NetFloorArea(), out.errors);
      for (const TKernelObjectPtr& pump : d->Children(QStringLiteral("pumpH_"))) {
        chain.distribution.pumpControl = std::clamp(pump->GetInteger(QStringLiteral("iControl")), 0, 2);
        if (!pump->UsesStandard(QStringLiteral("fP_pump"))) chain.distribution.pumpPower = pump->GetSingle(QStringLiteral("fP_pump"));
      }
    }
    for (const TKernelObjectPtr& st : unit->Children(QStringLiteral("hstor_"))) {
      chain.storage.present = true;
      const TKernelObjectPtr type = Linked(*st, "refType");
      chain.storage.volume = !st->UsesStandard(QStringLiteral("fV_S")) ? st->GetSingle(QStringLiteral("fV_S")) : type ? type->GetSingle(QStringLiteral("fV_S")) : 0.0;
      if (!st->UsesStandard(QStringLiteral("fq_B_S"))) chain.storage.standbyLoss = st->GetSingle(QStringLiteral("fq_B_S"));
      else if (type && type->GetSingle(QStringLiteral("fq_B_S")) > 0) chain.storage.standbyLoss = type->GetSingle(QStringLiteral("fq_B_S"));
      WarnOfStorageWithoutVolume(*st, chain.storage.volume, chain.storage.standbyLoss >= 0, out.warnings);
      chain.storage.inHeatedSpace = st->Sub(QStringLiteral("Location")).GetInteger(QStringLiteral("iLocation")) != 1;
    }
    const int index = static_cast<int>(in.heatingUnits.size());
    in.heatingUnits.push_back(chain);
    out.heatingUnits.push_back(unit);
    unitIndex.insert(unit->Name(), index);
    return index;
  };
  for (const TKernelObjectPtr& circuit : building.Children(QStringLiteral("circH_"))) {
    std::optional<TTransferSetting> circuitSetting;
    for (const TKernelObjectPtr& t : circuit->Children()) {
      if (!t->KindKey().startsWith(QStringLiteral("emisH"))) continue;
      if (!circuitSetting) circuitSetting = CircuitTransferSetting(*circuit);
      const THeatTransfer transfer = ReadHeatTransfer(*t, *circuitSetting, out.errors);
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0) continue;
        for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
          const TKernelObjectPtr unit = s.Unit.lock();
          if (!unit || !unit->KindKey().startsWith(QStringLiteral("unitH_"))) continue;
          in.zones[z].heating.push_back({heatingUnit(unit, *circuit), link.Share * s.Fraction, transfer});
        }
      }
    }
  }

  // Hot water: transfers "emisDHW_" with zone links below hot-water circuits, supplied by hot-water
  // units; their generators, a heating boiler or heat pump that also heats water, the storage.
  QHash<QString, int> dhwIndex;
  std::vector<TPendingStorage> withoutVolume;
  auto hotWaterUnit = [&](const TKernelObjectPtr& unit, const TKernelObject& circuit) {
    auto it = dhwIndex.find(unit->Name());
    if (it != dhwIndex.end()) return it.value();
    THotWaterChainInput chain;
    chain.geometry = in.geometry;
    int shared = -1;
    for (const TKernelObjectPtr& g : unit->Children()) {
      const QString key = g->KindKey();
      if (key == QStringLiteral("wgen1_")) {
        const TKernelObjectPtr boiler = Linked(*g, "refHeatingGenerator");
        if (!boiler) {
          out.errors << QStringLiteral("Erzeuger \"%1\": Der Trinkwarmwasser-Erzeugung ist kein Heizkessel zugeordnet.").arg(Label(*g));
          continue;
        }
        chain.generators.push_back(Boiler(*boiler, QStringView(boiler->KindKey()).mid(4, boiler->KindKey().size() - 5).toInt()));
        if (const TKernelObjectPtr hu = boiler->Owner()) shared = unitIndex.value(hu->Name(), -1);
      } else if (key == QStringLiteral("wgen2_")) {
        TGeneratorInput e;
        e.name = g->Name().toStdString();
        e.kind = genElectricDirect;
        e.carrier = CarrierOf(*g, "id_Electrical").toStdString();
        if (const TKernelObjectPtr type = Linked(*g, "refType")) e.electronicControl = type->GetInteger(QStringLiteral("iControl")) == 1;
        chain.generators.push_back(e);
      } else if (key == QStringLiteral("wgen4_")) {
        chain.solar.push_back(SolarCollector(*g));
      } else if (key == QStringLiteral("wgen8_")) {
        chain.generators.push_back(CHP(*g));
      } else if (key == QStringLiteral("wgen9_")) {
        chain.generators.push_back(DirectGenerator(*g, genDistrictHeat, "id_HeatPlant_Fossil"));
      } else if (key == QStringLiteral("wgen6_") || key == QStringLiteral("wgen17_")) {
        chain.generators.push_back(HotWaterHeatPump(*g));
      } else if (key == QStringLiteral("wgen18_")) {
        // A fresh-water station takes its heat from a heating circuit: the generators of the
        // heating unit that supplies it.
        const QString circuitName = g->GetLink(QStringLiteral("refHeatingCircuit"));
        bool found = false;
        for (const TSupplyRelation& s : building.SuppliesOf(circuitName)) {
          const TKernelObjectPtr hu = s.Unit.lock();
          if (!hu || found) continue;
          QStringList ignored;
          for (TGeneratorInput gi : ReadHeatGenerators(*hu, ignored)) chain.generators.push_back(gi);
          shared = unitIndex.value(hu->Name(), -1);
          found = true;
        }
        if (!found) out.errors << QStringLiteral("Erzeuger \"%1\": Der Frischwasserstation ist keine Heizungs-Erzeugungseinheit zugeordnet.").arg(Label(*g));
      } else if (key == QStringLiteral("wgen5_")) {
        TGeneratorInput b;
        b.name = g->Name().toStdString();
        b.kind = genLowTemperatureBoiler;
        b.carrier = CarrierOf(*g, "id_NaturalGas").toStdString();
        if (!g->UsesStandard(QStringLiteral("feta_n"))) b.eta100 = b.eta30 = Fraction(g->GetSingle(QStringLiteral("feta_n")), 2.0);
        if (!g->UsesStandard(QStringLiteral("fq_B_70"))) b.qP0 = Fraction(g->GetSingle(QStringLiteral("fq_B_70")), 0.2);
        if (!g->UsesStandard(QStringLiteral("fQ_n"))) b.nominalPower = g->GetSingle(QStringLiteral("fQ_n"));
        chain.generators.push_back(b);
      } else if (key.startsWith(QStringLiteral("wgen")) && !key.contains(QStringLiteral("Type"))) {
        out.errors << QStringLiteral("Erzeuger \"%1\": Diese Erzeugerart wird von diesem Rechenkern noch nicht berechnet.").arg(Label(*g));
      }
    }
    // Heat pumps and CHP of the heating units that also heat water in this unit; the combined
    // solar system of a heating unit heats the water of its hot-water unit.
    for (const TKernelObjectPtr& hu : building.Children(QStringLiteral("unitH_"))) {
      for (const TKernelObjectPtr& g : hu->Children(QStringLiteral("hgen8_")))
        if (g->GetLink(QStringLiteral("refDHWUnit")) == unit->Name()) {
          // For the water the heat pump's hot-water switches hold: its heater or a second generator.
          TGeneratorInput hp = HeatPump(*g);
          hp.backupHeater = g->GetBool(QStringLiteral("bBackupHeaterDHW"));
          hp.secondGenerator = g->GetBool(QStringLiteral("bSecondGeneratorDHW")) && !hp.backupHeater;
          chain.generators.push_back(hp);
          shared = unitIndex.value(hu->Name(), -1);
        }
      for (const TKernelObjectPtr& g : hu->Children(QStringLiteral("hgen15_")))
        if (g->GetLink(QStringLiteral("refDHWUnit")) == unit->Name()) {
          TGeneratorInput engine = GasEngineHeatPump(*g, true);
          engine.secondGenerator = g->GetBool(QStringLiteral("bSecondGeneratorDHW"));
          if (engine.gasPoints.empty())
            out.errors << QStringLiteral("Erzeuger \"%1\": Ohne eingegebene Leistungsdaten berechnet dieser Rechenkern die gasmotorische Wärmepumpe nicht "
                                         "(die Standarddaten sind nicht hinterlegt).").arg(Label(*g));
          else
            chain.generators.push_back(engine);
          shared = unitIndex.value(hu->Name(), -1);
        }
      for (const TKernelObjectPtr& g : hu->Children(QStringLiteral("hgen23_")))
        if (g->GetLink(QStringLiteral("refDHWUnit")) == unit->Name()) {
          TGeneratorInput sorption = SorptionHeatPump(*g, true);
          if (sorption.sorptionPoints.empty())
            out.errors << QStringLiteral("Erzeuger \"%1\": Ohne eingegebene Betriebspunkte berechnet dieser Rechenkern die Sorptions-Gaswärmepumpe nicht "
                                         "(die Standarddaten sind nicht hinterlegt).").arg(Label(*g));
          else
            chain.generators.push_back(sorption);
          shared = unitIndex.value(hu->Name(), -1);
        }
      for (const TKernelObjectPtr& g : hu->Children(QStringLiteral("hgen7_")))
        if (g->GetLink(QStringLiteral("refDHWUnit")) == unit->Name() && !IsFuelCell(*g)) {
          chain.generators.push_back(CHP(*g));
          shared = unitIndex.value(hu->Name(), -1);
        }
      for (const TKernelObjectPtr& g : hu->Children(QStringLiteral("hgen5_")))
        if (g->GetLink(QStringLiteral("refDHWUnit")) == unit->Name()) {
          TSolarCollector c = SolarCollector(*g);
          // The heating support goes to the heating unit when it supplies a heating circuit.
          c.heatingUnit = unitIndex.value(hu->Name(), -1);
          chain.solar.push_back(c);
          if (c.heatingUnit < 0)
            out.warnings << QStringLiteral("Solaranlage \"%1\": Die Heizungsunterstützung wird nicht berechnet, da die Erzeugungseinheit keinen Heizkreis versorgt; der Ertrag für die Trinkwassererwärmung ist berücksichtigt.").arg(Label(*g));
        }
    }
    ApplyCHPShares(chain.generators);
    TPendingStorage pending;
    for (const TKernelObjectPtr& st : unit->Children(QStringLiteral("wstor_"))) {
      const TKernelObjectPtr type = Linked(*st, "refType");
      chain.storagePresent = true;
      chain.storageVolume = !st->UsesStandard(QStringLiteral("fV_S")) ? st->GetSingle(QStringLiteral("fV_S")) : type ? type->GetSingle(QStringLiteral("fV_S")) : chain.storageVolume;
      if (!st->UsesStandard(QStringLiteral("fq_B_S"))) chain.storageStandbyLoss = st->GetSingle(QStringLiteral("fq_B_S"));
      else if (type && type->GetSingle(QStringLiteral("fq_B_S")) > 0) chain.storageStandbyLoss = type->GetSingle(QStringLiteral("fq_B_S"));
      pending = {-1, st, type ? type->GetInteger(QStringLiteral("iKindCode")) : 0};
      chain.storageInHeatedSpace = st->Sub(QStringLiteral("Location")).GetInteger(QStringLiteral("iLocation")) != 1;
    }
    if (unit->Children(QStringLiteral("wstor_")).isEmpty()) chain.storagePresent = false;
    for (const TBuildingZone& bz : in.zones)
      if (bz.zone.profile.name == "w02_ResidentialBuilding_MFH") chain.apartmentBuilding = true;
    chain.circulation = false;
    if (!circuit.GetBool(QStringLiteral("bUseBuildingGeometry"))) {
      const TKernelObject& cg = circuit.Sub(QStringLiteral("Geometry"));
      chain.geometry = {cg.GetSingle(QStringLiteral("fL_char")), cg.GetSingle(QStringLiteral("fB_char")),
                        cg.GetSingle(QStringLiteral("fh_G")), std::max(1, cg.GetInteger(QStringLiteral("in_G"))),
                        cg.GetSingle(QStringLiteral("fA_NGF"))};
    }
    for (const TKernelObjectPtr& d : circuit.Children(QStringLiteral("distDHW_"))) {
      const QVector<TKernelObjectPtr> pumps = d->Children(QStringLiteral("pumpDHW_"));
      chain.circulation = !pumps.isEmpty();
      chain.decentral = d->GetInteger(QStringLiteral("iCentral")) == 1;
      chain.usageGroup = d->GetInteger(QStringLiteral("iUsageGroup"));
      // The circulation's daily running time when the user entered one, else the standard time.
      if (!d->UsesStandard(QStringLiteral("fRunningTime"))) chain.circulationHours = d->GetSingle(QStringLiteral("fRunningTime"));
      for (const TKernelObjectPtr& pump : pumps) {
        chain.circulationPump.controlled = pump->GetInteger(QStringLiteral("iControl")) == 1;
        if (!pump->UsesStandard(QStringLiteral("fP_pump"))) chain.circulationPump.power = pump->GetSingle(QStringLiteral("fP_pump"));
        if (!pump->UsesStandard(QStringLiteral("fDeltaP"))) chain.circulationPump.waterHeaterPressure = pump->GetSingle(QStringLiteral("fDeltaP"));
        if (!pump->UsesStandard(QStringLiteral("fL_max"))) chain.circulationPump.maxPipeLength = pump->GetSingle(QStringLiteral("fL_max"));
      }
      // Level-type networks have no standard lengths here: like decentral circuits they take the lengths
      // from the characteristic dimensions.
      const bool fromDimensions = chain.decentral || d->GetInteger(QStringLiteral("iNetworkType")) != 0;
      chain.pipes = ReadPipes(*d, HotWaterPipes(chain.geometry, chain.circulation, false, chain.usageGroup, fromDimensions),
                              {QStringLiteral("pipeDHWV_"), QStringLiteral("pipeDHWS_"), QStringLiteral("pipeDHWA_")}, chain.geometry.NetFloorArea(),
                              out.errors);
    }
    const int index = static_cast<int>(in.hotWaterUnits.size());
    if (pending.storage && chain.storageVolume <= 0.0 && chain.storageStandbyLoss < 0) {
      pending.unit = index;
      withoutVolume.push_back(pending);
    }
    in.hotWaterUnits.push_back(chain);
    in.hotWaterSharesHeatingUnit.push_back(shared);
    out.hotWaterUnits.push_back(unit);
    dhwIndex.insert(unit->Name(), index);
    return index;
  };
  for (const TKernelObjectPtr& circuit : building.Children(QStringLiteral("circDHW_"))) {
    for (const TKernelObjectPtr& t : circuit->Children(QStringLiteral("emisDHW_"))) {
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0) continue;
        for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
          const TKernelObjectPtr unit = s.Unit.lock();
          if (!unit || !unit->KindKey().startsWith(QStringLiteral("unitDHW_"))) continue;
          in.zones[z].hotWater.push_back({hotWaterUnit(unit, *circuit), link.Share * s.Fraction});
        }
      }
    }
  }

  StandardVolumesOfStorages(withoutVolume, in, out.warnings);

  const bool exhaustAirHeatPump = HasExhaustAirHeatPump(building);
  // Heat recovery of the ventilation units that supply the zones' air transfers ("emisACH_"
  // below air circuits): the unit's η when it recovers heat (residential units with the switch,
  // air-handling units with a heat-recovery kind).
  for (const TKernelObjectPtr& circuit : building.Children()) {
    if (!circuit->KindKey().startsWith(QStringLiteral("circACH")) && circuit->KindKey() != QStringLiteral("_ResidentialWarmAirCircuit")) continue;
    for (const TKernelObjectPtr& t : circuit->Children()) {
      if (!t->Kind().Prefix.startsWith(QStringLiteral("emisACH"))) continue;
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0 || !in.zones[z].zone.mechanical) continue;
        for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
          const TKernelObjectPtr unit = s.Unit.lock();
          if (!unit) continue;
          double eta = 0;
          if (unit->KindKey() == QStringLiteral("_ResidentialVentilationUnit"))
            eta = ResidentialHeatRecovery(*unit);
          else if (unit->KindKey() == QStringLiteral("unitAC_"))
            eta = unit->GetInteger(QStringLiteral("iHeatRecoveryKind")) > 0 ? unit->GetSingle(QStringLiteral("feta_HR")) : 0.0;
          in.zones[z].zone.heatRecovery = std::max(in.zones[z].zone.heatRecovery, eta);
          if (unit->KindKey() == QStringLiteral("_ResidentialVentilationUnit")) {
            if (eta > 0.0) {
              in.zones[z].zone.frostProtection = ResidentialFrostProtection(*unit);
              in.zones[z].zone.thetaFrost = unit->GetSingle(QStringLiteral("fTheta_frost"));
            }
            ResidentialFansOfZone(*unit, *circuit, in.zones[z], link.Share, exhaustAirHeatPump);
            ResidentialAirHeatingOfZone(building, *unit, heatingUnit, *out.zones[z].object, in.zones[z]);
          }
        }
      }
    }
  }

  ReadElectricServices(building, out, zoneIndex, heatingUnit);

  // What the services leave uncovered is reported; the net energy is calculated all the same.
  for (std::size_t i = 0; i < in.zones.size(); ++i) {
    TBuildingZone& bz = in.zones[i];
    const QString label = Label(*out.zones[i].object);
    if (bz.zone.heated && bz.heating.empty() && bz.airHeating.empty())
      out.errors << QStringLiteral("Zone \"%1\": Die Beheizung der Zone ist keiner Erzeugungseinheit zugeordnet.").arg(label);
    if (Sum(bz.hotWaterDemand) > 0.0 && bz.hotWater.empty())
      out.errors << QStringLiteral("Zone \"%1\": Der Trinkwarmwasserbedarf der Zone ist keiner Erzeugungseinheit zugeordnet.").arg(label);
  }
  for (std::size_t u = 0; u < in.heatingUnits.size(); ++u)
    if (in.heatingUnits[u].generators.empty())
      out.errors << QStringLiteral("Erzeugungseinheit \"%1\": Der Einheit ist kein berechenbarer Wärmeerzeuger zugeordnet.").arg(Label(*out.heatingUnits[u]));
  for (std::size_t u = 0; u < in.hotWaterUnits.size(); ++u)
    if (in.hotWaterUnits[u].generators.empty())
      out.errors << QStringLiteral("Erzeugungseinheit \"%1\": Der Einheit ist kein berechenbarer Trinkwarmwasser-Erzeuger zugeordnet.").arg(Label(*out.hotWaterUnits[u]));
  return out;
}

}  // namespace kernel::core
