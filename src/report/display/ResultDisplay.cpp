#include "report/display/ResultDisplay.h"

#include "kernel/model/KernelObject.h"
#include "kernel/rules/FundingLevels.h"
#include "report/chart/KernelRoles.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

#include <cmath>

namespace {

constexpr double kDivisor = 0.0001;  // smallest divisor the display divides by
const QString kCrLf = QStringLiteral("\r\n");

bool IsCalculatedMode(const TResultDisplayInput& in) {
  return in.Modus == modeGEG || in.Modus == modeFree || in.Modus == modeKfW ||
         (in.Modus == modeExistingBuilding && in.EAWBedarf);
}

// a / b, or nothing when b is too small to divide by.
std::optional<double> Ratio(double a, double b) {
  if (!(std::fabs(b) > kDivisor)) return std::nullopt;
  return a / b;
}

QString Sign(double deviation) { return deviation >= 0 ? QStringLiteral("+") : QString(); }

// "(+12,3 %)" of a/b − 1, or "(-- %)" when b is too small.
QString Deviation(double a, double b) {
  const std::optional<double> r = Ratio(a, b);
  if (!r) return QStringLiteral("(-- %)");
  const double d = (*r - 1) * 100;
  return QStringLiteral("(") + Sign(d) + FloatToStrF(d, 1) + QStringLiteral(" %)");
}

// The special-proof hint with H'T and Qp'' against the reference building.
QString SonderHint(const TPCommonDaten& r) {
  const QString ht = FloatToStrF(r.Ht / r.AHuelle, 3), refHt = FloatToStrF(r.RefHt / r.AHuelle, 3);
  const QString qp = FloatToStrF(r.Qp / r.An, 1), zul = FloatToStrF(r.zulQANeubau, 1);
  const QString head = QStringLiteral("Ht': ") + ht + QStringLiteral(" W/(m²K); Referenzgebäude Ht': ") + refHt +
                       QStringLiteral(" W/(m²K) ") + Deviation(r.Ht, r.RefHt) + kCrLf + QStringLiteral("Qp\": ") + qp;
  if (ZulQpFehlt(r)) return head + QStringLiteral(" kWh/(m²a); Referenzgebäude Qp\": nicht verfügbar") + kCrLf + ZulQpGrundSatz(r);
  return head + QStringLiteral(" kWh/(m²a); Referenzgebäude Qp\": ") + zul + QStringLiteral(" kWh/(m²a) ") +
         Deviation(r.Qp / r.An, r.zulQANeubau);
}

const QList<QPair<double, int>>& Table(int which) {
  static const QList<QPair<double, int>> tables[] = {
      {{0.15, 1}, {0.20, 2}, {0.24, 3}, {0.35, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}},  // walls
      {{0.12, 1}, {0.14, 2}, {0.24, 3}, {0.30, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}},  // roof
      {{0.20, 1}, {0.25, 2}, {0.30, 3}, {0.40, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}},  // floor
      {{0.80, 1}, {0.95, 2}, {1.30, 3}, {1.70, 4}, {2.10, 5}, {2.70, 8}, {1000, 9}},  // windows
      {{0.39999, 1}, {0.69999, 2}, {0.99999, 3}, {1.09999, 4}, {1.19999, 5}, {1.29999, 6}, {1.49999, 7},
       {1.59999, 8}, {1000, 9}},                                                                // generation
      {{1.49999, 1}, {2.49999, 2}, {3.49999, 3}, {4.49999, 4}, {5.49999, 5}, {6.49999, 8}, {1000, 9}},  // distribution
      {{30, 1}, {60, 2}, {90, 3}, {130, 4}, {180, 5}, {230, 8}, {100000, 9}},  // primary energy
  };
  return tables[which];
}

// The mean U-values of the kernel's non-residential law results.
TMeanUResults KernelMeanU(const kernel::TDIN18599Building* b) {
  TMeanUResults m;
  if (!b || !b->HasSub(QStringLiteral("GEGResults"))) return m;
  const kernel::TKernelObject& g = b->Sub(QStringLiteral("GEGResults"));
  if (!g.HasSub(QStringLiteral("NonResidential"))) return m;
  const kernel::TKernelObject& n = g.Sub(QStringLiteral("NonResidential"));
  const QVector<float> u = n.GetArray(QStringLiteral("afMeanU")), max = n.GetArray(QStringLiteral("afMeanUMax")),
                       count = n.GetArray(QStringLiteral("afMeanUCount"));
  for (int i = 0; i < 8; ++i) {
    m.Present[i] = i < u.size() ? u[i] : 0.0;
    m.Maximum[i] = i < max.size() ? max[i] : 0.0;
    const int c = i < count.size() ? static_cast<int>(count[i]) : 0;
    (i < 4 ? m.Count19 : m.CountLow) += c;
  }
  return m;
}

class TDisplay {
 public:
  TDisplay(const TResultDisplayInput& in, TResultView& v)
      : in_(in), v_(v), s_(*in.Stores), r_(in.Stores->PCommonDaten[in.V]) {}

  void Run() {
    if (in_.V != in_.AktiveVariante) return;  // step 1
    v_.Cleared = true;                        // step 2
    v_.Edits.clear();
    const kernel::TDIN18599Building* b = s_.m_Building[in_.V].get();
    const TBuildingRoles roles = ReadBuildingRoles(b);
    if (in_.PrjMode == prjNWG) NonResidentialHeader(roles);  // step 3
    else if (in_.PrjMode == prjWG) ResidentialHeader(roles);  // step 4
    StandardHints();                                          // step 5
    Ind("toolEE_Pausch", r_.b65EEPauschal);                   // step 6
    Ind("toolEEWG", r_.ErfuellungEE);
    Ind("toolEE_Deckung", r_.AnteilEE);
    Ind("toolEEPflicht", r_.bEEPflicht);
    ModeIndicators();                                         // steps 7-9
    if (!IsCalculatedMode(in_)) {                             // step 10
      NoResults();
      // The live table and chart empty themselves in these modes; without the refresh they went on
      // showing the demand results of the mode before (a consumption certificate with Qh, Qp).
      if (in_.ShowLiveResults) in_.ShowLiveResults(in_.V);
      v_.LiveResults = true;
      return;
    }
    Economics();                                              // step 11
    if (in_.Modus == modeFree) {
      FreeCalculation(b);                                     // step 18
    } else {
      Results();                                              // step 12
      if (in_.PrjMode == prjNWG) Guarded([&] { MeanUValues(); });        // step 13
      Guarded([&] { ReferenceHints(roles); });                           // step 14
      if (in_.PrjMode == prjWG) Roadmap();                               // step 15
      SpecialProofs();                                                   // step 16
    }
    Tail(roles);                                              // step 20
  }

 private:
  TMeanUResults MeanU() const { return in_.MeanU ? in_.MeanU(in_.V) : KernelMeanU(s_.m_Building[in_.V].get()); }
  void Edit(const char* name, const QString& text) { v_.Edits[QString::fromLatin1(name)] = text; }
  void Hint(const char* name, const QString& text) { v_.Hints[QString::fromLatin1(name)] = text; }
  void Ind(const char* name, double value) { v_.Indicators[QString::fromLatin1(name)] = value; }
  template <typename F>
  void Guarded(F f) {
    try {
      f();
    } catch (const std::exception&) {
      // a failing kernel read in this block keeps what the block showed before
    }
  }

  // Net energy: the seven uses a non-residential building sums and the annual total.
  static double SevenUses(const TBuildingRoles& r) {
    return r.U.StaticHeating + r.U.AirHeating + r.U.StaticCooling + r.U.AirCooling + r.U.Humidification + r.U.HotWater +
           r.U.Lighting;
  }

  void NonResidentialHeader(const TBuildingRoles& roles) {
    v_.AreaCaption = QStringLiteral("A[SUB]NGF[/SUB] [m²]");
    const QString area = QStringLiteral("Nettogrundfläche Nichtwohngebäude nach DIN 18599 Angf [m²]");
    Hint("lblResultsAngf", area);
    Hint("tooledtAn", area);
    v_.iSFPEH = QString();
    v_.iSFPEE = QString();
    v_.iSFPColors = std::array<int, 11>{};
    for (const char* c : {"pnlHt", "pbVorhHt"}) Hint(c, QStringLiteral("vorh. Ht´ des Gebäudes (kein Grenzwert!)"));
    for (const char* c : {"pnlRefHt", "pbvorhHt2"}) Hint(c, QStringLiteral("Vergleich Ht´ und Ht´ Referenzgebäude"));
    Edit("tooledtQb", roles.U.Total > 0.01 ? FormatN(SevenUses(roles), 0) : QStringLiteral("0"));
  }

  void ResidentialHeader(const TBuildingRoles& roles) {
    v_.AreaCaption = QStringLiteral("A[SUB]N[/SUB] [m²]");
    const QString area = QStringLiteral("Gebäudenutzfläche Wohngebäude nach DIN 18599 An [m²]");
    Hint("lblResultsAngf", area);
    Hint("tooledtAn", area);
    const QString ht = r_.zulHt > 0.001 ? QStringLiteral("Vergleich Ht´ und zul. Ht´")
                                        : QStringLiteral("vorh. Ht´ des Gebäudes (kein Grenzwert!)");
    for (const char* c : {"pnlHt", "pbVorhHt"}) Hint(c, ht);
    for (const char* c : {"pnlRefHt", "pbvorhHt2"}) Hint(c, QStringLiteral("Vergleich Ht´ und Ht´ Referenzgebäude"));
    Ind("toolKfWNWGStatus", -1);
    Edit("tooledtQb", roles.U.Total > 0.01 ? FormatN(roles.U.StaticHeating + r_.Qc + roles.U.HotWater, 0)
                                           : QStringLiteral("0"));
  }

  void StandardHints() {
    Hint("tooledtQp", QStringLiteral("Primärenergiebedarf Qp [kWh/a]"));
    Hint("tooledtQe", QStringLiteral("Endenergiebedarf Qf [kWh/a]"));
    Hint("tooledtQh", QStringLiteral("Nutzwärmebedarf Heizung Qh [kWh/a]"));
    Hint("tooledtQtw", QStringLiteral("Nutzwärmebedarf Warmwasser Qw [kWh/a]"));
    Hint("tooledtQc", QStringLiteral("Nutzkältebedarf Qc [kWh/a]"));
    Hint("tooledtQxl", QStringLiteral("Endenergiebedarf Beleuchtung Ql [kWh/a]"));
    Hint("tooledtQb", QStringLiteral("Nutzenergiebedarf gesamt Qb [kWh/a]"));
    Hint("tooledtQvent", QStringLiteral("Hilfsenergiebedarf Lüftung Qv,aux [kWh/a]"));
    Hint("tooledtHt", QStringLiteral("Transmissionswärmeverlust Ht [W/K]") + kCrLf + QStringLiteral("(normal beheizte Bereiche)"));
    Hint("tooledtEmCO", QStringLiteral("CO2-Emission"));
  }

  // An extension is proved by H'T (residential) or the mean U-values (non-residential); the
  // non-residential requirement still holds a permitted Qp, which the panel must not compare with.
  bool NoQpLimit() const { return in_.Anbau && in_.Modus == modeGEG; }

  void ModeIndicators() {
    QString qpHint;
    if (in_.Modus == modeGEG || in_.Modus == modeKfW) {
      Ind("toolEnEV", 1);
      const bool kfw = in_.Modus == modeKfW;
      qpHint = kfw ? QStringLiteral("Vergleich Qp und Qp Referenzgebäude (Sondernachweis KfW)")
               : NoQpLimit() ? QStringLiteral("vorh Qp des Gebäudes (kein Grenzwert!)")
                             : QStringLiteral("Vergleich Qp und zul. Qp (Referenzgebäude)");
      Ind("toolKfW", kfw);
    } else {
      Ind("toolEnEV", 0);
      Ind("toolKfW", 0);
      qpHint = QStringLiteral("vorh Qp des Gebäudes (kein Grenzwert!)");
    }
    // step 8
    const bool wrg = !((in_.GEGMode == 4 || in_.GEGMode == 5) && !r_.EEDaten[3].Used_EE && !in_.SonderNoEnEV);
    Ind("toolEE_WRG", wrg);
    // step 9
    const QString existing = kCrLf + QStringLiteral("(mit 40% Zuschlag für bestehende Gebäude)");
    const bool addExisting = in_.Aenderung && in_.Modus != modeKfW;
    for (const char* c : {"pnlQp", "pbVorhQp"}) Hint(c, qpHint + (addExisting ? existing : QString()));
    if (addExisting && in_.PrjMode == prjWG)
      for (const char* c : {"pnlHt", "pbVorhHt"}) v_.Hints[QString::fromLatin1(c)] += existing;
  }

  void Economics() {
    const TEconomicsView& e = in_.Economics;
    if (in_.V == 0) {
      for (const QString& c : EconomicsCostEdits()) v_.Edits[c] = QString();
      Edit("edtKorrekturfaktor", FloatToStrF(in_.EVFaktor, 3));
      return;
    }
    Edit("edtGesamtkosten", FormatN(e.Total, 0));
    Edit("edtInvestSumme", FormatN(e.ExtraAfterSubsidies + e.SubsidyTotal, 0));
    Edit("edtInvestBau", FormatN(e.ConstructionExtra, 0));
    Edit("edtInvestTechnik", FormatN(e.ServicesExtra, 0));
    Edit("edtSowiesoiSFP", FormatN(e.Total - (e.ExtraAfterSubsidies + e.SubsidyTotal), 0));
    Edit("edtKorrekturfaktor", FloatToStrF(r_.iSFP_fv, 3));
  }

  void PvEdits() {
    Edit("tooledtQpPV", FormatN(r_.Qp_pv, 0));
    double pv = 0;
    for (int m = 0; m < 12; ++m) pv += r_.Qpv_inv[m] + r_.Qwind_inv[m];
    Edit("tooledtQePV", FormatN(pv, 0));
  }

  void Results() {
    Edit("tooledtAn", FormatN(r_.An, 1));
    Edit("tooledtVe", FormatN(r_.VolBrut, 1));
    Edit("tooledtQp", FormatN(r_.Qp, 0));
    Edit("tooledtHt", FormatN(r_.Ht, 1));
    Edit("tooledtA", FormatN(r_.AHuelle, 1));
    PvEdits();
    const TLCADaten& l = r_.LCADaten;
    if (in_.Modus == modeKfW && in_.QNG_LCA) {
      Edit("tooledtGWP", FormatN(l.fGWP_Sum, 2));
      Edit("tooledtQpne", FormatN(l.fQpne_Sum, 1));
      Edit("tooledtLCAMass", FormatN(l.fBuildingMass, 0));
      Ind("toolGWPKFN", l.fGWP_Sum);
      Ind("toolZulGWPKFN", l.fRequired_GWP);
      Ind("toolQpneKFN", l.fQpne_Sum);
      Ind("toolZulQpneKFN", l.fRequired_Qpne);
    } else {
      for (const char* c : {"tooledtGWP", "tooledtQpne", "tooledtLCAMass"}) Edit(c, QString());
      for (const char* c : {"toolGWPKFN", "toolZulGWPKFN", "toolQpneKFN", "toolZulQpneKFN"}) Ind(c, 0);
    }
    if (r_.An > 0.001) {
      Ind("toolQp", r_.Qp / r_.An);
      const bool kfw = in_.Modus == modeKfW;
      v_.PrefixZulQp = kfw ? QStringLiteral("Ref") : QStringLiteral("zul.");
      v_.ZulQpGrund = ZulQpFehlt(r_) && !NoQpLimit() ? ZulQpGrundSatz(r_) : QString();
      Ind("toolZulQp", kfw ? r_.zulQANeubau : NoQpLimit() ? 0.0 : r_.zulQA);
    } else {
      Ind("toolQp", 0);
      Ind("toolZulQp", 0);
      Ind("toolEEWG", 0);
      Ind("toolEE_Pausch", 0);
      Ind("toolEEPflicht", 0);
      v_.PrefixZulQp = QStringLiteral("zul.");
      v_.ZulQpGrund = QString();
    }
    if (r_.AHuelle > 0.001) {
      Ind("toolHt", r_.Ht / r_.AHuelle);
      Ind("toolRefHt", r_.RefHt / r_.AHuelle);
    } else {
      Ind("toolHt", 0);
      Ind("toolRefHt", 0);
    }
    Ind("toolZulHt", r_.zulHt);
  }

  void MeanUValues() {
    r_.KfWNWGStatus = 0;
    const TMeanUResults m = MeanU();
    v_.MeanU = m.Present;
    if (in_.Modus == modeKfW) {
      const int level = NonResidentialFundingLevel(m.Present);
      r_.KfWNWGStatus = level;
      // Without a level met the panels compare against the limits of level 1.
      v_.MaxU = FundingLevelLimits(level > 0 ? level : 1);
      Ind("toolKfWNWGStatus", level);
    } else {
      v_.MaxU = m.Maximum;
    }
    v_.ApplyMeanU = true;
  }

  void ReferenceHints(const TBuildingRoles& b) {
    const TBuildingRoles rb = ReadBuildingRoles(s_.m_RefBuilding[in_.V].get());
    const TPDaten18599& z = s_.PDaten2[in_.V];
    auto hint = [&](const char* edit, const QString& title, const QString& unit, double ref, double value, int prec = 0) {
      Hint(edit, FormatHint(title, unit, prec, ref, value));
    };
    const QString kwh = QStringLiteral("[kWh/a]");
    hint("tooledtQp", QStringLiteral("Primärenergiebedarf Qp"), kwh, r_.Ref_Qp, r_.Qp);
    hint("tooledtHt", QStringLiteral("Transmissionswärmeverlust Ht"), QStringLiteral("[W/K]"), r_.RefHt, r_.Ht, 1);
    hint("tooledtQe", QStringLiteral("Endenergiebedarf Qf"), QStringLiteral("[kWh/a] (heizwertbezogen)"), rb.F.Total, r_.Qe);
    hint("tooledtQtw", QStringLiteral("Nutzwärmebedarf Warmwasser Qw"), kwh, rb.U.HotWater, b.U.HotWater);
    hint("tooledtQxl", QStringLiteral("Endenergiebedarf Beleuchtung Ql"), kwh, rb.F.Lighting, b.F.Lighting);
    hint("tooledtQb", QStringLiteral("Nutzenergiebedarf gesamt Qb"), kwh, rb.U.Total, b.U.Total);
    hint("tooledtQvent", QStringLiteral("Hilfsenergiebedarf Lüftung Qv,aux"), kwh, rb.AuxVentilation, b.AuxVentilation);
    hint("tooledtEmCO", QStringLiteral("CO2-Emission"), QStringLiteral("[kg/a]"), r_.RefEmCO, r_.EmCO);
    const bool nwg = in_.PrjMode == prjNWG;
    hint("tooledtQh", QStringLiteral("Nutzwärmebedarf Heizung Qh"), kwh,
         nwg ? rb.U.StaticHeating + rb.U.AirHeating : rb.U.StaticHeating,
         nwg ? b.U.StaticHeating + b.U.AirHeating : b.U.StaticHeating);
    hint("tooledtQc", QStringLiteral("Nutzkältebedarf Qc"), kwh,
         nwg ? rb.U.StaticCooling + rb.U.AirCooling : z.Ref_Qc, nwg ? b.U.StaticCooling + b.U.AirCooling : r_.Qc);
  }

  void Roadmap() {
    if (in_.Modus == modeKfW)
      r_.KfWFulfillmentLevelWG = ResidentialFundingLevel(r_.Qp, r_.zulQp, r_.Ht, r_.RefHt, r_.KfWFulfillmentLevelWG);
    std::array<int, 11> classes{};
    if (in_.Modus == modeKfW && in_.UseISFP) {
      int window = ClassFromLimits(Table(3), r_.U_fenster_m);
      const std::optional<double> ug = Ratio(r_.U_fenster_m, r_.gwert_m);
      if (window == 1 && ug && *ug > 1.6) window = 2;
      QString eh = QStringLiteral("--"), ee;
      int ventilation = 0;
      if (in_.AktiveVariante >= 1) {
        ventilation = 8 - in_.iSFPLueft_eff_Klasse;
        switch (in_.iSFPKfWEffHaus) {
          case 1: eh = QStringLiteral("EH 160"); break;
          case 4: eh = QStringLiteral("EH 85"); break;
          case 5: eh = QStringLiteral("EH 70"); break;
          case 6: eh = QStringLiteral("EH 55"); break;
          case 7: eh = QStringLiteral("EH 40"); break;
          default: break;
        }
        if (in_.iSFPEEKLasse) ee = QStringLiteral("EE");
      }
      const TPCommonDaten& master = s_.PCommonDaten[0];
      classes = {ClassFromLimits(Table(0), r_.U_wand_m),
                 window,
                 ClassFromLimits(Table(1), r_.U_dach_m),
                 ClassFromLimits(Table(2), r_.U_boden_m),
                 ClassFromLimits(Table(4), r_.Qh_p_g / (r_.H_Procs.outg + 0.0001)),
                 ClassFromLimits(Table(4), r_.Qtw_p_g / (r_.DHW_Procs.outg + 0.0001)),
                 ventilation,
                 ClassFromLimits(Table(5), r_.e_Vert_SFP),
                 r_.iSFP_n < master.iSFP_n - 0.001 ? 1 : 0,
                 r_.HTWaermebruecken < master.HTWaermebruecken - 0.001 ? 1 : 0,
                 ClassFromLimits(Table(6), r_.An > 0.001 ? r_.Qp / r_.An : 0)};
      v_.iSFPEH = eh;
      v_.iSFPEE = ee;
    } else {
      v_.iSFPEH = QString();
      v_.iSFPEE = QString();
    }
    v_.iSFPColors = classes;
  }

  void SpecialProofs() {
    const bool noNames =
        in_.Sonder[0].Bezeichnung.trimmed().isEmpty() && in_.Sonder[1].Bezeichnung.trimmed().isEmpty();
    if (in_.Modus == modeKfW && noNames) {
      for (TSonderView& s : v_.Sonder) {
        s.Status = svKfW;
        if (r_.AHuelle > 0.001 && r_.An > 0.001) s.Hint = SonderHint(r_);
        else s.Hint = QString();
      }
      return;
    }
    for (int k = 0; k < 2; ++k) Guarded([&] { SpecialProof(k); });
  }

  void SpecialProof(int k) {
    const TSonderNachweis& p = in_.Sonder[k];
    TSonderView& s = v_.Sonder[k];
    const QString name = p.Bezeichnung.trimmed();
    if (name.isEmpty() || (!p.Ht && !p.Qp) || r_.AHuelle <= 0.001 || r_.An <= 0.001) {
      s.Status = svNone;
      return;
    }
    if (in_.Modus == modeGEG && p.KfW) {
      v_.Messages.append({2, QStringLiteral("Sondernachweis ") + p.Bezeichnung +
                                 QStringLiteral(": Für einen Sondernachweis BEG-Effizienzhaus muss auch der "
                                                "Berechnungsmodus auf BEG-Effizienzhaus umgestellt werden.")});
      s.Label = p.Bezeichnung;
      s.Hint = p.Bezeichnung;
      s.Status = svInactive;
      return;
    }
    bool ok = true, open = false;  // open: depends on a permitted value that is missing
    s.Label = p.Bezeichnung;
    s.Hint = SonderHint(r_);
    const double htSpec = r_.Ht / r_.AHuelle, qpSpec = r_.Qp / r_.An;
    if (p.Ht) {
      if (p.HtMax > 0.01 && htSpec > p.HtMax) ok = false;
      if (p.HtEnEV > 0) {
        if (p.HtRef ? r_.Ht > p.HtEnEV * r_.RefHt / 100.0 : htSpec > p.HtEnEV * r_.zulHt / 100.0) ok = false;
      }
    }
    if (p.Qp) {
      if (p.QpMax > 0.01 && qpSpec > p.QpMax) ok = false;
      if (p.QpEnEV > 0 && ZulQpFehlt(r_)) open = true;
      else if (p.QpEnEV > 0 && qpSpec > p.QpEnEV * r_.zulQANeubau / 100.0) ok = false;
    }
    if (in_.PrjMode == prjNWG && p.Umean) {
      const TMeanUResults m = MeanU();
      for (int g = 0; g < 2; ++g) {
        if ((g == 0 ? m.Count19 : m.CountLow) <= 0) continue;
        for (int c = 0; c < 4; ++c) {
          const double limit = p.U[g * 4 + c];
          if (limit > 0.001 && m.Present[g * 4 + c] >= limit + 0.00001) ok = false;
        }
      }
    }
    if (!p.NoEnEV && ZulQpFehlt(r_)) open = true;
    else if (!p.NoEnEV && !r_.NachweisGEG) ok = false;
    // A check that failed decides; otherwise a missing permitted value leaves the proof open.
    s.Status = !ok ? svNotOK : open ? svInactive : svOK;
  }

  void FreeCalculation(const kernel::TDIN18599Building* b) {
    double an = 0, ve = 0, qp = 0, shell = 0;
    if (b && b->HasSub(QStringLiteral("Results"))) {
      const kernel::TKernelObject& o = b->Sub(QStringLiteral("Results"));
      an = o.GetSingle(QStringLiteral("fA_N"));
      ve = o.GetSingle(QStringLiteral("fV_e"));
      qp = o.GetSingle(QStringLiteral("fQ_p"));
      shell = o.GetSingle(QStringLiteral("fA_Shell"));
    }
    Edit("tooledtAn", FormatN(an, 1));
    Edit("tooledtVe", FormatN(ve, 1));
    Edit("tooledtQp", FormatN(qp, 0));
    Edit("tooledtHt", FormatN(r_.Ht, 1));
    PvEdits();
    Edit("tooledtA", FormatN(shell, 1));
    Ind("toolQp", Ratio(qp, an).value_or(0));
    Ind("toolHt", Ratio(r_.Ht, shell).value_or(0));
    for (const char* c : {"toolZulQp", "toolZulHt", "toolRefHt", "toolEnEV", "toolKfW"}) Ind(c, 0);
    v_.PrefixZulQp = QStringLiteral("zul.");
    v_.ZulQpGrund = QString();
    StandardHints();
    v_.InactiveMeanU = true;
    for (TSonderView& s : v_.Sonder) s.Status = svNone;
  }

  void NoResults() {
    if (in_.Modus == modeExistingBuilding && !in_.EAWBedarf) ConsumptionAreas();
    v_.NoDemand = true;
    for (const char* c : {"toolHt", "toolRefHt", "toolZulHt", "toolQp", "toolZulQp", "toolEEWG", "toolEE_Pausch", "toolEEPflicht"}) Ind(c, 0);
    v_.PrefixZulQp = QStringLiteral("zul.");
    v_.ZulQpGrund = QString();
    for (TSonderView& s : v_.Sonder) s.Status = svNone;
  }

  void ConsumptionAreas() {
    TPCommonDaten& r = r_;
    const TPDaten18599& d = s_.PDaten2[in_.V];
    r.VolBrut = 0;
    r.An = 0;
    r.Awohn = 0;
    r.AnzWE = in_.AnzWE;
    int counted = 0;
    const int zones = std::min<int>(r.ZCount, static_cast<int>(d.ZDaten.size()));
    for (int i = 0; i < zones; ++i) {
      const TPZDaten18599& z = d.ZDaten[i];
      if (z.Unconditioned) continue;
      r.VolBrut += z.VolBrut;
      if (in_.PrjMode == prjNWG) {
        r.An += z.Z_ANGF;
        continue;
      }
      r.An += z.Z_AN;
      r.Awohn += z.Z_Awohn;
      ++counted;
      if (z.Z_AN < 0.0001) {
        const QString zone = QStringLiteral("Zone \"") + z.Name + QStringLiteral("\"");
        if (r.AnzWE < 1)
          throw EGUIException(zone + QStringLiteral(": Wenn kein Volumen und/oder keine Geschosshöhe angegeben werden, "
                                                    "dann muss die Anzahl der Wohneinheiten auf der Projekt-Seite "
                                                    "angegeben werden!"));
        if (z.Z_Awohn <= 0.001)
          throw EGUIException(zone + QStringLiteral(": Wenn kein Volumen und/oder keine Geschosshöhe angegeben werden, "
                                                    "dann muss die Wohnfläche der Zone angegeben werden!"));
      }
    }
    if (in_.PrjMode == prjWG) {
      if (counted == 0) throw EGUIException(QStringLiteral("Es muss eine beheizte Zone eingegeben werden!"));
      if (r.An < 0.0001) {
        if (r.AnzWE <= 2 && in_.UGBeheizt) {
          r.An = r.Awohn * 1.35f;
          v_.Messages.append({1, QStringLiteral("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.35")});
        } else {
          r.An = r.Awohn * 1.2f;
          v_.Messages.append({1, QStringLiteral("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.20")});
        }
        r.bANausAwohn = true;
      }
    }
    if (in_.CalcProjektAuswertung) in_.CalcProjektAuswertung(in_.V);
    Edit("tooledtAn", FormatN(r.An, 1));
    Edit("tooledtVe", FormatN(r.VolBrut, 1));
  }

  void Tail(const TBuildingRoles& b) {
    const TEconomicsView& e = in_.Economics;
    Edit("tooledtQb", b.U.Total > 0.01 ? FormatN(b.U.Total, 0) : QStringLiteral("0"));
    Edit("tooledtQe", FormatN(r_.Qe, 0));
    Edit("tooledtAnnu", FormatN(e.Annuity, 0));
    Edit("tooledtEEinsp", FormatN(e.Saving, 0));
    Edit("tooledtAmorti", FormatN(e.Payback, 0));
    Edit("tooledtInvest", FormatN(e.ExtraAfterSubsidies, 0));
    Edit("tooledtEKost", FormatN(e.EnergyCosts, 0));
    Edit("tooledtEDiff", FormatN(e.EnergyDifference, 0));
    Edit("tooledtEmCO", FormatN(r_.EmCO, 0));
    Edit("tooledtQh", FormatN(b.U.StaticHeating + b.U.AirHeating + b.U.VentHeating, 0));
    Edit("tooledtQtw", FormatN(b.U.HotWater, 0));
    Edit("tooledtQc", FormatN(b.U.StaticCooling + b.U.AirCooling + b.U.Humidification, 0));
    Edit("tooledtQxl", FormatN(b.F.Lighting, 0));
    Edit("tooledtQvent", FormatN(b.AuxVentilation, 0));
    Edit("tooledtQi", FormatN(r_.Qi, 0));
    Edit("tooledtQs", FormatN(r_.Qs, 0));
    Edit("tooledtQv", FormatN(r_.Qv, 0));
    if (in_.ShowLiveResults) in_.ShowLiveResults(in_.V);
    v_.LiveResults = true;
  }

  const TResultDisplayInput& in_;
  TResultView& v_;
  TCalcStores& s_;
  TPCommonDaten& r_;
};

}  // namespace

const QStringList& EconomicsCostEdits() {
  static const QStringList edits = {QStringLiteral("edtGesamtkosten"), QStringLiteral("edtInvestSumme"),
                                    QStringLiteral("edtInvestBau"), QStringLiteral("edtInvestTechnik"),
                                    QStringLiteral("edtSowiesoiSFP")};
  return edits;
}

QString FormatN(double value, int decimals) {
  QString s = FloatToStrF(value, decimals);
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative) s.remove(0, 1);
  const int comma = s.indexOf(QLatin1Char(','));
  int end = comma >= 0 ? comma : static_cast<int>(s.size());
  for (int i = end - 3; i > 0; i -= 3) s.insert(i, QLatin1Char('.'));
  return negative ? QStringLiteral("-") + s : s;
}

QString FormatHint(const QString& title, const QString& unit, int precision, double refValue, double value) {
  QString text = title + QLatin1Char(' ') + unit + kCrLf + QStringLiteral("Referenzgebäude ") +
                 FormatN(refValue, precision) + QLatin1Char(' ') + unit;
  if (refValue > 0.001) {
    const double d = (value / refValue - 1) * 100;
    text += QStringLiteral(" (") + (value >= refValue ? QStringLiteral("+") : QString()) + FloatToStrF(d, 1) +
            QStringLiteral(" %)");
  }
  return text;
}

int ClassFromLimits(const QList<QPair<double, int>>& table, double x) {
  // The values are single precision (a wall's U 0,20 is held as 0,2000000030): a value within a few
  // of its units in the last place of a limit counts as on the limit.
  for (const auto& [limit, cls] : table)
    if (!(limit + std::abs(limit) * 1e-6 < x)) return cls;
  return 9;
}

int ResidentialFundingLevel(double qp, double zulQp, double ht, double refHt, int previous) {
  const std::optional<double> q = Ratio(qp, zulQp), h = Ratio(ht, refHt);
  if (!q) return previous;  // no permitted value: no level is met
  // Without a reference H'T only the level that asks for the primary energy alone can hold.
  const int level = h ? kernel::rules::ResidentialFundingLevel(*q, *h) : kernel::rules::ResidentialLevelHolds(1, *q, 0) ? 1 : 0;
  return level > 0 ? level : previous;
}

const TMeanUValues& FundingLevelLimits(int level) { return kernel::rules::NonResidentialMeanULimits(level); }

int NonResidentialFundingLevel(const TMeanUValues& present) { return kernel::rules::NonResidentialMeanUStatus(present); }

void ShowResults(const TResultDisplayInput& in, TResultView& view) {
  if (!in.Stores || in.V < 0 || in.V >= TCalcStores::kSlots) return;
  TDisplay(in, view).Run();
}
