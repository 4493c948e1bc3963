#include "report/chapters/KapitelAnschluss.h"

#include <memory>

#include "components/library/Datenmodul.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/chapters/Bauteilnachweis.h"
#include "report/chapters/ErneuerbareWaerme.h"
#include "report/chapters/Heizlast.h"
#include "report/chapters/RegenerativerStrom.h"
#include "report/chapters/SommerRaeume.h"
#include "report/chapters/Sondernachweis.h"
#include "report/chapters/TabellenKapitel.h"
#include "report/chapters/Wirtschaft.h"
#include "report/run/Ausgabe.h"
#include "shared/OutputFlag.h"

namespace {

// The name of energy carrier j of the carrier reference table.
QString ETRBezeichnung(int j) {
  if (!Data || !Data->ETRTabelle.Active()) return QString::number(j);
  TMemTable view;
  view.AttachTo(Data->ETRTabelle);
  return view.Locate(QStringLiteral("ID"), j) ? view.FieldByName(QStringLiteral("Bezeichung")).AsString() : QString::number(j);
}

// A chapter of the kind (context, variant, item identifier).
template <class F>
TChapterWriter Writer(F f) {
  return [f](TAusgabe& A, int V, int UniqueID) {
    TKapitelKontext k = KapitelKontextVon(A);
    f(k, V, UniqueID);
  };
}

void Set(TChapterWriter& entry, TChapterWriter writer) {
  if (!entry) entry = std::move(writer);
}

// The special proofs of the project record: the first under the item's identifier, the second
// under the identifier plus 9999; a proof without name and checks is not stated.
void WriteSpecialProofs(TKapitelKontext& k, int V, int id) {
  for (int nr = 1; nr <= 2; ++nr) {
    const TSondernachweis s = SondernachweisAusProjekt(k, V, nr);
    if (s.Name.trimmed().isEmpty() && !s.HtCheck && !s.QpCheck && !s.EECheck && !s.MeanUCheck) continue;
    WriteSpecialProof(k, V, nr == 1 ? id : id + 9999, s);
  }
}

}  // namespace

TKapitelKontext KapitelKontextVon(TAusgabe& A) {
  TProjektZustand& z = A.Zustand();
  TKapitelKontext k(A, z.PTabellen, z.Slots, z.Daten, A.Stores());
  k.UsedBaustoffe = z.BauteilKontext.UsedBaustoffe;
  k.Baustoffe = z.BauteilKontext.Baustoffe;
  k.ParameterListe = z.BauteilKontext.ParameterListe;
  if (Data) k.BTNachweisLookup = &Data->BTNachweisLookup;
  k.ETRName = ETRBezeichnung;
  auto klima = std::make_shared<TKlimadaten>(A.Projekt.Klimadaten());
  k.KDatHalter = klima;
  k.KDat = klima.get();
  return k;
}

void InstallSharedChapters(TChapterWriters& w) {
  Set(w.WriteEconomicsBasis, Writer(WriteEconomicsBasis));
  Set(w.WriteClimateData, Writer(WriteClimateData));
  Set(w.WriteInvestmentOverview, Writer(WriteInvestmentOverview));
  Set(w.WriteRenewableElectricity, Writer(WriteRenewableElectricity));
  Set(w.WriteComponentProof, Writer([](TKapitelKontext& k, int V, int) { WriteComponentProof(k, V); }));
  Set(w.WriteMaterialList, Writer(WriteMaterialList));
  Set(w.WriteVentilationConcept, Writer(WriteVentilationConcept));
  Set(w.WriteHeatingLoad, Writer([](TKapitelKontext& k, int V, int) { WriteHeatingLoad(k, V); }));
  Set(w.WriteRenewableHeat2020, Writer(WriteRenewableHeat2020));
  Set(w.WriteRenewableHeat2024, Writer(WriteRenewableHeat2024));
  Set(w.FormWG[ofSondernachweis], Writer(WriteSpecialProofs));
  Set(w.FormNWG[ofSondernachweis], Writer(WriteSpecialProofs));
  if (!w.WriteGroundData)
    w.WriteGroundData = [](TAusgabe& A, int V, int UniqueID, const kernel::TKernelObject& zone) {
      TKapitelKontext k = KapitelKontextVon(A);
      WriteGroundData(k, V, UniqueID, zone, A.ZonenTabelle);
    };
  if (!w.WriteSummerRooms)
    w.WriteSummerRooms = [](TAusgabe& A, int RoomIndex, double Svorh, double Smax) {
      TKapitelKontext k = KapitelKontextVon(A);
      WriteSummerRooms(k, A.BoundVariant(), A.RaumTabelle, RoomIndex, Svorh, Smax);
    };
}
