#pragma once
// The chapters of the residential report body: zone calculations, proof, calculation parameters,
// short results, special proofs, reference building and the building services calculation. Each
// writes at the writer's position from the results of variant V (result records and the kernel's
// objects) and the variant's tables; the body has written the chapter heading before.

#include <functional>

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
};

// The calculation of every zone of V: attributes, transmission tables, heating and cooling
// balances, ventilation and hot water.
void WriteZonenWG(TWohnKapitel& k, int V);
