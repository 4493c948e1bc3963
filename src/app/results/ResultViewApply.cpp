#include "app/results/ResultViewApply.h"

#include "app/Main.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/indicators/ScaleBar.h"
#include "shared/MessageOutput.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>

namespace {

using TSetter = void (TIndicatorPanels::*)(float);
using TBoolSetter = void (TIndicatorPanels::*)(bool);

void SetIndicator(TIndicatorPanels& p, const QString& name, double v) {
  static const QHash<QString, TSetter> numbers = {
      {QStringLiteral("toolQp"), &TIndicatorPanels::SettoolQp},
      {QStringLiteral("toolZulQp"), &TIndicatorPanels::SettoolZulQp},
      {QStringLiteral("toolHt"), &TIndicatorPanels::SettoolHt},
      {QStringLiteral("toolZulHt"), &TIndicatorPanels::SettoolZulHt},
      {QStringLiteral("toolRefHt"), &TIndicatorPanels::SettoolRefHt},
      {QStringLiteral("toolEEWG"), &TIndicatorPanels::SettoolEEWG},
      {QStringLiteral("toolEE_Deckung"), &TIndicatorPanels::SettoolEE_Deckung},
      {QStringLiteral("toolGWPKFN"), &TIndicatorPanels::SettoolGWPKFN},
      {QStringLiteral("toolZulGWPKFN"), &TIndicatorPanels::SettoolZulGWPKFN},
      {QStringLiteral("toolQpneKFN"), &TIndicatorPanels::SettoolQpneKFN},
      {QStringLiteral("toolZulQpneKFN"), &TIndicatorPanels::SettoolZulQpneKFN}};
  static const QHash<QString, TBoolSetter> flags = {
      {QStringLiteral("toolEE_Pausch"), &TIndicatorPanels::SettoolEE_Pausch},
      {QStringLiteral("toolEEPflicht"), &TIndicatorPanels::SettoolEEPflicht},
      {QStringLiteral("toolEE_WRG"), &TIndicatorPanels::SettoolEE_WRG},
      {QStringLiteral("toolEnEV"), &TIndicatorPanels::SettoolEnEV},
      {QStringLiteral("toolKfW"), &TIndicatorPanels::SettoolKfW}};
  if (auto it = numbers.constFind(name); it != numbers.constEnd()) (p.*it.value())(static_cast<float>(v));
  else if (auto f = flags.constFind(name); f != flags.constEnd()) (p.*f.value())(v != 0);
  else if (name == QLatin1String("toolKfWNWGStatus")) p.SettoolKfWNWGStatus(static_cast<int>(v));
}

void SetHint(TfrmMain& m, TIndicatorPanels& p, const QString& control, const QString& hint) {
  if (QLineEdit* e = m.ResultField(control)) {
    e->setToolTip(hint);
    return;
  }
  if (control == QLatin1String("lblResultsAngf")) {
    if (QFrame* panel = m.findChild<QFrame*>(QStringLiteral("pnlAn"))) panel->setToolTip(hint);
    return;
  }
  if (QFrame* f = p.Panel(control)) f->setToolTip(hint);
  else if (QWidget* b = p.Bar(control)) b->setToolTip(hint);
}

}  // namespace

void ApplyResultView(TfrmMain& m, const TResultView& v,
                     const std::function<void(const QString&, const QString&)>& projectEdit) {
  TIndicatorPanels* p = m.Indicators();
  if (v.Cleared) m.ClearToolEdt();
  for (auto it = v.Edits.constBegin(); it != v.Edits.constEnd(); ++it) {
    if (QLineEdit* e = m.ResultField(it.key())) e->setText(it.value());
    else if (projectEdit) projectEdit(it.key(), it.value());
  }
  if (v.AreaCaption)
    if (QFrame* panel = m.findChild<QFrame*>(QStringLiteral("pnlAn")))
      if (QLabel* l = panel->findChild<QLabel*>()) {
        QString html = v.AreaCaption->toHtmlEscaped();
        html.replace(QStringLiteral("[SUB]"), QStringLiteral("<sub>")).replace(QStringLiteral("[/SUB]"), QStringLiteral("</sub>"));
        l->setText(html);
      }
  if (!p) return;
  for (auto it = v.Hints.constBegin(); it != v.Hints.constEnd(); ++it) SetHint(m, *p, it.key(), it.value());
  if (v.PrefixZulQp) p->PrefixZulQp = *v.PrefixZulQp;
  if (v.ZulQpGrund) p->ZulQpGrund = *v.ZulQpGrund;
  // Where no demand is calculated (a consumption certificate, the element procedures) the bars
  // look as before any calculation: "qp = 0,0 kWh/(m²a)" would read as a calculated demand.
  if (v.NoDemand) p->SetCalculated(false);
  else if (v.Indicators.contains(QStringLiteral("toolQp"))) p->SetCalculated(true);
  for (auto it = v.Indicators.constBegin(); it != v.Indicators.constEnd(); ++it) SetIndicator(*p, it.key(), it.value());
  if (v.MeanU) p->FMeanUValues = *v.MeanU;
  if (v.MaxU) p->FMaxUValues = *v.MaxU;
  if (v.ApplyMeanU) p->ApplyMeanUValues();
  if (v.InactiveMeanU) p->InactiveMeanUValues();
  if (v.iSFPEH) p->FiSFPEH = *v.iSFPEH;
  if (v.iSFPEE) p->FiSFPEE = *v.iSFPEE;
  if (v.iSFPColors) {
    p->FiSFPEColors = *v.iSFPColors;
    p->SetiSFPEColors();
  }
  for (int k = 0; k < 2; ++k) {
    const TSonderView& s = v.Sonder[k];
    if (s.Label) p->SetSonderLabel(k, *s.Label);
    if (s.Hint) p->SetSonderHint(k, *s.Hint);
    if (s.Status) p->SetSonderStatus(k, static_cast<TSonderStatus>(*s.Status));
  }
  for (const auto& [mode, text] : v.Messages) MOut(mode, text);
}

void ApplyLiveResults(TfrmMain& m, const TLiveResultsOutput& live) {
  if (!live.Changed) return;
  if (QLabel* picture = m.LiveChartPicture()) {
    if (live.ChartShown) picture->setPixmap(QPixmap::fromImage(live.ChartImage));
    else picture->clear();  // the white picture
  }
  if (QTextEdit* table = m.LiveTable()) {
    if (live.TableShown) table->setHtml(live.TableHtml);
    else table->clear();
    table->moveCursor(QTextCursor::Start);
  }
}
