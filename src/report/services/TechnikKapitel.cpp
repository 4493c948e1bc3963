#include "report/services/TechnikKapitel.h"

#include <QRegularExpression>

#include "report/services/ErzeugerKapitel.h"
#include "report/services/HeizungKapitel.h"
#include "report/services/LueftungKaelteKapitel.h"
#include "report/services/StromKapitel.h"
#include "report/services/WaermepumpenKapitel.h"
#include "report/services/WarmwasserKapitel.h"

namespace technikbericht {

namespace {

using kernel::TKernelObjectPtr;

const char* EmissionHeading(int kind, bool nwg) {
  switch (kind) {
    case 1: return "#FHeizung Übergabe freie Heizflächen: ";
    case 2: return "#FHeizung Übergabe bauteilintegrierte Heizflächen: ";
    case 3: return "#FHeizung Übergabe Elektroheizung: ";
    case 10: return "#FHeizung Übergabe dezentral brennstoffgespeiste Systeme: ";
    case 11: return "#FHeizung Übergabe Wärmepumpe Außenluft-Luft: ";
    case 13: return "#FHeizung Übergabe Warmluftheizung: ";
    case 14: return "#FHeizung Übergabe thermisch aktivierte Bauteilsysteme (TABS): ";
    default: break;
  }
  if (!nwg) return nullptr;
  switch (kind) {
    case 4: return "#FHeizung Übergabe Fußbodenheizung Hallen (>4m): ";
    case 5: return "#FHeizung Übergabe dezentrale Strahlungsheizung Hallen (>4m): ";
    case 6: return "#FHeizung Übergabe dezentrale Warmluftheizung Hallen (>4m): ";
    case 7: return "#FHeizung Übergabe zentrale Warmluftheizung Hallen (>4m): ";
    case 12: return "#FHeizung Übergabe zentrale Strahlungsheizung Hallen (>4m): ";
    default: return nullptr;
  }
}

const char* BoilerHeading(int kind) {
  switch (kind) {
    case 1: return "#FHeizung Standardkessel: ";
    case 27: return "#FHeizung Feststoffkessel: ";
    case 3: return "#FHeizung Brennwertkessel: ";
    case 4: return "#FHeizung Biomassekessel: ";
    case 2: return "#FHeizung Niedertemperaturkessel: ";
    case 17: return "#FHeizung Kombikessel Niedertemperatur: ";
    case 18: return "#FHeizung Kombikessel Brennwert: ";
    default: return nullptr;
  }
}

// The services record of a component: its kernel name ends in the record's ID.
void AufDatensatz(TTechnikKontext& k, const kernel::TKernelObject& o) {
  TMemTable* e = k.EnergieTabelle();
  if (!e) return;
  static const QRegularExpression tail(QStringLiteral("(\\d+)$"));
  const QRegularExpressionMatch m = tail.match(o.Name());
  k.OhneDatensatz = !m.hasMatch() || !e->Locate(QStringLiteral("ID"), m.captured(1).toInt());
}

// The source text of an electric heat pump by its services record ("SubTyp"), else by the
// source kind of its type data.
QString WaermepumpenQuelle(TTechnikKontext& k, const kernel::TKernelObject& o, int source) {
  static const QHash<int, const char*> texts = {{8, "Außenluft-Wasser"},       {9, "Sole-Wasser"},
                                                {10, "Wasser-Wasser"},         {19, "Kellerluft-Wasser"},
                                                {20, "Abluft-Wasser mit WRG"}, {21, "Abluft-Wasser ohne WRG"},
                                                {22, "Außenluft-Raumluft"}};
  if (k.EnergieTabelle()) {
    AufDatensatz(k, o);
    const TMemTable& t = *k.EnergieTabelle();
    if (const TMemField* f = t.IsEmpty() ? nullptr : t.FindField(QStringLiteral("SubTyp")))
      if (texts.contains(f->AsInteger())) return QString::fromUtf8(texts.value(f->AsInteger()));
  }
  static const char* const bySource[] = {"Außenluft-Wasser", "Außenluft-Raumluft", "Sole-Wasser", "Wasser-Wasser"};
  return QString::fromUtf8(bySource[std::clamp(source, 0, 3)]);
}

const kernel::TKernelObject* Typ(const kernel::TKernelObject& o) {
  const TKernelObjectPtr t = o.LinkTarget(QStringLiteral("refType"));
  return t.get();
}

}  // namespace

bool Abschnitt(TTechnikKontext& k, const kernel::TKernelObject& o, QString& heading, std::function<void()>& write) {
  const bool nwg = k.PrjMode == prjNWG;
  const QString kind = o.Kind().Prefix;
  if (kind.isEmpty() || o.Kind().Key == QLatin1String("_DIN18599Building")) return false;
  if (kind == QLatin1String("unitDHW_")) {
    heading = QStringLiteral("#FWarmwasser Erzeugungseinheit: ");
    write = [&] { WriteDHWUnit(k, o); };
  } else if (kind == QLatin1String("circDHW_")) {
    const TKernelObjectPtr dist = o.Find(QStringLiteral("distDHW_"), QStringLiteral("distDHW_") + o.Name().mid(8));
    if (!dist) return false;
    heading = dist->GetInteger(QStringLiteral("iCentral")) == 1 ? QStringLiteral("#FWarmwasser Kreis dezentral: ")
                                                                 : QStringLiteral("#FWarmwasser Kreis zentral: ");
    write = [&k, &o, dist] { WriteDHWCircuit(k, o, *dist); };
  } else if (kind == QLatin1String("pipeDHWV_") || kind == QLatin1String("pipeDHWS_") || kind == QLatin1String("pipeDHWA_")) {
    const TKernelObjectPtr dist = o.Owner();
    if (!dist) return false;
    heading = kind == QLatin1String("pipeDHWV_")   ? QStringLiteral("#FWarmwasser Verteilerleitungen: ")
              : kind == QLatin1String("pipeDHWS_") ? QStringLiteral("#FWarmwasser Strangleitungen: ")
                                                   : QStringLiteral("#FWarmwasser Stichleitungen: ");
    write = [&k, &o, dist] { WriteDHWPipe(k, o, *dist); };
  } else if (kind == QLatin1String("pumpDHW_")) {
    heading = QStringLiteral("#FWarmwasser Zirkulationspumpe: ");
    write = [&] { WriteDHWCirculationPump(k, o); };
  } else if (kind == QLatin1String("emisDHW_")) {
    heading = QStringLiteral("#FWarmwasser Übergabe: ");
    write = [&] { WriteDHWEmission(k, o); };
  } else if (kind == QLatin1String("wstor_")) {
    const kernel::TKernelObject* type = Typ(o);
    static const char* const h[] = {"#FWarmwasser indirekt beheizter TW-Speicher: ", "#FWarmwasser bivalenter TW-Speicher: ",
                                    "#FWarmwasser elektrischer TW-Speicher: ", "#FWarmwasser direkt gasbeheizter Speicher: "};
    const int code = type ? std::clamp(type->GetInteger(QStringLiteral("iKindCode")), 0, 3) : 0;
    heading = QString::fromUtf8(h[code]);
    write = [&k, &o, type] { WriteDHWStorage(k, o, type); };
  } else if (kind == QLatin1String("wgen1_")) {
    heading = QStringLiteral("#FWarmwasser Erzeugung über Heizungs-Erzeuger: ");
    write = [&] { WriteDHWFromHeatGenerator(k, o); };
  } else if (kind == QLatin1String("wgen2_")) {
    heading = QStringLiteral("#FWarmwasser elektrische TW-Erzeugung: ");
    write = [&] { WriteDHWElectric(k, o); };
  } else if (kind == QLatin1String("wgen4_")) {
    heading = QStringLiteral("#FWarmwasser solare TW-Bereitung: ");
    const kernel::TKernelObject* type = Typ(o);
    write = [&k, &o, type] { WriteDHWSolar(k, o, type); };
  } else if (kind == QLatin1String("wgen18_")) {
    heading = QStringLiteral("#FFrischwasserstation: ");
    const kernel::TKernelObject* type = Typ(o);
    write = [&k, &o, type] { WriteFreshWaterStation(k, o, type); };
  } else if (kind == QLatin1String("wgen9_") && nwg) {
    heading = QStringLiteral("#FWarmwasser Nah- und Fernwärme: ");
    write = [&] { WriteFernwaerme(k, o); };
  } else if (kind == QLatin1String("wgen17_") && !nwg) {
    heading = QStringLiteral("#FAbluft-Wasser-Wärmepumpe: ");
    write = [&] { WriteExhaustAirHeatPump(k, o); };
  } else if (kind == QLatin1String("wgen8_")) {
    heading = QStringLiteral("#FWarmwasser über Kraft-Wärme-Kopplung: ");
    write = [&] { WriteCHP(k, o); };
  } else if (kind == QLatin1String("unitH_")) {
    heading = QStringLiteral("#FHeizung Erzeugungseinheit: ");
    write = [&] { WriteHeatingUnit(k, o); };
  } else if (kind == QLatin1String("circH_")) {
    heading = QStringLiteral("#FHeizung Heizkreis Raumheizung: ");
    write = [&] { WriteHeatingCircuit(k, o); };
  } else if (kind == QLatin1String("circHAC_") && nwg && o.KindKey() == QLatin1String("circHAC_")) {
    heading = QStringLiteral("#FHeizung Heizkreis für RLT-Erzeugungseinheit: ");
    write = [&] { WriteHeatingCircuitRLT(k, o); };
  } else if (kind == QLatin1String("pipeHV_") || kind == QLatin1String("pipeHS_") || kind == QLatin1String("pipeHA_")) {
    heading = kind == QLatin1String("pipeHV_")   ? QStringLiteral("#FHeizung Verteilerleitungen: ")
              : kind == QLatin1String("pipeHS_") ? QStringLiteral("#FHeizung Strangleitungen: ")
                                                 : QStringLiteral("#FHeizung Anbindeleitungen: ");
    write = [&] { WriteHeatingPipe(k, o); };
  } else if (kind == QLatin1String("pumpH_")) {
    heading = QStringLiteral("#FHeizung Heizkreispumpe: ");
    write = [&] { WriteHeatingPump(k, o); };
  } else if (kind.startsWith(QLatin1String("emisH")) && !kind.contains(QLatin1String("Type"))) {
    const char* h = EmissionHeading(kind.mid(5, kind.size() - 6).toInt(), nwg);
    if (!h) return false;
    heading = QString::fromUtf8(h);
    write = [&] { WriteHeatingEmission(k, o); };
  } else if (kind == QLatin1String("hstor_")) {
    heading = QStringLiteral("#FHeizung Heizkreispufferspeicher: ");
    write = [&] { WriteHeatingStorage(k, o); };
  } else if (kind.startsWith(QLatin1String("hgen")) && !kind.contains(QLatin1String("Type"))) {
    const int n = kind.mid(4, kind.size() - 5).toInt();
    if (const char* h = BoilerHeading(n)) {
      heading = QString::fromUtf8(h);
      write = [&] { WriteBoiler(k, o); };
    } else if (n == 6) {
      heading = QStringLiteral("#FElektro-Heizung: ");
      write = [&] { WriteDirectElectricHeating(k, o); };
    } else if (n == 8) {
      const kernel::TKernelObject* type = Typ(o);
      const int source = type ? type->GetInteger(QStringLiteral("iHeatSourceKind")) : 0;
      heading = QStringLiteral("#FElektrowärmepumpe Heizung (") + WaermepumpenQuelle(k, o, source) + QStringLiteral("): ");
      if (source == 1) write = [&k, &o, type] { WriteHeatPumpHeating(k, o, type); };
      else write = [&k, &o, type] { WriteHeatPumpHeatingDHW(k, o, type); };
    } else if (n == 15) {
      heading = QStringLiteral("#Fgasmotorische Wärmepumpe Heizung: ");
      const kernel::TKernelObject* type = Typ(o);
      write = [&k, &o, type] { WriteHeatPumpHeatingDHW(k, o, type); };
    } else if (n == 5) {
      heading = QStringLiteral("#FKombi-Solaranlage Heizung und Warmwasser: ");
      const kernel::TKernelObject* type = Typ(o);
      write = [&k, &o, type] { WriteSolarHeatingDHW(k, o, type); };
    } else if (n == 11) {
      heading = QStringLiteral("#FHeizung Nah- und Fernwärme: ");
      write = [&] { WriteFernwaerme(k, o); };
    } else if (n == 12 || n == 13) {
      heading = n == 12 ? QStringLiteral("#Fhydraulisch eingebundene Biomasse-Einzelfeuerstätte Heizung: ")
                        : QStringLiteral("#Fdezentral brennstoffgespeiste Heizung: ");
      write = [&] { WriteFuelFiredHeater(k, o); };
    } else if (n == 14 && nwg) {
      heading = QStringLiteral("#Fdezentrale Hallenheizung: ");
      const kernel::TKernelObject* type = Typ(o);
      write = [&k, &o, type] { WriteHallHeating(k, o, type); };
    } else if (n == 23) {
      heading = QStringLiteral("#FSorptions-Gaswärmepumpe: ");
      write = [&] { WriteSorptionGasHeatPump(k, o); };
    } else if (n == 25 && !nwg) {
      heading = QStringLiteral("#FAbluft-Wasser-Wärmepumpe: ");
      write = [&] { WriteExhaustAirHeatPump(k, o); };
    } else if (n == 7) {
      heading = o.GetInteger(QStringLiteral("iCHPKind")) == 4 ? QStringLiteral("#FHeizung über Brennstoffzelle: ")
                                                              : QStringLiteral("#FHeizung über Kraft-Wärme-Kopplung: ");
      write = [&] { WriteCHP(k, o); };
    } else {
      return false;
    }
  } else if (o.KindKey() == QLatin1String("unitAC_") && nwg) {
    heading = QStringLiteral("#FLüftung Systemeinheit: ");
    write = [&] { WriteAirHandlingUnit(k, o); };
  } else if (o.KindKey() == QLatin1String("circACH_") && nwg) {
    heading = QStringLiteral("#FLüftung Warmluftkreis: ");
    write = [&] { WriteWarmAirCircuit(k, o); };
  } else if (o.KindKey() == QLatin1String("circC_")) {
    heading = QStringLiteral("#FKühlung Kältekreis: ");
    write = [&] { WriteCoolingCircuit(k, o); };
  } else if (o.KindKey() == QLatin1String("_ResidentialCoolingCircuit")) {
    heading = QStringLiteral("#FKühlung Kältekreis: ");
    write = [&] { WriteResidentialCoolingCircuit(k, o); };
  } else if (kind == QLatin1String("circCAC_") && nwg) {
    heading = QStringLiteral("#FKühlung Kältekreis für RLT-Systemeinheit: ");
    write = [&] { WriteCoolingCircuitRLT(k, o); };
  } else if (kind == QLatin1String("cpumpAC_") || kind == QLatin1String("cpump_") ||
             ((kind == QLatin1String("cpumpPRI_") || kind == QLatin1String("cpumpRKK_")) && nwg)) {
    heading = kind == QLatin1String("cpumpAC_")    ? QStringLiteral("#FKühlung Pumpe für RLT-Systemeinheit: ")
              : kind == QLatin1String("cpump_")    ? QStringLiteral("#FKühlung Pumpe (direkt): ")
              : kind == QLatin1String("cpumpPRI_") ? QStringLiteral("#FKühlung Primärkreispumpe: ")
                                                   : QStringLiteral("#FKühlung Rückkühlkreispumpe: ");
    write = [&] { WriteCoolingPump(k, o); };
  } else if (kind == QLatin1String("unitC_")) {
    heading = QStringLiteral("#FKühlung Erzeugungseinheit: ");
    write = [&] { WriteCoolingUnit(k, o); };
  } else if (kind.startsWith(QLatin1String("cgen")) && !kind.contains(QLatin1String("Type"))) {
    const int n = kind.mid(4, kind.size() - 5).toInt();
    static const QHash<int, const char*> chillers = {
        {1, "#FKühlung Kälteerzeuger Kompressionskältemaschine wassergekühlt: "},
        {2, "#FKühlung Kälteerzeuger Kompressionskältemaschine luftgekühlt: "},
        {3, "#FKühlung Kälteerzeuger Kompressionskältemaschine Raumklimagerät luftgekühlt: "},
        {4, "#FKühlung Kälteerzeuger Absorptionskältemaschine wassergekühlt: "},
        {10, "#FKühlung Kälteerzeuger Kältemaschine gasbetrieben: "}};
    if (n == 7 && !nwg) {
      static const char* const h[] = {"#FKühlung Kälteerzeuger Kompressionskältemaschine Wohnungskühlung: ",
                                      "#FKühlung Kälteerzeuger Absorptionskältemaschine Wohnungskühlung: ", "#Fpassive Wohnungskühlung: "};
      heading = QString::fromUtf8(h[std::clamp(o.GetInteger(QStringLiteral("iResidentialKind")), 0, 2)]);
      write = [&] { WriteResidentialCoolingGenerator(k, o); };
    } else if (nwg && chillers.contains(n)) {
      heading = QString::fromUtf8(chillers.value(n));
      write = [&] { WriteChiller(k, o); };
    } else if (nwg && n == 5) {
      heading = QStringLiteral("#FKühlung Kälteerzeuger geothermische Kühlung Grundwasser: ");
      write = [&] { WriteGroundwaterCooling(k, o); };
    } else if (nwg && n == 6) {
      heading = QStringLiteral("#FKühlung Kälteerzeuger geothermische Kühlung Erdsondenfeld: ");
      write = [&] { WriteBoreholeCooling(k, o); };
    } else {
      return false;
    }
  } else if (kind == QLatin1String("PV_")) {
    heading = QStringLiteral("#FStrom aus regenerativer Energie - PV-Anlage: ");
    write = [&] { WritePhotovoltaics(k, o); };
  } else if (kind == QLatin1String("Wind_")) {
    heading = QStringLiteral("#FStrom aus regenerativer Energie - Windkraft-Anlage: ");
    write = [&] { WriteWindTurbine(k, o); };
  } else if (kind == QLatin1String("Bat_")) {
    heading = QStringLiteral("#FStrom aus regenerativer Energie - Stromspeicher: ");
    write = [&] { WriteBattery(k, o); };
  } else {
    return false;
  }
  return true;
}

int Dienst(const QString& prefix) {
  static const QStringList dhw = {"unitDHW_", "udistDHW_", "circDHW_", "distDHW_", "pipeDHW", "pumpDHW_", "emisDHW_", "wstor_", "wgen"};
  static const QStringList air = {"unitAC_", "circACH_", "emisACH_", "distACH_"};
  static const QStringList heating = {"unitH_", "udistH_", "circH_", "circHAC_", "distH", "pipeH", "pumpH_", "emisH", "hstor_", "hgen"};
  static const QStringList cooling = {"unitC_", "circC_", "circCAC_", "cdist", "cpump", "emisC_", "cstor", "cgen"};
  static const QStringList electricity = {"PV_", "Wind_", "Bat_"};
  int service = 0;
  for (const auto* list : {&dhw, &air, &heating, &cooling, &electricity}) {
    ++service;
    for (const QString& p : *list)
      if (prefix.startsWith(p) && !prefix.contains(QStringLiteral("Type")) && !prefix.contains(QStringLiteral("type"))) return service;
  }
  return 0;
}

}  // namespace technikbericht
