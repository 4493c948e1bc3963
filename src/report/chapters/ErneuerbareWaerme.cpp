#include "report/chapters/ErneuerbareWaerme.h"

#include <algorithm>

#include "calc/driver/DriverText.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

double Sum(const kernel::TKernelObject& o, const char* list, std::initializer_list<const char*> fields) {
  double s = 0;
  for (const kernel::TKernelObjectPtr& m : o.GetList(U8(list)))
    for (const char* f : fields) s += m->GetSingle(U8(f));
  return s;
}

// Inserts an option's template, names its table and returns with the write position in it.
void Vorlage(TAusgabeWriter& w, const char* name, const char* table, int id) {
  InsertKapitelTabelle(w, U8(name), U8(table), U8(table) + QLatin1Char('_') + QString::number(id));
}

// The summary table of a template ("EE0"), column 2 from row 1.
void Zusammenfassung(TKapitelKontext& k, int V, int id, const char* name, bool nwg, bool geg2024) {
  const QVector<double> values = RenewableHeatSummary(KernelBuilding(k, V), nwg, geg2024);
  Vorlage(k.W, name, "EE0", id);
  for (int i = 0; i < values.size(); ++i) CellF(k.W, 2, i + 1, QStringLiteral("%.0n kWh/a"), {values[i]});
  k.W.GotoTableEnd(false);
}

class TEE2020 {
 public:
  TEE2020(TKapitelKontext& k, int V, int id) : k_(k), w_(k.W), V_(V), id_(id), r_(k.Results(V)), p_(k.P.ProjektTabelle) {
    nwg_ = k.Daten.PrjMode == prjNWG;
    D_ = Format(QStringLiteral("Der Wärmeenergiebedarf Heizung, Kühlung und Warmwasser des Gebäudes beträgt %.0n kWh/a."),
                {double(r_.Qoutg_EEG)});
  }

  void Run() {
    if (Bo(p_, "NoEEG")) {
      w_.TAdd(QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach ") + k_.LawVersion() +
              QStringLiteral(" wird für das Gebäude nicht geführt.\r"));
      return;
    }
    Vorlage(w_, "eewg2", "EEWG2", id_);
    w_.GotoTableEnd(false);
    Zusammenfassung(k_, V_, id_, nwg_ ? "ee0b" : "ee0c", nwg_, false);
    w_.TAdd(QStringLiteral("\r"));
    w_.TFastAddF(9, afsBold, QStringLiteral("Deckung durch erneuerbare Energie nach GEG\r"), {});
    Options();
    w_.TAdd(QStringLiteral("\r"));
    const bool met = r_.ErfuellungEE + 0.00001 >= 1;
    w_.TFastAddF(9, afsBold,
                 QStringLiteral("Mit den angegebenen Maßnahmen ist der Nachweis der Nutzung erneuerbarer Energie nach GEG § 10 "
                                "Absatz 2 Nr. 3 ") +
                     (met ? QString() : QStringLiteral("nicht ")) + QStringLiteral("erfüllt."),
                 {});
    w_.TAdd(QStringLiteral("\r"));
  }

 private:
  const TEEDaten& E(int entry) const { return r_.EEDaten[std::size_t(entry - 1)]; }

  QString Share(const QString& s, int entry) const {
    return Format(QStringLiteral(" Der Anteil Wärmeenergie des Gebäudes, welcher durch die ") + s +
                      QStringLiteral(" gedeckt wird, beträgt damit %.1f%%.\n"),
                  {double(E(entry).DeckungAnteil) * 100});
  }
  QString Coverage(const QString& s, int entry) const {
    return Format(QStringLiteral(" Durch die ") + s + QStringLiteral(" werden %.0n kWh/a gedeckt."), {double(E(entry).Deckung)}) +
           Share(s, entry);
  }
  QString Fulfilment(const QString& s, int n, int entry) const {
    const QString start = QStringLiteral("\nDie vorhandene ") + s + QStringLiteral(" erfüllt damit aufgrund GEG § ") + QString::number(n) +
                          QStringLiteral(" die Anforderung nach GEG § 10 Absatz 2 Nr. 3");
    const float e = E(entry).Erfuellung;
    return e >= 1 ? start + QLatin1Char('.') : start + Format(QStringLiteral(" zu %.1f%%."), {double(e) * 100});
  }
  // An option block: the text into the template's cell, then behind its table.
  void Block(const char* templ, const char* table, int row, const QString& text) {
    Vorlage(w_, templ, table, id_);
    w_.MoveToCell(0, row);
    w_.TAdd(text);
    w_.GotoTableEnd(false);
  }
  void TemplateOnly(const char* templ, const char* table) {
    Vorlage(w_, templ, table, id_);
    w_.GotoTableEnd(false);
  }

  void Options() {
    if (E(1).Used) {
      if (!nwg_ && In(p_, "EEI1") == 0) {
        const int we = In(p_, "AnzWE");
        const double f = we <= 2 ? 0.04 : 0.03;
        Block("ee1_2", "EE1", 3,
              Format(QStringLiteral("Das Wohngebäude mit %d Wohneinheit") + (we >= 2 ? QStringLiteral("en") : QString()) +
                         QStringLiteral(" hat eine Gebäudenutzfläche von %.1n m². Die Aperturfläche beträgt %.1n m². Notwendig sind "
                                        "mindestens %.2f m² je Quadratmeter Gebäudenutzfläche und damit mindestens %.1n m².\n"),
                     {we, double(r_.An), double(r_.Kollektorflaeche_Solaranlage), f, f * r_.An}) +
                  Fulfilment(QStringLiteral("Kollektorfläche"), 35, 1));
      } else {
        Block("ee1_2", "EE1", 3,
              QStringLiteral("\n") + D_ +
                  Format(QStringLiteral(" Durch die Solaranlage (Aperturfläche %.1n m²) werden %.0n kWh/a gedeckt."),
                         {double(r_.Kollektorflaeche_Solaranlage), double(E(1).Deckung)}) +
                  Share(QStringLiteral("Solaranlage"), 1) + Fulfilment(QStringLiteral("thermische Solaranlage"), 35, 1));
      }
    }
    if (E(2).Used) {
      switch (In(p_, "EEI2")) {
        case 0: {
          TMemTable var;
          const double biogas = k_.LocateVariant(var, V_) ? Fl(var, "aBiogas") : 0.0;
          const QString s = QStringLiteral("gasförmige Biomasse");
          Block("ee21_2", "EE21", 6,
                D_ + Coverage(s, 2) + Format(QStringLiteral("(Der angerechnete Biogas-Anteil am Gesamtbedarf Gas beträgt %.1f%%.)\n"), {biogas}) +
                    Fulfilment(s, 40, 2));
          break;
        }
        case 1: Block("ee22_2", "EE22", 5, D_ + Coverage(QStringLiteral("flüssige Biomasse"), 2) + Fulfilment(QStringLiteral("flüssige Biomasse"), 39, 2)); break;
        case 2: Block("ee23_2", "EE23", 5, D_ + Coverage(QStringLiteral("feste Biomasse"), 2) + Fulfilment(QStringLiteral("feste Biomasse"), 38, 2)); break;
        default: break;
      }
    }
    if (E(3).Used) Block("ee31_2", "EE31", 3, D_ + Coverage(QStringLiteral("Wärmepumpe"), 3) + Fulfilment(QStringLiteral("Wärmepumpe"), 37, 3));
    if (E(4).Used) TemplateOnly("ee4_2", "EE4");
    if (E(5).Used) {
      const QString wrg = QStringLiteral("Wärmerückgewinnung");
      switch (In(p_, "EEI5")) {
        case 0:
        case 1: TemplateOnly("ee51_2", "EE51"); break;
        case 2: Block("ee52_2", "EE52", 4, D_ + Coverage(wrg, 5) + Fulfilment(wrg, 42, 5)); break;
        case 3:
          Block("ee53_2", "EE53", 4,
                D_ + Format(QStringLiteral(" Durch die Abwärmenutzung werden %.0n kWh/a gedeckt."), {double(E(5).Deckung)}) + Share(wrg, 5) +
                    Fulfilment(wrg, 42, 5));
          break;
        default: break;
      }
    }
    if (E(6).Used) Block("ee6_2", "EE6", 3, D_ + Coverage(QStringLiteral("KWK"), 6) + Fulfilment(QStringLiteral("KWK"), 43, 6));
    if (E(8).Used) {
      static const char* const sentences[] = {
          "Das angeschlossene Wärmenetz wird zu einem wesentlichen Teil aus erneuerbarer Energie versorgt.",
          "Das angeschlossene Wärmenetz wird zu mindestens 50% aus Anlagen zur Nutzung von Abwärme versorgt.",
          "Das angeschlossene Wärmenetz wird zu mindestens 50% aus KWK-Anlagen versorgt.",
          "Das angeschlossene Wärmenetz wird zu mindestens 50% aus einer Kombination von erneuerbaren Energien, Abwärme und "
          "KWK-Anlagen versorgt."};
      const int i = In(p_, "EEI8");
      const QString fw = QStringLiteral("Fernwärme/-kälte");
      Vorlage(w_, "ee8_2", "EE8", id_);
      if (i >= 0 && i <= 3) CellF(w_, 0, 2, U8(sentences[i]));
      CellF(w_, 0, 3,
            QStringLiteral("\n") + D_ +
                Format(QStringLiteral(" Der erforderliche Deckungsanteil durch die Fernwärme/-kälte nach GEG §44 (1) Satz 2 und 3 beträgt %.0f%%."),
                       {Fl(p_, "NFWFulfillmentRatio") * 100}) +
                Coverage(fw, 8) + Fulfilment(fw, 44, 8));
      w_.GotoTableEnd(false);
    }
    if (E(9).Used) {
      const double kw = r_.PV_TotalNominalPower / 1000.0;
      if (!nwg_ && In(p_, "EEI9") == 0) {
        Block("ee9", "EE9", 2,
              Format(QStringLiteral("Das Wohngebäude mit %d Geschossen hat eine Gebäudenutzfläche von %.1n m². Die Nennleistung der "
                                    "PV-Anlage beträgt %.2n kW. Notwendig sind mindestens 0,03 kW/m²*A|Dn/n|Dg = %.2n kW.\n"),
                     {r_.nG, double(r_.An), kw, r_.nG > 0 ? 0.03 * r_.An / r_.nG : 0.0}) +
                  Fulfilment(QStringLiteral("PV-Anlage"), 36, 9));
      } else {
        Block("ee9", "EE9", 2,
              D_ + Format(QStringLiteral(" Durch die PV-Anlage (Nennleistung %.2n kW) werden %.0n kWh/a gedeckt."), {kw, double(E(9).Deckung)}) +
                  Share(QStringLiteral("Solaranlage"), 9) + Fulfilment(QStringLiteral("PV-Anlage"), 36, 9));
      }
    }
    if (E(7).Used) {
      Vorlage(w_, "ee7_2", "EE7", id_);
      w_.MoveToCell(0, 3);
      w_.SetTabStops({6.5, 10}, {tkLeft, tkLeft});
      Paragraph45();
      w_.GotoTableEnd(false);
    }
  }

  // The undercut of the shell requirements that § 45 credits.
  void Paragraph45() {
    double x = 0, y = 100.001, z = 100;
    if (!nwg_) {
      const double ht = r_.AHuelle > 0 ? r_.Ht / r_.AHuelle : 0.0;
      x = r_.zulHt > 0 ? (1 - ht / r_.zulHt) * 100 : 0.0;
      w_.TAddF(QStringLiteral("\nzulässiger Transmissionswärmeverlust:\t%.3n W/(m²K)\nvorhandener Transmissionswärmeverlust:\t%.3n W/(m²K)\t"
                              "(Unterschreitung um %.1f%%)\n"),
               {double(r_.zulHt), ht, x});
    } else {
      const kernel::TKernelObject& n = KernelBuilding(k_, V_).Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
      const QVector<float> mean = n.GetArray(QStringLiteral("afMeanU")), max = n.GetArray(QStringLiteral("afMeanUMax"));
      static const char* const groups[] = {"\"opake Bauteile\"", "\"transparente Bauteile\"", "\"Vorhangfassaden\"", "\"Oberlichter\""};
      double smallest = 1;
      QString group;
      for (int i = 0; i < 8 && i < mean.size(); ++i) {
        // A category without permitted value cannot be compared.
        if (!(mean[i] > 0) || i >= max.size() || !(max[i] > 0)) continue;
        const double u = 1 - double(mean[i]) / max[i];
        if (u < smallest) {
          smallest = u;
          group = U8(groups[i % 4]) + (i < 4 ? QStringLiteral(" in normal beheizten Bereichen") : QStringLiteral(" in niedrig beheizten Bereichen"));
        }
      }
      x = smallest * 100;
      if (x < 100)
        w_.TAddF(QStringLiteral("\nDie geringste Unterschreitung der mittleren U-Werte erfolgt bei der Bauteilgruppe %s.\t\t(Unterschreitung um %.1f%%)\n"),
                 {group, x});
      else
        x = 0;
      if (Bo(p_, "PublicBuilding")) {
        w_.TAdd(QStringLiteral("\nNachweis der Unterschreitung des Transmissionswärmeverlustes bei öffentlichen Gebäuden:\n"));
        const double ht = r_.AHuelle > 0 ? r_.Ht / r_.AHuelle : 0.0;
        if (k_.Daten.Optionen.Aenderung) {
          w_.TAdd(QStringLiteral("Das Gebäude wird grundlegend saniert, der 1,4-fache Transmissionswärmeverlust Referenzgebäude muss um 20% "
                                 "unterschritten werden.\n"));
          y = r_.RefHt > 0 ? (1 - r_.Ht / (1.4 * r_.RefHt)) * 100 : 0.0;
          z = 20;
          w_.TAddF(QStringLiteral("\n1,4 * H|DT´ Referenzgebäude:\t%.3n W/(m²K)\nvorhandener H|DT´:\t%.3n W/(m²K)\t(Unterschreitung um %.1f%%)\n"),
                   {r_.AHuelle > 0 ? 1.4 * r_.RefHt / r_.AHuelle : 0.0, ht, y});
        } else {
          w_.TAdd(QStringLiteral("Das Gebäude wird neu errichtet, der Transmissionswärmeverlust Referenzgebäude muss um 30% unterschritten "
                                 "werden.\n"));
          y = r_.RefHt > 0 ? (1 - r_.Ht / r_.RefHt) * 100 : 0.0;
          z = 30;
          w_.TAddF(QStringLiteral("\nH|DT´ Referenzgebäude:\t%.3n W/(m²K)\nvorhandener H|DT´:\t%.3n W/(m²K)\t(Unterschreitung um %.1f%%)\n"),
                   {r_.AHuelle > 0 ? double(r_.RefHt) / r_.AHuelle : 0.0, ht, y});
        }
      }
    }
    const QString start = QStringLiteral("\nDie vorhandene Unterschreitung erfüllt damit aufgrund GEG § 45 die Anforderung nach GEG § 10 Abs. 2 Nr. 3");
    if (x >= 15 && y + 0.001 >= z) w_.TAdd(start + QLatin1Char('.'));
    else w_.TAdd(start + Format(QStringLiteral(" zu %.1f%%."), {std::min(x / 15 * 100, 100 * y / z)}));
  }

  TKapitelKontext& k_;
  TAusgabeWriter& w_;
  int V_, id_;
  const TPCommonDaten& r_;
  const TMemTable& p_;
  bool nwg_ = false;
  QString D_;
};

struct TOption65 {
  const char* Long;
  const char* Short;
};
const TOption65 kOptions65[10] = {
    {"andere Anlage", "andere Anlage"},
    {"Hausübergabestation zum Anschluss an ein Wärmenetz nach Maßgabe des § 71b", "Hausübergabestation zum Anschluss an ein Wärmenetz"},
    {"elektrisch angetriebene Wärmepumpe nach Maßgabe des § 71c", "elektrisch angetriebene Wärmepumpe"},
    {"Stromdirektheizung nach Maßgabe des § 71d", "Stromdirektheizung"},
    {"solarthermische Anlage nach Maßgabe des § 71e", "solarthermische Anlage"},
    {"Heizungsanlage zur Nutzung von Biomasse oder grünem oder blauem Wasserstoff einschließlich daraus hergestellter Derivate nach "
     "Maßgabe der §§ 71f und 71g",
     "Heizungsanlage mit Biomasse"},
    {"Wärmepumpen-Hybridheizung bestehend aus einer elektrisch angetriebenen Wärmepumpe in Kombination mit einer Gas-, Biomasse- oder "
     "Flüssigbrennstofffeuerung nach Maßgabe des § 71h Absatz 1",
     "Wärmepumpen-Hybridheizung"},
    {"Solarthermie-Hybridheizung bestehend aus einer solarthermischen Anlage nach Maßgabe der §§ 71e und 71h Absatz 2 in Kombination "
     "mit einer Gas-, Biomasse- oder Flüssigbrennstofffeuerung nach Maßgabe des § 71h Absatz 4",
     "Solarthermie-Hybridheizung"},
    {"dezentrale Warmwasserbereitung mit elektrischen Durchlauferhitzer (elektronisch geregelt) nach Maßgabe des § 71 Absatz 5",
     "dezentrale Warmwasserbereitung"},
    {"Heizungsanlage zur Nutzung von Biogas", "Heizungsanlage mit Biogas"},
};

const char* const kExceptions[10] = {
    "- allgemeine Übergangsfrist § 71 i für den Umbau\r",
    "- Übergangsfrist für den Neu- und Ausbau eines Wärmenetzes § 71 j\r",
    "- Übergangsfristen bei einer Heizungsanlage, die sowohl Gas als auch Wasserstoff verbrennen kann § 71 k\r",
    "- Übergangsfrist für bestehende Etagenheizungen § 71\r",
    "- Übergangsfrist für Städte und Gemeinden mit > 100.000 EW § 71 (8)\r",
    "- Übergangsfrist für Städte und Gemeinden mit <= 100.000 EW § 71 (8)\r",
    "- Übergangsfrist für Gebäude in Baulücken § 71 (10)\r",
    "- Übergangsfrist für Gasheizungen § 71 (9)\r",
    "- Gebäude zur Landes-/Bündnisverteidigung § 71 (7)\r",
    "- vorliegende Bestellung einer Heizung §71 (12)\r",
};

}  // namespace

QVector<double> RenewableHeatSummary(const kernel::TDIN18599Building& b, bool nwg, bool geg2024) {
  const kernel::TKernelObject& o = b.Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("Obligation"));
  const double q = o.GetSingle(QStringLiteral("fQ"));
  if (geg2024) {
    const double delivered = Sum(o, "lstOptions65", {"fDeliveredHeat"}), renewable = Sum(o, "lstOptions65", {"fRenewableHeat"});
    return {q, delivered, renewable, std::max(0.0, delivered - renewable)};
  }
  const double covered = Sum(o, "lstMeasures", {"fCoveredHeat"}), chp = Sum(o, "lstMeasures", {"fHeatCHP"}),
               biomass = Sum(o, "lstMeasures", {"fHeatSolid", "fHeatLiquid", "fHeatGaseous"}),
               heat = Sum(o, "lstMeasures", {"fDistrictHeat"}), cold = Sum(o, "lstMeasures", {"fDistrictCold"});
  if (!nwg) return {q, covered, chp, biomass, heat + cold};
  return {q, covered, chp, biomass, heat, cold, Sum(o, "lstMeasures", {"fCoveredCold"})};
}

void WriteRenewableHeat2020(TKapitelKontext& k, int V, int itemId) { TEE2020(k, V, itemId).Run(); }

void WriteRenewableHeat2024(TKapitelKontext& k, int V, int itemId) {
  TAusgabeWriter& w = k.W;
  const TPCommonDaten& r = k.Results(V);
  const bool nwg = k.Daten.PrjMode == prjNWG;
  const TOptions& o = k.Daten.Optionen;
  if (!r.b65EERequired) {
    if (!o.Aenderung || o.HeizungNeu) {
      w.TAdd(QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach ") + k.LawVersion() +
             QStringLiteral(" wird für das Gebäude nicht geführt, da für das Gebäude folgende Ausnahme/Übergangsregelung vorliegt:\r"));
      const int e = In(k.P.ProjektTabelle2, "GEG24Exception");
      if (e >= 0 && e <= 9) w.TAdd(U8(kExceptions[e]));
    } else {
      w.TAdd(QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach ") + k.LawVersion() +
             QStringLiteral(" wird nicht geführt, da beim Umbau des bestehenden Gebäudes keine neue Heizungsanlage eingebaut wird.\r"));
    }
    return;
  }
  if (!r.b65EEPauschal) {
    Vorlage(w, "eewg2", "EEWG2", itemId);
    w.GotoTableEnd(false);
    Zusammenfassung(k, V, itemId, nwg ? "ee0d" : "ee0e", nwg, true);
  }
  w.TAdd(QStringLiteral("\r"));
  w.TAddB(QStringLiteral("Deckung durch erneuerbare Energie nach GEG 2024\r"));
  w.TAdd(QStringLiteral("\r"));
  const QString notMet = QStringLiteral("Der Nachweis von 65% erneuerbarer Energie ist somit nicht erfüllt.\r");
  if (r.b65EEPauschal) {
    w.TAdd(QStringLiteral("Pauschale Erfüllungsoptionen nach § 71 Absatz 3 GEG:\r"));
    bool any = false;
    for (int i = 0; i < 10; ++i) {
      if (!r.EEDaten[std::size_t(i)].Used) continue;
      any = true;
      w.TAdd(QStringLiteral("\r- ") + U8(kOptions65[i].Long));
    }
    if (any) {
      w.TAdd(QStringLiteral("\r\rDer Nachweis von 65% erneuerbarer Energie ist somit erfüllt.\r"));
    } else {
      w.TAdd(QStringLiteral("\rEs liegen keine pauschalen Erfüllungsoptionen nach § 71 Absatz 3 GEG vor.\r"));
      w.TAdd(notMet);
    }
    w.TAdd(QStringLiteral("\r\r"));
    return;
  }
  w.TAdd(QStringLiteral("Berechneter Anteil erneuerbarer Energie nach § 71 Absatz 2 GEG:\r"));
  w.TAddF(QStringLiteral("Der Wärmeenergiebedarf Heizung und Warmwasser des Gebäudes beträgt %.0n kWh/a.\r"), {double(r.Qoutg_EEG)});
  const bool any = std::any_of(r.EEDaten.begin(), r.EEDaten.end(), [](const TEEDaten& e) { return e.Used; });
  if (!any) {
    w.TAdd(QStringLiteral("\rEs liegen keine berechneten Anteile erneuerbarer Energie nach § 71 Absatz 2 GEG vor.\r"));
    w.TAdd(notMet);
  } else {
    Vorlage(w, "ee0f", "EE0f", itemId);
    double sum = 0;
    int row = 2;
    for (int i = 0; i < 10; ++i) {
      const TEEDaten& e = r.EEDaten[std::size_t(i)];
      if (!e.Used) continue;
      CellF(w, 0, row, U8(kOptions65[i].Short) + (e.IsHybrid ? QStringLiteral(" (Hybrid)") : QString()));
      CellF(w, 1, row, QStringLiteral("%.0f"), {double(e.Deckung_EE)});
      CellF(w, 2, row, QStringLiteral("%.1f"), {double(e.Erfuellung) * 100});
      w.InsertRow(row + 1);
      ++row;
      sum += e.Deckung_EE;
    }
    w.GotoTableEnd(false);
    // Without a heat demand no share is proved.
    const double share = r.Qoutg_EEG > 0 ? sum / r.Qoutg_EEG : 0.0;
    w.TAddF(QStringLiteral("\rDer gesamte Anteil regenerativer Energie beträgt %.1f %%.\r"), {100 * share});
    w.TAdd(QStringLiteral("Der Nachweis von 65% erneuerbarer Energie ist somit") + (share < 0.6501 ? QStringLiteral(" nicht") : QString()) +
           QStringLiteral(" erfüllt.\r"));
  }
  w.TAdd(QStringLiteral("\r\r"));
}
