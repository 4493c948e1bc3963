// Captions and hidden fields of the grids over the project records: the project record on the
// project and economics pages, the second project record on the basics page and the variant
// records on the building page.
#include "app/project/SpaltenTitelTabellen.h"

QString ProjektSpaltenTitel(const QString& field, int kind) {
  (void)field;
  (void)kind;
  return {};
}

bool ProjektSpalteIntern(const QString& field, int kind) {
  (void)field;
  (void)kind;
  return false;
}
