// The calculation step of the reference runs: every variant through the calculation driver, as
// the project window runs it, with the project's own services, and one stand-in: the element-type
// table of the library ("Typ.adb") with the three types the fixtures use.
#include "ReferenceRuns.h"

#include "BerechneteFixture.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

#include "base/ScopeGuard.h"
#include "calc/componenttables/PrjBauteilTabellen.h"
#include "calc/driver/CalcDriver.h"
#include "calc/proofs/NachweisAuswertung.h"
#include "calc/technik/TechnikModell.h"
#include "components/physics/Baustoff.h"
#include "kernel/Kernel.h"
#include "shared/KernelObjects.h"
#include "shared/MessageOutput.h"

bool ReferenceCalculationAvailable() { return true; }

namespace {

using berechnetefixture::TKernel;
using TReferenceHost = berechnetefixture::THost;

// One calculation set-up as the project window has it: kernel, stores, host and driver; with
// `proofs` the requirement evaluation takes its steps as in the program.
struct TReferenceCalculation {
  TMessageLines lines;
  TKernel kernel;
  TBTRechnungen rechnungen;
  TCalcStores stores;
  TReferenceHost host;
  TCalcSteps steps;
  TTechnikModell technik;
  std::unique_ptr<TNachweisAuswertung> proofs;
  std::unique_ptr<TCalcDriver> driver;

  TReferenceCalculation(TReferenceProject& project, bool withProofs)
      : host(project.Slots, rechnungen), technik(project.Daten, project.Slots, stores) {
    SetMessageTarget(&lines);
    KernelErrorFlag = false;
    if (withProofs) {
      proofs = std::make_unique<TNachweisAuswertung>(project.Daten, stores,
                                                     [&project]() -> TMemTable& { return project.Tables.ProjektTabelle; });
      proofs->SetzeIn(steps);
    }
    // The services the project holds, built as the program builds them.
    technik.Varianten = &project.Tables.VariantenTabelle;
    technik.PTabellen = &project.Tables;
    steps.CalcProjektTechnik = technik.Step();
    driver = std::make_unique<TCalcDriver>(
        TCalcContext{project.Daten, project.Tables, project.Slots, rechnungen, stores, host, steps, kernel.objects});
  }
  ~TReferenceCalculation() { SetMessageTarget(nullptr); }

  // As the window runs a variant: its components first, then the variant; throws with the
  // message lines when it is not calculated.
  void Run(int V, const QString& name) {
    lines.lines.clear();
    host.CalcBauteile(V);
    driver->CalcProjekt(V, calcAll);
    if (stores.VarIsDirty[V] || !stores.m_Building[V] || lines.lines.join(QLatin1Char('\n')).contains(QStringLiteral("FEHLER")))
      throw std::runtime_error(QStringLiteral("variant %1 (%2) was not calculated:\n%3").arg(V).arg(name, lines.lines.join(QLatin1Char('\n'))).toStdString());
  }
};

}  // namespace

TReferenceResults CalculateReferenceRun(TReferenceProject& project) {
  TReferenceCalculation calc(project, false);
  TReferenceResults out;
  for (const auto& [V, name] : project.Variants()) {
    calc.Run(V, name);
    const TReferenceResults values = ReadKeyResults(*calc.stores.m_Building[V], V, name);
    out.insert(out.end(), values.begin(), values.end());
  }
  return out;
}

TProofRun CalculateProofRun(TReferenceProject& project, int variant) {
  TReferenceCalculation calc(project, true);
  calc.Run(variant, QStringLiteral("Variante %1").arg(variant));
  TProofRun r;
  r.common = calc.stores.PCommonDaten[variant];
  r.building = calc.stores.m_Building[variant];
  r.reference = calc.stores.m_RefBuilding[variant];
  r.lines = calc.lines.lines;
  return r;
}
