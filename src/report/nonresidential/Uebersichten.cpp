// Overview chapters of the report forms: building services (11), thermal bridges (34), lighting
// areas (36) and their calculations (38), and rooms (37).

#include <QBuffer>
#include <functional>
#include <QImage>

#include "calc/driver/CalcStores.h"
#include "canvas/PngEncoder.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/nonresidential/NWGTexte.h"
#include "report/run/Ausgabe.h"
#include "report/tables/ValueTable.h"
#include "report/textblocks/CalcTable.h"

namespace nwgbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QString Text(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && !f->IsNull() ? f->AsString() : QString();
}
int Int(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
double Float(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
bool Bool(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f && !f->IsNull() && f->AsBoolean();
}

// A field of the zone with the "ID"; a null value when the table holds no such zone. The table's
// cursor stays where it is.
QVariant ZoneField(TMemTable& zones, int id, const char* field) {
  if (!zones.Active() || !zones.FindField(QLatin1String(field))) return {};
  return zones.Lookup(QStringLiteral("ID"), {id}, QLatin1String(field));
}

void ProtocolSection(TAusgabe& A, int V, const QString& title, const QStringList& lines) {
  A.TFastAddF(11, afsBold, QStringLiteral("%s"), {title});
  A.TAddX();
  for (const QString& line : lines) {
    if (line.startsWith(QLatin1Char('@'))) {
      bool ok = false;
      const int id = line.mid(10).trimmed().toInt(&ok);
      if (!ok || !A.EnergieTabelle.Active() || !A.EnergieTabelle.Locate(QStringLiteral("ID"), id)) continue;
      A.WriteSystemItemLines(V, Int(A.EnergieTabelle, "Typ"), Int(A.EnergieTabelle, "Funktion"),
                             Int(A.EnergieTabelle, "SubTyp"));
      A.TAddX();
    } else {
      A.TAddF(QStringLiteral("%s\r"), {line});
    }
  }
  if (lines.isEmpty()) A.TAdd(QStringLiteral("Keine Eintragungen!\r"));
  A.TAddX();
}

QByteArray PictureAsPng(const QVariant& value) {
  const QByteArray bytes = value.toByteArray();
  if (bytes.isEmpty()) return {};
  QImage img;
  if (!img.loadFromData(bytes) || img.isNull()) return {};
  return canvas::EncodePng(img);
}

QStringList ParameterListe(TAusgabe& A) { return A.Zustand().BauteilKontext.ParameterListe; }

}  // namespace

void WriteServicesOverview(TAusgabe& A, int V, int /*UniqueID*/) {
  const TCalcStores& s = A.Stores();
  const size_t v = size_t(std::clamp(V, 0, TCalcStores::kSlots - 1));
  A.SetTabStops({16}, {tkRight});
  A.TAdd(Q("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß ") + A.strDINVersion() + QStringLiteral("\r"));
  A.TAddX();
  ProtocolSection(A, V, QStringLiteral("Warmwasser\r"), s.TWBerechnung[v]);
  ProtocolSection(A, V, QStringLiteral("Heizung\r"), s.HBerechnung[v]);
  ProtocolSection(A, V, Q("Lüftung\r"), s.LBerechnung[v]);
  ProtocolSection(A, V, Q("Kühlung\r"), s.KBerechnung[v]);
  ProtocolSection(A, V, QStringLiteral("Strom aus regenerativer Energie\r"), s.RBerechnung[v]);
}

void WriteThermalBridgesOverview(TAusgabe& A, int /*V*/, int UniqueID) {
  A.TAdd(Q("Zusätzlich zu den im folgenden aufgeführten Wärmebrücken können bei den Zonen noch pauschale "
           "Wärmebrückenzuschläge in der Berechnung berücksichtigt werden.\r"));
  A.TAddX();
  TMemTable& wb = A.WBrueckenTabelle;
  TMemTable& zones = A.ZonenTabelle;
  int written = 0;
  if (wb.Active()) {
    for (wb.First(); !wb.Eof(); wb.Next()) {
      const QVariant inner = ZoneField(zones, Int(wb, "Zone innen"), "Bezeichnung");
      if (inner.isNull() || ZoneField(zones, Int(wb, "Zone innen"), "WBZuschlag").toInt() == 5) continue;
      const QString id = QString::number(Int(wb, "ID"));
      A.CreateTable(QStringLiteral("OWB_%1_%2").arg(UniqueID).arg(id), 4, 4, {4, 4, 4, 4}, false);
      A.MergeRow(0);
      A.MoveToCell(0, 0);
      A.TFastAddF(11, afsBold, Q("Wärmebrücke: %s\n"), {Text(wb, "Bezeichnung")});
      A.TAddF(QStringLiteral("%s\n"), {Text(wb, "Typ1")});
      A.TAddF(QStringLiteral("%s\n"), {Text(wb, "Typ2")});
      const int n = Int(wb, "Anzahl");
      const double l = Float(wb, "Laenge");
      const double psi = Float(wb, "WBVFaktor");
      auto cell = [&A](int c, int r, const QString& fmt, const QVariantList& args) {
        A.MoveToCell(c, r);
        A.TAddF(fmt, args);
      };
      cell(0, 1, QStringLiteral("Anzahl"), {});
      cell(1, 1, QStringLiteral("%.d"), {n});
      cell(2, 1, Q("Länge"), {});
      cell(3, 1, QStringLiteral("%.2n m"), {l});
      A.MoveToCell(0, 2);
      A.TAdd(QStringLiteral("|SY"));
      cell(1, 2, QStringLiteral("%.4n  W/(mK)"), {psi});
      cell(2, 2, QStringLiteral("Verlust"), {});
      cell(3, 2, QStringLiteral("%.2n  W/K"), {psi * l * n});
      cell(0, 3, QStringLiteral("Zone innen"), {});
      cell(1, 3, QStringLiteral("%s"), {inner.toString()});
      cell(2, 3, Q("Zone außen"), {});
      cell(3, 3, QStringLiteral("%s"), {ZoneField(zones, Int(wb, "Zone aussen"), "Bezeichnung").toString()});
      const TMemField* bild = wb.FindField(QStringLiteral("Bild"));
      const QByteArray png = bild && !bild->IsNull() ? PictureAsPng(bild->Value()) : QByteArray();
      if (!png.isEmpty()) {
        A.InsertRow(4);
        A.MergeCell(0, 4);
        A.MoveToCell(0, 4);
        A.TAdd(QStringLiteral("\n"));
        A.PictureStream = png;
        A.InsertMetafile(QStringLiteral("png"), false, 0, TAusgabeWriter::CMtoTWIPS(6), &A.PictureStream);
        A.PictureStream.clear();
      }
      A.GotoDocEnd();
      if (Bool(wb, "MemoUsed")) {
        A.TAddX();
        InsertCalcTable(A, Text(wb, "LMemo"), Q("Längen-Berechnung:"), Q("Gesamtlänge"),
                        QStringLiteral("TWBL_%1_%2").arg(UniqueID).arg(id), QStringLiteral("%.2n m"), ParameterListe(A));
        A.GotoDocEnd();
      }
      A.TAddX();
      ++written;
    }
  }
  if (written == 0) {
    A.TAdd(Q("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.\r"));
    A.TAddX();
  }
}

void WriteRoomsOverview(TAusgabe& A, int /*V*/, int UniqueID) {
  TMemTable& rooms = A.RoomTabelle;
  if (rooms.Active()) {
    for (rooms.First(); !rooms.Eof(); rooms.Next()) {
      A.TFastAddF(11, afsBold, QStringLiteral("Raum: %s\r"), {Text(rooms, "Bauteilname")});
      A.TAddX();
      if (Bool(rooms, "UseConstructions")) A.TAdd(Q("- die Wände dieses Raumes werden bei den Bauteilen eingetragen\r"));
      if (Bool(rooms, "UseWindows")) A.TAdd(Q("- die Fenster dieses Raumes werden bei den Fenstern eingetragen\r"));
      if (Bool(rooms, "UseGeometry"))
        A.TAddF(Q("- die Geometrie dieses Raumes wird bei der Zone \"%s\" berücksichtigt.\r"),
                {ZoneField(A.ZonenTabelle, Int(rooms, "Zone"), "Bezeichnung").toString()});
      const QString ending = QStringLiteral("%1_%2").arg(UniqueID).arg(Int(rooms, "ID"));
      struct TCalc {
        const char *used, *memo, *caption, *total, *prefix, *format;
      };
      static const TCalc calcs[] = {
          {"VMemoUsed", "VMemo", "Berechnung beheiztes Volumen V|De:", "Gesamtvolumen", "RVE_", "%.1n m³"},
          {"LMemoUsed", "LMemo", "Berechnung Luftvolumen V:", "Gesamtvolumen", "RVL_", "%.1n m³"},
          {"FMemoUsed", "FMemo", "Berechnung Nettogrundfläche A|DN|DG|DF:", "Gesamtfläche", "RAN_", "%.1n m²"},
      };
      for (const TCalc& c : calcs) {
        if (!Bool(rooms, c.used)) continue;
        InsertCalcTable(A, Text(rooms, c.memo), Q(c.caption), Q(c.total), Q(c.prefix) + ending, Q(c.format), ParameterListe(A));
        A.GotoDocEnd();
      }
      A.TAddX();
      A.Step();
    }
  }
  A.TAddX();
  A.TAddX();
}

namespace {

// The zones with lighting areas in the kernel, each with its areas' domains in the order of the
// lighting table; `area` writes one domain (null when the kernel has none of that name).
void ForEachLightingArea(TAusgabe& A, int V, double tab,
                         const std::function<void(const kernel::TKernelObjectPtr& ld)>& area) {
  const kernel::TDIN18599Building* b =
      V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
  TMemTable& zones = A.ZonenTabelle;
  TMemTable& areas = A.BeleuchtungTabelle;
  if (!b || !zones.Active()) return;
  for (zones.First(); !zones.Eof() && Int(zones, "ID") < 4; zones.Next()) {}
  for (; !zones.Eof(); zones.Next()) {
    const int zoneId = Int(zones, "ID");
    const kernel::TKernelObjectPtr zone = b->FindZone(QStringLiteral("z_%1").arg(zoneId));
    if (!zone || zone->Children(QStringLiteral("ld_")).isEmpty()) continue;
    A.TFastAddF(11, afsBold, QStringLiteral("Zone: %s\r"), {Text(zones, "Bezeichnung")});
    A.TAddX();
    if (areas.Active()) {
      for (areas.First(); !areas.Eof(); areas.Next()) {
        if (Int(areas, "Zone") != zoneId) continue;
        A.SetTabStops({tab}, {tkLeft});
        area(zone->Find(QStringLiteral("ld_"), QStringLiteral("ld_%1").arg(Int(areas, "ID"))));
        A.Step();
      }
    }
    A.TAddX();
    A.TAddX();
  }
}

}  // namespace

void WriteLightingOverview(TAusgabe& A, int V, int /*UniqueID*/) {
  TMemTable& areas = A.BeleuchtungTabelle;
  ForEachLightingArea(A, V, 7.4, [&](const kernel::TKernelObjectPtr& ld) {
    if (!ld) return;
    A.TAddB(QStringLiteral("Beleuchtungsbereich ") + ld->Description() + QStringLiteral("\r"));
    A.TAddX();
    const kernel::TKernelObjectPtr art = ld->GetObject(QStringLiteral("objArtificialLighting"));
    const int mode = art ? art->GetInteger(QStringLiteral("iCalculationMode")) : -1;
    const QString method = Q("Berechnungsart spezifische Bewertungsleistung:\t");
    switch (mode) {
      case 0:
        A.TAdd(method + QStringLiteral("externe Fachplanung\r"));
        A.TAddF(Q("extern bestimmte spezifische Bewertungsleistung:\t%.2n W/m²\r"), {Float(areas, "PExtern")});
        break;
      case 1:
        A.TAdd(method + QStringLiteral("Tabellenverfahren\r"));
        A.TAddF(QStringLiteral("Lampenart Kunstlicht:\t%s\r"), {ListText(LampTypes(), art->GetInteger(QStringLiteral("iLamp")))});
        A.TAddF(QStringLiteral("Beleuchtungsart Kunstlicht:\t%s\r"), {ListText(LightingTypes(), art->GetInteger(QStringLiteral("iLighting")))});
        break;
      case 3:
        A.TAdd(method + QStringLiteral("Ablesung der Lampenleistung im Bestand\r"));
        A.TAddF(Q("im Bestand abgelesene Lampenleistung:\t%.2n W/m²\r"), {Float(areas, "PExtern")});
        A.TAddF(QStringLiteral("Lampenart Bestand:\t%s\r"), {ListText(ExistingLamps(), Int(areas, "LampType"))});
        break;
      default: break;
    }
    A.TAddF(Q("Art des Präsenz-Kontrollsystems:\t%s\r"), {ListText(PresenceControls(), Int(areas, "PraeCon"))});
    A.TAddF(Q("Art des tageslichtabhängigen Kontrollsystems:\t%s\r"), {ListText(DaylightControls(), Int(areas, "DaylightCon"))});
    A.TAddF(QStringLiteral("Konstantlichtregelung:\t%s\r"), {BoolToJaNein(ld->GetBool(QStringLiteral("bConstantIlluminance")))});
    A.TAddF(QStringLiteral("Wartungsfaktor WF:\t%.2n\r"), {double(ld->GetSingle(QStringLiteral("fMaintenanceFactor")))});
    A.TAddX();
  });
}

void WriteLightingCalculations(TAusgabe& A, int V, int /*UniqueID*/) {
  A.SetTabStops({14}, {tkLeft});
  ForEachLightingArea(A, V, 14, [&](const kernel::TKernelObjectPtr& ld) {
    if (!ld) return;
    const kernel::TKernelObject& r = ld->Sub(QStringLiteral("Results"));
    auto v = [&](const char* name) { return double(r.GetSingle(QString::fromLatin1(name))); };
    A.TAddB(QStringLiteral("Beleuchtungsbereich ") + ld->Description() + QStringLiteral("\r"));
    A.TAddX();
    struct TLine {
      const char* text;
      const char* value;
    };
    static const TLine lines[] = {
        {"Fläche mit Tageslichtversorgung A|DT|DL:\t%.1n m²\r", "fA_TL"},
        {"Fläche ohne Tageslichtversorgung A|Dk|D,|DT|DL:\t%.1n m²\r", "fA_kTL"},
        {"Gesamtfläche A:\t%.1f m²\r", "fSize"},
        {"Wartungswert der Beleuchtungsstärke E|Dm:\t%.0f lx\r", "fE_m"},
        {"Faktor für die Berücksichtigung Konstantlichtregelung F|DK|DL:\t%.2f\r", "fF_KL"},
        {"Effizienz einer Konstantlichtregelung C|DK|DL|DR:\t%.2f\r", "fC_KLR"},
        {"Wartungsfaktor:\t%.2f\r", "fMaintenanceFactor"},
        {"spezifische elektrische Bewertungsleistung p:\t%.2n W/m²\r", "fp_j"},
        {"relative Abwesenheit C|DA:\t%.1f\r", "fC_A"},
        {"Minderungsfaktor der Gebäudebetriebszeit F|Dt:\t%.1f\r", "fF_t"},
        {"Minderungsfaktor zur Berücksichtigung des Bereichs der Sehaufgabe k|DA:\t%.2f\r", "fk_A"},
        {"Raumindex künstliche Beleuchtung k|DA|DL:\t%.2f\r", "fk_AL"},
        {"Raumindex Oberlichter k|DR|DL:\t%.2f\r", "fk_RL"},
        {"Tageslichtversorgungsfaktor C|DT|DL|D,|Dv|De|Dr|Ds:\t%.3f\r", "fC_TL"},
        {"Nutzungszeit Nachtstunden t|DN|Da|Dc|Dh|Dt:\t%.0n h/a\r", "ft_N"},
        {"Nutzungszeit Tagstunden t|DT|Da|Dg:\t%.0n h/a\r", "ft_T"},
        {"Beleuchtungszeit Kunstlicht Nachtstunden t|De|Df|Df|D,|DN|Da|Dc|Dh|Dt:\t%.0n h/a\r", "ft_eff_N"},
        {"Beleuchtungszeit Kunstlicht Tagstunden t|De|Df|Df|D,|DT|Da|Dg|D,|DK|DT|DL:\t%.0n h/a\r", "ft_eff_T"},
    };
    const int category = r.GetInteger(QStringLiteral("iDaylightCategory"));
    for (const TLine& l : lines) {
      if (QLatin1String(l.value) == QLatin1String("fC_TL") && category != 2 && category != 3) continue;
      A.TAddF(Q(l.text), {v(l.value)});
    }
    A.TAddX();
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const QVector<float> t = r.GetArray(QStringLiteral("afT")), qb = r.GetArray(QStringLiteral("afQ_l_b")),
                         qf = r.GetArray(QStringLiteral("afQ_l_f"));
    TfMonthlyValues hours{}, useful{}, final{};
    for (int m = 0; m < 12; ++m) {
      hours[size_t(m)] = m < t.size() ? t[m] / 365.0f * float(kDays[m]) : 0.0f;
      useful[size_t(m)] = m < qb.size() ? qb[m] : 0.0f;
      final[size_t(m)] = m < qf.size() ? qf[m] : 0.0f;
    }
    WriteMonthlyTable(A.OutputMode, A, QStringLiteral("zld_%1_%2").arg(ld->Name()).arg(A.Zustand().AktiveVariante()),
                      Q("Energiebedarf Beleuchtung"), QString(),
                      {Q("t|De|Df|Df|D,|DT|Da|Dg|D,|DT|DL"), Q("Q|Dl|D,|Db"), Q("Q|Dl|D,|Df")}, {Q("h/a"), Q("kWh"), Q("kWh")},
                      {3, 3, 3}, {2, 2, 2}, {hours, useful, final}, {0, 0, 0}, {true, true, true}, {false, false, false}, false);
    A.TAddX();
  });
}

}  // namespace nwgbericht
