#include "calc/summer/SoWSSimulation.h"

#include "calc/summer/SommerNachweis.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "fileio/SafeFile.h"
#include "os/OutsideProgram.h"
#include <QFileInfo>
#include "calc/driver/DriverText.h"
#include "chart/ChartExport.h"
#include "chart/ChartModel.h"
#include "components/physics/BTDaten.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

using namespace chart;

namespace {

// A number with "." as decimal separator and fixed decimals (the exchange files).
QString N(double v, int decimals) { return FloatToStrF(v, decimals).replace(QLatin1Char(','), QLatin1Char('.')); }
QString Name(const QString& s) { return QString(s).replace(QLatin1Char(';'), QLatin1Char(' ')); }

// The simulation must never read a half-written input file: the whole file or an error.
void WriteBytes(const QString& folder, const QString& file, const QByteArray& bytes) {
  QString reason;
  if (!fileio::WriteFileSafely(QDir(folder).filePath(file), bytes, &reason))
    throw EGUIException(QStringLiteral("Die Datei ") + Quoted(file) + QStringLiteral(" kann nicht geschrieben werden: ") + reason);
}

void WriteAnsi(const QString& folder, const QString& file, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += cp1252::Encode(l) + "\r\n";
  WriteBytes(folder, file, bytes);
}

int Azimut(int ausrichtung) {
  switch (ausrichtung) {
    case 2: return -45;
    case 3: return 45;
    case 4: return -90;
    case 5: return 90;
    case 6: return 135;
    case 7: return -135;
    case 8: return -180;
    default: return 0;
  }
}

int Wandart(int t) {
  switch (t) {
    case 1: case 2: case 11: case 24: case 27: return 1;
    case 3: case 10: case 19: case 25: return 2;
    case 8: return 3;
    case 4: case 9: case 12: case 13: case 14: case 28: case 29: return 4;
    case 6: case 15: case 16: case 17: case 18: case 20: case 21: case 22: case 23: case 26: return -1;
    default: return 0;
  }
}

double SectionShare(const TBTDaten& bt, int s) {
  if (bt.BerAnz == 0) return 1;
  const double sum = bt.A[0] + bt.A[1] + bt.A[2] + bt.A[3];
  return sum > 0 ? bt.A[size_t(s)] / sum : 0;
}

int Position(QStringList& list, const QString& line) {
  int i = int(list.indexOf(line));
  if (i < 0) {
    list << line;
    i = int(list.size()) - 1;
  }
  return i + 1;
}

struct TListen {
  QStringList materials, buildups, surfaces, windows, groups, groupKeys, shading;
};

}  // namespace

QStringList SoWSArguments(const QString& folder, bool showProgram) {
  QStringList a{QDate::currentDate().toString(QStringLiteral("ddMMyy")), QDir::toNativeSeparators(folder)};
  if (!showProgram) a << QStringLiteral("-v");
  return a;
}

void PrepareSoWSSimulation(const TSoWSEingabe& in, const QString& folder) {
  TMemTable& r = *in.Raum;
  const QString pre = QStringLiteral("Raum ") + Quoted(St(r, "Bauteilname"));
  const auto refuse = [&](const QString& text) { throw EGUIException(pre + text); };
  // 1. Checks of the room.
  const double height = Fl(r, "Height"), brutto = Fl(r, "ABrutto"), netto = Fl(r, "Flaeche"), vnet = Fl(r, "VNet");
  if (height < 1.5) refuse(QStringLiteral(": Die Geschosshöhe muss sinnvoll eingegeben werden."));
  if (brutto < 1 || netto >= brutto) refuse(QStringLiteral(": Die Bruttofläche muss sinnvoll eingegeben werden."));
  if (netto < 1) refuse(QStringLiteral(": Die Nettofläche muss sinnvoll eingegeben werden."));
  if (vnet < 1.5 * netto) refuse(QStringLiteral(": Das Nettovolumen (Nettofläche * lichte Raumhöhe) muss sinnvoll eingegeben werden."));

  // 4. The building lists.
  TListen L;
  TMemTable& fl = *in.Flaechen;
  TMemTable& fe = *in.Fenster;
  TMemTable& fa = *in.FAufbauten;
  TMemTable& au = *in.Aufbauten;
  int bid[5] = {};
  for (int j = 1; j <= 4; ++j) bid[j] = r.FieldByName(QStringLiteral("BID%1").arg(j)).AsInteger();
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b)
      if (bid[a] != 0 && bid[a] == bid[b])
        refuse(QStringLiteral(": Bauteile wurden doppelt eingetragen. Bitte fassen Sie gleiche Bauteile zu einem Eintrag zusammen."));
  double windowSum[5] = {};
  for (int k = 1; k <= 4; ++k) {
    const int fid = r.FieldByName(QStringLiteral("FID%1").arg(k)).AsInteger();
    if (fid <= 0 || !fe.Locate(QStringLiteral("ID"), fid)) continue;
    if (!fa.Locate(QStringLiteral("ID"), In(fe, "AufbauID")))
      refuse(QStringLiteral(": Fenster ") + St(fe, "Bauteilname") + QStringLiteral(" ist kein Aufbau zugeordnet!"));
    const double aw = SommerFensterflaeche(r, k, fe);
    const double fc = r.FieldByName(QStringLiteral("Fc%1").arg(k)).AsFloat();
    const bool schutz = fc < 1;
    const double bWert = schutz ? fc : 1;
    const int element = In(fe, "BauteilNr");
    bool assigned = false;
    for (int j = 1; j <= 4; ++j)
      if (bid[j] == element && element != 0) {
        windowSum[j] += aw;
        assigned = true;
      }
    if (!assigned) refuse(QStringLiteral(": Jedes Fenster muss einem eingetragenen Bauteil zugeordnet werden."));
    if (Fl(fa, "Ug") < 0.2)
      throw EGUIException(QStringLiteral("Fensteraufbau ") + Quoted(St(fa, "Bauteilname")) +
                          QStringLiteral(": Der Wert Ug für den Fensteraufbau muss angegeben werden."));
    if (Fl(fa, "Uf") < 0.2)
      throw EGUIException(QStringLiteral("Fenster ") + Quoted(St(fa, "Bauteilname")) +
                          QStringLiteral(": Der Wert Uf für den Fensteraufbau muss angegeben werden."));
    L.windows << Name(St(fe, "Bauteilname")) + QLatin1Char(';') + N(Fl(fa, "Ug"), 2) + QLatin1Char(';') + N(Fl(fa, "Uf"), 2) +
                     QLatin1Char(';') + N(Fl(fa, "G"), 2) + QStringLiteral(";0.70;") + N(bWert, 2) + QStringLiteral(";0;") +
                     (schutz ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(";0;0;0;");
    const int windowNr = int(L.windows.size());
    if (!fl.Locate(QStringLiteral("ID"), element)) continue;
    TBTDaten bt;
    in.ElementAufbau(fl, bt);
    for (int s = 0; s <= bt.BerAnz; ++s) {
      const QString key = bt.BerAnz > 0 ? QStringLiteral("%1_%2").arg(element).arg(s) : QString::number(element);
      const QString entry = QStringLiteral("%1;%2;%3;").arg(windowNr).arg(N(aw * SectionShare(bt, s), 1)).arg(N(Fl(fe, "Rahmenanteil"), 0));
      const int g = int(L.groupKeys.indexOf(key));
      if (g < 0) {
        L.groupKeys << key;
        L.groups << entry;
      } else {
        L.groups[g] += entry;
      }
    }
  }
  // 3.
  for (int j = 1; j <= 4; ++j)
    if (windowSum[j] > r.FieldByName(QStringLiteral("A%1").arg(j)).AsFloat() + 0.00001)
      refuse(QStringLiteral(": Die Wandflächen müssen inklusive Fensterflächen eingegeben werden und daher immer mindestens so groß "
                            "wie die zugeordneten Fensterflächen sein."));
  // 4. The window count before each group.
  for (QString& g : L.groups) g = QString::number(g.count(QLatin1Char(';')) / 3) + QLatin1Char(';') + g;
  // 5. Surfaces.
  const bool thin = Bo(r, "bIgnoreThinLayers");
  const char* slotFelder[9] = {nullptr, "BID1", "BID2", "BID3", "BID4", "CeilingID", "FloorID", "IW1ID", "IW2ID"};
  for (int slot = 1; slot <= 8; ++slot) {
    const int id = In(r, slotFelder[slot]);
    if (id <= 0) continue;
    TBTDaten bt;
    QString name;
    int ori = 9;
    double tilt = 0;
    if (slot <= 4) {
      if (!fl.Locate(QStringLiteral("ID"), id)) continue;
      in.ElementAufbau(fl, bt);
      name = St(fl, "Bauteilname");
      ori = In(fl, "Ausrichtung");
      tilt = Fl(fl, "Neigung");
      if (!au.Locate(QStringLiteral("ID"), In(fl, "AufbauID"))) au.First();
    } else {
      if (!au.Locate(QStringLiteral("ID"), id)) continue;
      in.Aufbau(au, bt);
      name = St(au, "Bauteilname");
    }
    const int art = Wandart(In(au, "Bauteiltyp"));
    const QString aufbauName = Name(St(au, "Bauteilname"));
    for (int s = 0; s <= bt.BerAnz; ++s) {
      QString line = aufbauName;
      int layers = 0;
      for (int j = 0; j < bt.BSTAnz[size_t(s)] && j < btlimits::kLayers; ++j) {
        const double d = bt.D[size_t(s)][size_t(j)];
        if (thin && d * 1000 <= 2.001) continue;
        const QString bst = bt.Bst[size_t(s)][size_t(j)];
        const double lamda = bt.lamda[size_t(s)][size_t(j)];
        if (lamda < 0.0001)
          throw EGUIException(QStringLiteral("Simulation sommerlicher WS: Der Baustoff ") + Quoted(bst) +
                              QStringLiteral(" hat keine eingetragene Wärmeleitfähigkeit. Die Simulation kann damit nicht durchgeführt werden."));
        if (lamda > 200)
          throw EGUIException(QStringLiteral("Simulation sommerlicher WS: Der Baustoff ") + Quoted(bst) +
                              QStringLiteral(" hat eine eingetragene Wärmeleitfähigkeit größer 200 W/mK. Die Simulation kann damit nicht "
                                             "durchgeführt werden."));
        const double rho = std::max<double>(10, bt.rho[size_t(s)][size_t(j)]);
        const QString material = Name(bst.left(80)) + QLatin1Char(';') + N(lamda, 3) + QLatin1Char(';') +
                                 N(bt.c[size_t(s)][size_t(j)] * 1000, 0) + QLatin1Char(';') + N(rho, 0) + QLatin1Char(';') +
                                 N(bt.masMue[size_t(s)][size_t(j)], 1) + QLatin1Char(';') +
                                 QString::number(bt.Kapillar[size_t(s)][size_t(j)] ? 1 : 0) + QStringLiteral(";50;50;0,96;0,5;1;0;0;0;");
        if (++layers > 9) refuse(QStringLiteral(": Es können nur Bauteilaufbauten bis 9 Schichten verwendet werden."));
        line += QLatin1Char(';') + QString::number(Position(L.materials, material)) + QLatin1Char(';') + N(d * 1000, 1);
      }
      for (int j = layers; j < 9; ++j) line += QStringLiteral(";0;0");
      line += QStringLiteral(";0;0;0;0;0;");
      const int buildup = Position(L.buildups, line);
      QString text = Name(name);
      if (bt.BerAnz > 0) text += QStringLiteral(" (Bereich %1)").arg(s + 1);
      int group = 0;
      if (slot <= 4) {
        const QString key = bt.BerAnz > 0 ? QStringLiteral("%1_%2").arg(id).arg(s) : QString::number(id);
        group = int(L.groupKeys.indexOf(key)) + 1;
      }
      double area = slot <= 4 ? r.FieldByName(QStringLiteral("A%1").arg(slot)).AsFloat()
                              : slot <= 6 ? netto : slot == 7 ? Fl(r, "IW1A") : Fl(r, "IW2A");
      area *= SectionShare(bt, s);
      bool shade = false;
      if (slot <= 4 && r.FieldByName(QStringLiteral("UseShadows%1").arg(slot)).AsBoolean()) {
        shade = true;
        L.shading << QStringLiteral("0;%1;%2;%3;%4;%5;0;0;0;0;0;0;0;0;0;0;0;")
                         .arg(r.FieldByName(QStringLiteral("AziStart%1").arg(slot)).AsInteger())
                         .arg(r.FieldByName(QStringLiteral("AziEnd%1").arg(slot)).AsInteger())
                         .arg(r.FieldByName(QStringLiteral("HoriStart%1").arg(slot)).AsInteger())
                         .arg(r.FieldByName(QStringLiteral("HoriEnd%1").arg(slot)).AsInteger())
                         .arg(r.FieldByName(QStringLiteral("OrShadows%1").arg(slot)).AsBoolean() ? 1 : 0);
      } else {
        L.shading << QStringLiteral("0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
      }
      // One substitution pass, so that a name holding "%1" stays as it is.
      L.surfaces << QStringLiteral("%1;%2;-%3;0;0;%4;0;%5;%6;0;0;%7;%8;0.1;0;0;0;0;0;0;0;0;0;0;")
                        .arg(text, QString::number(buildup), QString::number(group), QString::number(art),
                             QString::number(shade ? 1 : 0), N(area, 2), N(tilt, 0), N(slot <= 4 ? Azimut(ori) : 0, 1));
    }
  }
  // 5. of the room checks: night level.
  const bool nachtLeer = r.FieldByName(QStringLiteral("Nachtluftwechsel")).IsNull();
  const double nacht = Fl(r, "Nachtluftwechsel");
  const int nightLevel = nacht >= 0.249999 ? 2 : In(r, "NLuft2") + 1;
  const bool nwg = in.PrjMode == prjNWG;
  const bool nLuft = Bo(r, "NLuft");
  const QString region = QString::number(in.Klimaregion);
  // 6. The files.
  const QString swsHead = QStringLiteral("Hauptzone;Klimazone;Gebaeudeart;Temp.Grenze Klimazone A;Temp.Grenze Klimazone B;Temp.Grenze "
                                         "Klimazone C;max. UeberTempGradh Wohngebaeude;max. UeberTempGradh NichtWohngebaeude;"
                                         "Volumen(m³);interne Masse in kg;hoher Luftwechsel für Nachtlueftung;erhoehter Tagluftwechsel;");
  const QString swsStart = QStringLiteral("1;") + region + QLatin1Char(';') + (nwg ? QStringLiteral("2") : QStringLiteral("1")) +
                           QStringLiteral(";25;26;27;1200;500;") + N(height * brutto, 1) + QStringLiteral(";0;%1;%2;").arg(nightLevel).arg(nLuft ? 2 : 1);
  WriteAnsi(folder, QStringLiteral("sws1.ein"),
            {swsHead + QStringLiteral("Aufloesung;Nettovolumen;Nettogrundflaeche;"), QString(),
             swsStart + QStringLiteral("0;") + N(vnet, 1) + QLatin1Char(';') + N(netto, 1) + QLatin1Char(';')});
  const QStringList geo = QStringList{QStringLiteral("Huellflaeche;Huellflaechentyp;Fenstertyp;TWD-Typ;Diskretisierung;Wandart;Hypokauste;"
                                                     "Abschattung;Wandflaeche(m²);Fensterflaeche(m²);Rahmenanteil(%);Neigung(°);"
                                                     "Azimut(°);Albedo(0-1);W_L;W_H;F_L1;F_L2;F_Br;F_St;F_Fo;Anzahl Fenster;"
                                                     "Wandgruppe;Element;"),
                                      QStringLiteral("X;Y;Z;0.0;0.0;0.0;")} +
                          L.surfaces + QStringList{QString()};
  const auto withHead = [](const QString& head, const QStringList& data) { return QStringList{head, QString()} + data + QStringList{QString()}; };
  const QString geofHead = QStringLiteral("AnzahlFenster;Fenstertyp1;Fensterfläche1;Rahmenanteil1;Fenstertyp2;Fensterfläche2;Ramenanteil2;...");
  const QString schichtHead =
      QStringLiteral("Bezeichnung;Schicht;Dicke in mm;Schicht;Dicke in mm;Schicht;Dicke in mm;Schicht;Dicke in mm;Schicht;Dicke in mm;"
                     "Schicht;Dicke in mm;Schicht;Dicke in mm;Schicht;Dicke in mm;Schicht;Dicke in mm;Rahmenschicht;Rahmenanteil;"
                     "Beschreibung;engl. Bezeichnung;Material Staender;");
  const QString materialHead = QStringLiteral("Material;Lambda (W/mK);c_p (J/kgK);Dichte (kg/m³);DampfDWZµ;Kapilarwirkung (m/sec);"
                                              "Porenanteil (%);Wassersaettigung (%);Emmissionsgrad;Absorptionsgrad(0-1);Rauhigkeit;"
                                              "Kosten/m²;Beschreibung;engl. Bezeichnung;");
  const QString fensterHead = QStringLiteral("Bezeichnung;U-Wert Glas (W/m²K);U-Wert Rahmen (W/m²K);g-Wert (0 - 1);t-Wert (0 - 1);"
                                             "b-Wert (0 - 1);Kosten/m²;Sonnenschutz;Absorption (0-1);Beschreibung;engl. Bezeichnung;");
  const QString abschaHead = QStringLiteral("Bewuchs %;Abschattungsanfang Azimut;Abschattungsende Azimut;Abschattungsanfang Höhe;"
                                            "Abschattungende Höhe;UND/ODER;");
  WriteAnsi(folder, QStringLiteral("geo_1.ein"), geo);
  WriteAnsi(folder, QStringLiteral("geof1.ein"), withHead(geofHead, L.groups));
  WriteAnsi(folder, QStringLiteral("schichta.ein"), withHead(schichtHead, L.buildups));
  WriteAnsi(folder, QStringLiteral("material.ein"), withHead(materialHead, L.materials));
  WriteAnsi(folder, QStringLiteral("fenster.ein"), withHead(fensterHead, L.windows));
  WriteAnsi(folder, QStringLiteral("abscha_1.ein"), withHead(abschaHead, L.shading));
  const QString khl = QStringLiteral("1;") + N(Fl(r, "Kuehlleistung"), 3) + QLatin1Char(';');
  if (Bo(r, "bPassiveCooling")) WriteAnsi(folder, QStringLiteral("khlnuvex.ein"), {khl});
  // swsPar.ein
  const bool tagLeer = r.FieldByName(QStringLiteral("Tagluftwechsel")).IsNull();
  double tag = 0.5;
  if (nwg && vnet > 0) tag = std::max(tag, 4 * netto / vnet);
  if (nLuft) {
    const double eingabe = Fl(r, "Tagluftwechsel");
    if (eingabe < tag)
      MOut(mmWarning, pre + Format(QStringLiteral(": Der eingetragene Tagluftwechsel ist kleiner als der Mindestluftwechsel, es wird der "
                                                  "Mindestluftwechsel (%.2f 1/h) angesetzt."),
                                   {tag}));
    tag = std::max(tag, eingabe);
  }
  double nachtWert = 2.0, dritter = 5.0;
  if (!nachtLeer) {
    nachtWert = dritter = nacht;
    if (nacht < 0.249999)
      refuse(QStringLiteral(": Ein Nachtluftwechsel n < 0,25 1/h ist für die Simulation nicht zulässig. Der Mindestwert ist n = 0,25 1/h."));
    if (nacht < 1.999999)
      MOut(mmHint, pre + QStringLiteral(": Der eingetragene Nachtluftwechsel ist kleiner als der erhöhte Nachtluftwechsel nach DIN."));
  }
  const QString parValues = N(tag, 2) + QLatin1Char(';') + N(nachtWert, 2) + QLatin1Char(';') + N(dritter, 2) + QLatin1Char(';');
  const QStringList par{QStringLiteral("TagesEintragWaerme;LuftwechselTag,LWNacht;Nutzung von ;Nutzung bis   (1.Zeile Wohn,2.Zeile nichtwoh)"),
                        QString(), QStringLiteral("100;0.5;0.5;0.0;24.0;") + parValues, QStringLiteral("144;4.0;0.24;7.0;18.0;") + parValues};
  if ((!tagLeer && nLuft) || !nachtLeer) WriteAnsi(folder, QStringLiteral("swsPar.ein"), par);
  // 7. The debug dump.
  if (in.Debug) {
    const QString line = QStringLiteral("______________________________");
    QStringList d{QStringLiteral("sws1.ein:"), swsHead, QString(), swsStart, line, QStringLiteral("khlnuvex.ein:"), khl, line,
                  QStringLiteral("swsPar.ein")};
    d << par << line << QStringLiteral("geo_1.ein:") << geo << line << QStringLiteral("geof1.ein:") << withHead(geofHead, L.groups) << line
      << QStringLiteral("schichta.ein:") << withHead(schichtHead, L.buildups) << line << QStringLiteral("material.ein:")
      << withHead(materialHead, L.materials) << line << QStringLiteral("fenster.ein:") << withHead(fensterHead, L.windows) << line
      << QStringLiteral("abscha_1.ein:") << withHead(abschaHead, L.shading);
    WriteAnsi(folder, QStringLiteral("dki_debug.txt"), d);
  }
}

void ReadSoWSResult(const QString& folder, const QString& raumName, double& Svorh, double& Smax, QString* fileText) {
  const QString failed = QStringLiteral("Raum ") + Quoted(raumName) + QStringLiteral(": Die Simulation hat keine gültigen Ergebnisse zurückgeliefert.");
  QFile f(QDir(folder).filePath(QStringLiteral("swserg.txt")));
  if (!f.open(QIODevice::ReadOnly)) throw EGUIException(failed);
  const QByteArray bytes = f.read(1 << 20);  // the file is a few lines; more is not a result
  const QString text = cp1252::Decode(bytes);
  if (fileText) *fileText = text;
  const QStringList lines = text.split(QLatin1Char('\n'));
  const auto value = [&](int n, double& out) {
    if (lines.size() < n) return false;
    QString l = lines[n - 1];
    l.remove(QLatin1Char('\r'));
    const int tab = int(l.indexOf(QLatin1Char('\t')));
    const QString num = (tab >= 0 ? l.mid(tab + 1) : l).left(99).trimmed();
    return TryStrToFloatDot(num, out) && std::isfinite(out);
  };
  double v = 0, m = 0;
  if (!value(13, v) || !value(14, m)) throw EGUIException(failed);
  Svorh = v;
  Smax = m;
}

namespace {

// The fields of one curve line: blanks removed, split at ";", numbers with ".".
QVector<double> CurveFields(const QString& line, const QString& file, int needed) {
  QString l = line;
  l.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
  const QStringList parts = l.split(QLatin1Char(';'));
  QVector<double> out;
  for (int i = 0; i < needed; ++i) {
    double v = 0;
    if (i >= parts.size() || !TryStrToFloatDot(parts[i], v))
      throw EGUIException(QStringLiteral("Die Kurvendatei ") + Quoted(file) + QStringLiteral(" der Simulation ist ungültig."));
    out << v;
  }
  return out;
}

QStringList CurveLines(const QString& folder, const QString& file) {
  QFile f(QDir(folder).filePath(file));
  if (!f.open(QIODevice::ReadOnly))
    throw EGUIException(QStringLiteral("Die Kurvendatei ") + Quoted(file) + QStringLiteral(" der Simulation fehlt."));
  QStringList lines = cp1252::Decode(f.read(16 << 20)).split(QLatin1Char('\n'));
  if (!lines.isEmpty()) lines.removeFirst();
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

TSoWSKurven ReadSoWSCurves(const QString& folder, int imaxU, int region, bool nwg) {
  TSoWSKurven k;
  const bool known = region >= 1 && region <= 3;
  for (const QString& l : CurveLines(folder, QStringLiteral("grafik2.csv"))) {
    const int need = known ? (nwg ? 2 * region : 2 * region + 1) : 1;
    const QVector<double> f = CurveFields(l, QStringLiteral("grafik2.csv"), need);
    k.TagU << f[0];
    k.Zulaessig << imaxU;
    if (known) k.Vorhanden << (nwg ? f[2 * region - 1] : f[2 * region - 1] + f[2 * region]);
  }
  for (const QString& l : CurveLines(folder, QStringLiteral("grafik1.csv"))) {
    const QVector<double> f = CurveFields(l, QStringLiteral("grafik1.csv"), 2);
    k.TagT << f[0];
    k.Temperatur << f[1];
    if (known) k.Grenze << 24 + region;
  }
  return k;
}

namespace {

TChart CurveChart(const QString& title, const QString& leftTitle, const QVector<double>& days,
                  const QList<QPair<QString, QVector<double>>>& series, bool fromZero) {
  TChart c;
  c.Title.Lines = {title};
  c.Width = 800;
  c.Height = 500;
  c.BottomAxis.Title = QStringLiteral("Tage");
  c.LeftAxis.Title = leftTitle;
  if (fromZero) {
    double max = 10;
    for (const auto& s : series)
      for (double v : s.second) max = std::max(max, v);
    c.LeftAxis.Automatic = false;
    c.LeftAxis.Minimum = 0;
    c.LeftAxis.Maximum = std::ceil((max + 10) / 10) * 10;
  }
  c.Legend.Alignment = TLegendAlignment::Bottom;
  bool first = true;
  for (const auto& [name, values] : series) {
    TChartSeries s;
    s.Kind = TSeriesKind::Line;
    s.Title = name;
    if (first) s.Color = Qt::black;
    first = false;
    for (int i = 0; i < values.size(); ++i) s.Add(values[i], i < days.size() ? QString::number(days[i], 'f', 0) : QString());
    c.Series << s;
  }
  return c;
}


}  // namespace

TSoWSDiagramme SoWSCharts(const TSoWSKurven& k) {
  TSoWSDiagramme d;
  d.C1 = CurveChart(QStringLiteral("Raumtemperatur"), QStringLiteral("°C"), k.TagT,
                    {{QStringLiteral("Raumtemperatur"), k.Temperatur}, {QStringLiteral("Temperaturgrenze"), k.Grenze}}, false);
  d.C2 = CurveChart(QStringLiteral("Übertemperaturgradstunden"), QStringLiteral("Kh/a"), k.TagU,
                    {{QStringLiteral("max. zulässige Übertemperaturgradstunden"), k.Zulaessig},
                     {QStringLiteral("vorhandene Übertemperaturgradstunden"), k.Vorhanden}},
                    true);
  return d;
}

void WriteSoWSCharts(const TSoWSKurven& k, int imaxU, const QString& folder) {
  (void)imaxU;
  const TSoWSDiagramme d = SoWSCharts(k);
  int n = 1;
  for (const TChart* c : {&d.C1, &d.C2}) {
    WriteBytes(folder, QStringLiteral("C%1.svg").arg(n), RenderSvg(*c));
    WriteBytes(folder, QStringLiteral("C%1.png").arg(n), ImageToPng(RenderImage(*c, QSize(800, 500))));
    ++n;
  }
}

void RunSoWSSimulation(const TSoWSLauf& lauf, const QString& folder, const QString& raumName, double& Svorh, double& Smax,
                       QString* fileText) {
  if (lauf.Program.isEmpty() || !QFileInfo(lauf.Program).isFile())
    throw EGUIException(QStringLiteral("Die für die Simulation notwendige Applikation wurde nicht gefunden."));
  const os::TOutsideRun r = os::RunOutsideProgram(lauf.Program, SoWSArguments(folder, lauf.ShowProgram),
                                                  QFileInfo(lauf.Program).absolutePath(), lauf.TimeoutMs, lauf.Cancelled);
  const QString prefix = QStringLiteral("Raum ") + Quoted(raumName) + QStringLiteral(": ");
  switch (r.Status) {
    case os::TOutsideStatus::Finished: break;
    case os::TOutsideStatus::NotFound:
      throw EGUIException(QStringLiteral("Die für die Simulation notwendige Applikation wurde nicht gefunden."));
    case os::TOutsideStatus::NotStarted:
    case os::TOutsideStatus::Crashed:
      throw EGUIException(QStringLiteral("Die für die Simulation notwendige Applikation konnte nicht gestartet werden."));
    case os::TOutsideStatus::TimedOut:
      throw EGUIException(prefix + QStringLiteral("Die Simulation wurde nach Ablauf der Zeitgrenze abgebrochen."));
    case os::TOutsideStatus::Cancelled:
      throw EGUIException(prefix + QStringLiteral("Die Simulation wurde abgebrochen."));
  }
  ReadSoWSResult(folder, raumName, Svorh, Smax, fileText);
}
