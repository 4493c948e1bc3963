#pragma once
// One object of the kernel's object model: a named object of a declared kind, created under its
// owner (or on its own by a factory and then handed to an owner), holding the values of the
// kind's properties, the sub-objects the kind hands out, its children and its zone links.
// Objects are shared like the kernel's reference-counted interfaces; an owner keeps its
// children and sub-objects alive, links and the owner reference are weak.

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

#include "kernel/model/KernelArena.h"
#include "kernel/model/KernelCells.h"
#include "kernel/model/KernelKind.h"
#include "kernel/model/KernelList.h"

namespace kernel {

class TDIN18599Building;
class TKernelObject;
class TKindReach;
using TKernelObjectPtr = std::shared_ptr<TKernelObject>;

// A zone an object lies in or serves, with the share of the object that belongs to it.
struct TZoneLink {
  QString ZoneName;
  std::weak_ptr<TKernelObject> Zone;
  float Share = 1.0f;
};

class TKernelObject : public std::enable_shared_from_this<TKernelObject> {
public:
  virtual ~TKernelObject();
  TKernelObject(const TKernelObject&) = delete;
  TKernelObject& operator=(const TKernelObject&) = delete;

  // An object of the kind on its own, as the kernel's class factories make them. Its
  // sub-objects are made when first asked for. The name must begin with the kind's prefix.
  static TKernelObjectPtr New(const QString& kind, const QString& name = {}, const QString& description = {});

  const TKindDef& Kind() const { return *mKind; }
  QString KindKey() const { return mKind->Key; }
  QString Name() const { return NameRef(); }
  QString Description() const { return mExtra ? mExtra->Description : QString(); }
  // Names an object made by a factory; raises once the object was handed to an owner.
  void SetName(const QString& name);
  void SetDescription(const QString& description);
  // The owner (null for a building and for an object not yet handed to an owner).
  TKernelObjectPtr Owner() const { return mOwner.lock(); }
  // The building the object belongs to (itself for a building), or null.
  TDIN18599Building* Building();
  const TDIN18599Building* Building() const;
  // The text that identifies the object in the kernel's results: the names from below the
  // building down to the object, joined by "/" ("unitH_45/hgen3_46").
  QString ObjectID() const;

  // --- children -----------------------------------------------------------------------------
  // Creates a child of the kind under this object. Raises when the kind may not be owned by
  // this object's kind, when the name does not begin with the kind's prefix or when this
  // object already holds an object of that kind and name.
  TKernelObjectPtr Create(const QString& kind, const QString& name, const QString& description = {});
  // The child of the kind with the name, or null.
  TKernelObjectPtr Find(const QString& kind, const QString& name) const;
  // As Find, but raises the kernel's text when there is none.
  TKernelObjectPtr Get(const QString& kind, const QString& name) const;
  // The children of one kind (all children for an empty kind), in creation order.
  QVector<TKernelObjectPtr> Children(const QString& kind = {}) const;
  // Removes a child; false when it is not a child of this object.
  bool RemoveChild(const TKernelObjectPtr& child);
  // This object and every object below it (children, sub-objects, handed objects) whose kind is
  // one of the kinds (any kind for an empty list) and whose name is the name (any name for an
  // empty name).
  QVector<TKernelObjectPtr> FindBelow(const QStringList& kinds, const QString& name = {}) const;

  // --- sub-objects --------------------------------------------------------------------------
  // The sub-object the kind hands out under the role ("Geometry", "Status", ...); raises for a
  // role the kind does not have.
  TKernelObject& Sub(const QString& role) const;
  TKernelObjectPtr SubPtr(const QString& role) const;
  bool HasSub(const QString& role) const;
  // The sub-object under the role if it was made already, else null (one not yet made reads its
  // kind's defaults when asked for). Raises for a role the kind does not have.
  TKernelObject* SubIfMade(const QString& role) const;

  // --- values -------------------------------------------------------------------------------
  // Each setter raises for an unknown property, a property of another type, a read-only result
  // written from outside the calculation, and a value outside the valid range.
  void SetSingle(const QString& property, double value);
  float GetSingle(const QString& property) const;
  void SetInteger(const QString& property, int value);
  int GetInteger(const QString& property) const;
  void SetBool(const QString& property, bool value);
  bool GetBool(const QString& property) const;
  // The kernel's 16-bit Boolean: -1 true, 0 false.
  qint16 GetBoolRaw(const QString& property) const;
  void SetText(const QString& property, const QString& value);
  QString GetText(const QString& property) const;
  void SetArray(const QString& property, const QVector<float>& values);
  QVector<float> GetArray(const QString& property) const;
  void SetArrayItem(const QString& property, int index, double value);
  float GetArrayItem(const QString& property, int index) const;

  // Optional values: sets the value and clears its standard-value switch, so that the kernel
  // uses the value instead of its default (Single or Integer).
  void SetUserValue(const QString& property, double value);
  // Sets or clears the standard-value switch of an optional value.
  void UseStandard(const QString& property, bool useStandard);
  bool UsesStandard(const QString& property) const;
  // True when the value was set since the object was created.
  bool IsSet(const QString& property) const;

  // Links by name: the object looks the target up among the objects of its building (kinds as
  // declared for the property) and raises the kernel's text when there is none. An empty name
  // clears the link.
  void SetLink(const QString& property, const QString& targetName);
  QString GetLink(const QString& property) const;
  TKernelObjectPtr LinkTarget(const QString& property) const;

  // Objects handed to this object (an object made by a factory becomes owned by this object).
  void SetObject(const QString& property, const TKernelObjectPtr& object);
  TKernelObjectPtr GetObject(const QString& property) const;
  void AddToList(const QString& property, const TKernelObjectPtr& object);
  void ClearList(const QString& property);
  QVector<TKernelObjectPtr> GetList(const QString& property) const;

  // --- monthly values (kind "_P0MonthlyValue") ---------------------------------------------
  void SetItem(int month, double value);  // month 0 = January .. 11 = December
  float Item(int month) const;

  // --- zones --------------------------------------------------------------------------------
  // Links the object to a zone of its building by the zone's name ("z_" + ID); raises when the
  // building does not hold the zone or the kind takes no zone links.
  void LinkZone(const QString& zoneName, double share = 1.0);
  QVector<TZoneLink> ZoneLinks() const;

  // --- operations ---------------------------------------------------------------------------
  // Runs a parameterless operation the kind declares ("Prepare", ...).
  void Invoke(const QString& operation);
  int InvokeCount(const QString& operation) const;

  // The calculation core writes results through this; results are read with the getters.
  void SetResultSingle(const QString& property, double value);
  void SetResultInteger(const QString& property, int value);
  void SetResultBool(const QString& property, bool value);

  // Every declared property with its current value as text (for debugging and exports).
  QStringList Dump() const;

protected:
  // `arena`: where the object's lists and the objects made under it live (null: the heap).
  TKernelObject(const TKindDef& kind, const QString& name, const QString& description, TKernelArena* arena = nullptr);
  // Sub-objects are made on first use; kept for the factories, which call it after construction.
  void CreateSubObjects() {}
  static TKernelObjectPtr Make(const TKindDef& kind, const QString& name, const QString& description,
                               TKernelArena* arena = nullptr);
  // The arena of the objects made under this one and of the object's own lists (a building's
  // own; null: the heap). Only for an object that holds nothing yet.
  void UseArena(TKernelArena* arena) { mArena = arena; }
  // Copies values, sub-objects, children, handed objects and zone links of `src` (same kind)
  // into this object; links are then re-resolved within the copy by Relink.
  void CopyContentFrom(const TKernelObject& src);
  void Relink();

private:
  // A number lives in its property's cell; a text, an array, a link or handed objects live apart in
  // mValues, so that the cells stay small and a building's many numbers stay close.
  using TCell = TCellTable::TCell;
  // A link by name, kept apart like a text.
  struct TLinkData {
    QString Name;
    std::weak_ptr<TKernelObject> Target;
  };
  // A text, an array, a link or handed objects, in 16 bytes. What it holds lives apart in the
  // object's memory (a building's arena): an array's items, reached directly (a building holds
  // thousands of monthly series; an array keeps the length its property declares, so its items
  // are taken once and written in place), and a text, a link or handed objects behind a pointer.
  // The value's own destructor does nothing: the object gives back what it holds (Release).
  struct TValue {
    void* Data = nullptr;  // made on first use
    std::uint32_t Count = 0;  // an array's items
    TValueType Type = TValueType::Text;  // Text, SingleArray, Link, Object or ObjectList

    // An array's items: room for `size` taken from `memory` once, kept by later calls.
    float* Items(std::pmr::memory_resource* memory, int size);
    const float* Items() const { return static_cast<const float*>(Data); }
    float* Items() { return static_cast<float*>(Data); }
    int Size() const { return static_cast<int>(Count); }
    void Release(std::pmr::memory_resource* memory);
  };
  static_assert(sizeof(TValue) == 16);
  // The value's type for what it holds (a text, a link, handed objects).
  template <class T>
  static constexpr TValueType TypeOf();

  const TPropertyDef& Property(const QString& property, TValueType type, int* index) const;
  // The cell of the property at `index`, made on first use.
  TCell& Slot(int index);
  // The value of the property at `index` (a text, an array, a link or handed objects, of the
  // type): made (empty) on first use.
  TValue& ValueOf(int index, TValueType type);
  // The text, link or objects of the property at `index` (made empty on first use), or null when
  // there is none.
  template <class T>
  T& ValueOf(int index);
  template <class T>
  const T* ValueIfAny(int index) const;
  // The array of the property at `index`, or null.
  const TValue* ArrayIfAny(int index) const;
  // The sub-object of the kind's declared role `i`, made when first asked for.
  const TKernelObjectPtr& SubAt(int i) const;
  int SubIndex(const QString& role) const;  // raises for a role the kind does not have
  // The object as messages name it: the user's name of the record it stands for, else its own.
  QString Who() const;
  double NumberValue(const TPropertyDef& def, int index) const;
  static double NumberIn(const TCell& cell, TValueType type) {
    return type == TValueType::Single ? static_cast<double>(cell.Single) : static_cast<double>(cell.Whole);
  }
  void SetNumber(const QString& property, TValueType type, double value, bool asResult);
  void Adopt(const TKernelObjectPtr& object);
  // `reach`: the kinds looked for (null: every kind).
  void CollectBelow(const TKindReach* reach, const QString& name, QVector<TKernelObjectPtr>& out) const;
  // Enters the object and its named descendants into the name index of its building.
  void RegisterInBuilding(const TKernelObjectPtr& object);
  [[noreturn]] void Fail(const QString& text) const;

  // The building's arena or the heap, where the object's lists, values and name live and the
  // objects made under it are made.
  std::pmr::memory_resource* ListMemory() const {
    return mArena ? static_cast<std::pmr::memory_resource*>(mArena) : std::pmr::new_delete_resource();
  }
  // The name; most objects (sub-objects) have none and keep no text for it.
  const QString& NameRef() const { return mName ? *mName : kNoName; }
  static const QString kNoName;
  void SetOwnName(const QString& name);
  // The name, or the kind's key for an object without one (as messages name it).
  QString KeyOrName() const { return mName && !mName->isEmpty() ? *mName : mKind->Key; }
  // Gives back what the object holds (values, sub-objects, children); the object is left empty.
  // The building calls it before it lets go of its arena, in which its own lists live.
  void ReleaseContent();

  const TKindDef* mKind;
  TKernelArena* mArena;
  QString* mName = nullptr;  // in the object's memory; null for no name
  std::weak_ptr<TKernelObject> mOwner;
  // A cell per property of the kind, up to the last one set.
  TCellTable mSlots;
  TObjectList<TValue> mValues;
  // By the kind's sub-object roles; empty or null until first asked for.
  mutable TObjectList<TKernelObjectPtr> mSubs;
  // What only some objects have (most are sub-objects holding values only); made on first use,
  // in the memory of the object's lists.
  struct TExtra {
    QString Description;
    QVector<TKernelObjectPtr> Children;
    // By name (the child's own name string: no key to build); children of several kinds may share
    // one. Empty while the children are few.
    QMultiHash<QString, TKernelObjectPtr> ChildIndex;
    QVector<TZoneLink> ZoneLinks;
    QVector<int> Invoked;  // by the position of the operation in the kind's list
  };
  TExtra& Extra();
  void AddChild(const TKernelObjectPtr& child);
  TExtra* mExtra = nullptr;

  friend class TDIN18599Building;
};

// Operation handlers: what a parameterless operation does for a kind. The object model installs
// the zone preparation; the calculation core may install others.
using TOperationFn = std::function<void(TKernelObject&)>;
void SetOperationHandler(const QString& kind, const QString& operation, TOperationFn fn);

}  // namespace kernel
