/*
 * Builds the result indicator panels inside a flow panel and repaints them whenever a stored
 * result changes. The constructor creates the widgets once and draws a first state. After that a
 * setter compares, stores the value and calls Show… methods, which pass the stored fields to the
 * window-free functions of IndicatorLogic and copy the returned struct onto the widgets. The bars
 * share ApplyBar, the coloured cells share Paint. The flag calculated_ decides whether the Qp, Ht'
 * and reference Ht' bars show numbers or "--". A few fields are assigned directly and appear only
 * with the next draw call.
 */
#include "app/indicators/IndicatorPanels.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "app/FlowPanel.h"
#include "app/indicators/ScaleBar.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace ic = indicator_colors;

namespace {

// Design pixels must pass through here exactly once. MakeCell receives numbers that are already
// scaled, while SetLabelAt and the marker positions of the logic structs are still design pixels.
// Font metrics and widget widths are screen pixels and must not be scaled again.
int S(int v) { return ScaleDPI(v); }

// The system colours are read from the application palette at each call instead of being kept, so
// a changed palette takes effect with the next Paint.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor InactiveCaptionText() { return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }

// A child widget does not fill its background from the palette by itself, so without
// setAutoFillBackground the cell colour would stay invisible. The Window role set here is also
// what PanelColor reads back.
void Paint(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QColor ToneColor(TLabelTone t) {
  switch (t) {
    case TLabelTone::Green:
      return ic::kGreenText;
    case TLabelTone::DarkRed:
      return ic::kDarkRedText;
    default:
      return ic::kBlackText;
  }
}

// Neutral falls into the default branch and takes the button colour, so a cell without a verdict
// looks the same as an inactive one.
QColor CellColor(TCellState s) {
  switch (s) {
    case TCellState::Green:
      return ic::kGreenCell;
    case TCellState::Red:
      return ic::kRedCell;
    default:
      return ButtonFace();
  }
}

// The order must match the cell columns AW, Fe, Vof, OLi. Eight cells share these four texts
// through i % 4, so cell 6 (second row, third column) gets entry 2. The texts contain umlauts and
// are read with fromUtf8.
const char* kMeanUNames[4] = {"Nachweis mittlerer U-Wert opake Außenbauteile",
                              "Nachweis mittlerer U-Wert transparente Außenbauteile",
                              "Nachweis mittlerer U-Wert Vorhangfassaden",
                              "Nachweis mittlerer U-Wert Oberlichter, Lichtbänder"};

}  // namespace

QColor PanelColor(const QWidget* w) { return w->palette().color(QPalette::Window); }

// The flow panel is the QObject parent, so this object is deleted together with it. The tags count
// up from 1 in the order of the AddPanel calls, which gives the Qp panel 1 and the iSFP panel 10;
// inserting a panel shifts the numbers of all that follow.
TIndicatorPanels::TIndicatorPanels(TFlowPanel* pnlGEG) : QObject(pnlGEG), flow_(pnlGEG) {
  int tag = 1;
  qp_ = MakeBarPanel(QStringLiteral("pnlQp"), QStringLiteral("spez. Primärenergiebedarf"), QStringLiteral("lblZulQp"),
                     QStringLiteral("pbVorhQp"), QStringLiteral("zulQpSlider"), QStringLiteral("lblQpScale"));
  flow_->AddPanel(qp_.panel, tag++);
  ht_ = MakeBarPanel(QStringLiteral("pnlHt"), QStringLiteral("spez. Transmissionswärmeverlust"),
                     QStringLiteral("lblZulHt"), QStringLiteral("pbVorhHt"), QStringLiteral("zulHtSlider"),
                     QStringLiteral("lblHtScale"));
  flow_->AddPanel(ht_.panel, tag++);

  auto* meanU = new QFrame;
  meanU->setObjectName(QStringLiteral("pnlMeanU"));
  meanU->setToolTip(QStringLiteral("Nachweis mittl. U-Werte (NWG)"));
  meanU->setFixedSize(S(214), S(54));
  const char* cellNames[4] = {"AW", "Fe", "Vof", "OLi"};
  // Two rows, one per temperature group, each with a heading cell and four value cells. The value
  // cells are stored row by row as g * 4 + c, so the second row's "Fe" is index 5.
  // ApplyMeanUValues reads its value arrays with the same index.
  for (int g = 0; g < 2; ++g) {
    const int y = S(3 + g * 25);
    meanUGroups_[g] = MakeCell(meanU, QStringLiteral("pnlU%1").arg(g + 1), g == 0 ? QStringLiteral(">=19°C") : QStringLiteral("<19°C"),
                               QString(), S(3), y, S(58), S(22));
    for (int c = 0; c < 4; ++c)
      meanUCells_[g * 4 + c] = MakeCell(meanU, QStringLiteral("pnlU%1%2").arg(g + 1).arg(QString::fromLatin1(cellNames[c])),
                                        QString::fromLatin1(cellNames[c]), QString::fromUtf8(kMeanUNames[c]),
                                        S(64 + c * 37), y, S(36), S(22));
  }
  flow_->AddPanel(meanU, tag++);

  auto* sonder = new QFrame;
  sonder->setObjectName(QStringLiteral("pnlSondernachweise"));
  sonder->setToolTip(QStringLiteral("Sondernachweise"));
  sonder->setFixedSize(S(214), S(54));
  for (int i = 0; i < 2; ++i) {
    // MakeCell returns a QFrame pointer, but the object is a QLabel. The static_cast<QLabel*>
    // calls on sonder_ and behCells_ elsewhere rely on this.
    sonder_[i] = MakeCell(sonder, QStringLiteral("pnlSonder%1").arg(i + 1), QStringLiteral("(kein Sondernachweis)"),
                          QString(), S(3), S(3 + i * 25), S(208), S(22));
    // A click runs the special-proof command of the active project window.
    sonder_[i]->setCursor(Qt::PointingHandCursor);
  }
  flow_->AddPanel(sonder, tag++);

  refHt_ = MakeBarPanel(QStringLiteral("pnlRefHt"), QStringLiteral("spez. Transmissionswärmeverlust Referenzgebäude"),
                        QStringLiteral("lblRefHt"), QStringLiteral("pbvorhHt2"), QStringLiteral("RefHtSlider"),
                        QStringLiteral("lblRefHtScale"));
  flow_->AddPanel(refHt_.panel, tag++);

  pnlEEWG_ = new QFrame;
  pnlEEWG_->setObjectName(QStringLiteral("pnlEEWG"));
  pnlEEWG_->setToolTip(QStringLiteral("Nachweis regenerative Energie nach GEG/EEWärmeG"));
  pnlEEWG_->setFixedSize(S(214), S(54));
  lblEEWG_ = new QLabel(QStringLiteral("Nachweis erneuerbare Energie"), pnlEEWG_);
  lblEEWG_->setObjectName(QStringLiteral("lblEEWG"));
  lblEEWG_->setGeometry(S(8), S(4), S(200), S(16));
  pbEEWG_ = new TScaleBarWidget(pnlEEWG_);
  pbEEWG_->setObjectName(QStringLiteral("pbEEWG"));
  pbEEWG_->setGeometry(S(8), S(24), S(200), S(16));
  // The arguments are maximum, position and overload start, the same order ApplyBar uses. These
  // values equal the defaults of TEEIndicator.
  pbEEWG_->SetRange(200, 0, 100);
  flow_->AddPanel(pnlEEWG_, tag++);

  gwp_ = MakeBarPanel(QStringLiteral("pnlGWPKFN"), QStringLiteral("Nachweis GWP nach QNG"), QStringLiteral("lblGWPKFN"),
                      QStringLiteral("pbGWPKFN"), QStringLiteral("GWPKFNSlider"), QStringLiteral("lblGWPScale"));
  flow_->AddPanel(gwp_.panel, tag++);
  qpne_ = MakeBarPanel(QStringLiteral("pnlQpneKFN"), QStringLiteral("Nachweis Qp,ne nach QNG"),
                       QStringLiteral("lblQpneKFN"), QStringLiteral("pbQpneKFN"), QStringLiteral("QpneKFNSlider"),
                       QStringLiteral("lblQpneScale"));
  flow_->AddPanel(qpne_.panel, tag++);

  auto* beg = new QFrame;
  beg->setObjectName(QStringLiteral("pnlBEG"));
  beg->setToolTip(QStringLiteral("Nachweis Effizienzgebäude nach BEG"));
  beg->setFixedSize(S(224), S(76));
  // The array order is the contract with TFundingLevels: Cells[i] and Captions[i] are written to
  // behCells_[i]. Left edges and widths leave one pixel between neighbours, for example 5 + 36 =
  // 41 and the next cell starts at 42.
  struct Cell {
    const char* name;
    const char* caption;
    int left, width;
    const char* hint;
  } cells[6] = {
      {"pnlEH40", "EH 40", 5, 36, "Effizienzhaus 40:\r\nUnterschreitung qp um 60%\r\nUnterschreitung Ht' um 45%\r\n(gegenüber Referenzgebäude)"},
      {"pnlEH55", "EH 55", 42, 36, "Effizienzhaus 55:\r\nUnterschreitung qp um 45%\r\nUnterschreitung Ht' um 30%\r\n(gegenüber Referenzgebäude)"},
      {"pnlEH70", "EH 70", 79, 36, "Effizienzhaus 70:\r\nUnterschreitung qp um 30%\r\nUnterschreitung Ht' um 15%\r\n(gegenüber Referenzgebäude)"},
      {"pnlEH85", "EH 85", 116, 36, "Effizienzhaus 85:\r\nUnterschreitung qp um 15%\r\nUnterschreitung Ht' um 0%\r\n(gegenüber Referenzgebäude)"},
      {"pnlEH160", "EH 160", 153, 38, "Effizienzhaus 160:\r\nmax.qp = 160% Referenzgebäude"},
      {"pnlEE", "EE", 192, 28, "Nachweis EE-Klasse\r\n(Anteil erneuerbare Energie ausreichend\r\nund WRG vorhanden?)"}};
  for (int i = 0; i < 6; ++i) {
    behCells_[i] = MakeCell(beg, QString::fromLatin1(cells[i].name), QString::fromUtf8(cells[i].caption),
                            QString::fromUtf8(cells[i].hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                            S(cells[i].left), S(26), S(cells[i].width), S(22));
    behCells_[i]->setCursor(Qt::PointingHandCursor);
  }
  lblEHHt_ = new QLabel(beg);
  lblEHHt_->setObjectName(QStringLiteral("lblEHHt"));
  ehHtSlider_ = new TMarkerWidget(true, beg);
  ehHtSlider_->setObjectName(QStringLiteral("EHHtSlider"));
  lblEHQp_ = new QLabel(beg);
  lblEHQp_->setObjectName(QStringLiteral("lblEHQp"));
  ehQpSlider_ = new TMarkerWidget(false, beg);
  ehQpSlider_->setObjectName(QStringLiteral("EHQpSlider"));
  flow_->AddPanel(beg, tag++);

  auto* isfp = new QFrame;
  isfp->setObjectName(QStringLiteral("pnliSFP"));
  isfp->setToolTip(QStringLiteral("Effizienzklassen iSFP"));
  isfp->setFixedSize(S(224), S(54));
  // The table is in layout order, two entries per column, while colourIndex is the slot in
  // FiSFPEColors. The two orders differ, so a moved entry must keep its colourIndex.
  struct ICell {
    const char* caption;
    const char* hint;
    int colourIndex;  // position in FiSFPEColors
  } icells[10] = {{"WA", "Effizienz Wände", 0},
                  {"HZG", "Effizienz Heizung", 4},
                  {"FE", "Effizienz Fenster", 1},
                  {"TWW", "Effizienz Warmwassererzeugung", 5},
                  {"DA", "Effizienz Dachbauteile", 2},
                  {"WLA", "Effizienz Lüftungsanlage", 6},
                  {"BO", "Effizienz Bauteile des unteren Gebäudeabschlusses", 3},
                  {"WV", "Effizienz Wärmeverteilung", 7},
                  {"Luftd", "Effizienz Luftdichtheit", 8},
                  {"WB", "Effizienz Wärmebrücken", 9}};
  for (int i = 0; i < 10; ++i) {
    const QString cap = QString::fromLatin1(icells[i].caption);
    // i / 2 is the column and i % 2 the row. "TWW" is i = 3, so it sits at x = 3 + 33 = 36 and y =
    // 3 + 25 = 28, yet is stored in slot 5.
    isfpCells_[icells[i].colourIndex] = MakeCell(isfp, QStringLiteral("pnliSFP") + cap, cap, QString::fromUtf8(icells[i].hint),
                                                 S(3 + (i / 2) * 33), S(3 + (i % 2) * 25), S(32), S(22));
  }
  auto* ee = MakeCell(isfp, QStringLiteral("pnliSFPEE"), QString(), QStringLiteral("Einhaltung Effizienzhaus 55 EE"),
                      S(170), S(3), S(51), S(47));
  // Slot 10 follows the ten class cells, which is why SetiSFPEColors loops over eleven entries.
  // The two labels are children of this cell and lie on top of its coloured background.
  isfpCells_[10] = ee;
  lbliSFPEH_ = new QLabel(ee);
  lbliSFPEH_->setObjectName(QStringLiteral("lbliSFPEH"));
  lbliSFPEH_->setGeometry(S(2), S(4), S(47), S(18));
  lbliSFPEE_ = new QLabel(ee);
  lbliSFPEE_->setObjectName(QStringLiteral("lbliSFPEE"));
  lbliSFPEE_->setGeometry(S(2), S(24), S(47), S(18));
  flow_->AddPanel(isfp, tag++);

  // The first draw has to come after all panels exist, because ShowFundingLevels touches the
  // efficiency-house cells, both special-proof cells and the two markers without checking for
  // null.
  ShowQpIndicator();
  ShowHtIndicator();
  ShowRefHtIndicator();
  ShowEEIndicator();
  ShowGWPIndicator();
  ShowQpneIndicator();
  ShowFundingLevels();
  // Until a special proof is set, the panels keep their designed look.
  for (QFrame* p : sonder_) static_cast<QLabel*>(p)->setText(QStringLiteral("(kein Sondernachweis)"));
  ResetMeanUValues();
}

// Creates one bar panel and returns the pointers to its parts by value. The limit label gets no
// geometry here and scale labels 1 to 5 stay empty; ApplyBar supplies both, so a new bar panel
// needs one ApplyBar before it is complete.
TIndicatorPanels::TBarPanel TIndicatorPanels::MakeBarPanel(const QString& name, const QString& hint,
                                                           const QString& limitName, const QString& barName,
                                                           const QString& markerName, const QString& scalePrefix) {
  TBarPanel p;
  p.panel = new QFrame;
  p.panel->setObjectName(name);
  p.panel->setToolTip(hint);
  // Wide enough for the last scale number ("|100", "|0,50"), which begins at the bar's end.
  p.panel->setFixedSize(S(240), S(66));
  p.limit = new QLabel(p.panel);
  p.limit->setObjectName(limitName);
  p.marker = new TMarkerWidget(true, p.panel);
  p.marker->setObjectName(markerName);
  // The marker ends at 18 + 11 = 29, just above the bar at 30. ApplyBar later changes its x alone
  // and keeps this y.
  p.marker->setGeometry(0, S(18), S(16), S(11));
  p.bar = new TScaleBarWidget(p.panel);
  p.bar->setObjectName(barName);
  p.bar->setGeometry(S(8), S(30), S(192), S(16));
  for (int i = 0; i < 6; ++i) {
    p.scale[i] = new QLabel(i == 0 ? QStringLiteral("|0") : QString(), p.panel);
    p.scale[i]->setObjectName(scalePrefix + QString::number(i));
    // Multiplying before dividing keeps rounding from adding up: i = 1 gives 8 + 38 = 46, and i =
    // 5 gives 8 + 192 = 200, exactly the end of the bar. That last label then ends at 238 of the
    // 240 pixels.
    p.scale[i]->setGeometry(S(8 + i * 192 / 5), S(47), S(38), S(15));
  }
  return p;
}

// Creates a centred, framed label in neutral colours. Position and size are screen pixels, scaled
// by the caller.
QFrame* TIndicatorPanels::MakeCell(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                                   int x, int y, int w, int h) {
  auto* cell = new QLabel(caption, parent);
  cell->setObjectName(name);
  cell->setToolTip(hint);
  cell->setAlignment(Qt::AlignCenter);
  cell->setFrameShape(QFrame::Box);
  cell->setGeometry(x, y, w, h);
  // The cells keep their designed widths: a caption wider than its cell ("EH 160" in 38 pixels
  // read "H 16(") is set in a smaller font until it fits.
  QFont font = cell->font();
  // The usable width is the cell less the frame on both sides and two spare pixels.
  const int room = w - 2 * cell->frameWidth() - 2;
  // The font shrinks in half-point steps and stops at about 6 points even if the caption is still
  // too wide, so the loop always ends. A font sized in pixels reports -1 points and is left alone.
  // Only the caption passed in is measured; text set later keeps the font found here.
  while (!caption.isEmpty() && QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    cell->setFont(font);
  }
  Paint(cell, ButtonFace(), WindowText());
  return cell;
}

// Here x and y are design pixels: x is the left edge of the text if leftAligned, otherwise its
// right edge. The label must already hold its final text, because the position is worked out from
// the text's width.
void TIndicatorPanels::SetLabelAt(QLabel* label, int x, bool leftAligned, int y) {
  const int width = S(190);
  // The label begins at the marker (or ends there) as long as its whole text fits into the panel;
  // otherwise it moves in: a cut "zul. Ht' = 0,310" read as the building's own value.
  const int text = label->fontMetrics().horizontalAdvance(label->text()) + 2;
  // Taking at least the text width as room keeps the upper bound of the clamp, room - text, from
  // going negative; std::clamp requires the lower bound not to exceed the upper one.
  const int room = label->parentWidget() ? std::max(label->parentWidget()->width(), text) : width;
  // At 96 dpi in a 240 pixel panel, a text 80 wide that should begin at 200 is moved to 240 - 80 =
  // 160. A right-aligned text at 200 begins at 200 - 80 = 120 and needs no correction.
  const int left = std::clamp(leftAligned ? S(x) : S(x) - text, 0, room - text);
  // The alignment is left in both cases, since a right-aligned text already had its width
  // subtracted from the left edge. Aligning it right as well would push it away from the marker in
  // a wider label.
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(left, S(y), std::max(text, std::min(width, room - left)), S(15));
}

void TIndicatorPanels::ApplyBar(TBarPanel& p, const TBarIndicator& ind) {
  // ScaleLabels holds labels 1 to 5 at index 0 to 4, hence the offset; scale[0] keeps its fixed
  // "|0".
  for (int i = 0; i < 5; ++i) p.scale[i + 1]->setText(ind.Scale.ScaleLabels[i]);
  p.bar->SetRange(ind.Scale.BarMax, ind.Scale.BarPos, ind.Scale.BarOverload);
  p.bar->SetOverloadShown(ind.Overload);
  p.bar->SetNeutral(!ind.Verdict);
  p.bar->SetText(ind.BarText);
  p.marker->setVisible(ind.Scale.MarkerVisible);
  p.marker->move(S(ind.Scale.MarkerLeft), p.marker->y());
  p.limit->setText(ind.Scale.LimitText);
  p.limit->setToolTip(ind.ToolTip);
  // Must follow the setText above, because SetLabelAt measures the label's current text.
  SetLabelAt(p.limit, ind.Scale.LimitX, ind.Scale.LimitLeftAligned, 2);
  QPalette pal = p.limit->palette();
  pal.setColor(QPalette::WindowText, ToneColor(ind.Tone));
  p.limit->setPalette(pal);
}

namespace {
// The bar of a panel with nothing calculated yet: an empty bar and "--" for the value.
TBarIndicator Uncalculated(TBarIndicator ind, const QString& label) {
  // ind is a copy, so the caller's result stays as it was. Scale labels, BarMax, label position
  // and tooltip are kept, which leaves the empty bar with a normal scale.
  ind.BarText = QStringLiteral("--");
  ind.Scale.BarPos = 0;
  ind.Overload = false;
  ind.Verdict = false;
  ind.Scale.MarkerVisible = false;
  ind.Scale.LimitText = label;
  ind.Tone = TLabelTone::Black;
  return ind;
}
}  // namespace

// The indicator is computed even before a calculation, because Uncalculated still needs its scale.
// PrefixZulQp and ZulQpGrund are read at this moment; assigning them does not redraw anything by
// itself.
void TIndicatorPanels::ShowQpIndicator() {
  const TBarIndicator ind = QpIndicator(FtoolQp, FtoolZulQp, FtoolEnEV, FtoolKfW, PrefixZulQp, ZulQpGrund);
  ApplyBar(qp_, calculated_ ? ind : Uncalculated(ind, QStringLiteral("qp = -- kWh/(m²a)")));
}
void TIndicatorPanels::ShowHtIndicator() {
  const TBarIndicator ind = HtIndicator(FtoolHt, FtoolZulHt, FtoolEnEV, FtoolKfW);
  ApplyBar(ht_, calculated_ ? ind : Uncalculated(ind, QStringLiteral("Ht' = -- W/(m²K)")));
}
void TIndicatorPanels::ShowRefHtIndicator() {
  const TBarIndicator ind = RefHtIndicator(FtoolHt, FtoolRefHt, FtoolEnEV, FtoolKfW);
  ApplyBar(refHt_, calculated_ ? ind : Uncalculated(ind, QStringLiteral("Ref. Ht' = -- W/(m²K)")));
}

// These are the three bars that depend on calculated_. The GWP and Qp,ne bars ignore the flag and
// show their stored values at any time.
void TIndicatorPanels::ShowBarIndicators() {
  ShowQpIndicator();
  ShowHtIndicator();
  ShowRefHtIndicator();
}

void TIndicatorPanels::SetCalculated(bool on) {
  if (calculated_ == on) return;
  calculated_ = on;
  ShowBarIndicators();
}
void TIndicatorPanels::ShowGWPIndicator() {
  ApplyBar(gwp_, GWPIndicator(FtoolGWPKFN, FtoolZulGWPKFN, FtoolEnEV, FtoolKfW));
}
void TIndicatorPanels::ShowQpneIndicator() {
  ApplyBar(qpne_, QpneIndicator(FtoolQpneKFN, FtoolZulQpneKFN, FtoolEnEV, FtoolKfW));
}

void TIndicatorPanels::ShowEEIndicator() {
  const TEEIndicator r = EEIndicator(FtoolEEWG, FtoolEE_Deckung, FtoolEE_Pausch, FtoolEEPflicht);
  pbEEWG_->SetRange(r.BarMax, r.BarPos, r.BarOverload);
  // A red base needs something to judge: a value other than 0 or a required proof. With value 0
  // and no requirement the bar is not red although Met is false.
  pbEEWG_->SetRedBase((FtoolEEWG != 0 || FtoolEEPflicht) && !r.Met);
  pbEEWG_->SetText(r.BarText);
  lblEEWG_->setText(r.LabelText);
}

// Collects the stored results, lets FundingLevels judge them and paints the efficiency-house
// cells, the special-proof cells and the two markers. Only the status of the first special proof
// goes into the judgement, but its outcome can fill both special-proof cells.
void TIndicatorPanels::ShowFundingLevels() {
  TFundingInput in;
  in.Qp = FtoolQp;
  in.ZulQp = FtoolZulQp;
  in.Ht = FtoolHt;
  in.RefHt = FtoolRefHt;
  in.EEWG = FtoolEEWG;
  in.KfW = FtoolKfW;
  in.EE_WRG = FtoolEE_WRG;
  in.KfWNWGStatus = FtoolKfWNWGStatus;
  in.Sonder1 = FSonderStatus[0];
  const TFundingLevels r = FundingLevels(in);
  if (!r.Active) {
    for (QFrame* c : behCells_) Paint(c, ButtonFace(), WindowText());
    for (int i = 0; i < 2; ++i) {
      // A verdict of a special proof stays: its setters redraw only on a change.
      if (FSonderStatus[i] == sostOK || FSonderStatus[i] == sostNotOK) {
        static_cast<QLabel*>(sonder_[i])->setText(FSonderLabel[i]);
        sonder_[i]->setToolTip(FSonderHint[i]);
        // This cannot recurse: PaintSonder calls back into ShowFundingLevels for sostKfW alone,
        // and the condition above admits just sostOK and sostNotOK.
        PaintSonder(i);
        continue;
      }
      Paint(sonder_[i], ButtonFace(), InactiveCaptionText());
      // The texts go straight to the widget and leave FSonderLabel and FSonderHint untouched, so
      // these still hold what the setters stored.
      static_cast<QLabel*>(sonder_[i])->setText(QStringLiteral("kein Sondernachweis"));
      sonder_[i]->setToolTip(QStringLiteral("kein Sondernachweis"));
    }
  } else {
    for (int i = 0; i < 6; ++i) {
      Paint(behCells_[i], CellColor(r.Cells[i]), WindowText());
      static_cast<QLabel*>(behCells_[i])->setText(r.Captions[i]);
    }
    // Without SonderFilled the special-proof cells and the mean U-value cells keep their present
    // look. The same holds for the U-value cells when MeanU is MeanUNone.
    if (r.SonderFilled) {
      for (int i = 0; i < 2; ++i) {
        static_cast<QLabel*>(sonder_[i])->setText(r.SonderCaption[i]);
        Paint(sonder_[i], r.SonderGreen[i] ? ic::kGreenCell : ic::kRedCell, WindowText());
      }
      if (r.MeanU == TFundingLevels::MeanUReset) ResetMeanUValues();
      if (r.MeanU == TFundingLevels::MeanUApply) ApplyMeanUValues();
    }
  }
  lblEHQp_->setText(r.QpLabel);
  lblEHHt_->setText(r.HtLabel);
  // From top to bottom the panel holds the Ht' label at 0, its marker at 14, the cells from 26 to
  // 48, the Qp marker at 49 and the Qp label at 60. The default marker position 400 lies outside
  // the 224 pixel panel, so an unset marker is not seen.
  ehHtSlider_->setGeometry(S(r.HtMarker), S(14), S(16), S(11));
  ehQpSlider_->setGeometry(S(r.QpMarker), S(49), S(16), S(11));
  // The label stands beside its 16 pixel marker. For a marker at 100, a left-aligned label begins
  // at 114 and a right-aligned one ends at 102. The text must be set before this, as in ApplyBar.
  SetLabelAt(lblEHHt_, r.HtMarker + (r.HtLabelLeft ? 14 : 2), r.HtLabelLeft, 0);
  SetLabelAt(lblEHQp_, r.QpMarker + (r.QpLabelLeft ? 14 : 2), r.QpLabelLeft, 60);
}

// Colours the cell by its stored status and leaves its text alone, except for sostKfW, where
// ShowFundingLevels decides text and colour together. sostNone and sostINactive share the grey
// default.
void TIndicatorPanels::PaintSonder(int i) {
  switch (FSonderStatus[i]) {
    case sostNotOK:
      Paint(sonder_[i], ic::kRedCell, WindowText());
      break;
    case sostOK:
      Paint(sonder_[i], ic::kGreenCell, WindowText());
      break;
    case sostKfW:
      ShowFundingLevels();
      break;
    default:
      Paint(sonder_[i], ButtonFace(), InactiveCaptionText());
  }
}

// An equal value returns early, so repeated calls cost no repaint. The new value is stored before
// the redraw calls, which read the field. Those calls are joined by the comma operator into one
// statement and run from left to right.
#define KALORAD_SETTER(Name, Type, ...)            \
  void TIndicatorPanels::Set##Name(Type v) {        \
    if (F##Name == v) return;                       \
    F##Name = v;                                    \
    __VA_ARGS__;                                    \
  }

// The arguments after the type are the redraw calls. SettoolHt, for example, refreshes the Ht'
// bar, the reference bar and the funding levels, because all three read FtoolHt. An indicator that
// starts to read another field needs its call added to that field's line.
KALORAD_SETTER(toolQp, float, ShowQpIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolZulQp, float, ShowQpIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolHt, float, ShowHtIndicator(), ShowRefHtIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolZulHt, float, ShowHtIndicator())
KALORAD_SETTER(toolRefHt, float, ShowRefHtIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolEEWG, float, ShowEEIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolEE_Deckung, float, ShowEEIndicator())
KALORAD_SETTER(toolEE_Pausch, bool, ShowEEIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolEEPflicht, bool, ShowEEIndicator())
KALORAD_SETTER(toolEE_WRG, bool, ShowFundingLevels())
KALORAD_SETTER(toolEnEV, bool, ShowQpIndicator(), ShowHtIndicator())
KALORAD_SETTER(toolKfW, bool, ShowRefHtIndicator(), ShowFundingLevels())
KALORAD_SETTER(toolKfWNWGStatus, int, ShowFundingLevels())
KALORAD_SETTER(toolGWPKFN, float, ShowGWPIndicator())
KALORAD_SETTER(toolZulGWPKFN, float, ShowGWPIndicator())
KALORAD_SETTER(toolQpneKFN, float, ShowQpneIndicator())
KALORAD_SETTER(toolZulQpneKFN, float, ShowQpneIndicator())
#undef KALORAD_SETTER

void TIndicatorPanels::SetSonderLabel(int index, const QString& text) {
  // Indexes other than 0 and 1 are ignored silently, as in the other two special-proof setters.
  if (index < 0 || index > 1 || FSonderLabel[index] == text) return;
  FSonderLabel[index] = text;
  static_cast<QLabel*>(sonder_[index])->setText(text);
}

void TIndicatorPanels::SetSonderHint(int index, const QString& text) {
  if (index < 0 || index > 1 || FSonderHint[index] == text) return;
  FSonderHint[index] = text;
  sonder_[index]->setToolTip(text);
}

void TIndicatorPanels::SetSonderStatus(int index, TSonderStatus status) {
  if (index < 0 || index > 1 || FSonderStatus[index] == status) return;
  // Must be stored before PaintSonder, which reads the status from the field and not from a
  // parameter.
  FSonderStatus[index] = status;
  // Only sostNone brings its own texts. For sostOK and sostNotOK the caller supplies label and
  // hint through the setters.
  if (status == sostNone) {
    SetSonderLabel(index, QStringLiteral("kein Sondernachweis"));
    SetSonderHint(index, QStringLiteral("kein Sondernachweis"));
  }
  PaintSonder(index);
}

// Greys out the whole panel and puts back the plain tooltips. The stored U-values are not changed,
// so a later ApplyMeanUValues can show them again.
void TIndicatorPanels::InactiveMeanUValues() {
  for (QFrame* g : meanUGroups_) Paint(g, ButtonFace(), InactiveCaptionText());
  for (int i = 0; i < 8; ++i) {
    Paint(meanUCells_[i], ButtonFace(), InactiveCaptionText());
    meanUCells_[i]->setToolTip(QString::fromUtf8(kMeanUNames[i % 4]));
  }
}

// Differs from InactiveMeanUValues in the text colour alone: black marks a panel in use that has
// no verdict yet.
void TIndicatorPanels::ResetMeanUValues() {
  for (QFrame* g : meanUGroups_) Paint(g, ButtonFace(), ic::kBlackText);
  for (int i = 0; i < 8; ++i) {
    Paint(meanUCells_[i], ButtonFace(), ic::kBlackText);
    meanUCells_[i]->setToolTip(QString::fromUtf8(kMeanUNames[i % 4]));
  }
}

void TIndicatorPanels::ApplyMeanUValues() {
  // Clears old verdicts first, because the loop paints just the cells with a mean U-value above
  // the tolerance. Without this a cell whose value went back to 0 would stay green or red.
  ResetMeanUValues();
  for (int i = 0; i < 8; ++i) {
    const double present = FMeanUValues[i], permitted = FMaxUValues[i];
    if (present > kLimitTolerance)
      Paint(meanUCells_[i], present <= permitted + kLimitTolerance ? ic::kGreenCell : ic::kRedCell, ic::kBlackText);
    // Every cell gets the values in its tooltip, also one left neutral. On the verdict itself:
    // with a permitted 0.28, a present 0.280005 is still green and 0.2801 is red.
    meanUCells_[i]->setToolTip(QString::fromUtf8(kMeanUNames[i % 4]) + QStringLiteral("\n") +
                               Format(QStringLiteral("vorhandener mittlerer U-Wert %.2f\n"), {present}) +
                               Format(QStringLiteral("zulässiger mittlerer U-Wert %.2f"), {permitted}) +
                               // In a law proof the mean U-values are the law's own requirement.
                               (FtoolKfW ? QStringLiteral("\n(Der Grenzwert gilt nur für den besseren KfW-Nachweis.)") : QString()));
  }
}

// Has to be called after FiSFPEColors, FiSFPEH or FiSFPEE were assigned, since these fields have
// no redrawing setter.
void TIndicatorPanels::SetiSFPEColors() {
  for (int i = 0; i < 11; ++i) {
    const QColor c = ISFPClassColor(FiSFPEColors[i], ButtonFace());
    // An index of 10 or more yields an invalid colour, and the cell then keeps the colour it had.
    if (c.isValid()) Paint(isfpCells_[i], c, WindowText());
  }
  lbliSFPEH_->setText(FiSFPEH);
  lbliSFPEE_->setText(FiSFPEE);
}

// The lookups search below flow_ by object name, so the names given in the constructor are the
// keys and must not change unnoticed. A QLabel is also a QFrame, which lets Panel find single
// cells such as "pnlEH40". An unknown name gives nullptr.
QFrame* TIndicatorPanels::Panel(const QString& name) const {
  if (QFrame* f = flow_->findChild<QFrame*>(name)) return f;
  return nullptr;
}
QLabel* TIndicatorPanels::Label(const QString& name) const { return flow_->findChild<QLabel*>(name); }
TScaleBarWidget* TIndicatorPanels::Bar(const QString& name) const { return flow_->findChild<TScaleBarWidget*>(name); }
QWidget* TIndicatorPanels::Marker(const QString& name) const { return flow_->findChild<TMarkerWidget*>(name); }

void TIndicatorPanels::ResetResults() {
  // Going through the setters makes each changed value redraw its own indicators; values that are
  // already 0 cost nothing.
  for (void (TIndicatorPanels::*set)(float) :
       {&TIndicatorPanels::SettoolQp, &TIndicatorPanels::SettoolZulQp, &TIndicatorPanels::SettoolHt, &TIndicatorPanels::SettoolRefHt,
        &TIndicatorPanels::SettoolZulHt, &TIndicatorPanels::SettoolEEWG, &TIndicatorPanels::SettoolGWPKFN,
        &TIndicatorPanels::SettoolZulGWPKFN, &TIndicatorPanels::SettoolQpneKFN, &TIndicatorPanels::SettoolZulQpneKFN})
    (this->*set)(0);
  SettoolEE_Pausch(false);
  SettoolEEPflicht(false);
  SettoolEnEV(false);
  SettoolKfW(false);
  // Assigned directly, so the Qp bar does not show these two until SetCalculated at the end
  // redraws it.
  PrefixZulQp = QStringLiteral("zul.");
  ZulQpGrund.clear();
  SetSonderStatus(0, sostNone);
  SetSonderStatus(1, sostNone);
  // Comes after the setters and the status changes, because those can run ShowFundingLevels, which
  // may repaint the U-value cells.
  InactiveMeanUValues();
  FiSFPEColors = {};
  FiSFPEH.clear();
  FiSFPEE.clear();
  SetiSFPEColors();
  // Last, so that the three bars are redrawn once more from the fully reset fields and change to
  // "--". If nothing was calculated before, they show that already and the call returns at once.
  SetCalculated(false);
}
