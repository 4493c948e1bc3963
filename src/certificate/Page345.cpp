// Page 3 of the residential certificate (measured consumption) and pages 4 and 5 of every
// edition (recommendations, explanations).

#include "certificate/CertificateRun.h"
#include "certificate/Recommendations.h"

#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "shared/NumberFormat.h"

namespace certificate {

namespace {

int ScalePositionWG(double v) {
  std::int64_t p = Round(v * 4.92);
  if (p > 1230) p = 1280;
  if (p < 0) p = 0;
  return int(p);
}

QString DateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

}  // namespace

void TCertificateRun::Page3WG() {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5), b = Arial(2.5, true), m = Arial(1.5), h36 = Arial(3.6, true), h45 = Arial(4.5, true);
  const bool e20 = !E2023();
  const bool cons = ConsumptionCase();
  const TPCommonDaten& r = R();
  g.FilledRect(0.5, e20 ? 96.0 : 99.0, 169.5, 112.0, kLightOrange, 1.2);
  if (!e20) g.FilledRect(125.0, 99.1, 169.1, 105.0, kGrey);
  g.SectionBox(5, 350, 1695, 1600, QStringLiteral("Energieverbrauch"));
  g.Pen(kOrange, 1.2);
  g.Canvas().Line(1.0, e20 ? 95.5 : 98.5, 169.0, e20 ? 95.5 : 98.5);
  g.Canvas().Line(1.0, 105.5, 169.0, 105.5);
  g.Text(QStringLiteral("Endenergieverbrauch dieses Gebäudes"), h36, 3, e20 ? 97.2 : 100.2);
  g.Text(QStringLiteral("[Pflichtangabe in Immobilienanzeigen]"), f, e20 ? 3 : 72, e20 ? 101.4 : 100.7);
  g.Text(QStringLiteral("Verbrauchserfassung - Heizung und Warmwasser"), h45, 3, 107.5);
  for (int n = 0; n <= 7; ++n) g.HLine(128.6 + 4 * n, 1.0, 169.1);
  const double gridEnd = e20 ? 159.5 : 156.5;
  g.VLine(16, 122.5, gridEnd);
  for (double x : {32.0, 87.0, 101.0, 119.0, 137.0, 155.0}) g.VLine(x, 112.5, gridEnd);
  if (!e20) g.Text(QStringLiteral("weitere Einträge in Anlage"), f, 6, 157.3, toCheckBox, false);
  g.Centre(QStringLiteral("Zeitraum"), f, 16, 117);
  g.Centre(QStringLiteral("von"), f, 8, 125.5);
  g.Centre(QStringLiteral("bis"), f, 24, 125.5);
  if (e20) g.Centre(QStringLiteral("Energieträger²"), f, 59.5, 120.5);
  else g.Text(QStringLiteral("Energieträger"), f, 59.5, 120.5, toCentre, false, QStringLiteral("2"));
  const std::pair<double, QStringList> heads[] = {
      {94, {QStringLiteral("Primär-"), QStringLiteral("energie-"), QStringLiteral("faktor")}},
      {110, {QStringLiteral("Energie-"), QStringLiteral("verbrauch"), QStringLiteral("[kWh]")}},
      {128, {QStringLiteral("Anteil"), QStringLiteral("Warmwasser"), QStringLiteral("[kWh]")}},
      {146, {QStringLiteral("Anteil"), QStringLiteral("Heizung"), QStringLiteral("[kWh]")}}};
  for (const auto& [x, words] : heads)
    for (int i = 0; i < words.size(); ++i) g.Centre(words[i], f, x, 117 + 3.5 * i);
  g.Centre(QStringLiteral("Klima-"), f, 162, 119);
  g.Centre(QStringLiteral("faktor"), f, 162, 122.5);
  g.SectionBox(5, 1630, 1695, 2150, QStringLiteral("Vergleichswerte Endenergie"));
  g.TextBlock(lines_, 15, 23, f, 98, 167, 173.5, b);
  g.Picture(QStringLiteral("BMP/EAWV.png"), 850, 400, 50, 1730);
  g.SectionBox(5, 2180, 1695, 2410, QStringLiteral("Erläuterungen zum Verfahren"));
  g.TextBlock(lines_, 24, 27, f, 3, 167, 226.2, b);
  const QString notes[] = {QStringLiteral("siehe Fußnote 1 auf Seite 1 des Energieausweises"),
                           QStringLiteral("gegebenenfalls auch Leerstandszuschläge, Warmwasser- oder Kühlpauschale in kWh"),
                           QStringLiteral("EFH: Einfamilienhaus, MFH: Mehrfamilienhaus")};
  const double ny[] = {242.5, 245.8, 249.1};
  for (int i = 0; i < 3; ++i) {
    g.TextInRect(notes[i], f, e20 ? 5 : 3, ny[i], 163, 10);
    g.Text(QString::number(i + 1), m, e20 ? 3.9 : 1.9, ny[i]);
  }
  g.Text(QStringLiteral("3"), f, 63, e20 ? 163 : 164.5);
  if (!e20) g.Text(QStringLiteral("N"), m, 48.4, 230.6);
  g.Picture(QStringLiteral("BMP/skala1.png"), 1330, 150, 200, 610);
  g.EmissionsBar(44, cons ? PerUnit(r.EVCO2, r.An) : 0);
  if (!cons) return;

  const int pe = ScalePositionWG(r.EVK), pp = ScalePositionWG(r.EVKP);
  if (e20) {
    DrawClassScaleLabels(610, r.EVK);
    g.Picture(QStringLiteral("BMP/PU2.png"), 90, 110, pe + 155, 498);
    g.Picture(QStringLiteral("BMP/PO2.png"), 90, 110, pp + 155, 760);
    auto texts = [&](int p, double valueY, double captionY, double v, const QString& caption) {
      if (p > 649) {
        g.Text(Fmt("%.1n kWh/(m²a)", v), h36, p / 10.0 + 15.5, valueY, toRight);
        g.Text(caption, h36, p / 10.0 + 15.5, captionY, toRight);
      } else {
        g.Text(Fmt("%.1n kWh/(m²a)", v), h36, p / 10.0 + 25, valueY);
        g.Text(caption, h36, p / 10.0 + 25, captionY);
      }
    };
    texts(pe, 56, 51, r.EVK, QStringLiteral("Endenergieverbrauch dieses Gebäudes"));
    texts(pp, 84, 79, r.EVKP, QStringLiteral("Primärenergieverbrauch dieses Gebäudes"));
  } else {
    g.ScaleArrow(pe, 610, QStringLiteral("Endenergieverbrauch"), r.EVK, false);
    g.ScaleArrow(pp, 610, QStringLiteral("Primärenergieverbrauch"), r.EVKP, true);
    DrawClassScaleLabels(610, r.EVK);
  }
  g.Text(Fmt("%.1n kWh/(m²a)", r.EVK), h36, 166, e20 ? 97.2 : 100.2, toRight);

  if (!ctx_.EVerbrauch) return;
  for (int k = 1; k <= 7; ++k) {
    TEVerbrauch& e = ctx_.EVerbrauch->E[k];
    if (e.Etr.isEmpty()) continue;
    const double y = 129.1 + 4 * (k - 1);
    // A vacancy surcharge is shown climate-corrected; the consumption record keeps the new name
    // until the next calculation rebuilds it.
    if (e.Etr == QStringLiteral("Leerstandszuschlag Wärme")) {
      e.Etr = QStringLiteral("Leerstandszuschlag (witterungsbereinigt)");
      e.KlimaF = 0;
    }
    g.TextInRect(e.Etr, f, 33, y, 56, 3);
    g.TextInRect(DateText(e.VonDate), f, 0, y, 16, 3, true);
    g.TextInRect(DateText(e.BisDate), f, 16, y, 16, 3, true);
    g.TextInRect(Fmt("%.2n", e.EVfp), f, 87, y, 14, 3, true);
    if (e.NoKEVerbrauchG > 0.001f) g.TextInRect(Fmt("%.0n", e.NoKEVerbrauchG), f, 101, y, 18, 3, true);
    if (e.EVerbrauchWW > 0.001f) g.TextInRect(Fmt("%.0n", e.EVerbrauchWW), f, 119, y, 18, 3, true);
    const double heat = double(e.NoKEVerbrauchG) - e.EVerbrauchWW - e.EVerbrauchK;
    if (std::abs(heat) > 0.001) g.TextInRect(Fmt("%.0n", heat), f, 137, y, 18, 3, true);
    if (e.KlimaF > 0.001f) g.TextInRect(Fmt("%.2f", e.KlimaF), f, 155, y, 14, 3, true);
  }
}

void TCertificateRun::Page4() {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5), f3 = Arial(3), b = Arial(2.5, true);
  const bool e20 = !E2023();
  const bool wg = Residential();
  const int rows = e20 ? 8 : 5;
  const double rowH = e20 ? 10 : 16;
  g.FilledRect(0.5, 48.5, 169.5, 80.5, kLightOrange, 1.2);
  g.SectionBox(5, 350, 1695, 1880, QStringLiteral("Empfehlungen zur kostengünstigen Modernisierung"));
  for (double y : {42.0, 48.0, 54.0, 81.0, 168.0, 175.0}) g.HLine(y, 1, 169.1);
  for (double x : {8.0, 39.0, 106.0, 136.0}) g.VLine(x, 54, 161);
  for (double x : {121.0, 152.0}) g.VLine(x, 59, 161);
  g.VLine(72, 175, e20 ? (wg ? 187.8 : 187.6) : (wg ? 187.8 : 187.6));
  for (int k = 1; k <= rows; ++k) {
    g.HLine(81 + rowH * k, 1, 169.1);
    const double by = e20 ? 73 + 10 * k : 67 + 16 * k;
    g.CheckBox(false, 116, by, 3.2);
    g.CheckBox(false, 130.5, by, 3.2);
  }
  g.Text(QStringLiteral("Maßnahmen zur kostengünstigen Verbesserung der Energieeffizienz sind"), f3, 3, 44);
  g.Text(QStringLiteral("möglich"), f3, 122, 44, toCheckBox);
  g.Text(QStringLiteral("nicht möglich"), f3, 149, 44, toCheckBox);
  g.Text(QStringLiteral("Empfohlene Modernisierungsmaßnahmen"), f3, 3, 50);
  g.Text(QStringLiteral("Nr."), f, 3, 65);
  struct THead {
    const char* text;
    double x, y, w, h;
  };
  const THead heads[] = {{"Bau- oder\r\nAnlagenteile", 10, 63, 28, 8},
                         {"Maßnahmenbeschreibung in\r\neinzelnen Schritten", 40, 63, 65, 8},
                         {"empfohlen", 107, 55, 28, 4},
                         {"(freiwillige Angaben)", 137, 55, 31, 4},
                         {"in Zu-\r\nsammen-\r\nhang mit\r\ngrößerer\r\nModerni-\r\nsierung", 107, 61, 13, 20},
                         {"als\r\nEinzel-\r\nmaß-\r\nnahme", 122, 61, 13, 20},
                         {"geschätzte\r\nAmortisa-\r\ntionszeit", 137, 61, 14, 20},
                         {"geschätzte\r\nKosten pro\r\neingesparte\r\nKilowatt-\r\nstunde\r\nEndenergie", 153, 61, 15, 20}};
  for (const THead& h : heads) g.TextInRect(QString::fromUtf8(h.text), f, h.x, h.y, h.w, h.h, true);
  if (e20) {
    g.Text(QStringLiteral("weitere Einträge in Anlage"), f3, 11, 163.5);
    g.CheckBox(false, 6, 163.5, 3.2);
    g.Text(QStringLiteral("Hinweis:"), f, 3, 169);
  } else {
    g.Text(QStringLiteral("weitere Einträge in Anlage"), f, 9, 163.5, toCheckBox);
    g.Text(QStringLiteral("Hinweis:"), b, 3, 170.5);
  }
  const double nx = (e20 || ed_ == TEdition::NWG2020) ? 19 : 17;
  g.Text(QStringLiteral("Modernisierungsempfehlungen für das Gebäude dienen lediglich der Information."), f, nx, 169);
  g.Text(QStringLiteral("Sie sind nur kurz gefasste Hinweise und kein Ersatz für eine Energieberatung."), f, nx, 172);
  if (e20) {
    g.Text(QStringLiteral("Genauere Angaben zu den Empfehlungen sind"), f3, 3, 177.5);
    g.Text(QStringLiteral("erhältlich bei/unter:"), f3, 3, 181.5);
  } else {
    g.Text(QStringLiteral("Genauere Angaben zu den Empfehlungen sind"), f, 3, 178.5);
    g.Text(QStringLiteral("erhältlich bei/unter:"), f, 3, 181.5);
  }
  g.TextInRect(Str("EAWMemo2").trimmed(), f, 74, 176, 96, 19);
  g.SectionBox(5, 1910, 1695, 2410, QStringLiteral("Ergänzende Erläuterungen zu den Angaben im Energieausweis"));
  g.Text(QStringLiteral("(Angaben freiwillig)"), f, 141, 194.5);
  g.TextInRect(Str("EAWMemo").trimmed(), f, 3, 200, 163, 39);
  g.TextInRect(QStringLiteral("siehe Fußnote 1 auf Seite 1 des Energieausweises"), f, e20 ? 5 : 3, 242.5, 163, 10);
  g.Text(QStringLiteral("1"), Arial(1.5), e20 ? 3.9 : 1.9, 242.5);

  const QList<TRecommendation>& recs = ctx_.Recommendations;
  const bool existing = ctx_.Modus == modeExistingBuilding;
  if (existing) {
    for (int i = 0; i < recs.size() && i < rows; ++i) {
      const TRecommendation& rec = recs[i];
      const QString payback = PaybackText(rec), cost = CostText(rec);
      const double h = rowH * i;
      g.Text(QString::number(i + 1), f, 4, 82 + h);
      g.TextInRect(rec.Bauteil.trimmed(), f, 9, 81.5 + h, 28, rowH - 1);
      g.TextInRect(rec.Beschreibung.trimmed(), f, 40, 81.5 + h, 65, rowH - 1);
      g.Text(payback, f, 138, 82 + h);
      g.Text(cost, f, 154, 82 + h);
      if (rec.Kombi) g.CheckCross(116, 83 + h, 3.2);
      else g.CheckCross(130.5, 83 + h, 3.2);
    }
  }
  // The residential 2023 form crosses "möglich"/"nicht möglich" only for an existing building;
  // the other forms in every mode.
  if (existing || ed_ != TEdition::WG2023) g.CheckCross(recs.isEmpty() ? 149 : 122, 44, 3.2);
}

void TCertificateRun::Page5() {
  TCertPage& g = *pg_;
  const bool big = !E2023() || ed_ == TEdition::NWG2020;
  g.Pen(kOrange, 1.2);
  g.Fill(Qt::white);
  g.RoundRect(0.5, 35.0, 169.5, 241.0);
  const canvas::TFont font = big ? Roboto(2.65) : Roboto(2.5), emph = big ? Roboto(2.65, true) : Roboto(2.5, true);
  const double top = big ? 39 : 37;
  int a1 = 28, a2 = 93, b1 = 94, b2 = 150;
  switch (ed_) {
    case TEdition::WG2020: a2 = 83, b1 = 84, b2 = 143; break;
    case TEdition::NWG2020: a1 = 24, a2 = 84, b1 = 85, b2 = 142; break;
    case TEdition::NWG2023: a1 = 24, a2 = 89, b1 = 90, b2 = 150; break;
    case TEdition::WG2023: break;
  }
  g.TextBlock(lines_, a1, a2, font, 3, 83, top, emph);
  g.TextBlock(lines_, b1, b2, font, 86, 167, top, emph);
  g.TextInRect(QStringLiteral("siehe Fußnote 1 auf Seite 1 des Energieausweises"), Arial(2.5), big ? 5 : 3, 242.5, 163, 10);
  g.Text(QStringLiteral("1"), Arial(1.5), big ? 3.9 : 1.9, 242.5);
}

}  // namespace certificate
