#include "report/components/FensterKapitel.h"

#include "components/physics/FensterTabellen.h"
#include "components/physics/Fensterwerte.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/components/BerichtFelder.h"
#include "report/run/Ausgabe.h"
#include "report/textblocks/CalcTable.h"
#include "shared/NumberFormat.h"

namespace bauteilbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

struct TMemoTabelle {
  const char* memo;
  const char* flag;
  const char* caption;
  const char* format;
  const char* prefix;
  const char* sum;
};

void CalcTable(TAusgabe& A, const TMemTable& t, const TMemoTabelle& m, const QString& suffix) {
  InsertCalcTable(A, Text(t, m.memo), Q(m.caption), Q(m.sum), Q(m.prefix) + suffix, Q(m.format),
                  A.Zustand().BauteilKontext.ParameterListe);
}

// The window data of the current window row and its construction (none when not found).
TFDaten FensterDaten(TAusgabe& A) {
  const TFensterZeile f = FensterZeileFromTable(A.FensterTabelle);
  TFDaten d;
  if (A.FAufbauTabelle.Active() && A.FAufbauTabelle.Locate(QStringLiteral("ID"), f.AufbauID)) {
    const TFAufbauZeile a = FAufbauZeileFromTable(A.FAufbauTabelle);
    GetFData2(f, &a, d);
  } else {
    GetFData2(f, nullptr, d);
  }
  return d;
}

void WriteWindowDataTable(TAusgabe& A, const TFDaten& d, int UniqueID) {
  InsertKapitelTabelle(A, QStringLiteral("fb1"), QStringLiteral("FB1vx"), QStringLiteral("FB1_%1_%2").arg(UniqueID).arg(d.ID));
  const bool panel = d.PA > 0.01;
  CellF(A, 1, 0, Q("%.1n W/(m²K)"), {double(d.Ug)});
  CellF(A, 3, 0, QStringLiteral("%.3n W/(mK)"), {double(d.Psig)});
  if (panel) {
    CellF(A, 1, 1, Q("%.1n W/(m²K)"), {double(d.Up)});
    CellF(A, 3, 1, QStringLiteral("%.3n W/(mK)"), {double(d.Psip)});
    CellF(A, 3, 4, QStringLiteral("%.2n m"), {double(d.lp)});
  } else {
    CellF(A, 1, 1, QStringLiteral("-"));
    CellF(A, 3, 1, QStringLiteral("-"));
    CellF(A, 3, 4, QStringLiteral("-"));
  }
  CellF(A, 1, 2, Q("%.1n W/(m²K)"), {double(d.Uf)});
  CellF(A, 1, 3, QStringLiteral("%.0n %%"), {double(d.RA)});
  CellF(A, 3, 3, QStringLiteral("%.0n %%"), {double(d.PA)});
  CellF(A, 1, 4, QStringLiteral("%.2n m"), {double(d.lg)});
  CellF(A, 1, 5, Q("%.2n m²"), {double(d.Flaeche)});
  CellF(A, 1, 6, Q("%.2n W/(m²K)"), {double(d.Uw)}, true);
  A.GotoTableEnd(false);
  A.TAddX();
}

void LumpSumUw(TAusgabe& A, double uw) {
  A.TAddF(Q("pauschal eingetragener U-Wert des Fensters (ohne Berechnung):  %.2n W/(m²K)\r"), {uw});
  A.TAddX();
  A.TAddX();
}

// The Uw of the current construction row from the geometry of a standard window; the formula
// tables are named after the window row `fensterID`.
void WriteStandardWindowUw(TAusgabe& A, int UniqueID, int fensterID) {
  const TMemTable& a = A.FAufbauTabelle;
  if (!Bool(a, "UwMemoUsed")) {
    LumpSumUw(A, Float(a, "Uw"));
    return;
  }
  A.TFastAddF(11, afsBold, QStringLiteral("Fenster: %s\r"), {Text(a, "Bauteilname")});
  A.TAddX();
  if (const QString d = Text(a, "Description"); !d.isEmpty()) {
    A.TAdd(d);
    A.TAddX();
    A.TAddX();
  }
  TFDaten d;
  GetFData3(FAufbauZeileFromTable(a), d);
  A.TAddB(Q("Berechnung des Wärmedurchgangskoeffizienten Uw aus der Geometrie eines Standardfensters\r"));
  A.TAddX();
  WriteWindowDataTable(A, d, UniqueID);
  if (Int(a, "CalcFlaechenType") == 2) {
    static const TMemoTabelle tabellen[] = {
        {"BRMemo", "BRMemoUsed", "Flächen-Berechnung Blendrahmen:", "%.2n m²", "TBTBR_", "Gesamtfläche"},
        {"FRMemo", "FRMemoUsed", "Flächen-Berechnung Flügelrahmen:", "%.2n m²", "TBTFR_", "Gesamtfläche"},
        {"PAMemo", "PAMemoUsed", "Flächen-Berechnung Paneelfläche:", "%.2n m²", "TBTPA_", "Gesamtfläche"},
        {"LgMemo", "LgMemoUsed", "Berechnung der Länge des Glasrandes:", "%.2n m", "TBTLG_", "Gesamtlänge"},
        {"LpMemo", "LpMemoUsed", "Berechnung der Länge des Paneelrandes", "%.2n m", "TBTLP_", "Gesamtlänge"},
        {"AFMemo", "AFMemoUsed", "Berechnung der Länge der Fensterfuge:", "%.2n m", "TBTAF_", "Gesamtlänge"},
    };
    for (const TMemoTabelle& m : tabellen)
      if (Bool(a, m.flag)) CalcTable(A, a, m, QStringLiteral("%1_%2").arg(UniqueID).arg(fensterID));
  }
}

}  // namespace

void WriteWindowUw(TAusgabe& A, int /*V*/, int UniqueID) {
  TProjektZustand& z = A.Zustand();
  TMemTable& f = A.FensterTabelle;
  TMemTable& a = A.FAufbauTabelle;
  const int modus = z.Daten.Modus;
  const bool elemente = modus == modeGEGElements || modus == modeElementsKfW;
  if (elemente && (!f.Active() || f.RecordCount() == 0)) {
    if (a.Active())
      for (a.First(); !a.Eof(); a.Next()) WriteStandardWindowUw(A, UniqueID, 0);
  } else if (f.Active()) {
    for (f.First(); !f.Eof(); f.Next()) {
      if (!Bool(f, "Drucken")) continue;
      const int id = Int(f, "ID");
      A.TFastAddF(11, afsBold, QStringLiteral("Fenster: %s\r"), {Text(f, "Bauteilname")});
      A.TAddX();
      if (Bool(f, "UseStandardUw")) {
        if (a.Active() && a.Locate(QStringLiteral("ID"), Int(f, "AufbauID"))) WriteStandardWindowUw(A, UniqueID, id);
      } else if (Bool(f, "UwMemoUsed")) {
        const TFDaten d = FensterDaten(A);
        A.TAddB(Q("Berechnung des Wärmedurchgangskoeffizienten Uw\r"));
        A.TAddX();
        WriteWindowDataTable(A, d, UniqueID);
        static const TMemoTabelle tabellen[] = {
            {"RAMemo", "RAMemoUsed", "Flächen-Berechnung Rahmenfläche:", "%.2n m²", "TBTRA_", "Gesamtfläche"},
            {"PAMemo", "PAMemoUsed", "Flächen-Berechnung Paneelfläche:", "%.2n m²", "TBTPA_", "Gesamtfläche"},
            {"LgMemo", "LgMemoUsed", "Berechnung der Länge des Glasrandes:", "%.2n m", "TBTLG_", "Gesamtlänge"},
            {"LpMemo", "LpMemoUsed", "Berechnung der Länge des Paneelrandes", "%.2n m", "TBTLP_", "Gesamtlänge"},
        };
        for (const TMemoTabelle& m : tabellen)
          if (Bool(f, m.flag)) CalcTable(A, f, m, QStringLiteral("%1_%2").arg(UniqueID).arg(id));
        A.TAddX();
      } else {
        LumpSumUw(A, Float(f, "Uw"));
      }
      A.Step();
    }
  }
  A.TAddX();
}

void WriteWindowOverview(TAusgabe& A, int /*V*/, int UniqueID) {
  TProjektZustand& z = A.Zustand();
  TMemTable& f = A.FensterTabelle;
  TMemTable& a = A.FAufbauTabelle;
  if (!f.Active()) return;
  const bool nwg = z.PrjMode() == prjNWG;
  for (f.First(); !f.Eof(); f.Next()) {
    const int id = Int(f, "ID");
    const TFDaten d = FensterDaten(A);
    const bool aufbau = a.Active() && a.Locate(QStringLiteral("ID"), Int(f, "AufbauID"));
    A.CreateTable(QStringLiteral("TBT_%1_%2").arg(UniqueID).arg(id), 4, 1, {3.5, 5.0, 4.0, 4.5}, true);
    A.MergeRow(0);
    A.MoveToCell(0, 0);
    A.TFastAddF(11, afsBold, QStringLiteral("Fenster: %s\n"), {d.Fenster});
    A.TAddF(QStringLiteral("Fensteraufbau: %s\n"), {aufbau ? Text(a, "Bauteilname") : QString()});
    int row = 0;
    auto pair = [&](const QString& l1, const QString& v1, const QString& l2 = {}, const QString& v2 = {}) {
      A.InsertRow(++row);
      CellF(A, 0, row, QStringLiteral("%s"), {l1});
      CellF(A, 1, row, QStringLiteral("%s"), {v1});
      if (!l2.isEmpty()) {
        CellF(A, 2, row, QStringLiteral("%s"), {l2});
        CellF(A, 3, row, QStringLiteral("%s"), {v2});
      }
    };
    pair(QStringLiteral("Orientierung"), OrientationName(d.Ori), QStringLiteral("Neigung"),
         Format(Q("%.1n° gegen d. Horizontale"), {double(d.Neig)}));
    if (d.PA > 0.0001)
      pair(QStringLiteral("Rahmenanteil"), Format(QStringLiteral("%.1n %%"), {double(d.RA)}), QStringLiteral("Paneelanteil"),
           Format(QStringLiteral("%.1n %%"), {double(d.PA)}));
    else
      pair(QStringLiteral("Rahmenanteil"), Format(QStringLiteral("%.1n %%"), {double(d.RA)}));
    pair(QStringLiteral("U|Dg"), d.Ug > 0 ? Format(Q("%.2n  W/(m²K)"), {double(d.Ug)}) : QStringLiteral("keine Angabe"),
         QStringLiteral("U|Dw"), Format(Q("%.2n  W/(m²K)"), {double(d.Uw)}));
    const bool schutz = aufbau && Int(a, "SolarProtection") >= 1;
    pair(QStringLiteral("Energiedurchlassgrad g|Df"), Format(QStringLiteral("%1.2f"), {double(d.g)}),
         QStringLiteral("Sonnenschutz g|Dt|Do|Dt"), schutz ? Format(QStringLiteral("%1.2f"), {double(d.gtot)}) : QStringLiteral("kein Sonnenschutz"));
    if (nwg) {
      pair(QStringLiteral("Verschattung F|Ds|D,|DW|Di|Dn|Dt|De|Dr"), Format(QStringLiteral("%1.2f"), {double(d.z)}),
           QStringLiteral("Verschattung F|Ds|D,|DS|Do|Dm|Dm|De|Dr"), Format(QStringLiteral("%1.2f"), {double(d.zSo)}));
      pair(QStringLiteral("Abminderungsfaktor F|Dv"), Format(QStringLiteral("%1.2f"), {double(d.f)}),
           QStringLiteral("Transmissionsgrad |St|DD|D6|D5"), Format(QStringLiteral("%1.2f"), {double(d.tD65)}));
    } else {
      pair(QStringLiteral("Verschattung F|Ds|D,|DW|Di|Dn|Dt|De|Dr"), Format(QStringLiteral("%1.2f"), {double(d.z)}));
      pair(QStringLiteral("Abminderungsfaktor F|Dv"), Format(QStringLiteral("%1.2f"), {double(d.f)}));
    }
    pair(QStringLiteral("Zone innen"), ZoneName(A.ZonenTabelle, d.ZoneVon), Q("Zone außen"), ZoneName(A.ZonenTabelle, d.ZoneZu));
    const int faktor = f.FindField(QStringLiteral("Faktor")) && !f.FieldByName(QStringLiteral("Faktor")).IsNull() ? Int(f, "Faktor") : 1;
    if (faktor != 1) {
      A.InsertRow(++row);
      A.MergeRow(row);
      CellF(A, 0, row, Q("Dieses Fenster wird %d-mal berücksichtigt."), {faktor});
    }
    const bool standardFormel = Bool(f, "UseStandardUw") && aufbau && Int(a, "CalcFlaechenType") == 2 && Bool(a, "MemoUsed");
    const bool eigeneFormel = Bool(f, "MemoUsed");
    if (!standardFormel && !eigeneFormel) pair(Q("Fläche"), Format(Q("%.2n m²"), {double(d.Flaeche)}));
    A.GotoTableEnd(false);
    const QString suffix = QStringLiteral("%1_%2").arg(UniqueID).arg(id);
    const TMemoTabelle flaeche{"FMemo", "MemoUsed", "Flächen-Berechnung:", "%.2n m²", "TBTF_", "Gesamtfläche"};
    if (standardFormel) CalcTable(A, a, flaeche, suffix);
    if (eigeneFormel) CalcTable(A, f, flaeche, suffix);
    if (Bool(f, "FaktorMemoUsed"))
      CalcTable(A, f, {"FaktorMemo", "FaktorMemoUsed", "Berechnung Anzahl Fenster:", "%.0f", "TBTFAnz_", "Stück"}, suffix);
    A.TAddX();
  }
}

}  // namespace bauteilbericht
