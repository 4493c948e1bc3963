#pragma once
// What the residential and the non-residential zone chapters share in their transmission tables:
// cells by position, the boundary labels of an element and the growing table with its total row.

#include <QString>

#include "kernel/model/KernelBuilding.h"
#include "report/writer/AusgabeWriter.h"

namespace zonentabellen {

void Cell(TAusgabeWriter& w, int col, int row, const QString& text);
// One number in the program's format (such as "%.2n").
void CellN(TAusgabeWriter& w, int col, int row, const char* fmt, double value);

// The boundary of an element towards another zone: that zone's description, "Beheizt (extern)"
// when the element names none.
QString AdjacentLabel(const kernel::TDIN18599Building& b, const kernel::TKernelObject& zone, const kernel::TKernelObject& el);
// Outside air, or an unheated space when the temperature correction Fx is below 1; ground; the
// adjacent zone.
QString LabelByFx(const kernel::TDIN18599Building& b, const kernel::TKernelObject& zone, const kernel::TKernelObject& el, double fx);
// The same by the element's ground case; empty for an element towards another zone unless `zones`.
QString LabelByCase(const kernel::TDIN18599Building& b, const kernel::TKernelObject& zone, const kernel::TKernelObject& el, bool zones);

// The boundary of an element in the reference building's tables; `leftOut` is set for an element
// towards a heated space beside the zone or towards an unconditioned zone of the building.
QString ReferenceLabel(const kernel::TDIN18599Building& b, const kernel::TKernelObject& zone, const kernel::TKernelObject& el,
                       bool& leftOut);

// A growing table: the body rows start at 3, each filled row gets an empty one below; the last is
// the total row.
struct TGrowing {
  TAusgabeWriter& w;
  int row = 3;
  void Next() { w.InsertRow(++row); }
  void Total() {
    w.SetTableRowTopLine(row, false);
    Cell(w, 0, row, QStringLiteral("Gesamt"));
  }
};

// The rows of an element's windows below its own ("   enthaltene Fenster:", then each window with
// its area and U-value); returns the windows' area.
double ContainedWindows(TGrowing& t, const kernel::TKernelObject& element);

// The windows of the zone with their solar gains (table "ZBBT2x" of template "zbbt2nwg", named
// `instance`): boundary by the element's ground case, or in the reference building by
// ReferenceLabel; the sun-protection factor is shown when `sunProtection`.
void WriteWindowTable(TAusgabeWriter& w, const QString& instance, const kernel::TDIN18599Building& b, const kernel::TKernelObject& zone,
                      bool reference, bool sunProtection);
// The monthly balance temperatures of an unconditioned zone (template "zbuc"); a month whose values
// cannot be read shows "-".
void WriteUnconditionedMonths(TAusgabeWriter& w, const QString& instance, const kernel::TKernelObject& zone);

}  // namespace zonentabellen
