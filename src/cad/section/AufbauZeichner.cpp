#include "cad/section/AufbauZeichner.h"
#include "canvas/PngEncoder.h"

#include <QBuffer>

void TQufAufbauZeichner::Zeichne(const TAufbauZeichenOptionen& o, const std::vector<TAufbauStreifen>& streifen) {
  TQufCadDL dl;
  dl.SetWidth(o.Width);
  dl.SetHeight(o.Height);
  dl.Beschriftung = o.fBeschriftung ? TQufBeschriftung::bTop : TQufBeschriftung::bNone;
  dl.RahmenAnzeigen = o.fRahmenAnzeigen;
  dl.SetFaktorWaermepfeilLaenge(o.fFaktorWaermepfeilLaenge);
  dl.SetFaktorSchriftgroesse(o.fFaktorSchriftgroesse);
  dl.DrawUp = o.fDrawUp;
  // Strips come in millimetres; the drawing works in centimetres.
  for (const TAufbauStreifen& s : streifen)
    dl.AddSchicht(s.S, s.P, s.Dicke / 10.0, s.Breite / 10.0, TColor(s.Color), s.Schraffur, s.Faktor1, s.Faktor2);
  dl.CreateFigure();
  Picture = dl.Bitmap();
  Png = canvas::EncodePng(Picture);
}
