// Page 1: the building, its energy carriers, ventilation, cooling, inspection and reason for
// issuing, the photo, the kind of certificate, the notes on use and the issuer.

#include "certificate/CertificateRun.h"

#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace certificate {

namespace {

struct TCarrierLists {
  QString heating, water;
};

QRectF FitInto(const QSize& picture, double l, double t, double r, double b) {
  const double w = r - l, h = b - t;
  if (double(picture.width()) / picture.height() > w / h) {
    const double ph = w * picture.height() / picture.width();
    return QRectF(l, t + (h - ph) / 2, w, ph);
  }
  const double pw = h * picture.width() / picture.height();
  return QRectF(l + (w - pw) / 2, t, pw, h);
}

}  // namespace

void TCertificateRun::Page1() {
  if (Residential()) BuildingBlockWG();
  Page1Lower();
  pg_->IssuerBlock(false, issue_, ctx_.Issuer);
}

// The building's year, the generators' year, the inspection texts and the carrier lists.
// The year as text, else the year as number; a year never entered stays empty (not "0").
static QString YearText(const QString& text, const QString& year) {
  return text.trimmed().isEmpty() ? year.trimmed() : text.trimmed();
}

void TCertificateRun::BuildingBlockWG() {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5);
  const bool e20 = !E2023();
  g.FilledRoundRect(0.5, 35.0, 54.5, 132.4, kLightOrange);
  g.Pen(kLightOrange, 1.2);
  g.Canvas().Line(54.5, 35.5, 54.5, 132.2);
  g.FilledRect(133.3, 42.0, 169.5, 85.0, kLightOrange, 1.2);
  g.SectionBox(5, 350, 1695, 1330, QStringLiteral("Gebäude"));
  if (e20) g.VLine(55, 42, 132.7);
  else g.VLine(55.1, 42, 132.6);
  g.HLine(42, 1, 169.1);
  for (double y : {50.5, 59.0, 63.5, 68.0, 76.5, 81.0}) g.HLine(y, 1, 133);
  for (double y : {85.5, 90.0, 94.5, 103.0, 111.5, 120.0, 124.5}) g.HLine(y, 1, 169.1);
  g.VLine(133, 42, 85.5);
  g.VLine(74, 81, 85.5);
  g.VLine(110, 94.5, 103);
  g.VLine(83, 120, 124.5);
  g.Text(QStringLiteral("Gebäudefoto"), f, 144, 60);
  g.Text(QStringLiteral("(freiwillig)"), f, 146, 64);

  const TPCommonDaten& r = R();
  auto label = [&](const QString& text, double y, const QString& mark) {
    if (e20) {
      g.Text(text, f, 3, y);
    } else {
      g.Text(text, f, 3, y, 0, false, mark);
    }
  };
  label(QStringLiteral("Gebäudetyp"), 43.5, {});
  g.Text(Str("Gebaeudetyp"), f, 57, 43.5);
  label(QStringLiteral("Adresse"), 52, {});
  g.Text(Str("Straße"), f, 57, 52);
  g.Text(Str("PLZ") + QLatin1Char(' ') + Str("Ort"), f, 57, 55.5);
  label(QStringLiteral("Gebäudeteil"), 60.5, QStringLiteral("2"));
  g.Text(Str("Gebaeudeteil"), f, 57, 60.5);
  label(QStringLiteral("Baujahr Gebäude"), 65, QStringLiteral("3"));
  g.Text(YearText(Str("BJGebaeude"), Str("Baujahr")), f, 57, 65);
  label(QStringLiteral("Baujahr Wärmeerzeuger"), 69.5, QStringLiteral("3, 4"));
  g.Text(YearText(Str("BjWaermeerzeuger"), Str("BjAnlage")), f, 57, 69.5);
  label(e20 ? QStringLiteral("Anzahl Wohnungen") : QStringLiteral("Anzahl der Wohnungen"), 78, {});
  g.Text(QString::number(Int("AnzWE")), f, 57, 78);
  label(QStringLiteral("Gebäudenutzfläche (An)"), 82.5, {});
  g.Text(Fmt("%.0n m²", r.An), f, 57, 82.5);
  g.Text(QStringLiteral("nach § 82 GEG aus Wohnfläche ermittelt"), f, 79, 82.5, toCheckBox, r.bANausAwohn);
  // The photo covers the two texts of its box.
  QImage photo = ctx_.Photo;
  if (!photo.isNull() && photo.width() > 1000)
    photo = photo.scaled(1000, int(std::lround(double(photo.height()) * 1000 / photo.width())), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  if (!photo.isNull() && photo.width() > 50 && photo.height() > 50)
    g.Canvas().Image(FitInto(photo.size(), 133, 42, 169, 85.5), photo);

  // Energy carriers for heating and hot water.
  QString h = r.strSonderETR, w;
  int hn = h.isEmpty() ? 0 : 1, wn = 0;
  const TOekoDaten& oeko = ctx_.Stores->OekoDaten[ctx_.V];
  const QString fern = Str("EAW_Fernwaerme");
  for (int n = 1; n <= 22; ++n) {
    if (n == 14) continue;
    QString entry = CarrierName(n);
    if (n == 6 || n == 7) entry = QStringLiteral("Nah-/Fernwärme aus KWK");
    if (n == 8 || n == 9) entry = QStringLiteral("Nah-/Fernwärme aus Heizwerk");
    if (n >= 6 && n <= 9 && !fern.isEmpty()) entry = fern;
    if (oeko.ETRUsedH[n]) {
      if (hn > 0) h += QStringLiteral(", ");
      h += entry;
      ++hn;
    }
    if (oeko.ETRUsedTW[n]) {
      if (wn > 0) w += QStringLiteral(", ");
      w += entry;
      ++wn;
    }
  }
  if (ctx_.Modus == modeExistingBuilding && ctx_.Optionen.EAWVerbrauch && Bool("VWWDezentral")) {
    if (!w.isEmpty()) w += QStringLiteral(", ");
    const int etr = Int("ETRWWDez");
    w += CarrierName(etr == 0 ? 10 : etr);
  }
  label(QStringLiteral("Wesentliche Energieträger für Heizung"), 87, QStringLiteral("3"));
  g.Text(h, f, 57, 87);
  label(QStringLiteral("Wesentliche Energieträger für Warmwasser"), 91.5, QStringLiteral("3"));
  g.Text(w, f, 57, 91.5);
  label(QStringLiteral("Erneuerbare Energien"), 96, e20 ? QString() : QStringLiteral("3"));
  g.Text(QStringLiteral("Art: "), f, 57, 96);
  g.Text(QStringLiteral("Verwendung: "), f, 112, 96);
  g.Text(r.strRegEnergieArt, f, 57, 99.5);
  g.Text(r.strRegEnergieVerwendung, f, 112, 99.5);

  const std::uint16_t lk = std::uint16_t(Int("Lueftungskonzept"));
  label(QStringLiteral("Art der Lüftung"), 104.5, QStringLiteral("3"));
  g.Text(QStringLiteral("Fensterlüftung"), f, 60, 104.5, toCheckBox, BitIsSet(lk, 0));
  g.Text(QStringLiteral("Lüftungsanlage mit Wärmerückgewinnung"), f, 100, 104.5, toCheckBox, BitIsSet(lk, 3));
  g.Text(QStringLiteral("Schachtlüftung"), f, 60, 108, toCheckBox, BitIsSet(lk, 1));
  g.Text(QStringLiteral("Lüftungsanlage ohne Wärmerückgewinnung"), f, 100, 108, toCheckBox, BitIsSet(lk, 2));
  label(QStringLiteral("Art der Kühlung"), 113, QStringLiteral("3"));
  g.Text(QStringLiteral("Passive Kühlung"), f, 60, 113, toCheckBox, r.bPassiveCooling);
  g.Text(QStringLiteral("Kühlung aus Strom"), f, 100, 113, toCheckBox, r.bElectricCooling);
  g.Text(QStringLiteral("Gelieferte Kälte"), f, 60, 116.5, toCheckBox, r.bDistrictCooling);
  g.Text(QStringLiteral("Kühlung aus Wärme"), f, 100, 116.5, toCheckBox, r.bAbsorptionCooling);

  const TMemField* anz = P2().FindField(QStringLiteral("AnzKlima"));
  const int anzKlima = anz && !anz->IsNull() ? anz->AsInteger() : 0;
  const TMemField* due = P2().FindField(QStringLiteral("KlimaInspectionDate"));
  const QString dueText = anzKlima > 0 && due && !due->IsNull() ? DateToStr(due->AsDateTime().date()) : QString();
  label(QStringLiteral("Inspektionspflichtige Klimaanlagen"), 121.5, QStringLiteral("5"));
  g.Text(QStringLiteral("Anzahl: ") + (anzKlima > 0 ? QString::number(anzKlima) : QStringLiteral("keine")), f, 57, 121.5);
  g.Text(QStringLiteral("Nächstes Fälligkeitsdatum der Inspektion: ") + dueText, f, 85, 121.5);
  const int anlass = Int("Anlass");
  label(QStringLiteral("Anlass der Ausstellung"), 126, {});
  g.Text(QStringLiteral("Neubau"), f, 60, 126, toCheckBox, anlass == 1);
  g.Text(QStringLiteral("Modernisierung"), f, 100, 126, toCheckBox, anlass == 2);
  g.Text(QStringLiteral("Sonstiges (freiwillig)"), f, 138, 126, toCheckBox, anlass == 4);
  label(QStringLiteral("des Energieausweises"), 129.5, {});
  g.Text(QStringLiteral("Vermietung/Verkauf"), f, 60, 129.5, toCheckBox, anlass == 3);
  g.Text(QStringLiteral("(Änderung/Erweiterung)"), f, 100, 129.5);

  if (e20) {
    // The 2020 form's footnote marks stand apart from their labels.
    const canvas::TFont m = Arial(1.5);
    const std::pair<const char*, std::pair<double, double>> marks[] = {
        {"2", {17, 60.5}}, {"3", {22.7, 65}}, {"3, 4", {30.5, 69.5}}, {"3", {46.2, 87}},
        {"3", {51.5, 91.5}}, {"3", {19.7, 104.5}}, {"3", {20.6, 113}}, {"5", {41.4, 121.5}}};
    for (const auto& [t, p] : marks) g.Text(QString::fromUtf8(t), m, p.first, p.second);
  }
}

void TCertificateRun::DrawBuildingBlock(int pageNo) {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5);
  const bool page1 = pageNo == 1;
  const bool e20 = !E2023();
  const double d = page1 ? 0 : 13;
  const double E = page1 ? 96 : 113, L = page1 ? 104.5 : 96;
  const double hx = e20 ? 133 : 132.9;
  const TPCommonDaten& r = R();
  if (page1) {
    g.FilledRoundRect(0.5, 35.0, 54.4, 132.4, kLightOrange);
    g.Pen(kLightOrange, 1.2);
    g.Canvas().Line(54.4, 35.5, 54.4, 132.2);
    g.FilledRect(133.2, 42.0, 169.5, 85.0, kLightOrange, 1.2);
    g.SectionBox(5, 350, 1695, 1330, QStringLiteral("Gebäude"));
    if (e20) g.VLine(55, 42, 132.5);
    else g.VLine(55.1, 42, 132.6);
    g.VLine(hx, 42, 85.5);
    g.VLine(83, 120, 124.5);
    g.VLine(110, 94.5, 103);
    for (double y : {72.25, 81.0}) g.HLine(y, 1, hx);
    for (double y : {85.5, 90.0, 94.5, 103.0, 111.5, 120.0, 124.5}) g.HLine(y, 1, 169.1);
  } else {
    g.FilledRoundRect(0.5, 35.0, 54.4, 106.4, kLightOrange);
    g.Pen(kLightOrange, 1.2);
    g.Canvas().Line(54.4, 35.5, 54.4, 106.2);
    g.FilledRect(133.2, 42.0, 169.5, 72.0, kLightOrange, 1.2);
    g.SectionBox(5, 350, 1695, 1070, QStringLiteral("Gebäude"));
    g.VLine(55, 42, 106.6);
    g.VLine(hx, 42, 72.5);
    g.VLine(110, 98.5, 106.6);
    g.HLine(68, 1, hx);
    for (double y : {72.5, 77.0, 81.5, 90.0, 98.5}) g.HLine(y, 1, 169.1);
  }
  g.HLine(42, 1, 169.1);
  for (double y : {50.5, 59.0, 63.5}) g.HLine(y, 1, hx);
  g.Text(QStringLiteral("Gebäudefoto"), f, 144, 60);
  g.Text(QStringLiteral("(freiwillig)"), f, 146, 64);
  // Footnote marks are suffixes on page 1 of the 2023 form, separate texts on the 2020 form, and
  // absent on the notices.
  auto label = [&](const QString& text, double y, const QString& mark) {
    g.Text(text, f, 3, y, 0, false, page1 && !e20 ? mark : QString());
  };
  label(QStringLiteral("Hauptnutzung/Gebäudekategorie"), 43.5, {});
  g.TextInRect(r.strGebaeudetyp, f, 57, 43, 74, 8);
  label(QStringLiteral("Adresse"), 52, {});
  g.Text(Str("Straße"), f, 57, 52);
  g.Text(Str("PLZ") + QLatin1Char(' ') + Str("Ort"), f, 57, 55.5);
  label(QStringLiteral("Gebäudeteil"), 60.5, QStringLiteral("2"));
  g.Text(Str("Gebaeudeteil"), f, 57, 60.5);
  label(QStringLiteral("Baujahr Gebäude"), 65, QStringLiteral("3"));
  g.Text(YearText(Str("BJGebaeude"), Str("Baujahr")), f, 57, 65);
  if (page1) {
    label(QStringLiteral("Baujahr Wärmeerzeuger"), 74.25, QStringLiteral("3, 4"));
    g.Text(YearText(Str("BjWaermeerzeuger"), Str("BjAnlage")), f, 57, 74.25);
  }
  label(QStringLiteral("Nettogrundfläche"), 82.5 - d, QStringLiteral("5"));
  g.Text(Fmt("%.0n m²", r.An), f, 57, 82.5 - d);
  QImage photo = ctx_.Photo;
  if (!photo.isNull() && photo.width() > 1000)
    photo = photo.scaled(1000, int(std::lround(double(photo.height()) * 1000 / photo.width())), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  if (!photo.isNull() && photo.width() > 50 && photo.height() > 50)
    g.Canvas().Image(FitInto(photo.size(), e20 ? 133 : 132.9, 42, e20 ? 168.8 : 169, 85.5 - d), photo);

  QString h = r.strSonderETR, w;
  int hn = h.isEmpty() ? 0 : 1, wn = 0;
  const TOekoDaten& oeko = ctx_.Stores->OekoDaten[ctx_.V];
  const QString fern = Str("EAW_Fernwaerme");
  for (int n = 1; n <= 22; ++n) {
    if (n == 14) continue;
    QString entry = CarrierName(n);
    if (n == 6 || n == 7) entry = QStringLiteral("Nah-/Fernwärme aus KWK");
    if (n == 8 || n == 9) entry = QStringLiteral("Nah-/Fernwärme aus Heizwerk");
    if (n >= 6 && n <= 9 && !fern.isEmpty()) entry = fern;
    if (oeko.ETRUsedH[n]) {
      if (hn++ > 0) h += QStringLiteral(", ");
      h += entry;
    }
    if (oeko.ETRUsedTW[n]) {
      if (wn++ > 0) w += QStringLiteral(", ");
      w += entry;
    }
  }
  label(QStringLiteral("Wesentliche Energieträger für Heizung"), 87 - d, QStringLiteral("3"));
  g.Text(h, f, 57, 87 - d);
  label(QStringLiteral("Wesentliche Energieträger für Warmwasser"), 91.5 - d, QStringLiteral("3"));
  g.Text(w, f, 57, 91.5 - d);
  const std::uint16_t lk = std::uint16_t(Int("Lueftungskonzept"));
  label(QStringLiteral("Art der Lüftung"), L - d, QStringLiteral("3"));
  g.Text(QStringLiteral("Fensterlüftung"), f, 60, L - d, toCheckBox, BitIsSet(lk, 0));
  g.Text(QStringLiteral("Lüftungsanlage mit Wärmerückgewinnung"), f, 100, L - d, toCheckBox, BitIsSet(lk, 3));
  g.Text(QStringLiteral("Schachtlüftung"), f, 60, L + 3.5 - d, toCheckBox, BitIsSet(lk, 1));
  g.Text(QStringLiteral("Lüftungsanlage ohne Wärmerückgewinnung"), f, 100, L + 3.5 - d, toCheckBox, BitIsSet(lk, 2));
  const bool coolingHeat = r.bAbsorptionCooling ||
                           (ctx_.EVerbrauch && (ctx_.EVerbrauch->E[1].EVerbrauchK > 0.001f || ctx_.EVerbrauch->E[2].EVerbrauchK > 0.001f));
  label(QStringLiteral("Art der Kühlung"), L + 8.5 - d, QStringLiteral("3"));
  g.Text(QStringLiteral("Passive Kühlung"), f, 60, L + 8.5 - d, toCheckBox, r.bPassiveCooling);
  g.Text(QStringLiteral("Kühlung aus Strom"), f, 100, L + 8.5 - d, toCheckBox, r.bElectricCooling || Bool("VStromK"));
  g.Text(QStringLiteral("Gelieferte Kälte"), f, 60, L + 12 - d, toCheckBox, r.bDistrictCooling);
  g.Text(QStringLiteral("Kühlung aus Wärme"), f, 100, L + 12 - d, toCheckBox, coolingHeat);
  label(QStringLiteral("Erneuerbare Energien"), E - d, QStringLiteral("3"));
  g.Text(QStringLiteral("Art: "), f, 57, E - d);
  g.Text(QStringLiteral("Verwendung: "), f, 112, E - d);
  g.Text(r.strRegEnergieArt, f, 57, E + 3.5 - d);
  g.Text(r.strRegEnergieVerwendung, f, 112, E + 3.5 - d);
  if (!page1) return;

  const TMemField* anz = P2().FindField(QStringLiteral("AnzKlima"));
  const int anzKlima = anz && !anz->IsNull() ? anz->AsInteger() : 0;
  const TMemField* due = P2().FindField(QStringLiteral("KlimaInspectionDate"));
  const QString dueText = anzKlima > 0 && due && !due->IsNull() ? DateToStr(due->AsDateTime().date()) : QString();
  label(QStringLiteral("Inspektionspflichtige Klimaanlagen"), 121.5, QStringLiteral("6"));
  g.Text(QStringLiteral("Anzahl: ") + (anzKlima > 0 ? QString::number(anzKlima) : QStringLiteral("keine")), f, 57, 121.5);
  g.Text(QStringLiteral("Nächstes Fälligkeitsdatum der Inspektion: ") + dueText, f, 85, 121.5);
  const int anlass = Int("Anlass");
  label(QStringLiteral("Anlass der Ausstellung"), 126, {});
  g.Text(QStringLiteral("Neubau"), f, 60, 126, toCheckBox, anlass == 1);
  g.Text(QStringLiteral("Modernisierung"), f, 100, 126, toCheckBox, anlass == 2);
  g.Text(QStringLiteral("Aushangpflicht"), f, 138, 126, toCheckBox, anlass == 5 || Bool("AushangpflichtNWG"));
  label(QStringLiteral("des Energieausweises"), 129.5, {});
  g.Text(QStringLiteral("Vermietung/Verkauf"), f, 60, 129.5, toCheckBox, anlass == 3);
  g.Text(QStringLiteral("Sonstiges (freiwillig)"), f, 138, 129.5, toCheckBox, anlass == 4);
  g.Text(QStringLiteral("(Änderung/Erweiterung)"), f, 100, 129.5);
  if (e20) {
    const canvas::TFont m = Arial(1.5);
    const std::pair<const char*, std::pair<double, double>> marks[] = {
        {"2", {17, 60.5}},   {"3", {22.7, 65}},   {"3, 4", {30.5, 74.25}}, {"5", {22, 82.5}}, {"3", {46.2, 87}},
        {"3", {51.5, 91.5}}, {"3", {19.7, 104.5}}, {"3", {20.6, 113}},    {"6", {41.4, 121.5}}};
    for (const auto& [t, p] : marks) g.Text(QString::fromUtf8(t), m, p.first, p.second);
  }
}

void TCertificateRun::Page1Lower() {
  TCertPage& g = *pg_;
  const canvas::TFont f = Arial(2.5), b = Arial(2.5, true);
  const bool wg = Residential();
  g.SectionBox(5, 1360, 1695, 1900, QStringLiteral("Hinweise zu den Angaben über die energetische Qualität des Gebäudes"));
  g.TextBlock(lines_, 0, wg ? 3 : 2, f, 3, 166, 145, b);
  const double dy = wg ? 158.9 : 155.9, cy = wg ? 167.9 : 169.8;
  g.CheckBox(DemandCase(), 6.1, dy, 2.6);
  g.TextBlock(lines_, wg ? 4 : 3, wg ? 5 : 6, f, 6, 166, dy - 0.3, b);
  g.CheckBox(ConsumptionCase(), 6.1, cy, 2.6);
  g.TextBlock(lines_, wg ? 6 : 7, wg ? 7 : 8, f, 6, 166, cy - 0.3, b);
  const int erhebung = Int("Erhebung");
  g.Text(QStringLiteral("Datenerhebung Bedarf/Verbrauch durch"), f, 3, 179);
  g.Text(QStringLiteral("Eigentümer"), f, 87, 179, toCheckBox, erhebung == 1 || erhebung == 3);
  g.Text(QStringLiteral("Aussteller"), f, 125, 179, toCheckBox, erhebung == 2 || erhebung == 3);
  g.Text(QStringLiteral("Dem Energieausweis sind zusätzliche Informationen zur energetischen Qualität beigefügt "
                        "(freiwillige Angabe)."),
         f, 6, 184.5, toCheckBox, false);
  g.SectionBox(5, 1930, 1695, 2130, QStringLiteral("Hinweise zur Verwendung des Energieausweises"));
  g.TextInRect(QStringLiteral("Energieausweise dienen ausschließlich der Information. Die Angaben im Energieausweis beziehen "
                              "sich auf das gesamte Gebäude oder den oben bezeichneten Gebäudeteil. Der Energieausweis ist "
                              "lediglich dafür gedacht, einen überschlägigen Vergleich von Gebäuden zu ermöglichen."),
               f, 3, 202, 162, 14);

  // Footnotes.
  const canvas::TFont m = Arial(1.5);
  if (E2023()) {
    QStringList texts{QStringLiteral("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"),
                      QStringLiteral("nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen"),
                      QStringLiteral("Mehrfachangaben möglich"), QStringLiteral("bei Wärmenetzen Baujahr der Übergabestation")};
    if (!wg) texts << QStringLiteral("Nettogrundfläche ist im Sinne des GEG ausschließlich der beheizte/gekühlte Teil der Nettogrundfläche");
    texts << QStringLiteral("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG");
    double y = 242.5;
    for (int i = 0; i < texts.size(); ++i, y += 3.3) {
      g.Text(QString::number(i + 1), m, 1.9, y);
      g.TextInRect(texts[i], f, 3, y, 163, 10);
    }
    return;
  }
  g.Text(QStringLiteral("1"), m, 3.9, 242.5);
  g.TextInRect(QStringLiteral("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes"), f, 5, 242.5, 163, 10);
  g.Text(QStringLiteral("2"), m, 3.9, 245.8);
  g.TextInRect(QStringLiteral("nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen"), f, 5, 245.8, 163, 10);
  g.Text(QStringLiteral("3"), m, 3.9, 249.1);
  g.TextInRect(QStringLiteral("Mehrfachangaben möglich"), f, 5, 249.1, 40, 10);
  g.Text(QStringLiteral("4"), m, 43.8, 249.1);
  g.TextInRect(QStringLiteral("bei Wärmenetzen Baujahr der Übergabestation"), f, 45, 249.1, 120, 10);
  if (wg) {
    g.Text(QStringLiteral("5"), m, 3.9, 252.4);
    g.TextInRect(QStringLiteral("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"), f, 5, 252.4, 163, 10);
  } else {
    g.Text(QStringLiteral("5"), m, 3.9, 252.4);
    g.TextInRect(QStringLiteral("Nettogrundfläche ist im Sinne des GEG ausschließlich der beheizte/gekühlte Teil der Nettogrundfläche"),
                 f, 5, 252.4, 163, 10);
    g.Text(QStringLiteral("6"), m, 3.9, 255.7);
    g.TextInRect(QStringLiteral("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"), f, 5, 255.7, 163, 10);
  }
}

}  // namespace certificate
