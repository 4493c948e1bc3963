// The proof chapter of a residential building: H'T against the value derived from the reference
// building, and the specific primary energy demand against the permitted value.

#include "report/residential/WohnKapitel.h"
#include "shared/NumberFormat.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void WriteNachweisWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const TOptions& o = k.K.Daten.Optionen;
  const TPCommonDaten& r = k.K.Results(V);
  if (o.Anbau) W.TFastAddF(11, afsBold, Q("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß GEG § 51 geführt.\r"), {});
  else W.TFastAddF(11, afsBold, Q("Der Nachweis wird mit den ab ") + k.LawDate + Q(" geltenden Anforderungen des GEG geführt.\r"), {});

  // The statement stands apart from the table's first heading.
  W.EmptyLineBeforeTable();
  InsertKapitelVorlage(W, QStringLiteral("gegb"));
  W.MoveToTable(QStringLiteral("ENEVBx"), QStringLiteral("ENEVB_") + QString::number(k.Id));

  W.MoveToCell(0, 0);
  W.TFastAddF(11, afsBold, Q("Nachweis des spez. Transmissionswärmeverlustes\n"), {});
  W.MoveToCell(0, 1);
  if (o.Aenderung)
    W.TAdd(Q("Die Bauteile des bestehenden Gebäudes werden in wesentlichen Teilen geändert. Der Nachweis erfolgt daher "
             "gem. GEG § 50 Abs. 1 Nr. 1 mit um 40% erhöhten zulässigen Werten des GEG Anlage 1 Tabelle 1 und des § 50 Abs. 2.\n\n"));
  const QString source = o.Anbau ? Q("aus H|DT´ Referenzgebäude mit 20%% Zuschlag für Anbau/Erweiterung nach GEG § 51")
                                 : Q("aus H|DT´ Referenzgebäude");
  W.MoveToCell(0, 2);
  if (o.Aenderung)
    W.TAddF(Q("zul. H|DT´ = 1,4*%.3n = %.3n W/(m²K)\n(zul. H|DT´ ") + source + Q("\nmit 40%% Zuschlag für Umbau)"),
            {r.zulHt / 1.4, r.zulHt});
  else
    W.TAddF(Q("zul. H|DT´ = %.3n W/(m²K)\n(zul. H|DT´ ") + source + QStringLiteral(")"), {r.zulHt});
  // A building without shell area or requirement shows its figures as 0 rather than as infinite.
  const double ht = r.AHuelle > 0 ? r.Ht / r.AHuelle : 0.0;
  const double htShare = r.zulHt > 0 ? (ht / r.zulHt - 1.0) * 100.0 : 0.0;
  W.MoveToCell(1, 2);
  W.TAddF(Q("vorh. H|DT´ = %.2n/%.2n =\n%.3n W/(m²K) (%.1f %%)"), {r.Ht, r.AHuelle, ht, htShare});
  W.MoveToCell(0, 3);
  W.TAddB(ht <= r.zulHt ? Q("\nDer Nachweis wurde erfüllt!\n") : Q("\nDer Nachweis wurde nicht erfüllt!\n"));

  if (o.Anbau) {
    for (int i = 0; i < 3; ++i) W.DeleteRow(4);
  } else {
    const double qp = r.An > 0 ? r.Qp / r.An : 0.0;
    const double qpShare = r.zulQA > 0 ? (qp / r.zulQA - 1.0) * 100.0 : 0.0;
    W.MoveToCell(0, 4);
    W.TFastAddF(11, afsBold, Q("Nachweis des Jahres-Primärenergiebedarfes\n"), {});
    W.TAddB(Q("(Monatsbilanzverfahren)\n"));
    W.MoveToCell(0, 5);
    W.TAddF(Q("A|DN = %.1n m²\n"), {r.An});
    W.MoveToCell(0, 6);
    W.TAdd(Q("Wohngebäude:\n\n"));
    if (!ZulQpFehlt(r)) W.TAddF(Q("zul. q|DP = %.1n kWh/(m²a)\n"), {r.zulQA});
    else W.TAdd(Q("zul. q|DP = ") + NichtVerfuegbar() + QStringLiteral("\n"));
    W.TAdd(Q("(q|DP Referenzgebäude nach ") + k.LawVersion +
           (o.Aenderung ? Q(" Anlage 1 mit 40% Zuschlag für Umbau)\n") : Q(" Anlage 1)\n")));
    W.MoveToCell(1, 6);
    if (!ZulQpFehlt(r)) W.TAddF(Q("\n\nvorh. q|DP = %.1n kWh/(m²a)\n(q|DP nachzuweisendes Gebäude: %.1f %%)\n"), {qp, qpShare});
    else W.TAddF(Q("\n\nvorh. q|DP = %.1n kWh/(m²a)\n"), {qp});
    if (r.Qp_pv > 0.01)
      W.TAddF(Q("\nIn vorh. q|DP wurde ein regenerativer Stromertrag nach ") + k.LawVersion + Q(" von %.1n kWh/(m²a) berücksichtigt."),
              {r.An > 0 ? r.Qp_pv / r.An : 0.0});
    W.MoveToCell(0, 7);
    if (ZulQpFehlt(r)) {
      // Without the permitted value the proof is neither met nor failed.
      W.TAddB(Q("\nDer Nachweis ist nicht verfügbar.\n"));
      W.TAdd(ZulQpGrundSatz(r));
    } else {
      W.TAddB(qp <= r.zulQA ? Q("\nDer Nachweis wurde erfüllt!") : Q("\nDer Nachweis wurde nicht erfüllt!"));
    }
  }
  W.GotoTableEnd(true);

  if (!k.RenewableHeat) return;
  if (o.GEGMode == 5) {
    if (!o.Anbau) k.RenewableHeat(true);
  } else if (!o.Aenderung && !o.Anbau) {
    k.RenewableHeat(false);
  }
}
