#pragma once
// The chapters of the residential report body: zone calculations, proof, calculation parameters,
// short results, special proofs, reference building and the building services calculation. Each
// writes at the writer's position from the results of variant V (result records and the kernel's
// objects) and the variant's tables; the body has written the chapter heading before.

#include <functional>

#include "kernel/model/KernelBuilding.h"

#include "report/chapters/KapitelKontext.h"

class TMemTable;

struct TWohnKapitel {
  TWohnKapitel(TKapitelKontext& k, TMemTable& zonen, int id) : K(k), Zonen(zonen), Id(id) {}
  TKapitelKontext& K;
  TMemTable& Zonen;            // the zones of variant V (the four boundary rows first)
  int Id;                      // the report item's identifier: makes the table names unique
  bool ZoneNewPage = false;    // a page break after every zone block
  std::function<void()> Step;  // one progress step
  // Texts of the law edition and the DIN V 18599 edition in use.
  QString LawVersion, LawDate, DINVersion;
  // The renewable-heat chapter of the 2024 rules (true) or of the 2020 rules, with the merge of
  // its formula fields.
  std::function<void(bool rules2024)> RenewableHeat;
  // The component chapters of the reference building's services.
  std::function<void()> ReferenceServices;
  // The master data's correction factor consumption/demand; negative when the caller has none.
  double EVFaktor = -1;
};

// The calculation of every zone of V: attributes, transmission tables, heating and cooling
// balances, ventilation and hot water.
void WriteZonenWG(TWohnKapitel& k, int V);

// The proof of H'T and of the primary energy demand, then the renewable-heat chapter.
void WriteNachweisWG(TWohnKapitel& k, int V);

// The boundary conditions under which the variant was calculated.
void WriteBerechnungsparameterWG(TWohnKapitel& k, int V);

// The special proofs of the project record for V, or in funding mode without entered proofs the
// efficiency-house level V reaches by its ratios of primary energy and H'T to the reference
// building.
void WriteSondernachweiseWG(TWohnKapitel& k, int V);

// The efficiency-house level derived from the ratios rQ = Qp / Qp,ref and rH = H'T / H'T,ref.
struct TEffizienzhausStufe {
  QString Name;
  double HtPercent = 0, QpPercent = 0;
  bool Level85 = false;   // the level-85 test passed: the H'T part is proved
};
TEffizienzhausStufe EffizienzhausStufe(double rQ, double rH);

// The short results of V: calculation data, building geometry, the energy balances of the variant
// and of its reference building, the heat balance and the savings.
void WriteKurzergebnisseWG(TWohnKapitel& k, int V);

// The calculation of the reference building of V: rules, geometry, its zones, its services and
// the summary of its energy demands.
void WriteReferenzgebaeudeWG(TWohnKapitel& k, int V);
// The zone blocks of the reference building (part of the chapter above).
void WriteReferenzZonenWG(TWohnKapitel& k, const kernel::TDIN18599Building& building);
