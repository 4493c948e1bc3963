// The chapters of the report layer behind the entries of the chapter writers: each gets its
// context from the report run (the document, the project, the bound tables, the results).

#include "report/body/ChapterWriters.h"

#include <algorithm>

#include "calc/driver/CalcStores.h"
#include "components/library/Datenmodul.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/Bauteilnachweis.h"
#include "report/chapters/ErneuerbareWaerme.h"
#include "report/chapters/Heizlast.h"
#include "report/chapters/KapitelKontext.h"
#include "report/chapters/RegenerativerStrom.h"
#include "report/chapters/SommerRaeume.h"
#include "report/chapters/TabellenKapitel.h"
#include "report/chapters/Wirtschaft.h"
#include "report/run/Ausgabe.h"

namespace {

constexpr int kStromNetz = 10;  // carrier "Strom (netzbezogen)"

bool ValidSlot(int V) { return V >= 0 && V < TCalcStores::kSlots; }

TKapitelKontext Kontext(TAusgabe& A, int V) {
  TProjektZustand& z = A.Zustand();
  TKapitelKontext k(A, z.PTabellen, z.Slots, z.Daten, A.Stores());
  k.KDat = &A.KDat;
  k.UsedBaustoffe = z.BauteilKontext.UsedBaustoffe;
  k.Baustoffe = z.BauteilKontext.Baustoffe;
  if (Data) k.BTNachweisLookup = &Data->BTNachweisLookup;
  k.ETRName = [&A](int nr) { return A.Carriers.Name[size_t(std::clamp(nr, 0, 22))]; };
  if (ValidSlot(V)) {
    const float fp = A.Stores().CarrierFactors[size_t(V)].fp[kStromNetz];
    if (fp > 0) k.PrimaryEnergyFactorElectricity = fp;
  }
  return k;
}

template <typename F>
TChapterWriter Chapter(F f) {
  return [f](TAusgabe& A, int V, int id) {
    TKapitelKontext k = Kontext(A, V);
    f(k, V, id);
  };
}

}  // namespace

void InstallReportLayerChapters(TChapterWriters& w) {
  w.WriteEconomicsBasis = Chapter([](TKapitelKontext& k, int V, int id) { WriteEconomicsBasis(k, V, id); });
  w.WriteClimateData = Chapter([](TKapitelKontext& k, int V, int id) { WriteClimateData(k, V, id); });
  w.WriteInvestmentOverview = Chapter([](TKapitelKontext& k, int V, int id) { WriteInvestmentOverview(k, V, id); });
  w.WriteRenewableElectricity = Chapter([](TKapitelKontext& k, int V, int id) { WriteRenewableElectricity(k, V, id); });
  w.WriteComponentProof = Chapter([](TKapitelKontext& k, int V, int) { WriteComponentProof(k, V); });
  w.WriteHeatingLoad = Chapter([](TKapitelKontext& k, int V, int) { WriteHeatingLoad(k, V); });
  w.WriteMaterialList = Chapter([](TKapitelKontext& k, int V, int id) { WriteMaterialList(k, V, id); });
  w.WriteVentilationConcept = Chapter([](TKapitelKontext& k, int V, int id) { WriteVentilationConcept(k, V, id); });
  w.WriteRenewableHeat2020 = Chapter([](TKapitelKontext& k, int V, int id) { WriteRenewableHeat2020(k, V, id); });
  w.WriteRenewableHeat2024 = Chapter([](TKapitelKontext& k, int V, int id) { WriteRenewableHeat2024(k, V, id); });
  w.WriteSummerRooms = [](TAusgabe& A, int roomIndex, double svorh, double smax) {
    const int V = A.BausteinVariante;
    TKapitelKontext k = Kontext(A, V);
    WriteSummerRooms(k, V, A.RaumTabelle, roomIndex, svorh, smax);
  };
}
