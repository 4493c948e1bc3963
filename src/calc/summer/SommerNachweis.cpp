#include "calc/summer/SommerNachweis.h"

#include <cmath>

#include "calc/driver/DriverText.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

// DIN 4108-2:2013-02, Tabelle 8, column S1: region A, B, C; per region night ventilation 0, 1, 2;
// per level construction class light, medium, heavy. Compared with two public reproductions of the
// table (GitHub juhu-tha/babo, src/calc/sommerWaermeschutz.ts at 09972eec; Isaacabu/GEG-LCA,
// dashboard/services/din4108.py at c1663edf): all 54 values agree; the standard itself was not at hand.
constexpr float kS1Wohn[27] = {0.071f, 0.080f, 0.087f, 0.098f, 0.114f, 0.125f, 0.128f, 0.160f, 0.181f,
                               0.056f, 0.067f, 0.074f, 0.088f, 0.103f, 0.113f, 0.117f, 0.152f, 0.171f,
                               0.041f, 0.054f, 0.061f, 0.078f, 0.092f, 0.101f, 0.105f, 0.143f, 0.160f};
constexpr float kS1NichtWohn[27] = {0.013f, 0.020f, 0.025f, 0.071f, 0.089f, 0.101f, 0.090f, 0.135f, 0.170f,
                                    0.007f, 0.013f, 0.018f, 0.060f, 0.081f, 0.092f, 0.082f, 0.124f, 0.158f,
                                    0.000f, 0.006f, 0.011f, 0.048f, 0.072f, 0.083f, 0.074f, 0.113f, 0.145f};

// DIN 4108-2:2013-02, Tabelle 7 (reduction factors of sun protection devices) as the summer page
// offers them; index 1 is the user's own value. With the corrections of SonnenschutzKorrektur they
// give the table's columns for two-pane, three-pane and sun-protection glazing as juhu-tha/babo
// (see above) reproduces them.
constexpr float kFcBasis[kSonnenschutzArten] = {1.0f, 1.0f, 0.7f, 0.8f, 0.9f, 0.25f, 0.25f, 0.25f, 0.3f, 0.5f, 0.25f, 0.5f};
const char* const kFcText[kSonnenschutzArten] = {"ohne Sonnenschutz",
                                                 "freie Eingabe Fc",
                                                 "innen, weiß o. Reflekt.>=60%, Tr.<=10%",
                                                 "innen, hell oder Tr.<15%",
                                                 "innen, dunkel oder Tr.>=15%",
                                                 "außen, drehbare Lamellen 45°",
                                                 "außen, Markise parallel, Tr.<15%",
                                                 "außen, Jalousien",
                                                 "außen, Rollläden/Fensterläden 3/4 geschl.",
                                                 "außen, Vordächer",
                                                 "außen, Markise parallel, Tr.<15%",
                                                 "außen, freistehende Lamelle"};

QString RaumPrefix(const TMemTable& raum) { return QStringLiteral("Raum ") + Quoted(St(raum, "Bauteilname")); }

}  // namespace

double SommerS1(bool wohngebaeude, int klimaregion, int nachtlueftung, int bauart) {
  const int i = 9 * (klimaregion - 1) + 3 * nachtlueftung + (bauart - 1);
  if (klimaregion < 1 || klimaregion > 3 || nachtlueftung < 0 || nachtlueftung > 2 || bauart < 1 || bauart > 3) return 0;
  return wohngebaeude ? kS1Wohn[i] : kS1NichtWohn[i];
}

void CalcSommer(TMemTable& raum, TMemTable& flaechen, TMemTable& fenster, TMemTable& faufbau, TPrjMode prjMode,
                int klimaregion, double& Svorh, double& Smax, TSommerAnteile* anteile) {
  Svorh = 0;
  Smax = 0;
  TSommerAnteile s;
  float aTotal = 0, aG = 0, aTilt = 0, aNorth = 0;
  const bool wg = prjMode == prjWG;
  const int nLuft = In(raum, "NLuft2");
  const int bauart = In(raum, "Bauteiltyp");
  if (klimaregion > 3 || (klimaregion > 0 && (nLuft < 0 || nLuft > 2 || bauart < 1 || bauart > 3)))
    throw EGUIException(RaumPrefix(raum) + QStringLiteral(": Klimaregion, Nachtlüftung oder Bauart liegen außerhalb der "
                                                          "Tabellenwerte der DIN 4108-2."));
  const double flaeche = Fl(raum, "Flaeche");
  for (int i = 1; i <= 4; ++i) {
    const int fid = raum.FieldByName(QStringLiteral("FID%1").arg(i)).AsInteger();
    if (fid <= 0) continue;
    // A slot naming no window (a window deleted since) is left out, as the simulation input does.
    if (!fenster.Locate(QStringLiteral("ID"), fid)) continue;
    if (flaeche <= 0)
      throw EGUIException(RaumPrefix(raum) + QStringLiteral(": Die Nettofläche muss sinnvoll eingegeben werden."));
    const float aw = SommerFensterflaeche(raum, i, fenster);
    const float fc = raum.FieldByName(QStringLiteral("Fc%1").arg(i)).AsFloat();
    const QString fensterText = QStringLiteral("sommerlicher WS Raum ") + Quoted(St(raum, "Bauteilname")) + QStringLiteral(": Fenster ") +
                                St(fenster, "Bauteilname");
    // A window that lets no sun in would prove the room by a zero: refused instead.
    if (aw <= 0) throw EGUIException(fensterText + QStringLiteral(" hat keine Fensterfläche."));
    if (fc <= 0 || fc > 1)
      throw EGUIException(fensterText + QStringLiteral(": Der Abminderungsfaktor Fc muss größer als 0 und höchstens 1 sein."));
    double neigung = 90;
    int ausrichtung = 0;
    if (flaechen.Locate(QStringLiteral("ID"), In(fenster, "BauteilNr"))) {
      neigung = Fl(flaechen, "Neigung");
      ausrichtung = In(flaechen, "Ausrichtung");
    }
    if (!faufbau.Locate(QStringLiteral("ID"), In(fenster, "AufbauID")))
      throw EGUIException(QStringLiteral("sommerlicher WS Raum ") + Quoted(St(raum, "Bauteilname")) + QStringLiteral(": Fenster ") +
                          St(fenster, "Bauteilname") + QStringLiteral(" ist kein Aufbau zugeordnet!"));
    const double g = Fl(faufbau, "G");
    if (g <= 0) throw EGUIException(fensterText + QStringLiteral(": Für den Fensteraufbau ist kein g-Wert eingetragen."));
    aTotal += aw;
    if (g <= 0.4001) aG += aw;
    Svorh += double(aw) * g * fc;
    if (neigung <= 60) aTilt += aw;
    if ((ausrichtung == 6 || ausrichtung == 7 || ausrichtung == 8) && neigung > 60) aNorth += aw;
  }
  Svorh = flaeche > 0 ? Svorh / flaeche : 0;
  const float fTilt = aTotal != 0 ? aTilt / aTotal : 0;
  const float fNorth = aTotal != 0 ? aNorth / aTotal : 0;
  if (klimaregion > 0) s.S1 = SommerS1(wg, klimaregion, nLuft, bauart);
  if (flaeche > 0) s.S2 = wg ? 0.06 - 0.231 * aTotal / flaeche : 0.03 - 0.115 * aTotal / flaeche;
  s.S3 = aTotal != 0 ? 0.03 * aG / aTotal : 0;
  s.S4 = -0.035 * fTilt;
  s.S5 = 0.1 * fNorth;
  if (Bo(raum, "bPassiveCooling") && bauart >= 1 && bauart <= 3) s.S6 = 0.02 * bauart;
  Smax = s.S1 + s.S2 + s.S3 + s.S4 + s.S5 + s.S6;
  if (anteile) *anteile = s;
}

float SommerFensterflaeche(const TMemTable& raum, int slot, const TMemTable& fenster) {
  const float aw = raum.FieldByName(QStringLiteral("Aw%1").arg(slot)).AsFloat();
  if (aw > 0) return aw;
  const TMemField* f = fenster.FindField(QStringLiteral("Flaeche"));
  return f && !f->IsNull() ? f->AsFloat() : 0.0f;
}

const char* SonnenschutzText(int itemIndex) {
  return itemIndex >= 0 && itemIndex < kSonnenschutzArten ? kFcText[itemIndex] : "";
}

float SonnenschutzFcBasis(int itemIndex) {
  return itemIndex >= 0 && itemIndex < kSonnenschutzArten ? kFcBasis[itemIndex] : 1.0f;
}

float SonnenschutzKorrektur(int k, bool hasConstruction, double g, int glazingType) {
  if (!hasConstruction) return 0;
  const bool lowG = g <= 0.4001;
  const bool plainGlazing = glazingType == 0 || glazingType == 5;
  if (k >= 5) return lowG ? 0.05f : 0.0f;
  if (k == 2 || k == 3) return lowG || plainGlazing ? -0.05f : 0.0f;
  if (k == 4) return !lowG && plainGlazing ? -0.05f : 0.0f;
  return 0;
}

TSommerAnzeige SommerRaumAnzeige(TMemTable& raum, TMemTable& flaechen, TMemTable& fenster, TMemTable& faufbau,
                                 TPrjMode prjMode, int klimaregion) {
  TSommerAnzeige a;
  try {
    if (Bo(raum, "bUseSimulation")) {
      a.Info = QStringLiteral("Der Nachweis des sommerlichen Wärmeschutzes wird durch eine thermische Simulation mit den "
                              "Randbedingungen der DIN 4108-2:2013-02 Abs. 8.4 geführt.");
      a.Nachweis = QStringLiteral("Nachweis durch Simulation");
      a.Svorh1 = QStringLiteral("vorh. Übertemp.");
      a.Smax1 = QStringLiteral("zul. Übertemp.");
      // Sound behaviour: a room without a stored result (no simulation yet, or a failed one) is
      // not fulfilled by two empty values.
      if (Nu(raum, "OverTempExist") || Nu(raum, "OverTempMax"))
        throw EGUIException(RaumPrefix(raum) + QStringLiteral(": Für den Raum liegt noch kein gültiges Ergebnis der thermischen "
                                                              "Simulation vor."));
      const double vorh = Fl(raum, "OverTempExist"), max = Fl(raum, "OverTempMax");
      a.Svorh = Format(QStringLiteral("%.0f"), {vorh});
      a.Smax = Format(QStringLiteral("%.0f"), {max});
      a.Erfuellt = vorh <= max;
    } else {
      double svorh = 0, smax = 0;
      CalcSommer(raum, flaechen, fenster, faufbau, prjMode, klimaregion, svorh, smax);
      a.Nachweis = QStringLiteral("Nachweis nach DIN 4108-2:2013-02");
      a.Svorh1 = QStringLiteral("S");
      a.Svorh2 = QStringLiteral("vorh");
      a.Smax1 = QStringLiteral("S");
      a.Smax2 = QStringLiteral("max");
      a.Svorh = Format(QStringLiteral("%.3f"), {svorh});
      a.Smax = Format(QStringLiteral("%.3f"), {smax});
      a.Erfuellt = smax >= svorh;
    }
    a.Verdict = a.Erfuellt ? QStringLiteral("Nachweis erfüllt") : QStringLiteral("Nachweis nicht erfüllt");
    a.HasVerdict = true;
  } catch (const std::exception& e) {
    a.Fehler = ExceptionText(e);
    a.Svorh.clear();
    a.Smax.clear();
    a.Verdict.clear();
    a.HasVerdict = false;
  }
  return a;
}

void SonnenschutzVorDemSpeichern(TMemTable& raum, TMemTable& fenster, TMemTable& faufbau) {
  for (int n = 1; n <= 4; ++n) {
    const TMemField* typ = raum.FindField(QStringLiteral("FcTyp%1").arg(n));
    const int k = typ && !typ->IsNull() ? typ->AsInteger() - 1 : 0;
    SonnenschutzGewaehlt(raum, n, k >= 0 && k < kSonnenschutzArten ? k : 0, fenster, faufbau);
  }
}

bool SonnenschutzGewaehlt(TMemTable& raum, int slot, int k, TMemTable& fenster, TMemTable& faufbau) {
  if (slot < 1 || slot > 4) return false;
  if (k == 1) return false;  // the user's own value: unlocked, kept
  bool found = false;
  double g = 0;
  int glazing = 0;
  if (fenster.Locate(QStringLiteral("ID"), raum.FieldByName(QStringLiteral("FID%1").arg(slot)).AsInteger()) &&
      faufbau.Locate(QStringLiteral("ID"), In(fenster, "AufbauID"))) {
    found = true;
    g = Fl(faufbau, "G");
    glazing = In(faufbau, "ENEVGlazingType");
  }
  if (raum.State() == dsEdit || raum.State() == dsInsert) {
    // The factors are table values of two decimals; kept as such, not as the nearest single
    // (0,3 would be stored and shown as 0,300000011920929).
    const float fc = SonnenschutzFcBasis(k) + SonnenschutzKorrektur(k, found, g, glazing);
    raum.FieldByName(QStringLiteral("Fc%1").arg(slot)).SetAsFloat(std::round(double(fc) * 100.0) / 100.0);
  }
  return true;
}
