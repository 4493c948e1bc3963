#pragma once
// The report run over a fixture project without the project window, as the report tests set it
// up: the delivered resource folder with an overlay, the delivered form catalogue as the library
// data, the report template, a project the run never has to calculate, kernel buildings without
// results, and the entries of the report list.
// Header only: include it in a test program that links the report layer or one above it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "FixtureProject.h"
#include "MessageLines.h"
#include "calc/driver/CalcStores.h"
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "kernel/model/KernelBuilding.h"
#include "report/run/Ausgabe.h"
#include "shared/AppFolders.h"
#include "shared/MessageOutput.h"

namespace reportrun {

inline QString Resource(const char* name) {
  return QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(QString::fromLatin1(name));
}

// The program's folders with the delivered resource folder and a per-user overlay in `dir` (and,
// when asked, the temporary files there); the previous folders return at the end of the scope.
class TResourceFolders {
 public:
  explicit TResourceFolders(const QTemporaryDir& dir, bool tempDir = false) : saved_(AppFolders()) {
    TAppFolders f = saved_;
    f.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
    f.ResOverlayPath = dir.path() + QStringLiteral("/overlay/");
    if (tempDir) f.TempDir = dir.path() + QStringLiteral("/");
    SetAppFolders(f);
  }
  ~TResourceFolders() { SetAppFolders(saved_); }
  TResourceFolders(const TResourceFolders&) = delete;
  TResourceFolders& operator=(const TResourceFolders&) = delete;

 private:
  TAppFolders saved_;
};

// What a report run reads besides the project: the delivered form catalogue ("Form.adb") as the
// library data, the report template as "Standard.rtf" in `dir` (with `officeTemplate` also the
// office template as "Standard.ott"), and the message output collected in `lines`. The previous
// library data returns and the message output is unset at the end of the scope.
class TReportLibrary {
 public:
  explicit TReportLibrary(const QTemporaryDir& dir, bool officeTemplate = false) : saved_(Data) {
    SetMessageTarget(&lines);
    data.LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("Form.adb")), Resource("Form.adb"));
    Data = &data;
    QFile::copy(Resource("template.adb"), dir.filePath(QStringLiteral("Standard.rtf")));
    if (officeTemplate) QFile::copy(Resource("template.ott"), dir.filePath(QStringLiteral("Standard.ott")));
  }
  ~TReportLibrary() {
    Data = saved_;
    SetMessageTarget(nullptr);
  }
  TReportLibrary(const TReportLibrary&) = delete;
  TReportLibrary& operator=(const TReportLibrary&) = delete;

  TMessageLines lines;
  TData data;

 private:
  TData* saved_;
};

// The project of a report run: its state and calculation stores. A variant the run asks to
// calculate is only noted and marked calculated.
class TProjekt : public IAusgabeProjekt {
 public:
  explicit TProjekt(TPrjMode mode = prjWG) : z(mode) {}
  TProjektZustand z;
  TCalcStores stores;
  QList<int> calculated;
  bool terminated = false;
  TProjektZustand& Zustand() override { return z; }
  TCalcStores& Stores() override { return stores; }
  void CalcBauteile(int) override {}
  void CalcProjekt(int V, TCalcMode) override {
    calculated << V;
    z.VarIsDirty[size_t(V)] = false;
  }
  void SetAusgabeTerminated(bool on) override { terminated = on; }
};

// A kernel building that holds the master data's zones and no results: every chapter reads zeros.
inline kernel::TDIN18599BuildingPtr EmptyKernelBuilding(TProjektZustand& z) {
  TMemTable& zones = z.Slots.Slot(0)->ZonenTabelle;
  auto building = kernel::TDIN18599Building::New(nullptr);
  for (zones.First(); !zones.Eof(); zones.Next())
    if (zones.FieldByName("ID").AsInteger() >= 4)
      building->AddZone("z_" + zones.FieldByName("ID").AsString(), zones.FieldByName("Bezeichnung").AsString());
  return building;
}

// Appends the form `name` for the master data to the report list, sorted by its `id`.
inline void AddForm(TMemTable& list, int id, const QString& name) {
  list.Append();
  list.FieldByName("ID").SetAsInteger(id);
  list.FieldByName("Typ").SetAsInteger(icFormular);
  list.FieldByName("Bezeichnung").SetAsString(name);
  list.FieldByName("Variante").SetAsInteger(0);
  list.FieldByName("VarFilter").SetAsInteger(0);
  list.FieldByName("SortOrder").SetAsInteger(id);
  list.Post();
}

// A report run over `p` with its folders in `dir`, not yet started.
inline std::unique_ptr<TAusgabe> NewReport(IAusgabeProjekt& p, const QTemporaryDir& dir, TAusgabeModus modus = amBericht,
                                           const QString& module = {}, TOutputMode backEnd = outWP, int variante = 0,
                                           const QString& title = QStringLiteral("Kalorad Ausgabe von ")) {
  auto a = std::make_unique<TAusgabe>(modus, p, module, title, backEnd, variante);
  a->LayoutPath = a->TempDir = a->UserPath = dir.path() + QStringLiteral("/");
  a->ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
  return a;
}

// The report of the report list of `p` in the back end `backEnd`, run to its end.
inline std::unique_ptr<TAusgabe> RunReport(IAusgabeProjekt& p, const QTemporaryDir& dir, TOutputMode backEnd = outWP) {
  auto a = NewReport(p, dir, amBericht, {}, backEnd);
  a->Initial();
  return a;
}

}  // namespace reportrun
