// Build-ups of files before 1800: up to 16 layers in numbered columns, rebuilt as a layer list.

#include "components/library/AlteBauteile.h"
#include "project/legacy/LegacyTables.h"
#include "project/legacy/PConverterState.h"
#include "project/tables/ProjektTabellenSchema.h"
#include "shared/NumberFormat.h"

#include <QUuid>
#include <cmath>

using namespace legacyconv;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

}  // namespace

std::unique_ptr<TMemTable> OldAufbauTable() {
  TMemFieldDefs extra;
  AddNumbered(extra, S("A"), 16, ftFloat);
  AddNumbered(extra, S("B"), 16, ftString);
  AddNumbered(extra, S("D"), 16, ftFloat);
  for (const char* column : {"Di", "Wk", "Wl", "Dmin", "Dmax", "Sc", "Scv", "Ab", "Kap", "Ww", "Wwv", "TWD", "gTWD", "Kat", "Color", "Schraffur"})
    AddNumbered(extra, QLatin1String(column), 16, ftString);
  return WorkTable(S("AufbauTabelle"), extra);
}

void ConvertOldAufbau(TConverterRun& run, const TMemTable& old, TMemTable& aufbau, bool eawLocked) {
  TAltesBauteilOptionen o;
  o.SchichtenUmsetzen = Bool(old, S("UMemoUsed"));
  o.ImmerUebernehmen = eawLocked;
  o.AutoName = true;
  if (const TMemField* f = aufbau.FindField(S("Name")); f && f->Size() > 0) o.NameLaenge = f->Size();
  o.NameInMeldungen = Str(old, S("Bauteilname"));
  o.Meldung = [&run](const QString& text) { run.Host.ShowMessage(text); };
  const TAltesBauteil b = AltesBauteilUmsetzen([&old](const QString& c) { return Val(old, c); }, run.Host.Library(), run.MaterialReplacements, o);

  aufbau.Append();
  Put(aufbau, S("GUID"), QUuid::createUuid().toString());
  Put(aufbau, S("Name"), b.Name);
  for (const QString& f : AltesBauteilFelder()) Put(aufbau, f, Val(old, f));
  Put(aufbau, S("UMemoUsed"), Bool(old, S("UMemoUsed")) && b.HatSchichten);
  Put(aufbau, S("BSTMemo"), b.BSTMemo);
  aufbau.Post();
}
