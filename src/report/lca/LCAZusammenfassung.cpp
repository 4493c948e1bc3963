#include "report/lca/LCAZusammenfassung.h"

#include "calc/lca/LCARechnung.h"
#include "report/tables/ValueTable.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

const TLCADaten& LCA(const TLCAKontext& k, int V) {
  if (V < 0 || V >= TCalcStores::kSlots) throw EInternException(QStringLiteral("Interner Fehler: Variante %1 außerhalb der Grenzen").arg(V));
  return k.Stores.PCommonDaten[V].LCADaten;
}

void Plain(TAusgabeWriter& A, int col, int row, double v) {
  A.MoveToCell(col, row);
  A.TAddF(QStringLiteral("%.2n"), {v});
}

void Bold(TAusgabeWriter& A, int col, int row, double v) {
  A.MoveToCell(col, row);
  A.TFastAddF(9, afsBold, QStringLiteral("\r%.2n"), {v});
}

void Text(TAusgabeWriter& A, int col, int row, const QString& t) {
  A.MoveToCell(col, row);
  A.TAdd(t);
}

void Zahl(TAusgabeWriter& A, int col, int row, double v, const char* fmt) {
  A.MoveToCell(col, row);
  A.TAddF(QString::fromLatin1(fmt), {v});
}

int QNGModus(const TLCAKontext& k) {
  const TMemTable& t = k.PTabellen.ProjektTabelle2;
  if (t.IsEmpty()) return 0;
  const TMemField* f = t.FindField(QStringLiteral("QNGModus"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

void WriteLCASummary(TLCAKontext& k, int V, int ItemID) {
  TAusgabeWriter& A = k.A;
  const TLCADaten& l = LCA(k, V);
  const bool nwg = k.Daten.PrjMode == prjNWG;
  A.TAddB(Format(QStringLiteral("Die zugrundegelegte Gesamtnutzungsdauer des Gebäudes wird gemäß QNG mit 50a angesetzt. "
                                "Die Bezugsfläche beträgt NRF = %.1nm²\r\r"),
                 {double(l.fNRF)}));
  if (nwg)
    A.TAddF(QStringLiteral("Die Sockelbeträge für Anlagenteile nach QNG Anlage 3.2.1.1. Tabellen 7.1 bis 7.3 werden für die Klasse K%d des "
                           "Gebäudes bestimmt.\r\r"),
            {l.iQNGClass});
  A.InsertTemplate(QStringLiteral("lcasum"));
  A.MoveToTable(QStringLiteral("LCASUMMARYx"), QStringLiteral("LCASUMMARY_%1").arg(ItemID));
  double q = double(l.fQpne_Construction_New) + l.fQpne_Construction_Exist;
  q += l.fQpne_Socket;
  q += l.fQpne_Positions;
  q += l.fQpne_PositionRegEnergy;
  double g = double(l.fGWP_Construction_New) + l.fGWP_Construction_Exist;
  g += l.fGWP_Socket;
  g += l.fGWP_Positions;
  g += l.fGWP_PositionRegEnergy;
  Bold(A, 1, 2, q);
  Bold(A, 2, 2, g);
  const std::pair<float, float> rows[] = {{l.fQpne_Construction_Exist, l.fGWP_Construction_Exist},
                                          {l.fQpne_Construction_New, l.fGWP_Construction_New},
                                          {l.fQpne_Socket, l.fGWP_Socket},
                                          {l.fQpne_Positions, l.fGWP_Positions},
                                          {l.fQpne_PositionRegEnergy, l.fGWP_PositionRegEnergy}};
  for (int i = 0; i < 5; ++i) {
    Plain(A, 1, 5 + i, rows[i].first);
    Plain(A, 2, 5 + i, rows[i].second);
  }
  // The operation's sums hold module B6.2 also where a residential summary shows it as "--".
  q = double(l.fQpne_B61) + l.fQpne_B62;
  q += l.fQpne_B63;
  q += l.fQpne_UsedRegEnergy;
  g = double(l.fGWP_B1) + l.fGWP_B61;
  g += l.fGWP_B62;
  g += l.fGWP_B63;
  g += l.fGWP_UsedRegEnergy;
  Bold(A, 1, 11, q);
  Bold(A, 2, 11, g);
  Plain(A, 2, 14, l.fGWP_B1);
  Plain(A, 1, 15, l.fQpne_B61);
  Plain(A, 2, 15, l.fGWP_B61);
  if (nwg) {
    Plain(A, 1, 16, l.fQpne_B62);
    Plain(A, 2, 16, l.fGWP_B62);
  } else {
    Text(A, 1, 16, QStringLiteral("--"));
    Text(A, 2, 16, QStringLiteral("--"));
  }
  Plain(A, 1, 17, l.fQpne_B63);
  Plain(A, 2, 17, l.fGWP_B63);
  Plain(A, 1, 18, l.fQpne_UsedRegEnergy);
  Plain(A, 2, 18, l.fGWP_UsedRegEnergy);
  Bold(A, 1, 20, l.fQpne_Sum);
  Bold(A, 2, 20, l.fGWP_Sum);
  const int modus = QNGModus(k);
  QString caption;
  if (!nwg) {
    if (modus == 0) caption = QStringLiteral("\nAnforderungswerte \"Klimafreundlicher Neubau\" (KfN)");
    else if (modus == 1) caption = QStringLiteral("\nAnforderungswerte QNG PLUS");
    else if (modus == 2) caption = QStringLiteral("\nAnforderungswerte QNG PREMIUM");
  } else {
    if (modus == 0 || modus == 1) caption = QStringLiteral("\nAnforderungswerte QNG PLUS");
    else if (modus == 2) caption = QStringLiteral("\nAnforderungswerte QNG PREMIUM");
    caption += k.Daten.Optionen.Aenderung ? QStringLiteral(" (K)") : QStringLiteral(" (N)");
  }
  if (!caption.isEmpty()) Text(A, 0, 22, caption);
  auto verdict = [](double sum, double required) {
    return sum >= required - 0.00001 ? QStringLiteral("nicht eingehalten") : QStringLiteral("eingehalten");
  };
  if (l.fRequired_Qpne > 0.00001) {
    Bold(A, 1, 22, l.fRequired_Qpne);
    Text(A, 1, 23, verdict(l.fQpne_Sum, l.fRequired_Qpne));
  }
  Bold(A, 2, 22, l.fRequired_GWP);
  Text(A, 2, 23, verdict(l.fGWP_Sum, l.fRequired_GWP));
  A.GotoTableEnd(true);
}

void WriteLCARequirements(TLCAKontext& k, int V, int ItemID) {
  TAusgabeWriter& A = k.A;
  const TLCADaten& l = LCA(k, V);
  const TPCommonDaten& c = k.Stores.PCommonDaten[V];
  A.TAddB(QStringLiteral("Das Anforderungsniveau für das Gebäude wird gemäß den Regeln des QNG Anhang 3.2.1.2 berechnet.\r\r"));
  A.TAdd(QStringLiteral("nachzuweisendes Anforderungsniveau: "));
  if (l.iAmbientLevel == 1) A.TAdd(QStringLiteral("Niveau 1\r\r"));
  else if (l.iAmbientLevel == 2) A.TAdd(QStringLiteral("Niveau 2\r\r"));
  A.TAdd(QStringLiteral("Der gebäudebezogene Anforderungswert KG300 + KG400 (ohne PV) wird gemäß QNG Anhang 3.2.1.2 Tabellen 8 und 9 aus den "
                        "anteiligen Nutzungen bestimmt.\r\r"));
  A.TAddF(QStringLiteral("Die Bezugsfläche des Gebäudes beträgt NRF = %.1f m².\r"), {double(l.fNRF)});

  // The usages of the variant's row in the variants table.
  static const char* const klassen[] = {"keine", "K1", "K2", "K3", "K4", "K5", "K6"};
  QStringList labels;
  QList<VArray> cols(6);
  TMemTable& var = k.PTabellen.VariantenTabelle;
  if (!var.IsEmpty() && k.QNGKlasse) {
    var.Locate(QStringLiteral("Nr"), V);
    for (int i = 1; i <= 5; ++i) {
      const TMemField* code = var.FindField(QStringLiteral("LCAUsage%1").arg(i));
      const TMemField* frac = var.FindField(QStringLiteral("LCAUsage%1Fraction").arg(i));
      if (!code || !frac) continue;
      QString nutzung;
      int cls = 0;
      if (!k.QNGKlasse(code->AsInteger(), nutzung, cls)) continue;
      const double s = frac->AsFloat() / 100.0;
      labels << QString::number(code->AsInteger()) + QLatin1Char(' ') + nutzung;
      cols[0] << QString::fromLatin1(cls >= 0 && cls <= 6 ? klassen[cls] : "");
      cols[1] << s * 100;
      cols[2] << GetBuildingBaseNWG_GWP_AC(l.iAmbientLevel, cls) * s;
      cols[3] << GetBuildingBaseNWG_GWP_D(l.iAmbientLevel, cls) * s;
      cols[4] << GetBuildingBaseNWG_Qpne_AC(l.iAmbientLevel, cls) * s;
      cols[5] << GetBuildingBaseNWG_Qpne_D(l.iAmbientLevel, cls) * s;
    }
  }
  WriteValueTable(A.OutputMode, A, QStringLiteral("lcareq1_%1").arg(ItemID), {}, {}, QStringLiteral("gebäudebezogene Anforderungswerte"),
                  QStringLiteral("Nutzung"),
                  {QStringLiteral("Klasse"), QStringLiteral("Anteil"), QStringLiteral("GWP A-C"), QStringLiteral("GWP D1"),
                   QStringLiteral("Q|Dp|D,|Dn|De A-C"), QStringLiteral("Q|Dp|D,|Dn|De D1")},
                  {QStringLiteral("-"), QStringLiteral("%"), QStringLiteral("kg/(m²a)"), QStringLiteral("kg/(m²a)"), QStringLiteral("kWh/(m²a)"),
                   QStringLiteral("kWh/(m²a)")},
                  {1.2, 1.2, 1.6, 1.6, 1.6, 1.6}, {1, 1, 1, 1, 1, 1}, labels, cols, {0, 0, 1, 1, 1, 1},
                  {false, false, true, true, true, true}, {false, false, false, false, false, false}, true);
  A.TAddX();

  // The operational part. The reference photovoltaic yield and the further reference electricity
  // are no results of this kernel; the calculation counts them 0, and so does this account.
  const double Y = 0, X = 0;
  double B = double(l.fReduction_Factor) * l.fFinalEnergy_E_Reference + l.fFinalEnergy_B621;
  B += l.fFinalEnergy_B622;
  B += X;
  A.TAdd(QStringLiteral("Der betriebsbezogene Anforderungswert B6 wird gemäß QNG Anhang 3.2.1.2 Abschnitt 2.2 bis 2.5 bestimmt.\r\r"));
  A.TAddF(QStringLiteral("Für die PV-Anlage im Referenzgebäude wurde ein jährlicher Ertrag von %.0f kWh/a und ein Eigennutzungsanteil von "
                         "%.1f%% berechnet. "),
          {Y, l.fPVRatio_Reference * 100.0});
  if (l.fPVRatio_Reference < 0.399999)
    A.TAddF(QStringLiteral("(Der Eigennutzungsanteil ist durch den Strombedarf B6 im Referenzgebäude von %.0f kWh/a begrenzt.)\r"), {B});
  else
    A.TAddX();
  A.TAddX();
  A.TAddF(QStringLiteral("Der gebäudebezogene Anforderungswert für die Anteilige Nutzung einer PV-Anlage wird gemäß QNG Anhang 3.2.1.2 "
                         "Tabelle 10 aus %.1f%% Eigenverbrauchsanteil (s. o.) und einer rechnerischen Peakleistung von %.1f kW|DP|De|Da|Dk "
                         "bestimmt.\r"),
          {l.fPVRatio_Reference * 100.0, double(l.fPV_Peak_NWG)});
  A.TAddF(QStringLiteral("Q|Dp|D,|Dn|De = %.3f * %.1fkW * 292kWh/(kW*a) / %.1fm² =\t%.2f kWh/(m²a)\r"),
          {double(l.fPVRatio_Reference), double(l.fPV_Peak_NWG), double(c.A_NGF_Building), double(l.fRequired_Qpne_PV)});
  A.TAddF(QStringLiteral("GWP = %.3f * %.1fkW * 81,4kg/(kW*a) / %.1fm² =\t%.2f kg/(m²a)\r"),
          {double(l.fPVRatio_Reference), double(l.fPV_Peak_NWG), double(c.A_NGF_Building), double(l.fRequired_GWP_PV)});
  A.TAddX();
  A.TAddF(QStringLiteral("Die Anforderungswerte aus dem geregelten Energiebedarf Referenzgebäude (Modul B6.1) werden gemäß energetischem "
                         "Standard \"%s\" mit dem Faktor %.2f abgemindert. (QNG Anhang 3.2.1.2 Tabelle 11)\r"),
          {k.Daten.Optionen.Aenderung ? QStringLiteral("gehoben für Komplettmodernisierung") : QStringLiteral("gehoben für Neubau"),
           double(l.fReduction_Factor)});

  A.InsertTemplate(QStringLiteral("lcareq2"));
  const double G = double(l.fReduction_Factor) * l.fFinalEnergy_Gas_Reference;
  const double P = double(l.fPVRatio_Reference) * Y;
  const double R = B - P;
  A.MoveToTable(QStringLiteral("LCAREQ21x"), QStringLiteral("LCAREQ21_%1").arg(ItemID));
  Zahl(A, 2, 3, G, "%.0f");
  Zahl(A, 2, 7, G, "%.0f");
  Zahl(A, 3, 3, double(l.fReduction_Factor) * l.fFinalEnergy_E_Reference, "%.0f");
  Zahl(A, 3, 4, l.fFinalEnergy_B621, "%.0f");
  Zahl(A, 3, 5, l.fFinalEnergy_B622, "%.0f");
  Zahl(A, 3, 6, X, "%.0f");
  Zahl(A, 3, 7, B, "%.0f");
  A.GotoTableEnd(true);
  A.MoveToTable(QStringLiteral("LCAREQ22x"), QStringLiteral("LCAREQ22_%1").arg(ItemID));
  Zahl(A, 1, 2, G, "%.0f");
  Zahl(A, 4, 2, G * 3.92559015 / 3.6, "%.0f");
  Zahl(A, 5, 2, G * 0.23480494, "%.0f");
  Zahl(A, 1, 3, P, "%.0f");
  Zahl(A, 1, 4, R, "%.0f");
  Zahl(A, 4, 4, R * 6.702035 / 3.6, "%.0f");
  Zahl(A, 5, 4, R * 0.53203, "%.0f");
  Zahl(A, 4, 5, G * 3.92559015 / 3.6 + R * 6.702035 / 3.6, "%.0f");
  Zahl(A, 5, 5, G * 0.23480494 + R * 0.53203, "%.0f");
  A.GotoTableEnd(true);
  A.MoveToTable(QStringLiteral("LCAREQ23x"), QStringLiteral("LCAREQ23_%1").arg(ItemID));
  Zahl(A, 2, 2, l.fRequired_Qpne_AC, "%.1f");
  Zahl(A, 3, 2, l.fRequired_GWP_AC, "%.1f");
  Zahl(A, 2, 3, l.fRequired_Qpne_B6, "%.1f");
  Zahl(A, 3, 3, l.fRequired_GWP_B6, "%.1f");
  Zahl(A, 1, 4, l.fRequired_Qpne, "%.1f");
  Zahl(A, 2, 4, l.fRequired_GWP, "%.1f");
  A.GotoTableEnd(true);
}
