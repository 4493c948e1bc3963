#include "components/physics/FensterAssistent.h"

#include <algorithm>

#include "shared/NumberFormat.h"

namespace {

struct TZeile {
  double X = 0, Y = 0, Z = 0, T = 0, U = 0, V = 0;
  int used = 0;  // number of X..T (and U, V) columns filled, in the order X Y Z T U V
  double Wert = 0;
  const char* Label = "";
  const char* Formel = "";
};

QString Zahl(double v) { return Format(QStringLiteral("%.3f"), {v}); }

// "X;Y;Z;T;value;label;formula;U;V;" with the unused columns empty.
QString Text(const TZeile& z) {
  const double vals[] = {z.X, z.Y, z.Z, z.T, z.U, z.V};
  QString cols[6];
  for (int i = 0; i < z.used && i < 6; ++i) cols[i] = Zahl(vals[i]);
  return cols[0] + ';' + cols[1] + ';' + cols[2] + ';' + cols[3] + ';' + Zahl(z.Wert) + ';' +
         QString::fromUtf8(z.Label) + ';' + QString::fromLatin1(z.Formel) + ';' + cols[4] + ';' + cols[5] + ';';
}

void Add(QString& memo, double& sum, const TZeile& z) {
  if (!memo.isEmpty()) memo += QStringLiteral("\r\n");
  memo += Text(z);
  sum += z.Wert;
}

}  // namespace

void BegrenzeGeometrie(TFensterGeometrie& g, int nOLVorher) {
  g.bf = std::clamp(g.bf, 1.0, 5.0);
  for (double* w : {&g.bbr, &g.bfr, &g.bPf, &g.bRi}) *w = std::clamp(*w, 4.0, 12.0);
  g.nP = std::clamp(g.nP, 0, 8);
  g.nR = std::clamp(g.nR, 0, 8);
  if (g.Oberlicht) g.hOL = std::max(g.hOL, 2 * g.bfr + 10);
  g.b = std::max(g.b, (2 * g.bfr + g.bPf + 10) * g.nP + 2 * g.bbr + 10);
  g.h = std::max(g.h, (2 * g.bfr + g.bRi + 10) * (g.nR + nOLVorher) + 2 * g.bbr + g.hOL);
}

TFensterAssistentLaengen FensterAssistentLaengen(const TFensterGeometrie& gc) {
  // everything in m from here on
  const double b = gc.b / 100, h = gc.h / 100, bf = gc.bf / 100, bbr = gc.bbr / 100, bfr = gc.bfr / 100;
  const double bPf = gc.bPf / 100, bRi = gc.bRi / 100, hOL = gc.hOL / 100;
  const int nP = gc.nP, nR = gc.nR, nOL = gc.nOL();
  const double B = b - 2 * bf, H = h - 2 * bf;
  TFensterAssistentLaengen r;

  r.Flaeche = b * h;
  r.FMemo = Text({b, h, 0, 0, 0, 0, 2, r.Flaeche, "Fensterfläche", "X*Y"});

  Add(r.BRMemo, r.BRLaenge, {2, H, 0, 0, 0, 0, 2, 2 * H, "Blendrahmen vertikal", "X*Y"});
  Add(r.BRMemo, r.BRLaenge, {2, B, bbr, 0, 0, 0, 3, 2 * (B - 2 * bbr), "Blendrahmen horizontal", "X*(Y-2*Z)"});
  if (nR + nOL > 0)
    Add(r.BRMemo, r.BRLaenge,
        {double(nR + nOL), B, bbr, 0, 0, 0, 3, (nR + nOL) * (B - 2 * bbr), "Riegel horizontal", "X*(Y-2*Z)"});
  if (gc.FestePfosten && nP > 0) {
    if (gc.Oberlicht)
      Add(r.BRMemo, r.BRLaenge,
          {double(nP), double(nR), H, bbr, bRi, hOL, 6, nP * (H - hOL - 2 * bbr - (nR + 1) * bRi), "Pfosten vertikal",
           "X*(Z-V-2*T-(1+Y)*U)"});
    else
      Add(r.BRMemo, r.BRLaenge,
          {double(nP), double(nR), H, bbr, bRi, 0, 5, nP * (H - 2 * bbr - nR * bRi), "Pfosten vertikal", "X*(Z-2*T-Y*U)"});
  }

  const double hs = (H - 2 * bbr - hOL - nOL * bRi - nR * bRi) / (nR + 1);
  const double ws = (B - 2 * bbr - nP * bPf) / (nP + 1);
  const double X = nR + 1, Y = nP + 1;
  Add(r.FRMemo, r.FRLaenge,
      {X, Y, hs - bfr, ws - bfr, 0, 0, 4, 2 * X * Y * (hs - bfr + ws - bfr), "Flügelrahmen", "X*Y*2*(Z+T)"});
  if (gc.Oberlicht)
    Add(r.FRMemo, r.FRLaenge,
        {hOL, B, bbr, bfr, 0, 0, 4, 2 * (hOL - bfr + B - 2 * bbr - bfr), "Flügelrahmen Oberlicht", "2*(X-T+Y-2*Z-T)"});

  Add(r.lgMemo, r.lg,
      {X, Y, hs - 2 * bfr, ws - 2 * bfr, 0, 0, 4, 2 * X * Y * (hs - 2 * bfr + ws - 2 * bfr), "Glasleisten", "X*Y*2*(Z+T)"});
  if (gc.Oberlicht)
    Add(r.lgMemo, r.lg,
        {hOL, B, bbr, bfr, 0, 0, 4, 2 * (hOL - 2 * bfr + B - 2 * bbr - 2 * bfr), "Glasleiste Oberlicht",
         "2*(X-2*T+Y-2*Z-2*T)"});

  r.lAF = 2 * ((b - bf) + (h - bf));
  r.AFMemo = Text({b, h, bf, 0, 0, 0, 3, r.lAF, "Länge Fensterfuge", "2*(X+Y-2*Z)"});
  return r;
}

void FensterAssistentAufbau(const TFensterGeometrie& g, TFAufbauZeile& a) {
  const TFensterAssistentLaengen l = FensterAssistentLaengen(g);
  a.CalcFlaechenType = 2;
  a.UwMemoUsed = true;
  a.Flaeche = l.Flaeche;
  a.BFuge = g.bf / 100;
  a.BBR = g.bbr / 100;
  a.BFR = g.bfr / 100;
  a.BRLaenge = l.BRLaenge;
  a.FRLaenge = l.FRLaenge;
  a.lg = l.lg;
  a.lAF = l.lAF;
  a.Paneelanteil = CalcPA(a);
  a.Rahmenanteil = CalcAufbauRA(a);
  a.Uw = SingleToDouble(CalcUW(a));
}
