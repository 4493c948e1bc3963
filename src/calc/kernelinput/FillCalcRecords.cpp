#include "calc/kernelinput/FillCalcRecords.h"

#include "shared/Exceptions.h"

namespace {

double F(const TMemTable& t, const char* field) { return t.FieldByName(QString::fromUtf8(field)).AsFloat(); }
int I(const TMemTable& t, const char* field) { return t.FieldByName(QString::fromUtf8(field)).AsInteger(); }

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

}  // namespace

void FillBTDatenFromFlaeche(TPrjTables2& tables, TPBTDaten& bt) {
  const TMemTable& fl = tables.CalcFlaechenTabelle;
  bt.Name = fl.FieldByName(QStringLiteral("Bauteilname")).AsString().left(80);
  bt.z = static_cast<float>(F(fl, "Z"));
  bt.Neig = static_cast<float>(F(fl, "Neigung"));
  bt.Ori = I(fl, "Ausrichtung");
  bt.Typ = btOpak;
  bt.Gf = 0;
  bt.ZoneVon = I(fl, "Zone innen");
  bt.ZoneZu = I(fl, "Zone aussen");
  bt.AufbauID = I(fl, "AufbauID");
  bt.ID = I(fl, "ID");
  bt.Investition = static_cast<float>(F(fl, "Investition"));
  bt.InvestitionG = static_cast<float>(F(fl, "InvestitionG"));
  TMemTable& au = tables.CalcAufbauTabelle;
  if (!au.Locate(QStringLiteral("ID"), bt.AufbauID))
    throw EGUIException(QStringLiteral("Bauteil ") + Quoted(bt.Name) + QStringLiteral(": Es wurde kein gültiger Bauteilaufbau zugeordnet!"));
  bt.absop = static_cast<float>(F(au, "Absorption"));
  bt.epsilon = static_cast<float>(F(au, "Abstrahlung"));
  bt.Fr = static_cast<float>(F(au, "Fri"));
  bt.BTTyp = I(au, "Bauteiltyp");
}

void FillBTDatenFromFenster(TPrjTables2& tables, TPrjMode prjMode, TPBTDaten& bt) {
  const TMemTable& fe = tables.CalcFensterTabelle;
  bt.Name = fe.FieldByName(QStringLiteral("Bauteilname")).AsString().left(80);
  const QString p = QStringLiteral("Fenster ") + Quoted(bt.Name);
  const int faktor = I(fe, "Faktor");
  bt.Flaeche = static_cast<float>(F(fe, "Flaeche") * faktor);
  bt.UWert = static_cast<float>(F(fe, "Uw"));
  bt.z = static_cast<float>(F(fe, "Z"));
  bt.zSo = static_cast<float>(F(fe, "zSo"));
  bt.f = static_cast<float>(1 - (F(fe, "Paneelanteil") + F(fe, "Rahmenanteil")) / 100);
  bt.Fv = static_cast<float>(F(fe, "Fv"));
  bt.Typ = btTransparent;
  bt.R = 1.0f;
  bt.BTTyp = I(fe, "FTyp");
  bt.AufbauID = I(fe, "AufbauID");
  bt.ID = I(fe, "ID");
  bt.Investition = static_cast<float>(F(fe, "Investition"));
  bt.InvestitionG = static_cast<float>(F(fe, "InvestitionG"));
  TMemTable& fa = tables.CalcFAufbauTabelle;
  if (!fa.Locate(QStringLiteral("ID"), bt.AufbauID))
    throw EGUIException(p + QStringLiteral(": Es wurde kein gültiger Fensteraufbau zugeordnet!"));
  bt.Gf = static_cast<float>(F(fa, "G"));
  bt.gtot = static_cast<float>(F(fa, "gtot"));
  bt.tD65 = static_cast<float>(F(fa, "tD65"));
  if (prjMode == prjWG && bt.tD65 < 0.00001f) bt.tD65 = 0.5f;
  const bool constructionUw = fe.FieldByName(QStringLiteral("UseStandardUw")).AsBoolean();
  if (constructionUw) {
    bt.UWert = static_cast<float>(F(fa, "Uw"));
    if (I(fa, "CalcFlaechenType") == 2) bt.Flaeche = static_cast<float>(F(fa, "Flaeche") * faktor);
  }
  TMemTable& fl = tables.CalcFlaechenTabelle;
  if (!fl.Locate(QStringLiteral("ID"), I(fe, "BauteilNr")))
    throw EGUIException(p + QStringLiteral(": zugeordnetes Bauteil fehlt! Bitte dem Fenster ein Bauteil zuordnen."));
  bt.Ori = I(fl, "Ausrichtung");
  bt.Neig = static_cast<float>(F(fl, "Neigung"));
  bt.ZoneVon = I(fl, "Zone innen");
  bt.ZoneZu = I(fl, "Zone aussen");
  if (I(fl, "Bauteiltyp") == 99) return;
  // A construction taken from the library brings Ug, Uf and Ψ but no Uw of its own: the window
  // would lose no heat. The user is sent to the construction, where the value is missing.
  if (constructionUw && bt.UWert < 0.2f)
    throw EGUIException(p + QStringLiteral(": Der Fensteraufbau ") + Quoted(fa.FieldByName(QStringLiteral("Bauteilname")).AsString()) +
                        QStringLiteral(" hat keinen gültigen Uw-Wert (<0,2 W/(m²K)). Bitte beim Fensteraufbau den Uw-Wert eintragen "
                                       "oder aus den Fensterdaten berechnen lassen, oder beim Fenster \"Fensterdaten Aufbau "
                                       "verwenden\" ausschalten."));
  if (bt.UWert < 0.2f) throw EGUIException(p + QStringLiteral(": Uw ist unzulässig klein (<0,2 W/(m²K))!"));
  if (bt.Gf > 0.95f) throw EGUIException(p + QStringLiteral(": g-Wert ist unzulässig groß (>0,95)!"));
}

void FillZDatenFromZone(const TPrjTables2& tables, TPrjMode prjMode, TPZDaten18599& z) {
  const TMemTable& zo = tables.CalcZonenTabelle;
  z.ID = I(zo, "ID");
  z.Name = zo.FieldByName(QStringLiteral("Bezeichnung")).AsString().left(80);
  z.Ti = static_cast<float>(F(zo, "Innentemperatur"));
  z.LW = static_cast<float>(F(zo, "Luftwechsel"));
  z.VolBrut = static_cast<float>(F(zo, "Volumen"));
  z.VolNet = static_cast<float>(F(zo, "LVolumen"));
  z.Z_ANGF = static_cast<float>(F(zo, "ANGF"));
  if (prjMode == prjNWG) z.Z_AN = static_cast<float>(F(zo, "ANGF"));
  z.Z_Awohn = static_cast<float>(F(zo, "Wohnflaeche"));
}

void ClearCalcArrays(TPCommonDaten& common, TPDaten18599& daten) {
  common.BTDaten.clear();
  common.XMLHeizanlagenDaten.clear();
  common.XMLWarmwasseranlagenDaten.clear();
  common.XMLKaelteanlagenDaten.clear();
  common.XMLLueftungsanlagenDaten.clear();
  daten.ZDaten.clear();
}
