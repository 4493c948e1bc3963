#include "report/body/ChapterWriters.h"

#include "report/chapters/KapitelAnschluss.h"
#include "report/components/BauteilKapitelAnschluss.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "report/services/ServiceChapterInstall.h"

TChapterWriters& ChapterWriters() {
  static TChapterWriters writers = [] {
    TChapterWriters w;
    InstallChapterWriters(w);
    return w;
  }();
  return writers;
}

void InstallResidentialChapters(TChapterWriters& w);
void InstallReportLayerChapters(TChapterWriters& w);  // ChapterInstall.cpp

// The chapter writers of the report layer. Each writer's owner adds its line here.
void InstallChapterWriters(TChapterWriters& w) {
  InstallReportLayerChapters(w);
  // Text blocks: the merge the program installs behind the run's writer hooks.
  w.MergePlaceholders = [](TAusgabe& A, int V, int UniqueID) {
    if (A.ReplacePlaceholders) A.ReplacePlaceholders(V, UniqueID);
  };
  w.MergeFormulas = [](TAusgabe& A, int V, const QString& Baustein) {
    if (A.MergeFields) A.MergeFields(TMergePart::Body, Baustein, V);
  };
  InstallServiceChapters(w);
  InstallResidentialChapters(w);
  InstallNonResidentialChapters(w);
  bauteilbericht::InstallComponentChapters(w);
  // Last: fills only the shared chapters' entries the bodies left empty.
  InstallSharedChapters(w);
}
