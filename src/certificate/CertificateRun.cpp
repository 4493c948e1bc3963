#include "certificate/CertificateRun.h"

#include "certificate/CertificateText.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace certificate {

TEdition ChooseEdition(int gegMode, TPrjMode mode) {
  const bool wg = mode == prjWG;
  if (gegMode == 5) return wg ? TEdition::WG2023 : TEdition::NWG2023;
  return wg ? TEdition::WG2020 : TEdition::NWG2020;
}

bool IsResidential(TEdition e) { return e == TEdition::WG2020 || e == TEdition::WG2023; }
bool Is2023(TEdition e) { return e == TEdition::WG2023 || e == TEdition::NWG2023; }

QString TextFileName(TEdition e) {
  switch (e) {
    case TEdition::WG2020: return QStringLiteral("eawwg2.adb");
    case TEdition::NWG2020: return QStringLiteral("eawnwg2.adb");
    case TEdition::WG2023: return QStringLiteral("eawwg3.adb");
    case TEdition::NWG2023: return QStringLiteral("eawnwg3.adb");
  }
  return {};
}

// GEG Anlage 10 (zu § 86): energy-efficiency classes of residential buildings by final energy,
// kWh/(m²a): A+ < 30, A < 50, B < 75, C < 100, D < 130, E < 160, F < 200, G < 250, H above.
const QStringList& TEfficiencyClasses::Labels() {
  static const QStringList labels{QStringLiteral("A+"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("D"),  QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"),
                                  QStringLiteral("H"),  QStringLiteral("keine")};
  return labels;
}

QString TEfficiencyClasses::ClassOf(double value) {
  if (value >= 250) return Labels()[8];
  for (int i = 0; i < 8; ++i)
    if (value >= Bounds[i] && value < Bounds[i + 1]) return Labels()[i];
  return Labels()[0];  // a negative value counts with the best class
}

TCertificateRun::TCertificateRun(TCertificateContext& context, ICertificateOutput& output)
    : ctx_(context), out_(output) {}

QSizeF TCertificateRun::PageSize(TEdition e, int page) {
  if (!Is2023(e)) return {170, 260};
  if (e == TEdition::NWG2023 && page == 2) return {175, 270};
  return {175, 265};
}

QDate TCertificateRun::ValidUntil(const QDate& issue) {
  if (issue.month() == 2 && issue.day() == 29) return QDate(issue.year() + 10, 2, 28);
  return QDate(issue.year() + 10, issue.month(), issue.day());
}

TMemTable& TCertificateRun::P() const { return ctx_.Tables->ProjektTabelle; }
TMemTable& TCertificateRun::P2() const { return ctx_.Tables->ProjektTabelle2; }

QString TCertificateRun::Str(const char* field) const {
  const TMemField* f = P().FindField(QString::fromUtf8(field));
  return f ? f->AsString() : QString();
}
int TCertificateRun::Int(const char* field) const {
  const TMemField* f = P().FindField(QString::fromUtf8(field));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
bool TCertificateRun::Bool(const char* field) const {
  const TMemField* f = P().FindField(QString::fromUtf8(field));
  return f && !f->IsNull() && f->AsBoolean();
}
double TCertificateRun::Float(const char* field) const {
  const TMemField* f = P().FindField(QString::fromUtf8(field));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QString TCertificateRun::CarrierName(int n) const {
  return n >= 0 && n < ctx_.CarrierNames.size() ? ctx_.CarrierNames[n] : QString();
}

bool TCertificateRun::DemandCase() const {
  return ctx_.Modus == modeGEG || (ctx_.Modus == modeExistingBuilding && ctx_.Optionen.EAWBedarf);
}
bool TCertificateRun::ConsumptionCase() const {
  return ctx_.Modus == modeExistingBuilding && ctx_.Optionen.EAWVerbrauch;
}

QString TCertificateRun::RunCaption(const QString& what) const {
  return (Residential() ? QStringLiteral("Energieausweis WG ") : QStringLiteral("Energieausweis NWG ")) + what;
}

void TCertificateRun::Run(TEdition edition, bool draft) {
  ed_ = edition;
  draft_ = draft;
  const QString file = ctx_.Resource ? ctx_.Resource(TextFileName(edition)) : TextFileName(edition);
  lines_ = LoadCertificateText(edition, file);
  const TMemField* date = P().FindField(QStringLiteral("EAW_Date"));
  issue_ = date && !date->IsNull() && date->AsDateTime().isValid() ? date->AsDateTime().date() : ctx_.Now.date();
  annex_ = false;
  warmwasserEnthalten_ = kuehlungEnthalten_ = false;

  Page(1, RunCaption(QStringLiteral("Seite 1")), &TCertificateRun::Page1);
  Page(2, RunCaption(QStringLiteral("Seite 2")), Residential() ? &TCertificateRun::Page2WG : &TCertificateRun::Page2NWG);
  Page(3, RunCaption(QStringLiteral("Seite 3")), Residential() ? &TCertificateRun::Page3WG : &TCertificateRun::Page3NWG);
  Page(4, RunCaption(QStringLiteral("Seite 4")), &TCertificateRun::Page4);
  Page(5, RunCaption(QStringLiteral("Seite 5")), &TCertificateRun::Page5);

  const TMemField* ee = P2().FindField(QStringLiteral("EAWEEText"));
  const bool eeText = ee && !ee->AsString().trimmed().isEmpty();
  const bool annex = ed_ == TEdition::WG2020 ? false : ed_ == TEdition::NWG2020 ? annex_ : (annex_ || eeText);
  if (annex) Page(6, RunCaption(QStringLiteral("Anlage")), &TCertificateRun::Annex);

  if (!Residential()) {
    const bool display = Int("Anlass") == 5 || Bool("AushangpflichtNWG");
    if (display && DemandCase())
      Page(7, QStringLiteral("Energieausweis NWG Aushang 1"), &TCertificateRun::Notice1);
    if (display && ConsumptionCase())
      Page(8, QStringLiteral("Energieausweis NWG Aushang 2"), &TCertificateRun::Notice2);
  }
  lines_.clear();
}

void TCertificateRun::Page(int number, const QString& caption, void (TCertificateRun::*content)()) {
  out_.Caption(caption);
  const QSizeF size = PageSize(ed_, number);
  pg_ = std::make_unique<TCertPage>(size.width(), size.height(), ctx_.Resource);
  DrawPageFrame(number);
  if (!Residential() && (number == 1 || number == 7 || number == 8)) DrawBuildingBlock(number == 1 ? 1 : number - 1);
  (this->*content)();
  if (draft_) pg_->DraftWatermark();
  out_.InsertPage(pg_->Take());
  pg_.reset();
  out_.IncGauge(Bool("AushangpflichtNWG") ? 1400 : 1960);
}

void TCertificateRun::DrawPageFrame(int p) {
  TCertPage& g = *pg_;
  const bool notice = p == 7 || p == 8;
  g.Pen(kOrange, 1.2);
  g.Fill(Qt::white);
  g.RoundRect(0.5, 0.5, 169.5, 20.0);
  if (notice) {
    g.FilledRoundRect(0.5, 23.0, 141.5, 32.0, kLightOrange);
    g.FilledRoundRect(145.0, 23.0, 169.5, 32.0, kLightOrange);
    g.Text(QStringLiteral("Aushang"), Arial(4.5, true), 148, 25.6);
  } else {
    g.FilledRoundRect(0.5, 23.0, 156.5, 32.0, kLightOrange);
    g.Pen(kOrange, 1.2);
    g.Fill(kLightOrange);
    g.Ellipse(160.5, 23.0, 169.5, 32.0);
    g.Text(QString::number(p), Arial(4.5, true), 164.2, 25.7);
  }
  g.Text(QStringLiteral("ENERGIEAUSWEIS"), Arial(11.5, true), 5, 5);
  g.Text(Residential() ? QStringLiteral("für Wohngebäude") : QStringLiteral("für Nichtwohngebäude"), Arial(4.5, true), 112,
         10.4);
  g.LawDateLine(E2023() ? QStringLiteral("16.10.2023")
                        : (ctx_.Optionen.GEGMode == 3 ? QStringLiteral("08.08.2020") : QStringLiteral("28.07.2022")));
  if (p == 1 || (!Residential() && notice)) {
    g.Text(QStringLiteral("Gültig bis: ") + DateToStr(ValidUntil(issue_)), Arial(3, true), 3, 26.6);
  } else {
    static const char* headings[] = {"", "", "Berechneter Energiebedarf des Gebäudes", "Erfasster Energieverbrauch des Gebäudes",
                                     "Empfehlungen des Ausstellers", "Erläuterungen", "Anlage"};
    if (p >= 2 && p <= 6) g.Text(QString::fromUtf8(headings[p]), Arial(4.5, true), 3, 25.7);
  }
  // Registration number: pages 1 to 4, the annex and the notices; never on page 5.
  if (p == 5) return;
  const QString regNr = Str("RegNr");
  if (E2023()) {
    const double shift = notice ? 15.5 : 0;
    g.Text(QStringLiteral("Registriernummer:"), Arial(3, true), 97 - shift, 26.6);
    g.FilledRect(124.0 - shift, 25.9, 155.0 - shift, 29.6, kGrey);
    if (!draft_) g.Text(regNr, Arial(3), 139.5 - shift, 26.6, toCentre);
  } else {
    g.Text(QStringLiteral("Registriernummer"), Arial(3, true), notice ? 80 : 95.5, 26.6);
    if (!draft_) g.Text(regNr, Arial(3, true), notice ? 111 : 126, 26.6);
  }
}

}  // namespace certificate
