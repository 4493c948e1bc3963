#include "report/chapters/Bauteilnachweis.h"

#include "calc/driver/DriverText.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {

class TBauteilKapitel {
 public:
  TBauteilKapitel(TKapitelKontext& k, TMemTable& lookup) : k_(k), w_(k.W), lookup_(lookup) {}

  // The requirement row of a variant row's "BTNachweisTyp" when the row takes part in the
  // project's kind of proof; the lookup then stands on it.
  bool TakesPart(const TMemTable& row) {
    if (!lookup_.Locate(QStringLiteral("ID"), In(row, "BTNachweisTyp"))) return false;
    const int id = In(lookup_, "ID");
    return (k_.Daten.Modus == modeGEGElements && id < 100) || (k_.Daten.Modus == modeElementsKfW && id > 100);
  }

  void Line(const QString& kind, const QString& name, bool low, double u) {
    w_.TAddB(kind + QLatin1Char(' ') + name + QStringLiteral(": U = ") + Format(QStringLiteral("%.2f W/(m²K)\r"), {u}));
    w_.TAdd(St(lookup_, "Hint1") + QLatin1Char('\r'));
    w_.TAdd(St(lookup_, "Hint2") + QLatin1Char('\r'));
    double req = Fl(lookup_, "U1");
    if (k_.Daten.PrjMode == prjNWG && low) {
      req = Fl(lookup_, "U2");
      w_.TAdd(QStringLiteral("Das ") + kind + QStringLiteral(" ist einer Zone mit niedrigen Innentemperaturen (12 < T < 19 °C) zugeordnet.\r"));
    }
    w_.TAdd(QStringLiteral("Anforderung U-Wert: ") +
            (req < 0.00001 ? QStringLiteral("keine Anforderungen") : Format(QStringLiteral("%.2f W/(m²K)"), {req})) +
            QLatin1Char('\r'));
    w_.TAddB(ComponentRequirementMet(u, req) ? QStringLiteral("Nachweis eingehalten\r") : QStringLiteral("Nachweis nicht eingehalten\r"));
    w_.TAdd(QStringLiteral("\r"));
  }

 private:
  TKapitelKontext& k_;
  TAusgabeWriter& w_;
  TMemTable& lookup_;
};

}  // namespace

bool ComponentRequirementMet(double u, double requirement) {
  if (requirement < 0.00001) return true;
  // No U-value (a construction without one, a window on a construction without Uw) proves nothing.
  if (!(u > 0.00001)) return false;
  return double(Round(u * 100)) / 100 <= requirement + 0.00001;
}

void WriteComponentProof(TKapitelKontext& k, int V) {
  if (k.Daten.Modus != modeGEGElements && k.Daten.Modus != modeElementsKfW) return;
  TMemTable* lookup = k.BTNachweisLookup ? k.BTNachweisLookup : (Data ? &Data->BTNachweisLookup : nullptr);
  TPrjTables2* t = k.VariantTables(V);
  if (!lookup || !t) return;
  TBauteilKapitel c(k, *lookup);
  const QString bauteil = QStringLiteral("Bauteil"), fensterWort = QStringLiteral("Fenster");
  // Own cursors on the live tables: table order, the grids stay where they are.
  TMemTable aufbau, faufbau, fenster;
  aufbau.AttachTo(t->AufbauTabelle);
  faufbau.AttachTo(t->FAufbauTabelle);
  fenster.AttachTo(t->FensterTabelle);
  for (aufbau.First(); !aufbau.Eof(); aufbau.Next())
    if (c.TakesPart(aufbau)) c.Line(bauteil, St(aufbau, "Bauteilname"), Bo(aufbau, "BTNachweisNiedrig"), Fl(aufbau, "UWert"));
  if (fenster.IsEmpty())
    for (faufbau.First(); !faufbau.Eof(); faufbau.Next())
      if (c.TakesPart(faufbau)) c.Line(fensterWort, St(faufbau, "Bauteilname"), Bo(faufbau, "BTNachweisNiedrig"), Fl(faufbau, "UW"));
  for (fenster.First(); !fenster.Eof(); fenster.Next()) {
    if (!faufbau.Locate(QStringLiteral("ID"), In(fenster, "AufbauID")) || !c.TakesPart(faufbau)) continue;
    const double u = Bo(fenster, "UseStandardUw") ? Fl(faufbau, "UW") : Fl(fenster, "UW");
    c.Line(fensterWort, St(fenster, "Bauteilname"), Bo(faufbau, "BTNachweisNiedrig"), u);
  }
}
