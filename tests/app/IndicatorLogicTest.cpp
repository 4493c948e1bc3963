#include <gtest/gtest.h>

#include "app/indicators/IndicatorLogic.h"

TEST(Indicators, QpScaleBarMarkerAndColours) {
  const TBarIndicator r = QpIndicator(80, 100, true, false, "zul.");
  EXPECT_EQ(r.Scale.ScaleLabels, (std::array<QString, 5>{"|30", "|60", "|90", "|120", "|150"}));
  EXPECT_EQ(r.Scale.BarMax, 150000);
  EXPECT_EQ(r.Scale.BarPos, 80000);
  EXPECT_EQ(r.Scale.BarOverload, 100000);
  EXPECT_TRUE(r.Scale.MarkerVisible);
  EXPECT_EQ(r.Scale.MarkerLeft, 128);
  EXPECT_FALSE(r.Scale.LimitLeftAligned);
  EXPECT_EQ(r.Scale.LimitX, 130);
  EXPECT_EQ(r.Scale.LimitText, "zul. qp = 100,0 kWh/(m²a)");
  EXPECT_EQ(r.Tone, TLabelTone::Green);
  EXPECT_EQ(r.BarText, "80,0 (-20,0 %)");
}

TEST(Indicators, LimitIsMetAtBelowAndNotAbove) {
  struct Case {
    double value, limit;
    TLabelTone tone;
    const char* text;
  } qp[] = {{99.9, 100, TLabelTone::Green, "99,9 (-0,1 %)"},
            {100, 100, TLabelTone::Green, "100,0 (0,0 %)"},
            {100.000001, 100, TLabelTone::Green, "100,0 (0,0 %)"},
            {100.1, 100, TLabelTone::DarkRed, "100,1 (+0,1 %)"}};
  for (const Case& c : qp) {
    const TBarIndicator r = QpIndicator(c.value, c.limit, true, false, "zul.");
    EXPECT_EQ(r.Tone, c.tone) << c.value;
    EXPECT_EQ(r.BarText, c.text) << c.value;
    EXPECT_TRUE(r.Overload);
  }
  EXPECT_EQ(HtIndicator(0.4, 0.4, true, false).Tone, TLabelTone::Green);
  EXPECT_EQ(HtIndicator(0.401, 0.4, true, false).Tone, TLabelTone::DarkRed);
  EXPECT_EQ(HtIndicator(0.401, 0.4, false, false).Tone, TLabelTone::Black);  // no proof: black
  EXPECT_EQ(RefHtIndicator(0.5, 0.4, true, true).Tone, TLabelTone::Black);   // always black
  EXPECT_EQ(GWPIndicator(24, 24, true, false).Tone, TLabelTone::Green);
  EXPECT_EQ(GWPIndicator(24.1, 24, true, false).Tone, TLabelTone::DarkRed);
  EXPECT_EQ(QpneIndicator(64, 64, true, false).Tone, TLabelTone::Green);
  EXPECT_EQ(QpneIndicator(64.2, 64, true, false).BarText, "64,2 (+0,3 %)");
}

// Green and red judge a value against a requirement: a free calculation (neither a law nor a
// funding proof) and a missing limit show the value without either.
TEST(Indicators, BarsJudgeOnlyAgainstARequirement) {
  const struct {
    TBarIndicator r;
    bool verdict;
  } cases[] = {{QpIndicator(80, 100, true, false, "zul."), true},
               {QpIndicator(120, 100, false, true, "Ref"), true},
               {QpIndicator(80, 100, false, false, "zul."), false},
               {QpIndicator(120, 100, false, false, "zul."), false},
               {QpIndicator(80, 0, true, false, "zul."), false},
               {QpIndicator(80, 0, true, false, "zul.", "Der zulässige Wert fehlt."), false},
               {HtIndicator(0.3, 0.4, true, false), true},
               {HtIndicator(0.3, 0.4, false, false), false},
               {RefHtIndicator(0.5, 0.4, false, true), true},
               {RefHtIndicator(0.5, 0.4, false, false), false},
               {GWPIndicator(20, 24, false, false), true},
               {QpneIndicator(50, 0, true, false), false}};
  int i = 0;
  for (const auto& c : cases) EXPECT_EQ(c.r.Verdict, c.verdict) << "case " << i++;
}

TEST(Indicators, MissingValuesOrLimits) {
  const TBarIndicator noLimit = QpIndicator(80, 0, true, false, "zul.");
  EXPECT_EQ(noLimit.BarText, "80,0");
  EXPECT_FALSE(noLimit.Overload);
  EXPECT_FALSE(noLimit.Scale.MarkerVisible);
  EXPECT_EQ(noLimit.Scale.LimitText, "qp = 80,0 kWh/(m²a)");
  // A permitted value the calculation could not determine: the value alone, no marker, and the
  // limit label says so (with the reason as tool tip), whatever the number handed over.
  const TBarIndicator missing = QpIndicator(80, 0, true, false, "zul.", "Der zulässige Wert fehlt.");
  EXPECT_EQ(missing.BarText, "80,0");
  EXPECT_FALSE(missing.Scale.MarkerVisible);
  EXPECT_EQ(missing.Scale.LimitText, QString::fromUtf8("zul. qp nicht verfügbar"));
  EXPECT_EQ(missing.ToolTip, "Der zulässige Wert fehlt.");
  EXPECT_EQ(missing.Tone, TLabelTone::Black);
  const TBarIndicator gwp = GWPIndicator(0, 24, true, false);
  EXPECT_EQ(gwp.BarText, "kein Nachweis");
  EXPECT_EQ(gwp.Scale.LimitText, "QNG GWP");
  EXPECT_EQ(gwp.Scale.BarPos, 0);
  EXPECT_EQ(QpneIndicator(50, 0, true, false).BarText, "50,0");
  // Small values: scale in hundredths, large ones in thousands.
  EXPECT_EQ(DrawScaleBar(0.4, 0.3, true, false, "", "%.3f").ScaleLabels[0], "|0,10");
  EXPECT_EQ(DrawScaleBar(0, 12345, false, false, "v", "%.1f").ScaleLabels[4], "|15000");
  EXPECT_EQ(DrawScaleBar(0, 60000, false, false, "v", "%.1f").ScaleLabels[4], "|65K");
}

TEST(Indicators, RenewableShareMetFromOneHundredPercent) {
  EXPECT_FALSE(EEIndicator(0.99, 0.5, false).Met);
  EXPECT_TRUE(EEIndicator(1.0, 0.5, false).Met);
  const TEEIndicator r = EEIndicator(1.0, 0.5, false);
  EXPECT_EQ(r.LabelText, "Nachweis EE zu 100,0 % erfüllt");
  EXPECT_EQ(r.BarText, "50,0 %");
  EXPECT_EQ(r.BarPos, 50);
  EXPECT_EQ(EEIndicator(1.2, 0.5, true).LabelText, "EE pauschale Erfüllungsoption");
  EXPECT_EQ(EEIndicator(0, 0.5, false).BarText, "kein Nachweis");
  // A law proof that judges the requirement and finds nothing renewable has failed it.
  const TEEIndicator none = EEIndicator(0, 0, false, true);
  EXPECT_FALSE(none.Met);
  EXPECT_EQ(none.BarText, "0,0 %");
  EXPECT_EQ(none.LabelText, "Nachweis EE zu 0,0 % erfüllt");
}

TEST(Indicators, EfficiencyHouseLevels) {
  using C = TCellState;
  TFundingInput in;
  in.KfW = true;
  in.ZulQp = 100;
  in.RefHt = 0.5;
  in.Qp = 55;
  in.Ht = 0.35;  // a = 0.55, f = 0.70
  in.Sonder1 = sostKfW;
  TFundingLevels r = FundingLevels(in);
  ASSERT_TRUE(r.Active);
  EXPECT_EQ(r.Cells, (std::array<C, 6>{C::Red, C::Green, C::Green, C::Green, C::Green, C::Red}));
  EXPECT_EQ(r.Level, 4);
  EXPECT_EQ(r.SonderCaption, (std::array<QString, 2>{"EH 55", "EH 40"}));
  EXPECT_EQ(r.SonderGreen, (std::array<bool, 2>{true, false}));
  in.EEWG = 1;
  in.EE_WRG = true;
  r = FundingLevels(in);
  EXPECT_EQ(r.Cells[5], C::Green);
  EXPECT_EQ(r.SonderCaption[0], "EH 55 EE");

  TFundingInput nwg = in;
  nwg.EEWG = 0;
  nwg.KfWNWGStatus = 1;
  nwg.Qp = 50;  // a = 0.5
  r = FundingLevels(nwg);
  EXPECT_EQ(r.Cells, (std::array<C, 6>{C::Red, C::Red, C::Green, C::Neutral, C::Green, C::Red}));
  EXPECT_EQ(r.Level, 2);
  EXPECT_EQ(r.HtMarker, 88);
  EXPECT_EQ(r.MeanU, TFundingLevels::MeanUApply);

  // Above EH 85 the Q_p marker stands at the EH 160 cell while that level holds, beyond it after.
  for (const auto& [qp, marker] : {std::pair{160.0, 165}, std::pair{170.0, 183}}) {
    TFundingInput high = in;
    high.Qp = qp;
    EXPECT_EQ(FundingLevels(high).QpMarker, marker) << qp;
  }

  TFundingInput noRef = in;
  noRef.RefHt = 0;
  EXPECT_FALSE(FundingLevels(noRef).Active);
}

TEST(Indicators, RoadmapClassColours) {
  const QColor face(240, 240, 240);
  EXPECT_EQ(ISFPClassColor(0, face), face);
  EXPECT_EQ(ISFPClassColor(1, face), QColor(0, 149, 63));
  EXPECT_EQ(ISFPClassColor(9, face), QColor(173, 10, 4));
  EXPECT_FALSE(ISFPClassColor(10, face).isValid());
}
