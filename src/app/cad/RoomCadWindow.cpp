#include "app/cad/RoomCadWindow.h"

#include "cad/drawing/QufRulers.h"

#include "app/Main.h"
#include "app/cad/QufConfigDialog.h"
#include "app/cad/QufDialogs.h"
#include "app/cad/QufFenestrationDialog.h"
#include "app/widgets/FormPlacement.h"
#include "cad/drawing/QufPainter.h"
#include "fileio/ReadFile.h"
#include "fileio/SafeFile.h"
#include "memtable/MemTable.h"
#include "shared/AppFolders.h"
#include "shared/NumberFormat.h"
#include "shared/Paths.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int kCloseDistancePX = 8;
}

TQufCanvas::TQufCanvas(TRoomCadModel& model, QWidget* parent) : QWidget(parent), fModel(model) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(400, 300);
}

void TQufCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDrawing(painter, fModel.Drawing, size());
  const int s = fModel.Drawing.Config.ScalePX2MM;
  if (!fInProgress.empty()) {
    painter.setPen(QPen(ToQColor(fModel.Drawing.Config.PenColor), 1, Qt::DotLine));
    for (size_t i = 0; i + 1 < fInProgress.size(); ++i)
      painter.drawLine(MMToPixel(fInProgress[i], s), MMToPixel(fInProgress[i + 1], s));
    painter.drawLine(MMToPixel(fInProgress.back(), s), MMToPixel(fMoving, s));
  }
  const TBConfig& c = fModel.Drawing.Config;
  if (fLineDrawing || fLineDragIdx >= 0) {
    painter.setPen(QPen(ToQColor(c.PenColor), 1, Qt::DotLine));
    painter.drawLine(MMToPixel(fLineStart, s), MMToPixel(fMoving, s));
    for (const auto& [at, color] : {std::pair{fLineStart, c.ColorPPNormal}, {fMoving, c.ColorPPPopup}}) {
      const QPoint p = MMToPixel(at, s);
      painter.fillRect(QRect(p.x() - 3, p.y() - 3, 7, 7), ToQColor(color));
    }
  }
  if (fMovingPoly && !fPolyMov.empty()) {
    painter.setPen(QPen(ToQColor(c.PenColor), 1, Qt::DotLine));
    QPolygon outline;
    for (const TBMMPoint& p : fPolyMov) outline << MMToPixel(p, s);
    painter.drawPolygon(outline);
  }
}

int TQufCanvas::LineAt(QPoint pixel) const {
  if (!fModel.Drawing.HasRoom()) return -1;
  const int s = fModel.Drawing.Config.ScalePX2MM;
  const TQufPolygon& room = fModel.Drawing.Polygons.front();
  for (size_t i = 0; i < room.Lines.size(); ++i) {
    const TQufGLine& l = room.Lines[i];
    if (SingleLineHits(fModel.Drawing.Calc, MMToPixel(l.MMPoint1, s), MMToPixel(l.MMPoint2, s), pixel, false)) return int(i);
  }
  return -1;
}

int TQufCanvas::LineEndAt(QPoint pixel, int& lineIdx) const {
  lineIdx = fModel.Drawing.ActivatedLineIdx();
  if (lineIdx < 0) return 0;
  const int s = fModel.Drawing.Config.ScalePX2MM;
  const TQufLLine& l = fModel.Drawing.Lines[size_t(lineIdx)];
  for (int end : {1, 2}) {
    const QPoint d = MMToPixel(end == 1 ? l.MMPoint1 : l.MMPoint2, s) - pixel;
    if (std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3) return end;
  }
  return 0;
}

bool TQufCanvas::NearEdge(QPoint p) const { return p.x() < 4 || p.y() < 4 || width() - p.x() < 4 || height() - p.y() < 4; }

void TQufCanvas::LineEndMenu(int lineIdx, int end, QPoint global) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Punkt positionieren"), this, [this, lineIdx, end] { SetLineEndByDialog(lineIdx, end); });
  menu.addAction(QStringLiteral("Linie hinzufügen"), this, [this, lineIdx, end] { AddLineByDialog(lineIdx, end); });
  const TQufLLine& l = fModel.Drawing.Lines[size_t(lineIdx)];
  const QPoint at = MMToPixel(end == 1 ? l.MMPoint1 : l.MMPoint2, fModel.Drawing.Config.ScalePX2MM);
  QAction* join = menu.addAction(QStringLiteral("Zum Polygon verbinden"), this, [this, lineIdx, end] { JoinLines(lineIdx, end); });
  join->setEnabled(fModel.Drawing.SingleLineChain({at.x(), at.y()}).size() > 2);
  menu.exec(global);
}

void TQufCanvas::SetLineEndByDialog(int lineIdx, int end) {
  if (lineIdx < 0 || lineIdx >= int(fModel.Drawing.Lines.size())) return;
  const int s = fModel.Drawing.Config.ScalePX2MM;
  const TQufLLine& l = fModel.Drawing.Lines[size_t(lineIdx)];
  const TBMMPoint at = end == 1 ? l.MMPoint1 : l.MMPoint2;
  TfrmQufSetPosition dlg(this, at.X, at.Y, s * width(), s * height());
  if (dlg.exec() != QDialog::Accepted) return;
  try {
    fModel.Drawing.SetSingleLineEnd(lineIdx, end, {dlg.m_MMX, dlg.m_MMY});
  } catch (const EQUFCADException& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), e.Message());
  }
  update();
}

void TQufCanvas::AddLineByDialog(int lineIdx, int end) {
  if (lineIdx < 0 || lineIdx >= int(fModel.Drawing.Lines.size())) return;
  const int s = fModel.Drawing.Config.ScalePX2MM;
  const TQufLLine& l = fModel.Drawing.Lines[size_t(lineIdx)];
  const TBMMPoint from = end == 1 ? l.MMPoint1 : l.MMPoint2;
  TfrmQufAddLine dlg(this, fModel.Drawing.Calc, GridRasterFor(s).iMM, from, s * width(), s * height());
  if (dlg.exec() != QDialog::Accepted) return;
  fModel.Drawing.AddSingleLineFrom(from, dlg.m_MMLen, dlg.m_Angle);
  update();
  if (OnDrawSingleLine) OnDrawSingleLine(lineIdx);
}

bool TQufCanvas::JoinLines(int lineIdx, int end) {
  if (lineIdx < 0 || lineIdx >= int(fModel.Drawing.Lines.size())) return false;
  const TQufLLine& l = fModel.Drawing.Lines[size_t(lineIdx)];
  const QPoint at = MMToPixel(end == 1 ? l.MMPoint1 : l.MMPoint2, fModel.Drawing.Config.ScalePX2MM);
  if (!fModel.Drawing.ClosePolyline({at.x(), at.y()})) return false;
  fModel.Drawing.Polygons.front().SetRoomHeight(fModel.Record.Height);
  DrawMode = TBDrawMode::dmHandlePolygon;
  update();
  if (OnGeometryChanged) OnGeometryChanged();
  return true;
}

// The menu of a polygon corner: position the point, delete it (room corners, more than three),
// shift the polygon, duplicate a window, and the properties entry.
void TQufCanvas::VertexMenu(int polyIdx, int vertexIdx, QPoint global) {
  TQufDrawing& d = fModel.Drawing;
  const bool window = d.Polygons[size_t(polyIdx)].PolyType != TBPolygonType::ptStandard;
  const int s = d.Config.ScalePX2MM;
  const int areaW = s * width(), areaH = s * height();
  QMenu menu(this);
  menu.addAction(QStringLiteral("Punkt positionieren"), this, [this, &d, polyIdx, vertexIdx, areaW, areaH] {
    TQufPolygon& poly = d.Polygons[size_t(polyIdx)];
    const TBMMPoint at = poly.Lines[size_t(vertexIdx)].MMPoint1;
    TfrmQufSetPosition dlg(this, at.X, at.Y, areaW, areaH);
    if (dlg.exec() != QDialog::Accepted) return;
    const TBMMPoint to{dlg.m_MMX, dlg.m_MMY};
    if (poly.VertexAt(to, vertexIdx) >= 0) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), QStringLiteral("Aufeinandersetzen abgewiesen."));
      return;
    }
    poly.SetVertexToMMPoint(vertexIdx, to);
    update();
    if (OnGeometryChanged) OnGeometryChanged();
  });
  if (!window) {
    QAction* del = menu.addAction(QStringLiteral("Punkt löschen"), this, [this, &d, polyIdx, vertexIdx] {
      d.Polygons[size_t(polyIdx)].DeletePoint(vertexIdx);
      update();
      if (OnGeometryChanged) OnGeometryChanged();
    });
    del->setEnabled(d.Polygons[size_t(polyIdx)].Lines.size() > 3);
  }
  menu.addAction(window ? QStringLiteral("Fenster verschieben") : QStringLiteral("Polygon verschieben"), this,
                 [this, &d, polyIdx, vertexIdx, areaW, areaH] {
                   TQufPolygon& poly = d.Polygons[size_t(polyIdx)];
                   const TBMMBounds b = MMBounds(poly.GetMMPoints());
                   TfrmQufMovePoly dlg(this, TModeMovePoly::mpStandard, poly.Lines[size_t(vertexIdx)].MMPoint1, -b.Left,
                                       areaW - b.Right, -b.Top, areaH - b.Bottom);
                   if (dlg.exec() != QDialog::Accepted) return;
                   poly.Move(dlg.m_MMDeltaX, dlg.m_MMDeltaY);
                   update();
                   if (OnGeometryChanged) OnGeometryChanged();
                 });
  if (window)
    menu.addAction(QStringLiteral("Fenster duplizieren"), this, [this, &d, polyIdx] {
      d.DuplicateWindow(polyIdx);
      update();
      if (OnGeometryChanged) OnGeometryChanged();
    });
  menu.addSeparator();
  // The window answers the properties of the room and of its windows with the element list.
  menu.addAction(window ? QStringLiteral("Fenster-Eigenschaften") : QStringLiteral("Raum-Eigenschaften"));
  menu.exec(global);
}

TBMMPoint TQufCanvas::Snapped(QPoint pixel, Qt::KeyboardModifiers mods) const {
  const TBConfig& c = fModel.Drawing.Config;
  TBMMPoint p = PixelToMM(pixel, c.ScalePX2MM);
  const bool lineAnchor = fLineDrawing || fLineDragIdx >= 0;
  if ((mods & Qt::ShiftModifier) && (!fInProgress.empty() || lineAnchor)) {
    const TBMMPoint a = lineAnchor ? fLineStart : fInProgress.back();
    p = fModel.Drawing.Calc.GetRasterPoint45(a.X, a.Y, p.X, p.Y);
  }
  if (c.Rasterize || (mods & Qt::ControlModifier)) {
    const int g = GridRasterFor(c.ScalePX2MM).iMM;
    p = {SnapToGrid(p.X, g), SnapToGrid(p.Y, g)};
  }
  return p;
}

void TQufCanvas::PressLine(QMouseEvent* e) {
  TQufDrawing& d = fModel.Drawing;
  const QPoint at = e->position().toPoint();
  if (DrawMode == TBDrawMode::dmDrawLine) {
    fLineDrawing = true;
    fLineStart = fMoving = Snapped(at, e->modifiers());
  } else {
    int idx = -1;
    const int end = LineEndAt(at, idx);
    if (end > 0) {
      // The other end stays; the clicked one follows the pointer.
      const TQufLLine& l = d.Lines[size_t(idx)];
      fLineDragIdx = idx;
      fLineStart = end == 1 ? l.MMPoint2 : l.MMPoint1;
      fMoving = PixelToMM(at, d.Config.ScalePX2MM);
    } else {
      const int hit = d.SingleLineAt(at);
      for (size_t i = 0; i < d.Lines.size(); ++i) d.Lines[i].Activated = int(i) == hit && !d.Lines[i].Activated;
    }
  }
  update();
}

void TQufCanvas::mousePressEvent(QMouseEvent* e) {
  setFocus();
  const int s = fModel.Drawing.Config.ScalePX2MM;
  if (e->button() == Qt::RightButton) {
    if (fMovingPoly || fStretch) return;
    if (DrawMode == TBDrawMode::dmHandleLine) {
      int idx = -1;
      const int end = LineEndAt(e->position().toPoint(), idx);
      if (end > 0) {
        fLineDragIdx = -1;
        LineEndMenu(idx, end, e->globalPosition().toPoint());
      }
      return;
    }
    if (DrawMode == TBDrawMode::dmHandlePolygon) {
      const auto& polys = fModel.Drawing.Polygons;
      for (size_t k = 0; k < polys.size(); ++k)
        for (size_t i = 0; i < polys[k].Lines.size() && !polys[k].ReadOnly; ++i)
          if ((MMToPixel(polys[k].Lines[i].MMPoint1, s) - e->position().toPoint()).manhattanLength() <= 4) {
            VertexMenu(int(k), int(i), e->globalPosition().toPoint());
            return;
          }
    }
    if (DrawMode == TBDrawMode::dmHandlePolygon && OnWallMenu) {
      const int line = LineAt(e->position().toPoint());
      if (line >= 0) OnWallMenu(line, Snapped(e->position().toPoint(), e->modifiers()), e->globalPosition().toPoint());
    }
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (DrawMode == TBDrawMode::dmDrawLine || DrawMode == TBDrawMode::dmHandleLine) {
    PressLine(e);
    return;
  }
  const TBMMPoint p = Snapped(e->position().toPoint(), e->modifiers());
  if (DrawMode == TBDrawMode::dmDrawPolygon) {
    if (fInProgress.size() >= 3 &&
        fModel.Drawing.Calc.GetLineLength(MMToPixel(p, s).x(), MMToPixel(p, s).y(), 0,
                                          MMToPixel(fInProgress.front(), s).x(), MMToPixel(fInProgress.front(), s).y(),
                                          0) < kCloseDistancePX) {
      // Closing the polygon makes it the room.
      fModel.Drawing.Reset();
      TQufPolygon& room = fModel.Drawing.PolygonAdd();
      room.DrawPoly(fInProgress);
      room.SetRoomHeight(fModel.Record.Height);
      fInProgress.clear();
      DrawMode = TBDrawMode::dmHandlePolygon;
      if (OnGeometryChanged) OnGeometryChanged();
    } else if (fInProgress.empty() || !(fInProgress.back() == p)) {
      fInProgress.push_back(p);
      fMoving = p;
    }
    update();
  } else if (DrawMode == TBDrawMode::dmHandlePolygon && fModel.Drawing.HasRoom()) {
    // A corner of an editable polygon (windows before the room), else the window under the
    // pointer, else the room; read-only polygons (the wall frame) take no part.
    auto& polys = fModel.Drawing.Polygons;
    const QPoint at = e->position().toPoint();
    fDragPoly = fDragVertex = -1;
    for (int k = int(polys.size()) - 1; k >= 0 && fDragPoly < 0; --k) {
      if (polys[size_t(k)].ReadOnly) continue;
      for (size_t i = 0; i < polys[size_t(k)].Lines.size(); ++i)
        if ((MMToPixel(polys[size_t(k)].Lines[i].MMPoint1, s) - at).manhattanLength() <= 4) {
          fDragPoly = k;
          fDragVertex = int(i);
        }
    }
    if (fDragPoly >= 0) {
      // Alt moves the whole polygon, Shift stretches a four-cornered one as a rectangle.
      const TQufPolygon& poly = polys[size_t(fDragPoly)];
      fPolyOri = fPolyMov = poly.GetMMPointsX();
      fMoveAnchor = poly.Lines[size_t(fDragVertex)].MMPoint1;
      fMovingPoly = (e->modifiers() & Qt::AltModifier) != 0;
      fStretch = !fMovingPoly && (e->modifiers() & Qt::ShiftModifier) && poly.Lines.size() == 4;
    }
    int active = fDragPoly;
    for (int k = int(polys.size()) - 1; active < 0 && k >= 1; --k)
      if (!polys[size_t(k)].ReadOnly && polys[size_t(k)].PointIsInside(PixelToMM(at, s))) active = k;
    if (active < 0 && !polys.front().ReadOnly) active = 0;
    for (TQufPolygon& poly : polys) poly.Activated = false;
    if (active >= 0) polys[size_t(active)].Activated = true;
    if (active == 0) {
      TQufPolygon& room = polys.front();
      room.SelectedWallIdx = fDragVertex < 0 ? LineAt(at) : -1;
      room.SelectedFenIdx = -1;
      if (fDragVertex < 0 && room.SelectedWallIdx < 0) WallBandClicked(room, PixelToMM(at, s));
    }
    update();
  }
}

// A click into a wall band, or into one of its window bands, selects that wall or window.
void TQufCanvas::WallBandClicked(TQufPolygon& room, TBMMPoint p) {
  fModel.Drawing.UpdateWalls();
  for (size_t i = 0; i < room.Lines.size(); ++i) {
    const TQufGLine& l = room.Lines[i];
    int fen = -1;
    for (size_t f = 0; f < l.RectFen.size() && fen < 0; ++f) {
      const TQufQuad& q = l.RectFen[f];
      if (TQufCalc::PointInOrOnPoly(p, {q[0], q[1], q[2], q[3]})) fen = int(f);
    }
    const bool inWall = l.RectWall && TQufCalc::PointInOrOnPoly(p, {(*l.RectWall)[0], (*l.RectWall)[1], (*l.RectWall)[2], (*l.RectWall)[3]});
    if (fen < 0 && !inWall) continue;
    room.SelectedWallIdx = int(i);
    room.SelectedFenIdx = fen;
    if (OnWallLeftClicked) OnWallLeftClicked(int(i), fen);
    return;
  }
}

void TQufCanvas::mouseMoveEvent(QMouseEvent* e) {
  const TBMMPoint p = Snapped(e->position().toPoint(), e->modifiers());
  if (OnMousePixel) OnMousePixel(MMToPixel(p, fModel.Drawing.Config.ScalePX2MM));
  if (OnStatusText) {
    // While a window is stretched its opposite corner stays.
    const bool stretching = fStretch && fDragVertex >= 0 && fPolyOri.size() == 4;
    const TBMMPoint* fixed = stretching ? &fPolyOri[size_t((fDragVertex + 2) % 4)] : nullptr;
    OnStatusText(fModel.Drawing.StatusText(p, e->position().toPoint(), fixed));
  }
  if (fLineDrawing || fLineDragIdx >= 0) {
    // Near the canvas edge the marker stays where it is.
    if ((e->buttons() & Qt::LeftButton) && !NearEdge(MMToPixel(p, fModel.Drawing.Config.ScalePX2MM))) {
      fMoving = p;
      update();
    }
    return;
  }
  if (!fInProgress.empty()) {
    fMoving = p;
    update();
  } else if (fMovingPoly) {
    if (NearEdge(e->position().toPoint())) return;
    // The outline follows the pointer; the polygon stays on the drawing area.
    const int s = fModel.Drawing.Config.ScalePX2MM;
    const TBMMBounds b = MMBounds(fPolyOri);
    const int dx = std::clamp(p.X - fMoveAnchor.X, -b.Left, std::max(-b.Left, s * width() - b.Right));
    const int dy = std::clamp(p.Y - fMoveAnchor.Y, -b.Top, std::max(-b.Top, s * height() - b.Bottom));
    for (size_t i = 0; i < fPolyOri.size(); ++i) fPolyMov[i] = {fPolyOri[i].X + dx, fPolyOri[i].Y + dy};
    update();
  } else if (fDragVertex >= 0 && fDragPoly >= 0 && fDragPoly < int(fModel.Drawing.Polygons.size())) {
    TQufPolygon& poly = fModel.Drawing.Polygons[size_t(fDragPoly)];
    if (fStretch && fPolyOri.size() == 4) {
      // Shift: the axis-parallel rectangle spanned by the opposite corner and the pointer.
      const int i = fDragVertex;
      const TBMMPoint f = fPolyOri[size_t((i + 2) % 4)];
      if (p.X != f.X && p.Y != f.Y) {
        // The corners keep the polygon's sense of rotation, so the walls keep their inner side.
        TBMMPointArr corners{p, {p.X, f.Y}, f, {f.X, p.Y}};
        const TBMMPointArr& o = fPolyOri;
        if ((TQufCalc::GetArea(corners[0], corners[1], corners[2], corners[3]) > 0) !=
            (TQufCalc::GetArea(o[0], o[1], o[2], o[3]) > 0))
          std::swap(corners[1], corners[3]);
        for (int k = 0; k < 4; ++k) poly.SetVertexToMMPoint((i + k) % 4, corners[size_t(k)]);
      }
    } else if (poly.PolyType == TBPolygonType::ptStandard || poly.Lines.size() != 4) {
      if (poly.VertexAt(p, fDragVertex) < 0) poly.SetVertexToMMPoint(fDragVertex, p);
    } else {
      // A rectangle is stretched: the opposite corner stays, the neighbours follow.
      const int i = fDragVertex;
      const TBMMPoint o = poly.Lines[size_t((i + 2) % 4)].MMPoint1, old = poly.Lines[size_t(i)].MMPoint1;
      const int prev = (i + 3) % 4, next = (i + 1) % 4;
      if (p.X != o.X && p.Y != o.Y) {
        const bool prevSharesX = poly.Lines[size_t(prev)].MMPoint1.X == old.X;
        poly.SetVertexToMMPoint(i, p);
        poly.SetVertexToMMPoint(prev, prevSharesX ? TBMMPoint{p.X, o.Y} : TBMMPoint{o.X, p.Y});
        poly.SetVertexToMMPoint(next, prevSharesX ? TBMMPoint{o.X, p.Y} : TBMMPoint{p.X, o.Y});
      }
    }
    update();
  }
}

void TQufCanvas::mouseReleaseEvent(QMouseEvent*) {
  TQufDrawing& d = fModel.Drawing;
  if (fLineDrawing) {
    fLineDrawing = false;
    const int idx = d.AddSingleLine(fLineStart, fMoving);
    update();
    if (idx >= 0 && OnDrawSingleLine) OnDrawSingleLine(idx);
    return;
  }
  if (fLineDragIdx >= 0) {
    // Ends released closer than the minimum leave the line as it was.
    const int idx = fLineDragIdx;
    fLineDragIdx = -1;
    if (idx < int(d.Lines.size()) && d.PixelDistance(fLineStart, fMoving) >= kMinSingleLinePX) {
      d.Lines[size_t(idx)].MMPoint1 = fLineStart;
      d.Lines[size_t(idx)].MMPoint2 = fMoving;
    }
    update();
    return;
  }
  if (fMovingPoly && fDragPoly >= 0 && fDragPoly < int(d.Polygons.size()) && !fPolyOri.empty()) {
    d.Polygons[size_t(fDragPoly)].Move(fPolyMov[0].X - fPolyOri[0].X, fPolyMov[0].Y - fPolyOri[0].Y);
  }
  fMovingPoly = fStretch = false;
  if (fDragVertex >= 0) {
    fDragVertex = fDragPoly = -1;
    update();
    if (OnGeometryChanged) OnGeometryChanged();
  }
}

// Escape abandons what is in progress; a dragged corner goes back where it was. False when
// nothing was in progress (Escape then closes the window as usual).
bool TQufCanvas::Abandon() {
  TQufDrawing& d = fModel.Drawing;
  const bool busy = !fInProgress.empty() || fLineDrawing || fLineDragIdx >= 0 || fDragPoly >= 0 ||
                    (DrawMode == TBDrawMode::dmHandleLine && d.ActivatedLineIdx() >= 0);
  fInProgress.clear();
  fLineDrawing = false;
  fLineDragIdx = -1;
  if (DrawMode == TBDrawMode::dmHandleLine)
    for (TQufLLine& l : d.Lines) l.Activated = false;
  if (fDragPoly >= 0 && fDragPoly < int(d.Polygons.size()) && !fMovingPoly) {
    TQufPolygon& poly = d.Polygons[size_t(fDragPoly)];
    for (size_t i = 0; i < fPolyOri.size() && i < poly.Lines.size(); ++i) poly.SetVertexToMMPoint(int(i), fPolyOri[i]);
  }
  fMovingPoly = fStretch = false;
  fDragVertex = fDragPoly = -1;
  update();
  return busy;
}

void TQufCanvas::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && Abandon()) return;
  if (e->key() == Qt::Key_Delete) {
    if ((DrawMode == TBDrawMode::dmHandleLine || DrawMode == TBDrawMode::dmHandlePolygon) && OnDeleteKey) OnDeleteKey();
    return;
  }
  QWidget::keyPressEvent(e);
}

TQufRulerBox::TQufRulerBox(TRoomCadModel& model, TQufCanvas* canvas, QWidget* parent)
    : QWidget(parent), fModel(model), fCanvas(canvas), fHairX(INT_MAX), fHairY(INT_MAX) {
  setObjectName(QStringLiteral("fRuler"));
  canvas->setParent(this);
  canvas->OnMousePixel = [this](QPoint p) { SetHair(p); };
}

int TQufRulerBox::Inset() const { return fModel.Drawing.Config.RulersVisible ? 22 : 0; }

void TQufRulerBox::SetHair(QPoint p) {
  fHairX = p.x();
  fHairY = p.y();
  update();
}

void TQufRulerBox::resizeEvent(QResizeEvent*) { Relayout(); }

void TQufRulerBox::Relayout() {
  const int o = Inset();
  fCanvas->setGeometry(o, o, std::max(0, width() - 2 * o), std::max(0, height() - 2 * o));
  update();
}

void TQufRulerBox::paintEvent(QPaintEvent*) {
  if (!fModel.Drawing.Config.RulersVisible) return;
  QPainter p(this);
  TRulerView v;
  v.Scale = fModel.Drawing.Config.ScalePX2MM;
  v.GridMM = GridRasterFor(v.Scale).iMM;
  v.Inset = Inset();
  v.CanvasWidth = fCanvas->width();
  v.CanvasHeight = fCanvas->height();
  v.HairX = fHairX;
  v.HairY = fHairY;
  PaintRulers(p, size(), v);
}

TfrmRoomCAD::TfrmRoomCAD(QWidget* owner, std::function<int()> getNewID) : QDialog(owner), Model(std::move(getNewID)) {
  setObjectName(QStringLiteral("TfrmRoomCAD"));
  setWindowTitle(QStringLiteral("CAD Raum/Raumgruppe"));
  AskFile = [this](bool save, const QString& start) {
    const QString filter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)");
    return save ? QFileDialog::getSaveFileName(this, QString(), start, filter)
                : QFileDialog::getOpenFileName(this, QString(), start, filter);
  };
  setMinimumSize(692, 498);
  Model.Drawing.Config.SquareSkylightsOnly = true;
  Model.Drawing.Config.Rasterize = true;
  Model.Drawing.Config.Dimensioning = true;
  Model.Drawing.Config.OuterPolygonVisible = false;
  Model.Drawing.Config.InnerPolygonVisible = true;

  auto* outer = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  outer->addWidget(bar);
  // The drawing with a narrow panel at its right, the splitter, and the side panel.
  cxSplitter10 = new QSplitter(Qt::Horizontal, this);
  cxSplitter10->setObjectName(QStringLiteral("cxSplitter10"));
  cxSplitter10->setChildrenCollapsible(false);
  outer->addWidget(cxSplitter10, 1);
  auto* drawingSide = new QWidget(cxSplitter10);
  auto* middle = new QHBoxLayout(drawingSide);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  Canvas = new TQufCanvas(Model, this);
  Rulers = new TQufRulerBox(Model, Canvas, drawingSide);
  middle->addWidget(Rulers, 1);
  auto* panel3 = new QWidget(drawingSide);
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFixedWidth(3);
  middle->addWidget(panel3);
  auto* side = new QWidget(cxSplitter10);
  side->setObjectName(QStringLiteral("Panel1"));
  side->setMinimumWidth(1);
  cxSplitter10->addWidget(drawingSide);
  cxSplitter10->addWidget(side);
  cxSplitter10->setStretchFactor(0, 1);
  cxSplitter10->setStretchFactor(1, 0);
  cxSplitter10->setSizes({700, kSidePanelWidth});
  connect(cxSplitter10, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = cxSplitter10->sizes();
    if (SidePanelSizeAccepted(sizes.value(1))) {
      fSideWidth = sizes.value(1);
      return;
    }
    const QSignalBlocker block(cxSplitter10);
    cxSplitter10->setSizes({sizes.value(0) + sizes.value(1) - fSideWidth, fSideWidth});
  });
  auto* sideLayout = new QVBoxLayout(side);
  cxImageComboBoxElements = new QComboBox(side);
  sideLayout->addWidget(cxImageComboBoxElements);
  Notebook = new QStackedWidget(side);
  sideLayout->addWidget(Notebook, 1);
  dxStatusBar1 = new QStatusBar(this);
  outer->addWidget(dxStatusBar1);

  auto page = [this](std::initializer_list<std::pair<QString, QWidget*>> rows) {
    auto* w = new QWidget(Notebook);
    auto* f = new QFormLayout(w);
    // The side panel is narrow: captions above their fields, so that the fields show their values whole.
    f->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (const auto& [label, edit] : rows) f->addRow(label, edit);
    Notebook->addWidget(w);
  };
  auto readOnly = [this] {
    auto* e = new QLineEdit(this);
    e->setReadOnly(true);
    return e;
  };
  edtRoomNotes = new QLineEdit(this);
  edtRoomNotes->setObjectName(QStringLiteral("edtRoomNotes"));
  edtRoomHeight = new TQufEnhEdit(this, 2);
  edtRoomHeight->setObjectName(QStringLiteral("edtRoomHeight"));
  edtRoomArea = readOnly();
  edtRoomArea->setObjectName(QStringLiteral("edtRoomArea"));
  edtInnerRoomArea = readOnly();
  edtInnerRoomArea->setObjectName(QStringLiteral("edtInnerRoomArea"));
  page({{QStringLiteral("Bezeichnung Raum"), edtRoomNotes}, {QStringLiteral("Raumhöhe [m]"), edtRoomHeight},
        {QStringLiteral("Fläche [m²]"), edtRoomArea}, {QStringLiteral("Innenfläche [m²]"), edtInnerRoomArea}});
  edtWallNotes = new QLineEdit(this);
  edtWallThickness = new TQufEnhEdit(this, 3);
  cxImageComboBoxWallType = new QComboBox(this);
  cxImageComboBoxWallType->setObjectName(QStringLiteral("cxImageComboBoxWallType"));
  cxImageComboBoxWallType->addItem(QStringLiteral("Außenwand"), 0);
  cxImageComboBoxWallType->addItem(QStringLiteral("Innenwand"), 1);
  edtWallArea = readOnly();
  page({{QStringLiteral("Bezeichnung Wand"), edtWallNotes}, {QStringLiteral("Dicke [m]"), edtWallThickness},
        {QStringLiteral("Wandtyp"), cxImageComboBoxWallType}, {QStringLiteral("Fläche [m²]"), edtWallArea}});
  edtFenestrationNotes = new QLineEdit(this);
  edtFenestrationArea = readOnly();
  page({{QStringLiteral("Bezeichnung Fenster"), edtFenestrationNotes},
        {QStringLiteral("Fläche [m²]"), edtFenestrationArea}});
  cxImageComboBoxFloorType = new QComboBox(this);
  for (const auto& [text, code] : {std::pair{"Innendecke", 23}, {"Kellerdecke", 15}, {"Kellerbodenplatte", 10},
                                   {"Bodenplatte ohne Keller", 19}, {"Decke gegen Außenluft", 11}})
    cxImageComboBoxFloorType->addItem(QString::fromUtf8(text), code);
  edtFloorArea = readOnly();
  // Name and thickness of the floor and the ceiling go into the room record.
  auto* edtFloorName = new QLineEdit(this);
  edtFloorName->setObjectName(QStringLiteral("cxDBTextEdit1"));
  auto* edtFloorHeight = new TQufEnhEdit(this, 2);
  edtFloorHeight->setObjectName(QStringLiteral("cxDBSpinEdit1"));
  page({{QStringLiteral("Bezeichnung Boden"), edtFloorName}, {QStringLiteral("Dicke [m]"), edtFloorHeight},
        {QStringLiteral("Bauteiltyp"), cxImageComboBoxFloorType}, {QStringLiteral("Fläche [m²]"), edtFloorArea}});
  cxImageComboBoxCeilingType = new QComboBox(this);
  cxImageComboBoxCeilingType->addItem(QStringLiteral("Innendecke"), 23);
  cxImageComboBoxCeilingType->addItem(QStringLiteral("Decke gegen Außenluft"), 12);
  edtCeilingArea = readOnly();
  auto* edtCeilingName = new QLineEdit(this);
  edtCeilingName->setObjectName(QStringLiteral("cxDBTextEdit2"));
  auto* edtCeilingHeight = new TQufEnhEdit(this, 2);
  edtCeilingHeight->setObjectName(QStringLiteral("cxDBSpinEdit2"));
  page({{QStringLiteral("Bezeichnung Decke"), edtCeilingName}, {QStringLiteral("Dicke [m]"), edtCeilingHeight},
        {QStringLiteral("Bauteiltyp"), cxImageComboBoxCeilingType}, {QStringLiteral("Fläche [m²]"), edtCeilingArea}});
  const struct {
    QLineEdit* name;
    TQufEnhEdit* thickness;
    QString TRoomCadRecord::*nameField;
    double TRoomCadRecord::*thicknessField;
  } closures[] = {{edtFloorName, edtFloorHeight, &TRoomCadRecord::FloorName, &TRoomCadRecord::FloorHeight},
                  {edtCeilingName, edtCeilingHeight, &TRoomCadRecord::CeilingName, &TRoomCadRecord::CeilingHeight}};
  for (const auto& c : closures) {
    connect(c.name, &QLineEdit::textEdited, this, [this, c](const QString& t) { Model.Record.*c.nameField = t; });
    connect(c.thickness, &QLineEdit::editingFinished, this, [this, c] {
      Model.Record.*c.thicknessField = std::clamp(c.thickness->AsDouble(), 0.0, 30.0);
      c.thickness->SetAsDouble(Model.Record.*c.thicknessField);
    });
  }
  fClosureFields = [this, closures] {
    for (const auto& c : closures) {
      c.name->setText(Model.Record.*c.nameField);
      c.thickness->SetAsDouble(Model.Record.*c.thicknessField);
    }
  };

  bar->addAction(QStringLiteral("Beenden"), this, &QDialog::accept)->setToolTip(QStringLiteral("Beenden"));
  auto mode = [this, bar](const char* name, const QString& hint, TBDrawMode m) {
    QAction* a = bar->addAction(hint);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(hint);
    a->setCheckable(true);
    fModeActions << a;
    connect(a, &QAction::triggered, this, [this, m](bool down) { SetMode(down ? m : TBDrawMode::dmIdle); });
  };
  mode("btnDrawLine", QStringLiteral("Linie zeichnen"), TBDrawMode::dmDrawLine);
  mode("btnHandleLine", QStringLiteral("Linie auswählen"), TBDrawMode::dmHandleLine);
  mode("btnDrawPolygon", QStringLiteral("Polygon zeichnen"), TBDrawMode::dmDrawPolygon);
  mode("btnHandlePolygon", QStringLiteral("Polygon auswählen"), TBDrawMode::dmHandlePolygon);
  bar->addAction(QStringLiteral("Rechteck zeichnen"), this, &TfrmRoomCAD::DrawRectByDialog);
  QAction* inner = bar->addAction(QStringLiteral("Innenfläche anzeigen"));
  inner->setCheckable(true);
  inner->setChecked(true);
  connect(inner, &QAction::toggled, this, [this](bool on) {
    Model.Drawing.Config.InnerPolygonVisible = on;
    Canvas->update();
  });
  bar->addAction(QStringLiteral("neues Dachfenster"), this, &TfrmRoomCAD::CeilingWindowByDialog);
  bar->addAction(QStringLiteral("Auswahl löschen"), this, &TfrmRoomCAD::DeleteActivated);
  bar->addAction(QStringLiteral("neuer Raum"), this, &TfrmRoomCAD::NewRoom);
  bar->addAction(QStringLiteral("Refresh"), this, [this] { Canvas->repaint(); })->setObjectName(QStringLiteral("btnRefresh"));
  auto toggle = [this, bar](const char* name, const QString& caption, bool TBConfig::*flag) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(caption);
    a->setCheckable(true);
    a->setChecked(Model.Drawing.Config.*flag);
    connect(a, &QAction::triggered, this, [this, flag](bool down) {
      Model.Drawing.Config.*flag = down;
      Canvas->update();
    });
    return a;
  };
  QAction* raster = toggle("btnRasterize", QStringLiteral("Raster"), &TBConfig::Rasterize);
  QAction* dimension = toggle("btnDimensioning", QStringLiteral("Dimension"), &TBConfig::Dimensioning);
  bar->addAction(QStringLiteral("Raumgeometrie speichern"), this, &TfrmRoomCAD::SaveGeometryByDialog);
  bar->addAction(QStringLiteral("Raumgeometrie laden"), this, [this] {
    const QString file = AskFile(false, FileFolder());
    if (!file.isEmpty()) LoadGeometry(file);
  });

  bar->addAction(QStringLiteral("Einstellungen"), this, [this, raster, dimension] {
    TfrmQufConfig dlg(this, Canvas->width());
    dlg.SetConfig(Model.Drawing.Config);
    if (dlg.exec() == QDialog::Accepted) Model.Drawing.Config = dlg.Config();
    raster->setChecked(Model.Drawing.Config.Rasterize);
    dimension->setChecked(Model.Drawing.Config.Dimensioning);
    Rulers->Relayout();
    Canvas->update();
  });

  Canvas->OnGeometryChanged = [this] {
    // A polygon drawn or joined from lines switches to its handling with the room activated.
    const bool drawn = Canvas->DrawMode != fMode;
    SetMode(Canvas->DrawMode);
    if (drawn && fMode == TBDrawMode::dmHandlePolygon && Model.Drawing.HasRoom()) Model.Drawing.Polygons.front().Activated = true;
    RebuildElementList();
  };
  Canvas->OnStatusText = [this](const QString& t) { dxStatusBar1->showMessage(t); };
  Canvas->OnDrawSingleLine = [this](int idx) {
    SetMode(TBDrawMode::dmHandleLine);
    if (idx >= 0 && idx < int(Model.Drawing.Lines.size())) Model.Drawing.Lines[size_t(idx)].Activated = true;
    Canvas->update();
  };
  Canvas->OnDeleteKey = [this] { DeleteActivated(); };
  Canvas->OnWallLeftClicked = [this](int line, int fen) {
    if (!Model.Drawing.HasRoom()) return;
    const TQufGLine& l = Model.Drawing.Polygons.front().Lines.at(size_t(line));
    const int id = fen < 0 ? l.DeviceID : l.Fenestration.at(size_t(fen)).DeviceID;
    for (size_t k = 0; k < Model.Elements.size(); ++k)
      if (Model.Elements[k].Image == (fen < 0 ? 1 : 2) && Model.Elements[k].Value == id && id != 0)
        cxImageComboBoxElements->setCurrentIndex(int(k));
  };
  Canvas->OnWallMenu = [this](int line, TBMMPoint at, QPoint global) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Punkt hinzufügen"), this, [this, line, at] {
      try {
        Model.Drawing.AddPointToWall(line, at);
        RebuildElementList();
      } catch (const EQUFCADException& e) {
        ShowError(e.Message());
      }
    });
    menu.addAction(QStringLiteral("Rechteck anfügen"), this, [this, line] { AddRectByDialog(line); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Wand-Eigenschaften"), this, [this, line] { WallPropertiesByDialog(line); });
    menu.addAction(QStringLiteral("Fenster hinzufügen/entfernen"), this, [this, line] { WallWindowByDialog(line); });
    menu.addSeparator();
    // The room's properties are edited on the side panel's pages.
    menu.addAction(QStringLiteral("Raum-Eigenschaften"));
    menu.exec(global);
  };
  connect(cxImageComboBoxElements, &QComboBox::currentIndexChanged, this, &TfrmRoomCAD::SelectElement);
  connect(edtRoomNotes, &QLineEdit::textEdited, this, [this](const QString& t) {
    Model.Record.Bauteilname = t;
    if (Model.Drawing.HasRoom()) Model.Drawing.Polygons.front().Notes = t;
  });
  connect(edtRoomHeight, &QLineEdit::editingFinished, this, [this] {
    Model.Record.Height = std::clamp(edtRoomHeight->AsDouble(), 0.0, 30.0);
    if (Model.Drawing.HasRoom()) Model.Drawing.Polygons.front().SetRoomHeight(Model.Record.Height);
    Canvas->update();
  });
  auto wallLine = [this]() -> TQufGLine* {
    const int i = cxImageComboBoxElements->currentIndex();
    if (!Model.Drawing.HasRoom() || i < 0 || i >= int(Model.Elements.size())) return nullptr;
    TQufPolygon& room = Model.Drawing.Polygons.front();
    const int idx = room.GetLineIdxByWallID(Model.Elements[size_t(i)].Tag);
    return idx < 0 ? nullptr : &room.Lines[size_t(idx)];
  };
  connect(edtWallThickness, &QLineEdit::editingFinished, this, [this, wallLine] {
    if (TQufGLine* l = wallLine()) l->Thickness = std::clamp(edtWallThickness->AsDouble(), 0.0, 30.0);
    Canvas->update();
  });
  connect(cxImageComboBoxWallType, &QComboBox::activated, this, [this, wallLine](int index) {
    if (TQufGLine* l = wallLine()) l->IsOuterWall = index == 0;
    Canvas->update();
  });
  connect(edtWallNotes, &QLineEdit::textEdited, this, [wallLine](const QString& t) {
    if (TQufGLine* l = wallLine()) l->Notes = t;
  });
  connect(edtFenestrationNotes, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int i = cxImageComboBoxElements->currentIndex();
    if (i < 0 || i >= int(Model.Elements.size()) || Model.Elements[size_t(i)].Image != 2) return;
    if (Model.SetWindowNotes(Model.Elements[size_t(i)].Tag, t)) Canvas->update();
  });
  connect(cxImageComboBoxFloorType, &QComboBox::activated, this,
          [this](int i) { Model.Record.FloorType = cxImageComboBoxFloorType->itemData(i).toInt(); });
  connect(cxImageComboBoxCeilingType, &QComboBox::activated, this,
          [this](int i) { Model.Record.CeilingType = cxImageComboBoxCeilingType->itemData(i).toInt(); });
  SetMode(TBDrawMode::dmDrawPolygon);
  TFormPlacement::Restore(this, QStringLiteral("RoomCAD"));
}

void TfrmRoomCAD::ShowError(const QString& text) { QMessageBox::critical(this, QStringLiteral("Fehler"), text); }

bool TfrmRoomCAD::SidePanelSizeAccepted(int width) { return width == 441; }

void TfrmRoomCAD::DeleteActivated() {
  // An activated single line first, then an activated skylight, then the room.
  if (Model.Drawing.ActivatedLineIdx() >= 0) {
    Model.Drawing.DeleteActivatedLine();
    Canvas->update();
    return;
  }
  if (!Model.Drawing.HasRoom()) return;
  for (size_t k = Model.Drawing.Polygons.size(); k-- > 1;)
    if (Model.Drawing.Polygons[k].Activated) {
      Model.Drawing.DeletePolygonByIdx(int(k));
      RebuildElementList();
      Canvas->update();
      return;
    }
  TQufPolygon& room = Model.Drawing.Polygons.front();
  if (!room.Activated) return;
  // The skylights go with the room: ask first when there are any.
  if (Model.Drawing.SkylightCount() > 0 &&
      QMessageBox::question(this, QStringLiteral("Bestätigung"),
                            QStringLiteral("Mit dem Raum werden auch seine Dachfenster gelöscht. Fortfahren?")) !=
          QMessageBox::Yes)
    return;
  Model.Drawing.DeletePolygonByIdx(0);
  Canvas->update();
}

void TfrmRoomCAD::ShowRoomText() {
  TfrmQufMemo dlg(this, Text());
  dlg.exec();
}

void TfrmRoomCAD::Testmethode() {
  Model.Drawing.Testmethode();
  Model.Record.Height = 3;
  SetMode(TBDrawMode::dmHandlePolygon);
  RebuildElementList();
  Canvas->repaint();
}

void TfrmRoomCAD::NewRoom() {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Bestätigung"), QStringLiteral("Soll dieser Raum gelöscht werden?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  if (box.exec() != QMessageBox::Yes) return;
  Model.Drawing.Reset();
  SetMode(TBDrawMode::dmDrawPolygon);
  // The list and the room page would go on showing the walls and areas of the room just deleted.
  RebuildElementList();
}

void TfrmRoomCAD::done(int r) {
  // Ended from outside, nobody can answer: the drawing goes back as drawn (into the backup).
  const bool ending = frmMain && frmMain->EndingFromOutside();
  const QString finding = fDiscarded || ending ? QString() : Model.TakeOverFinding();
  if (!finding.isEmpty()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Raumgeometrie"),
                    QStringLiteral("Die Zeichnung kann so nicht übernommen werden: ") + finding +
                        QStringLiteral("\n\nBitte korrigieren Sie die Zeichnung, oder verwerfen Sie die Änderungen "
                                       "dieses Fensters (der Raum behält dann seine bisherige Geometrie)."),
                    QMessageBox::NoButton, this);
    QPushButton* keep = box.addButton(QStringLiteral("Weiter bearbeiten"), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(QStringLiteral("Änderungen verwerfen"), QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() != drop) return;
    fDiscarded = true;
  }
  TFormPlacement::Save(this, QStringLiteral("RoomCAD"));
  QDialog::done(r);
}

void TfrmRoomCAD::SetMode(TBDrawMode mode) {
  // A new mode deactivates every line and polygon.
  if (mode != fMode) {
    for (TQufLLine& l : Model.Drawing.Lines) l.Activated = false;
    for (TQufPolygon& p : Model.Drawing.Polygons) p.Activated = false;
  }
  fMode = mode;
  Canvas->DrawMode = mode;
  const TBDrawMode modes[] = {TBDrawMode::dmDrawLine, TBDrawMode::dmHandleLine, TBDrawMode::dmDrawPolygon,
                              TBDrawMode::dmHandlePolygon};
  for (int i = 0; i < fModeActions.size(); ++i) fModeActions[i]->setChecked(modes[i] == mode);
}

void TfrmRoomCAD::SetText(const QString& text) {
  Model.Drawing.SetText(text);
  DrawingReplaced();
}

void TfrmRoomCAD::DrawingReplaced() {
  if (Model.Drawing.HasRoom()) {
    SetMode(TBDrawMode::dmHandlePolygon);
    Model.Drawing.Polygons.front().Activated = true;
  }
  RebuildElementList();
}

void TfrmRoomCAD::RebuildElementList() {
  Model.BuildElementList();
  const QSignalBlocker block(cxImageComboBoxElements);
  cxImageComboBoxElements->clear();
  for (const TRoomCadElement& e : Model.Elements) cxImageComboBoxElements->addItem(e.Text, e.Value);
  cxImageComboBoxElements->setCurrentIndex(Model.Elements.empty() ? -1 : 0);
  SelectElement(cxImageComboBoxElements->currentIndex());
  Canvas->update();
}

void TfrmRoomCAD::SelectElement(int index) {
  if (index < 0 || index >= int(Model.Elements.size()) || !Model.Drawing.HasRoom()) {
    // Before a room is drawn the room page shows the record's name and height.
    Notebook->setCurrentIndex(0);
    edtRoomNotes->setText(Model.Record.Bauteilname);
    edtRoomHeight->SetAsDouble(Model.Record.Height);
    edtRoomArea->clear();
    edtInnerRoomArea->clear();
    return;
  }
  const TRoomCadElement& e = Model.Elements[size_t(index)];
  const QString area = Model.AreaText(e.Image, e.Tag);
  const TRoom room = Model.Drawing.Room();
  if (e.Image == 0) {
    Notebook->setCurrentIndex(0);
    edtRoomNotes->setText(Model.Record.Bauteilname);
    edtRoomHeight->SetAsDouble(Model.Record.Height);
    edtRoomArea->setText(area);
    // The outline's area is signed by the sense in which the room was drawn. Walls without a
    // thickness give no outline (its area is then -1): the net area is the room's own.
    const TQufPolygon& outline = Model.Drawing.Polygons.front();
    const double inner = outline.MMAreaInner == -1 ? outline.MMArea() / 1e6 : std::fabs(room.AreaInner);
    edtInnerRoomArea->setText(FloatToStrF(inner, 2) + QString::fromUtf8(" m²"));
  } else if (e.Image == 1 && e.Tag > 0) {
    Notebook->setCurrentIndex(1);
    for (const TWall& w : room.Walls)
      if (w.Nr == e.Tag) {
        edtWallNotes->setText(w.Notes);
        edtWallThickness->SetAsDouble(w.d);
        cxImageComboBoxWallType->setCurrentIndex(w.Typ == 0 ? 0 : 1);
      }
    edtWallArea->setText(area);
  } else if (e.Image == 1) {
    const bool floor = e.Tag < 0;
    Notebook->setCurrentIndex(floor ? 3 : 4);
    if (fClosureFields) fClosureFields();
    QComboBox* types = floor ? cxImageComboBoxFloorType : cxImageComboBoxCeilingType;
    types->setCurrentIndex(types->findData(floor ? Model.Record.FloorType : Model.Record.CeilingType));
    (floor ? edtFloorArea : edtCeilingArea)->setText(area);
  } else {
    Notebook->setCurrentIndex(2);
    for (const TFenestration& f : room.Fenestration)
      if (f.Nr == e.Tag) edtFenestrationNotes->setText(f.Notes);
    edtFenestrationArea->setText(area);
  }
}

void TfrmRoomCAD::DrawRectByDialog() {
  const int s = Model.Drawing.Config.ScalePX2MM;
  TfrmQufGetRectWH dlg(this, TModeGetRectWH::grStandard, s * Canvas->width(), s * Canvas->height(),
                       GridRasterFor(s).iMM, s * Canvas->width(), s * Canvas->height());
  if (dlg.exec() != QDialog::Accepted) return;
  Model.DrawRectangleRoom(dlg.m_MMLeft, dlg.m_MMTop, dlg.m_MMWidth, dlg.m_MMHeight);
  SetMode(TBDrawMode::dmHandlePolygon);
  Model.Drawing.Polygons.front().Activated = true;
  RebuildElementList();
}

void TfrmRoomCAD::CeilingWindowByDialog() {
  if (!Model.Drawing.HasRoom()) {
    ShowError(QStringLiteral("Deckenfenster können nicht hinzugefügt werden, da noch kein Raum gezeichnet worden ist."));
    return;
  }
  const int s = Model.Drawing.Config.ScalePX2MM;
  TfrmQufGetRectWH dlg(this, TModeGetRectWH::grDrawWindow, -1, -1, GridRasterFor(s).iMM, s * Canvas->width(),
                       s * Canvas->height());
  if (dlg.exec() != QDialog::Accepted) return;
  // The skylight goes onto the room, not to the middle of the drawing area the dialog offers.
  const TBMMPoint at = Model.Drawing.SkylightTopLeft(dlg.m_MMWidth, dlg.m_MMHeight);
  Model.AddSkylight(at.X, at.Y, dlg.m_MMWidth, dlg.m_MMHeight);
  SetMode(TBDrawMode::dmHandlePolygon);
  RebuildElementList();
}

void TfrmRoomCAD::AddRectByDialog(int lineIdx) {
  if (!Model.Drawing.HasRoom() || lineIdx < 0 || lineIdx >= int(Model.Drawing.Polygons.front().Lines.size())) return;
  if (!Model.Drawing.Polygons.front().Lines[size_t(lineIdx)].Fenestration.empty()) {
    ShowError(QStringLiteral("Rechteck anfügen ist nicht möglich, da bereits Fenster auf der Wand platziert wurden."));
    return;
  }
  const int s = Model.Drawing.Config.ScalePX2MM;
  const int grid = GridRasterFor(s).iMM;
  TfrmQufGetRectWH dlg(this, TModeGetRectWH::grAddRect,
                       Model.Drawing.Polygons.front().Lines[size_t(lineIdx)].MMLength() - 2 * grid, 0, grid,
                       s * Canvas->width(), s * Canvas->height());
  dlg.chkInside->setVisible(true);
  if (dlg.exec() != QDialog::Accepted) return;
  try {
    const bool moved = Model.Drawing.AddRectToWall(lineIdx, dlg.m_MMWidth, dlg.m_MMHeight, dlg.chkInside->isChecked(),
                                                   s * Canvas->width(), s * Canvas->height());
    RebuildElementList();
    if (moved)
      QMessageBox::information(this, QStringLiteral("Information"),
                               QStringLiteral("Bitte beachten Sie, dass bestimmte Höhenkoordinaten angepasst werden "
                                              "mussten, da andernfalls die betreffenden Punkte außerhalb der "
                                              "Zeichenfläche gelegen hätten."));
  } catch (const EQUFCADException& e) {
    ShowError(e.Message());
  }
}

void TfrmRoomCAD::WallWindowByDialog(int lineIdx) {
  if (!Model.Drawing.HasRoom() || lineIdx < 0 || lineIdx >= int(Model.Drawing.Polygons.front().Lines.size())) return;
  TQufPolygon& room = Model.Drawing.Polygons.front();
  TQufGLine& line = room.Lines[size_t(lineIdx)];
  if (line.MMHeight() == 0) {
    ShowError(QStringLiteral("Sie müssen erst die Wand- bzw. Raumhöhe festlegen, bevor Fenster hinzugefügt werden können."));
    return;
  }
  TfrmQufFenestration dlg(this, Model.Drawing.Config, line.MMLength(), line.MMHeight(), line.Fenestration, line.ID,
                          room.GetLeftWallID(line.ID), room.GetRightWallID(line.ID));
  if (dlg.exec() != QDialog::Accepted) return;
  line.Fenestration = dlg.m_Fenestration;
  Model.Drawing.UpdateWalls();
  Canvas->update();
  RebuildElementList();
}

void TfrmRoomCAD::WallPropertiesByDialog(int lineIdx) {
  if (!Model.Drawing.HasRoom() || lineIdx < 0 || lineIdx >= int(Model.Drawing.Polygons.front().Lines.size())) return;
  const TQufGLine& line = Model.Drawing.Polygons.front().Lines[size_t(lineIdx)];
  TfrmSetWallProperties dlg(this, line.ID, line.Height, line.Thickness, line.IsOuterWall, line.Notes);
  if (dlg.exec() != QDialog::Accepted) return;
  Model.SetWallProperties(lineIdx, dlg.m_Height, dlg.m_Thickness, dlg.m_IsOuterwall, dlg.m_Notes, dlg.m_SetAll);
  RebuildElementList();
}

QString TfrmRoomCAD::FileFolder() const { return DrawingFolder.isEmpty() ? AppFolders().UserPath : DrawingFolder; }

void TfrmRoomCAD::SaveGeometryByDialog() {
  // The check comes first: a drawing that is no valid room asks for no file.
  try {
    Model.SaveText();
  } catch (const EQUFCADException& e) {
    ShowError(e.Message());
    return;
  }
  const QString file = AskFile(true, JoinPath(FileFolder(), QStringLiteral("Projekt.txt")));
  if (!file.isEmpty()) SaveGeometry(file);
}

void TfrmRoomCAD::SaveGeometry(const QString& file) {
  try {
    const QString text = Model.SaveText();
    QString reason;
    if (!fileio::WriteFileSafely(file, text.toUtf8(), &reason)) throw EQUFCADException(QStringLiteral("Fehler: ") + reason);
  } catch (const EQUFCADException& e) {
    ShowError(e.Message());
  }
}

void TfrmRoomCAD::LoadGeometry(const QString& file) {
  try {
    QByteArray bytes;
    switch (fileio::ReadRegularFile(file, kMaxDrawingTextChars, bytes)) {
      case fileio::TReadStatus::Ok: break;
      case fileio::TReadStatus::TooLarge: throw EQUFCADException(QStringLiteral("Der Zeichnungstext ist zu groß."));
      default: throw EQUFCADException(QStringLiteral("Die Datei kann nicht gelesen werden."));
    }
    Model.LoadText(DecodeDrawingFile(bytes));
    DrawingReplaced();
  } catch (const EQUFCADException& e) {
    ShowError(QStringLiteral("Fehler: ") + e.Message());
  }
  RebuildElementList();
}

bool EditRoomGeometry(QWidget* owner, TMemTable& rooms, const std::function<int()>& getNewID, const QString& folder) {
  if (!rooms.Active() || rooms.IsEmpty()) return false;
  TfrmRoomCAD w(owner, getNewID);
  w.DrawingFolder = folder;
  auto str = [&rooms](const char* f) { return rooms.FieldByName(QString::fromLatin1(f)).AsString(); };
  auto num = [&rooms](const char* f, double def) {
    const QVariant v = rooms.FieldByName(QString::fromLatin1(f)).Value();
    return v.isNull() ? def : v.toDouble();
  };
  TRoomCadRecord& r = w.Model.Record;
  r.Bauteilname = str("Bauteilname");
  r.Height = num("Height", 2.8);
  r.CeilingID = int(num("CeilingID", 0));
  r.FloorID = int(num("FloorID", 0));
  r.CeilingType = int(num("CeilingType", 23));
  r.FloorType = int(num("FloorType", 23));
  r.CeilingName = str("CeilingName");
  r.FloorName = str("FloorName");
  r.CeilingHeight = num("CeilingHeight", 0);
  r.FloorHeight = num("FloorHeight", 0);
  const QString text = str("Geometrie");
  try {
    if (!text.trimmed().isEmpty()) w.SetText(text);
  } catch (const EQUFCADException& e) {
    QMessageBox::critical(owner, QStringLiteral("Fehler"), e.Message());
    return false;  // an unreadable drawing is kept as it is
  }
  w.RebuildElementList();
  w.exec();
  if (w.Discarded()) return true;  // the record keeps its drawing and fields
  const bool editing = rooms.State() == dsEdit || rooms.State() == dsInsert;
  if (!editing) rooms.Edit();
  const QString out = w.Text();
  rooms.FieldByName(QStringLiteral("Geometrie")).SetAsString(out);
  rooms.FieldByName(QStringLiteral("Bauteilname")).SetAsString(r.Bauteilname);
  rooms.FieldByName(QStringLiteral("Height")).SetAsFloat(r.Height);
  rooms.FieldByName(QStringLiteral("CeilingID")).SetAsInteger(r.CeilingID);
  rooms.FieldByName(QStringLiteral("FloorID")).SetAsInteger(r.FloorID);
  rooms.FieldByName(QStringLiteral("CeilingType")).SetAsInteger(r.CeilingType);
  rooms.FieldByName(QStringLiteral("FloorType")).SetAsInteger(r.FloorType);
  rooms.FieldByName(QStringLiteral("FloorName")).SetAsString(r.FloorName);
  rooms.FieldByName(QStringLiteral("CeilingName")).SetAsString(r.CeilingName);
  rooms.FieldByName(QStringLiteral("FloorHeight")).SetAsFloat(r.FloorHeight);
  rooms.FieldByName(QStringLiteral("CeilingHeight")).SetAsFloat(r.CeilingHeight);
  if (!editing) rooms.Post();
  return true;
}
