#include "report/residential/ZonenTabellen.h"

#include "report/chapters/KapitelKontext.h"
#include "report/residential/WohnKernel.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace zonentabellen {

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

void Cell(TAusgabeWriter& w, int col, int row, const QString& text) {
  w.MoveToCell(col, row);
  w.TAdd(text);
}

void CellN(TAusgabeWriter& w, int col, int row, const char* fmt, double value) {
  Cell(w, col, row, Format(QString::fromLatin1(fmt), {value}));
}

QString AdjacentLabel(const kernel::TDIN18599Building& b, const TKernelObject& zone, const TKernelObject& el) {
  QString other;
  for (const char* link : {"refBoundaryZone1", "refBoundaryZone2"}) {
    const QString n = el.GetLink(QString::fromLatin1(link));
    if (!n.isEmpty() && n != zone.Name()) other = n;
  }
  if (other.isEmpty()) return QStringLiteral("Beheizt (extern)");
  const TKernelObjectPtr z = b.FindZone(other);
  return z ? z->Description() : other;
}

QString LabelByFx(const kernel::TDIN18599Building& b, const TKernelObject& zone, const TKernelObject& el, double fx) {
  const int kind = el.GetInteger(QStringLiteral("iBoundaryKind"));
  if (kind == 1) return fx < 0.99999 ? QStringLiteral("Unbeheizt (extern)") : QString::fromUtf8("Außenluft");
  if (kind == 3) return QStringLiteral("Erdreich");
  return AdjacentLabel(b, zone, el);
}

QString LabelByCase(const kernel::TDIN18599Building& b, const TKernelObject& zone, const TKernelObject& el, bool zones) {
  const int kind = el.GetInteger(QStringLiteral("iBoundaryKind"));
  if (kind == 1) return wohnkernel::UnheatedOutside(el) ? QStringLiteral("Unbeheizt (extern)") : QString::fromUtf8("Außenluft");
  if (kind == 3) return QStringLiteral("Erdreich");
  return zones ? AdjacentLabel(b, zone, el) : QString();
}

QString ReferenceLabel(const kernel::TDIN18599Building& b, const TKernelObject& zone, const TKernelObject& el, bool& leftOut) {
  leftOut = false;
  const int kind = el.GetInteger(QStringLiteral("iBoundaryKind"));
  if (kind == 1) return wohnkernel::UnheatedOutside(el) ? QStringLiteral("Unbeheizt (extern)") : QString::fromUtf8("Außenluft");
  if (kind == 3) return QStringLiteral("Erdreich");
  QString other;
  for (const char* link : {"refBoundaryZone1", "refBoundaryZone2"}) {
    const QString n = el.GetLink(QString::fromLatin1(link));
    if (!n.isEmpty() && n != zone.Name()) other = n;
  }
  if (!other.isEmpty()) {
    if (const TKernelObjectPtr z = b.FindZone(other)) {
      leftOut = z->Sub(QStringLiteral("Status")).GetBool(QStringLiteral("bUnconditioned"));
      return z->Description();
    }
    return other;
  }
  if (kind == 2) return QStringLiteral("Unbeheizt (extern)");
  leftOut = true;
  return QStringLiteral("Beheizt (extern)");
}

double ContainedWindows(TGrowing& t, const TKernelObject& element) {
  const QVector<TKernelObjectPtr> windows = wohnkernel::Openings(element);
  if (!windows.isEmpty()) {
    Cell(t.w, 0, t.row, QStringLiteral("   enthaltene Fenster:"));
    t.Next();
  }
  double area = 0;
  for (const TKernelObjectPtr& f : windows) {
    const TKernelObject& fr = f->Sub(QStringLiteral("Results"));
    Cell(t.w, 0, t.row, QStringLiteral("   ") + f->Description());
    CellN(t.w, 2, t.row, "%.2n", fr.GetSingle(QStringLiteral("fA")));
    CellN(t.w, 3, t.row, "%.3n", fr.GetSingle(QStringLiteral("fU")));
    area += fr.GetSingle(QStringLiteral("fA"));
    t.Next();
  }
  return area;
}

void WriteWindowTable(TAusgabeWriter& w, const QString& instance, const kernel::TDIN18599Building& b, const TKernelObject& zone,
                      bool reference, bool sunProtection) {
  InsertKapitelVorlage(w, QStringLiteral("zbbt2nwg"));
  w.MoveToTable(QStringLiteral("ZBBT2x"), instance);
  TGrowing t{w};
  double sumQ = 0;
  for (const TKernelObjectPtr& el : wohnkernel::Elements(zone)) {
    const QVector<TKernelObjectPtr> windows = wohnkernel::Openings(*el);
    if (windows.isEmpty()) continue;
    bool skip = false;
    const QString label = reference ? ReferenceLabel(b, zone, *el, skip) : LabelByCase(b, zone, *el, true);
    if (skip) continue;
    for (const TKernelObjectPtr& f : windows) {
      const wohnkernel::TWindowFactors x = wohnkernel::WindowFactors(*f);
      Cell(w, 0, t.row, f->Description());
      Cell(w, 1, t.row, label);
      CellN(w, 2, t.row, "%.2n", x.Area * x.Frame);
      CellN(w, 3, t.row, "%.2n", x.G);
      if (x.SunProtection && sunProtection) CellN(w, 4, t.row, "%.2n", x.GTot);
      CellN(w, 5, t.row, "%.2n", x.Fw);
      CellN(w, 6, t.row, "%.2n", x.GEff);
      CellN(w, 7, t.row, "%.0n", x.Solar);
      sumQ += x.Solar;
      t.Next();
    }
  }
  t.Total();
  CellN(w, 7, t.row, "%.0n", sumQ);
  w.GotoTableEnd(true);
}

void WriteUnconditionedMonths(TAusgabeWriter& w, const QString& instance, const TKernelObject& zone) {
  InsertKapitelVorlage(w, QStringLiteral("zbuc"));
  w.MoveToTable(QStringLiteral("ZBUCT0x"), instance);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    try {
      const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
      const QVector<float> u = r.GetArray(QStringLiteral("afTheta_U"));
      const QVector<float> n = r.GetArray(QStringLiteral("afTheta_N"));
      if (u.size() <= m || n.size() <= m) throw EOutputException(QStringLiteral("-"));
      CellN(w, 1, row, "%.1n", u[m]);
      CellN(w, 2, row, "%.1n", n[m]);
    } catch (const std::exception&) {
      Cell(w, 1, row, QStringLiteral("-"));
      Cell(w, 2, row, QStringLiteral("-"));
    }
    Cell(w, 3, row, QStringLiteral("-"));
    Cell(w, 4, row, QStringLiteral("-"));
  }
  w.GotoTableEnd(true);
}

}  // namespace zonentabellen
