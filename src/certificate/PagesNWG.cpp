// The non-residential pages 2 and 3, the annex and the display notices.

#include "certificate/CertificateRun.h"

#include "memtable/MemTable.h"
#include "project/tables/PrjTables.h"
#include "shared/NumberFormat.h"

namespace certificate {

void TCertificateRun::Page2NWG() {}
void TCertificateRun::Page3NWG() {}
void TCertificateRun::Annex() {}
void TCertificateRun::Notice1() {}
void TCertificateRun::Notice2() {}
void TCertificateRun::DrawEnergySplitBar(int, int, double, double, double, double, double) {}

}  // namespace certificate
