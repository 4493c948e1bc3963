// The proof chapter of a non-residential building (mean U-values of both temperature classes and the
// primary energy against the reference building) and the useful energy of the building by zone.

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/chapters/KapitelKontext.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "shared/NumberFormat.h"

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

namespace nwgbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

float S(const TKernelObject& o, const char* p) { return o.GetSingle(QString::fromLatin1(p)); }

const kernel::TDIN18599Building* Building(TAusgabe& A, int V) {
  return V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
}

// The mean U-values of the kernel's law results: groups 0-3 at 19 °C and above (opaque,
// transparent, curtain walls, rooflights), 4-7 below; their maxima and element counts.
struct TMeanU {
  QVector<float> U, Max, Count;
  float At(const QVector<float>& v, int i) const { return i < v.size() ? v[i] : 0.0f; }
  bool Empty(int base) const {
    for (int i = base; i < base + 4; ++i)
      if (At(Count, i) > 0) return false;
    return true;
  }
  bool Met(int i) const { return At(Count, i) <= 0 || At(U, i) <= At(Max, i) + 1e-6f; }
};

TMeanU ReadMeanU(const kernel::TDIN18599Building* b) {
  TMeanU m;
  if (!b || !b->HasSub(QStringLiteral("GEGResults"))) return m;
  const TKernelObject& g = b->Sub(QStringLiteral("GEGResults"));
  if (!g.HasSub(QStringLiteral("NonResidential"))) return m;
  const TKernelObject& n = g.Sub(QStringLiteral("NonResidential"));
  m.U = n.GetArray(QStringLiteral("afMeanU"));
  m.Max = n.GetArray(QStringLiteral("afMeanUMax"));
  m.Count = n.GetArray(QStringLiteral("afMeanUCount"));
  return m;
}

void CellF(TAusgabe& A, int col, int row, int size, bool bold, const QString& fmt, const QVariantList& args = {}) {
  A.MoveToCell(col, row);
  A.TFastAddF(size, bold ? afsBold : 0, fmt, args);
}

// Rows `first` to `first + 4` of one temperature class; false when the class holds no parts.
bool MeanUClass(TAusgabe& A, const TMeanU& m, int first, bool warm) {
  const int base = warm ? 0 : 4;
  if (m.Empty(base)) {
    CellF(A, 0, first, 9, true,
          warm ? Q("Es sind  für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen >= 19°C vorhanden.\n")
               : Q("Es sind für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen < 19°C vorhanden.\n"));
    return false;
  }
  CellF(A, 0, first, 11, true,
        Q("Nachweis der mittleren U-Werte nach ") + A.strLawVersion() +
            (warm ? Q(" für normal beheizte Gebäudeteile\n(Solltemperatur >= 19°C)")
                  : Q(" für niedrig beheizte Gebäudeteile\n(Solltemperatur < 19°C)")));
  CellF(A, 0, first + 2, 9, true, QStringLiteral("Bauteilgruppe"));
  CellF(A, 1, first + 2, 9, true, Q("vorh. mittl. U-Wert"));
  CellF(A, 2, first + 2, 9, true, Q("zul. mittl. U-Wert"));
  static const char* const groups[] = {"opake Außenbauteile:\n", "transparente Außenbauteile:\n", "Vorhangfassaden:\n",
                                       "Oberlichtsysteme:\n"};
  // Each column is written in one go: moving into a cell puts the caret at its start, so a line
  // written after a second move would stand above the first.
  bool met = true;
  A.MoveToCell(0, first + 3);
  for (int i = 0; i < 4; ++i) A.TAdd(Q(groups[i]));
  A.MoveToCell(1, first + 3);
  for (int i = 0; i < 4; ++i) A.TAddF(QStringLiteral("%.2f W/(m²K)\n"), {double(m.At(m.U, base + i))});
  A.MoveToCell(2, first + 3);
  for (int i = 0; i < 4; ++i) {
    A.TAddF(QStringLiteral("%.2f W/(m²K)\n"), {double(m.At(m.Max, base + i))});
    met = met && m.Met(base + i);
  }
  A.MoveToCell(0, first + 4);
  A.TAddB(met ? Q("Der Nachweis wurde erfüllt!\n") : Q("Der Nachweis wurde nicht erfüllt!\n"));
  return true;
}

bool PublicBuilding(TProjektZustand& z) {
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  const TMemField* f = p.Active() ? p.FindField(QStringLiteral("PublicBuilding")) : nullptr;
  return f && !f->IsNull() && f->AsBoolean();
}

}  // namespace

void WriteProofNWG(TAusgabe& A, int V, int UniqueID) {
  TProjektZustand& z = A.Zustand();
  const TOptions& o = z.Daten.Optionen;
  const TPCommonDaten& r = A.Stores().PCommonDaten[size_t(std::clamp(V, 0, TCalcStores::kSlots - 1))];
  const QString law = A.strLawVersion();
  if (o.Anbau) A.TFastAddF(11, afsBold, Q("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß GEG § 51 geführt.\r"), {});
  else A.TFastAddF(11, afsBold, QStringLiteral("%s"), {Q("Der Nachweis wird mit den ab ") + A.strLawDate() + Q(" geltenden Anforderungen des GEG geführt.\r")});
  if (o.Aenderung) {
    A.TAddX();
    A.TAdd(Q("Die Bauteile des bestehenden Gebäudes werden in wesentlichen Teilen (siehe GEG § 48) geändert. Der Nachweis "
             "erfolgt daher gem. GEG § 50 Abs. 1 Nr. 2 mit um 40% erhöhten zulässigen Werten (Qp Referenzgebäude und "
             "erhöhte mittlere U-Werte).\r"));
  }
  const TMeanU meanU = ReadMeanU(Building(A, V));
  const bool publicBuilding = PublicBuilding(z);
  if (publicBuilding) {
    A.TAddX();
    A.TAdd(Q("Das Gebäude ist ein öffentliches Gebäude.\r"));
  }
  // The statements stand apart from the table's first heading.
  A.EmptyLineBeforeTable();
  InsertKapitelVorlage(A, QStringLiteral("gegnwg"));
  A.MoveToTable(QStringLiteral("ENEVNWGx"), QStringLiteral("ENEVNWG_%1").arg(UniqueID));
  const bool warm = MeanUClass(A, meanU, 0, true);
  const bool low = MeanUClass(A, meanU, 5, false);
  if (o.Anbau) {
    for (int i = 0; i < 3; ++i) A.DeleteRow(15);
  } else {
    CellF(A, 0, 15, 11, true, Q("Nachweis des Jahres-Primärenergiebedarfes nach ") + law + QStringLiteral("\n"));
    A.TAddB(o.NWGVereinfacht ? Q("(vereinfachtes Verfahren 1-Zonen-Modell mit 10% Abschlag auf zul. Q|Dp (Referenzgebäude)\n")
                             : Q("(Mehrzonen-Modell)\n"));
    A.MoveToCell(0, 16);
    A.TAddF(Q("A|DN|DG|DF = %.1n m²\n"), {double(r.An)});
    A.MoveToCell(0, 17);
    A.TAdd(Q("Nichtwohngebäude:\n\n"));
    if (!ZulQpFehlt(r)) A.TAddF(QStringLiteral("zul. q|DP = %.1n kWh/(m²a)\n"), {double(r.zulQA)});
    else A.TAdd(QStringLiteral("zul. q|DP = ") + NichtVerfuegbar() + QStringLiteral("\n"));
    A.TAdd(QStringLiteral("(q|DP Referenzgebäude nach ") + law +
           (o.Aenderung ? Q(" Anlage 2 mit 40% Zuschlag für Umbau)\n") : QStringLiteral(" Anlage 2)\n")));
    A.MoveToCell(1, 17);
    const double an = r.An > 0 ? r.An : 0.0;
    const double qa = an > 0 ? r.Qp / an : 0.0;
    const double share = r.zulQp > 0 ? (double(r.Qp) / r.zulQp - 1.0) * 100.0 : 0.0;
    if (!ZulQpFehlt(r)) A.TAddF(Q("\n\nvorh. q|DP = %.1n kWh/(m²a)\n(q|DP nachzuweisendes Gebäude: %.1f %%)\n"), {qa, share});
    else A.TAddF(Q("\n\nvorh. q|DP = %.1n kWh/(m²a)\n"), {qa});
    if (r.Qp_pv > 0.01)
      A.TAddF(QStringLiteral("\nIn vorh. q|DP wurde ein regenerativer Stromertrag nach ") + law +
                  Q(" von %.1n kWh/(m²a) berücksichtigt."),
              {an > 0 ? r.Qp_pv / an : 0.0});
    A.MoveToCell(0, 18);
    if (ZulQpFehlt(r)) {
      // Without the permitted value the proof is neither met nor failed.
      A.TAddB(Q("Der Nachweis ist nicht verfügbar.\n"));
      A.TAdd(ZulQpGrundSatz(r));
    } else {
      A.TAddB(r.Qp <= r.zulQp ? Q("Der Nachweis wurde erfüllt!") : Q("Der Nachweis wurde nicht erfüllt!"));
    }
  }
  for (int i = 0; i < 4; ++i) A.DeleteRow(11);
  if (!low)
    for (int i = 0; i < 4; ++i) A.DeleteRow(6);
  if (!warm)
    for (int i = 0; i < 4; ++i) A.DeleteRow(1);
  A.GotoTableEnd(true);

  TChapterWriters& w = ChapterWriters();
  auto renewable = [&](const TChapterWriter& writer) {
    if (writer) writer(A, V, UniqueID);
    if (w.MergeFormulas) w.MergeFormulas(A, V, A.BausteinName);
  };
  if (o.GEGMode == 5) {
    if (!o.Anbau) renewable(w.WriteRenewableHeat2024);
  } else if (!o.Anbau && (!o.Aenderung || publicBuilding)) {
    renewable(w.WriteRenewableHeat2020);
  }
}

void WriteUsefulEnergy(TAusgabe& A, int V, int UniqueID) {
  const kernel::TDIN18599Building* b = Building(A, V);
  InsertKapitelVorlage(A, QStringLiteral("ne"));
  A.MoveToTable(QStringLiteral("NET0x"), QStringLiteral("NET0_%1").arg(UniqueID));
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
  int row = 4;
  auto part = [](const TKernelObject& zone, const char* p) {
    const QString role = QString::fromLatin1(p);
    return zone.HasSub(role) ? double(S(zone.Sub(role), "fb")) : 0.0;
  };
  auto cell = [&A](int c, int r, const QString& text) {
    A.MoveToCell(c, r);
    A.TAdd(text);
  };
  TMemTable& t = A.ZonenTabelle;
  if (b && t.Active()) {
    t.First();
    while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() < 4) t.Next();
    for (; !t.Eof(); t.Next()) {
      const TKernelObjectPtr zone = b->Get(QStringLiteral("z_"), QStringLiteral("z_") + t.FieldByName(QStringLiteral("ID")).AsString());
      const TKernelObject& st = zone->Sub(QStringLiteral("Status"));
      const TKernelObject& r = zone->Sub(QStringLiteral("Results"));
      A.MoveToCell(0, row);
      A.TAddF(QStringLiteral("%s"), {t.FieldByName(QStringLiteral("Bezeichnung")).AsString()});
      // Heating: the room's balance and the heat of air handling; cooling: room cooling, cooling by
      // air and humidification.
      if (st.GetBool(QStringLiteral("bHeated"))) {
        const double qh = S(r, "fQ_h_b") + part(*zone, "H2");
        cell(1, row, Format(QStringLiteral("%.0n"), {qh}));
        s1 += qh;
      } else {
        cell(1, row, QStringLiteral("0"));
      }
      if (st.GetBool(QStringLiteral("bCooled"))) {
        const double qc = S(r, "fQ_c_b") + part(*zone, "K2") + part(*zone, "K3");
        cell(2, row, Format(QStringLiteral("%.0n"), {qc}));
        s2 += qc;
      } else {
        cell(2, row, QStringLiteral("0"));
      }
      const double w = S(r, "fQ_w_b"), l = S(r, "fL_b");
      cell(3, row, Format(QStringLiteral("%.0n"), {w}));
      cell(4, row, Format(QStringLiteral("%.0n"), {l}));
      s3 += w;
      s4 += l;
      A.InsertRow(++row);
    }
  }
  A.SetTableRowTopLine(row, false);
  cell(0, row, QStringLiteral("Gesamt"));
  cell(1, row, Format(QStringLiteral("%.0n"), {s1}));
  cell(2, row, Format(QStringLiteral("%.0n"), {s2}));
  cell(3, row, Format(QStringLiteral("%.0n"), {s3}));
  cell(4, row, Format(QStringLiteral("%.0n"), {s4}));
  A.GotoTableEnd(true);
}

}  // namespace nwgbericht
