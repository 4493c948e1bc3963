// The building shell of a variant into the kernel building: constructions, the sunspace check and
// the building elements with their boundaries, temperature-correction kinds and type rules.

#include "calc/driver/ShellInput.h"

#include "calc/kernelinput/FillCalcRecords.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"

#include <cmath>

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

bool ZoneUnconditioned(const TKernelObject& zone) {
  return zone.Sub(QStringLiteral("Status")).GetBool(QStringLiteral("bUnconditioned"));
}

void TShellInput::AddCosts(const QString& kind, const QString& name, double energetic, double total, bool intoBau) {
  if (V < 1) return;
  if (energetic > 0.001 && total < energetic)
    MOut(mmHint, ObjectMessage(kind, name, QStringLiteral("Die eingegebenen Gesamtkosten sind kleiner als die energetischen "
                                                          "Kosten, bitte prüfen.")));
  TOekoDaten& o = Oeko();
  o.EnergieKostenBauteile += static_cast<float>(energetic);
  if (intoBau) o.MehrkostenBau += static_cast<float>(energetic);
  o.Gesamtkosten += static_cast<float>(total);
}

namespace {

bool OneOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

void RaiseTypical(TPCommonDaten& c, int type, float u) {
  float* target = nullptr;
  if (OneOf(type, {1, 2})) target = &c.AWTypisch;
  else if (type == 3) target = &c.AWETypisch;
  else if (OneOf(type, {4, 9, 13, 14})) target = &c.DFtypisch;
  else if (type == 16) target = &c.DoUtypisch;
  else if (type == 15) target = &c.KDtypisch;
  else if (OneOf(type, {10, 19, 25})) target = &c.BoPlaTypisch;
  else if (OneOf(type, {6, 8, 22})) target = &c.IWTypisch;
  if (target && u > *target) *target = u;
}

}  // namespace

void KernelConstructions(TShellInput& s) {
  TMemTable& au = s.Tables.CalcAufbauTabelle;
  const TBTRechnungen& records = s.C().BTRechnungen;
  for (au.First(); !au.Eof(); au.Next()) {
    const TBTDaten* found = records.BTAufbau(s.V, In(au, "ID"));
    if (!found || found->ID == -1) continue;
    const TBTDaten& r = *found;
    try {
      if (Bo(au, "Utypisch")) RaiseTypical(s.Common(), In(au, "Bauteiltyp"), r.UWert);
      auto c = s.Building.CreateConstruction(QStringLiteral("aufbau_") + QString::number(In(au, "ID")), St(au, "Bauteilname"), r.UWert);
      c->SetSingle(QStringLiteral("fAbsorption"), Fl(au, "Absorption"));
      c->SetSingle(QStringLiteral("fEmissivity"), 0.9);
      c->SetSingle(QStringLiteral("fF_ri"), Fl(au, "Fri"));
      c->SetSingle(QStringLiteral("fg_TI"), r.gTWD);
      c->SetSingle(QStringLiteral("fR_se"), r.Aa);
      c->SetSingle(QStringLiteral("fU_TI"), r.UTWD);
      c->SetBool(QStringLiteral("bHasTI"), r.gTWD > 1e-5f);
    } catch (const std::exception& e) {
      // The construction stays out of the kernel building; an element that uses it is refused
      // there. The user is told which one failed.
      MOut(mmWarning, ObjectMessage(QStringLiteral("Bauteilaufbau"), St(au, "Bauteilname"),
                                    QStringLiteral("Der Bauteilaufbau konnte nicht an den Rechenkern übergeben werden (") +
                                        QString::fromUtf8(e.what()) + QStringLiteral(").")));
    }
  }
}

void CheckSunspaceWindows(TShellInput& s) {
  TMemTable& fe = s.Tables.CalcFensterTabelle;
  TMemTable& fa = s.Tables.CalcFAufbauTabelle;
  for (fe.First(); !fe.Eof(); fe.Next()) {
    const int zoneId = In(fe, "Zone Von");
    if (zoneId < 4) continue;
    const TKernelObjectPtr zone = s.Zone(zoneId);
    if (!zone || !ZoneUnconditioned(*zone)) continue;
    const int kind = zone->GetInteger(QStringLiteral("iTypeUnconditioned"));
    if (kind != 1 && kind != 2) continue;
    if (!fa.Locate(QStringLiteral("ID"), In(fe, "AufbauID"))) continue;
    const double frame = Fl(fe, "Rahmenanteil"), g = Fl(fa, "G");
    const int glazing = In(fa, "ENEVGlazingType");
    const bool differs = (s.SunspaceGlazingShare > 1e-4 && std::fabs((1 - s.SunspaceGlazingShare) * 100 - frame) > 1e-4) ||
                         (s.SunspaceG > 1e-4 && std::fabs(s.SunspaceG - g) > 1e-4) ||
                         (s.SunspaceGlazingType >= 0 && s.SunspaceGlazingType != glazing);
    if (differs)
      throw EGUIException(ObjectMessage(QStringLiteral("Fenster"), St(fe, "Bauteilname").left(80),
                                        QStringLiteral("Alle Fenster des Wintergartens müssen den gleichen Typ, den gleichen "
                                                       "Rahmenanteil und den gleichen g-Wert haben.")));
    s.SunspaceGlazingShare = (100 - frame) / 100;
    s.SunspaceG = g;
    s.SunspaceGlazingType = glazing;
  }
}

namespace {

// The element's temperature-correction kind, reference kind and boundary rules by element type.
void TypeRules(TShellInput& s, TKernelObject& e, const TMemTable& fl, int type, const QString& typeName,
               const std::function<QString(const QString&)>& msg) {
  const int outside = In(fl, "Zone aussen");
  const bool wg = s.PrjMode() == prjWG, nwg = s.PrjMode() == prjNWG;
  auto tcKind = [&](int k) { e.SetInteger(QStringLiteral("iTemperatureCorrectionKind"), k); };
  auto refKind = [&](int k) { e.SetInteger(QStringLiteral("iReferenceKind"), k); };
  auto mustBorderAir = [&] {
    if (outside != 0)
      throw EGUIException(msg(QStringLiteral("Bauteiltyp ") + Quoted(typeName) + QStringLiteral(" muss an Zone Außenluft grenzen.")));
  };
  auto fiveMetreRule = [&] {
    if (!nwg) return;
    if (Fl(fl, "A5m") > e.GetSingle(QStringLiteral("fA")))
      throw EGUIException(msg(QStringLiteral("Abzugsfläche 5m-Regel ist größer als die Bauteilfläche.")));
    e.SetSingle(QStringLiteral("fA_5m"), Fl(fl, "A5m"));
    e.SetSingle(QStringLiteral("fU_edge"), Fl(fl, "URand"));
  };
  if (OneOf(type, {1, 2, 24, 27})) {
    if (type == 27 && wg) throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Hallentor\" kann in Wohngebäuden nicht verwendet werden.")));
    tcKind(0);
    mustBorderAir();
    if (type == 24 || type == 27) refKind(4);
  } else if (type == 3) {
    tcKind(9);
    if (outside != 1) throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Außenwand im Erdreich\" muss an Zone Erdreich grenzen.")));
  } else if (OneOf(type, {4, 9, 12, 13, 14, 28, 29})) {
    tcKind(1);
    mustBorderAir();
    if (Fl(s.Tables.CalcAufbauTabelle, "Absorption") >= 0.799999) e.SetBool(QStringLiteral("bHighlyAbsorbing"), true);
  } else if (type == 8) {
    tcKind(3);
  } else if (type == 10) {
    tcKind(8);
    if (outside != 1) throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Keller-Bodenplatte\" muss an Zone Erdreich grenzen.")));
    fiveMetreRule();
  } else if (type == 11) {
    tcKind(0);
    if (outside != 0)
      throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Decke gegen Außenluft unten\" muss an Zone Außenluft grenzen.")));
  } else if (type == 15 || type == 22) {
    tcKind(In(s.Variant, "PerimeterIsolation") == 1 ? 14 : 15);
    if (outside == 0) throw EGUIException(msg(QStringLiteral("Kellerdecken/Kellerwände können nicht an Außenluft grenzen.")));
    if (outside == 1) throw EGUIException(msg(QStringLiteral("Kellerdecken/Kellerwände können nicht an Erdreich grenzen.")));
    if (outside == 3) throw EGUIException(msg(QStringLiteral("Kellerdecken/Kellerwände können nicht an beheizte Zonen grenzen.")));
  } else if (type == 16) {
    tcKind(2);
  } else if (OneOf(type, {6, 17, 18, 21, 23, 26})) {
    if (outside == 0) throw EGUIException(msg(QStringLiteral("Innenbauteile können nicht an Außenluft grenzen.")));
    if (outside == 1) throw EGUIException(msg(QStringLiteral("Innenbauteile können nicht an Erdreich grenzen.")));
    if (outside == 2) {
      tcKind(4);
      refKind(type == 26 ? 7 : 2);
    } else if (outside == 3) {
      tcKind(4);
      refKind(5);
    } else {
      const TKernelObjectPtr other = s.Zone(outside);
      const int kind = other ? other->GetInteger(QStringLiteral("iTypeUnconditioned")) : 0;
      const bool sunspace = other && ZoneUnconditioned(*other) && (kind == 1 || kind == 2);
      if ((type == 6 || type == 21) && sunspace)
        tcKind(s.SunspaceGlazingType == 0 ? 6 : s.SunspaceGlazingType >= 1 && s.SunspaceGlazingType <= 4 ? 7 : 5);
      else
        tcKind(4);
      refKind(2);
    }
  } else if (type == 19) {
    const int iso = In(s.Variant, "GroundPlateIsolation");
    if (Bo(s.Variant, "bUseGroundWater")) tcKind(iso == 0 ? 11 : iso == 1 ? 13 : 19);
    else tcKind(iso == 0 ? 10 : 12);
    if (outside != 1) throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Bodenplatte ohne Keller\" muss an Zone Erdreich grenzen.")));
    fiveMetreRule();
  } else if (type == 20) {
    tcKind(22);
  } else if (type == 25) {
    tcKind(16);
    if (outside != 1) throw EGUIException(msg(QStringLiteral("Bauteiltyp \"Bodenplatte aufgeständert\" muss an Zone Erdreich grenzen.")));
    fiveMetreRule();
  }
}

void Boundary(TShellInput& s, TKernelObject& e, const TKernelObjectPtr& inner, int innerId, int outside) {
  auto set = [&](int kind, const QString& z1, const QString& z2) {
    e.SetInteger(QStringLiteral("iBoundaryKind"), kind);
    if (!z1.isEmpty()) e.SetLink(QStringLiteral("refBoundaryZone1"), z1);
    if (!z2.isEmpty()) e.SetLink(QStringLiteral("refBoundaryZone2"), z2);
  };
  if (outside >= 4) {
    if (outside == innerId) return set(5, inner->Name(), {});
    const TKernelObjectPtr other = s.Zone(outside);
    const bool ui = ZoneUnconditioned(*inner), uo = ZoneUnconditioned(*other);
    if (ui && uo) return set(4, inner->Name(), other->Name());
    if (ui) return set(2, other->Name(), inner->Name());
    if (uo) return set(2, inner->Name(), other->Name());
    return set(0, inner->Name(), other->Name());
  }
  switch (outside) {
    case 0: set(1, {}, {}); break;
    case 1: set(3, {}, {}); break;
    case 2:
      set(1, {}, {});
      e.Sub(QStringLiteral("TemperatureCorrection")).SetBool(QStringLiteral("bMethodFlag1"), true);
      break;
    case 3: set(5, {}, {}); break;
    default: break;
  }
}

}  // namespace

void KernelElements(TShellInput& s) {
  TMemTable& fl = s.Tables.CalcFlaechenTabelle;
  TMemTable& au = s.Tables.CalcAufbauTabelle;
  TMemTable& zo = s.Tables.CalcZonenTabelle;
  TMemTable* types = s.C().Host.BauteilTypTabelle();
  TPCommonDaten& c = s.Common();
  const bool nwg = s.PrjMode() == prjNWG;
  const TBTRechnungen& records = s.C().BTRechnungen;
  for (fl.First(); !fl.Eof(); fl.Next(), ++s.Index) {
    if (s.Index >= static_cast<int>(c.BTDaten.size())) c.BTDaten.resize(s.Index + 1);
    TPBTDaten& bt = c.BTDaten[s.Index];
    FillBTDatenFromFlaeche(s.Tables, bt);
    const QString name = St(fl, "Bauteilname").left(80);
    auto msg = [&](const QString& text) { return ObjectMessage(QStringLiteral("Bauteil"), name, text); };
    const TBTDaten& r = records.BTRechnung(s.V, In(fl, "ID"));  // raises: no record
    // An element whose component calculation failed (no valid construction, an unknown material)
    // carries no usable U-value or area: the variant is refused, at every run, not calculated on.
    if (r.bUngueltig)
      throw EGUIException(msg(QStringLiteral("Der U-Wert konnte nicht berechnet werden. ") + r.Fehler));
    if (r.Flaeche < 0)
      throw EGUIException(msg(QStringLiteral("Die der Bauteilfläche zugeordnete Abzugsfläche/Fensterfläche ist größer als die Bauteilfläche.")));
    bt.Flaeche = r.Flaeche;
    bt.UWert = r.UWert;
    au.Locate(QStringLiteral("ID"), bt.AufbauID);  // FillBTDatenFromFlaeche found it
    const int type = In(au, "Bauteiltyp");
    if (type == 99) continue;
    const int innerId = In(fl, "Zone innen"), outside = In(fl, "Zone aussen");
    const TKernelObjectPtr inner = s.Zone(innerId);
    if (!inner) throw EGUIException(msg(QStringLiteral("Es wurde keine gültige \"Zone innen\" eingetragen.")));
    auto e = inner->Create(QStringLiteral("b_"), QStringLiteral("b_") + QString::number(r.ID), St(fl, "Bauteilname"));
    e->SetLink(QStringLiteral("refConstruction"), QStringLiteral("aufbau_") + QString::number(r.AufbauID));
    e->SetSingle(QStringLiteral("fA"), r.Flaeche);
    e->SetSingle(QStringLiteral("fAbsorption"), -1);
    e->SetSingle(QStringLiteral("fEmissivity"), r.Abstrahl);
    e->Sub(QStringLiteral("Shading")).SetSingle(QStringLiteral("fReduction1"), Fl(fl, "Z"));
    e->Sub(QStringLiteral("Shading")).SetSingle(QStringLiteral("fReduction2"), Fl(fl, "Z"));
    if (nwg) e->SetBool(QStringLiteral("bDoorAsRooflight"), Bo(fl, "bConsiderDoorAsRooflight"));
    const bool zoneRow = zo.Locate(QStringLiteral("ID"), innerId);
    switch (zoneRow ? In(zo, "WBZuschlag") : 0) {
      case 1: e->SetInteger(QStringLiteral("iThermalBridgeKind"), 1); break;
      case 2: e->SetInteger(QStringLiteral("iThermalBridgeKind"), 3); break;
      case 3: e->SetInteger(QStringLiteral("iThermalBridgeKind"), 0); c.bDetailedWB = true; break;
      case 4: e->SetInteger(QStringLiteral("iThermalBridgeKind"), 2); break;
      case 5:
        e->SetInteger(QStringLiteral("iThermalBridgeKind"), 4);
        e->SetSingle(QStringLiteral("fThermalBridgeSurcharge"), Fl(s.Variant, "WBKfW"));
        c.bDetailedWB = true;
        break;
      case 6: e->SetInteger(QStringLiteral("iThermalBridgeKind"), 7); break;
      default: break;
    }
    TKernelObject& tc = e->Sub(QStringLiteral("TemperatureCorrection"));
    const bool lumpSum = !Bo(s.Variant, "bUseDIN13370") && !inner->Sub(QStringLiteral("Status")).GetBool(QStringLiteral("bCooled"));
    tc.SetBool(QStringLiteral("bMethodFlag1"), lumpSum);
    tc.SetBool(QStringLiteral("bMethodFlag2"), lumpSum);
    tc.SetSingle(QStringLiteral("fR"), r.RWert);
    const bool bZone = zoneRow && !Nu(zo, "BBoden");
    if (bZone) tc.SetSingle(QStringLiteral("fB_strich"), Fl(zo, "BBoden"));
    if (!Nu(fl, "BStrich")) tc.SetSingle(QStringLiteral("fB_strich"), Fl(fl, "BStrich"));
    const int ori = In(fl, "Ausrichtung");
    if (ori < 9) {
      e->SetInteger(QStringLiteral("iOrientation"), ori);
    } else {
      e->SetInteger(QStringLiteral("iOrientation"), 8);
      e->SetSingle(QStringLiteral("fAbsorption"), 1e-4);
      e->SetSingle(QStringLiteral("fEmissivity"), 1e-4);
    }
    double tilt = std::max(0.0, Fl(fl, "Neigung"));
    if (tilt > 90.0001) {
      MOut(mmWarning, msg(QStringLiteral("Die Neigung ist bis maximal 90° möglich, größere Neigungen sind in DIN 18599 nicht "
                                         "definiert. Die Neigung wird auf 90° angepasst.")));
      tilt = 90;
    }
    e->SetSingle(QStringLiteral("fTilt"), tilt);
    if (tilt >= 89) e->SetBool(QStringLiteral("bVertical"), true);
    if (tilt > 0 && e->GetInteger(QStringLiteral("iOrientation")) == 0 && outside == 0)
      throw EGUIException(msg(QStringLiteral("Außenbauteile mit einer Neigung > 0° brauchen auch eine Orientierung (nicht \"horizontal\").")));
    if (inner->GetInteger(QStringLiteral("iHeatCapacityMode")) == 0)
      inner->SetSingle(QStringLiteral("fC_eff_Sum"), inner->GetSingle(QStringLiteral("fC_eff_Sum")) + r.Ceffi * bt.Flaeche);
    if (outside >= 4) {
      const TKernelObjectPtr other = s.Zone(outside);
      if (!other) throw EGUIException(msg(QStringLiteral("Es wurde keine gültige \"Zone außen\" eingetragen.")));
      if (other->GetInteger(QStringLiteral("iHeatCapacityMode")) == 0)
        other->SetSingle(QStringLiteral("fC_eff_Sum"), other->GetSingle(QStringLiteral("fC_eff_Sum")) + r.Ceffa * r.Flaeche);
    }
    Boundary(s, *e, inner, innerId, outside);
    QString typeName;
    int enev = 0;
    if (!types || !types->Locate(QStringLiteral("Nr."), type))
      throw EGUIException(msg(QStringLiteral("Bauteiltyp ungültig! Bitte im Bauteilaufbau einen Bauteiltypen eintragen.")));
    typeName = St(*types, "Bauteiltyp");
    enev = In(*types, "EnEV09Type");
    e->SetText(QStringLiteral("strTag"), QString::number(r.ID) + QLatin1Char(';') + QString::number(type));
    if (Bo(au, "UseForRefU")) {
      e->SetInteger(QStringLiteral("iReferenceKind"), 6);
      MOut(mmWarning, msg(QStringLiteral("Der U-Wert des Bauteils wird im Referenzgebäude verwendet, weil die Bauteilart für das "
                                         "Referenzgebäude als \"nicht definiert\" angegeben wurde.")));
    } else {
      e->SetInteger(QStringLiteral("iReferenceKind"), enev);
    }
    const double tiltBack = e->GetSingle(QStringLiteral("fTilt"));
    if (OneOf(type, {1, 2, 3, 6, 8, 20, 21, 22, 24, 26, 27, 29}) && tiltBack < 59.9999)
      throw EGUIException(msg(QStringLiteral("Die Neigung des Wandbauteils weicht mehr als 30° von der Senkrechten ab. Bitte das "
                                             "Bauteil als \"Dach\" definieren.")));
    if (OneOf(type, {4, 9, 11, 12, 13, 14, 28}) && tiltBack > 75.0001)
      throw EGUIException(msg(QStringLiteral("Die Neigung des Bauteils ist steiler als 75°. Bitte das Bauteil als \"Wandbauteil\" definieren.")));
    if (OneOf(type, {10, 15, 19, 22}) && !bZone && Nu(fl, "BStrich"))
      throw EGUIException(msg(QStringLiteral("B' fehlt! Bitte bei der Innenzone oder dem Bauteil einen Wert B' festlegen.")));
    TypeRules(s, *e, fl, type, typeName, msg);
    if (s.PrjMode() == prjWG && ZoneUnconditioned(*inner))
      e->Sub(QStringLiteral("UnconditionedParameter")).SetBool(QStringLiteral("bFlag"), true);
    if (nwg) {
      const double x1 = Fl(fl, "X1"), y1 = Fl(fl, "Y1");
      e->SetArray(QStringLiteral("afOrigin"), {static_cast<float>(x1), static_cast<float>(y1), 0});
      e->SetArray(QStringLiteral("afEdge"), {static_cast<float>(Fl(fl, "X2") - x1), static_cast<float>(Fl(fl, "Y2") - y1), 0});
      e->SetArray(QStringLiteral("afHeight"), {0, 0, static_cast<float>(Fl(fl, "HRoom"))});
      e->Invoke(QStringLiteral("ComputeGeometry"));
      QVector<float> n = e->GetArray(QStringLiteral("afNormal"));
      for (float& v : n) v = -v;
      e->SetArray(QStringLiteral("afNormal"), n);
    }
    s.AddCosts(QStringLiteral("Bauteil"), name, Fl(fl, "Investition") * r.Flaeche, Fl(fl, "InvestitionG") * r.Flaeche);
  }
}
