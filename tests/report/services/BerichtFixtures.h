#pragma once
// The calculated buildings the services chapters are written over: the house with a boiler, the
// house with a heat pump and buffer storage (both from the kernel's own fixtures), and the office
// whose air-handling unit's coils are fed by a chiller and the boiler.
#include "../../calc/driver/DriverProject.h"
#include "../../platform/kernel/core/ModelFixtures.h"

#include "calc/technik/TechnikModell.h"
#include "report/services/TechnikKapitel.h"

#include <memory>

namespace berichtfixtures {

using namespace driverfixture;

struct TBerichtProjekt {
  TProject p;
  TAusgabeWriter A{outWP};
  std::unique_ptr<TTechnikKontext> k;

  void Kontext() {
    k = std::make_unique<TTechnikKontext>(A, p.stores, &p.Tables(0));
    k->AktiveVariante = 3;
    k->ETR.Name[2] = QStringLiteral("Erdgas");
    k->ETR.fHsHi[2] = 1.11f;
    k->ETR.Name[10] = QStringLiteral("Strom");
    k->ETR.fp_Netz[10] = 1.8f;
    k->GetIndexOfETR = [this](const QString& id, int) { return p.host.GetIndexOfETR(id); };
  }
  kernel::TDIN18599Building& B() { return *p.stores.m_Building[0]; }
  QString Text() { return A.TextMemo().Body()->toPlainText(); }
};

// The house of the kernel's fixtures calculated with the given services.
inline void Haus(TBerichtProjekt& h, void (*services)(kernel::TDIN18599Building&)) {
  HouseTables(h.p);
  h.p.host.carriers.insert(QStringLiteral("id_NaturalGas"), 2);
  h.p.host.carriers.insert(QStringLiteral("id_Electrical"), 10);
  h.p.steps.CalcProjektTechnik = [&h, services](int V) { services(*h.p.stores.m_Building[V]); FullCoverage(h.p, V); };
  h.p.Driver().CalcProjekt(0, calcAll);
  h.Kontext();
}

// The services rows of the kernel fixture's houses, numbered as the fixtures name their
// components (the form writes a row's components).
inline void HausZeilen(TProject& p, bool heatPump) {
  struct TZeile {
    int id, typ, funktion, subTyp;
    const char* name;
  };
  static const TZeile boiler[] = {{1, 3, 2, 1, "Heizung"},        {2, 3, 6, 3, "Gas-Brennwertkessel"}, {3, 3, 1, 1, "Heizkreis"},
                                  {4, 3, 3, 1, "Heizkörper"},     {5, 1, 2, 1, "Trinkwarmwasser"},     {6, 1, 6, 1, "TW über Kessel"},
                                  {7, 1, 5, 1, "Speicher"},       {8, 1, 1, 1, "TW-Kreis"},            {9, 1, 4, 4, "Zirkulationspumpe"},
                                  {10, 1, 3, 1, "Zapfstellen"}};
  static const TZeile pump[] = {{1, 3, 2, 1, "Heizung"},          {2, 3, 6, 8, "Luft-Wasser-Wärmepumpe"}, {11, 3, 5, 1, "Pufferspeicher"},
                                {3, 3, 1, 1, "Heizkreis"},        {12, 3, 4, 1, "Verteilerleitungen"},    {13, 3, 4, 2, "Strangleitungen"},
                                {14, 3, 4, 3, "Anbindeleitungen"}, {15, 3, 4, 4, "Heizkreispumpe"},       {4, 3, 3, 2, "Fußbodenheizung"},
                                {5, 1, 2, 1, "Trinkwarmwasser"},  {6, 1, 6, 2, "Elektro-Speicher"},       {7, 1, 5, 1, "Speicher"},
                                {8, 1, 1, 1, "TW-Kreis"},         {10, 1, 3, 1, "Zapfstellen"}};
  if (heatPump)
    for (const TZeile& z : pump) ServicesRow(p, 0, z.id, z.typ, z.funktion, z.subTyp, QString::fromUtf8(z.name));
  else
    for (const TZeile& z : boiler) ServicesRow(p, 0, z.id, z.typ, z.funktion, z.subTyp, QString::fromUtf8(z.name));
}

// The office: an air-handling unit for the office zone with heating and cooling coils, a chiller
// for the cooling ceiling of the meeting room and for the cooling coil, the boiler for the rest,
// and the office's lighting.
inline void Buero(TBerichtProjekt& o, TTechnikModell& model) {
  TProject& p = o.p;
  OfficeTables(p);
  TMemTable& zones = p.Tables(0).ZonenTabelle;
  zones.Locate(QStringLiteral("ID"), 101);
  Set(zones, {{"AirConditioning", 3}, {"VentilationType", 2}, {"nmechzul", 1.0}, {"bCalculateContribution", true}});
  zones.Locate(QStringLiteral("ID"), 102);
  Set(zones, {{"StaticSystem", 3}});  // the meeting room is cooled by its ceiling
  Row(p.Tables(0).BeleuchtungTabelle, [](TMemTable& t) {
    const QVariantMap v = {{"ID", 300}, {"Bezeichnung", "Büro Licht"}, {"Zone", 101}, {"OperationMode", 0}, {"Flaeche", 120}, {"Faktor", 1},
                           {"hBr", 0.9}, {"hSt", 2.4}, {"ArtificialLightingMode", 0}, {"PExtern", 8.0}, {"Em", 500}, {"DaylightCon", 1}};
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  });
  ServicesRow(p, 0, 80, 2, 2, 2, "RLT-Gerät", {{"I1", 1}, {"W13", 0.75}, {"W14", 18}, {"I2", 1}, {"B1", true}, {"B2", true}, {"bMonthlyValues", true}});
  ServicesRow(p, 0, 81, 2, 1, 1, "Luftkreis", {{"EEH1ID", 80}, {"EEH1D", 100}});
  ServicesRow(p, 0, 82, 2, 3, 1, "Zuluft Büro", {{"SBNr", 81}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(p, 0, 61, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 60}, {"EEH1D", 100}, {"bMonthlyValues", true}});
  ServicesRow(p, 0, 62, 4, 3, 3, "Kühldecke", {{"SBNr", 61}, {"Zone", 102}, {"UDeckung", 100}, {"I1", 0}});
  ServicesRow(p, 0, 63, 4, 6, 1, "Kältemaschine", {{"SBNr", 60}, {"W1", 3.5}, {"I1", 1}, {"I2", 0}});
  ServicesRow(p, 0, 65, 4, 1, 2, "Kühlregisterkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  ServicesRow(p, 0, 68, 4, 3, 1, "Kühlregister", {{"SBNr", 65}, {"UID", 80}, {"UDeckung", 100}});
  ServicesRow(p, 0, 66, 3, 1, 2, "Heizregisterkreis", {{"EEH1ID", 1}, {"EEH1D", 100}});
  ServicesRow(p, 0, 67, 3, 3, 8, "Heizregister", {{"SBNr", 66}, {"UID", 80}, {"UDeckung", 100}});
  model.Varianten = &p.ptab.VariantenTabelle;
  p.host.carriers.insert(QStringLiteral("id_NaturalGas"), 2);
  p.host.carriers.insert(QStringLiteral("id_Electrical"), 10);
  p.steps.CalcProjektTechnik = [&p, &model](int V) {
    BoilerForAllZones(*p.stores.m_Building[V]);
    FullCoverage(p, V);
    model.CalcProjektTechnik(V);
  };
  p.Driver().CalcProjekt(0, calcAll);
  o.Kontext();
  o.k->PrjMode = prjNWG;
}

}  // namespace berichtfixtures
