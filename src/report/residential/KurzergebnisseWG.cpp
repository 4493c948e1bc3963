// The short results of a residential variant: one chapter of tab-separated result lines from the
// variant's result record and the kernel's building results.

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "kernel/model/KernelBuilding.h"
#include "report/residential/WohnKernel.h"
#include "memtable/MemTable.h"
#include "report/residential/WohnKapitel.h"
#include "shared/NumberFormat.h"

using wohnkernel::ReadBilanz;
using wohnkernel::TBilanz;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

double Sum12(const TfMonthlyValues& m) {
  double s = 0;
  for (float v : m) s += v;
  return s;
}

// A field of the project record (0 when missing).
double ProjectField(const TMemTable& p, const char* name) {
  if (!p.Active() || p.IsEmpty()) return 0;
  const TMemField* f = p.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

bool ProjectFlag(const TMemTable& p, const char* name) {
  if (!p.Active() || p.IsEmpty()) return false;
  const TMemField* f = p.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() && f->Value().toBool();
}

// The economic basis and results of the variant, when it has economic data.
void Oekonomie(TWohnKapitel& k, int V) {
  const TOekoDaten& e = k.K.Stores.OekoDaten[static_cast<std::size_t>(V)];
  if (e.NutzungBau <= 0) return;
  TAusgabeWriter& W = k.K.W;
  const TMemTable& p = k.K.P.ProjektTabelle;
  auto line = [&W](const char* fmt, double v) { W.TAddF(Q(fmt), {v}); };
  auto used = [&e](int id) { return id > 0 && id < kCarrierSlots && e.QeETR[std::size_t(id)] > 0; };
  W.TAddX();
  W.TAddB(Q("Ökonomie:"));
  W.TAddX();
  line("\tKapitalzinssatz\t%.2n %%\r", e.Kapitalzins);
  line("\tkalkulatorischer Zinssatz\t%.2n %%\r", ProjectField(p, "KalkZins"));
  line("\tallg. Preissteigerungsrate Energie\t%.1n %%\r", e.MWEnergie);
  struct TRate { const char* literal; const char* field; std::initializer_list<int> ids; };
  static const TRate rates[] = {
      {"\tPreissteigerungsrate Erdgas H\t%.1n %%\r", "PGas", {2}},
      {"\tPreissteigerungsrate Flüssiggas\t%.1n %%\r", "PFGas", {3}},
      {"\tPreissteigerungsrate Heizöl\t%.1n %%\r", "POel", {1}},
      {"\tPreissteigerungsrate Steinkohle\t%.1n %%\r", "PKoks", {4}},
      {"\tPreissteigerungsrate Braunkohle\t%.1n %%\r", "PBraunkohle", {5}},
      {"\tPreissteigerungsrate Stückholz\t%.1n %%\r", "PHolz", {11}},
      {"\tPreissteigerungsrate Pellets\t%.1n %%\r", "PPellets", {12}},
      {"\tPreissteigerungsrate Strom\t%.1n %%\r", "PStrom", {10}},
      {"\tPreissteigerungsrate Heizkraftwerk/KWK\t%.1n %%\r", "PFern", {6, 7, 8, 9}},
  };
  for (const TRate& r : rates) {
    const double v = ProjectField(p, r.field);
    bool any = false;
    for (int id : r.ids) any = any || used(id);
    if (v > 0.001 && any) line(r.literal, v);
  }
  line("\tPreissteigerungsrate Technik\t%.1n %%\r", e.MWTechnik);
  line("\tPreissteigerungsrate Wartung\t%.1n %%\r", e.MWWartung);
  line("\tEigenkapital\t%.0n €\r", ProjectField(p, "Eigenkapital"));
  W.TAddF(Q("\tNutzungsdauer der Gesamtmaßnahme\t%d a\r"), {e.NutzungBau});
  W.TAddF(Q("\tNutzungsdauer der Anlagentechnik\t%d a\r"), {e.Nutzung2});
  W.TAddF(Q("\tKreditlaufzeit\t%d a\r"), {e.KreditJahre});
  W.TAddX();
  line("\tAnnuitätsfaktor Investitionen\t%.3n\r", e.AnnKredit);
  line("\tAnnuitätsfaktor Eigenkapital\t%.3n\r", e.AnnEigen);
  line("\tallg. Mittelwertfaktor Energie\t%.2n\r", e.MWFaktorEnergie);
  for (int i = 1; i <= 22 && i < kCarrierSlots; ++i)
    if (used(i) && e.MWFaktorETR[std::size_t(i)] > 0.001)
      W.TAddF(Q("\tMittelwertfaktor %s\t%.2n\r"), {k.K.ETRName ? k.K.ETRName(i) : QString::number(i), e.MWFaktorETR[std::size_t(i)]});
  if ((ProjectFlag(p, "UseEVFaktor") || ProjectFlag(p, "UseISFP")) && k.EVFaktor >= 0)
    line("\tKorrekturfaktor Verbrauch/Bedarf (Stammdaten)\t%.2n\r", k.EVFaktor);
  line("\tMittelwertfaktor Wartung\t%.2n\r", e.MWFaktorWartung);
  line("\tReinvestitionsfaktor Technik\t%.2n\r", e.ReinvestFaktorTechnik);
  line("\tInvestitionskosten\t%.0n €\r", e.InvestGesamt);
  line("\tWartungskosten ohne Mittelwertfaktor\t%.0n €\r", e.WartungJahr);
  line("\tAnnuität\t%.0n €/a\r", e.Annuitaet);
  line("\tEinsparung Energiekosten\t%.0n €/a\r", e.EKEinsparung);
  line("\tAmortisationsdauer\t%.0n a\r", e.Amortisationszeit);
}

}  // namespace

void WriteKurzergebnisseWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const TOptions& o = k.K.Daten.Optionen;
  const int modus = k.K.Daten.Modus;
  const TPCommonDaten& r = k.K.Results(V);
  auto line = [&W](const char* fmt, double v) { W.TAddF(Q(fmt), {v}); };

  W.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});
  W.TAdd(Q("Berechnung vom ") + QLocale(QLocale::German, QLocale::Germany).toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + QStringLiteral("\r"));
  QVariantList version;
  const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
  for (int i = 0; i < 3; ++i) version << (i < parts.size() ? parts[i].toInt() : 0);
  W.TAddF(Q("Nuvex Kalorad Version %d.%d.%d\r"), version);
  switch (modus) {
    case modeGEG: W.TAdd(Q("Berechnungsmodus: Energieausweis und GEG-Nachweis nach GEG § 80 Abs. 1 (Neubau, Umbau)\r")); break;
    case modeKfW: W.TAdd(Q("Berechnungsmodus: Referenzgebäude mit Randbedingungen des BEG-Effizienzhaus\r")); break;
    case modeFree: W.TAdd(Q("Berechnungsmodus: freie Berechnung ") + k.DINVersion + QStringLiteral("\r")); break;
    case modeExistingBuilding: W.TAdd(Q("Berechnungsmodus: Energieausweis nach GEG § 80 Abs. 2 (Bestandsgebäude)\r")); break;
    default: break;
  }
  if (modus == modeFree || o.QNG_LCA) {
    W.TAdd(Q("Klimaregion: ") + (k.K.KDat ? k.K.KDat->KName : QString()) + QStringLiteral("\r"));
    if (modus != modeFree)
      W.TAdd(Q("(Für die Berechnung des PV-Ertrages der LCA-Berechnung, die Berechnung nach GEG erfolgt mit dem Referenzklima.)\r"));
  } else {
    W.TAdd(Q("Klimaregion: Referenzklima Deutschland (Potsdam)\r"));
  }
  // A free calculation of a project without a law edition names the standard alone.
  W.TAdd(Q("Berechnungsvorschrift: ") + (k.LawVersion.isEmpty() ? k.DINVersion : k.LawVersion + Q(" mit ") + k.DINVersion) +
         QStringLiteral("\r\r"));

  // Building.
  W.TAddB(Q("Bauphysik:\tGesamtgebäude\r"));
  line(modus == modeFree ? "\tkonditioniertes Volumen V|De\t%.0n m³\r" : "\tthermisch konditioniertes Volumen V|De\t%.0n m³\r", r.VolBrut);
  line("\tGebäudenutzfläche A|DN\t%.0n m²\r", r.An);
  line("\tNettogrundfläche A|DN|DG|DF\t%.0n m²\r", r.A_NGF);
  if (r.VolBrut > 0.01) line("\tVerhältnis A/V|De\t%.2n 1/m\r", r.AHuelle / r.VolBrut);
  line("\tLuftvolumen V\t%.0n m³\r", r.VolNet);
  line("\tFläche Gebäudehülle A\t%.1n m²\r", r.AHuelle);
  // The record's wall area holds the outer doors, not the windows.
  line("\tFläche Außenwände A|DA|DW\t%.1n m²\r", r.Aw - r.ADoor);
  line("\tFläche Außentüren A|DT|Dü|Dr\t%.1n m²\r", r.ADoor);
  line("\tFläche Fenster A|DF\t%.1n m²\r", r.Af);
  W.TAddF(Q("\tFensteranteil A|DF/(A|DA|DW + A|DW + A|DT|Dü|Dr)\t%.2f %%\r"), {100.0 * r.Af / (r.Aw + r.Af + 0.000001)});

  const TBilanz b = ReadBilanz(k.K.Stores.m_Building[static_cast<std::size_t>(V)].get());
  // Primary energy.
  W.TAddX();
  W.TAddB(Q("Primärenergie:"));
  W.TAddX();
  line("\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", modus == modeFree ? b.PTotal : r.Qp);
  line("\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", b.PHeating);
  line("\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r", r.Qcp);
  line("\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", b.PHotWater);
  line("\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r", b.PVent);
  W.TAddF(Q("\tPrimärenergieanteil regenerativer Strom ") + k.LawVersion + Q("\t%.0n kWh/a\r"), {r.Qp_pv});

  // Final energy after the credit of renewable electricity (monthly credit only).
  const double credited = Sum12(r.Qpv_GEG);
  const bool netBlock = r.bRegEnergyMonthly && credited > 0.0001;
  if (netBlock) {
    W.TAddX();
    W.TAddB(Q("Endenergie:"));
    W.TAddX();
    line("\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r", b.FTotal - credited);
    line("(mit Abzug des\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r", b.Heating());
    line("regen. Stromertrags)\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r", r.Qce);
    line("\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r", b.HotWater());
    line("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dv\t%.0n kWh/a\r", b.Vent());
    W.TAddF(Q("\tangerechneter Endenergieanteil regenerativer Strom ") + k.LawVersion + Q("\t%.0n kWh/a\r"), {credited});
    if (modus != modeFree) line("\tEndenergiebedarf nach GEG gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Qe);
  }
  W.TAddX();
  W.TAddB(Q("Endenergie:"));
  W.TAddX();
  line("\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r", b.FTotal - b.ETotal);
  line("(incl. Hilfsenergie)\tEndenergiebedarf Heizung Q|Dh|D,|De\t%.0n kWh/a\r", b.Heating() - b.EHeating);
  line("\tEndenergiebedarf Kälte Q|Dc|D,|De\t%.0n kWh/a\r", r.Qce - b.ECooling);
  line("\tEndenergiebedarf Warmwasser Q|Dw|D,|De\t%.0n kWh/a\r", b.HotWater() - b.EHotWater);
  line("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv\t%.0n kWh/a\r", b.Vent());
  if (!netBlock && modus != modeFree) line("\tEndenergiebedarf gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Qe);

  W.TAddX();
  W.TAddB(Q("Endenergie:"));
  W.TAddX();
  line("\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", b.FHeatingStatic - b.ESpaceHeating);
  line("(nach Bedarfsdeckung)\tWärmeerzeugung WLA-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", b.FVentHeating);
  line("\tKälteerzeugung Raumkühlung Q|Dc|D,|Df\t%.0n kWh/a\r", b.FCooling);
  line("\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", b.FHotWater - b.EHotWaterGen);

  W.TAddX();
  W.TAddB(Q("Hilfsenergie:"));
  W.TAddX();
  line("\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", b.AuxTotal());
  line("\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r", b.AuxHeating);
  line("\tHilfsenergiebedarf Kühlsystem W|Dc\t%.0n kWh/a\r", b.AuxCooling);
  line("\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", b.AuxHotWater);
  line("\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r", b.AuxVent);

  W.TAddX();
  W.TAddB(Q("Nutzenergie:"));
  W.TAddX();
  line("\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r", float(b.UHeating + r.Qc + b.UHotWater));
  line("\tNutzenergiebedarf Heizung Q|Dh|D,|Db + Q|Dr|Dv|D,|Db\t%.0n kWh/a\r", b.UHeating);
  line("\tNutzenergiebedarf Kälte Q|Dc|D,|Db\t%.0n kWh/a\r", r.Qc);
  line("\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", b.UHotWater);

  // Heat balance.
  W.TAddX();
  W.TAddB(Q("Wärmebilanz Heizung:"));
  W.TAddX();
  const double shell = r.AHuelle > 0 ? r.AHuelle : 0.0, area = r.An > 0 ? r.An : 0.0;
  line("\tspezifischer Transmissionswärmeverlust H|DT':\t%.3n W/(m²K)\r", shell > 0 ? r.Ht / shell : 0.0);
  line("\tspezifischer Wärmebrückenverlust H|DT|D,|DW|DB':\t%.3n W/(m²K)\r", shell > 0 ? r.HTWaermebruecken / shell : 0.0);
  line("\tspezifischer Heizwärmebedarf q|Dh\t%.1n kWh/(m²a)\r", area > 0 ? r.Qh / area : 0.0);
  line("\tTransmissionswärmeverluste Q|Dt\t%.0n kWh/a\r", r.Qt);
  line("\tLüftungswärmeverluste Q|Dv\t%.0n kWh/a\r", r.Qv);
  line("\tsolare Wärmegewinne Q|Ds\t%.0n kWh/a\r", r.Qs);
  line("\tinterne Wärmegewinne Q|Di\t%.0n kWh/a\r", r.Qi);
  line("\tCO|D2-Emission:\t%.0n kg/a\r", r.EmCO);

  // Savings against the reference: only a law or funding proof reads the reference building's
  // values into the results (a free calculation has none, a demand certificate prints the kernel's
  // reference below but its record holds 0, which saved "-Q" against nothing).
  const bool saves = modus == modeGEG || modus == modeKfW;
  const double f = o.GEGMode == 4 || o.GEGMode == 5 ? 0.55 : 0.75;
  if (saves && ZulQpFehlt(r)) {
    // The reference building lacks services: a saving against it would be a wrong figure.
    for (const char* what : {"Endenergie", "Primärenergie", "CO|D2-Emission"})
      W.TAdd(Q("\tEinsparung ") + Q(what) + Q(" gegenüber Referenzgebäude:\t") + NichtVerfuegbar() + QStringLiteral("\r"));
    W.TAdd(QStringLiteral("\t") + ZulQpGrundSatz(r) + QStringLiteral("\r"));
  } else if (saves) {
    line("\tEinsparung Endenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r", f * r.Ref_Qe - r.Qe);
    line("\tEinsparung Primärenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r", f * r.Ref_Qp - r.Qp);
    line("\tEinsparung CO|D2-Emission gegenüber Referenzgebäude:\t%.0n kg/a\r", f * r.RefEmCO - r.EmCO);
    W.TAddF(Q("\t(Ergebnisse des Referenzgebäudes mit Faktor %.2f abgemindert)\r"), {f});
  }
  if (V > 0) {
    const TPCommonDaten& m = k.K.Results(0);
    line("\tEinsparung Endenergie gegenüber Stammdaten:\t%.0n kWh/a\r", m.Qe - r.Qe);
    line("\tEinsparung Primärenergie gegenüber Stammdaten:\t%.0n kWh/a\r", m.Qp - r.Qp);
    line("\tEinsparung CO|D2-Emission gegenüber Stammdaten:\t%.0n kg/a\r", m.EmCO - r.EmCO);
  }

  // Reference building: wherever the calculation made one.
  if (modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && o.EAWBedarf)) {
    const TBilanz rb = ReadBilanz(k.K.Stores.m_RefBuilding[static_cast<std::size_t>(V)].get());
    W.TAddX();
    W.TAddB(Q("Ergebnisse für das Referenzgebäude nach ") + k.LawVersion + Q(":\r"));
    if (modus == modeKfW) W.TAdd(Q("(Randbedingungen für das BEG-Effizienzhaus)"));
    if (ZulQpFehlt(r)) W.TAdd(Q("(unvollständig: ") + ZulQpGrundSatz(r) + QStringLiteral(")"));
    W.TAddX();
    W.TAddX();
    W.TAddB(Q("Primärenergie:"));
    W.TAddX();
    line("\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", rb.PTotal);
    line("(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", rb.PHeating);
    line("\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r", rb.PCooling);
    line("\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", rb.PHotWater);
    line("\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r", rb.PVent);
    if (std::abs(r.Ref_Qp - rb.PTotal) > 0.001) line("\tPrimärenergiebedarf für GEG-Nachweis Q|Dp\t%.0n kWh/a\r", r.Ref_Qp);
    W.TAddX();
    W.TAddB(Q("Endenergie:"));
    W.TAddX();
    line("\tEndenergiebedarf gesamt Q|Df\t%.0n kWh/a\r", rb.FTotal);
    line("(Referenzgebäude)\tEndenergiebedarf Heizung Q|Dh|D,|De\t%.0n kWh/a\r", rb.Heating());
    line("(incl. Hilfsenergie)\tEndenergiebedarf Kälte Q|Dc|D,|De\t%.0n kWh/a\r", rb.FCooling + rb.AuxCooling);
    line("\tEndenergiebedarf Warmwasser Q|Dw|D,|De\t%.0n kWh/a\r", rb.HotWater());
    line("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv\t%.0n kWh/a\r", rb.Vent());
    W.TAddX();
    W.TAddB(Q("Endenergie:"));
    W.TAddX();
    line("\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", rb.FHeatingStatic);
    line("(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", rb.FVentHeating);
    line("(nach Bedarfsdeckung)\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", rb.FHotWater);
    W.TAddX();
    W.TAddB(Q("Hilfsenergie:"));
    W.TAddX();
    line("\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", float(rb.AuxHeating + rb.AuxVent + rb.AuxHotWater));
    line("(Referenzgebäude)\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r", rb.AuxHeating);
    line("\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", rb.AuxHotWater);
    line("\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r", rb.AuxVent);
    W.TAddX();
    W.TAddB(Q("Nutzenergie:"));
    W.TAddX();
    line("\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r", rb.UHeating + rb.UHotWater);
    line("(Referenzgebäude)\tNutzenergiebedarf Heizung Q|Dh|D,|Db\t%.0n kWh/a\r", rb.UHeating);
    line("\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", rb.UHotWater);
    W.TAddX();
    line("\tspezifischer Transmissionswärmeverlust Ref. H|DT':\t%.3n W/(m²K)\r", shell > 0 ? r.RefHt / shell : 0.0);
    // The record holds it in a law or funding proof; a demand certificate prints the reference too,
    // with 0 in its record, so it takes the kernel's own value.
    const kernel::TDIN18599Building* refBuilding = k.K.Stores.m_RefBuilding[static_cast<std::size_t>(V)].get();
    const bool recorded = modus == modeGEG || modus == modeKfW;
    line("\tCO|D2-Emission Referenzgebäude:\t%.0n kg/a\r",
         recorded || !refBuilding || !refBuilding->HasSub(QStringLiteral("Results")) ? double(r.RefEmCO)
                                                                                   : refBuilding->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fCO2")));
  }
  Oekonomie(k, V);
  W.TAddX();
}
