// Heating rows: circuits, the generation unit, heat transfer into the zones, pipes, circuit pumps
// and the buffer storage.

#include <QVariant>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/technik/KreisTemperaturen.h"
#include "calc/technik/TechnikLauf.h"
#include "kernel/model/KernelError.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace technik {

namespace {

// Appends the text whose position equals value. A value outside the list appends nothing, so a
// code the kernel accepts but the list doesn't cover leaves no log line: 7 against a six-entry
// list is passed over. The position of a text is therefore its code, and inserting or sorting
// entries changes what gets logged. fromUtf8 keeps the umlauts and signs such as ² intact.
void ChoiceLine(QStringList& p, int value, std::initializer_list<const char*> texts) {
  if (value < 0 || value >= static_cast<int>(texts.size())) return;
  p << QString::fromUtf8(texts.begin()[value]);
}

// Ties a transfer SubTyp to its wording for error messages, its log heading and its heating-system
// class. HTransfer raises the variant-wide MaxHKTemp to maxHKTemp when that is higher, so after
// SubTyp 1 (class 1) and SubTyp 12 (class 3) the value is at least 3.
struct TTransferKind {
  int subTyp;
  const char* kindText;
  const char* heading;
  int maxHKTemp;
};

// Holds a row for exactly the SubTyps that Heating lets through for Funktion 3; 8 and 9 are absent
// in both places. HTransfer dereferences the row it finds without a null test, so a new SubTyp
// needs its row here before the condition in Heating is widened.
const TTransferKind kTransfers[] = {
    {1, "freie Heizflächen", "#FHeizung Übergabe freie Heizflächen: ", 1},
    {2, "integrierte Heizflächen", "#FHeizung Übergabe integrierte Heizflächen: ", 2},
    {3, "Elektroheizung", "#FHeizung Übergabe Elektro-Heizung: ", 6},
    {4, "Fußbodenheizung Halle", "#FHeizung Übergabe Fußbodenheizung Halle: ", 1},
    {5, "dezentrale Strahlungsheizung Halle", "#FHeizung Übergabe dezentrale Strahlungsheizung Halle: ", 6},
    {6, "dezentrale Warmluftheizung Halle", "#FHeizung Übergabe dezentrale Warmluftheizung Halle: ", 5},
    {7, "Warmluftheizung Halle", "#FHeizung Übergabe Warmluftheizung Halle: ", 5},
    {10, "Einzelfeuerstätte", "#FHeizung Übergabe Einzelfeuerstätte: ", 6},
    {11, "Wärmepumpe Außenluft-Luft", "#FHeizung Übergabe Wärmepumpe Außenluft-Luft: ", 5},
    {12, "zentrale Deckenstrahlplatten Halle", "#FHeizung Übergabe zentrale Deckenstrahlplatten Halle: ", 3},
    {13, "Warmluftheizung", "#FHeizung Übergabe Warmluftheizung: ", 5},
    {14, "thermisch aktivierte Bauteilsysteme", "#FHeizung Übergabe thermisch aktivierte Bauteilsysteme (TABS): ", 1},
};

const char* const kInsulation[] = {"Standard nach 1995",   "Standard 1980-1995",
                                   "Standard vor 1980",    "keine Isolation",
                                   "keine Isolation, in der ungedämmten Außenwand", "keine Isolation, in der gedämmten Außenwand",
                                   "keine Isolation, Außenwand U=0,4 W/(m²K)"};

// The three control lists below share some wording but not their order: PI-Regler is 4 in this
// list, 5 in kControlB and 4 in kControlC. Logging a transfer with another family's list would
// print a wrong control type. This one belongs to SubTyp 1.
const std::initializer_list<const char*> kControlA = {"Art der Regelung:\tzentrale Vorlauftemperaturregelung", "Art der Regelung:\tFührungsraum",
                                                      "Art der Regelung:\tP-Regler 2K", "Art der Regelung:\tP-Regler 1K",
                                                      "Art der Regelung:\tPI-Regler", "Art der Regelung:\tPI-Regler mit Optimierung"};
// Used for SubTyp 2, the integrated surfaces, with the stored iControlKind as index.
const std::initializer_list<const char*> kControlB = {"Art der Regelung:\tungeregelt", "Art der Regelung:\tzentrale Vorlauftemperaturregelung",
                                                      "Art der Regelung:\tMittelwertbildung", "Art der Regelung:\tFührungsraum",
                                                      "Art der Regelung:\tZweipunkt-/P-Regler", "Art der Regelung:\tPI-Regler"};
// Used for the hall systems, SubTyp 4, 5, 6, 7 and 12.
const std::initializer_list<const char*> kControlC = {"Art der Regelung:\tungeregelt", "Art der Regelung:\tZweipunktregler",
                                                      "Art der Regelung:\tP-Regler 2K", "Art der Regelung:\tP-Regler 1K",
                                                      "Art der Regelung:\tPI-Regler", "Art der Regelung:\tPI-Regler mit Optimierung"};
const std::initializer_list<const char*> kSingleRoom = {"Einzelraumregelung:\tkeine Einzelraumregelung", "Einzelraumregelung:\teigenständig",
                                                        "Einzelraumregelung:\teigenständig mit selbstständiger Start/Stopp-Anpassung",
                                                        "Einzelraumregelung:\tNetzwerkbetrieb mit selbstständiger Anpassung und Interaktion"};
const std::initializer_list<const char*> kActuator = {"Art des Reglers:\telektromotorischer Stellantrieb", "Art des Reglers:\telektrothermischer Stellantrieb",
                                                      "Art des Reglers:\telektromagnetischer Stellantrieb"};
// Shared by the two warm-air hall systems, SubTyp 6 and 7; both index it with iAirOutlet.
const std::initializer_list<const char*> kAirOutlet = {"Luftauslass:\tWand", "Luftauslass:\tDecke"};

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

// Routes one row by Funktion and SubTyp to the method that builds its kernel objects; a pair that
// isn't listed falls through without a message. Rows refer to each other by names built from IDs:
// HTransfer looks up the circuit and HBuffer the unit whose ID equals the row's SBNr. The circuit
// and unit rows therefore have to be processed before the rows that hang on them.
void TLauf::Heating() {
  switch (Funktion) {
    case 1: if (SubTyp >= 1 && SubTyp <= 3) HCircuit(); break;
    case 2: if (SubTyp == 1) HUnit(); break;
    // This range also guarantees that HTransfer finds an entry in kTransfers.
    case 3: if ((SubTyp >= 1 && SubTyp <= 7) || (SubTyp >= 10 && SubTyp <= 14)) HTransfer(); break;
    case 4:
      // HPipe uses SubTyp directly as an array index, so nothing outside 1 to 3 may reach it.
      if (SubTyp >= 1 && SubTyp <= 3) HPipe();
      else if (SubTyp == 4) HPump();
      break;
    case 5: if (SubTyp == 1) HBuffer(); break;
    case 6:
      if (SubTyp == 1 || SubTyp == 27 || SubTyp == 2 || SubTyp == 3 || SubTyp == 4 || SubTyp == 17 || SubTyp == 18) HBoiler();
      else if (SubTyp == 8 || SubTyp == 9 || SubTyp == 10 || (SubTyp >= 19 && SubTyp <= 22)) HHeatPump();
      else if (SubTyp == 5) KomponentenText = Prefix(QStringLiteral("Kombi-Solaranlage (Erzeugung)"));
      else if (SubTyp == 6) HElectric();
      else if (SubTyp == 7 || SubTyp == 24) HCHP();
      else if (SubTyp == 26) HFuelCell();
      else if (SubTyp == 11) HDistrictHeat();
      else if (SubTyp == 12 || SubTyp == 13) HRoomHeater();
      else if (SubTyp == 14) HHall();
      else if (SubTyp == 15 || SubTyp == 16) HGasHeatPump();
      else if (SubTyp == 23) HSorptionHeatPump();
      else if (SubTyp == 25) HExhaustAirHeatPump();
      break;
    default: break;
  }
}

// The leading :: is needed: inside the member, the unqualified name would find the member itself
// and not the free function that takes Look as well. The pair holds flow first, return second,
// which is how HCircuit reads it.
std::optional<std::pair<double, double>> TLauf::EntwurfsTemperaturenDerEinheit(int unitId) {
  return ::EntwurfsTemperaturenDerEinheit(Look, unitId);
}

// Builds one of three circuit kinds: SubTyp 1 for room heating, 2 for the air handling heating
// register, and otherwise the circuit for an absorption chiller. In each case Dist ends up as the
// distribution object created beneath the new circuit. Only the room heating circuit gets design
// temperatures, its own geometry and the detailed distribution settings.
void TLauf::HCircuit() {
  if (SubTyp == 1) {
    // HTransfer and HPump search for circH_ and distH_ followed by their SBNr, so both names must
    // keep the plain row ID as their suffix.
    CircH = B.Create(QStringLiteral("circH_"), QStringLiteral("circH_") + ID, Bezeichnung);
    TKernelObject& c = *CircH;
    // Both temperatures must be present to count as the circuit's own. With W1 alone the pair is
    // ignored and the supplying unit's temperatures are tried next; in that case
    // bDesignTemperaturesEntered isn't set. If the unit offers none either, the circuit's
    // temperatures are left as created.
    if (Has("W1") && Has("W2")) {
      c.SetBool(QStringLiteral("bDesignTemperaturesEntered"), true);
      c.SetSingle(QStringLiteral("fTheta_VL"), W(1));
      c.SetSingle(QStringLiteral("fTheta_RL"), W(2));
      // Compares the values as the object stored them. Equal temperatures are refused too: 55/45
      // passes, 55/55 fails.
      if (c.GetSingle(QStringLiteral("fTheta_VL")) <= c.GetSingle(QStringLiteral("fTheta_RL")))
        Fail(QStringLiteral("Heizkreis ") + Quoted(Bezeichnung) + QStringLiteral(": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."));
    } else if (const auto unit = EntwurfsTemperaturenDerEinheit(In(Rows, "EEH1ID"))) {
      // A circuit without design temperatures of its own runs at those entered for the unit that
      // supplies it: the kernel's 55/45 °C would rate a heat pump laid out for 35/28 °C at 55 °C.
      // The unit's own check reports a flow not above the return.
      c.SetSingle(QStringLiteral("fTheta_VL"), unit->first);
      c.SetSingle(QStringLiteral("fTheta_RL"), unit->second);
    }
    // HPump reads this circuit's geometry and its bUseBuildingGeometry flag again when it sets up
    // the pump.
    OwnGeometry(c);
    Dist = c.Create(QStringLiteral("distH_"), QStringLiteral("distH_") + ID, Bezeichnung);
    TKernelObject& d = *Dist;
    // 0 is a one-pipe and 1 a two-pipe system. HTransfer comes back to this value to decide
    // whether a note about an unrenovated one-pipe system makes sense.
    d.SetInteger(QStringLiteral("iPipeSystem"), Clamp(I(1), 0, 1));
    // The codes don't follow the Roman numerals: type IIb is 4 and comes after type IV, which is
    // 3. The text list further down depends on that order.
    d.SetInteger(QStringLiteral("iNetworkType"), Clamp(I(2), 0, 4));
    // When NWG() is false the input is ignored and 0 is stored, the code of group 1, which
    // includes housing.
    d.SetInteger(QStringLiteral("iUsageGroup"), NWG() ? Clamp(I(3), 0, 7) : 0);
    // 0 means not balanced, 1 static balancing, 2 balancing with at most eight radiators per
    // controller. HPump treats anything above 0 as balanced. Note that this setting comes from
    // I(5) and the next one from I(4).
    d.SetInteger(QStringLiteral("iHydraulicBalancing"), Clamp(I(5), 0, 2));
    d.SetInteger(QStringLiteral("iFlowTemperatureAdaption"), Clamp(I(4), 0, 2));
    d.SetInteger(QStringLiteral("iReturnTemperatureLimitation"), Bx(1) ? 1 : 0);
    d.SetBool(QStringLiteral("bOverflowValve"), Bx(2));
    Line(QStringLiteral("#FHeizung Heizkreis für Raumheizung: ") + Bezeichnung);
    CoverageLines();
    QStringList& p = Protokoll();
    // The log reads the settings back from the object instead of the row, so it shows what the
    // kernel will calculate with. An input of 5 for the pipe system is clamped to 1 above and
    // appears here as a two-pipe system.
    ChoiceLine(p, d.GetInteger(QStringLiteral("iPipeSystem")), {"Art der Verteilung:\tEinrohrheizung", "Art der Verteilung:\tZweirohrheizung"});
    ChoiceLine(p, d.GetInteger(QStringLiteral("iNetworkType")),
               {"Netztyp I: Etagenring", "Netztyp IIa: Etagenverteiler Heizkörper", "Netztyp III: Steigstrang", "Netztyp IV: Strahlungsheizung/Luftheizung",
                "Netztyp IIb: Etagenverteiler Fußbodenheizung"});
    if (NWG())
      ChoiceLine(p, d.GetInteger(QStringLiteral("iUsageGroup")),
                 {"Gruppe 1: Wohnen, Büro, Praxen, Hotels, Seminar, Bettenzimmer, Wohnheime, Kindergarten, Pflegeheime",
                  "Gruppe 2: Schulen, Veranstaltungshallen, Flughafenhallen, OP-Gebäude, Laborgebäude, Rechenzentrum, Bibliothek, Museum, Theater, Hörsaal",
                  "Gruppe 3: Verkaufsgebäude, Küchen, Restaurants, Kantine, auch Fleischerei, Bäckerei, Frisöre",
                  "Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden, auch Umkleidegebäude von Produktionsstätten",
                  "Gruppe 5: Produktionseinrichtungen, Werkhallen, Werkstätten"});
    else
      Line(QStringLiteral("Gruppe 1: Wohnen"));
    ChoiceLine(p, d.GetInteger(QStringLiteral("iHydraulicBalancing")),
               {"- kein hydraulischer Abgleich",
                "- statischer hydraulischer Abgleich oder mehr als 8 Heizkörper/Heizflächen pro Volumenstromregler/Differenzdruckregler",
                "- hydraulischer Abgleich mit max. 8 Heizkörper/Heizflächen pro Volumenstromregler/Differenzdruckregler"});
    ChoiceLine(p, d.GetInteger(QStringLiteral("iFlowTemperatureAdaption")),
               {"- keine Vorlauftemperaturadaption", "- unbegrenzte Vorlauftemperaturadaption", "- begrenzte Vorlauftemperaturadaption"});
    if (d.GetInteger(QStringLiteral("iReturnTemperatureLimitation")) == 1) Line(QStringLiteral("- es ist ein Rücklauftemperaturbegrenzung vorhanden"));
    if (d.GetBool(QStringLiteral("bOverflowValve"))) Line(QStringLiteral("- es ist ein Überströmventil oder eine gleichwertige Einrichtung vorhanden"));
    GeometryLines(c);
    Line(QString());
    return;
  }
  if (SubTyp == 2) {
    // The kernel type depends on NWG(), but the object name starts with circHAC_ either way, so
    // the name alone doesn't tell which of the two types was created.
    const QString kind = NWG() ? QStringLiteral("circHAC_") : QStringLiteral("_ResidentialRegisterCircuit");
    // A reference to the member pointer, so the assignment below fills CircHAC or CircHACRes
    // directly and leaves the other one untouched. A plain copy would lose the new circuit when
    // the method ends.
    TKernelObjectPtr& ref = NWG() ? CircHAC : CircHACRes;
    ref = B.Create(kind, QStringLiteral("circHAC_") + ID, Bezeichnung);
    // No geometry is taken from the row for this circuit kind, so it relies on that of the
    // building. The absorption chiller circuit does the same.
    ref->SetBool(QStringLiteral("bUseBuildingGeometry"), true);
    Dist = ref->Create(QStringLiteral("distHAC_"), QStringLiteral("distHAC_") + ID, Bezeichnung);
    Line(QStringLiteral("#FHeizung Heizkreis für RLT-Heizregister: ") + Bezeichnung);
  } else {
    CircHC = B.Create(QStringLiteral("circHC_"), QStringLiteral("circHC_") + ID, Bezeichnung);
    CircHC->SetBool(QStringLiteral("bUseBuildingGeometry"), true);
    Dist = CircHC->Create(QStringLiteral("distHC_"), QStringLiteral("distHC_") + ID, Bezeichnung);
    Line(QStringLiteral("#FHeizung Heizkreis für Absorptionskältemaschine: ") + Bezeichnung);
  }
  CoverageLines();
  Line(QString());
}

// Creates the generation unit and the distribution object under it. HBuffer later looks for both
// as unitH_ and udistH_ plus its SBNr, so they have to share this row's ID.
void TLauf::HUnit() {
  UnitH = B.Create(QStringLiteral("unitH_"), QStringLiteral("unitH_") + ID, Bezeichnung);
  UnitH->SetBool(QStringLiteral("bSwitch"), true);
  // This is the unit's own temperature check that HCircuit relies on when it takes over a unit's
  // design temperatures. toInt gives 0 for an ID that isn't a number.
  CheckTemperaturen(ID.toInt(), false, false);
  Dist = UnitH->Create(QStringLiteral("udistH_"), QStringLiteral("udistH_") + ID, Bezeichnung);
  Line(QStringLiteral("#FHeizung Erzeugungseinheit: ") + Bezeichnung);
  Line(QString());
}

// Builds a transfer in two parts: a type object holding the technical settings, created directly
// in B, and the transfer itself, created under the circuit and pointing to the type by name. After
// that it links the zone with its share, adds the share to the zone record and writes the log from
// the stored settings. The two switches over SubTyp belong together: a setting added in the first
// usually needs its text in the second.
void TLauf::HTransfer() {
  const TTransferKind* kind = nullptr;
  for (const TTransferKind& k : kTransfers)
    if (k.subTyp == SubTyp) kind = &k;
  // Set before the first check because the Fail messages below start with this text.
  KomponentenText = QString::fromUtf8(kind->kindText) + QStringLiteral(" (Übergabe) ") + Quoted(Bezeichnung);
  CircH = FindOrNull(QStringLiteral("circH_"), QStringLiteral("circH_%1").arg(SBNr));
  const TKernelObjectPtr dist = FindIn(CircH, QStringLiteral("distH_"), QStringLiteral("distH_%1").arg(SBNr));
  // Only SubTyp 1 insists on a distribution object, because only its log branch dereferences dist.
  // Other kinds can do with the circuit alone.
  if (!CircH || (SubTyp == 1 && !dist)) Fail(KomponentenText + QStringLiteral(": Es wurde kein passender Heizkreis zugeordnet!"));
  const QString typeName = QStringLiteral("emisH%1Type_").arg(SubTyp) + ID;
  const TKernelObjectPtr type = B.Create(QStringLiteral("emisH%1Type_").arg(SubTyp), typeName, Bezeichnung);
  TKernelObject& t = *type;
  // Clamps raw row values before they are stored, so a transfer count of -3 becomes 0. The upper
  // limits are wider than the text lists, and codes beyond a list are stored but not logged.
  auto set = [&](const char* p, int v, int lo, int hi) { t.SetInteger(QString::fromLatin1(p), std::clamp(v, lo, hi)); };
  // Writes a user value only if the row has one; otherwise the property stays as the kernel object
  // was created.
  auto optional = [&](int w, const char* p) {
    if (HasW(w)) t.SetUserValue(QString::fromLatin1(p), W(w));
  };
  // The same input means different things by SubTyp: here it is the hall value for 4, 5, 6, 7 and
  // 12, whereas 1, 2 and 13 store I(4) as the number of transfers.
  const double hallValue = I(4);
  switch (SubTyp) {
    case 1:
      set("iControlKind", I(1), 0, 10);
      if (t.GetInteger(QStringLiteral("iControlKind")) == 2) t.SetInteger(QStringLiteral("iControlKind"), 6);
      set("iLocation", I(2), 0, 10);
      // Stored whatever the pipe system is; the log mentions it only if the circuit really is a
      // one-pipe system.
      t.SetBool(QStringLiteral("bOnePipeNotRenovated"), Bx(1));
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      t.SetBool(QStringLiteral("bCertified"), Bx(3));
      set("iActuator", I(5), 0, 10);
      set("iSingleRoomControl", I(6), 0, 10);
      set("in_Transfers", I(4), 0, 100000);
      set("in_Transfers2", I(4), 0, 100000);
      t.SetInteger(QStringLiteral("iFurtherSetting"), 0);
      optional(2, "fOptional1");
      break;
    case 2:
      t.SetInteger(QStringLiteral("iFirstChoice"), 0);
      set("iControlKind", I(1), 0, 10);
      set("iSystem", I(2), 0, 10);
      set("iInsulation", I(3), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      t.SetBool(QStringLiteral("bCertified"), Bx(3));
      set("iActuator", I(5), 0, 10);
      set("iSingleRoomControl", I(6), 0, 10);
      set("in_Transfers", I(4), 0, 100000);
      set("in_Transfers2", I(4), 0, 100000);
      t.SetInteger(QStringLiteral("iFurtherSetting"), 0);
      optional(2, "fOptional1");
      break;
    case 3:
      set("iKindValue", I(2), 0, 100);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      // One input carries two settings. 0 and 1 give electric heating kind 0 with control 0 or 1;
      // higher codes give kind 1 with the control counted from 2. An input of 3 thus becomes kind
      // 1, control 1.
      t.SetInteger(QStringLiteral("iElectricHeatingKind"), I(1) == 0 || I(1) == 1 ? 0 : 1);
      set("iControlKind", I(1) == 0 || I(1) == 1 ? I(1) : I(1) - 2, 0, 10);
      break;
    case 4:
      // I(1) feeds both the arrangement and the insulation. Code 3 stands for thermally decoupled
      // in both text lists, so it sets iArrangement to 1 as well as iInsulation to 3.
      t.SetInteger(QStringLiteral("iArrangement"), I(1) == 3 ? 1 : 0);
      t.SetInteger(QStringLiteral("iHallSetting"), 0);
      t.SetSingle(QStringLiteral("fHallValue"), hallValue);
      set("iControlKind", I(5), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      set("iInsulation", I(1), 0, 10);
      set("iCover", I(2), 0, 10);
      break;
    case 5: {
      // Folds eight input codes into six kernel kinds: 1 and 2 both become 1, and 4 and 5 both
      // become 3. iRadiatorSetting keeps the pairs apart with 0 for inputs 1 and 4 and -1 for the
      // rest, so input 5 ends up as kind 3, setting -1.
      static const int radiator[] = {0, 1, 1, 2, 3, 3, 4, 5};
      // The range test protects the array access. An input outside 0 to 7 leaves iRadiatorKind as
      // created.
      if (I(1) >= 0 && I(1) <= 7) t.SetInteger(QStringLiteral("iRadiatorKind"), radiator[I(1)]);
      t.SetInteger(QStringLiteral("iRadiatorSetting"), I(1) == 1 || I(1) == 4 ? 0 : -1);
      set("in_Devices", static_cast<int>(std::nearbyint(W(1))), 0, 100000);
      t.SetInteger(QStringLiteral("iHallSetting"), -1);
      t.SetSingle(QStringLiteral("fHallValue"), hallValue);
      set("iControlKind", I(5), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      break;
    }
    // Both warm-air hall systems use the same inputs, except that I(3) is the burner fan for
    // SubTyp 6 and the heater kind for SubTyp 7.
    case 6: case 7:
      set("iInduction", I(1), 0, 10);
      set("iAirOutlet", I(2), 0, 10);
      set(SubTyp == 6 ? "iBurnerFan" : "iHeaterKind", I(3), 0, 10);
      // The decentral hall systems, SubTyp 5 and 6, store -1 here, while 4, 7 and 12 store 0.
      t.SetInteger(QStringLiteral("iHallSetting"), SubTyp == 6 ? -1 : 0);
      t.SetSingle(QStringLiteral("fHallValue"), hallValue);
      set("iControlKind", I(5), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      break;
    case 12:
      // Fixed rather than read from the row: 3 is the code that the induction texts of SubTyp 7
      // list as hot-water ceiling panels, which is what SubTyp 12 is.
      t.SetInteger(QStringLiteral("iInduction"), 3);
      t.SetInteger(QStringLiteral("iHallSetting"), 0);
      t.SetSingle(QStringLiteral("fHallValue"), hallValue);
      set("iControlKind", I(5), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      break;
    case 10: case 11:
      t.SetBool(QStringLiteral("bIntermittent"), false);
      break;
    case 13:
      set("iHeatingKind", I(1), 0, 10);
      set("iControlledVariable", I(2), 0, 10);
      set("iControlQuality", I(3), 0, 10);
      set("iActuator", I(5), 0, 10);
      t.SetInteger(QStringLiteral("iFurtherSetting"), 0);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      set("in_Transfers", I(4), 0, 100000);
      set("in_Transfers2", I(4), 0, 100000);
      set("in_Transfers3", I(4), 0, 100000);
      // The value numbers shift between kinds. Here W(1) and W(2) fill the two optional fields,
      // SubTyp 1 and 2 put W(2) into the first, and SubTyp 5 uses W(2) and W(3).
      optional(1, "fOptional1");
      optional(2, "fOptional2");
      break;
    case 14:
      set("iControlKind", I(1), 0, 10);
      t.SetBool(QStringLiteral("bIntermittent"), Bx(2));
      break;
    default: break;
  }
  const TKernelObjectPtr transfer = CircH->Create(QStringLiteral("emisH%1_").arg(SubTyp), QStringLiteral("emisH%1_").arg(SubTyp) + ID, Bezeichnung);
  // The link is by name, so it must be exactly the string the type object was created with; that
  // is why typeName is built once and reused.
  transfer->SetLink(QStringLiteral("refType"), typeName);
  const QString zone = QStringLiteral("z_%1").arg(Zone());
  // Zone numbers up to 3 are refused, so 4 is the lowest that can pass, and then only if B holds
  // z_4. This must come before the link and the zone record below, which both use the number.
  if (Zone() <= 3 || !B.HoldsZone(zone)) Fail(KomponentenText + QStringLiteral(": Es wurde keine Zone zugeordnet!"));
  // The row gives the share in percent and the link takes a fraction: 60 becomes 0.6.
  transfer->LinkZone(zone, In(Rows, "UDeckung") / 100.0);
  // W(1) is already taken by the number of devices for this kind, so the optional values start at
  // W(2). They still go to the type object, not to the transfer.
  if (SubTyp == 5) {
    optional(2, "fOptional1");
    optional(3, "fOptional2");
  }
  TPZDaten18599& z = ZoneRecord(Zone());
  // Adds up over all transfers of the zone and stays in percent, unlike the link above. Two rows
  // with 60 and 40 raise it by 100. Nothing here caps the sum, and running the same row twice
  // would count it twice.
  z.CoverStaticHeating += In(Rows, "UDeckung");

  Line(QString::fromUtf8(kind->heading) + Bezeichnung);
  Line(QStringLiteral("Deckungsanteil H an Zone ") + Quoted(z.Name) + QStringLiteral(":\t") + QString::number(In(Rows, "UDeckung")) + QStringLiteral(" %"));
  QStringList& p = Protokoll();
  auto intermittent = [&] {
    if (Bx(2)) Line(QStringLiteral("- intermittierender Betrieb"));
  };
  auto certified = [&] {
    if (Bx(3)) Line(QStringLiteral("- das verwendete Produkt ist zertifiziert"));
  };
  // Reads the stored setting, so the texts below follow the clamped and remapped values and not
  // the raw inputs.
  auto get = [&](const char* prop) { return t.GetInteger(QString::fromLatin1(prop)); };
  switch (SubTyp) {
    case 1:
      // dist can be dereferenced here because the check at the start has already demanded it for
      // SubTyp 1.
      if (t.GetBool(QStringLiteral("bOnePipeNotRenovated")) && dist->GetInteger(QStringLiteral("iPipeSystem")) == 0)
        Line(QStringLiteral("- die Einrohrheizung ist nicht saniert"));
      certified();
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlA);
      ChoiceLine(p, get("iSingleRoomControl"), kSingleRoom);
      ChoiceLine(p, get("iLocation"), {"Ort der Übergabe:\tInnenwand", "Ort der Übergabe:\tAußenwand", "Ort der Übergabe:\tGlasfläche",
                                       "Ort der Übergabe:\tGlasfläche mit Strahlungsschutz"});
      ChoiceLine(p, get("iActuator"), kActuator);
      Line(QStringLiteral("Anzahl der Übergaben:\t") + QString::number(I(4)));
      break;
    case 2:
      certified();
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlB);
      ChoiceLine(p, get("iSingleRoomControl"), kSingleRoom);
      ChoiceLine(p, get("iSystem"), {"System:\tFußbodenheizung Nasssystem", "System:\tFußbodenheizung Trockensystem",
                                     "System:\tFußbodenheizung Trockensystem mit ger. Überdeckung", "System:\tWandheizung", "System:\tDeckenheizung"});
      ChoiceLine(p, get("iInsulation"), {"Dämmung:\tohne Mindestdämmung DIN EN 1264", "Dämmung:\tmit Mindestdämmung DIN EN 1264",
                                         "Dämmung:\tmit doppelter Mindestdämmung DIN EN 1264"});
      ChoiceLine(p, get("iActuator"), kActuator);
      Line(QStringLiteral("Anzahl der Übergaben:\t") + QString::number(I(4)));
      break;
    case 3: case 10: case 11: intermittent(); break;
    case 4:
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlC);
      ChoiceLine(p, get("iArrangement"), {"Art der Anordnung im Bauteil:\tbauteilintegriert", "Art der Anordnung im Bauteil:\tthermisch entkoppelt"});
      ChoiceLine(p, get("iInsulation"), {"Art der Dämmung:\tohne Dämmung", "Art der Dämmung:\tMindestdämmung DIN 4108-2",
                                         "Art der Dämmung:\tMindestdämmung DIN EN 1264", "Art der Dämmung:\tthermisch entkoppelt"});
      ChoiceLine(p, get("iCover"), {"Überdeckung im Bauteil:\t<= 10cm", "Überdeckung im Bauteil:\t> 10cm"});
      break;
    case 5:
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlC);
      // Uses the raw input on purpose: the list has eight entries, one per input code, whereas
      // iRadiatorKind has only six values and would pick the wrong text. Input 6 is kind 4, but
      // its text is at position 6.
      ChoiceLine(p, I(1), {"Art des Strahlers:\tDeckenstrahler", "Art des Strahlers:\tDunkelstrahler", "Art des Strahlers:\tDunkelstrahler",
                           "Art des Strahlers:\tHellstrahler", "Art des Strahlers:\tverbesserter Dunkelstrahler", "Art des Strahlers:\tverbesserter Dunkelstrahler",
                           "Art des Strahlers:\tverbesserter Hellstrahler", "Art des Strahlers:\tverbesserter Deckenstrahler"});
      // Rounded like the stored device count. With the default rounding mode, halves go to the
      // even neighbour: 2.5 gives 2 and 3.5 gives 4.
      Line(QStringLiteral("Anzahl der Geräte:\t") + QString::number(static_cast<int>(std::nearbyint(W(1)))));
      break;
    case 6:
      if (get("iInduction") <= 2) ChoiceLine(p, get("iInduction"), {"- normales Induktionsverhältnis", "- erhöhtes Induktionsverhältnis", "- mit geregelter vertikaler Rezirkulation"});
      ChoiceLine(p, get("iBurnerFan"), {"- atmosphärischer Brenner mit Umluft-Axialventilator", "- Gebläsebrenner mit Umluft-Radialventilator"});
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlC);
      ChoiceLine(p, get("iAirOutlet"), kAirOutlet);
      break;
    case 7:
      ChoiceLine(p, get("iInduction"), {"- normales Induktionsverhältnis", "- erhöhtes Induktionsverhältnis", "- mit geregelter vertikaler Rezirkulation",
                                        "- Warmwasserdeckenstrahlplatten"});
      ChoiceLine(p, get("iHeaterKind"), {"- Lufterhitzer im Nutzraum", "- vertikale Rezirkulationsgebläse"});
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlC);
      ChoiceLine(p, get("iAirOutlet"), kAirOutlet);
      break;
    case 12:
      Line(QStringLiteral("- Warmwasserdeckenstrahlplatten"));
      intermittent();
      ChoiceLine(p, get("iControlKind"), kControlC);
      break;
    case 13:
      Line(QStringLiteral("Anzahl der Übergabe-Einheiten:\t") + QString::number(I(4)));
      ChoiceLine(p, get("iHeatingKind"), {"- Nachheizung der Zuluft (Nachheizer)", "- Umluftheizung (Induktionsgeräte, Ventilatorkonvektoren)"});
      ChoiceLine(p, get("iControlledVariable"), {"- Regelgröße Raumtemperatur", "- Regelgröße Raumtemperatur (Kaskadenregelung Zulufttemperatur)",
                                                 "- Regelgröße Ablufttemperatur"});
      ChoiceLine(p, get("iActuator"), {"- elektromechanischer Stellantrieb", "- elektrothermischer Stellantrieb", "- elektromagnetischer Stellantrieb",
                                       "- Expansionsventil VRF-Gerät"});
      Line(QStringLiteral("Anzahl der Übergaben:\t") + QString::number(I(4)));
      intermittent();
      ChoiceLine(p, get("iControlQuality"), {"Güte der Regelung:\tgering", "Güte der Regelung:\thoch"});
      break;
    case 14:
      intermittent();
      ChoiceLine(p, get("iControlKind"), {"Art der Regelung:\tkonstante Vorlauftemperatur", "Art der Regelung:\tzentrale Vorlauftemperaturregelung"});
      break;
    default: break;
  }
  Line(QString());
  // The highest heating-system class of all transfers of the variant.
  Common().MaxHKTemp = std::max<int>(Common().MaxHKTemp, kind->maxHKTemp);
}

// Creates a pipe type in B and the pipe under the wired distribution object, linked by name as in
// HTransfer. SubTyp 1 to 3 are distribution, riser and connection pipes, and they differ only in
// kernel type, pipe kind and wording.
void TLauf::HPipe() {
  // The null entry at position 0 lets SubTyp index the three arrays directly. They must stay in
  // step with each other.
  static const char* const names[] = {nullptr, "pipeHV_", "pipeHS_", "pipeHA_"};
  static const char* const words[] = {nullptr, "H-Verteilerleitungen (Verteilung) ", "H-Verteilerleitungen (Verteilung) ", "H-Anbindeleitungen (Verteilung) "};
  static const char* const headings[] = {nullptr, "#FHeizung Verteilerleitung: ", "#FHeizung Strangleitung: ", "#FHeizung Anbindeleitung: "};
  KomponentenText = QString::fromUtf8(words[SubTyp]) + Quoted(Bezeichnung);
  // Has to run before Dist is read. Dist is a member that circuit and unit rows set too, so
  // without the wiring the pipe could hang on the distribution of another row.
  WireHKreis(QString::number(SBNr));
  if (!Dist) Fail(KomponentenText + QStringLiteral(": Es wurde kein passender Heizkreis zugeordnet!"));
  const TKernelObjectPtr type = B.Create(QStringLiteral("pipeHType_"), QStringLiteral("pipeHType_") + ID, Bezeichnung);
  type->SetInteger(QStringLiteral("iInsulationStandard"), std::clamp(I(1), 0, 6));
  const QString kind = QString::fromLatin1(names[SubTyp]);
  const TKernelObjectPtr pipe = Dist->Create(kind, kind + ID, Bezeichnung);
  // The kernel counts pipe kinds from 0: a connection pipe, SubTyp 3, is stored as 2.
  pipe->SetInteger(QStringLiteral("iPipeKind"), SubTyp - 1);
  // Stored before VerteilungLageText receives the same Location object. Moved after that call, it
  // would overwrite any location chosen there.
  pipe->Sub(QStringLiteral("Location")).SetInteger(QStringLiteral("iLocation"), 2);
  pipe->SetInteger(QStringLiteral("iFurtherSetting"), 1);
  VerteilungLageText(pipe->Sub(QStringLiteral("Location")), KomponentenText);
  pipe->SetLink(QStringLiteral("refType"), QStringLiteral("pipeHType_") + ID);
  // Runs before the entered length and U-value are stored, so that values from the row have the
  // last word over copied ones.
  CopyObjectSettings(pipe.get());
  if (HasW(1)) pipe->SetUserValue(QStringLiteral("fLength"), W(1));
  // An entered U-value goes to both the type and the pipe. Changing only one would leave the two
  // objects, which PipeInsulationLine below both receives, with different values.
  if (HasW(2)) {
    type->SetSingle(QStringLiteral("fU"), W(2));
    pipe->SetUserValue(QStringLiteral("fU"), W(2));
  }
  Line(QString::fromUtf8(headings[SubTyp]) + Bezeichnung);
  if (!LageText.isEmpty()) Line(LageText);
  PipeInsulationLine(*pipe, *type);
  Line(QString());
}

// Creates the pump type and the pump under the wired distribution object. The pump takes over
// geometry and hydraulic balancing from its circuit, so the circuit has to be complete before this
// row runs.
void TLauf::HPump() {
  KomponentenText = QStringLiteral("Heizung Heizkreispumpe (Verteilung) ") + Quoted(Bezeichnung);
  WireHKreis(QString::number(SBNr));
  if (!Dist) Fail(KomponentenText + QStringLiteral(": Es wurde kein passender Heizkreis zugeordnet!"));
  const TKernelObjectPtr type = B.Create(QStringLiteral("pumpHType_"), QStringLiteral("pumpHType_") + ID, Bezeichnung);
  type->SetInteger(QStringLiteral("iDimensioning"), std::clamp(I(1), 0, 1));
  const TKernelObjectPtr pump = Dist->Create(QStringLiteral("pumpH_"), QStringLiteral("pumpH_") + ID, Bezeichnung);
  pump->SetInteger(QStringLiteral("iControl"), std::clamp(I(2), 0, 10));
  pump->SetLink(QStringLiteral("refType"), QStringLiteral("pumpHType_") + ID);
  pump->SetBool(QStringLiteral("bUseBuildingGeometry"), true);
  // The building geometry set above is only the starting point. A circuit with its own geometry
  // passes its dimensions on, and the flag is cleared last so that the pump uses them. Without a
  // circuit the building geometry stays.
  if (CircH && !CircH->GetBool(QStringLiteral("bUseBuildingGeometry"))) {
    const TKernelObject& from = CircH->Sub(QStringLiteral("Geometry"));
    TKernelObject& to = pump->Sub(QStringLiteral("Geometry"));
    for (const char* p : {"fL_char", "fB_char", "fh_G", "fA_NGF"}) to.SetSingle(QString::fromLatin1(p), from.GetSingle(QString::fromLatin1(p)));
    // Copied apart from the others because it is an integer property and the loop handles singles.
    to.SetInteger(QStringLiteral("in_G"), from.GetInteger(QStringLiteral("in_G")));
    pump->SetBool(QStringLiteral("bUseBuildingGeometry"), false);
  }
  pump->SetBool(QStringLiteral("bIntermittent"), Bx(1));
  // Balancing follows the circuit's own choice, not a fixed "done".
  const int balancing = CircH ? FindIn(CircH, QStringLiteral("distH_"), QStringLiteral("distH_%1").arg(SBNr))
                                    ? CircH->Find(QStringLiteral("distH_"), QStringLiteral("distH_%1").arg(SBNr))->GetInteger(QStringLiteral("iHydraulicBalancing"))
                                    : 0
                              : 0;
  // Reduces the circuit's three balancing codes to yes or no: 1 and 2 count as balanced, 0
  // doesn't. A missing circuit or distribution object counts as 0.
  pump->SetBool(QStringLiteral("bHydraulicBalancing"), balancing > 0);
  pump->SetBool(QStringLiteral("bOverflowValves"), Bx(3));
  // Entered pump power is written to both pump and type so that the two agree; without an entry
  // both keep what they were created with.
  if (HasW(1)) {
    pump->SetUserValue(QStringLiteral("fP_pump"), W(1));
    type->SetUserValue(QStringLiteral("fP_pump"), W(1));
  }
  if (HasW(2)) pump->SetUserValue(QStringLiteral("fDeltaP_generator"), W(2));
  // The minimum flow ratio is optional in general but mandatory with overflow valves. The valve
  // flag must already be stored, since the branch below reads it back from the pump.
  if (HasW(6)) pump->SetSingle(QStringLiteral("fV_min_ratio"), W(6));
  else if (pump->GetBool(QStringLiteral("bOverflowValves")))
    Fail(KomponentenText + QStringLiteral(": Bei Überströmventilen muss der Verhältniswert Vmin/aVar angegeben werden."));
  Line(QStringLiteral("#FHeizung Heizkreispumpe: ") + Bezeichnung);
  if (pump->GetBool(QStringLiteral("bIntermittent"))) Line(QStringLiteral("- intermittierender Betrieb"));
  if (pump->GetBool(QStringLiteral("bHydraulicBalancing"))) Line(QStringLiteral("- hydraulischer Abgleich erfolgt"));
  if (pump->GetBool(QStringLiteral("bOverflowValves"))) Line(QStringLiteral("- Überströmventile vorhanden"));
  QStringList& p = Protokoll();
  ChoiceLine(p, type->GetInteger(QStringLiteral("iDimensioning")), {"Dimensionierung der Heizkreispumpe\tüberdimensioniert", "Dimensionierung der Heizkreispumpe\toptimiert"});
  ChoiceLine(p, pump->GetInteger(QStringLiteral("iControl")),
             {"Regelung der Heizkreispumpe\tungeregelt", "Regelung der Heizkreispumpe\t|SDp konstant", "Regelung der Heizkreispumpe\t|SDp variabel"});
}

// Creates the buffer storage under a generation unit, not under a circuit, with its own type
// object in B. Values entered by the user are kept identical in both objects.
void TLauf::HBuffer() {
  KomponentenText = QStringLiteral("Heizkreis-Pufferspeicher ") + Quoted(Bezeichnung);
  UnitH = FindOrNull(QStringLiteral("unitH_"), QStringLiteral("unitH_%1").arg(SBNr));
  // Replaces the shared Dist with the unit's own distribution object, whose children decide the
  // storage switch below.
  Dist = FindIn(UnitH, QStringLiteral("udistH_"), QStringLiteral("udistH_%1").arg(SBNr));
  if (!UnitH || !Dist) Fail(KomponentenText + QStringLiteral(": Es wurde keine passende H-Erzeugungseinheit zugeordnet!"));
  const TKernelObjectPtr type = B.Create(QStringLiteral("hstortype"), QStringLiteral("hstortype") + ID, Bezeichnung);
  // Keeps the year within 1800 to 2200, so a year of 0 is stored as 1800.
  type->SetInteger(QStringLiteral("iConstructionYear"), std::clamp(Baujahr(), 1800, 2200));
  const TKernelObjectPtr st = UnitH->Create(QStringLiteral("hstor_"), QStringLiteral("hstor_") + ID, Bezeichnung);
  // True as soon as the unit's distribution holds at least one pipe or pump. Only children that
  // exist now are counted, so pipes and pumps for this unit must be created before its buffer
  // storage. With one riser the switch below is false, with none at all it is true.
  const bool distributed = !Dist->Children(QStringLiteral("pipeHV_")).isEmpty() || !Dist->Children(QStringLiteral("pipeHS_")).isEmpty() ||
                           !Dist->Children(QStringLiteral("pipeHA_")).isEmpty() || !Dist->Children(QStringLiteral("pumpH_")).isEmpty();
  st->SetBool(QStringLiteral("bStorageSwitch"), !distributed);
  LinkKreisZone(Zone(), st->Sub(QStringLiteral("Location")), KomponentenText);
  st->SetLink(QStringLiteral("refType"), QStringLiteral("hstortype") + ID);
  st->SetInteger(QStringLiteral("iInstallation"), std::clamp(I(1), 0, 10));
  st->SetBool(QStringLiteral("bFurtherSetting"), true);
  type->SetInteger(QStringLiteral("iFurtherSetting"), 0);
  // Stores an entered value as a user value on the storage and as a plain single on the type.
  // Without an entry neither object is touched.
  auto value = [&](int w, const char* property) {
    if (!HasW(w)) return;
    st->SetUserValue(QString::fromLatin1(property), W(w));
    type->SetSingle(QString::fromLatin1(property), W(w));
  };
  value(1, "fq_B_S");
  value(2, "fV_S");
  value(3, "fP_pump");
  type->SetBool(QStringLiteral("bAdditionalChargingPump"), Bx(1));
  Line(QStringLiteral("#FHeizung Pufferspeicher: ") + Bezeichnung);
  Line(QStringLiteral("Speicher liegt in Zone: ") + LageText);
  // Codes above 1 are stored, since the clamp allows up to 10, but they produce no line here.
  ChoiceLine(Protokoll(), st->GetInteger(QStringLiteral("iInstallation")), {"Aufstellung des Speichers\tvertikal", "Aufstellung des Speichers\thorizontal"});
  Line(Bx(1) ? QStringLiteral("zusätzliche Ladepumpe\tvorhanden") : QStringLiteral("zusätzliche Ladepumpe\tnicht vorhanden"));
  Line(QString());
}

}  // namespace technik
