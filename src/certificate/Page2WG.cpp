// Page 2 of the residential certificate: the demand scale with the final- and primary-energy
// arrows and the efficiency classes, the emissions, the requirement values of the law proof,
// summer heat protection, the calculation method, the comparison values and the explanations;
// and the section on the use of renewable energy that both page-2 forms carry.

#include "certificate/CertificateRun.h"

#include <algorithm>

#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace certificate {

bool SixtyFivePercentRuleMetByCalculation(const TPCommonDaten& r) {
  if (!r.b65EERequired || r.b65EEPauschal || r.i65EEPauschaleErfüllung != 0) return false;
  double share = 0;
  for (const TEEDaten& e : r.EEDaten)
    if (e.Used && e.DeckungAnteil_EE > 0.00001f) share += e.DeckungAnteil_EE;
  return share >= 0.65 - 1e-6;
}


namespace {

// Position on the residential scale in tenths of a millimetre: 4.92 per kWh/(m²a); beyond 250
// the arrow stands in the end field.
int ScalePosition(double v) {
  std::int64_t a = Round(4.92 * v);
  if (a > 1230) a = 1280;
  if (a < 0) a = 0;
  return int(a);
}

}  // namespace

void TCertificateRun::DrawClassScaleLabels(int y0T, double value) {
  TCertPage& g = *pg_;
  canvas::TPageCanvas& c = g.Canvas();
  const double y0 = y0T / 10.0;
  const bool v2023 = E2023();
  g.Pen(Qt::black, 0.3);
  g.NoFill();
  canvas::TFont nf = Arial(1.0, v2023);
  nf.sizeMm = (v2023 ? 4.4 : 4.5) / canvas::TPageCanvas::LineSpacing(nf);
  // Letters stand from their baseline up to this height (in units of the font's em size).
  const auto capHeight = [](const canvas::TFont& font) {
    canvas::TFont one = font;
    one.sizeMm = 1.0;
    return canvas::TPageCanvas::Ascent(one) - TCertPage::MeasureTextBounds(QStringLiteral("H"), one).top();
  };
  // The enlarged letter of the building's class stays inside the scale band, clear of the arrow
  // that ends just above the band and of the number row below it: the 2023 form's 11 mm letter
  // would reach over both, so it is made as large as the band leaves room for.
  const double gap = 0.3;
  const double numbersTop = y0 + 9.0 - capHeight(nf) * nf.sizeMm;
  const auto& B = TEfficiencyClasses::Bounds;
  for (int i = 0; i < 9; ++i) {
    const double b = B[i], cc = B[i + 1];
    const double x = ((b + (cc - b) / 2) * 4.92 + 200) / 10.0;
    bool hi = b <= value && value < cc && value >= 0;
    if (i == 8 && value > 250.0001) hi = true;
    const double height = hi ? (v2023 ? 11.0 : 6.6) : 4.8;
    const double shift = hi ? (v2023 ? 1.8 : 0.4) : 0.0;
    // The height is the font's cell height: em size = height × em / cell of the family.
    canvas::TFont f = Arial(1.0, hi);
    f.sizeMm = height / canvas::TPageCanvas::LineSpacing(f) * 1.0;
    double baseline = y0 + 4.5 + shift;
    if (hi) {
      const double cap = capHeight(f);
      baseline = std::min(baseline, numbersTop - gap);
      f.sizeMm = std::min(f.sizeMm, (baseline - y0 - gap) / cap);
    }
    c.Text(x, baseline, TEfficiencyClasses::Labels()[i], f, canvas::TTextOrigin::Baseline, canvas::TTextAlign::Centre);
    if (i < 8) {
      const double lx = (cc * 4.92 + 200) / 10.0;
      c.Line(lx, y0 + 0.1, lx, y0 + 5.0);
    }
  }
  for (int n = 25; n <= 225; n += 25)
    c.Text((n * 4.92 + 200) / 10.0, y0 + 9.0, QString::number(n), nf, canvas::TTextOrigin::Baseline, canvas::TTextAlign::Centre);
  c.Text(20.5, y0 + 9.0, QStringLiteral("0"), nf, canvas::TTextOrigin::Baseline, canvas::TTextAlign::Centre);
  c.Text(143.0, y0 + 9.0, QStringLiteral(">250"), nf, canvas::TTextOrigin::Baseline, canvas::TTextAlign::Centre);
}

void TCertificateRun::Page2WG() {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5), b = Arial(2.5, true), h36 = Arial(3.6, true), m = Arial(1.5);
  const bool e20 = !E2023();
  const TPCommonDaten& r = R();
  const double qe = PerUnit(r.Qe, r.An), qp = PerUnit(r.Qp, r.An);
  const double em = PerUnit(PerUnit(r.EmCO, r.An), ctx_.EVFaktor);
  const double ht = PerUnit(r.Ht, r.AHuelle);
  const bool demand = DemandCase(), law = ctx_.Modus == modeGEG;
  const bool simpl = ctx_.Modus == modeExistingBuilding || (ctx_.Modus == modeGEG && ctx_.Optionen.Aenderung);

  const double bandTop = e20 ? 128.5 : 131.5;
  g.FilledRoundRect(0.5, bandTop, 169.5, 138.0, kLightOrange);
  if (!e20) g.FilledRect(125.0, 131.8, 169.1, 137.6, kGrey);
  g.SectionBox(5, 350, 1695, 1380, QStringLiteral("Energiebedarf"));
  g.Pen(kOrange, 1.2);
  g.NoFill();
  g.Canvas().Line(1.0, bandTop, 169.0, bandTop);
  const canvas::TFont sec = Arial(3.6, true);
  if (e20) g.FilledRoundRect(0.5, 183.0, 83.5, 190.0, kLightOrange);
  g.SectionBox(5, 1410, 835, e20 ? 2410 : 2390, QStringLiteral("Angaben zur Nutzung erneuerbarer Energien"), &sec);
  g.SectionBox(865, 1410, 1695, 2030, QStringLiteral("Vergleichswerte Endenergie"), &sec);
  g.Picture(QStringLiteral("BMP/EAWV.png"), 714, 336, 910, 1550);
  g.SectionBox(865, 2060, 1695, e20 ? 2410 : 2390, QStringLiteral("Erläuterungen zum Berechnungsverfahren"), &sec);

  // T1: fixed texts and check boxes.
  g.Text(QStringLiteral("Endenergiebedarf dieses Gebäudes"), h36, 3.0, e20 ? 130.2 : 133.2);
  g.Text(QStringLiteral("[Pflichtangabe in Immobilienanzeigen]"), f, e20 ? 3.0 : 65.5, e20 ? 134.4 : 133.7);
  if (e20) {
    g.Text(QStringLiteral("Anforderungen gemäß GEG"), b, 3.0, 100.0, toUnderline);
    g.Text(QStringLiteral("2"), m, 36.2, 99.4);
  } else {
    g.Text(QStringLiteral("Anforderungen gemäß GEG"), b, 3.0, 100.0, toUnderline, false, QStringLiteral("2"));
  }
  g.Text(QStringLiteral("Primärenergiebedarf"), f, 3.0, 104.0, toUnderline);
  if (e20) {
    g.Text(QStringLiteral("Energetische Qualität der Gebäudehülle Ht'"), f, 3.0, 112.0, toUnderline);
  } else {
    g.Text(QStringLiteral("Energetische Qualität der Gebäudehülle H '"), f, 3.0, 112.0, toUnderline);
    // The index of H'T, right after the "H" (under the prime) and standing on the heading's
    // underline, one step lower than the letters.
    const double hRight = 3.0 + TCertPage::MeasureTextBounds(QStringLiteral("Energetische Qualität der Gebäudehülle H"), f).width();
    g.Text(QStringLiteral("T"), m, hRight + 0.1, 113.0);
  }
  const double sowsY = e20 ? 120.0 : 126.0;
  g.Text(QStringLiteral("Sommerlicher Wärmeschutz (bei Neubau)"), f, 3.0, sowsY, toUnderline);
  g.Text(QStringLiteral("Für Energiebedarfsberechnungen verwendetes Verfahren"), b, 88.0, 100.0, toUnderline);
  const bool dena2 = Str("DENAMode") == QStringLiteral("2");
  if (e20) {
    g.Text(QStringLiteral("Verfahren nach DIN V 4108-6 und DIN V 4701-10"), f, 90.8, 104.0, toCheckBox);
    g.Text(QStringLiteral("Verfahren nach DIN V 18599"), f, 90.8, 108.0, toCheckBox);
    if (demand) g.CheckCross(90.8, 108.0, 2.6);
    g.Text(QStringLiteral("Regelung nach § 31 GEG (\"Modellgebäudeverfahren\")"), f, 90.8, 112.0, toCheckBox);
    g.Text(QStringLiteral("Vereinfachungen nach § 50 Absatz 4 GEG"), f, 90.8, 116.0, toCheckBox);
  } else {
    g.Text(QStringLiteral("Verfahren nach DIN V 18599"), f, 90.8, 104.0, toCheckBox);
    g.CheckCross(90.8, 104.0, 2.6);
    g.Text(QStringLiteral("Regelung nach § 31 GEG (\"Modellgebäudeverfahren\")"), f, 90.8, 108.0, toCheckBox);
    g.Text(QStringLiteral("Vereinfachungen nach § 50 Absatz 4 GEG"), f, 90.8, 112.0, toCheckBox);
  }
  Page2WGRenewables();
  g.TextBlock(lines_, 8, 14, f, 89.5, 167.0, 215.7, b);

  // T2: footnotes.
  if (e20) {
    const char* notes[] = {"siehe Fußnote 1 auf Seite 1 des Energieausweises",
                           "nur bei Neubau sowie Modernisierung im Fall des §80 Abs. 2 GEG", "nur bei Neubau",
                           "EFH: Einfamilienhaus, MFH: Mehrfamilienhaus"};
    double y = 242.5;
    for (int i = 0; i < 4; ++i, y += 3.3) {
      g.Text(QString::number(i + 1), m, 3.9, y);
      g.TextInRect(QString::fromUtf8(notes[i]), f, 5.0, y, 163.0, 10.0);
    }
    g.Text(QStringLiteral("3"), f, 79.8, 142.5);
    g.Text(QStringLiteral("3"), f, 51.0, 185.2);
  } else {
    struct TNote {
      const char* mark;
      double markX, textX, y;
      const char* text;
    };
    const TNote notes[] = {
        {"1", 1.9, 3.0, 240.5, "siehe Fußnote 1 auf Seite 1 des Energieausweises"},
        {"2", 1.9, 3.0, 243.8, "nur bei Neubau sowie Modernisierung im Fall des §80 Abs. 2 GEG"},
        {"3", 1.9, 3.0, 247.1, "Mehrfachnennungen möglich"},
        {"4", 1.9, 3.0, 250.4, "EFH: Einfamilienhaus, MFH: Mehrfamilienhaus"},
        {"5", 1.9, 3.0, 253.7, "Anteil der Einzelanlage an der Wärmebereitstellung aller Anlagen"},
        {"6", 1.9, 3.0, 257.0, "Anteil EE an der Wärmebereitstellung der Einzelanlage/aller Anlagen"},
        {"7", 88.4, 89.5, 240.5, "nur bei einem gemeinsamen Nachweis mit mehreren Anlagen"},
        {"8", 88.4, 89.5, 243.8, "Summe einschließlich gegebenenfalls weiterer Einträge in der Anlage"},
        {"9", 88.4, 89.5, 247.1, "Anlagen, die vor dem 1. Januar 2024 zum Zweck der Inbetriebnahme in"},
        {"", 0, 89.5, 250.4, "einem Gebäude eingebaut oder aufgestellt worden sind oder einer Über-"},
        {"", 0, 89.5, 253.7, "gangsregelung unterfallen, gemäß Berechnung im Einzelfall"},
        {"10", 88.0, 89.5, 257.0, "Anteil EE an der Wärmebereitstellung oder dem Wärme-/Kälteenergiebedarf"},
    };
    for (const TNote& n : notes) {
      if (*n.mark) g.Text(QString::fromUtf8(n.mark), m, n.markX, n.y);
      g.TextInRect(QString::fromUtf8(n.text), f, n.textX, n.y, 163.0, 10.0);
    }
  }

  // T3: requirement labels (2023: fixed labels with value boxes).
  if (!e20) {
    g.Text(QStringLiteral("Ist-Wert              kWh/(m²a)"), f, 3.0, 108.0);
    g.Text(QStringLiteral("Anforderungswert              kWh/(m²a)"), f, 40.0, 108.0);
    g.Text(QStringLiteral("Ist-Wert              W/(m²K)"), f, 3.0, 116.0);
    g.Text(QStringLiteral("Anforderungswert              W/(m²K)"), f, 40.0, 116.0);
    for (double y : {107.5, 115.5}) {
      g.FilledRect(12.0, y, 20.5, y + 3.0, kGrey);
      g.FilledRect(60.3, y, 68.8, y + 3.0, kGrey);
    }
    g.Text(QStringLiteral("4"), f, 137.0, 142.5);
  } else {
    g.Text(QStringLiteral("4"), f, 137.0, 142.5);
    if (demand && law) {
      g.Text(Fmt("Ist-Wert  %.1f kWh/(m²a)", qp), f, 3.0, 108.0);
      g.Text(ZulQpFehlt(r) ? QStringLiteral("Anforderungswert  nicht verfügbar") : Fmt("Anforderungswert  %.1f kWh/(m²a)", r.zulQA),
             f, 40.0, 108.0);
      g.Text(Fmt("Ist-Wert  %.3f W/(m²K)", ht), f, 3.0, 116.0);
      g.Text(Fmt("Anforderungswert  %.3f W/(m²K)", r.zulHt), f, 40.0, 116.0);
    } else {
      g.Text(QStringLiteral("Ist-Wert            kWh/(m²a)"), f, 3.0, 108.0);
      g.Text(QStringLiteral("Anforderungswert            kWh/(m²a)"), f, 40.0, 108.0);
      g.Text(QStringLiteral("Ist-Wert            W/(m²K)"), f, 3.0, 116.0);
      g.Text(QStringLiteral("Anforderungswert            W/(m²K)"), f, 40.0, 116.0);
    }
  }
  g.Picture(QStringLiteral("BMP/skala1.png"), 1330, 150, 200, 650);

  if (demand) {
    g.EmissionsBar(44.0, em);
    const int ae = ScalePosition(qe), ap = ScalePosition(qp);
    if (e20) {
      DrawClassScaleLabels(650, qe);
      const double te = ae / 10.0 + 20, tp = ap / 10.0 + 20;
      g.Picture(QStringLiteral("BMP/PU2.png"), 90, 110, ae + 155, 538);
      g.Picture(QStringLiteral("BMP/PO2.png"), 90, 110, ap + 155, 800);
      auto texts = [&](int a, double t, double valueY, double captionY, double v, const QString& caption) {
        if (a > 649) {
          g.Text(Fmt("%.1n kWh/(m²a)", v), h36, t - 4.5, valueY, toRight);
          g.Text(caption, h36, t - 4.5, captionY, toRight);
        } else {
          g.Text(Fmt("%.1n kWh/(m²a)", v), h36, t + 5.0, valueY);
          g.Text(caption, h36, t + 5.0, captionY);
        }
      };
      texts(ae, te, 60.0, 55.0, qe, QStringLiteral("Endenergiebedarf dieses Gebäudes"));
      texts(ap, tp, 88.0, 83.0, qp, QStringLiteral("Primärenergiebedarf dieses Gebäudes"));
    } else {
      g.ScaleArrow(ae, 650, QStringLiteral("Endenergiebedarf"), qe, false);
      g.ScaleArrow(ap, 650, QStringLiteral("Primärenergiebedarf"), qp, true);
      DrawClassScaleLabels(650, qe);
    }
    g.Text(Fmt("%.1n kWh/(m²a)", qe), h36, 166.0, e20 ? 130.2 : 133.2, toRight);
    if (law && !e20) {
      g.Text(Fmt("%.1f", qp), f, 20.0, 108.0, toRight);
      g.Text(ZulQpFehlt(r) ? NichtVerfuegbar() : Fmt("%.1f", r.zulQA), f, 68.3, 108.0, toRight);
      g.Text(Fmt("%.3f", ht), f, 20.0, 116.0, toRight);
      g.Text(Fmt("%.3f", r.zulHt), f, 68.3, 116.0, toRight);
    }
    g.Text(QStringLiteral("eingehalten"), f, 62.0, sowsY, toCheckBox, Bool("CheckSoWS"));
    if (simpl && dena2) g.CheckCross(90.8, e20 ? 116.0 : 112.0, 2.6);
  } else {
    g.EmissionsBar(44.0, 0);
    g.Text(QStringLiteral("eingehalten"), f, 62.0, sowsY, toCheckBox, false);
  }
  if (!e20) {
    // R4, after the rows the renewables section drew.
    g.Text(QStringLiteral("weitere Einträge und Erläuterungen in der Anlage"), b, 6.0, 236.0, toCheckBox, eeOverflow_);
  }
}

// The 65 % rule (2023) or the renewable share and the substitute measure (2020). The
// non-residential 2023 page draws the 2023 section 16 mm lower with its footnote marks one higher.
void TCertificateRun::Renewables(double dy, int markShift) {
  TCertPage& g = *pg_;
  const TPCommonDaten& r = R();
  const canvas::TFont f = Arial(2.5), b = Arial(2.5, true), f22 = Arial(2.2), b22 = Arial(2.2, true);
  const QString uses = r.strRegEnergieVerwendung.toUpper();
  auto mark = [&](int n) { return QString::number(n + markShift); };
  eeOverflow_ = false;
  if (E2023()) {
    g.Text(QStringLiteral("Nutzung erneuerbarer Energien³:"), b, 3.0, 149.5 + dy);
    g.Text(QStringLiteral("für Heizung"), f, 46.0, 149.5 + dy, toCircle, uses.contains(QStringLiteral("HEIZUNG")));
    g.Text(QStringLiteral("für Warmwasser"), f, 63.0, 149.5 + dy, toCircle, uses.contains(QStringLiteral("TW")));
    g.Text(QStringLiteral("Nutzung zur Erfüllung der 65%-EE-Regel gemäß § 71 Absatz 1 in"), b, 6.0, 152.5 + dy, toCheckBox,
           r.b65EERequired);
    g.Text(QStringLiteral("Verbindung mit Absatz 2 oder 3 GEG"), b, 6.0, 155.5 + dy);
    const std::uint16_t opts = r.i65EEPauschaleErfüllung;
    g.Text(QStringLiteral("Erfüllung der 65%-EE-Regel durch pauschale Erfüllungsoptionen"), f, 9.0, 158.5 + dy,
           toCheckBox | toUnderline, r.b65EERequired && opts != 0);
    g.Text(QStringLiteral("nach § 71 Absatz 1,3,4 und 5 in Verbindung mit § 71b bis h GEG³"), f, 9.0, 161.5 + dy, toUnderline);
    struct TOpt {
      const char* text;
      int bit, bit2;
    };
    const TOpt options[] = {{"Hausübergabestation (Wärmenetz) (§ 71b)", 2, -1},
                            {"Wärmepumpe (§ 71c)", 3, -1},
                            {"Stromdirektheizung (§ 71d)", 4, -1},
                            {"Solarthermische Anlage (§ 71e)", 5, -1},
                            {"Heizungsanlage für Biomasse oder Wasserstoff/-derivate (§ 71f,g)", 6, 10},
                            {"Wärmepumpen-Hybridheizung (§ 71h)", 7, -1},
                            {"Solarthermie-Hybridheizung (§ 71h)", 8, -1},
                            {"Dezentrale, elektrische Warmwasserbereitung (§ 71 Absatz 5)", 9, -1}};
    double y = 165.0;
    for (const TOpt& o : options) {
      const bool on = BitIsSet(opts, o.bit) || (o.bit2 >= 0 && BitIsSet(opts, o.bit2));
      g.Text(QString::fromUtf8(o.text), f22, 12.0, y + dy, toCircle, on);
      y += 2.5;
    }
    g.Text(QStringLiteral("Erfüllung der 65%-EE-Regel auf Grundlage einer Berechnung im"), f, 9.0, 186.5 + dy,
           toCheckBox | toUnderline, SixtyFivePercentRuleMetByCalculation(r));
    g.Text(QStringLiteral("Einzelfall nach § 71 Absatz 2 GEG:"), f, 9.0, 189.5 + dy, toUnderline);
    g.Text(QStringLiteral("Art der erneuerbaren Energie:"), b22, 9.0, 197.5 + dy);
    g.Text(QStringLiteral("Anteil Wär-"), b22, 46.5, 192.5 + dy);
    g.Text(QStringLiteral("mebereit-"), b22, 46.5, 195.0 + dy);
    g.Text(QStringLiteral("stellung:"), b22, 46.5, 197.5 + dy, 0, false, mark(5));
    g.Text(QStringLiteral("Anteil EE"), b22, 58.5, 192.5 + dy, 0, false, mark(6));
    g.Text(QStringLiteral("der Einzel-"), b22, 58.5, 195.0 + dy);
    g.Text(QStringLiteral("anlage:"), b22, 58.5, 197.5 + dy);
    g.Text(QStringLiteral("Anteil EE"), b22, 70.5, 192.5 + dy, 0, false, mark(6));
    g.Text(QStringLiteral("aller"), b22, 70.5, 195.0 + dy);
    g.Text(QStringLiteral("Anlagen:"), b22, 70.5, 197.5 + dy, 0, false, mark(7));
    g.Text(QStringLiteral("Summe:"), b22, 58.5, 210.0 + dy, 0, false, mark(8));
    g.Text(QStringLiteral("Nutzung bei Anlagen, für die die 65%-EE-Regel nicht gilt:"), b, 6.0, 215.0 + dy, toCheckBox,
           !r.b65EERequired && !r.strRegEnergieVerwendung.isEmpty(), mark(9));
    g.Text(QStringLiteral("Art der erneuerbaren Energie:"), b22, 6.0, 218.5 + dy);
    g.Text(QStringLiteral("Anteil EE:"), b22, 70.5, 218.5 + dy, 0, false, mark(10));
    // R2: the table cells.
    const QColor cell(240, 240, 240);
    for (auto [l, rr] : {std::pair{3.0, 45.5}, std::pair{46.5, 57.5}, std::pair{58.5, 69.5}})
      g.FilledRect(l, 200.0 + dy, rr, 208.0 + dy, cell);
    g.FilledRect(70.5, 200.0 + dy, 81.5, 212.0 + dy, cell);
    g.FilledRect(3.0, 221.0 + dy, 69.5, 229.0 + dy, cell);
    g.FilledRect(70.5, 221.0 + dy, 81.5, 233.0 + dy, cell);
    g.Pen(Qt::black, 0.1);
    auto line = [&](double x1, double x2, double y) { g.Canvas().Line(x1, y + dy, x2, y + dy); };
    for (double y2 : {204.0, 208.0})
      for (auto [l, rr] : {std::pair{3.0, 45.5}, std::pair{46.5, 57.5}, std::pair{58.5, 69.5}, std::pair{70.5, 81.5}})
        line(l, rr, y2);
    line(70.5, 81.5, 212.0);
    for (double y2 : {225.0, 229.0}) line(3.0, 69.5, y2);
    for (double y2 : {225.0, 229.0, 233.0}) line(70.5, 81.5, y2);
    // R3: the rows, in the demand case.
    if (!DemandCase()) return;
    QList<const TEEDaten*> entries;
    for (const TEEDaten& e : r.EEDaten)
      if (e.Used && !r.b65EEPauschal && e.DeckungAnteil_EE > 0.00001f) entries << &e;
    double sum = 0;
    if (ctx_.Modus == modeGEG && r.b65EERequired) {
      for (int n = 0; n < entries.size(); ++n) {
        const TEEDaten& e = *entries[n];
        if (n <= 1) {
          const double y2 = 202.0 + 4.0 * n + dy;
          g.Text(e.Name_EE, f22, 3.5, y2);
          g.Text(Fmt("%.1f %%", e.DeckungAnteil * 100), f22, 57.0, y2, toRight);
          g.Text(Fmt("%.1f %%", e.DeckungAnteil_EE * 100), f22, 69.0, y2, toRight);
          g.Text(Fmt("%.1f %%", e.DeckungAnteil_EE * 100), f22, 81.0, y2, toRight);
        } else {
          annex_ = eeOverflow_ = true;
        }
        sum += e.DeckungAnteil_EE;
      }
      if (sum > 0.0001) g.Text(Fmt("%.1f %%", sum * 100), b22, 81.0, 210.0 + dy, toRight);
    }
    if (!r.b65EERequired) {
      for (int n = 0; n < entries.size(); ++n) {
        const TEEDaten& e = *entries[n];
        if (n <= 1) {
          const double y2 = 223.0 + 4.0 * n + dy;
          g.Text(e.Name_EE, f22, 3.5, y2);
          g.Text(Fmt("%.1f %%", e.DeckungAnteil_EE * 100), f22, 81.0, y2, toRight);
        } else {
          annex_ = eeOverflow_ = true;
        }
        sum += e.DeckungAnteil_EE;
      }
      if (sum > 0.0001) g.Text(Fmt("%.1f %%", sum * 100), b22, 81.0, 231.0 + dy, toRight);
    }
    return;
  }

  // 2020 editions.
  const bool wg = Residential();
  const canvas::TFont h36 = Arial(3.6, true);
  if (!wg) g.Text(QStringLiteral("4"), f, 79.8, 162.5);
  g.Text(QStringLiteral("Maßnahmen zur Einsparung"), h36, 3.0, wg ? 185.5 : 195.5);
  if (!wg) g.Text(QStringLiteral("4"), f, 51.0, 195.3);
  const double t0 = wg ? 149.5 : 169.5;
  g.Text(QStringLiteral("Nutzung erneuerbarer Energien zur Deckung des Wärme- und"), b, 3.0, t0);
  g.Text(QStringLiteral("Kältebedarfs auf Grund des § 10 Absatz 2 Nummer 3 GEG"), b, 3.0, t0 + 3.0);
  const double hy = wg ? 161.5 : 180.0;
  g.Text(QStringLiteral("Art:"), b, 3.0, hy);
  g.Text(QStringLiteral("Deckungs-"), b, 52.0, hy - 2.5);
  g.Text(QStringLiteral("anteil:"), b, 52.0, hy);
  g.Text(QStringLiteral("Anteil der"), b, 68.5, hy - 5.0);
  g.Text(QStringLiteral("Pflichterfül-"), b, 68.5, hy - 2.5);
  g.Text(QStringLiteral("lung:"), b, 68.5, hy);
  const double sumY = wg ? 179.0 : 190.8;
  g.Text(QStringLiteral("Summe:"), b, 3.0, sumY);
  const double p0 = wg ? 192.0 : 202.0;
  g.Text(QStringLiteral("Die Anforderungen zur Nutzung erneuerbarer Energien zur Deck-"), b, 3.0, p0);
  g.Text(QStringLiteral("ung des Wärme- und Kälteenergiebedarfs werden durch eine Maß-"), b, 3.0, p0 + 3.0);
  g.Text(QStringLiteral("nahme nach § 45 GEG oder als Kombination gemäß § 34 Absatz 2"), b, 3.0, p0 + 6.0);
  g.Text(QStringLiteral("GEG erfüllt."), b, 3.0, p0 + 9.0);
  const double y45 = wg ? 208.0 : 215.0, yKombi = wg ? 216.0 : 223.0, yU = wg ? 219.0 : 226.0;
  g.Text(wg ? QStringLiteral("Die Anforderungen nach § 45 GEG in Verbindung mit")
            : QStringLiteral("Die Anforderungen nach § 45 GEG in Verbindung mit § 19 GEG"),
         f, 7.0, y45, toCheckBox);
  g.Text(wg ? QStringLiteral("§ 16 GEG sind eingehalten.") : QStringLiteral("sind eingehalten."), f, 7.0, y45 + 3.0);
  g.Text(QStringLiteral("Maßnahme nach § 45 GEG in Kombination gemäß § 34 Absatz 2"), f, 7.0, yKombi, toCheckBox);
  QString U = QStringLiteral("    "), F = QStringLiteral("    ");
  double sumE = 0, sumD = 0;
  const bool rows = DemandCase() && ctx_.Modus == modeGEG && !ctx_.Optionen.Aenderung;
  if (rows) {
    const TEEDaten& k7 = r.EEDaten[6];
    if (k7.Used) {
      if (r.NachweisEEG) {
        g.CheckCross(7.0, y45, 2.6);
      } else {
        g.CheckCross(7.0, yKombi, 2.6);
        U = Fmt("%.1f", k7.Deckung * 100);
        F = Fmt("%.1f", k7.Erfuellung * 100);
      }
    }
    int row = 0;
    for (int k = 1; k <= 10; ++k) {
      const TEEDaten& e = r.EEDaten[k - 1];
      if (!e.Used || row >= 2 || e.DeckungAnteil <= 0.00001f || k == 7) continue;
      const double y = wg ? 165.5 + 4.5 * row : 183.3 + 3.3 * row;
      g.Text(k == 9 ? QStringLiteral("Strom aus erneuerbarer Energie") : e.Name, f, 3.0, y);
      g.Text(Fmt("%.1f %%", e.Erfuellung * 100), f, 80.0, y, toRight);
      g.Text(Fmt("%.1f %%", e.DeckungAnteil * 100), f, 63.0, y, toRight);
      sumE += e.Erfuellung;
      sumD += e.DeckungAnteil;
      ++row;
    }
    g.Text(Fmt("%.1f %%", sumE * 100), b, 80.0, sumY, toRight);
    g.Text(Fmt("%.1f %%", sumD * 100), b, 63.0, sumY, toRight);
  }
  g.Text(QStringLiteral("GEG: Die Anforderungen nach §%1 GEG werden um ").arg(wg ? 16 : 19) + U + QStringLiteral(" %"), f, 7.0, yU);
  g.Text(QStringLiteral("unterschritten. Anteil der Pflichterfüllung: ") + F + QStringLiteral(" %"), f, 7.0, yU + 3.0);
  if (!wg) {
    g.Text(QStringLiteral("Bei grundlegender Renovierung eines öffentlichen Gebäudes:"), f, 7.0, 234.0, toCheckBox,
           ctx_.Modus == modeGEG && Bool("PublicBuilding") && ctx_.Optionen.Aenderung);
    g.Text(QStringLiteral("Die Anforderungen des § 52 Absatz 1 GEG sind eingehalten."), f, 7.0, 237.0);
    g.Text(QStringLiteral("5"), Arial(1.5), 74.0, 236.8);
  }
}

void TCertificateRun::Page2WGRenewables() { Renewables(0, 0); }

}  // namespace certificate
