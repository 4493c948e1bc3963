#include "kernel/model/KernelKindReach.h"

#include <QHash>
#include <cstdint>
#include <mutex>

namespace kernel {

struct TKindReach::TTables {
  int Revision = 0;
  size_t Count = 0;  // kinds, by ordinal
  size_t Words = 0;  // 64-bit words of one set of kinds
  // The kinds an object of each kind is or can hold at any depth: Count sets of Words words.
  std::vector<std::uint64_t> AtOrBelow;
  std::vector<std::vector<int>> Children, Handed;  // kinds of children, of handed objects
  std::vector<char> HandedAny;                      // a property that takes objects of any kind
  std::vector<int> SubStart;                        // Count + 1 starts into SubKind
  std::vector<int> SubKind;                         // kind of each declared role; -1 unknown

  const std::uint64_t* Set(int ordinal) const { return &AtOrBelow[static_cast<size_t>(ordinal) * Words]; }
};

namespace {

std::shared_ptr<const TKindReach::TTables> MakeTables(const TKindRegistry& registry, const QVector<std::shared_ptr<TKindDef>>& kinds,
                                                      int revision) {
  auto t = std::make_shared<TKindReach::TTables>();
  t->Revision = revision;
  t->Count = static_cast<size_t>(kinds.size());
  t->Words = (t->Count + 63) / 64;
  t->Children.resize(t->Count);
  t->Handed.resize(t->Count);
  t->HandedAny.assign(t->Count, 0);
  auto ordinal = [&registry](const QString& key) {
    const TKindDef* k = registry.Find(key);
    return k ? k->Ordinal : -1;
  };
  for (const auto& k : kinds) {
    t->SubStart.push_back(static_cast<int>(t->SubKind.size()));
    for (const TSubObjectDef& s : k->SubObjects) t->SubKind.push_back(ordinal(s.Kind));
    // A child names its owners; an owner not declared (yet) holds nothing this way.
    for (const QString& owner : k->Owners) {
      const int o = ordinal(owner);
      if (o >= 0) t->Children[static_cast<size_t>(o)].push_back(k->Ordinal);
    }
    for (const TPropertyDef& p : k->Properties) {
      if (p.Type != TValueType::Object && p.Type != TValueType::ObjectList) continue;
      if (p.TargetKinds.isEmpty()) t->HandedAny[static_cast<size_t>(k->Ordinal)] = 1;
      for (const QString& target : p.TargetKinds) {
        const int o = ordinal(target);
        if (o >= 0) t->Handed[static_cast<size_t>(k->Ordinal)].push_back(o);
      }
    }
  }
  t->SubStart.push_back(static_cast<int>(t->SubKind.size()));

  // Each kind holds itself; then what its parts hold, until nothing is added (kinds may hold each
  // other in cycles).
  t->AtOrBelow.assign(t->Count * t->Words, 0);
  auto all = [&t](size_t k) {
    for (size_t w = 0; w < t->Words; ++w) t->AtOrBelow[k * t->Words + w] = ~std::uint64_t(0);
  };
  for (size_t k = 0; k < t->Count; ++k) {
    t->AtOrBelow[k * t->Words + k / 64] |= std::uint64_t(1) << (k % 64);
    if (t->HandedAny[k]) all(k);
    for (int s = t->SubStart[k]; s < t->SubStart[k + 1]; ++s)
      if (t->SubKind[static_cast<size_t>(s)] < 0) all(k);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = 0; k < t->Count; ++k) {
      std::uint64_t* into = &t->AtOrBelow[k * t->Words];
      auto add = [&](int part) {
        if (part < 0) return;
        const std::uint64_t* from = t->Set(part);
        for (size_t w = 0; w < t->Words; ++w) {
          const std::uint64_t v = into[w] | from[w];
          if (v != into[w]) into[w] = v, changed = true;
        }
      };
      for (int s = t->SubStart[k]; s < t->SubStart[k + 1]; ++s) add(t->SubKind[static_cast<size_t>(s)]);
      for (int c : t->Children[k]) add(c);
      for (int h : t->Handed[k]) add(h);
    }
  }
  return t;
}

}  // namespace

TKindReach::TKindReach(const std::shared_ptr<const TTables>& tables, const QStringList& kinds) : mTables(tables), mKeys(kinds) {
  const TTables& t = *tables;
  const TKindRegistry& registry = TKindRegistry::Instance();
  std::vector<std::uint64_t> wanted(t.Words, 0);
  mIs.assign(t.Count, 0);
  for (const QString& key : kinds) {
    const TKindDef* k = registry.Find(key);
    if (!k || k->Ordinal < 0 || static_cast<size_t>(k->Ordinal) >= t.Count) continue;
    mIs[static_cast<size_t>(k->Ordinal)] = 1;
    wanted[static_cast<size_t>(k->Ordinal) / 64] |= std::uint64_t(1) << (k->Ordinal % 64);
  }
  mAtOrBelow.assign(t.Count, 0);
  for (size_t k = 0; k < t.Count; ++k) {
    const std::uint64_t* set = t.Set(static_cast<int>(k));
    for (size_t w = 0; w < t.Words && !mAtOrBelow[k]; ++w) mAtOrBelow[k] = (set[w] & wanted[w]) != 0;
  }
  auto reaches = [this](int kind) { return kind < 0 || mAtOrBelow[static_cast<size_t>(kind)] != 0; };
  mInChildren.assign(t.Count, 0);
  mInHanded.assign(t.Count, 0);
  for (size_t k = 0; k < t.Count; ++k) {
    for (int c : t.Children[k]) mInChildren[k] = mInChildren[k] || reaches(c);
    mInHanded[k] = t.HandedAny[k];
    for (int h : t.Handed[k]) mInHanded[k] = mInHanded[k] || reaches(h);
  }
  mInSub.resize(t.SubKind.size());
  for (size_t s = 0; s < t.SubKind.size(); ++s) mInSub[s] = reaches(t.SubKind[s]);
}

bool TKindReach::Is(const TKindDef& kind) const {
  if (kind.Ordinal < 0 || static_cast<size_t>(kind.Ordinal) >= mIs.size()) return mKeys.contains(kind.Key);
  return mIs[static_cast<size_t>(kind.Ordinal)] != 0;
}

bool TKindReach::InSub(const TKindDef& kind, int role) const {
  const TTables& t = *mTables;
  if (kind.Ordinal < 0 || static_cast<size_t>(kind.Ordinal) >= t.Count) return true;
  const int at = t.SubStart[static_cast<size_t>(kind.Ordinal)] + role;
  if (role < 0 || at >= t.SubStart[static_cast<size_t>(kind.Ordinal) + 1]) return true;
  return mInSub[static_cast<size_t>(at)] != 0;
}

std::shared_ptr<const TKindReach> TKindReach::Of(const QStringList& kinds) {
  static std::mutex lock;
  static std::shared_ptr<const TTables> tables;
  static QHash<QString, std::shared_ptr<const TKindReach>> answers;
  const TKindRegistry& registry = TKindRegistry::Instance();
  std::lock_guard<std::mutex> guard(lock);
  if (!tables || tables->Revision != registry.Revision()) {
    tables = MakeTables(registry, registry.mKinds, registry.Revision());
    answers.clear();
  }
  const QString key = kinds.join(QLatin1Char('\n'));
  auto it = answers.find(key);
  if (it == answers.end()) it = answers.insert(key, std::make_shared<const TKindReach>(tables, kinds));
  return *it;
}

}  // namespace kernel
