// The calculation step of the reference runs: every variant through the calculation driver, as
// the project window runs it, with the project's own services, and one stand-in: the element-type
// table of the library ("Typ.adb") with the three types the fixtures use.
#include "ReferenceRuns.h"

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

struct TLines : IMessageTarget {
  QStringList lines;
  void ShowPanel() override {}
  void AppendLine(const QString& line, const QColor&) override { lines << line; }
  void Clear() override {}
  void Terminate(const QString& text) override { lines << text; }
};

// Kernel warnings and errors as message lines, as the program's event sink writes them.
struct TKernelLines : kernel::IKernelEventSink {
  void Invoke(int dispId, const kernel::TKernelEventArg& arg) override {
    if (dispId == kernel::dispError) KernelErrorFlag = true;
    MOut(dispId == kernel::dispError ? mmError : mmWarning, arg.Text);
  }
};

// Fixture constructions carry their U-value; no layer refers to a material.
struct TNoMaterials : IBaustoffQuelle {
  bool LocateBSTGUID(const QString&, TBaustoffZeile&) const override { return false; }
};

class TReferenceHost : public ICalcHost {
public:
  TReferenceHost(TProjektTabellenSlots& tableSlots, TBTRechnungen& rechnungen) : slots_(tableSlots), rechnungen_(rechnungen) {
    types_.AddFieldDef(TMemFieldDef(QStringLiteral("Nr."), ftInteger));
    types_.AddFieldDef(TMemFieldDef(QStringLiteral("Bauteiltyp"), ftString, 60));
    types_.AddFieldDef(TMemFieldDef(QStringLiteral("EnEV09Type"), ftInteger));
    types_.CreateTable();
    const struct {
      int nr;
      const char* name;
      int enev;
    } types[] = {{1, "Außenwand", 1}, {4, "Dach gegen Außenluft", 3}, {19, "Bodenplatte ohne Keller", 2}};  // as resources/Typ.adb
    for (const auto& t : types) {
      types_.Append();
      types_.FieldByName(QStringLiteral("Nr.")).SetAsInteger(t.nr);
      types_.FieldByName(QStringLiteral("Bauteiltyp")).SetAsString(QString::fromUtf8(t.name));
      types_.FieldByName(QStringLiteral("EnEV09Type")).SetAsInteger(t.enev);
      types_.Post();
    }
  }
  void CalcBauteile(int V) override {
    TBauteilKontext kontext;
    kontext.Baustoffe = &materials_;
    ::CalcBauteile(rechnungen_.Slot(V), BauteilTabellen(*slots_.PrjTabellen.at(V)), kontext);
  }
  TMemTable* BauteilTypTabelle() const override { return &types_; }

private:
  TProjektTabellenSlots& slots_;
  TBTRechnungen& rechnungen_;
  TNoMaterials materials_;
  mutable TMemTable types_{QStringLiteral("BauteilTypTabelle")};
};

struct TKernel {
  TKernelObjects objects;
  TKernelLines sink;
  TKernel() {
    using namespace kernel;
    objects.m_KernelNavigator = std::make_shared<TKernelNavigator>();
    objects.m_KernelNavigator->Connect();
    objects.m_EventHandling = objects.m_KernelNavigator->GetEventHandling();
    objects.m_KernelNavigator2018 = std::make_shared<TKernelNavigator2018>();
    objects.m_KernelNavigator2024 = std::make_shared<TKernelNavigator2024>();
    objects.m_GEG20 = std::make_shared<TKernelGEG20>();
    objects.m_GEG23 = std::make_shared<TKernelGEG23>();
    objects.m_GEG24 = std::make_shared<TKernelGEG24>();
    for (TKernelRuleSet* r : std::initializer_list<TKernelRuleSet*>{objects.m_KernelNavigator2018.get(), objects.m_KernelNavigator2024.get(),
                                                                    objects.m_GEG20.get(), objects.m_GEG23.get(), objects.m_GEG24.get()}) {
      r->Connect();
      r->ReplaceEventHandler(objects.m_EventHandling);
    }
    objects.m_ConnectionToken = objects.m_EventHandling->Connect(&sink);
  }
  ~TKernel() { objects.m_EventHandling->Disconnect(objects.m_ConnectionToken); }
};

// One calculation set-up as the project window has it: kernel, stores, host and driver; with
// `proofs` the requirement evaluation takes its steps as in the program.
struct TReferenceCalculation {
  TLines lines;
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
