// The 10-zone office fixture through the calculation driver in GEG 2020, 2023 and 2024: the
// reference building's lighting, air handling and cooling per zone, the allowed primary energy,
// the mean U-values and the verdict.

#include <gtest/gtest.h>

#include "ReferenceRuns.h"
#include "TestSupport.h"
#include "kernel/Kernel.h"
#include "shared/Enums.h"

namespace {

// Hand check of the reference of the single offices (use 1, 420 m²): table method, direct/
// indirect, rod-shaped fluorescent lamps with electronic ballast (k_L 1), room index 0,9:
//   p_j = 0,049 W/(m²lx) · 500 lx · k_A 0,84 · 1 = 20,58 W/m²
//   manual presence: F_Prä = 1 − C_A 0,3 · 0,5 = 0,85; F_t 0,7; t_Tag + t_Nacht = 2 543 + 207 h
//   W_l = 0,7 · 20,58 · 420 · 2 750 · 0,85 / 1000 = 14 143,1 kWh/a (no daylight reduction, F_TL = 1)
// and of the meeting room's air handling (use 4, 120 m², 15 m³/(hm²) outdoor air, 13 h on 250 days):
//   W_fan = (1,5 + 1,0) kW/(m³/s) · 1 800 m³/h / 3 600 · 3 250 h = 4 062,5 kWh/a.
// Cooling by the reference's air-cooled multi-stage chiller, EER 2,8 at 6 °C; PLV_AV of kind (B)
// weighted by the cold: the open-plan office's room cooling 4 271,07 kWh (Table A.2, 1,43), the
// meeting room's air handling with heat recovery (A.2, 1,48) and the canteen's (a restaurant use,
// A.9, 1,49). Both are cooled by air only, so their coils also deliver what their balance leaves
// of the room's need; the open-plan office Q_C,f = Q_C,room / (2,8 · PLV_AV). The cold figures
// are the reference's balance with its floors on the ground at the reference U-value's own
// resistance (R 1/0,35 − R_si − R_se): 1 004,92 kWh/a for the open-plan office (1 056,33 when the
// reference floor took the office's own resistance).
struct TZoneCase {
  const char* zone;
  double lighting, fans, roomCooling, coilCooling;
};
constexpr TZoneCase kZones[] = {
    {"Einzelbüros", 14143.09, 0, 0, 0},       {"Gruppenbüros", 11154.64, 0, 0, 0},   {"Großraumbüro", 18912.71, 0, 1004.917, 0},
    {"Besprechung", 3141.889, 4062.5, 0, 84.4965}, {"Kantine", 3654.0, 9000.0, 0, 254.006}, {"Bibliothek", 2280.960, 0, 0, 0},
    {"WC und Sanitär", 380.4075, 0, 0, 0},     {"Werkstatt", 1439.684, 0, 0, 0},      {"Verkehrsflächen", 1049.400, 0, 0, 0},
    {"Archiv und Lager", 403.920, 0, 0, 0},
};

double Near(double expected) { return std::max(0.01, std::abs(expected) * 1e-5); }

}  // namespace

TEST(OfficeReference, ReferenceServicesAllowedPrimaryEnergyAndVerdictInEveryEdition) {
  struct TLawCase {
    int gegMode;
    double factor;
  } const laws[] = {{3, 0.75}, {4, 0.55}, {5, 0.55}};
  for (const TLawCase& law : laws) {
    SCOPED_TRACE(law.gegMode);
    TReferenceProject project(FixturePath(QStringLiteral("projects/buero-10-zonen.prj")));
    project.Tables.ProjektTabelle.Edit();
    project.Tables.ProjektTabelle.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeGEG);
    project.Tables.ProjektTabelle.Post();
    project.Daten.Optionen.GEGMode = law.gegMode;
    const TProofRun run = CalculateProofRun(project, 0);
    ASSERT_TRUE(run.building && run.reference) << run.lines.join("\n").toStdString();
    // The office has no hot-water demand and no hot-water transfers: no zone is warned of one.
    for (const QString& line : run.lines) EXPECT_FALSE(line.contains(QStringLiteral("keinen Bedarf für TW"))) << line.toStdString();
    {
      const kernel::TDIN18599Building& ref = *run.reference;
      for (const TZoneCase& z : kZones) {
        SCOPED_TRACE(z.zone);
        kernel::TKernelObjectPtr zone;
        for (const auto& candidate : ref.Zones())
          if (candidate->Description() == QString::fromUtf8(z.zone)) zone = candidate;
        ASSERT_TRUE(zone);
        const kernel::TKernelObject& r = zone->Sub("Results");
        EXPECT_NEAR(r.GetSingle("fL"), z.lighting, Near(z.lighting));
        EXPECT_NEAR(r.GetSingle("fR_aux"), z.fans, Near(z.fans));
        EXPECT_NEAR(zone->Sub("K1").GetSingle("ff"), z.roomCooling, Near(z.roomCooling));
        EXPECT_NEAR(zone->Sub("K2").GetSingle("ff"), z.coilCooling, Near(z.coilCooling));
      }
      // Q_p of the reference, less half the primary energy of the open-plan office's cooling
      // (use 3): 0,5 · 1 004,917 kWh · 1,8 = 904,425 kWh/a.
      const kernel::TKernelObject& n = run.building->Sub("GEGResults").Sub("NonResidential");
      const double qpRef = ref.Sub("Results").GetSingle("fQ_p") - 904.425;
      EXPECT_NEAR(n.GetSingle("fQ_p_Ref_CoolingUncounted"), 904.425, 0.01);
      EXPECT_NEAR(n.GetSingle("fQ_p_Ref"), qpRef, Near(qpRef));
      EXPECT_NEAR(qpRef, 277511.1, 0.5);
      EXPECT_TRUE(n.GetBool("bQpAvailable")) << n.GetText("strNotAvailable").toStdString();
      EXPECT_NEAR(n.GetSingle("fQ_p_max"), law.factor * qpRef, Near(qpRef));
      EXPECT_TRUE(n.GetText("strReferenceStandIns").contains("F_TL = 1"));
      // The mean U-values of the warm zones (opaque, windows) and of the zones at 12 to < 19 °C.
      const QVector<float> mean = n.GetArray("afMeanU");
      EXPECT_NEAR(mean[0], 0.135091, 1e-5);
      EXPECT_NEAR(mean[1], 0.9, 1e-6);
      EXPECT_NEAR(mean[4], 0.145282, 1e-5);
      EXPECT_NEAR(mean[5], 0.9, 1e-6);
      EXPECT_TRUE(n.GetBool("bMeanUProofOK"));

      // The verdict as the outputs read it: Q_p 227 295 kWh/a exceeds the allowed value in every
      // edition (208 133 in GEG 2020, 152 631 in 2023 and 2024).
      const TPCommonDaten& c = run.common;
      EXPECT_TRUE(c.zulQpVerfuegbar) << c.zulQpGrund.toStdString();
      EXPECT_NEAR(c.zulQp, law.factor * qpRef, Near(qpRef));
      EXPECT_NEAR(c.Ref_Qp, qpRef, Near(qpRef));  // as the proof counts it, so savings and allowed value agree
      EXPECT_NEAR(c.Qp, 227295.0, 0.5);
      EXPECT_TRUE(c.NachweisMeanU);
      EXPECT_FALSE(c.NachweisGEG);
    }
  }
}
