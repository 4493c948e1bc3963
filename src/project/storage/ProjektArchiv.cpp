#include "project/storage/ProjektArchiv.h"
#include "memtable/MemStore.h"

#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "base/ScopeGuard.h"
#include "memtable/MemCsv.h"
#include "memtable/MemTable.h"
#include "memtable/MemValue.h"
#include "project/storage/SideFiles.h"
#include "project/storage/TabellenVorlauf.h"
#include "shared/Exceptions.h"
#include "shared/Paths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <thread>

namespace {

// Visits every record the view shows; edits may reorder the view, so the records are collected
// as bookmarks first.
void ForEachRecord(TMemTable& table, const std::function<void(TMemTable&)>& visit) {
  std::vector<TBookmark> marks;
  const int n = table.RecordCount();
  marks.reserve(size_t(n));
  for (int row = 0; row < n; ++row) marks.push_back(table.RowBookmark(row));
  for (TBookmark mark : marks)
    if (table.GotoBookmark(mark)) visit(table);
}

// True when some record of the store may lack a value of the stored field (false only when every
// record has one).
bool MayHaveNull(const TMemTable& table, const TMemField& field) {
  if (field.FieldKind() != fkData) return true;
  const int column = table.ColumnOf(field.Index());
  for (const auto& r : table.Store().Records()) {
    if (r->Values[size_t(column)].IsNull()) return true;
  }
  return false;
}

void SetIfField(TMemTable& table, const QString& field, const QVariant& value) {
  if (TMemField* f = table.FindField(field)) f->SetValue(value);
}

QVariant ValueIfField(const TMemTable& table, const QString& field) {
  const TMemField* f = table.FindField(field);
  return f ? f->Value() : QVariant();
}

// Reading order of a variant's members.
const std::vector<TVarMember>& VarMembersToRead(TPrjMode mode) {
  static const std::vector<TVarMember> wg = {{"Elements", 2},       {"Windows", 3},   {"ThermalBridges", 5},
                                             {"Zones", 1},          {"EnergySystems", 4}, {"SoWSRooms", 6},
                                             {"Constructions", 8},  {"Fenestrations", 10}, {"QNG", 12},
                                             {"QNGF", 13}};
  static const std::vector<TVarMember> nwg = {{"Elements", 2},      {"Windows", 3},    {"ThermalBridges", 5},
                                              {"Zones", 1},         {"EnergySystems", 4}, {"SoWSRooms", 6},
                                              {"Constructions", 8}, {"Fenestrations", 10}, {"Rooms", 9},
                                              {"Lightings", 7},     {"QNG", 12},       {"QNGF", 13}};
  return mode == prjNWG ? nwg : wg;
}

// The undo restore reads every member whatever the project mode.
const std::vector<TVarMember>& VarMembersToRestore() {
  static const std::vector<TVarMember> all = {{"Elements", 2},       {"Windows", 3},   {"ThermalBridges", 5},
                                              {"Zones", 1},          {"EnergySystems", 4}, {"SoWSRooms", 6},
                                              {"Constructions", 8},  {"Fenestrations", 10}, {"Rooms", 9},
                                              {"Lightings", 7},      {"QNG", 12},      {"QNGF", 13}};
  return all;
}

// The project tables of an undo state, in the order of the state.
const std::pair<TPrjTable, const char*> kUndoProjectTables[] = {{ptCalcBerichtTabelle, "Report.csv"},
                                                                {ptProjektTabelle, "Project1.csv"},
                                                                {ptProjektTabelle2, "Project2.csv"},
                                                                {ptVariantenTabelle, "Variants.csv"}};

bool IsSortedAfterLoading(int kind) { return kind != 4 && kind != 7 && kind != 13; }
// Tables of the master data whose investments are cleared after reading.
bool HasInvestments(int kind) { return kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 7; }

// True when the first line of a table member names the column.
bool HeaderHasColumn(const QByteArray& bytes, const QByteArray& column) {
  const qsizetype end = bytes.indexOf('\n');
  for (const QByteArray& cell : bytes.left(end < 0 ? bytes.size() : end).split(',')) {
    QByteArray c = cell.trimmed();
    if (c.size() >= 2 && c.startsWith('"') && c.endsWith('"')) c = c.mid(1, c.size() - 2);
    if (c == column) return true;
  }
  return false;
}

// Columns added to a variant table after files were written without them: rows read from such a
// file take the column's default (the maintenance factor of a lighting area would otherwise be
// empty and reach the kernel as 0).
void DefaultsOfMissingColumns(TMemTable& t, int kind, const QByteArray& bytes) {
  if (kind != 7 || bytes.isEmpty()) return;
  for (const char* name : {"fWF"}) {
    const QString column = QLatin1String(name);
    TMemField* f = t.FindField(column);
    if (!f || f->DefaultExpression().isEmpty() || HeaderHasColumn(bytes, QByteArray(name))) continue;
    const QVariant value = memvalue::FromDefaultExpression(f->DataType(), f->DefaultExpression(), column);
    ForEachRecord(t, [&](TMemTable& r) {
      TMemField& field = r.FieldByName(column);
      if (!field.IsNull()) return;
      r.Edit();
      field.SetValue(value);
      r.Post();
    });
  }
}

QByteArray JpegOf(const TProjektBild& bild) {
  if (!bild.Jpeg.isEmpty()) return bild.Jpeg;
  if (bild.Bitmap.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!bild.Bitmap.save(&buffer, "JPG", 70))
    throw EGUIException(QStringLiteral("Ein Bild des Projekts konnte nicht als JPEG gespeichert werden."));
  return bytes;
}

bool IsReadablePicture(const QByteArray& bytes) {
  QImage image;
  return image.loadFromData(bytes);
}

// Copies every stored field of the current record of `from` into the current record of `to`
// (both in edit or insert state for `to`).
void CopyFields(const TMemTable& from, TMemTable& to) {
  for (int i = 0; i < to.FieldCount(); ++i) {
    TMemField& dest = to.Fields(i);
    if (dest.FieldKind() == fkCalculated) continue;
    if (const TMemField* src = from.FindField(dest.FieldName())) dest.SetValue(src->Value());
  }
}

// A closed copy of a table's structure, opened empty (the scratch tables of save-as-project).
void CopyStructure(const TMemTable& from, TMemTable& to, bool withDefaults) {
  TMemFieldDefs defs = from.FieldDefs();
  for (TMemFieldDef& d : defs) {
    if (!withDefaults) d.DefaultExpression.clear();
  }
  to.SetFieldDefs(defs);
  to.CreateTable();
}

}  // namespace

const std::vector<TVarMember>& VarMembersToWrite(TPrjMode mode) {
  static const std::vector<TVarMember> wg = {{"Elements", 2},      {"Windows", 3},       {"EnergySystems", 4},
                                             {"ThermalBridges", 5}, {"Zones", 1},         {"SoWSRooms", 6},
                                             {"Constructions", 8},  {"Fenestrations", 10}, {"QNG", 12},
                                             {"QNGF", 13}};
  static const std::vector<TVarMember> nwg = {{"Elements", 2},      {"Windows", 3},       {"EnergySystems", 4},
                                              {"ThermalBridges", 5}, {"Zones", 1},         {"SoWSRooms", 6},
                                              {"Constructions", 8},  {"Fenestrations", 10}, {"QNG", 12},
                                              {"QNGF", 13},          {"Rooms", 9},         {"Lightings", 7}};
  return mode == prjNWG ? nwg : wg;
}

QString VarMemberName(const TVarMember& member, int n) {
  return QLatin1String(member.Prefix) + QString::number(n) + QStringLiteral(".csv");
}

qint32 ProgramVersionStamp() {
  // The application's version "major.minor.release" when it is set, else this generation's 26.0.0.
  const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
  if (parts.size() >= 2) {
    bool ok1 = false, ok2 = false, ok3 = true;
    const int major = parts[0].toInt(&ok1), minor = parts[1].toInt(&ok2);
    const int release = parts.size() > 2 ? parts[2].toInt(&ok3) : 0;
    if (ok1 && ok2 && ok3 && major < 100 && minor < 100 && release < 100) return major * 10000 + minor * 100 + release;
  }
  return 26 * 10000;
}

void SortTableOnSortInfo(const TPrjSortInfo& sortInfo, int VarNr, TMemTable& table) {
  if (table.Tag < 1 || table.Tag > kSortKinds || VarNr < 0 || VarNr >= kVariantSlots) return;
  const TSortInfo& entry = sortInfo.At(VarNr, table.Tag);
  if (entry.FieldName.isEmpty() || !table.FindField(entry.FieldName)) return;
  table.SortOn(entry.FieldName, entry.SortOrder == 2 ? ixDescending : 0);
}

TMemTable& TProjektArchiv::Table(TPrjTable t) {
  TMemTable* table = host_.ProjectTable(t);
  if (!table) throw EInternException(QStringLiteral("Interner Fehler: Projekttabelle %1 fehlt.").arg(int(t)));
  return *table;
}

// ---------------------------------------------------------------- writing

QByteArray TProjektArchiv::TableBytes(TMemTable& table, bool withFiltered) {
  if (table.State() == dsBrowse) table.Refresh();
  TMemCsvFormat format;
  format.SaveFiltered = withFiltered;
  return format.Save(table);
}

void TProjektArchiv::SaveTableToZIP(TMemTable& table, TZipWriter& archive, const QString& member, bool withFiltered) {
  archive.Add(member, TableBytes(table, withFiltered));
}

void TProjektArchiv::StampSideRecords() {
  daten_.Optionen.LastVersionSave = ProgramVersionStamp();
  TMemTable& projekt = Table(ptProjektTabelle);
  projekt.First();
  TPrjVerInfo& v = daten_.PrjVerInfo;
  v.ID = ShortStringText(ValueIfField(projekt, QStringLiteral("ID")).toString(), TPrjVerInfo::kMaxID);
  v.Name = ShortStringText(ValueIfField(projekt, QStringLiteral("Projektbezeichnung")).toString(), TPrjVerInfo::kMaxName);
  v.ErsDat = ValueIfField(projekt, QStringLiteral("Ers_Datum")).toDateTime();
  v.AendDat = ValueIfField(projekt, QStringLiteral("Aend_Datum")).toDateTime();
  v.Version = kPrjFormatVersion;
  // In place of the Windows version: the kernel's major and minor number.
  const QStringList kernel = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  v.MajorVersion = kernel.value(0).toInt();
  v.MinorVersion = kernel.value(1).toInt();
  v.Mode = daten_.PrjMode;
}

void TProjektArchiv::WriteProjektTabellen(TZipWriter& archive, bool rebuildBST) {
  SaveTableToZIP(Table(ptCalcBerichtTabelle), archive, QStringLiteral("Report.csv"), false);
  SaveTableToZIP(Table(ptProjektTabelle), archive, QStringLiteral("Project1.csv"), false);
  SaveTableToZIP(Table(ptProjektTabelle2), archive, QStringLiteral("Project2.csv"), false);
  SaveTableToZIP(Table(ptEAWArchivTabelle), archive, QStringLiteral("ProjectEAW.csv"), false);
  if (rebuildBST) host_.UpdateProjektBST();
  SaveTableToZIP(Table(ptProjektBST), archive, QStringLiteral("ProjectBST.csv"), false);
  SaveTableToZIP(Table(ptVariantenTabelle), archive, QStringLiteral("Variants.csv"), false);
}

void TProjektArchiv::BuildProjektArchive(TZipWriter& archive) {
  host_.DisableTableControls();
  TScopeGuard enable([this] { host_.EnableTableControls(); });
  host_.PostAllTables();
  StampSideRecords();
  SavePrjVerInfoToZip(archive, daten_.PrjVerInfo);
  SaveSortInfoToZIP(archive, daten_.PrjSortInfo);
  SavePrjINIToZIP(archive, daten_.ProjektIniFile);
  SavePrjOptionsToZip(archive, daten_.Optionen);
  WriteProjektTabellen(archive, !daten_.NoPicture);
  if (!daten_.NoPicture) SavePicturesToZIP(archive);
  for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
    const int n = daten_.VarNrAt(i);
    SaveVarianteToZIP(n, n, archive);
  }
}

QByteArray TProjektArchiv::BuildProjektStream() {
  host_.SaveBerichtAuswahl();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  TZipWriter archive(&buffer);
  BuildProjektArchive(archive);
  archive.Add(kZoneTreeMember, host_.GridLayout(kZoneTreeMember));
  for (const QString& member : kGridLayoutMembers) archive.Add(member, host_.GridLayout(member));
  archive.Close();
  return bytes;
}

void TProjektArchiv::SaveVarianteToZIP(int VarNr, int n, TZipWriter& archive) {
  for (const TVarMember& m : VarMembersToWrite(daten_.PrjMode))
    if (TMemTable* table = host_.VarTable(VarNr, m.Kind)) SaveTableToZIP(*table, archive, VarMemberName(m, n), true);
}

void TProjektArchiv::SavePicturesToZIP(TZipWriter& archive) {
  for (int i = 0; i < kPictureSlots; ++i)
    archive.Add(QStringLiteral("Image%1.jpg").arg(i), JpegOf(daten_.Bilder[size_t(i)]));
}

TUndoImage TProjektArchiv::BuildUndoImage(TUndoTableCache& cache) {
  host_.DisableTableControls();
  TScopeGuard enable([this] { host_.EnableTableControls(); });
  TUndoImage image;
  image.Members.push_back({kPrjIniMember, PrjIniBytes(daten_.ProjektIniFile)});
  image.Members.push_back({kOptionsMember, OptionsXml(daten_.Optionen)});
  auto add = [&](TMemTable& table, const QString& member, bool withFiltered) {
    if (const QByteArray* kept = cache.Lookup(member, table, withFiltered)) {
      image.Members.push_back({member, *kept});
      return;
    }
    image.Members.push_back({member, TableBytes(table, withFiltered)});
    cache.Remember(member, table, withFiltered, image.Members.back().Bytes);
  };
  for (const auto& [t, member] : kUndoProjectTables) add(Table(t), QLatin1String(member), false);
  for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
    const int n = daten_.VarNrAt(i);
    for (const TVarMember& m : VarMembersToWrite(daten_.PrjMode))
      if (TMemTable* table = host_.VarTable(n, m.Kind)) add(*table, VarMemberName(m, n), true);
  }
  return image;
}

QByteArray TProjektArchiv::SaveVarianteAsProjekt() {
  host_.PostAllTables();
  host_.DisableTableControls();
  TScopeGuard enable([this] { host_.EnableTableControls(); });
  daten_.NoPicture = false;
  StampSideRecords();

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  TZipWriter archive(&buffer);
  SavePrjVerInfoToZip(archive, daten_.PrjVerInfo);
  SaveSortInfoToZIP(archive, daten_.PrjSortInfo);
  SavePrjINIToZIP(archive, NewProjektIniFile());
  SavePrjOptionsToZip(archive, daten_.Optionen);

  // An empty report list.
  {
    TMemTable report(QStringLiteral("Report"));
    CopyStructure(Table(ptBerichtTabelle), report, false);
    SaveTableToZIP(report, archive, QStringLiteral("Report.csv"), false);
  }
  // The project record without the certificate's registration.
  {
    TMemTable& projekt = Table(ptProjektTabelle);
    TMemTable temp(QStringLiteral("TempProjektTabelle"));
    CopyStructure(projekt, temp, true);
    projekt.First();
    if (!projekt.IsEmpty()) {
      temp.Append();
      CopyFields(projekt, temp);
      SetIfField(temp, QStringLiteral("RegNr"), QVariant());
      SetIfField(temp, QStringLiteral("EAWLocked"), false);
      temp.Post();
    }
    SaveTableToZIP(temp, archive, QStringLiteral("Project1.csv"), false);
  }
  SaveTableToZIP(Table(ptProjektTabelle2), archive, QStringLiteral("Project2.csv"), false);
  SaveTableToZIP(Table(ptEAWArchivTabelle), archive, QStringLiteral("ProjectEAW.csv"), false);
  host_.UpdateProjektBST();
  SaveTableToZIP(Table(ptProjektBST), archive, QStringLiteral("ProjectBST.csv"), false);
  // 30 variant records; record 0 is the active variant's without investments and subsidies.
  {
    TMemTable& varianten = Table(ptVariantenTabelle);
    TMemTable temp(QStringLiteral("TempVariantenTabelle"));
    CopyStructure(varianten, temp, false);
    const bool found = varianten.Locate(QStringLiteral("Nr"), daten_.AktiveVariante);
    for (int nr = 0; nr < kVariantSlots; ++nr) {
      temp.Append();
      if (nr == 0 && found) {
        CopyFields(varianten, temp);
        for (const char* f : {"Investition", "Investition Technik", "Zuschuss einmalig", "Zuschuss jaehrlich",
                              "Zuschuss Laufzeit", "Wartungsanteil"})
          SetIfField(temp, QLatin1String(f), 0);
        for (const char* f : {"ZiKfW85", "ZiEinzel", "UseStromSondertarif"}) SetIfField(temp, QLatin1String(f), false);
      }
      SetIfField(temp, QStringLiteral("Nr"), nr);
      temp.Post();
    }
    SaveTableToZIP(temp, archive, QStringLiteral("Variants.csv"), false);
  }
  SavePicturesToZIP(archive);
  SaveVarianteToZIP(daten_.AktiveVariante, 0, archive);
  archive.Close();
  return bytes;
}

// ---------------------------------------------------------------- reading

void TProjektArchiv::LoadTableFromZIP(TMemTable& C, TMemTable& T, const TZipReader& archive, const QString& member,
                                      bool assignMissingIDs, bool clearInvestments) {
  const QByteArray bytes = archive.Contains(member) ? archive.Read(member) : QByteArray();
  LoadTableBytes(C, T, archive.Contains(member) ? &bytes : nullptr, member, assignMissingIDs, clearInvestments);
}

void TProjektArchiv::LoadTableBytes(TMemTable& C, TMemTable& T, const QByteArray* bytes, const QString& member,
                                    bool assignMissingIDs, bool clearInvestments, std::uint64_t* parsedVersion,
                                    const std::function<std::optional<TMemCsvRows>()>& parsed) {
  // The zone table keeps the four built-in zones that OpenVarianteTables appended.
  if (T.Tag != 1) T.EmptyTable();
  if (bytes) {
    std::optional<TMemCsvRows> rows = parsed ? parsed() : Format().Parse(TMemCsvColumns::Of(C), *bytes, member);
    if (rows) C.AppendLoadedRecords(std::move(*rows));
  }
  if (parsedVersion) *parsedVersion = C.Store().Version;
  const TMemField* idField = assignMissingIDs ? C.FindField(QStringLiteral("ID")) : nullptr;
  if (idField && !MayHaveNull(C, *idField)) {
    // Nothing to give: the cursor ends where the walk over the records would leave it.
    if (!C.IsEmpty()) C.Last();
  } else if (idField) {
    ForEachRecord(C, [this](TMemTable& t) {
      TMemField& id = t.FieldByName(QStringLiteral("ID"));
      if (!id.IsNull()) return;
      t.Edit();
      id.SetAsInteger(host_.GetNewID());
      t.Post();
    });
  }
  if (clearInvestments) {
    ForEachRecord(C, [](TMemTable& t) {
      t.Edit();
      for (const char* f : {"Investition", "InvestMemo", "InvestitionG", "InvestMemoG"}) SetIfField(t, QLatin1String(f), QVariant());
      for (const char* f : {"InvestMemoUsed", "InvestMemoUsedG"}) SetIfField(t, QLatin1String(f), false);
      t.Post();
    });
  }
  if (&C != &T) T.Refresh();
  // Loading counts as no change for the change recorders.
  T.CheckPoint();
}

void TProjektArchiv::LoadPicturesFromZIP(const TZipReader& archive) {
  QByteArray white;
  bool whiteRead = false;
  auto defaultPicture = [&]() -> QByteArray {
    if (!whiteRead) {
      whiteRead = true;
      const QString path = FindFileNoCase(host_.ResPath(), QStringLiteral("Default/white.jpg"));
      QFile f(path);
      if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) white = f.readAll();
    }
    return white;
  };
  for (int i = 0; i < kPictureSlots; ++i) {
    TProjektBild& slot = daten_.Bilder[size_t(i)];
    const QString member = QStringLiteral("Image%1.jpg").arg(i);
    QByteArray bytes;
    if (archive.Contains(member)) {
      bytes = archive.Read(member);
      if (bytes.isEmpty()) continue;  // an empty member leaves the slot as it is
    }
    if (bytes.isEmpty() || !IsReadablePicture(bytes)) bytes = defaultPicture();
    slot = TProjektBild{bytes, QImage()};
  }
}

void TProjektArchiv::CorrectServiceSubTypes(TMemTable& services) {
  if (!services.FindField(QStringLiteral("Typ")) || !services.FindField(QStringLiteral("Funktion")) ||
      !services.FindField(QStringLiteral("SubTyp")))
    return;
  const bool nwg = daten_.PrjMode == prjNWG, wg = daten_.PrjMode == prjWG;
  ForEachRecord(services, [&](TMemTable& t) {
    if (t.FieldByName(QStringLiteral("Typ")).AsInteger() != 2) return;
    const int funktion = t.FieldByName(QStringLiteral("Funktion")).AsInteger();
    const int subTyp = t.FieldByName(QStringLiteral("SubTyp")).AsInteger();
    int corrected = subTyp;
    if (funktion == 2 && nwg) corrected = 2;
    else if (funktion == 3 && wg) corrected = 2;
    else if (funktion == 4 && wg && subTyp == 1) corrected = 6;
    if (corrected == subTyp) return;
    t.Edit();
    t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(corrected);
    t.Post();
  });
}

std::unique_ptr<TTabellenVorlauf> TProjektArchiv::StartVorlauf(const TZipReader& archive, int from) {
  // The layout of each kind from a variant already open; the variant read later is checked
  // against it before its records are taken.
  QHash<int, std::shared_ptr<const TMemCsvColumns>> layouts;
  for (const TVarMember& m : VarMembersToRead(daten_.PrjMode))
    for (int slot = 0; slot < kVariantSlots; ++slot) {
      const TMemTable* C = host_.VarTable(slot, m.Kind) ? host_.VarCalcTable(slot, m.Kind) : nullptr;
      if (C && C->Active()) {
        layouts.insert(m.Kind, std::make_shared<const TMemCsvColumns>(TMemCsvColumns::Of(*C)));
        break;
      }
    }
  if (layouts.isEmpty()) return nullptr;
  std::vector<TTabellenVorlauf::TAuftrag> jobs;
  try {
    for (int i = from; i < daten_.VariantenListe.size(); ++i)
      for (const TVarMember& m : VarMembersToRead(daten_.PrjMode)) {
        const QString member = VarMemberName(m, daten_.VarNrAt(i));
        const auto layout = layouts.value(m.Kind);
        if (layout && archive.Contains(member)) jobs.push_back({layout, archive.Read(member), member});
      }
  } catch (const std::exception&) {
    // A member that cannot be read stops the parsing ahead there; its variant meets the error
    // again when it reads the member itself.
  }
  if (jobs.empty()) return nullptr;
  const int threads = int(std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1));
  return std::make_unique<TTabellenVorlauf>(std::move(jobs), threads, texte_);
}

void TProjektArchiv::ReadVariant(const TZipReader& archive, int n, TTabellenVorlauf* vorlauf) {
  host_.OpenVarianteTables(n);
  for (const TVarMember& m : VarMembersToRead(daten_.PrjMode)) {
    TMemTable* T = host_.VarTable(n, m.Kind);
    TMemTable* C = host_.VarCalcTable(n, m.Kind);
    if (!T || !C) continue;
    const QString member = VarMemberName(m, n);
    TMemField* name = m.Kind == 7 ? T->FindField(QStringLiteral("Bezeichnung")) : nullptr;
    const bool wasRequired = name && name->Required();
    if (name) name->SetRequired(false);
    TScopeGuard restore([&] {
      if (name) name->SetRequired(wasRequired);
    });
    const int job = vorlauf ? vorlauf->Find(member) : -1;
    const bool present = job >= 0 || archive.Contains(member);
    const QByteArray bytes = job >= 0 ? vorlauf->Auftrag(job).Bytes : present ? archive.Read(member) : QByteArray();
    std::function<std::optional<TMemCsvRows>()> ahead;
    if (job >= 0)
      ahead = [&, job] {
        // Parsed for another layout: parsed again for this one.
        if (!vorlauf->Auftrag(job).Columns->Fit(*C)) return Format().Parse(TMemCsvColumns::Of(*C), bytes, member);
        return vorlauf->Take(job);
      };
    std::uint64_t parsed = 0;
    LoadTableBytes(*C, *T, present ? &bytes : nullptr, member, true, n == 0 && HasInvestments(m.Kind), &parsed, ahead);
    if (m.Kind == 4) {
      CorrectServiceSubTypes(*C);
      T->CheckPoint();
    }
    if (present) {
      DefaultsOfMissingColumns(*C, m.Kind, bytes);
      T->CheckPoint();
    }
    if (IsSortedAfterLoading(m.Kind)) SortTableOnSortInfo(daten_.PrjSortInfo, n, *T);
    // The table holds exactly what the member's bytes give when it was emptied before (not so the
    // zones, which keep their built-in rows) and nothing was written after the parse (IDs given,
    // investments cleared, services corrected: the version says so). The bytes are in the rows'
    // natural order; a sorted view shows them as it did after the load.
    if (LoadedTables && present && T->Tag != 1 && !T->HasRange() && T->Store().Version == parsed)
      LoadedTables->Remember(member, *T, true, bytes);
  }
}

TMemCsvFormat TProjektArchiv::Format() const {
  TMemCsvFormat format;
  format.Texte = texte_;
  return format;
}

void TProjektArchiv::ReadProjektArchive(const TZipReader& archive) {
  TScopeGuard close([this] { host_.ProgressClose(); });
  TMemCsvTexte texte;  // outlives the parsing ahead
  texte_ = &texte;
  TScopeGuard ohneTexte([this] { texte_ = nullptr; });
  host_.ProgressLabel1(QStringLiteral("Lade Stammdaten..."));
  host_.ProgressStep(0, 100);

  TIniList index;
  LoadPrjINIFromZIP(archive, index);
  daten_.ProjektIniFile = index;
  daten_.RebuildVariantLists();
  // Every entry must name its own slot from 0 to 29.
  QSet<int> seen;
  for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
    const int n = daten_.VarNrAt(i);
    if (seen.contains(n))
      throw EGUIException(QStringLiteral("Das Variantenverzeichnis des Projekts nennt die Variantennummer %1 mehrfach.").arg(n));
    seen.insert(n);
  }
  if (daten_.VariantenListe.size() > 1) host_.ProgressShow();

  LoadPrjVerInfoFromZip(archive, daten_.PrjVerInfo);
  LoadPrjOptionsFromZip(archive, daten_.Optionen);
  LoadSortInfoFromZIP(archive, daten_.PrjSortInfo);

  const std::pair<TPrjTable, const char*> projectTables[] = {
      {ptBerichtTabelle, "Report.csv"},       {ptProjektTabelle, "Project1.csv"}, {ptProjektTabelle2, "Project2.csv"},
      {ptEAWArchivTabelle, "ProjectEAW.csv"}, {ptProjektBST, "ProjectBST.csv"},   {ptVariantenTabelle, "Variants.csv"}};
  for (const auto& [t, member] : projectTables) LoadTableFromZIP(Table(t), Table(t), archive, QLatin1String(member), false, false);

  LoadPicturesFromZIP(archive);

  host_.ProgressLabel1(QStringLiteral("Lade Varianten..."));
  const int count = int(daten_.VariantenListe.size());
  int position = count > 0 ? 100 / count : 100;
  host_.ProgressStep(position, 100);
  std::unique_ptr<TTabellenVorlauf> vorlauf;
  for (int i = 0; i < count; ++i) {
    host_.ProgressLabel2(daten_.VariantenListe[i]);
    host_.ProcessMessages();
    if (!vorlauf) vorlauf = StartVorlauf(archive, i);
    ReadVariant(archive, daten_.VarNrAt(i), vorlauf.get());
    position += 100 / count;
    host_.ProgressStep(std::min(position, 100), 100);
  }

  ConvertOlderFile(daten_.PrjVerInfo.Version);
  host_.AddBaustoffToDatabase();
  daten_.PrjVerInfo.Mode = daten_.PrjMode;
  TMemTable& projekt = Table(ptProjektTabelle);
  projekt.First();
  daten_.Modus = ValueIfField(projekt, QStringLiteral("Modus")).toInt();
}

void TProjektArchiv::ConvertOlderFile(int version) {
  if (version < 2300) host_.RenameBerichtItems();
  if (version >= 2600) return;
  const bool nwg = daten_.PrjMode == prjNWG;
  TMemTable& projekt = Table(ptProjektTabelle);
  TMemTable& projekt2 = Table(ptProjektTabelle2);
  TOptions& o = daten_.Optionen;

  if (o.VModeDeprecated > 0 && !projekt2.IsEmpty()) {
    projekt2.First();
    projekt2.Edit();
    SetIfField(projekt2, QStringLiteral("CalcBuildingAirVolume"), o.VModeDeprecated - 1);
    projekt2.Post();
  }
  projekt.First();
  if (!projekt.IsEmpty() && projekt.FindField(QStringLiteral("Modus"))) {
    if (nwg && o.KfWModusNWGDeprecated) {
      projekt.Edit();
      projekt.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeKfW);
      projekt.Post();
    }
    if (nwg && projekt.FieldByName(QStringLiteral("Modus")).AsInteger() == modeGEGShortUnused) {
      projekt.Edit();
      projekt.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeGEG);
      projekt.Post();
      o.NWGVereinfacht = true;
    }
  }
  if (!projekt.IsEmpty()) {
    ForEachRecord(Table(ptVariantenTabelle), [&](TMemTable& v) {
      v.Edit();
      for (const char* f : {"HRoom", "LK", "Bk", "hg", "NG", "UseNgForLandB", "GeoMemo", "GeoMemoUsed", "UseOwnBiogas",
                            "aBiogas", "EG_DistrictHeating"})
        if (projekt.FindField(QLatin1String(f))) SetIfField(v, QLatin1String(f), projekt.FieldByName(QLatin1String(f)).Value());
      SetIfField(v, QStringLiteral("bUseDIN13370"), !o.UseFxDeprecated);
      SetIfField(v, QStringLiteral("bUseGroundWater"), o.GWBerDeprecated);
      SetIfField(v, QStringLiteral("PerimeterIsolation"), o.PerimeterDeprecated ? 1 : 0);
      SetIfField(v, QStringLiteral("GroundPlateIsolation"), std::max(o.FModeDeprecated - 1, 0));
      v.Post();
    });
  }
  if (nwg) {
    for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
      TMemTable* zones = host_.VarTable(daten_.VarNrAt(i), 1);
      if (!zones || !zones->FindField(QStringLiteral("ANGF"))) continue;
      ForEachRecord(*zones, [](TMemTable& z) {
        z.Edit();
        SetIfField(z, QStringLiteral("ANGF"), ValueIfField(z, QStringLiteral("Wohnflaeche")));
        SetIfField(z, QStringLiteral("ANGFMemo"), ValueIfField(z, QStringLiteral("FMemo")));
        SetIfField(z, QStringLiteral("ANGFMemoUsed"), ValueIfField(z, QStringLiteral("FMemoUsed")));
        z.Post();
      });
    }
  }
}

void TProjektArchiv::LoadGridLayouts(const TZipReader& archive) {
  if (!host_.Settings().SaveGridLayout()) return;
  QStringList members = {kZoneTreeMember};
  members += kGridLayoutMembers;
  for (const QString& member : members) {
    if (!archive.Contains(member)) continue;
    const QByteArray layout = archive.Read(member);
    if (!layout.isEmpty()) host_.SetGridLayout(member, layout);
  }
}

void TProjektArchiv::ReadUndoImage(const TUndoImage& image, TUndoTableCache& cache) {
  cache.Clear();  // learnt again below once every table is loaded
  auto required = [&image](const QString& name) -> const QByteArray& {
    const QByteArray* bytes = image.Find(name);
    if (!bytes) throw EInternException(QStringLiteral("Interner Fehler: im Rückgängig-Zustand fehlt \"%1\".").arg(name));
    return *bytes;
  };
  ParseOptionsXml(required(kOptionsMember), daten_.Optionen);
  TIniList index;
  ParsePrjIniBytes(required(kPrjIniMember), index);
  // Report.csv is taken from the calculation copy and goes back into the live report list.
  const std::pair<TPrjTable, const char*> restored[] = {{ptBerichtTabelle, "Report.csv"},
                                                        {ptProjektTabelle, "Project1.csv"},
                                                        {ptProjektTabelle2, "Project2.csv"},
                                                        {ptVariantenTabelle, "Variants.csv"}};
  for (const auto& [t, member] : restored) LoadTableBytes(Table(t), Table(t), image.Find(QLatin1String(member)), QLatin1String(member), false, false);
  daten_.ProjektIniFile = index;
  daten_.RebuildVariantLists();
  for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
    const int n = daten_.VarNrAt(i);
    host_.OpenVarianteTables(n);
    for (const TVarMember& m : VarMembersToRestore()) {
      TMemTable* T = host_.VarTable(n, m.Kind);
      TMemTable* C = host_.VarCalcTable(n, m.Kind);
      if (T && C) LoadTableBytes(*C, *T, image.Find(VarMemberName(m, n)), VarMemberName(m, n), false, false);
    }
  }
  // The tables now hold exactly the image's members: the next state reuses their bytes.
  for (const auto& [t, member] : kUndoProjectTables)
    if (const QByteArray* bytes = image.Find(QLatin1String(member))) cache.Remember(QLatin1String(member), Table(t), false, *bytes);
  for (int i = 0; i < daten_.VariantenListe.size(); ++i) {
    const int n = daten_.VarNrAt(i);
    for (const TVarMember& m : VarMembersToRestore()) {
      TMemTable* table = host_.VarTable(n, m.Kind);
      const QByteArray* bytes = image.Find(VarMemberName(m, n));
      if (table && host_.VarCalcTable(n, m.Kind) && bytes) cache.Remember(VarMemberName(m, n), *table, true, *bytes);
    }
  }
}
