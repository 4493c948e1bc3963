#pragma once
// The project archive: a ZIP file of the project's CSV tables, its four side files, 14 pictures
// and the grid layouts. Built completely in memory; the caller decides where the bytes go (the
// project file, the backup folder, an undo snapshot, a variant saved as a project).
//
// Members of a full archive, in writing order: "PrjVerInfo.xml", "SortInfo.xml", "Project.ini",
// "Options.xml", "Report.csv", "Project1.csv", "Project2.csv", "ProjectEAW.csv",
// "ProjectBST.csv", "Variants.csv", "Image0.jpg" ... "Image13.jpg", the tables of every variant
// (in the order of the variant index), "ZoneTree.ini" and the seven grid layouts.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "memtable/MemCsv.h"

#include "project/storage/ProjektDaten.h"
#include "project/storage/ProjektHost.h"
#include "project/storage/UndoImage.h"

class TMemTable;
class TTabellenVorlauf;
class TZipReader;
class TZipWriter;

// The table members of one variant: the prefix of the member name and the table kind
// (13 = life-cycle positions of windows).
struct TVarMember {
  const char* Prefix;
  int Kind;
};

// Writing order of a variant's members; "Rooms" and "Lightings" only for non-residential projects.
const std::vector<TVarMember>& VarMembersToWrite(TPrjMode mode);
QString VarMemberName(const TVarMember& member, int n);

inline const QStringList kGridLayoutMembers = {
    QStringLiteral("ElementsGrid.ini"),  QStringLiteral("ConstructionsGrid.ini"), QStringLiteral("WindowsGrid.ini"),
    QStringLiteral("FenestrationsGrid.ini"), QStringLiteral("ThermalBridgesGrid.ini"), QStringLiteral("SoWSRoomsGrid.ini"),
    QStringLiteral("RoomsGrid.ini")};
inline const QString kZoneTreeMember = QStringLiteral("ZoneTree.ini");

// Program version stamped into LastVersionSave: major * 10000 + minor * 100 + release.
qint32 ProgramVersionStamp();

class TProjektArchiv {
public:
  TProjektArchiv(IProjektHost& host, TProjektDaten& daten) : host_(host), daten_(daten) {}

  // Members 1 to 12 (the archive stays open).
  void BuildProjektArchive(TZipWriter& archive);
  // The complete file image: members 1 to 14.
  QByteArray BuildProjektStream();
  // An undo state: "Project.ini", "Options.xml", "Report.csv", "Project1.csv", "Project2.csv",
  // "Variants.csv", then every variant's tables. Tables still in the state the cache knows are
  // not serialised again; the cache learns the others.
  TUndoImage BuildUndoImage(TUndoTableCache& cache);
  // The image of a new project made of the active variant (its tables as the master data).
  QByteArray SaveVarianteAsProjekt();

  // Reads a project archive into the tables and side records, converting files of format
  // versions below 2600. The version record's `Version` tells the caller whether to ask for
  // save-as afterwards.
  void ReadProjektArchive(const TZipReader& archive);
  // When set, ReadProjektArchive leaves the bytes of the variant tables it read in this cache, so
  // that the first undo state does not serialise again what the file just gave.
  TUndoTableCache* LoadedTables = nullptr;
  // Restores the grid layouts (when the setting asks for it).
  void LoadGridLayouts(const TZipReader& archive);
  // Loads an undo state into the tables (no sorting, no ID assignment). The cache learns the
  // restored tables' states; after a failure it is emptied.
  void ReadUndoImage(const TUndoImage& image, TUndoTableCache& cache);

  // One CSV member into calculation table C (live table T shares its records).
  void LoadTableFromZIP(TMemTable& C, TMemTable& T, const TZipReader& archive, const QString& member,
                        bool assignMissingIDs, bool clearInvestments);
  static void SaveTableToZIP(TMemTable& table, TZipWriter& archive, const QString& member, bool withFiltered);
  // The CSV member of a table.
  static QByteArray TableBytes(TMemTable& table, bool withFiltered);
  void SaveVarianteToZIP(int VarNr, int n, TZipWriter& archive);
  void SavePicturesToZIP(TZipWriter& archive);
  void LoadPicturesFromZIP(const TZipReader& archive);

private:
  TMemTable& Table(TPrjTable t);
  void StampSideRecords();
  void WriteProjektTabellen(TZipWriter& archive, bool rebuildBST);
  // `vorlauf`: members of this variant already parsed ahead (may be null).
  void ReadVariant(const TZipReader& archive, int n, TTabellenVorlauf* vorlauf);
  // Parses the members of the variants from list position `from` on ahead, for the table kinds
  // of which an open variant shows the layout; null when there is nothing to parse ahead.
  std::unique_ptr<TTabellenVorlauf> StartVorlauf(const TZipReader& archive, int from);
  // LoadTableFromZIP of the member's bytes (null: the member is missing).
  // `parsedVersion`: the store version right after the parse, before any correction.
  // `parsed`: gives the member's records in place of parsing its bytes here.
  void LoadTableBytes(TMemTable& C, TMemTable& T, const QByteArray* bytes, const QString& member, bool assignMissingIDs,
                      bool clearInvestments, std::uint64_t* parsedVersion = nullptr,
                      const std::function<std::optional<TMemCsvRows>()>& parsed = {});
  void CorrectServiceSubTypes(TMemTable& services);
  void ConvertOlderFile(int version);

  // The reader of the members; while an archive is read, equal long memos of all its members
  // share one string.
  TMemCsvFormat Format() const;

  IProjektHost& host_;
  TProjektDaten& daten_;
  TMemCsvTexte* texte_ = nullptr;
};

// Sorts a table by the saved sort state of its grid (descending for order 2) when the table has
// the saved field.
void SortTableOnSortInfo(const TPrjSortInfo& sortInfo, int VarNr, TMemTable& table);
