#include "components/physics/FensterTabellen.h"

#include "memtable/MemTable.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace {
TMemField* FindAny(const TMemTable& t, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (TMemField* f = t.FindField(QString::fromUtf8(n))) return f;
  return nullptr;
}
double F(const TMemTable& t, std::initializer_list<const char*> names, double def = 0) {
  const TMemField* f = FindAny(t, names);
  return f && !f->IsNull() ? f->AsFloat() : def;
}
int I(const TMemTable& t, std::initializer_list<const char*> names, int def = 0) {
  const TMemField* f = FindAny(t, names);
  return f && !f->IsNull() ? f->AsInteger() : def;
}
bool B(const TMemTable& t, std::initializer_list<const char*> names) {
  const TMemField* f = FindAny(t, names);
  return f && f->AsBoolean();
}
QString S(const TMemTable& t, std::initializer_list<const char*> names) {
  const TMemField* f = FindAny(t, names);
  return f ? f->AsString() : QString();
}
bool LocateAufbau(TMemTable& aufbau, int id) { return aufbau.Locate(QStringLiteral("ID"), id); }
}  // namespace

TFensterZeile FensterZeileFromTable(const TMemTable& t) {
  TFensterZeile f;
  f.ID = I(t, {"ID"});
  f.Bauteilname = S(t, {"Bauteilname"});
  f.Flaeche = F(t, {"Flaeche"});
  f.Faktor = I(t, {"Faktor"}, 1);
  f.Rahmenanteil = F(t, {"Rahmenanteil"});
  f.Paneelanteil = F(t, {"Paneelanteil"});
  f.RAMemoUsed = B(t, {"RAMemoUsed"});
  f.RAFlaeche = F(t, {"RAFlaeche"});
  f.PAMemoUsed = B(t, {"PAMemoUsed"});
  f.PAFlaeche = F(t, {"PAFlaeche"});
  f.lg = F(t, {"lg"});
  f.lp = F(t, {"lp"});
  f.Uw = F(t, {"Uw"});
  f.UwMemoUsed = B(t, {"UwMemoUsed"});
  f.AufbauID = I(t, {"AufbauID"});
  f.UseStandardUw = B(t, {"UseStandardUw"});
  f.NoSubA = B(t, {"NoSubA"});
  f.Ausrichtung = I(t, {"Ausrichtung"});
  f.Neigung = F(t, {"Neigung"});
  f.Z = F(t, {"Z"});
  f.ZSo = F(t, {"zSo", "ZSo"});
  f.Fv = F(t, {"Fv"});
  f.ZoneVon = I(t, {"Zone Von", "ZoneVon"});
  f.ZoneZu = I(t, {"Zone Zu", "ZoneZu"});
  return f;
}

TFAufbauZeile FAufbauZeileFromTable(const TMemTable& t) {
  TFAufbauZeile a;
  a.ID = I(t, {"ID"});
  a.Bauteilname = S(t, {"Bauteilname"});
  a.Ug = F(t, {"Ug"});
  a.G = F(t, {"G"});
  a.Uf = F(t, {"Uf"});
  a.Up = F(t, {"Up"});
  a.Psig = F(t, {"Psig"});
  a.Psip = F(t, {"Psip"});
  a.dU = F(t, {"dU"});
  a.tD65 = F(t, {"tD65"});
  a.gtot = F(t, {"gtot"});
  a.Uw = F(t, {"Uw"});
  a.UwMemoUsed = B(t, {"UwMemoUsed"});
  a.CalcFlaechenType = I(t, {"CalcFlaechenType"});
  a.Flaeche = F(t, {"Flaeche"});
  a.Rahmenanteil = F(t, {"Rahmenanteil"});
  a.Paneelanteil = F(t, {"Paneelanteil"});
  a.lg = F(t, {"lg"});
  a.lp = F(t, {"lp"});
  a.RAMemoUsed = B(t, {"RAMemoUsed"});
  a.RAFlaeche = F(t, {"RAFlaeche"});
  a.PAMemoUsed = B(t, {"PAMemoUsed"});
  a.PAFlaeche = F(t, {"PAFlaeche"});
  a.BRLaenge = F(t, {"BRLaenge"});
  a.BBR = F(t, {"BBR"});
  a.FRLaenge = F(t, {"FRLaenge"});
  a.BFR = F(t, {"BFR"});
  a.lAF = F(t, {"lAF"});
  a.BFuge = F(t, {"BFuge"});
  a.taueB = F(t, {"taueB"});
  a.rhoeB = F(t, {"rhoeB"});
  a.OpeningShading = I(t, {"OpeningShading"});
  a.PosShading = I(t, {"PosShading"});
  a.gMemoUsed = B(t, {"gMemoUsed"});
  return a;
}

float CalcUW2(const TMemTable& fenster, TMemTable& aufbau) {
  const TFensterZeile f = FensterZeileFromTable(fenster);
  if (!LocateAufbau(aufbau, f.AufbauID)) return CalcUW2(f, nullptr);
  const TFAufbauZeile a = FAufbauZeileFromTable(aufbau);
  return CalcUW2(f, &a);
}

float CalcUW(const TMemTable& aufbau) { return CalcUW(FAufbauZeileFromTable(aufbau)); }

double CalcRA(const TMemTable& t) {
  return CalcAnteil(B(t, {"RAMemoUsed"}), F(t, {"Rahmenanteil"}), F(t, {"RAFlaeche"}), F(t, {"Flaeche"}));
}
double CalcPA(const TMemTable& t) {
  return CalcAnteil(B(t, {"PAMemoUsed"}), F(t, {"Paneelanteil"}), F(t, {"PAFlaeche"}), F(t, {"Flaeche"}));
}

void CalcAufbauRA(TMemTable& aufbau) {
  try {
    TMemField* f = aufbau.FindField(QStringLiteral("Rahmenanteil"));
    if (!f) return;
    const double ra = CalcAufbauRA(FAufbauZeileFromTable(aufbau));
    // The field's change handler is detached while the value is written.
    TFieldNotifyEvent handler = std::move(f->OnChange);
    f->OnChange = nullptr;
    const bool editing = aufbau.State() == dsEdit || aufbau.State() == dsInsert;
    try {
      if (!editing) aufbau.Edit();
      f->SetAsFloat(ra);
      if (!editing) aufbau.Post();
    } catch (...) {
      f->OnChange = std::move(handler);
      throw;
    }
    f->OnChange = std::move(handler);
  } catch (const std::exception&) {
    // The row stays as it was.
  }
}

void CalcFenster(TMemTable& calcFenster, TMemTable& calcFAufbau, int aufbauID, TMemTable* fensterTabelle) {
  if (!LocateAufbau(calcFAufbau, aufbauID)) {
    MOut(1, QStringLiteral("Interner Fehler: Aufbau in CalcFenster nicht gefunden"));
    return;
  }
  TMemField* uwField = calcFenster.FindField(QStringLiteral("Uw"));
  for (calcFenster.First(); !calcFenster.Eof(); calcFenster.Next()) {
    if (I(calcFenster, {"AufbauID"}) != aufbauID || !uwField) continue;
    const float uw = CalcUW2(calcFenster, calcFAufbau);
    if (uw == 0 && B(calcFenster, {"UwMemoUsed"})) {
      MOut(3, QStringLiteral("Fenster \"") + S(calcFenster, {"Bauteilname"}) +
                  QStringLiteral("\": Uw konnte nicht berechnet werden, der bisherige Wert bleibt erhalten."));
      continue;
    }
    if (!uwField->IsNull() && uwField->AsFloat() == SingleToDouble(uw)) continue;
    calcFenster.Edit();
    uwField->SetAsFloat(SingleToDouble(uw));
    calcFenster.Post();
  }
  if (fensterTabelle) fensterTabelle->Refresh();
}

double GetCurrentFensterUw(const TMemTable& calcFenster, TMemTable& calcFAufbau) {
  const TFensterZeile f = FensterZeileFromTable(calcFenster);
  if (!LocateAufbau(calcFAufbau, f.AufbauID)) return f.Uw;
  const TFAufbauZeile a = FAufbauZeileFromTable(calcFAufbau);
  return GetCurrentFensterUw(f, &a);
}

float Calcgtot(const TMemTable& aufbau) { return Calcgtot(FAufbauZeileFromTable(aufbau)); }

void GetFData2(const TMemTable& fenster, TMemTable& aufbau, TFDaten& out) {
  const TFensterZeile f = FensterZeileFromTable(fenster);
  if (!LocateAufbau(aufbau, f.AufbauID)) return;
  const TFAufbauZeile a = FAufbauZeileFromTable(aufbau);
  GetFData2(f, &a, out);
}

void GetFData3(const TMemTable& aufbau, TFDaten& out) { GetFData3(FAufbauZeileFromTable(aufbau), out); }

namespace {

// Detaches the change handlers of some fields for the lifetime of the object.
class TDetached {
public:
  TDetached(TMemTable& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (TMemField* f = t.FindField(QString::fromUtf8(n))) {
        m_saved.emplace_back(f, std::move(f->OnChange));
        f->OnChange = nullptr;
      }
  }
  ~TDetached() {
    for (auto& [f, h] : m_saved) f->OnChange = std::move(h);
  }

private:
  std::vector<std::pair<TMemField*, TFieldNotifyEvent>> m_saved;
};

void Set(TMemTable& t, const char* name, const QVariant& v) {
  if (TMemField* f = t.FindField(QString::fromUtf8(name))) f->SetValue(v);
}

void EnsureEditing(TMemTable& t) {
  if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
}

const QString kUwFrage1 = QStringLiteral("Es sind Daten in die Berechnung von Uw eingetragen.");

}  // namespace

void UwBerechnung(TMemTable& fenster, TMemTable& calcFAufbau) {
  TDetached d(fenster, {"Uw"});
  EnsureEditing(fenster);
  Set(fenster, "UwMemoUsed", true);
  const float uw = CalcUW2(fenster, calcFAufbau);
  if (uw > 0.1f) {
    Set(fenster, "Uw", SingleToDouble(uw));
  } else {
    Set(fenster, "UwMemoUsed", false);
    MOut(3, QStringLiteral("Fenster \"") + S(fenster, {"Bauteilname"}) +
                QStringLiteral("\": Uw konnte nicht berechnet werden, der bisherige Wert bleibt erhalten."));
  }
}

void UwAufbauBerechnung(TMemTable& aufbau) {
  TDetached d(aufbau, {"Uw"});
  EnsureEditing(aufbau);
  Set(aufbau, "UwMemoUsed", true);
  const float uw = CalcUW(aufbau);
  if (uw >= 0.1f) {
    Set(aufbau, "Uw", SingleToDouble(uw));
  } else {
    Set(aufbau, "UwMemoUsed", false);
    MOut(3, QStringLiteral("Fensteraufbau \"") + S(aufbau, {"Bauteilname"}) +
                QStringLiteral("\": Uw konnte nicht berechnet werden, der bisherige Wert bleibt erhalten."));
  }
}

void GtotBerechnung(TMemTable& aufbau) {
  TDetached d(aufbau, {"gtot"});
  EnsureEditing(aufbau);
  // The dialog also takes the glazing's light transmittance alone: with no device described
  // there is nothing to calculate, and the formula of an outside device would give about Ug/10.
  auto empty = [&aufbau](const char* f) {
    const TMemField* x = aufbau.FindField(QLatin1String(f));
    return !x || x->IsNull();
  };
  if (empty("PosShading") && empty("taueB") && empty("rhoeB")) {
    Set(aufbau, "gMemoUsed", false);
    return;
  }
  Set(aufbau, "gMemoUsed", true);
  const float g = Calcgtot(aufbau);
  if (g > 0.001f) {
    Set(aufbau, "gtot", SingleToDouble(g));
  } else {
    Set(aufbau, "gtot", 0.0);
    Set(aufbau, "gMemoUsed", false);
  }
}

void UwChange(TMemTable& fenster, TMemTable& calcFAufbau, const TBestaetigung& frage) {
  if (!B(fenster, {"UwMemoUsed"})) return;
  if (frage(kUwFrage1 + QLatin1Char('\n') + QStringLiteral("Sollen diese Daten wirklich gelöscht werden?"))) {
    TDetached d(fenster, {"lp", "lg", "Paneelanteil"});
    EnsureEditing(fenster);
    Set(fenster, "UwMemoUsed", false);
    for (const char* f : {"lp", "lg", "Paneelanteil", "PAFlaeche", "lpMemo", "lgMemo", "PAMemo"}) Set(fenster, f, QVariant());
    for (const char* f : {"lpMemoUsed", "lgMemoUsed", "PAMemoUsed"}) Set(fenster, f, false);
  } else {
    UwBerechnung(fenster, calcFAufbau);
  }
}

void Uw2Change(TMemTable& aufbau, const TBestaetigung& frage) {
  if (!B(aufbau, {"UwMemoUsed"})) return;
  if (frage(kUwFrage1 + QLatin1Char('\n') + QStringLiteral("Sollen diese Daten ignoriert werden?"))) {
    EnsureEditing(aufbau);
    Set(aufbau, "UwMemoUsed", false);
  } else {
    UwAufbauBerechnung(aufbau);
  }
}

void FAufbauChange(TMemTable& fenster, TMemTable& calcFAufbau) {
  TDetached d(fenster, {"Uw"});
  EnsureEditing(fenster);
  const float uw = CalcUW2(fenster, calcFAufbau);
  if (uw > 0)
    Set(fenster, "Uw", SingleToDouble(uw));
  else if (B(fenster, {"UwMemoUsed"}) || calcFAufbau.Lookup(QStringLiteral("ID"), {I(fenster, {"AufbauID"})}, QStringLiteral("ID")).isNull())
    MOut(3, QStringLiteral("Fenster \"") + S(fenster, {"Bauteilname"}) +
                QStringLiteral("\": Uw konnte nicht berechnet werden, der bisherige Wert bleibt erhalten."));
}

void GtotChange(TMemTable& aufbau, const TBestaetigung& frage) {
  if (!B(aufbau, {"gMemoUsed"})) return;
  if (frage(QStringLiteral("Es sind Daten in die Berechnung von gtot eingetragen.") + QLatin1Char('\n') +
            QStringLiteral("Soll diese Daten wirklich gelöscht werden?"))) {
    EnsureEditing(aufbau);
    Set(aufbau, "gMemoUsed", false);
    for (const char* f : {"rhov", "rhovs", "rhoeB", "rhoeBs", "rhovB", "rhovBs", "taueB", "tauvB"}) Set(aufbau, f, QVariant());
  } else {
    GtotBerechnung(aufbau);
  }
}
