#include "project/storage/TabellenVorlauf.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::vector<TTabellenVorlauf::TAuftrag> Jobs(int count) {
  auto columns = std::make_shared<TMemCsvColumns>();
  columns->TableName = QStringLiteral("T");
  columns->Width = 1;
  columns->Fields.push_back({QStringLiteral("A"), fkData, ftInteger, 0});
  std::vector<TTabellenVorlauf::TAuftrag> jobs;
  for (int i = 0; i < count; ++i)
    jobs.push_back({columns, QByteArray("\"A\",\r\n\"") + QByteArray::number(i) + "\",\r\n", QStringLiteral("T%1.csv").arg(i)});
  return jobs;
}

// Every job's records, parsed by a worker or by the caller.
bool AllTaken(TTabellenVorlauf& v, int count) {
  for (int i = 0; i < count; ++i) {
    const std::optional<TMemCsvRows> rows = v.Take(v.Find(QStringLiteral("T%1.csv").arg(i)));
    if (!rows || rows->size() != 1 || (*rows)[0][0].ToInt() != i) return false;
  }
  return true;
}

}  // namespace

TEST(TabellenVorlauf, GivesEveryJobsRecords) {
  TTabellenVorlauf v(Jobs(6), 3);
  EXPECT_TRUE(AllTaken(v, 6));
}

// Runs in a child: address space for small allocations only, so that no thread stack fits.
[[noreturn]] static void LoadWithoutThreads() {
  unsigned long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  if (pages == 0) std::_Exit(2);
  const rlim_t limit = rlim_t(pages) * 4096 + (4u << 20);
  rlimit r;
  r.rlim_cur = r.rlim_max = limit;
  if (setrlimit(RLIMIT_AS, &r) != 0) std::_Exit(3);
  bool ok = false;
  {
    TTabellenVorlauf v(Jobs(4), 3);
    ok = AllTaken(v, 4);
  }
  std::_Exit(ok ? 0 : 1);
}

// A project still loads when the system gives no thread for parsing ahead: the loading thread
// parses every member itself (before, a failed thread start failed the load, or ended the program
// once a worker had started).
TEST(TabellenVorlaufDeathTest, NoThreadToBeHadParsesOnTheLoadingThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LoadWithoutThreads(), ::testing::ExitedWithCode(0), "");
}
