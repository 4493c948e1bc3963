#include "report/body/ChapterWriters.h"

TChapterWriters& ChapterWriters() {
  static TChapterWriters writers = [] {
    TChapterWriters w;
    InstallChapterWriters(w);
    return w;
  }();
  return writers;
}

// The chapter writers of the report layer. Each writer's owner adds its line here.
void InstallChapterWriters(TChapterWriters& w) {
  (void)w;
}
