#pragma once
// Where objects of some kinds can lie below an object, as far as the kinds' declarations tell:
// in a sub-object (by the role's declared kind), among the children (the kinds that name the
// object's kind among their owners) or among the handed objects (the kinds a property accepts;
// any kind when it names none), at any depth. A walk that looks for a few kinds leaves out what
// cannot hold them and never touches those objects: in a building of a few hundred zones they are
// most of its objects (zones, elements and windows with their geometry and result objects).

#include <QStringList>
#include <memory>
#include <vector>

#include "kernel/model/KernelKind.h"

namespace kernel {

class TKindReach {
public:
  // The reach of the kinds with these keys (keys of no declared kind are left out). Answers are
  // kept per list of keys until a kind's structure changes.
  static std::shared_ptr<const TKindReach> Of(const QStringList& kinds);

  // An object of the kind is one of the kinds looked for.
  bool Is(const TKindDef& kind) const;
  // The object or anything below it may be one of them.
  bool AtOrBelow(const TKindDef& kind) const { return At(mAtOrBelow, kind); }
  // The sub-object of the kind's declared role `role` (its position), or what lies below it.
  bool InSub(const TKindDef& kind, int role) const;
  bool InChildren(const TKindDef& kind) const { return At(mInChildren, kind); }
  bool InHanded(const TKindDef& kind) const { return At(mInHanded, kind); }

  struct TTables;  // the declarations' closure, made once per structure revision
  TKindReach(const std::shared_ptr<const TTables>& tables, const QStringList& kinds);

private:
  // A kind declared after the tables were made is not known to them: it may hold anything.
  static bool At(const std::vector<char>& flags, const TKindDef& kind) {
    return kind.Ordinal < 0 || static_cast<size_t>(kind.Ordinal) >= flags.size() || flags[static_cast<size_t>(kind.Ordinal)] != 0;
  }

  std::shared_ptr<const TTables> mTables;
  QStringList mKeys;
  std::vector<char> mIs, mAtOrBelow, mInChildren, mInHanded;
  std::vector<char> mInSub;  // by TTables::SubStart[ordinal] + role
};

}  // namespace kernel
